#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Math.h"
#include "system/render/PictureRecord.h"
#include "system/render/Renderable.h"
#include "system/render/SpriteTypes.h"
#include "system/render/TextStyle.h"

/// Something that animates an element. The element owns it, and deletes it once it has finished.
class ISpriteEffect {
public:
    virtual ~ISpriteEffect() = default;

    virtual void Update() = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsPaused() const = 0;
};

/// Moves a point sideways by amplitude * sin(pi * (phase + y) / period).
struct SpriteWave {
    float amplitude = 0, phase = 0, period = 1;
};

/// A picture with a transform, a colour and effects of its own. Coordinates are pixels of the 800 x 600 screen, y
/// downwards. Any one thread may build an element; updating and drawing belong to the main thread.
class CSprite2D {
public:
    CSprite2D() = default;
    virtual ~CSprite2D() = default;
    CSprite2D(const CSprite2D&) = delete;
    CSprite2D& operator=(const CSprite2D&) = delete;

    // Placement. A point is scaled about the pivot, rotated about the centre and then moved by the position, which is
    // relative to the parent. Changes reach the matrix with the next UpdateTransform.

    Vec2 GetPosition() const { return m_position; }
    void SetPosition(Vec2 position) { m_position = position; }
    Vec2 GetScale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScalePivot(Vec2 pivot) { m_scalePivot = pivot; }
    const Quat& GetRotation() const { return m_rotation; }
    void SetRotation(const Quat& rotation) { m_rotation = rotation; }
    void SetRotationCenter(Vec2 center) { m_rotationCenter = center; }

    /// The element's extent. Only its width and height count, for hit tests and stretched drawing.
    const Rect& GetRect() const { return m_rect; }
    void SetRect(const Rect& rect) { m_rect = rect; }
    int GetWidth() const { return m_rect.Width(); }
    int GetHeight() const { return m_rect.Height(); }
    void SetSize(int width, int height) { m_rect = {0, 0, width, height}; }

    uint32_t GetDepth() const { return m_nDepth; }
    virtual void SetDepth(uint32_t depth) { m_nDepth = depth; }

    /// Rebuilds the matrix and the packed colour.
    void UpdateTransform();
    const Matrix& GetMatrix() const { return m_matrix; }
    /// Holds until the next UpdateTransform.
    void SetMatrix(const Matrix& matrix) { m_matrix = matrix; }

    // Looks.

    const ColorF& GetColor() const { return m_color; }
    void SetColor(const ColorF& color) { m_color = color; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// The colour that the element was last drawn with; for a window, after inheritance.
    Color GetPackedColor() const { return m_packedColor; }

    /// Places and sizes the element. With a rectangle it moves to its corner, and takes its size unless a side is 0.
    /// Otherwise it takes the size of the named picture of the current UI folder (an unknown picture leaves the size
    /// as given), and fails if there is no name. The texture is left alone: an animation or SetTexture brings it.
    bool SetPicture(std::string_view name, const std::optional<Rect>& rect = {});
    /// Shows the frame's texture, and its rectangle if it has one.
    void SetTexture(const PictureRecord& frame);
    TextureHandle GetTexture() const { return m_hTexture; }
    int GetPictureWidth() const;
    int GetPictureHeight() const;
    /// The part of the texture that is drawn, before clipping.
    const Rect& GetSourceRect() const { return m_sourceRect; }
    void SetSourceRect(const Rect& source) { m_sourceRect = source; }
    /// DrawPicture then scales the source rectangle to the element's size. The other picture calls instead squeeze the
    /// whole picture into the size of the source rectangle.
    void SetStretch(bool stretch) { m_bStretch = stretch; }
    /// A window shows only what lies inside this screen rectangle of its own picture, taken as unscaled and unrotated.
    void SetClipRect(const std::optional<Rect>& clip) { m_clipRect = clip; }
    const std::optional<Rect>& GetClipRect() const { return m_clipRect; }
    void SetTextOutline(const TextOutline& outline) { m_outline = outline; }

    // Effects.

    template <class TEffect>
    TEffect& AddEffect(std::unique_ptr<TEffect> effect) {
        TEffect& added = *effect;
        m_effects.push_back(std::move(effect));
        return added;
    }
    /// Deletes one effect. Like ClearEffects, not for an effect of this element to call on itself.
    void RemoveEffect(const ISpriteEffect& effect);
    void ClearEffects() { m_effects.clear(); }
    std::span<const std::unique_ptr<ISpriteEffect>> GetEffects() const { return m_effects; }
    /// Advances the element's clock by the frame, updates the running effects and deletes the finished ones.
    void UpdateEffects();
    /// Milliseconds for which the element has been updated; effects time themselves by it.
    uint32_t GetClock() const { return m_nClock; }

    // Drawing, in the element's own space, with its matrix and depth. No source rectangle means the whole picture.

    /// UpdateTransform, and the element's own picture.
    void Draw();
    void DrawPicture(float x, float y, TextureHandle texture, const std::optional<Rect>& source = {},
                     Color color = kWhite) const;
    void DrawPicture(float x, float y, const PictureRecord& picture, Color color = kWhite) const;
    void DrawPictureColors(float x, float y, TextureHandle texture, const std::optional<Rect>& source,
                           const CornerColors& colors) const;
    /// `corners` moves the four corners before the element's matrix does.
    void DrawPictureTransformed(float x, float y, TextureHandle texture, const std::optional<Rect>& source,
                                const CornerColors& colors, const Matrix& corners) const;
    void DrawPictureWave(float x, float y, TextureHandle texture, const std::optional<Rect>& source, Color color,
                         const SpriteWave& wave) const;
    void FillRect(const Rect& rect, Color color) const;
    /// With the element's outline, and faded by its alpha. To draw part of a text, pass that part.
    void DrawText(FontHandle font, std::string_view text, const Rect& rect, TextFlags flags, Color color) const;
    void DrawTextPlain(FontHandle font, std::string_view text, const Rect& rect, TextFlags flags, Color color) const;
    /// `rect` is in screen pixels. `camera` goes to the first object; the others keep their own. With the orthographic
    /// camera nothing is drawn unless the whole rectangle is on the screen.
    void Draw3DObjects(const Rect& rect, std::span<IRenderable* const> objects, UICameraMode camera,
                       SpriteLight light = SpriteLight::Key) const;

protected:
    void SetPackedColor(Color color) { m_packedColor = color; }

private:
    void DrawFadedText(FontHandle font, std::string_view text, const Rect& rect, TextStyle style) const;

    Rect m_sourceRect;
    Rect m_rect;
    Matrix m_matrix;
    TextureHandle m_hTexture;
    Color m_packedColor = kWhite;
    bool m_bStretch = false;
    std::vector<std::unique_ptr<ISpriteEffect>> m_effects;
    Vec2 m_position;
    uint32_t m_nDepth = 0;
    Vec2 m_scale{1, 1};
    Vec2 m_scalePivot;
    Quat m_rotation;
    Vec2 m_rotationCenter;
    ColorF m_color{1, 1, 1, 1};
    uint32_t m_nClock = 0;
    TextOutline m_outline;
    std::optional<Rect> m_clipRect;
};

/// An element that belongs to no tree, for code that draws pictures itself. Its matrix starts as the identity.
class CPicSprite final : public CSprite2D {};
