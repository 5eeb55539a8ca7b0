#pragma once

#include "sample/figures/Modelling.h"

enum class Eyes { Open, HalfShut, Shut, Dizzy };

constexpr Color kSkinTones[] = {0xFFFFE0CC, 0xFFFFEFE6, 0xFFF2C59E, 0xFFD39E72, 0xFF9C6B4A};

/// A head on the head bone, onto whose front a face picture is projected.
Shape HeadShape();
CCanvas PaintFace(int pixels, Color skin, bool male, Eyes eyes);
/// `patches` rings the eyes unless it is 0.
CCanvas PaintAnimalFace(Color fur, Color patches);
