/*
 * Turns the text of a picture list into one entry for each picture. A line is parsed into a single
 * pattern, and its options are applied before Expand copies it, so that all pictures of the line
 * share them. Expand replaces the first range in braces and calls itself until no brace is left;
 * the values of the last range also choose among the styles and captions. A bad size or an unknown
 * option throws and ends the whole reading.
 */
#include "sample/theme/PictureList.h"

#include <iomanip>
#include <sstream>

#include "base/Gbk.h"

namespace {

/// The values of "1..12", "01..12" or "a,b,c".
std::vector<std::string> Alternatives(std::string_view text) {
    std::vector<std::string> values;
    const size_t dots = text.find("..");
    if (dots == Gbk::npos) {
        for (const std::string_view value : Gbk::Split(text, ',')) values.emplace_back(value);
        return values;
    }
    for (int n = LeadingInt(text); n <= LeadingInt(text.substr(dots + 2)); ++n) {
        const std::string digits = std::to_string(n);
        // Pads to the width of the text before the dots: in "01..12" that is 2, so 1 becomes "01";
        // in "1..12" it is 1, so 10 gets no zero.
        values.push_back(std::string(dots - std::min(dots, digits.size()), '0') + digits);
    }
    return values;
}

/// The n-th of the texts between bars, going round; "{}" in it stands for `value`. A text may be empty, the last one
/// too. The caption is UTF-8, whose bytes of a symbol are never a bar.
std::string Pick(const std::string& choices, size_t n, const std::string& value) {
    std::vector<std::string> texts;
    for (size_t from = 0;;) {
        const size_t bar = choices.find('|', from);
        texts.push_back(choices.substr(from, bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    std::string text = texts[n % texts.size()];
    if (const size_t mark = text.find("{}"); mark != Gbk::npos) text.replace(mark, 2, value);
    return text;
}

void Expand(const ListedPicture& pattern, std::vector<ListedPicture>& out) {
    // The second byte of a GBK character can equal a brace, so a plain byte search could match
    // inside a character.
    const size_t open = Gbk::Find(pattern.name, '{');
    if (open == Gbk::npos) return out.push_back(pattern);

    const size_t close = Gbk::Find(pattern.name, '}', open);
    const bool isLastRange = Gbk::Find(pattern.name, '{', close) == Gbk::npos;
    // Counts within one call, so the choice starts again for each value of the ranges before it:
    // "a{1..2}_{x,y}" with the style "s|t" gives s, t, s, t.
    size_t n = 0;
    for (const std::string& value : Alternatives(std::string_view(pattern.name).substr(open + 1, close - open - 1))) {
        ListedPicture picture = pattern;
        picture.name.replace(open, close + 1 - open, value);
        if (isLastRange) {
            picture.look.style = Pick(pattern.look.style, n, value);
            picture.look.caption = Pick(pattern.look.caption, n++, Gbk::ToUtf8(value));
        }
        Expand(picture, out);
    }
}

void ApplyOption(ListedPicture& picture, const std::string& option) {
    const std::string value = option.substr(option.find('=') + 1);
    if (option == "file") picture.asFile = true;
    else if (option == "hover") picture.look.state = ButtonState::Hover;
    else if (option == "pushed") picture.look.state = ButtonState::Pushed;
    else if (option == "gray") picture.look.state = ButtonState::Gray;
    else if (option.starts_with("frames=")) picture.look.frames = std::max(1, LeadingInt(value));
    else if (option.starts_with("angle=")) picture.look.angle = LeadingFloat(value);
    else if (option.starts_with("inner=")) picture.look.inner = ParseSize(value);
    else ThrowError("ReadPictureList", "%s: unknown option %s", picture.name, option);
}

}  // namespace

Size ParseSize(std::string_view text) {
    // Without an "x", find gives npos and adding 1 makes it 0, so the same number is read twice:
    // "24" is 24 by 24.
    const Size size{LeadingInt(text), LeadingInt(text.substr(text.find('x') + 1))};
    if (size.width <= 0 || size.height <= 0) ThrowError("ParseSize", "\"%s\" is no size", text);
    return size;
}

std::vector<ListedPicture> ReadPictureList(const std::string& text) {
    std::vector<ListedPicture> pictures;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, size;
        ListedPicture picture;
        if (!(words >> name) || name[0] == '#') continue;
        words >> size >> picture.look.style >> std::ws;
        picture.name = Gbk::FromUtf8(name);
        picture.look.size = ParseSize(size);
        // The spaces have to be skipped by now, or peek would see one of them instead of the
        // quote. Without a quote, the word is left to be read as an option.
        if (words.peek() == '"') words >> std::quoted(picture.look.caption);
        for (std::string option; words >> option;) ApplyOption(picture, option);
        Expand(picture, pictures);
    }
    return pictures;
}
