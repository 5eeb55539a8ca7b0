#include "2DControl/text/InlineText.h"

#include "base/Gbk.h"
#include "system/render/FontMgr.h"

namespace Ctl2D {
namespace {

const IExpressionFinder* g_pFinder = nullptr;

bool IsWordByte(char byte) {
    return static_cast<uint8_t>(byte) < 0x80 && byte != ' ' && byte != '\t';
}

void CreatePicture(InlineElement& element) {
    element.child = std::make_unique<CCtlStatic>();
    element.child->Create({}, {0, 0, kExpressionSize, kExpressionSize});
    element.child->SetBackgroundPath("Expressions\\" + element.name);
    element.child->SetFrameInterval(element.duration);
    element.child->Update();  // Puts the first frame up.
}

size_t FindLineEnd(std::string_view text, const std::vector<InlineElement>& elements, FontHandle font, int width) {
    auto element = elements.begin();
    std::optional<size_t> wordStart;
    int used = 0;
    for (size_t position = 0; position < text.size();) {
        const bool picture = element != elements.end() && element->position == position;
        const size_t size = picture ? (element++)->length : Gbk::CharSize(text, position);
        if (picture || !IsWordByte(text[position])) wordStart.reset();
        else if (!wordStart) wordStart = position;

        used += picture ? kExpressionSize : TextWidth(font, text.substr(position, size));
        if (used > width && position == 0) return size;
        if (used > width) return wordStart.value_or(0) > 0 ? *wordStart : position;
        position += size;
    }
    return text.size();
}

}  // namespace

void SetExpressionFinder(const IExpressionFinder* finder) {
    g_pFinder = finder;
}

std::vector<InlineElement> FindExpressions(std::string_view text) {
    std::vector<InlineElement> sound;
    if (!g_pFinder) return sound;
    size_t free = 0;
    for (InlineElement& element : g_pFinder->FindExpressionCodes(text)) {
        const size_t end = element.position + element.length;
        if (element.position < free || element.length == 0 || end > text.size()) continue;
        if (Gbk::CharStart(text, element.position) != element.position) continue;
        free = end;
        sound.push_back(std::move(element));
    }
    return sound;
}

int TextWidth(FontHandle font, std::string_view text) {
    return CFontMgr::Get().MeasureText(font, text).width;
}

int InlineWidth(FontHandle font, std::string_view text, const std::vector<InlineElement>& elements) {
    int width = TextWidth(font, text);
    for (const InlineElement& element : elements)
        width += kExpressionSize - TextWidth(font, text.substr(element.position, element.length));
    return width;
}

InlineLine FitLine(std::string_view text, FontHandle font, int width, bool withExpressions) {
    InlineLine line;
    if (withExpressions) line.elements = FindExpressions(text);
    line.text = text.substr(0, FindLineEnd(text, line.elements, font, width));
    std::erase_if(line.elements, [&](const InlineElement& element) { return element.position >= line.text.size(); });
    for (InlineElement& element : line.elements) CreatePicture(element);
    return line;
}

void UpdateInlineElements(const std::vector<InlineElement>& elements) {
    for (const InlineElement& element : elements) element.child->Update();
}

int DrawInlineText(const CSpriteWindow& owner, Point corner, std::string_view text,
                   const std::vector<InlineElement>& elements, FontHandle font, Color color) {
    const TextFlags flags = TextFlags::SingleLine | (elements.empty() ? TextFlags::Top : TextFlags::VCenter);
    const auto drawRun = [&](std::string_view run) {
        owner.DrawText(font, run, Rect::FromSize(corner.x, corner.y, 0, kExpressionSize), flags, color);
    };
    size_t start = 0;
    for (const InlineElement& element : elements) {
        const std::string_view run = text.substr(start, element.position - start);
        drawRun(run);
        corner.x += TextWidth(font, run);
        element.child->SetPosition({static_cast<float>(corner.x), static_cast<float>(corner.y)});
        element.child->SetDepth(owner.GetDepth());
        element.child->Render(&owner);
        corner.x += kExpressionSize;
        start = element.position + element.length;
    }
    drawRun(text.substr(start));
    return corner.x;
}

}  // namespace Ctl2D
