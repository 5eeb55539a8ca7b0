#pragma once

#include "system/render/Sprite2D.h"

/// A picture cut into horizontal bands, so that it can bend or fade from top to bottom.
struct PictureStrips {
    int count = 0;  ///< 0: a band for every 2 rows where the picture bends, and for every 10 where it fades.
    float x = 0, y = 0;
    TextureHandle texture;
    Rect source;
};

// Each draws in screen space, on the main thread, and gives the number of bands.

int DrawPictureStrips(const PictureStrips& strips, const CornerColors& colors, const Matrix& corners);
int DrawPictureWaveStrips(const PictureStrips& strips, Color color, const SpriteWave& wave);
/// Fades out from `opaqueY` to `clearY`; either may be the upper one.
int DrawPictureFadeStrips(const PictureStrips& strips, Color color, float opaqueY, float clearY);
/// Shows only what lies between the two rows; a band that straddles one fades across its own height.
int DrawPictureRangeStrips(const PictureStrips& strips, Color color, float firstY, float lastY,
                           const Matrix* corners = nullptr);
