#include "sample/theme/SpeechBubbles.h"

#include <cmath>

#include "2DControl/controls/BubbleSizes.h"
#include "2DControl/controls/ChatBubble.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/theme/Pictures.h"

namespace {

/// The size that the room screens give their bubbles.
constexpr Rect kHung = Ctl2D::CChatBubble::kOverHead;
constexpr Size kPicture{kHung.Width(), kHung.Height()};
/// The point over the speaker's head, in the picture's own pixels: well below its bottom and left of its middle.
constexpr double kHeadX = -kHung.left, kHeadY = -kHung.top;
/// The tail leaves the body this far from its left edge, clear of the rounded corner, and is this long.
constexpr double kTailInset = 16, kTailLength = 12, kTailHalfWidth = 6;

Rect BodyOf(int number) {
    const Rect text = Ctl2D::BubbleTextRect(number - 1);
    return {text.left - 8, text.top - 5, text.right + 8, text.bottom + 5};
}

Bytes HitMask(const Rect& body) {
    constexpr int kPixels = kPicture.width * kPicture.height;
    std::vector<uint32_t> words((kPixels + 31) / 32);
    for (int i = 0; i < kPixels; ++i) {
        if (body.Contains({i % kPicture.width, i / kPicture.width})) words[static_cast<size_t>(i / 32)] |= 1u << i % 32;
    }
    CByteWriter file;
    file.I32(kPixels).I32(static_cast<int32_t>(words.size())).I32(0);
    for (const uint32_t word : words) file.U32(word);
    return file.Take();
}

}  // namespace

void DrawSpeechBubble(CCanvas& canvas, int number, Color outline) {
    const Rect body = BodyOf(number);
    const Box box{body.left + 0.5, body.top + 0.5, body.Width() - 1.0, body.Height() - 1.0};
    // The tail points at the head, whatever the size of the bubble.
    const double baseX = box.x + kTailInset, baseY = box.y + box.height;
    const double dx = kHeadX - baseX, dy = kHeadY - baseY, length = std::hypot(dx, dy);
    const double tipX = baseX + dx / length * kTailLength, tipY = baseY + dy / length * kTailLength;
    canvas.Polygon({{baseX - kTailHalfWidth, baseY}, {baseX + kTailHalfWidth, baseY}, {tipX, tipY}}).Fill(outline);
    canvas.RoundRect(box, 11).Fill(kWhite, 0xFFEDE8FF).Stroke(outline, 1.5);
}

void DrawInputBubble(CCanvas& canvas, int number, Color outline) {
    DrawSpeechBubble(canvas, number, outline);
    // Dark enough for a white caret, light enough for the seats' blue and red text.
    const Rect text = Ctl2D::BubbleTextRect(number - 1);
    const Box field{text.left - 3.5, text.top - 1.5, text.Width() + 7.0, text.Height() + 3.0};
    canvas.RoundRect(field, 4).Fill(0xFFAFBCE6, 0xFF9DACDF).Stroke(outline, 1.0);
}

void AddBubbleMasks(CInstallation& game) {
    for (int number = 1; number <= Ctl2D::kBubbleSizeCount; ++number)
        game.AddToPack(kUiPack, Format("Bubble2\\%d.msk", number), HitMask(BodyOf(number)));
}
