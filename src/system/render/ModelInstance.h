#pragma once

#include <memory>
#include <vector>

#include "system/render/Handle.h"
#include "system/render/Renderable.h"

class CHierarchyRes;
class CMaterialModifier;
class CMeshRes;
class CModelInstance;
struct CMeshSubset;
struct CTexAnimTrack;
struct MeshMaterial;

/// A special subset of a model, queued and drawn apart from it in the states that its material asks for.
class CSubMeshInstance final : public IRenderable {
public:
    CSubMeshInstance(const CMeshSubset& subset, CModelInstance& owner);

    void Render() override;
    MeshMaterial& GetMaterial() const;
    /// The point by which it is sorted.
    Vec3 GetCentre() const;

private:
    const CMeshSubset& m_subset;
    CModelInstance& m_owner;
};

/// A mesh on a skeleton, with this model's own changes to its materials. Several instances may share one skeleton.
/// An index that names no material changes nothing.
class CModelInstance : public IRenderable {
public:
    /// Without a mesh it draws nothing. The skeleton is not null.
    CModelInstance(std::shared_ptr<CMeshRes> mesh, std::shared_ptr<CHierarchyRes> skeleton);
    CModelInstance(const CModelInstance&) = delete;
    CModelInstance& operator=(const CModelInstance&) = delete;
    ~CModelInstance() override;

    /// Updates the modifiers and, if it is visible, queues the instance and its special subsets.
    void Submit();
    /// The ordinary subsets.
    void Render() override;
    /// These two are for an owner that draws the model without the scene's queues.
    void UpdateModifiers();
    void RenderSubsets();
    /// See CMeshRes::Pick.
    bool Pick(int x, int y, const Matrix* extra = nullptr) const;

    CMeshRes* GetMesh() const { return m_pMesh.get(); }
    const std::shared_ptr<CHierarchyRes>& GetSkeleton() const { return m_pSkeleton; }
    size_t GetSubMeshInstanceCount() const { return m_subsets.size(); }
    CSubMeshInstance& GetSubMeshInstance(size_t index) { return m_subsets.at(index); }

    /// These two reach the special subsets as well.
    void SetLighting(bool on);
    void DisableCulling();

    /// The caller keeps the texture alive.
    void SetMaterialTexture(size_t material, TextureHandle texture);
    void SetTexture(TextureHandle texture) { SetMaterialTexture(0, texture); }
    /// What the material shows in this model's draws; none for an index that names no material.
    TextureHandle GetMaterialTexture(size_t material) const;
    void RemoveTextureSwaps();
    /// Textures a second.
    void SetUVScroll(size_t material, float speedU, float speedV);
    /// The track has frames and outlives the instance.
    void AddFrameAnimation(size_t material, const CTexAnimTrack& track);
    /// Brightens every material towards the colour.
    void SetTint(Color color);
    void RemoveTints();

private:
    friend class CSubMeshInstance;

    void CreateFrameAnimations();
    size_t GetMaterialCount() const;
    template <class Modifier, class Value>
    void Modify(size_t material, Value value);
    void BeginModifiers();
    void EndModifiers();

    std::shared_ptr<CMeshRes> m_pMesh;
    std::shared_ptr<CHierarchyRes> m_pSkeleton;
    std::vector<CSubMeshInstance> m_subsets;
    std::vector<std::unique_ptr<CMaterialModifier>> m_modifiers;
};
