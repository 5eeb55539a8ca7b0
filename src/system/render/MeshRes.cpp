/*
 * Loads a model's sub-meshes with their textures, and prepares, draws and picks them. Parse builds
 * the sub-meshes; PostLoad then fills the lists of materials and special subsets, which only point
 * into them.
 */
#include "system/render/MeshRes.h"

#include <algorithm>

#include "system/render/CameraMgr.h"
#include "system/render/ModelTag.h"

void CMeshRes::Parse(ByteView bytes, const ResourceLoad& load) {
    // The two lists go first, since they refer to the sub-meshes cleared last.
    m_subsets.clear();
    m_materials.clear();
    m_subMeshes.clear();

    CByteReader in(bytes);
    in.Skip(kModelTagSize);
    for (size_t left = in.CheckCount(in.I32(), 1); left > 0; --left) {
        SubMeshData data = SubMeshData::Read(in);
        if (load.longNote) data.StretchLongNote(load.length);
        for (MeshMaterial& material : data.materials) material.LoadTextures(load.directory);
        m_subMeshes.push_back(CSubMesh::Create(std::move(data)));
    }
}

void CMeshRes::PostLoad() {
    for (const auto& subMesh : m_subMeshes) {
        for (MeshMaterial& material : subMesh->GetMaterials()) m_materials.push_back(&material);
        for (size_t range = 0; range < subMesh->GetRangeCount(); ++range) {
            const CMeshSubset subset{subMesh.get(), range};
            if (subset.GetFlags() & MaterialFlag::kSpecial) m_subsets.push_back(subset);
        }
    }
}

bool CMeshRes::Prepare() {
    for (const auto& subMesh : m_subMeshes) subMesh->Prepare();
    return !m_subMeshes.empty();
}

void CMeshRes::RenderAll(const CHierarchyRes& skeleton) {
    for (const auto& subMesh : m_subMeshes) subMesh->RenderAll(skeleton);
}

bool CMeshRes::Pick(int x, int y, const CHierarchyRes& skeleton, const Matrix* extra) const {
    const Matrix after = extra ? *extra : Matrix{};
    const Matrix view = CCameraMgr::Get().GetViewMatrix() * after;
    const Matrix projection = CCameraMgr::Get().GetProjMatrix() * after;
    // Undoes the projection to get the pixel's direction in view space at depth 1. The centre of
    // the screen gives (0, 0, 1); y is flipped because pixels count downwards.
    const Vec3 direction{(2 * static_cast<float>(x) / kScreenWidth - 1) / projection.m[0][0],
                         (1 - 2 * static_cast<float>(y) / kScreenHeight) / projection.m[1][1], 1};

    return std::any_of(m_subMeshes.begin(), m_subMeshes.end(), [&](const auto& subMesh) {
        // The ray is brought into the mesh's space, so that no vertex has to be transformed. The
        // inverse's position is the camera's eye there, and the direction is turned and scaled but
        // not moved.
        const Matrix toMesh = (subMesh->GetPickMatrix(skeleton) * after * view).Inverse();
        return subMesh->Intersects({toMesh.Position(), TransformNormal(direction, toMesh)});
    });
}
