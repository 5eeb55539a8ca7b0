#pragma once

#include <memory>

#include "system/render/HwBuffers.h"
#include "system/render/SubMeshData.h"

class CHierarchyRes;

/// One vertex buffer of a mesh with its materials and ranges. Any thread may create one; the main thread draws it.
class CSubMesh {
public:
    static std::unique_ptr<CSubMesh> Create(SubMeshData data);
    virtual ~CSubMesh() = default;

    /// Once a frame, before drawing.
    virtual void Prepare() {}
    void RenderSubset(const CHierarchyRes& skeleton, size_t range);
    /// The ranges whose materials are not special.
    void RenderAll(const CHierarchyRes& skeleton);
    /// In the world; nothing for a kind that stores none.
    virtual std::optional<Vec3> GetCentre(const CHierarchyRes& skeleton, size_t range) const;

    /// The one matrix by which picking places all the vertices.
    virtual Matrix GetPickMatrix(const CHierarchyRes& skeleton) const;
    /// `ray` is in the sub-mesh's own space.
    bool Intersects(const Ray& ray) const;

    size_t GetRangeCount() const { return m_data.ranges.size(); }
    MeshMaterial& GetRangeMaterial(size_t range) { return m_data.materials[m_data.ranges[range].material]; }
    std::span<MeshMaterial> GetMaterials() { return m_data.materials; }
    CHwVtxBufferD3D& GetVertexBuffer() { return m_vertices; }

protected:
    struct FaceRun {
        size_t first;
        size_t count;
    };

    explicit CSubMesh(SubMeshData data);
    /// Sets the matrices for drawing `range`; `wholeMesh` if all ordinary ranges are being drawn.
    virtual void Pose(const CHierarchyRes& skeleton, size_t range, bool wholeMesh) const;
    const Matrix& FirstBoneWorld(const CHierarchyRes& skeleton, size_t range) const;

    SubMeshData m_data;  ///< Its vertices have moved to the buffer.
    CHwVtxBufferD3D m_vertices;
    CHwIdxBufferD3D m_indices;
    std::vector<FaceRun> m_drawn;  ///< For each range, its faces in the index buffer.

private:
    void DrawRange(const CHierarchyRes& skeleton, size_t range, bool wholeMesh);
};

/// A range of a sub-mesh.
struct CMeshSubset {
    void Render(const CHierarchyRes& skeleton) const { subMesh->RenderSubset(skeleton, range); }
    MeshMaterial& GetMaterial() const { return subMesh->GetRangeMaterial(range); }
    uint32_t GetFlags() const { return GetMaterial().flags; }
    std::optional<Vec3> GetCentre(const CHierarchyRes& skeleton) const { return subMesh->GetCentre(skeleton, range); }

    CSubMesh* subMesh;
    size_t range;
};
