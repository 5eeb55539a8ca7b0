#pragma once

#include <functional>
#include <memory>

#include "app/ManagerList.h"
#include "base/Delegate.h"
#include "system/GameMgr.h"
#include "system/Screens.h"

class CStateMgr;
class IState;

/// Owns what lives as long as the archive is open, and runs the body of every frame. Main thread.
class CQelGameMgr final : public IGameMgr {
public:
    CQelGameMgr();
    ~CQelGameMgr() override;

    /// `makeState`, if there is one, is asked before the state table.
    void Initialize(std::function<std::unique_ptr<IState>(StateId)> makeState);
    /// The current screen leaves; then Release.
    void Shutdown();
    /// Frees everything, in whatever state an error left it.
    void Release();

    void Frame();
    void SaveScreenshot(std::string_view folder, std::string_view extension) override;
    void SetRecording(bool recording) override { m_bRecording = recording; }

private:
    void Update();
    void UpdateLocalTime() const;
    void CheckConnection();
    void OnConnectionLostOk();
    void Draw() const;
    void CheckScreenshotKey();

    CManagerList m_managers;
    /// Goes first, since screens use all the others.
    std::unique_ptr<CStateMgr> m_pStateMgr;
    CLifetime m_lifetime;
    CLifetime::Watch m_lostNotice;  ///< The box that reports the lost connection, while it is open.
    bool m_bRecording = false;
};
