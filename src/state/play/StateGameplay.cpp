#include "state/play/StateGameplay.h"

#include "base/Error.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "dialog/play/StatisticDlg.h"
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
    OnMessage(this, &CStateGameplay::ShowResults);
}

void CStateGameplay::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (!m_loadError) return SendReady();
        m_phase = PlayPhase::Over;
        return Notice(*m_loadError, [this] { LeaveTo(StateId::Room); });
    }
    StepPlay();
}

void CStateGameplay::OnSongEnd() {
    Send(SongEndReq{});
}

void CStateGameplay::ShowResults(const GameResultsNotice& notice) {
    if (m_phase == PlayPhase::Over) return;
    std::vector<GameResultEntry> entries;
    try {
        entries = notice.ReadEntries({.showTime = CRoomData::Get().m_bShowTime, .itemBattle = false});
    } catch (const CBadInput& error) {
        LogWarning("CStateGameplay::ShowResults", "%s", error.what());
        return;
    }
    std::ranges::stable_sort(entries, [](const GameResultEntry& a, const GameResultEntry& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.score > b.score;
    });
    m_phase = PlayPhase::Over;
    const CRoomData& room = CRoomData::Get();
    auto dialog = Open<CStatisticDlg>();
    dialog->SetSpectator(IsSpectating());
    dialog->SetPlayerCount(static_cast<int>(entries.size()));
    int row = 0;
    for (const GameResultEntry& entry : entries) {
        const CPlayerInfo* player = room.GetPlayer(entry.place);
        const std::string name = player                     ? player->m_szName
                                 : entry.place < kSeatCount ? room.m_aRoster[entry.place].name
                                                            : "";
        dialog->AddPlayer({name, entry, entry.place == m_nOwnSlot}, row++);
    }
    dialog.Then([this](CStatisticDlg& closed) { LeaveTo(closed.GetNextState()); });
}
