/*
 * Draws a picture as a stack of horizontal bands. DrawBands cuts the source and calls back for
 * each band, and the public functions differ in what they draw there. The two fading ones go
 * through DrawFadedBands, which colours the upper and lower edge of each band.
 */
#include "system/render/PictureStrips.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRowsPerBentBand = 2;
constexpr int kRowsPerFadedBand = 10;

/// Calls `draw(sprite, y, source)` for each band.
template <class TDraw>
int DrawBands(const PictureStrips& strips, int rowsPerBand, TDraw draw) {
    const CPicSprite sprite;
    const Rect& source = strips.source;
    // A height of 25 with 10 rows a band gives 3 bands. A negative count gives none, and then
    // rowOf never divides by 0.
    const int count = std::max(strips.count != 0 ? strips.count : source.Height() / rowsPerBand + 1, 0);
    // Neighbouring bands share an edge from the same formula, so rounding leaves no gap: 25 rows
    // in 3 bands split at 0, 8, 16 and 25. The 64-bit product keeps a large count from
    // overflowing.
    const auto rowOf = [&](int64_t band) { return static_cast<int>(band * source.Height() / count); };
    for (int band = 0; band < count; ++band) {
        const Rect rows{source.left, source.top + rowOf(band), source.right, source.top + rowOf(band + 1)};
        draw(sprite, strips.y + static_cast<float>(rowOf(band)), rows);
    }
    return count;
}

/// `colorAt(y)` gives the colour of an edge, or nothing to keep that of the same edge of the band before.
template <class TColorAt>
int DrawFadedBands(const PictureStrips& strips, Color color, const Matrix* corners, TColorAt colorAt) {
    // These live outside the callback so that an edge without a colour can reuse that of the band
    // before, or the full colour in the first band.
    Color top = color;
    Color bottom = color;
    return DrawBands(strips, kRowsPerFadedBand, [&](const CSprite2D& sprite, float y, const Rect& rows) {
        top = colorAt(y).value_or(top);
        bottom = colorAt(y + static_cast<float>(rows.Height())).value_or(bottom);
        const CornerColors colors{top, top, bottom, bottom};
        if (corners) sprite.DrawPictureTransformed(strips.x, y, strips.texture, rows, colors, *corners);
        else sprite.DrawPictureColors(strips.x, y, strips.texture, rows, colors);
    });
}

}  // namespace

int DrawPictureStrips(const PictureStrips& strips, const CornerColors& colors, const Matrix& corners) {
    return DrawBands(strips, kRowsPerBentBand, [&](const CSprite2D& sprite, float y, const Rect& rows) {
        sprite.DrawPictureTransformed(strips.x, y, strips.texture, rows, colors, corners);
    });
}

int DrawPictureWaveStrips(const PictureStrips& strips, Color color, const SpriteWave& wave) {
    return DrawBands(strips, kRowsPerBentBand, [&](const CSprite2D& sprite, float y, const Rect& rows) {
        sprite.DrawPictureWave(strips.x, y, strips.texture, rows, color, wave);
    });
}

int DrawPictureFadeStrips(const PictureStrips& strips, Color color, float opaqueY, float clearY) {
    return DrawFadedBands(strips, color, nullptr, [=](float y) -> std::optional<Color> {
        // Equal rows would divide by zero below.
        if (opaqueY == clearY) return std::nullopt;
        // Both differences change sign together, so either direction works. From opaque at 100 to
        // clear at 200, y 150 gives 127.5.
        const float alpha = std::clamp(255 * (y - clearY) / (opaqueY - clearY), 0.0f, 255.0f);
        return color & WithAlpha(kWhite, TruncToInt(alpha));
    });
}

int DrawPictureRangeStrips(const PictureStrips& strips, Color color, float firstY, float lastY, const Matrix* corners) {
    return DrawFadedBands(strips, color, corners, [=](float y) -> std::optional<Color> {
        if (firstY == lastY) return std::nullopt;
        // An edge exactly on a limit is clear. With firstY below lastY on the screen, no edge
        // would pass and the whole picture would be clear.
        return y > firstY && y < lastY ? color : WithAlpha(color, 0);
    });
}
