/*
 * Runs the key-sequence game frame by frame, turning the music's position into bars and phases and
 * the keyboard into typed rows and judged presses. Setup has to come first, as it creates the
 * sequence that the frames use, and no frame runs until StartSong has set the music's start.
 * BeginFrame fixes the time, phase and bar; Update then arms the judge at the half-bar, judges a
 * Space press, feeds the arrows and draws. The input hold ties these steps together: while it is
 * above 0, arrows are dropped, rows are hidden and nothing is judged. Replays mostly skip this
 * path and draw recorded state instead.
 */
#include "note/keyseq/VQPlay.h"

#include <cmath>
#include <numbers>

#include "base/Format.h"
#include "data/chat/ChatSysMgr.h"
#include "data/room/RoomData.h"
#include "note/MusicAtStamp.h"
#include "note/script/Judge.h"
#include "platform/Clock.h"
#include "platform/InputEvent.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"
#include "system/input/KeyMapper.h"

namespace {

constexpr int kReadySound = 224, kComeOnSound = 225;
// How long the progress bar glides to a new value; StartProgress tests the same 170 ms.
constexpr uint32_t kProgressMs = 170;
constexpr uint32_t kMusicEndMarginMs = 500;

/// The generator kind of a mode: Free 4, Sync 0 and 1, Crazy 2 and 3, Pet 7 and 8, Family 0, any other mode Normal.
int SequenceKindOf(int mode) {
    switch (mode) {
    case 1: return 4;
    case 2:
    case 9: return 0;
    case 3:
    case 4: return 1;
    case 5: return 2;
    case 6: return 3;
    case 7: return 7;
    case 8: return 8;
    default: return 6;
    }
}

// Both the key mapping and IsArrowKey read this list, so a key added here is mapped and recognised
// together.
constexpr uint8_t kArrows[] = {kKeyW,    kKeyA,    kKeyS,    kKeyD,    kKeyPad7, kKeyPad8,
                               kKeyPad9, kKeyPad4, kKeyPad6, kKeyPad1, kKeyPad2, kKeyPad3};

bool IsArrowKey(uint32_t code) {
    return std::ranges::find(kArrows, code) != std::end(kArrows);
}

VQSwitch Toggled(VQSwitch state) {
    // Indexed by the number of the state, so the order is tied to that of VQSwitch; the mask keeps
    // the index within the four entries.
    constexpr VQSwitch kToggled[] = {VQSwitch::Arming, VQSwitch::Off, VQSwitch::Disarming, VQSwitch::On};
    return kToggled[static_cast<size_t>(state) & 3];
}

/// Where the music was, in milliseconds, when an input was stamped.
double MusicMsAtStamp(uint32_t musicMs, uint32_t frameTime, uint32_t stamp) {
    return MusicAtStamp(musicMs, frameTime, stamp, 0, [](uint32_t ms) { return ms; });
}

}  // namespace

// Takes over the given board, or makes a plain CVQBoard when there is none, so m_pBoard is never
// null after construction.
CVQPlay::CVQPlay(std::span<const StepInfoRow> picked, std::unique_ptr<CVQBoard> board)
    : m_send([](const CMsg& msg) { Send(msg); }),
      m_pJudge(std::make_unique<CJudge>()),
      m_picked(picked.begin(), picked.end()),
      m_pBoard(board ? std::move(board) : std::make_unique<CVQBoard>()) {
    m_nOwnSlot = CRoomData::Get().m_byOwnSlot;
}

CVQPlay::~CVQPlay() = default;

// The sequence gets a plain pointer to the judge, which this object goes on owning; the judge must
// outlive the sequence's use of it.
void CVQPlay::Setup(int mode, uint32_t seed) {
    m_nMode = mode;
    m_dwSeed = seed;
    m_nLevel = 1;
    m_pSequence = CreateVQSequence(seed, SequenceKindOf(mode), m_picked);
    m_pBoard->SetEightKeyRoom(mode == 3 || mode == 4 || mode == 6);
    m_dwProgStart = LocalTime().Now();
    m_pJudge->InitJudge();
    m_pSequence->SetJudge(m_pJudge.get());
}

// Sets the state directly, without sounds or events. The progress has a field of its own because
// Draw uses it as it is in a replay, with no glide.
void CVQPlay::ShowRecordedLevel(int32_t level, bool freeStyle, bool finishPending, float progress) {
    m_nLevel = level;
    m_bFreeStyle = freeStyle;
    m_bFinishPending = finishPending;
    m_fReplayProgress = progress;
}

void MapKeySequenceKeys(CKeyMapper& keys) {
    // Each key maps to its own code, which lets ReadKeyboard compare event codes with the key
    // constants directly.
    for (const uint8_t code : kArrows) keys.Map(code, code);
    for (const uint8_t code : {kKeySpace, kKeyInsert, kKeyDelete}) keys.Map(code, code);
}

std::optional<VQSong> FindVQSong(int32_t id) {
    const CMusicInfo* music = FindMusicInfo(id, CServerConfig::Get().GetMusic().listed);
    if (!music) return std::nullopt;
    return VQSong{.id = music->id,
                  .musicName = music->fileName,
                  .bpm = music->bpm,
                  .offset = music->barOffset,
                  .firstBar = music->firstBar,
                  .lastBar = music->lastBar};
}

bool CVQPlay::StartSong(int32_t songId) {
    const std::optional<VQSong> song = FindVQSong(songId);
    return song && StartSong(*song);
}

// The negated comparison refuses a NaN tempo as well as zero and negative ones. On refusal nothing
// has been changed yet.
bool CVQPlay::StartSong(const VQSong& song) {
    // A tempo that gives no bar would stop every clock of the mode; the screen takes it for a load error.
    if (!(song.bpm > 0) || !std::isfinite(song.bpm)) return false;
    m_fBpm = song.bpm;
    m_fOffset = song.offset;
    m_nFirstBar = song.firstBar;
    m_nLastBar = song.lastBar;
    m_fBarMs = GetBarLength(song.bpm);
    // A bar has four beats of four sixteenths: 2000 ms gives 500 and 125.
    m_fBeatMs = m_fBarMs / 4;
    m_fSixteenthMs = m_fBeatMs / 4;
    CSoundEffectMgr& sounds = CSoundEffectMgr::Get();
    sounds.LoadGameMusic(Format("VQMusic\\%s.ogg", song.musicName));
    sounds.StartGameMusic();
    // A length of 0 counts as missing music; the clock then stands in for the position in GetPhase
    // and GetBarIndex.
    m_bMusicMissing = sounds.GetGameMusicLength() == 0;
    m_dwMusicStart = Clock::Now();
    // Only the first song sets this; a later StartSong keeps the earlier value.
    if (m_dwPlayStart == 0) m_dwPlayStart = m_dwMusicStart;
    return true;
}

void CVQPlay::ReadKeyboard() {
    // Presses live for one frame. BeginFrame takes the earliest Space, and any other from the same
    // frame is discarded here.
    m_setSpace.clear();
    m_mapKeys.clear();
    CKeyMapper& keys = CKeyMapper::Get();
    for (const UIEvent& event : keys.GetEvents()) {
        if (event.kind != EventKind::KeyDown) continue;
        const uint32_t code = event.Code();
        if (IsArrowKey(code)) m_mapKeys.emplace(event.Time(), code);
        else if (code == kKeySpace) m_setSpace.insert(event.Time());
        else if (code == kKeyInsert) m_pSequence->SetSwitchA(Toggled(m_pSequence->GetSwitchA()));
        else if (code == kKeyDelete) m_pSequence->SetSwitchB(Toggled(m_pSequence->GetSwitchB()));
    }
    keys.ClearEvents();
}

float CVQPlay::GetPhase(uint32_t time, uint32_t frameTime, uint32_t position) {
    const float bar = m_fBarMs;
    const uint32_t elapsed = frameTime - m_dwMusicStart;
    // Without music the time since the start serves as the position, so the phase still runs.
    if (m_bMusicMissing) position = elapsed;
    uint32_t smoothed = position;
    if (static_cast<float>(position) < 2 * bar) {
        m_dwLastEstimate = m_dwLastRaw = m_dwRawElapsed = 0;
    } else {
        uint32_t estimate = position;
        if (position == m_dwLastRaw) {
            // The sound position can repeat for several frames; the clock fills the gap. If 5000
            // was first seen at 5010 ms and is still 5000 at 5026 ms, the estimate is 5016.
            estimate = position + elapsed - m_dwRawElapsed;
        } else {
            m_dwLastRaw = position;
            m_dwRawElapsed = elapsed;
        }
        // The position never goes back.
        smoothed = m_dwLastEstimate > estimate ? m_dwLastEstimate + 1 : estimate;
        m_dwLastEstimate = smoothed;
    }
    m_dwMusicPos = smoothed;
    // The signed cast lets the music be ahead or behind: 100 - 150 counts as -50, not as a huge
    // unsigned number.
    if (!m_bMusicMissing && std::fabs(static_cast<float>(static_cast<int32_t>(elapsed - position))) > m_fBeatMs) {
        // The clock is the master; the music follows it.
        CSoundEffectMgr::Get().SetGameMusicPosition(elapsed);
        // Forgotten after the seek, or the rule against going back would hold on to the old
        // estimate.
        m_dwLastEstimate = m_dwLastRaw = m_dwRawElapsed = 0;
    }
    // A press is judged where the music was at its stamp, not where it is at the frame.
    const double shifted = (1.0 - m_fOffset) * bar + MusicMsAtStamp(smoothed, frameTime, time);
    // The remainder of a bar as 0 up to 1. With a 2000 ms bar, offset 0.25 and the music at 3000,
    // 1500 + 3000 leaves 500, which is phase 0.25.
    return static_cast<float>(std::fmod(shifted, static_cast<double>(bar)) / bar);
}

int32_t CVQPlay::GetBarIndex(uint32_t time, uint32_t position, float offset) const {
    if (!Clock::HasPassed(time, m_dwMusicStart)) return 1;
    const uint32_t length = m_bMusicMissing ? 0 : CSoundEffectMgr::Get().GetGameMusicLength();
    // Near the end of the music and beyond it the clock takes over, so that bars go on counting up
    // to those that end the game.
    if (position == 0 || m_bMusicMissing || position + kMusicEndMarginMs >= length) position = time - m_dwMusicStart;
    // A 2000 ms bar, offset 0.25 and position 3000 give 4500 / 2000, bar 2. BeginFrame adds 0.5 to
    // the offset for the half-bar index, which gives 3500 / 2000, still 1, and steps up in
    // mid-bar.
    return static_cast<int32_t>(((1.0 - offset) * m_fBarMs + position) / m_fBarMs);
}

bool CVQPlay::BeginFrame(Frame& frame) {
    if (m_dwMusicStart == 0) return false;
    const uint32_t now = Clock::Now();
    frame.time = now;
    RunTestHook(now);
    if (!m_bReplay) ReadKeyboard();
    const uint32_t position = CSoundEffectMgr::Get().GetGameMusicPosition();
    if (!m_setSpace.empty()) {
        // The whole frame moves to the stamp of the press, so phase, bar and half-bar are those of
        // the press and do not depend on the frame rate.
        frame.time = *m_setSpace.begin();
        frame.space = true;
        m_setSpace.erase(m_setSpace.begin());
        m_mapKeys.clear();  // Arrows typed in the frame of a Space press are dropped.
    }
    if (GetInputHold() != 0) m_mapKeys.clear();
    // Must come before the bar indexes, which need the m_dwMusicPos that it stores.
    const float phase = GetPhase(frame.time, now, position);
    // The bar of the press: where the music was at its stamp.
    const auto at = static_cast<uint32_t>(MusicMsAtStamp(m_dwMusicPos, now, frame.time));
    m_nBar = GetBarIndex(frame.time, at, m_fOffset);
    m_nHalfBar = GetBarIndex(frame.time, at, m_fOffset + 0.5f);
    // A replay only draws up to the last bar; after it the normal steps run, so that the end of
    // the song is still handled.
    if (m_bReplay && m_nBar <= m_nLastBar) {
        Draw(phase);
        return false;
    }
    AdvancePhase(phase);
    m_pJudge->UpdateJudge(phase);
    return true;
}

void CVQPlay::AdvancePhase(float phase) {
    m_fPhaseLast = m_fPhase;
    m_fPhase = phase;
    // A phase lower than the last means that a bar line was passed: from 0.98 to 0.03 the step is
    // 0.05.
    m_fPhaseDelta = phase - m_fPhaseLast + (phase < m_fPhaseLast ? 1.0f : 0.0f);
}

bool CVQPlay::CrossedHalfBar(float phase) {
    // Shifted by half a bar, the middle of the bar becomes the wrap: phases 0.49 and 0.51 turn
    // into 0.99 and 0.01. Call it once a frame, since it stores the value for the next comparison.
    const float half = std::fmod(phase + 0.5f, 1.0f);
    const bool crossed = half < m_fHalfPhasePrev;
    m_fHalfPhasePrev = half;
    return crossed;
}

// Runs before BeginFrame works out the new phase and bars, so it uses those of the previous frame.
void CVQPlay::RunTestHook(uint32_t time) {
    const CChatSysMgr* chat = CChatSysMgr::TryGet();
    if (!chat || !chat->IsDebugOn() || !m_pJudge->IsAutoPlay()) return;
    bool offered = false;
    if (m_nBar > m_nFirstBar && m_nBar < m_nLastBar && IsPlayer() && m_nInputHold == 0) {
        VQKeyRow typed, next;
        m_pSequence->GetTestRecords(typed, next);
        offered = m_pJudge->SetTestMode0(time, m_fPhase, m_fBarMs, m_bFinishPending, next.resultIndex, typed.ForJudge(),
                                         next.ForJudge());
    }
    if (IsPlayer() && m_nInputHold == 0)
        m_pJudge->SetTestMode1(m_fPhase, m_fPhaseLast, m_fPhaseDelta, m_nBar, m_nHalfBar, offered);
}

void CVQPlay::Update() {
    Frame frame;
    if (!BeginFrame(frame)) return;
    const float phase = m_fPhase;
    // The hold loses one at a bar line, and only in dance phase 0: a hold of 4 takes four bar
    // lines once the phase is back to 0.
    if (CrossedBar(phase) && m_nDancePhase == 0 && m_nInputHold > 0) {
        m_mapKeys.clear();
        --m_nInputHold;
    }
    // The window runs from one mid-bar to the next, with the bar line in its centre, so early and
    // late presses fall into the same one.
    if (CrossedHalfBar(phase)) {
        const bool arm = m_nInputHold == 0 && IsPlayerSlot() && m_nBar <= m_nLastBar;
        m_bArmed = arm;
        if (arm) m_bJudged = false;
    }
    m_fPhasePrev = phase;
    CheckMiss();
    if (m_bArmed && CanJudge() && frame.space && m_nBar <= m_nLastBar && m_nHalfBar > m_nFirstBar &&
        m_nInputHold == 0) {
        if (m_pJudge->IsMiss()) m_mapKeys.clear();
        Judge();
    }
    RunBarStep();
    // Drawing fills m_vecRows and the cursor, which EndFrame then compares for the snapshots.
    if (IsPlayerSlot() && m_nBar <= m_nLastBar && m_dwPlayStart != 0) Draw(phase);
    EndFrame();
}

// These steps run on every frame of their bar, not once. With last bar 40, bar 41 is the song's
// end, 42 and 43 do nothing, and from 44 on AfterSong runs.
void CVQPlay::RunBarStep() {
    const int32_t bar = m_nBar;
    if (bar < m_nFirstBar) BeforeFirstBar();
    else if (bar == m_nFirstBar) OnFirstBar();
    else if (bar > m_nLastBar + 3) AfterSong();
    else if (bar == m_nLastBar) OnLastBar();
    else if (bar == m_nLastBar + 1) OnSongOver();
    else if (bar < m_nLastBar) BarStep();
}

void CVQPlay::EndFrame() {
    // Kept for CheckMiss, which compares it in the next frame.
    m_nCurJudge = m_pJudge->GetCurrentJudge();
    TakeSnapshots();
}

void CVQPlay::BeforeFirstBar() {
    m_nLevel = 1;
    m_pSequence->Next(VQResult::kNone, 1);
    m_pSequence->SetLimit(1);
    m_mapKeys.clear();
}

void CVQPlay::OnFirstBar() {
    m_mapKeys.clear();
}

void CVQPlay::AfterSong() {
    // Fires on every frame from then on, so listeners have to bear repeats.
    m_evPlayEnd.Invoke(0);
}

void CVQPlay::FeedTyped() {
    if (IsPlayer()) m_pSequence->FeedKeys(m_mapKeys);
    // Cleared whether fed or not, so a key never reaches the sequence twice.
    m_mapKeys.clear();
}

void CVQPlay::BarStep() {
    FeedTyped();
}

// More than a test: for a slot that does not play it also discards the typed arrows.
bool CVQPlay::IsPlayer() {
    if (IsPlayerSlot()) return true;
    m_mapKeys.clear();
    return false;
}

float CVQPlay::GetProgressValue() const {
    float t = static_cast<float>(LocalTime().Now() - m_dwProgStart) / kProgressMs;
    float from = m_fProgFrom;
    if (t > 1) {
        t = 1;
        from = m_fProgTo;
    }
    // Quick at first, then slowing: at t = 0 the sine is 1 and the result is the start, at half
    // time about 85% of the way is done, and at t = 1 the target is reached.
    const float s = std::sin((1 - t) * (1 - t) * std::numbers::pi_v<float> / 2);
    return from + (1 - s * s) * (m_fProgTo - from);
}

void CVQPlay::DrawCountdown() {
    if (m_nBar < m_nFirstBar) {
        m_pBoard->DrawReady();
    } else if (m_nBar == m_nFirstBar) {
        m_pBoard->DrawStart();
        // m_byCountdown goes from 0 to 1 to 2, so each sound plays once though its bar is drawn
        // over many frames.
        if (m_byCountdown == 0) {
            PlaySE(kReadySound);
            m_byCountdown = 1;
        }
    } else if (m_nBar == m_nFirstBar + 1) {
        m_pBoard->DrawCountdown(m_fPhase);
        if (m_byCountdown < 2) {
            PlaySE(kComeOnSound);
            m_byCountdown = 2;
        }
    }
}

// Tells Draw whether there are rows to paint. In a replay the stored rows and flag decide; in live
// play a hold hides the rows and leaves m_vecRows as it was.
bool CVQPlay::ShowRows() {
    if (m_bReplay) {
        if (m_bRowsShown) m_pBoard->SetRows(m_vecRows, m_cursor);
        return m_bRowsShown;
    }
    m_bRowsShown = false;
    if (m_nInputHold != 0) return false;
    m_pSequence->FillRecords(m_vecRows, m_cursor);
    m_pBoard->SetRows(m_vecRows, m_cursor);
    m_bRowsShown = true;
    return true;
}

void CVQPlay::DrawRows(int rowsToLight, bool flash) {
    m_pBoard->DrawSequence(m_fPhase, rowsToLight, flash);
}

void CVQPlay::Draw(float phase) {
    m_pBoard->BeginDraw();
    DrawCountdown();
    if (!m_bReplay && !IsPlayerSlot()) {
        m_bRowsShown = false;
        return;
    }
    if (ShowRows())
        DrawRows(m_vecRows.empty() ? CVQBoard::kShownRows : static_cast<int>(m_vecRows.size()), m_bFinishPending);
    const float progress = m_bReplay ? m_fReplayProgress : GetProgressValue();
    m_pBoard->DrawKeySet(static_cast<uint8_t>(m_pSequence->GetSwitchA()));
    m_pBoard->DrawLevel(m_bFreeStyle, m_nLevel, progress, m_bFinishPending, 1.0f);
    m_pBoard->DrawTimingBar(phase);
    m_pBoard->EndDraw();
}

void CVQPlay::TakeSnapshots() {
    const auto stamp = [this](const VQKeyRow& row) { return VQKeyRowSnapshot{m_dwMusicPos, row}; };
    // The sizes are compared first because std::equal reads as many previous rows as there are
    // current ones. Only a visible difference counts, so the history grows by changes and not by
    // frames.
    const bool rowsChanged = m_vecRows.size() != m_vecRowsPrev.size() ||
                             !std::equal(m_vecRows.begin(), m_vecRows.end(), m_vecRowsPrev.begin(),
                                         [](const VQKeyRow& a, const VQKeyRow& b) { return a.SameShown(b); });
    if (rowsChanged) {
        m_vecRowsPrev = m_vecRows;
        std::vector<VQKeyRowSnapshot> group;
        for (const VQKeyRow& row : m_vecRows) group.push_back(stamp(row));
        m_vecRowHistory.push_back(std::move(group));
    }
    if (!m_cursor.SameShown(m_cursorPrev)) {
        m_cursorPrev = m_cursor;
        m_vecCursorHistory.push_back(stamp(m_cursor));
    }
}
