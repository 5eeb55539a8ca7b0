#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "2DControl/controls/CtlStatic.h"

namespace Ctl2D {

/// The side of an expression's picture, and so the height of a line that has one.
constexpr int kExpressionSize = 24;

/// A picture that stands in a text in place of its code.
struct InlineElement {
    std::string name = "0";  ///< A picture of the folder "Expressions\".
    size_t position = 0;     ///< The code's first byte.
    size_t length = 0;
    uint32_t duration = kDefaultFrameMs;     ///< Of one frame.
    std::unique_ptr<CCtlStatic> child = {};  ///< Shows the picture; made by whoever lays the text out.
};

/// Knows the chat's expression codes.
class IExpressionFinder {
public:
    /// The codes in the text, by position. Called on the main thread and on screen loaders.
    virtual std::vector<InlineElement> FindExpressionCodes(std::string_view text) const = 0;

protected:
    ~IExpressionFinder() = default;
};

/// Without a finder, which is how it starts, codes are plain text. Not while a screen loads.
void SetExpressionFinder(const IExpressionFinder* finder);
/// The finder's codes, less any that overlap the one before or begin inside a character.
std::vector<InlineElement> FindExpressions(std::string_view text);

/// The width of a text on one line.
int TextWidth(FontHandle font, std::string_view text);
/// The same with each of the elements' codes as wide as its picture.
int InlineWidth(FontHandle font, std::string_view text, const std::vector<InlineElement>& elements);

/// The start of a longer text that fills one line. Its text keeps the codes.
struct InlineLine {
    std::string text;
    std::vector<InlineElement> elements;
};

/// As much of `text` as fits `width`, but at least one character or picture. A word of single-byte characters moves
/// whole to the next line unless it began this one.
InlineLine FitLine(std::string_view text, FontHandle font, int width, bool withExpressions);

void UpdateInlineElements(const std::vector<InlineElement>& elements);
/// Draws one line in `owner`'s space, from `corner` on. Gives the x at which its last run of text starts.
int DrawInlineText(const CSpriteWindow& owner, Point corner, std::string_view text,
                   const std::vector<InlineElement>& elements, FontHandle font, Color color);

}  // namespace Ctl2D
