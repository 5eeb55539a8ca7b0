/*
 * Turns billboards into textured quads on the CPU and draws them one by one. Update stores the
 * node's scale and position, Submit sorts the whole set by its node's distance, and Render places
 * each quad and draws it under the stored matrix. All sets share one count of billboards in use.
 */
#include "system/render/BillboardSet.h"

#include <atomic>

#include "base/Log.h"
#include "system/render/CameraMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"
#include "system/render/TextureMgr.h"

namespace {

// Both triangles wind the same way over the corners in the order bottom left, bottom right, top
// left, top right.
constexpr uint16_t kQuadIndices[] = {0, 2, 1, 1, 2, 3};

std::atomic<int> s_nBillboardsInUse = 0;

}  // namespace

CBillboardSet::~CBillboardSet() {
    s_nBillboardsInUse -= static_cast<int>(m_billboards.size());
}

Billboard* CBillboardSet::CreateBillboard(const Vec3& position, Vec2 size) {
    // Counting before testing keeps two threads from both taking the last place: with 256 in use
    // the count becomes 257, is taken back, and the caller gets null.
    if (++s_nBillboardsInUse > kPoolSize) {
        --s_nBillboardsInUse;
        LogError("CBillboardSet::CreateBillboard", "Billboard pool exhausted!");
        return nullptr;
    }
    // A list never moves its elements, so pointers handed out earlier stay valid as more are
    // added.
    return &m_billboards.emplace_back(Billboard{position, size});
}

void CBillboardSet::Update() {
    m_matrix = Matrix::Compose(GetWorld().scale, {}, GetWorld().position);
}

void CBillboardSet::Submit() {
    if (!m_bVisible) return;
    m_fSortKey = DistanceSquared(CCameraMgr::Get().GetEye(), GetWorld().position);
    CSceneMgr::Get().AddRenderable(*this);
}

Matrix CBillboardSet::Place(const Billboard& billboard) const {
    Matrix matrix = Matrix::Scaling({billboard.size.x, billboard.size.y, 1}) * Matrix::RotationZ(billboard.angle);
    const Matrix& camera = CCameraMgr::Get().GetBillboardMatrix();
    // The leftmost matrix applies first. Translating after the camera's rotation turns the quad
    // but leaves its position alone; in the next case the position is turned too, so {1, 0, 0}
    // lies to the camera's right.
    if (m_eFacing == BillboardFacing::Camera) return matrix * camera * Matrix::Translation(billboard.position);
    if (m_eFacing == BillboardFacing::CameraAxes) return matrix * Matrix::Translation(billboard.position) * camera;
    return matrix;
}

void CBillboardSet::Render() {
    const Size texture = CTextureMgr::Get().GetSizes(m_picture.texture).texture;
    // A zero size would be divided by below.
    if (m_billboards.empty() || texture.width == 0 || texture.height == 0) return;

    CRenderSysD3D& renderer = CRenderSysD3D::Get();
    ApplyRenderStates();
    renderer.SetWorldMatrix(m_matrix);
    renderer.SetTexture(m_picture.texture);

    const Rect rect = m_picture.hasRect ? m_picture.rect : Rect{0, 0, texture.width, texture.height};
    for (const Billboard& billboard : m_billboards) {
        const Matrix matrix = Place(billboard);
        const auto corner = [&](float x, float y, int pixelX, int pixelY) {
            const Vec3 at = TransformCoord({x, y, 0}, matrix);
            return VertexPCT{at.x,
                             at.y,
                             at.z,
                             billboard.color,
                             static_cast<float>(pixelX) / static_cast<float>(texture.width),
                             static_cast<float>(pixelY) / static_cast<float>(texture.height)};
        };
        // Pixel rows count downwards, so the rectangle's bottom goes with y = -0.5. A left edge at
        // pixel 64 of a 256 wide texture gives u = 0.25.
        const VertexPCT quad[] = {corner(-0.5f, -0.5f, rect.left, rect.bottom),
                                  corner(0.5f, -0.5f, rect.right, rect.bottom),
                                  corner(-0.5f, 0.5f, rect.left, rect.top), corner(0.5f, 0.5f, rect.right, rect.top)};
        renderer.GetDevice().Draw(Primitive::TriangleList, quad, kQuadIndices);
    }
}
