// The engine's frame.

#include <algorithm>

#include "base/Random.h"
#include "data/room/RoomState.h"
#include "note/NewNote.h"
#include "note/judging/NoteJudging.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kReadySound = 38, kShowTimeReadySound = 76, kEventWindowSound = 340;

/// -1 if no note is ever saved.
int LuckyPercent(const NoteSetup& setup) {
    constexpr std::array kBonusItems = {1000003, 1000009, 1000010, 1000307, 1000309, 1000310};
    constexpr int kLastLevel = 54;
    if (setup.areaId == Area::kMatch || setup.areaId == Area::kStageMatch || setup.roomKind == RoomMode::PetDance)
        return -1;
    const NoteBonusItem& item = setup.bonusItem;
    if (std::count(kBonusItems.begin(), kBonusItems.end(), item.code) == 0 || item.level > kLastLevel) return -1;
    // The division drops the remainder, so the chance rises by 2 at every fifth level: levels 0 to
    // 4 give 5, level 12 gives 5 + 2 * 2 = 9, and level 54 gives the highest, 25.
    return 5 + 2 * (item.level / 5);
}

/// True at the moment when the stamp is cleared.
bool Expire(std::optional<uint32_t>& stamp, uint32_t now, uint32_t life) {
    // Unsigned subtraction keeps the age right when the 32-bit time wraps past zero between the
    // stamp and now. An age equal to `life` already expires.
    if (!stamp || now - *stamp < life) return false;
    stamp.reset();
    return true;
}

/// These items move the whole flat board, and the slots are not shown meanwhile.
bool HidesItemSlots(const NotePlay& play) {
    const int kind = play.items.GetActiveKind();
    return !play.setup.IsTilted() && (kind == 101 || kind == 105 || kind == 107);
}

}  // namespace

void CNewNote::Start(int startTick) {
    constexpr int kSlowestMeasurePixels = 384;
    if (!m_play.chart) return;
    if (m_bItemNoteBonus) m_nLuckyPercent = LuckyPercent(m_play.setup);
    // The whole-number division comes first, so the lead-in is in full measures: the judge lines
    // from 482 to 502 all give 1, and a start at tick 0 sets the clock to -kTicksPerMeasure.
    const int leadIn = m_play.setup.JudgeLineY() / kSlowestMeasurePixels * kTicksPerMeasure;
    m_play.clock.Start(startTick - leadIn, m_play.chart->GetHeader().bpm, LocalTime().Now());
    m_play.state = NotePlayState::Playing;
}

void CNewNote::Update(std::span<const LaneKey> keys) {
    // Borrowed from the caller for this call only. The tick walk has the earlier keys judged,
    // JudgeKeys below gets what is left, and the span is emptied at the end so that it does not
    // outlive the caller's storage.
    m_waitingKeys = keys;
    if (m_play.chart && m_play.state != NotePlayState::Finished) {
        if (m_pView->GetIntroState() == IntroState::GoDone) AdvanceClock();
        else UpdateIntro();
        if (m_samples.TakeStartSignal()) m_events.OnStart.Invoke();
        m_pView->Update();
    }
    // A song that has just ended judges nothing more.
    if (m_play.state != NotePlayState::Finished) JudgeKeys(m_waitingKeys);
    m_waitingKeys = {};
}

// Does nothing while a picture is running. With the base CNoteView, whose pictures take no time,
// the first frame goes from Idle to ReadyDone, the second to GoDone, and the third is the first to
// reach AdvanceClock.
void CNewNote::UpdateIntro() {
    if (m_pView->GetIntroState() == IntroState::Idle) {
        // The chain is marked when the ready comes, so a list that comes during a match's round picture still counts.
        m_play.marks.StartChain();
        m_pView->StartReady();
        PlaySE(m_play.setup.showTimeRoom ? kShowTimeReadySound : kReadySound);
    } else if (m_pView->GetIntroState() == IntroState::ReadyDone) {
        m_pView->StartGo();
    }
}

void CNewNote::AdvanceClock() {
    if (!m_play.clock.AdvanceClock(LocalTime().Now())) return;
    // The end is tested before the walk, so the ticks passed in this last step are not processed,
    // and Update drops the keys that still wait.
    if (m_play.clock.GetPosition() >= m_play.chart->GetEndTick()) {
        m_play.state = NotePlayState::Finished;
        return;
    }
    // Before the walk, so that even a very long frame finds the long notes that it passes.
    m_play.longNotes.Admit(*m_play.chart, m_play.Window());
    // One draw serves all the ticks of this step. A percent of -1 lies below every draw from 0 to
    // 99.
    m_pJudging->SetLucky(Rand() % 100 <= m_nLuckyPercent);
    m_play.clock.ProcessTicks(*m_play.chart, [this](int tick) { ProcessTick(tick); });
}

void CNewNote::ProcessTick(int tick) {
    JudgeKeysBefore(tick);
    const CNoteChart& chart = *m_play.chart;
    for (int channel = Channel::kFirstLane; channel <= chart.GetHighestChannel(); ++channel) {
        if (!chart.IsNoteChannel(channel)) {
            // Fires once, at the first channel outside the lanes that the walk meets, even if that
            // channel holds no event at this tick.
            if (m_play.setup.playMode == PlayMode::Kelpo && !std::exchange(m_bBackgroundMet, true))
                m_events.OnStart.Invoke();
            PlaySampleAt(tick, channel);
            continue;
        }
        const int lane = channel - Channel::kFirstLane;
        if (m_bAutoPlay || m_pJudging->WantsAutoPlay()) {
            // PlaySampleAt returns true only where the chart has a slot, so the EventAt result can
            // be dereferenced here.
            if (PlaySampleAt(tick, channel)) m_pJudging->AutoPlay(tick, lane, *chart.EventAt(tick, channel));
        } else if (m_play.setup.danceMat) {
            PlaySampleAt(tick, channel);
        }
        m_pJudging->OnTick(tick, lane);
    }
}

bool CNewNote::PlaySampleAt(int tick, int channel) {
    const NoteSlot* slot = m_play.chart->EventAt(tick, channel);
    return slot && m_samples.PlayNoteSample(slot->event);
}

void CNewNote::AdvanceBoard() {
    if (!m_play.chart || m_play.state != NotePlayState::Playing) return;
    const uint32_t now = LocalTime().Now();
    // Taken once by value, so the steps below share one span even when UpdateAttacks restores the
    // speed between them.
    const NoteWindow window = m_play.Window();

    if (m_play.setup.IsLean()) m_play.lean.Update(NormalTimer().Now());
    UpdateEventWindow(window);
    for (LaneStatus& lane : m_play.lanes) Expire(lane.flashStamp, now, NotePlay::kFlashMs + 1);
    Expire(m_play.missStamp, now, NotePlay::kFlashMs + 1);
    m_play.items.Update(now, HidesItemSlots(m_play), *m_pView);
    UpdateAttacks(now);
    if (m_play.setup.IsLean()) ShowLeanMarkers(window);
    m_play.longNotes.Admit(*m_play.chart, window);
    m_play.longNotes.Retire(m_play.setup, window, m_play.clock.GetTick() - 1);
    m_play.gems.Update(now, LocalTime().GetDelta(), GetNoteCount(), *m_pView);
}

void CNewNote::ShowLeanMarkers(const NoteWindow& window) {
    // The member keeps its place between frames, so each tick is gone through once, however many a
    // long frame brings into view.
    for (; m_nNextMarkerTick < window.last; ++m_nNextMarkerTick) {
        for (int channel = Channel::kFirstLane; m_play.chart->IsNoteChannel(channel); ++channel) {
            if (const NoteSlot* slot = m_play.chart->EventAt(m_nNextMarkerTick, channel))
                m_play.lean.OnEventInView(slot->event, NormalTimer().Now());
        }
    }
}

void CNewNote::UpdateEventWindow(const NoteWindow& window) {
    constexpr int kMeasures = 10;
    const NoteSetup& setup = m_play.setup;
    if (!setup.events.eventWindow || !setup.IsPlainRoom() || setup.kelpoCharts || m_play.gameOver) return;
    // Only 1 to 9 count as inside. A chart of 80 measures gives 80 / 5 = 16, so the event runs
    // from measure 17 to measure 25 of the window's first tick.
    const int into = window.first / kTicksPerMeasure - GetMeasureCount() / 5;
    const bool inside = into > 0 && into < kMeasures;
    if (inside && !std::exchange(m_bEventSoundPlayed, true)) PlaySE(kEventWindowSound);
    if (std::exchange(m_play.inEventWindow, inside) != inside) m_events.OnEventWindow.Invoke(inside);
}

void CNewNote::UpdateAttacks(uint32_t now) {
    if (Expire(m_speedAttack, now, CBoardItems::kLifeMs)) m_play.speed.Restore();
    if (Expire(m_flickerAttack, now, CBoardItems::kLifeMs)) m_play.notesFlicker = false;
    if (Expire(m_marksAttack, now, CBoardItems::kLifeMs)) m_play.marks.ClearNoteMarks(NextUnseenNote());
}

int CNewNote::NextUnseenNote() const {
    const CNoteChart& chart = *m_play.chart;
    const int measuresInView = m_play.setup.JudgeLineY() / m_play.speed.GetPixelsPerMeasure();
    // The 2 allows for the measure under way and for the part of a measure that the division
    // dropped. With a judge line of 484 and 384 pixels per measure, 1 measure is in view, so at
    // measure 10 the search starts at 13.
    const int measure = std::min(m_play.clock.GetTick() / kTicksPerMeasure + measuresInView + 2, GetMeasureCount());
    for (int position = measure * kTicksPerMeasure; position < chart.GetEndTick(); ++position) {
        for (int channel = Channel::kFirstLane; chart.IsNoteChannel(channel); ++channel) {
            const NoteSlot* slot = chart.EventAt(position, channel);
            if (slot && slot->noteIndex != 0) return slot->noteIndex;
        }
    }
    return chart.GetIndexedNoteCount();
}
