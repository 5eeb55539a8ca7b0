#include "state/play/StateGameplay.h"

#include "base/Error.h"
#include "data/room/RoomData.h"
#include "net/msg/Room.h"
#include "system/InstanceMgr.h"

void CStateGameplay::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormal.xml");
    m_loadError = LoadGameSong(CRoomData::Get().m_aGameSong[0]);
    if (!m_loadError) BuildCast(false);
}

void CStateGameplay::Initialize() {
    ShowScreen();
    OnMessage<GameStartNotice>([this](const GameStartNotice& go) { StartAt(go.startTime); });
    OnMessage<StepProgressNotice>([this](const StepProgressNotice& progress) { OnProgress(progress); });
    OnMessage<PlayerLeftNotice>([this](const PlayerLeftNotice& left) { OnPlayerLeft(left.place); });
    OnMessage(this, &CStateGameplay::OnResults);
}

void CStateGameplay::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (!m_loadError) {
            if (m_pCast) m_recording.Begin(DescribeGame(), *m_pCast, CRoomData::Get().m_aGameSong[0].songId);
            return SendReady();
        }
        m_phase = PlayPhase::Over;
        return Notice(*m_loadError, [this] { LeaveTo(StateId::Room); });
    }
    StepPlay();
}

void CStateGameplay::OnSongEnd() {
    Send(SongEndReq{});
}

void CStateGameplay::OnResults(const GameResultsNotice& notice) {
    if (m_phase == PlayPhase::Over) return;
    std::vector<GameResultEntry> entries;
    try {
        entries = notice.ReadEntries({.showTime = CRoomData::Get().m_bShowTime});
    } catch (const CBadInput& error) {
        return LogWarning("CStateGameplay::OnResults", "%s", error.what());
    }
    m_phase = PlayPhase::Over;
    ShowResults(entries, StateId::Room);
}
