/*
 * Joins a scene node to a model instance: each update settles the matrix, advances the motion and
 * then poses the bones.
 */
#include "system/render/ModelNode.h"

#include "system/InstanceMgr.h"

CModelNode::CModelNode(std::shared_ptr<CMeshRes> mesh, const CHierarchyRes& skeleton)
    : m_instance(std::move(mesh), skeleton.Acquire()) {}

void CModelNode::Update() {
    if (IsDirty() && !IsFrozen() && !m_bExternalMatrix) m_matrix = GetWorldMatrix();
    // The motion sets the bones' local matrices, so it must advance before UpdateBones uses them.
    GetMotionPlayer().Advance(LocalTime().GetDelta());
    GetSkeleton().UpdateBones(m_matrix);
}

void CModelNode::PlayMotion(std::shared_ptr<const CMotionRes> motion, bool loop, bool blend, float start, float end) {
    // Play leaves the loop setting alone, so it is set here.
    GetMotionPlayer().SetLoop(loop);
    GetMotionPlayer().Play(std::move(motion), blend, start, end);
}

void CModelNode::SetExternalMatrix(const Matrix& matrix) {
    m_matrix = matrix;
    m_bExternalMatrix = true;
}

std::unique_ptr<CModelNode> CreateModelNode(std::shared_ptr<CMeshRes> mesh,
                                            const std::shared_ptr<CHierarchyRes>& skeleton) {
    return skeleton ? std::make_unique<CModelNode>(std::move(mesh), *skeleton) : nullptr;
}
