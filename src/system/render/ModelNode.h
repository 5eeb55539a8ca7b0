#pragma once

#include "system/render/HierarchyRes.h"
#include "system/render/ModelInstance.h"
#include "system/render/SceneNode.h"

/// A node that shows a mesh and animates its skeleton.
class CModelNode : public CSceneNode {
public:
    /// Poses a copy of `skeleton`, so look bones up in GetSkeleton(). The mesh may be null.
    CModelNode(std::shared_ptr<CMeshRes> mesh, const CHierarchyRes& skeleton);

    void Update() override;
    void Submit() override { m_instance.Submit(); }

    /// See CMotionPlayer::Play.
    void PlayMotion(std::shared_ptr<const CMotionRes> motion, bool loop = true, bool blend = false, float start = 0,
                    float end = 0);
    CMotionPlayer& GetMotionPlayer() { return GetSkeleton().GetMotionPlayer(); }
    CHierarchyRes& GetSkeleton() { return *m_instance.GetSkeleton(); }
    CModelInstance& GetInstance() { return m_instance; }

    /// What the bones are posed under.
    const Matrix& GetMatrix() const { return m_matrix; }
    /// From now on the node's own transform places only its children.
    void SetExternalMatrix(const Matrix& matrix);

private:
    Matrix m_matrix;
    bool m_bExternalMatrix = false;
    CModelInstance m_instance;
};

/// Null without a skeleton.
std::unique_ptr<CModelNode> CreateModelNode(std::shared_ptr<CMeshRes> mesh,
                                            const std::shared_ptr<CHierarchyRes>& skeleton);
