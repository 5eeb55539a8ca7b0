/*
 * Keeps a tree of placed nodes and works out their world placements from the top down. Setters
 * only mark a node dirty; UpdateTransform then recomputes it and passes the change to its
 * children, and SubmitTree walks the same tree for drawing. Links change under one lock.
 */
#include "system/render/SceneNode.h"

#include <algorithm>

#include "system/render/SceneMath.h"

// Recursive, because locked methods call one another, as DeleteChildren does RemoveChild. The
// caller must keep the result in a variable, or the lock is released at once.
std::unique_lock<std::recursive_mutex> CSceneNode::LockTree() {
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

CSceneNode::~CSceneNode() {
    const auto lock = LockTree();
    Unlink();
    DeleteChildren();
}

bool CSceneNode::AddChild(CSceneNode& node) {
    const auto lock = LockTree();
    if (node.m_pParent == this) return false;
    // Refuses this node itself and its ancestors, which would close a loop.
    for (const CSceneNode* ancestor = this; ancestor; ancestor = ancestor->m_pParent) {
        if (ancestor == &node) return false;
    }
    node.Unlink();
    node.m_pParent = this;
    node.m_bDirty = true;
    m_children.push_back(&node);
    return true;
}

void CSceneNode::Adopt(std::unique_ptr<CSceneNode> node) {
    const auto lock = LockTree();
    AddChild(*node);
    node.release()->m_bOwnedByParent = true;
}

void CSceneNode::Unlink() {
    if (m_pParent) std::erase(m_pParent->m_children, this);
    m_pParent = nullptr;
}

std::unique_ptr<CSceneNode> CSceneNode::RemoveChild(CSceneNode& node) {
    const auto lock = LockTree();
    if (node.m_pParent != this) return nullptr;
    node.Unlink();
    return std::unique_ptr<CSceneNode>(std::exchange(node.m_bOwnedByParent, false) ? &node : nullptr);
}

// The pointer that RemoveChild returns is dropped, which deletes an owned child and merely leaves
// the others unlinked.
void CSceneNode::DeleteChildren() {
    const auto lock = LockTree();
    while (!m_children.empty()) RemoveChild(*m_children.back());
}

void CSceneNode::SetPosition(const Vec3& position) {
    m_local.position = position;
    m_bDirty = true;
}

void CSceneNode::SetScale(float x, float y, float z) {
    m_local.scale = {x, y, z};
    m_bDirty = true;
}

void CSceneNode::SetRotation(const Quat& rotation) {
    m_local.rotation = rotation;
    m_bDirty = true;
}

void CSceneNode::SetRotationAngles(float pitch, float yaw, float roll) {
    SetRotation(Quat::RotationYawPitchRoll(yaw, pitch, roll));
}

// Unless the node is frozen, the next UpdateTransform replaces this from m_local. Set inside
// Update, it comes after that step and reaches the children in the same pass.
void CSceneNode::SetWorld(const Placement& world) {
    m_world = world;
    m_bDirty = true;
}

void CSceneNode::SetAbsolute(bool absolute) {
    m_bAbsolute = absolute;
    m_bDirty = true;
}

Matrix CSceneNode::GetWorldMatrix() const {
    return Matrix::Compose(m_world.scale, m_world.rotation, m_world.position);
}

// By index, since a node's Update may link or unlink others.
template <class Visit>
void CSceneNode::ForEachChild(Visit visit) {
    // If visiting index 4 of five leaves two children, i becomes min(4, 2) = 2 and index 1 is
    // next.
    for (size_t i = m_children.size(); i > 0; i = std::min(i - 1, m_children.size())) visit(*m_children[i - 1]);
}

void CSceneNode::UpdateTransform(bool force) {
    m_bDirty |= force;
    // A frozen node keeps its world placement but still passes the dirty flag on.
    if (m_bDirty && !m_bFrozen) {
        m_world = m_local;
        if (m_pParent && !m_bAbsolute) {
            const Placement& parent = m_pParent->m_world;
            m_world.scale = MultiplyVec3(m_local.scale, parent.scale);
            m_world.rotation = m_local.rotation * parent.rotation;
            // With local x 1, parent scale 2, no rotation and parent x 5, world x is 7.
            m_world.position = Rotate(MultiplyVec3(m_local.position, parent.scale), parent.rotation) + parent.position;
        }
    }
    Update();
    ForEachChild([this](CSceneNode& child) { child.UpdateTransform(m_bDirty); });
    m_bDirty = false;
}

// A node comes before its children, and the child linked last goes first; the unsorted queues are
// filled in this order.
void CSceneNode::SubmitTree() {
    Submit();
    ForEachChild([](CSceneNode& child) { child.SubmitTree(); });
}
