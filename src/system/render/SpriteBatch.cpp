/*
 * Takes 2D draw calls and either renders them at once or queues them as records for Flush. The
 * Draw methods choose by the batching flag, and DrawRecord later calls the same Render functions
 * as the direct path. Flush sorts and draws but keeps the queue, and Clear empties it. Queued
 * texts share one string, in which their records hold offsets.
 */
#include "system/render/SpriteBatch.h"

#include <algorithm>
#include <tuple>

#include "platform/Device.h"
#include "system/render/FontMgr.h"
#include "system/render/SpriteObjectView.h"
#include "system/render/TextureMgr.h"

namespace {

/// What is queued at this depth is never drawn.
constexpr uint32_t kNoDepth = UINT32_MAX;

void RenderQuad(const std::array<Vec2, 4>& corners, const SpriteQuad& quad, const Matrix& matrix) {
    // The handle is resolved when the quad is drawn and not when it is queued, so a texture that
    // has gone in between makes the quad vanish.
    const TexturePtr texture = quad.texture ? CTextureMgr::Get().GetD3DTexture(quad.texture) : nullptr;
    if (!texture) return;

    const std::array<Vec2, 4> uv = CornersOf(quad.uv);
    VertexPCT vertices[4];
    for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i].x, corners[i].y, 0, quad.colors[i], uv[i].x, uv[i].y};

    CDevice& device = CDevice::Get();
    device.SetWorld(matrix);
    device.SetTexture(texture);
    // CornersOf gives top left, top right, bottom left, bottom right, the zigzag that a triangle
    // strip needs.
    device.Draw(Primitive::TriangleStrip, vertices);
}

void RenderShape(const SpriteShape& shape, const Matrix& matrix) {
    CDevice& device = CDevice::Get();
    device.SetWorld(matrix);
    device.SetTexture(nullptr);
    const auto draw = [&](Primitive primitive, auto... points) {
        const VertexPC vertices[] = {{points.x, points.y, 0, shape.color}...};
        device.Draw(primitive, vertices);
    };
    const auto [a, b, c] = shape.points;
    switch (shape.kind) {
    case ShapeKind::Line: return draw(Primitive::LineList, a, b);
    case ShapeKind::Triangle: return draw(Primitive::TriangleList, a, b, c);
    case ShapeKind::TriangleOutline: return draw(Primitive::LineStrip, a, b, c, a);
    case ShapeKind::FilledRect: return draw(Primitive::TriangleStrip, a, Vec2{b.x, a.y}, Vec2{a.x, b.y}, b);
    }
}

void RenderText(FontHandle font, std::string_view text, const Rect& rect, const TextStyle& style,
                const Matrix& matrix) {
    CDevice::Get().SetWorld(matrix);
    CFontMgr::Get().DrawText(font, text, rect, style);
}

}  // namespace

void CSpriteBatch::DrawQuad(const SpriteQuad& quad, uint32_t depth, const Matrix& matrix) {
    if (m_bBatching) Queue(quad, depth, matrix);
    else RenderQuad(CornersOf(quad.rect), quad, matrix);
}

void CSpriteBatch::DrawQuadPoints(const std::array<Vec2, 4>& corners, const SpriteQuad& quad, const Matrix& matrix) {
    RenderQuad(corners, quad, matrix);
}

void CSpriteBatch::DrawShape(const SpriteShape& shape, uint32_t depth, const Matrix& matrix) {
    if (m_bBatching) Queue(shape, depth, matrix);
    else RenderShape(shape, matrix);
}

void CSpriteBatch::DrawText(FontHandle font, std::string_view text, const Rect& rect, const TextStyle& style,
                            uint32_t depth, const Matrix& matrix) {
    if (!m_bBatching) return RenderText(font, text, rect, style, matrix);
    // Queue runs before the text is appended, so the string's length is still this text's offset:
    // "AB" and then "CDE" get 0 and 2. Offsets stay right when the string grows and moves, where
    // views would not.
    Queue(SpriteText{font, m_strTexts.size(), text.size(), rect, style}, depth, matrix);
    m_strTexts += text;
}

void CSpriteBatch::Draw3DObject(const Rect& rect, uint32_t depth, IRenderable& object, SpriteLight light) {
    if (m_bBatching) Queue(SpriteObject3D{rect, &object}, depth, {});
    else Render3DObject(rect, depth, object, light);
}

// Draws the records that were there at the start. One queued meanwhile waits for the next Flush,
// and the smaller of the two counts ends the loop early if the queue is cleared while drawing.
void CSpriteBatch::Flush() {
    // The sequence number keeps the order of the calls without the buffer that a stable sort allocates.
    const auto key = [](const Record& record) {
        // Depth decides first, then the place of the kind in Item, then the order of the calls: at
        // depth 5 a quad queued last still comes before a text queued first.
        return std::tuple(record.depth, record.item.index(), record.sequence);
    };
    std::sort(m_queue.begin(), m_queue.end(), [&](const Record& a, const Record& b) { return key(a) < key(b); });
    // By index and by copy: a 3D object may queue more while it is drawn.
    for (size_t i = 0, count = m_queue.size(); i < std::min(count, m_queue.size()); ++i) DrawRecord(Record(m_queue[i]));
}

void CSpriteBatch::Clear() {
    // Both go together, as the text records hold offsets into the string.
    m_queue.clear();
    m_strTexts.clear();
}

void CSpriteBatch::Queue(const Item& item, uint32_t depth, const Matrix& matrix) {
    // The length of the queue serves as the sequence number. It stays unique because records leave
    // the queue all at once, in Clear.
    if (depth != kNoDepth) m_queue.push_back({depth, m_queue.size(), matrix, item});
}

void CSpriteBatch::DrawRecord(const Record& record) {
    if (const auto* quad = std::get_if<SpriteQuad>(&record.item)) {
        RenderQuad(CornersOf(quad->rect), *quad, record.matrix);
    } else if (const auto* shape = std::get_if<SpriteShape>(&record.item)) {
        RenderShape(*shape, record.matrix);
    } else if (const auto* object = std::get_if<SpriteObject3D>(&record.item)) {
        Render3DObject(object->rect, record.depth, *object->object, SpriteLight::Key);
    } else if (const auto* text = std::get_if<SpriteText>(&record.item)) {
        const std::string_view characters = std::string_view(m_strTexts).substr(text->begin, text->size);
        RenderText(text->font, characters, text->rect, text->style, record.matrix);
    }
}
