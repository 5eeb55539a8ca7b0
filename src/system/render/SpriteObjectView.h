#pragma once

#include "system/render/SpriteTypes.h"

class IRenderable;

/// Draws a 3D object and its effects into a screen rectangle in the midst of a 2D pass, and leaves that pass's states,
/// view and projection as they were. Callers go through CSpriteBatch::Draw3DObject.
void Render3DObject(const Rect& rect, uint32_t depth, IRenderable& object, SpriteLight light);
