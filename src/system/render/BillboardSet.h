#pragma once

#include <list>

#include "system/render/PictureRecord.h"
#include "system/render/Renderable.h"
#include "system/render/SceneNode.h"

struct Billboard {
    Vec3 position;
    Vec2 size;
    float angle = 0;  ///< Radians, about the quad's own axis.
    Color color = kWhite;
};

enum class BillboardFacing {
    Camera = 0,
    CameraAxes = 1,  ///< The same, with positions given along the camera's axes.
    Flat = 2,        ///< In the plane z = 0, at the node's origin.
};

/// Quads that show one picture and face the camera. They take the node's position and scale, but not its rotation.
/// Without a picture nothing is drawn.
class CBillboardSet : public CSceneNode, public IRenderable {
public:
    /// How many billboards all sets together may have.
    static constexpr int kPoolSize = 256;

    static std::unique_ptr<CBillboardSet> Create() { return std::make_unique<CBillboardSet>(); }
    CBillboardSet() { m_bLighting = false; }
    ~CBillboardSet() override;

    /// It lasts as long as the set. Null, and logged, if the pool is exhausted.
    Billboard* CreateBillboard(const Vec3& position, Vec2 size);
    void SetPicture(const PictureRecord& picture) { m_picture = picture; }
    const PictureRecord& GetPicture() const { return m_picture; }
    void SetFacing(BillboardFacing facing) { m_eFacing = facing; }

    void Update() override;
    void Submit() override;
    void Render() override;

private:
    Matrix Place(const Billboard& billboard) const;

    std::list<Billboard> m_billboards;
    Matrix m_matrix;
    PictureRecord m_picture;
    BillboardFacing m_eFacing = BillboardFacing::Camera;
};
