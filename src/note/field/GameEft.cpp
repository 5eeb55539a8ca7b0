/*
 * Runs the picture animations of a note field in a fixed set of slots, each of which plays one
 * list of frames. LoadSet has to come first, because a slot takes its frame count from the list at
 * the moment it starts. The Start methods fill slots, Update steps those whose period has passed,
 * and Step moves a slot on, loops it or clears it through StopSlot. Starting and stopping also
 * keep the intro state, and hits, ends of holds and ends of banners are passed on as events.
 */
#include "note/field/GameEft.h"

#include "base/Random.h"
#include "data/room/RoomState.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

namespace {

constexpr Vec2 kScreenCentre{400, 300};

}  // namespace

CGameEft::CGameEft(const NoteSetup& setup)
    : m_setup(setup), m_bCentred(setup.IsPadCentred() || setup.IsTilted() || setup.IsLean()) {}

bool CGameEft::LoadSet(std::string_view name) {
    auto lines = ReadPackLines(name);
    if (!lines) return false;
    std::erase(*lines, "");
    // A list's index is the place of its name among the lines. Lines beyond the table are ignored,
    // and a short file leaves the later lists as they were.
    for (size_t i = 0; i < std::min(lines->size(), m_lists.size()); ++i) {
        const bool matchRounds = i == kRoundList && m_setup.areaId == Area::kStageMatch;
        m_lists[i] = CFrameList(matchRounds ? "matchroundstage.an" : (*lines)[i]);
    }
    if (m_setup.showTimeRoom) {
        m_otherHits = CFrameList("Eft_SHOWTIME\\Eft_Hit.an");
    } else if (m_setup.playMode == PlayMode::Drum) {
        m_lists[kHitList] = CFrameList("EFT_DRUM\\Eft_Hit.an");
        m_otherHits = CFrameList("EFT_DRUM\\Eft_Hit_Bn.an");
    }
    return true;
}

// Shares its flag and its list with UseBigDrumHits; the room test in both lets just one of them
// work for a given setup.
void CGameEft::UseShowTimeHits(bool on) {
    if (m_setup.showTimeRoom) m_bOtherHits = on;
}

void CGameEft::UseBigDrumHits(bool on) {
    if (!m_setup.showTimeRoom && m_setup.playMode == PlayMode::Drum) m_bOtherHits = on;
}

const CFrameList& CGameEft::List(int index) const {
    return index == kHitList && m_bOtherHits ? m_otherHits : m_lists.at(index);
}

// Overwrites whatever the slot was playing. The returned reference lets callers adjust the fresh
// slot before its first step.
CGameEft::Slot& CGameEft::Start(int slot, Vec2 at, int list, int period, bool loop) {
    return m_slots.at(slot) = {.at = at,
                               .list = list,
                               .period = period,
                               .frameCount = List(list).Count(),
                               .loop = loop,
                               .active = true,
                               .stamp = LocalTime().Now()};
}

void CGameEft::StartShare(int slot, Vec2 at, int list, int period, int lane, bool loop) {
    const PlayMode mode = m_setup.playMode;
    Slot& started = Start(slot, at, list, period, loop);
    // The list holds equal runs of frames, one per lane: 28 frames in Kelpo give 4 each, so lane 2
    // begins at frame 8. MoveUp and Drum play the first run for every lane.
    started.frameCount /= mode == PlayMode::Kelpo ? 7 : mode == PlayMode::MoveUp || mode == PlayMode::SixKey ? 6 : 4;
    if (mode != PlayMode::MoveUp && mode != PlayMode::Drum) started.firstFrame = lane * started.frameCount;
}

void CGameEft::StartHit(Vec2 at, int period, int lane) {
    // Sent before the check, so listeners hear of hits even while the effects are disabled.
    OnHit.Invoke(lane, false);
    if (m_bDisabled) return;
    // Overlapping hits take the first free slot; when all are busy, the new hit shows no picture.
    for (int slot = 0; slot < kHitCount; ++slot) {
        if (!m_slots[slot].active) return StartShare(slot, at, kHitList, period, lane, false);
    }
}

void CGameEft::StartHold(Vec2 at, int period, int lane) {
    StartShare(kHold + lane, at, m_setup.playMode == PlayMode::Kelpo ? kHoldList : kHitList, period, lane, true);
    OnHit.Invoke(lane, true);
}

void CGameEft::EndHold(int lane) {
    const Slot& hold = m_slots.at(kHold + lane);
    // Makes a repeated call harmless: OnHoldEnd is sent once for each hold.
    if (!hold.active) return;
    OnHoldEnd.Invoke(lane);
    if (!m_bDisabled && m_setup.playMode == PlayMode::Kelpo) StartShare(kHoldEnd, hold.at, kHitList, 20, 0, false);
    else if (!m_bDisabled) Start(kHoldEnd, hold.at, kHoldList, 100);
    // Comes last because `hold` refers to this slot, and clearing it earlier would lose the
    // position that the closing effect needs. That effect has one slot for all lanes, so a later
    // release replaces an earlier one.
    StopSlot(kHold + lane);
}

void CGameEft::StartLaneFlash(Vec2 at, int period, int lane) {
    Start(kLaneFlash + lane, at + Vec2{0, 80}, 10, period);
}

void CGameEft::StartKeyFlash(Vec2 at, int period, int lane) {
    Start(kKeyFlash + lane, at, 3, period);
}

Vec2 CGameEft::ComboPlace() const {
    if (m_setup.playMode == PlayMode::MoveUp) return {120, 386};
    if (m_setup.playMode == PlayMode::Drum) return {130, 286};
    return {m_setup.kelpoCharts ? 102.0f : m_bCentred ? 413.0f : 170.0f, 286};
}

void CGameEft::StartJudgeText(JudgeText text, int period) {
    Vec2 at{ComboPlace().x, 216};
    if (m_setup.playMode == PlayMode::MoveUp) at = {385, 372};
    if (m_setup.playMode == PlayMode::Drum) at = {130, 536};
    // The value of `text` is itself the list index, so the enumerators must keep to the order of
    // the set's lists.
    Start(kJudgeText, at, static_cast<int>(text), period);
}

void CGameEft::StartCombo(int period, int combo) {
    Start(kCombo, ComboPlace(), 11, period, true);
    m_nCombo = combo;
}

void CGameEft::ClearCombo() {
    StopSlot(kCombo);
    m_bComboLoops = false;
}

void CGameEft::StartComboBurst(int index, int period, int value) {
    if (index < 0 || index >= kBurstKinds) return;
    // Clears the bursts of every kind, so that one shows at a time.
    StopSlots(kBurst, 2 * kBurstKinds);
    Start(kBurst + 2 * index, {m_bCentred ? 413.0f : 170.0f, 286}, kBurstList + 2 * index, period);
    m_nBurstValue = value;
}

void CGameEft::StartReady(int period) {
    Start(kReady, kScreenCentre, 14, period);
    m_intro = IntroState::Ready;
}

void CGameEft::StartGo(int period) {
    Start(kGo, kScreenCentre, 15, period);
    m_intro = IntroState::Go;
}

/// One picture of a list, which stays for a number of steps: `cycles` counts them.
void CGameEft::StartSliding(int slot, int list, int frame, int period) {
    // Step counts only cycles for the two slots used here, so the picture chosen by `frame` stays
    // put until kEndPictureSteps periods have passed.
    Start(slot, kScreenCentre, list, period).firstFrame = frame;
}

void CGameEft::StartEndPicture(int frame, int period) {
    StartSliding(kEndPicture, 16, frame, period);
    m_intro = IntroState::EndPicture;
}

void CGameEft::StartEndPicture2(int frame, int period) {
    StartSliding(kRoundPicture, kRoundList, frame, period);
    m_intro = IntroState::RoundPicture;
}

void CGameEft::StartBanner(int index, int period) {
    if (index < 0 || index >= kBannerCount) return;
    // All banners share this stamp, so starting another one restarts the time limit for those
    // already showing.
    m_nBannerStamp = Start(kBanner + index, kScreenCentre, 18 + index, period, true).stamp;
}

void CGameEft::StartItemOverlay1(Vec2 at, int period, int piece) {
    Slot& slot = Start(kSmoke + piece, at, 4, period, true);
    // Each piece is a single picture of the list. With one frame and looping on, every step
    // returns to it, and the piece stays until it is stopped.
    slot.frameCount = 1;
    slot.firstFrame = piece;
}

void CGameEft::StartItemOverlay12(Vec2 at, int period, int piece) {
    Slot& slot = Start(kClown + piece, at, 5, period, true);
    slot.frameCount = 1;
    slot.firstFrame = piece;
    slot.scale = 1.5f;
}

// The intro state changes however the slot comes to stop, whether its frames ran out or a caller
// cleared it, and even if it was idle.
void CGameEft::StopSlot(int slot) {
    m_slots[slot] = {};
    if (slot == kReady) m_intro = IntroState::ReadyDone;
    if (slot == kGo) m_intro = IntroState::GoDone;
    if (slot == kEndPicture || slot == kRoundPicture) m_intro = IntroState::Idle;
}

void CGameEft::StopSlots(int first, int count) {
    for (int slot = first; slot < first + count; ++slot) StopSlot(slot);
}

void CGameEft::Update() {
    for (int index = 0; index < kSlotCount; ++index) {
        Slot& slot = m_slots[index];
        // A slot moves by at most one step per call, so a late call delays an animation but skips
        // no pictures.
        if (slot.active && LocalTime().CheckElapsed(slot.stamp, static_cast<uint32_t>(slot.period), true)) Step(index);
    }
}

void CGameEft::Step(int index) {
    constexpr uint32_t kBannerMs = 3000;
    constexpr int kComboLoopStart = 19;
    Slot& slot = m_slots[index];

    if (index == kEndPicture || index == kRoundPicture) {
        if (++slot.cycles >= kEndPictureSteps) StopSlot(index);
        return;
    }
    if (index >= kBanner && index < kBanner + kBannerCount && LocalTime().HasElapsed(m_nBannerStamp, kBannerMs)) {
        // Clearing all banners first means that the event is sent once, and that a banner started
        // by a listener is not wiped out.
        StopSlots(kBanner, kBannerCount);
        OnBannerEnd.Invoke(index - kBanner);
        return;
    }
    // Set only during the second pass, so a new combo of 30 frames plays 0 to 29 twice and then
    // repeats 19 to 29. The flag lasts until ClearCombo; a combo restarted before that goes to 19
    // after one pass.
    if (index == kCombo && slot.cycles >= 1) m_bComboLoops = true;
    if (index >= kSmoke && index < kSmoke + kSmokePieces) {
        slot.jitter = {static_cast<float>(SharedRandom() % 10), static_cast<float>(SharedRandom() % 19)};
        slot.scale = static_cast<float>(95 + SharedRandom() % 10) / 100;
    }

    // An empty list has a count of 0, so a slot that does not loop ends at its first step.
    if (++slot.frame < slot.frameCount) return;
    if (!slot.loop) return StopSlot(index);
    ++slot.cycles;
    slot.frame = index == kCombo && m_bComboLoops && slot.frameCount > kComboLoopStart ? kComboLoopStart : 0;
}
