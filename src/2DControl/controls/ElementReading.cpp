/*
 * Turns layout attributes into the values that the control creators need. Sizes and offsets are
 * cut to a fixed range, and keywords become text flags. Where a reader gives an empty optional,
 * the attribute was absent and the caller picks the default.
 */
#include "2DControl/controls/ElementReading.h"

#include <algorithm>

namespace Ctl2D {
namespace {

constexpr int kLargestSize = 4096;

std::optional<TextFlags> AsFlags(std::optional<uint32_t> bits) {
    return bits ? std::optional(static_cast<TextFlags>(*bits)) : std::nullopt;
}

constexpr uint32_t Bits(TextFlags flags) {
    return static_cast<uint32_t>(flags);
}

}  // namespace

std::string ReadText(const CLayoutElement& element, std::string_view attribute) {
    return element.Text(attribute).value_or("");
}

std::optional<int> ReadSize(const CLayoutElement& element, std::string_view attribute, const char* error) {
    const auto size = element.Unsigned(attribute, error);
    // The cut is made while the value is unsigned: 4294967295 gives 4096, where a cast first would
    // give -1.
    return size ? std::optional(static_cast<int>(std::min<uint32_t>(*size, kLargestSize))) : std::nullopt;
}

int ReadOffset(const CLayoutElement& element, std::string_view attribute, const char* error) {
    // An absent offset is 0, and -5000 becomes -4096.
    return std::clamp(element.Int(attribute, error).value_or(0), -kLargestSize, kLargestSize);
}

std::optional<TextFlags> ReadAlign(const CLayoutElement& element) {
    return AsFlags(element.Keyword(
        "align",
        {{"left", Bits(TextFlags::Left)}, {"center", Bits(TextFlags::Center)}, {"right", Bits(TextFlags::Right)}}));
}

std::optional<TextFlags> ReadVAlign(const CLayoutElement& element) {
    return AsFlags(element.Keyword(
        "valign",
        {{"top", Bits(TextFlags::Top)}, {"center", Bits(TextFlags::VCenter)}, {"bottom", Bits(TextFlags::Bottom)}}));
}

ButtonPictures ReadButtonPictures(const CLayoutElement& element) {
    // A braced list is evaluated from left to right, so a missing bgnormal is reported before the
    // other pictures are read.
    return {.normal = element.RequiredText("bgnormal", "xml error: bgnormal must be specified"),
            .hover = ReadText(element, "bghover"),
            .pushed = ReadText(element, "bgpushed"),
            .gray = ReadText(element, "bggray"),
            .focus = ReadText(element, "bgfocus"),
            .mask = ReadText(element, "bgabnormal")};
}

// The text is set even when absent, but colour, face and height only when given, so the label
// otherwise keeps its own.
void ReadCaption(const CLayoutElement& element, CCtlLabel& label) {
    label.SetText(ReadText(element, "labeltext"));
    if (const auto color = element.Color("color")) label.SetTextColor(*color);
    if (const auto face = element.Text("font")) label.SetFontName(*face);
    if (const auto height = ReadSize(element, "fontheight")) label.SetFontHeight(*height);
}

// Unlike the caption's font, an absent attribute here switches the style off.
void ReadFontStyle(const CLayoutElement& element, CCtlLabel& label) {
    label.SetBold(element.Bool("bold").value_or(false));
    label.SetItalic(element.Bool("italic").value_or(false));
}

}  // namespace Ctl2D
