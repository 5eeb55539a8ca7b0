#pragma once

#include "base/Math.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

/// A place in the scene tree. A parent either owns a child or only borrows it; a node that is destroyed leaves its
/// parent by itself. Any thread may link and unlink. A node that hangs under the scene's root is otherwise the main
/// thread's, unless the scene is held (CSceneMgr::Hold).
class CSceneNode {
public:
    CSceneNode() = default;
    CSceneNode(const CSceneNode&) = delete;
    CSceneNode& operator=(const CSceneNode&) = delete;
    virtual ~CSceneNode();

    /// Called every frame once the world transform is current.
    virtual void Update() {}
    /// Hands the node's renderables and lights to the scene manager.
    virtual void Submit() {}

    /// Links a node that its owner keeps, taking it from any other parent. The newest child is visited first. False,
    /// with nothing changed, if it is a child already or if the link would close a loop.
    bool AddChild(CSceneNode& node);
    /// Links a node that is deleted with this one.
    template <class T>
    T& AddChild(std::unique_ptr<T> node) {
        T& child = *node;
        Adopt(std::move(node));
        return child;
    }
    /// Unlinks a child, if it is one. An owned child is handed back, and so is deleted unless the result is kept.
    std::unique_ptr<CSceneNode> RemoveChild(CSceneNode& node);
    /// Deletes the owned children and unlinks the borrowed ones.
    void DeleteChildren();
    CSceneNode* GetParent() const { return m_pParent; }
    /// Oldest first.
    std::span<CSceneNode* const> GetChildren() const { return m_children; }

    void SetPosition(const Vec3& position);
    void SetPositionXYZ(float x, float y, float z) { SetPosition({x, y, z}); }
    void SetScale(float x, float y, float z);
    void SetRotation(const Quat& rotation);
    /// Radians.
    void SetRotationAngles(float pitch, float yaw, float roll);
    const Vec3& GetPosition() const { return m_local.position; }
    const Vec3& GetScale() const { return m_local.scale; }
    const Quat& GetRotation() const { return m_local.rotation; }

    struct Placement {
        Vec3 scale{1, 1, 1};
        Vec3 position{0, 0, 0};
        Quat rotation;
    };
    const Placement& GetWorld() const { return m_world; }
    Matrix GetWorldMatrix() const;
    /// For a frozen node, whose world transform is its owner's to write.
    void SetWorld(const Placement& world);
    void SetFrozen(bool frozen) { m_bFrozen = frozen; }
    /// An absolute node takes its local values as world values, wherever its parent is.
    void SetAbsolute(bool absolute);

    /// Brings the world transforms of this subtree up to date and calls Update on each node, parents first.
    void UpdateTransform(bool force = false);
    void SubmitTree();

    /// Guards the links of every tree.
    static std::unique_lock<std::recursive_mutex> LockTree();

protected:
    bool IsDirty() const { return m_bDirty; }
    bool IsFrozen() const { return m_bFrozen; }

private:
    void Adopt(std::unique_ptr<CSceneNode> node);
    void Unlink();
    template <class Visit>
    void ForEachChild(Visit visit);

    CSceneNode* m_pParent = nullptr;
    std::vector<CSceneNode*> m_children;
    Placement m_local;
    Placement m_world;
    bool m_bOwnedByParent = false;
    bool m_bDirty = true;
    bool m_bFrozen = false;
    bool m_bAbsolute = false;
};
