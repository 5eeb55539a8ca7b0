#pragma once

#include "system/files/Resource.h"
#include "system/render/SubMesh.h"

/// The geometry and materials of a model, from a ".msh" file. Any thread may load one; the rest is the main thread's.
class CMeshRes final : public IResource {
public:
    /// Once a frame, before drawing. False if there is nothing to draw.
    bool Prepare();
    /// Everything but the special subsets.
    void RenderAll(const CHierarchyRes& skeleton);
    /// Whether the camera's ray through a pixel meets the mesh. The world, view and projection are each multiplied by
    /// `extra`.
    bool Pick(int x, int y, const CHierarchyRes& skeleton, const Matrix* extra = nullptr) const;

    /// The subsets that need render states of their own.
    size_t GetSubsetCount() const { return m_subsets.size(); }
    const CMeshSubset& GetSubset(size_t index) const { return m_subsets.at(index); }
    size_t GetMaterialCount() const { return m_materials.size(); }
    /// Null if there is no such material.
    MeshMaterial* GetMaterial(size_t index) { return index < m_materials.size() ? m_materials[index] : nullptr; }
    /// Null if there is no such sub-mesh.
    CSubMesh* GetSubMesh(size_t index) { return index < m_subMeshes.size() ? m_subMeshes[index].get() : nullptr; }

private:
    void Parse(std::span<const uint8_t> bytes, const ResourceLoad& load) override;
    void PostLoad() override;

    std::vector<std::unique_ptr<CSubMesh>> m_subMeshes;
    std::vector<CMeshSubset> m_subsets;
    std::vector<MeshMaterial*> m_materials;
};
