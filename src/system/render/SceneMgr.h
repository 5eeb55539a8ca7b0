#pragma once

#include "base/Singleton.h"
#include "system/render/SceneNode.h"

#include <array>
#include <atomic>
#include <vector>

class CLight;
class IRenderable;

/// The one scene tree, and the queues through which it is drawn. Main thread, but for the root's links, Clear and Hold.
class CSceneMgr : public CSingleton<CSceneMgr> {
public:
    /// While one exists the tree is neither updated nor drawn, so that another thread can build in it undisturbed.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    CSceneNode& GetRoot() { return m_root; }
    /// Empties the scene: deletes the nodes that the root owns and unlinks the others.
    void Clear() { m_root.DeleteChildren(); }
    void SetDrawEnabled(bool enabled) { m_bDrawEnabled = enabled; }
    void ReserveQueues();

    void Update();
    /// The caller has set the view and the projection.
    void Render();

    /// For CSceneNode::Submit.
    void AddRenderable(IRenderable& renderable);
    void AddLight(const CLight& light) { m_lights.push_back(&light); }

private:
    void ApplyLights() const;

    CSceneNode m_root;
    std::vector<const CLight*> m_lights;
    std::array<std::vector<IRenderable*>, 4> m_queues;
    std::atomic<bool> m_bDrawEnabled = true;
};
