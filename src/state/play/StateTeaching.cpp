#include "state/play/StateTeaching.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/play/StatisticDlg.h"
#include "note/NewNote.h"
#include "platform/FileSystem.h"
#include "state/play/PlayRules.h"
#include "state/play/PlaySongs.h"
#include "system/InstanceMgr.h"

namespace {

/// The song whose teaching chart is played.
constexpr std::string_view kTeachingSong = "sunrise";
/// Time to take in the stage before the notes come.
constexpr uint32_t kLeadInMs = 1000;

}  // namespace

void CStateTeaching::Load2DInterface() {
    LoadPlayLayout("gameplay\\Teaching\\GamePlayTeaching.xml");
    m_loadError = LoadTeachingSong(kTeachingSong);
    m_strTitle = "新手教学";
    if (m_loadError) return;
    const ChartHeader& header = Board()->Engine().Play().chart->GetHeader();
    m_nLevel = header.levels[0];
    m_nBpm = static_cast<int>(header.bpm);
    const std::string steps = Format("%s%s%s", kTeachingFolder, kTeachingSong, kTeachingStepsSuffix);
    if (const auto text = FileSystem::Read(steps))
        m_steps = ReadTeachingSteps(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
    BuildCast(true);
}

void CStateTeaching::Initialize() {
    ShowScreen();
    ShowCtrl("TeachTips", false);
}

void CStateTeaching::MainStep() {
    if (m_phase == PlayPhase::Loading) {
        if (m_loadError) return FailLoading(ReturnState());
        SendReady(false);
        return StartAt(NormalTimer().Now() + kLeadInMs);
    }
    StepPlay();
    ShowStep();
    ShowScore();
}

void CStateTeaching::ShowStep() {
    if (m_phase < PlayPhase::Started || m_phase == PlayPhase::Over || !Board()) return;
    const int tick = Board()->Engine().Play().clock.GetTick();
    // Before the first measure the chart's clock stands below 0, and the first instruction is already due.
    const std::optional<size_t> step = TeachingStepAt(m_steps, std::max(tick, 0) / kTicksPerMeasure);
    if (step == m_shownStep) return;
    m_shownStep = step;
    ShowCtrl("TeachTips", step.has_value());
    if (step) Find<Ctl2D::CCtlLabel>("teachtip").SetText(m_steps[*step].text);
}

void CStateTeaching::ShowScore() {
    if (!Board()) return;
    // The board's own count, which the results show too; a player may have no dancer to count on.
    const NoteTally& tally = Board()->Engine().Play().tally;
    const int32_t score =
        tally.perfects * kTeachingPoints[0] + tally.cools * kTeachingPoints[1] + tally.bads * kTeachingPoints[2];
    if (score != std::exchange(m_nScore, score)) ShowOwnScore(score);
}

void CStateTeaching::OnSongEnd() {
    ShowScore();
    m_phase = PlayPhase::Over;
    ShowCtrl("TeachTips", false);
    const NoteTally& tally = Board()->Engine().Play().tally;
    GameResultEntry result{.perfect = tally.perfects,
                           .cool = tally.cools,
                           .bad = tally.bads,
                           .miss = tally.misses,
                           .maxCombo = m_nMaxCombo,
                           .score = m_nScore,
                           .rank = 1};
    auto dialog = Open<CStatisticDlg>();
    // The tutorial records nothing: its chart is none of the songs that a replay could be played with.
    dialog->SetReplayOffered(false);
    dialog->SetPlayerCount(1);
    dialog->AddPlayer({OwnPlayer() ? OwnPlayer()->m_szName : "", result, true}, 0);
    dialog.Then([this] { LeaveTo(ReturnState()); });
}

StateId CStateTeaching::ReturnState() {
    const StateId previous = IScreens::Get().GetPreviousId();
    return IsOnlineState(previous) ? previous : StateId::LobbySel;
}
