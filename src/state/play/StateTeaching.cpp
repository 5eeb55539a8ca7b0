#include "state/play/StateTeaching.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/play/StatisticDlg.h"
#include "system/InstanceMgr.h"

namespace {

/// The song whose teaching chart is played.
constexpr std::string_view kTeachingSong = "sunrise";
/// Time to take in the stage before the notes come.
constexpr uint32_t kLeadInMs = 1000;

}  // namespace

void CStateTeaching::Load2DInterface() {
    LoadPlayLayout("gameplay\\PlayNormal\\GamePlayNormal.xml");
    m_loadError = LoadTeachingSong(kTeachingSong);
    m_strTitle = "新手教学";
    if (!m_loadError) BuildCast(true);
}

void CStateTeaching::Initialize() {
    ShowScreen();
}

void CStateTeaching::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (m_loadError) return FailLoading(ReturnState());
        SendReady(false);
        return StartAt(NormalTimer().Now() + kLeadInMs);
    }
    StepPlay();
}

void CStateTeaching::OnSongEnd() {
    m_phase = PlayPhase::Over;
    const NoteTally& tally = Board()->Engine().Play().tally;
    GameResultEntry result{.perfect = tally.perfects,
                           .cool = tally.cools,
                           .bad = tally.bads,
                           .miss = tally.misses,
                           .maxCombo = m_nMaxCombo,
                           .rank = 1};
    auto dialog = Open<CStatisticDlg>();
    dialog->SetPlayerCount(1);
    dialog->AddPlayer({OwnPlayer() ? OwnPlayer()->m_szName : "", result, true}, 0);
    dialog.Then([this] { LeaveTo(ReturnState()); });
}

StateId CStateTeaching::ReturnState() {
    const StateId previous = IScreens::Get().GetPreviousId();
    return IsOnlineState(previous) ? previous : StateId::LobbySel;
}
