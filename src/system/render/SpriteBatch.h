#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Math.h"
#include "base/Singleton.h"
#include "system/render/Handle.h"
#include "system/render/SpriteTypes.h"
#include "system/render/TextStyle.h"

class IRenderable;

struct SpriteQuad {
    RectF rect;
    RectF uv;
    TextureHandle texture;
    CornerColors colors = AllCorners(kWhite);
};

enum class ShapeKind { Line = 0, Triangle = 1, TriangleOutline = 2, FilledRect = 3 };

struct SpriteShape {
    ShapeKind kind = ShapeKind::Line;
    std::array<Vec2, 3> points;  ///< A line takes two; a rectangle takes its top left and bottom right corners.
    Color color = kWhite;
};

/// Everything 2D reaches the renderer through the batch, under the view and projection of the pass that is being drawn.
///
/// With batching off each call draws at once; the device still merges neighbouring draws of one texture. With it on, as
/// it is at first, calls are queued, and Flush draws them by depth: at each depth quads, then shapes, 3D objects and
/// texts, each kind in the order of the calls. The UI manager owns the batch. Main thread only.
class CSpriteBatch final : public CSingleton<CSpriteBatch> {
public:
    /// What is queued stays queued.
    void SetBatching(bool batching) { m_bBatching = batching; }
    /// Draws what is queued, and keeps it.
    void Flush();
    void Clear();

    /// A quad whose texture is none or stale draws nothing.
    void DrawQuad(const SpriteQuad& quad, uint32_t depth, const Matrix& matrix);
    /// With these corners (top left, top right, bottom left, bottom right) for the quad's rectangle. Never queued.
    void DrawQuadPoints(const std::array<Vec2, 4>& corners, const SpriteQuad& quad, const Matrix& matrix);
    void DrawShape(const SpriteShape& shape, uint32_t depth, const Matrix& matrix);
    void DrawText(FontHandle font, std::string_view text, const Rect& rect, const TextStyle& style, uint32_t depth,
                  const Matrix& matrix);
    /// Shows the object in a screen rectangle, through the UI camera that it names. From depth 4000 and again from 5000
    /// objects hide those of the band below. A queued object must outlive the queue, and gets the key light. The
    /// particle effects whose group is this `IRenderable*` are drawn with it.
    void Draw3DObject(const Rect& rect, uint32_t depth, IRenderable& object, SpriteLight light = SpriteLight::Key);

private:
    struct SpriteObject3D {
        Rect rect;
        IRenderable* object;
    };
    struct SpriteText {
        FontHandle font;
        size_t begin, size;  ///< In m_strTexts.
        Rect rect;
        TextStyle style;
    };
    /// The order of the alternatives is the order of drawing at one depth.
    using Item = std::variant<SpriteQuad, SpriteShape, SpriteObject3D, SpriteText>;
    struct Record {
        uint32_t depth;
        size_t sequence;
        Matrix matrix;
        Item item;
    };

    void Queue(const Item& item, uint32_t depth, const Matrix& matrix);
    void DrawRecord(const Record& record);

    bool m_bBatching = true;
    std::vector<Record> m_queue;
    std::string m_strTexts;
};

inline CSpriteBatch& GetSpriteBatch() {
    return CSpriteBatch::Get();
}
