#pragma once

#include <memory>

#include "base/Singleton.h"
#include "system/Screens.h"

class CBGScene;

/// The layout and pictures behind a screen, which outlast the screen's own. A screen that asks for another asks for its
/// background too, by the same id. Main thread.
class CBGSceneMgr final : public CSingleton<CBGSceneMgr> {
public:
    CBGSceneMgr();
    ~CBGSceneMgr();

    /// Takes effect at the next Update. Refused without a connection, as the request for the screen is.
    void RequestScene(StateId id);
    /// Asks for the login screen's background, which is none.
    void ClearScene() { m_requestedId = StateId::Login; }
    void Update();

    StateId GetCurrentId() const { return m_currentId; }

private:
    std::unique_ptr<CBGScene> m_pScene;
    StateId m_currentId = StateId::None;
    StateId m_requestedId = StateId::None;
};

/// Asks for a screen and its background.
void RequestScreen(StateId id);
