/*
 * Turns an element's placement, colour and source rectangle into quads, shapes and texts for the
 * sprite batch. UpdateTransform rebuilds the matrix and the packed colour from the members, and
 * the drawing methods pass that matrix on, so a changed position or scale shows once
 * UpdateTransform has run again. The picture calls go through MakeQuad, which works out corners
 * and texture coordinates from the texture's measurements. Effects run apart from drawing, on a
 * clock that UpdateEffects advances.
 */
#include "system/render/Sprite2D.h"

#include <algorithm>
#include <cmath>

#include "system/InstanceMgr.h"
#include "system/render/SpriteBatch.h"
#include "system/render/TextureMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

/// Pixel centres lie on whole coordinates, so a quad that starts this much earlier puts each texel on one pixel.
constexpr float kHalfPixel = 0.5f;

// Vectors are rows, so the leftmost matrix acts first: the centre goes to the origin and comes
// back after the transform. Scaling by 2 about x = 10 takes x = 12 to 2, to 4 and to 14.
Matrix About(Vec2 center, const Matrix& transform) {
    return Matrix::Translation({-center.x, -center.y, 0}) * transform * Matrix::Translation({center.x, center.y, 0});
}

/// An effect that overshoots must not wrap from opaque round to clear.
int ToByte(float channel) {
    return std::clamp(TruncToInt(channel * 255), 0, 255);
}

RectF ToFloat(const Rect& rect) {
    return {static_cast<float>(rect.left), static_cast<float>(rect.top), static_cast<float>(rect.right),
            static_cast<float>(rect.bottom)};
}

/// `size` is that of the quad and `source` the part that it shows; either may be left to the whole picture.
SpriteQuad MakeQuad(float x, float y, TextureHandle texture, const std::optional<Rect>& size,
                    const std::optional<Rect>& source, const CornerColors& colors) {
    if (!texture) return {};
    const CTextureMgr::Sizes sizes = CTextureMgr::Get().GetSizes(texture);
    // A width of 0 could not be divided by below.
    if (sizes.texture.width == 0) return {};

    // The picture can be smaller than the texture that holds it, so rectangles default to the
    // picture but are divided by the texture's size. A picture 96 wide in a texture 128 wide ends
    // at u = 0.75.
    const Rect whole{0, 0, sizes.picture.width, sizes.picture.height};
    const RectF extent = ToFloat(size.value_or(whole));
    const RectF texels = ToFloat(source.value_or(whole));
    const auto width = static_cast<float>(sizes.texture.width);
    const auto height = static_cast<float>(sizes.texture.height);
    const float left = x - kHalfPixel;
    const float top = y - kHalfPixel;
    return {{left, top, left + (extent.right - extent.left), top + (extent.bottom - extent.top)},
            {texels.left / width, texels.top / height, texels.right / width, texels.bottom / height},
            texture,
            colors};
}

}  // namespace

void CSprite2D::UpdateTransform() {
    m_matrix = {};
    if (m_scale != Vec2{1, 1}) m_matrix = About(m_scalePivot, Matrix::Scaling({m_scale.x, m_scale.y, 1}));
    if (m_rotation != Quat{}) m_matrix *= About(m_rotationCenter, Matrix::Rotation(m_rotation));
    // Added to the translation row, the position acts after scale and rotation and is itself
    // neither scaled nor turned.
    m_matrix.m[3][0] += m_position.x;
    m_matrix.m[3][1] += m_position.y;
    m_packedColor = Argb(ToByte(m_color.a), ToByte(m_color.r), ToByte(m_color.g), ToByte(m_color.b));
}

bool CSprite2D::SetPicture(std::string_view name, const std::optional<Rect>& rect) {
    const std::optional<Rect> picture =
        name.empty() ? std::nullopt : CUIPicMgr::Get().GetPicRect(CurrentUIFolder().append(name));
    const Rect given = rect ? Rect{0, 0, rect->Width(), rect->Height()} : Rect{};
    if (rect) m_position = {static_cast<float>(rect->left), static_cast<float>(rect->top)};

    // A rectangle with a side of 0 only places the element: {10, 20, 110, 20} moves it to (10, 20)
    // and leaves the size to the named picture. Without a name the call then fails, though the
    // position has changed.
    const bool sized = given.right != 0 && given.bottom != 0;
    if (!sized && name.empty()) return false;
    m_sourceRect = picture.value_or(given);
    m_rect = sized ? given : m_sourceRect;
    return true;
}

void CSprite2D::SetTexture(const PictureRecord& frame) {
    m_hTexture = frame.texture;
    // A frame without a rectangle leaves the source rectangle of an earlier frame in use.
    if (frame.hasRect) m_sourceRect = frame.rect;
}

int CSprite2D::GetPictureWidth() const {
    return CTextureMgr::Get().GetPictureWidth(m_hTexture);
}

int CSprite2D::GetPictureHeight() const {
    return CTextureMgr::Get().GetPictureHeight(m_hTexture);
}

void CSprite2D::RemoveEffect(const ISpriteEffect& effect) {
    std::erase_if(m_effects, [&](const auto& owned) { return owned.get() == &effect; });
}

void CSprite2D::UpdateEffects() {
    m_nClock += LocalTime().GetDelta();
    // By index: an effect may add another. One that finishes now is deleted next time, so its end can be seen.
    for (size_t i = 0; i < m_effects.size();) {
        // The reference is to the effect and not to its slot, so it holds when Update adds an
        // effect and the vector moves its slots.
        ISpriteEffect& effect = *m_effects[i];
        if (effect.IsFinished()) {
            // The next effect slides into this index, so the index stays.
            RemoveEffect(effect);
            continue;
        }
        if (!effect.IsPaused()) effect.Update();
        ++i;
    }
}

void CSprite2D::Draw() {
    UpdateTransform();
    DrawPicture(0, 0, m_hTexture, m_sourceRect, m_packedColor);
}

void CSprite2D::DrawPicture(float x, float y, TextureHandle texture, const std::optional<Rect>& source,
                            Color color) const {
    // Stretching needs a source: without one the size is empty too, and the whole picture is drawn
    // at its own size.
    const std::optional<Rect> size = source && m_bStretch ? m_rect : source;
    GetSpriteBatch().DrawQuad(MakeQuad(x, y, texture, size, source, AllCorners(color)), m_nDepth, m_matrix);
}

void CSprite2D::DrawPicture(float x, float y, const PictureRecord& picture, Color color) const {
    DrawPicture(x, y, picture.texture, picture.hasRect ? std::optional(picture.rect) : std::nullopt, color);
}

void CSprite2D::DrawPictureColors(float x, float y, TextureHandle texture, const std::optional<Rect>& source,
                                  const CornerColors& colors) const {
    const SpriteQuad quad = MakeQuad(x, y, texture, source, m_bStretch ? std::nullopt : source, colors);
    GetSpriteBatch().DrawQuad(quad, m_nDepth, m_matrix);
}

void CSprite2D::DrawPictureTransformed(float x, float y, TextureHandle texture, const std::optional<Rect>& source,
                                       const CornerColors& colors, const Matrix& corners) const {
    const SpriteQuad quad = MakeQuad(x, y, texture, source, m_bStretch ? std::nullopt : source, colors);
    std::array<Vec2, 4> points = CornersOf(quad.rect);
    for (Vec2& point : points) {
        const Vec3 moved = TransformCoord({point.x, point.y, 0}, corners);
        point = {moved.x, moved.y};
    }
    // Drawn at once even while the batch is queueing, so the element's depth has no effect here.
    GetSpriteBatch().DrawQuadPoints(points, quad, m_matrix);
}

void CSprite2D::DrawPictureWave(float x, float y, TextureHandle texture, const std::optional<Rect>& source, Color color,
                                const SpriteWave& wave) const {
    const SpriteQuad quad = MakeQuad(x, y, texture, source, m_bStretch ? std::nullopt : source, AllCorners(color));
    std::array<Vec2, 4> points = CornersOf(quad.rect);
    // Both ends of an edge share a y, so the top and the bottom each slide as a whole and the
    // picture leans rather than bends. With amplitude 4, phase 0 and period 100 an edge at y = 50
    // moves by 4 * sin(pi / 2) = 4. A period of 0 could not be divided by.
    if (wave.period != 0)
        for (Vec2& point : points) point.x += wave.amplitude * std::sin((wave.phase + point.y) / wave.period * kPi);
    GetSpriteBatch().DrawQuadPoints(points, quad, m_matrix);
}

void CSprite2D::FillRect(const Rect& rect, Color color) const {
    const RectF sides = ToFloat(rect);
    // Shifted like the quads of MakeQuad, so that a fill covers the same pixels as a picture of
    // that size and place.
    const Vec2 topLeft{sides.left - kHalfPixel, sides.top - kHalfPixel};
    const Vec2 bottomRight{sides.right - kHalfPixel, sides.bottom - kHalfPixel};
    GetSpriteBatch().DrawShape({ShapeKind::FilledRect, {topLeft, bottomRight}, color}, m_nDepth, m_matrix);
}

void CSprite2D::DrawText(FontHandle font, std::string_view text, const Rect& rect, TextFlags flags, Color color) const {
    DrawFadedText(font, text, rect, {flags, color, m_outline});
}

void CSprite2D::DrawTextPlain(FontHandle font, std::string_view text, const Rect& rect, TextFlags flags,
                              Color color) const {
    DrawFadedText(font, text, rect, {flags, color});
}

void CSprite2D::DrawFadedText(FontHandle font, std::string_view text, const Rect& rect, TextStyle style) const {
    if (text.empty()) return;
    // For a window the packed alpha is the one after inheritance. The shift divides by 256: 255
    // and 128 give 127.
    style.color = WithAlpha(style.color, AlphaOf(m_packedColor) * AlphaOf(style.color) >> 8);
    GetSpriteBatch().DrawText(font, text, rect, style, m_nDepth, m_matrix);
}

void CSprite2D::Draw3DObjects(const Rect& rect, std::span<IRenderable* const> objects, UICameraMode camera,
                              SpriteLight light) const {
    if (objects.empty()) return;
    // Stored in the object and read when it is drawn: if it is queued twice before a flush, the
    // later camera serves both.
    objects.front()->m_eCameraMode = camera;
    const bool onScreen = rect.left >= 0 && rect.top >= 0 && rect.right <= kScreenWidth && rect.bottom <= kScreenHeight;
    if (camera == UICameraMode::Orthographic && !onScreen) return;
    for (IRenderable* object : objects) GetSpriteBatch().Draw3DObject(rect, m_nDepth, *object, light);
}
