#include "state/play/StateGameplay.h"

#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"

void CStateGameplay::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormal.xml");
    m_loadError = LoadGameSong(CRoomData::Get().m_aGameSong[0]);
    if (!m_loadError) BuildCast(false);
}

void CStateGameplay::Initialize() {
    ShowScreen();
    OnMessage<GameResultsNotice>([this](const GameResultsNotice& notice) { OnResults(notice, StateId::Room); });
}

void CStateGameplay::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (!m_loadError) {
            const int32_t song = CRoomData::Get().m_aGameSong[0].songId;
            if (m_pCast) m_recording.Begin(DescribeGame(song), *m_pCast, song);
            return SendReady();
        }
        return FailLoading(StateId::Room);
    }
    StepPlay();
}

void CStateGameplay::OnSongEnd() {
    Send(SongEndReq{});
}
