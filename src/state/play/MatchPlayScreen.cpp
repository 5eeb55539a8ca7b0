#include "state/play/MatchPlayScreen.h"

#include "base/Error.h"
#include "base/Log.h"
#include "data/room/RoomData.h"
#include "net/msg/Play.h"
#include "system/InstanceMgr.h"
#include "system/config/SongInfo.h"
#include "system/render/CameraMgr.h"

namespace {

/// A replay tells a match by this kind of room, which plays its songs section by section.
constexpr uint8_t kMatchRecordKind = 3;
constexpr std::string_view kLowLifeVoice = "SE\\VOICE_0012.wav";

}  // namespace

CMatchPlayScreen::CMatchPlayScreen(MatchKind kind) : m_kind(kind) {
    CRoomData& room = CRoomData::Get();
    m_nStartCount = static_cast<size_t>(room.CountPlayers());
    // Outside the three modes that keep their own board, a match is played on the normal one.
    if (room.m_playMode != PlayMode::Reverse && room.m_playMode != PlayMode::MoveUp &&
        room.m_playMode != PlayMode::Drum)
        room.m_playMode = PlayMode::Normal;
    // Readiness was the room's; nobody is ready for its next game until they say so again.
    for (size_t slot = 0; slot < kSeatCount; ++slot) {
        if (CPlayerInfo* player = room.GetPlayer(slot)) player->m_byReady = false;
    }
}

void CMatchPlayScreen::ListenForSongs() {
    OnMessage(this, &CMatchPlayScreen::OnRoundSong);
    OnMessage(this, &CMatchPlayScreen::OnMarkedNotes);
}

void CMatchPlayScreen::RenderScene() {
    CPlayScreen::RenderScene();
    m_gameOver.Render();
}

bool CMatchPlayScreen::StepFetching() {
    // Until the go the loading picture stays: it is presented at once, as a frame of its own.
    if (m_phase <= PlayPhase::Waiting) DrawLoading();
    if (m_phase == PlayPhase::Loading) {
        m_phase = PlayPhase::Fetching;
        Send(RoundSongReq{0});
        return true;
    }
    if (m_phase != PlayPhase::Fetching) return false;
    if (m_byRecvRound == kMatchRoundCount && !std::exchange(m_bReadyForMatch, true)) OnAllSongsIn();
    return true;
}

void CMatchPlayScreen::OnAllSongsIn() {
    // In a reversed match each chart has drawn the notes that it plays mirrored, which the server is told.
    if (CRoomData::Get().m_playMode == PlayMode::Reverse) {
        MarkedNotesReq marked;
        for (size_t round = 0; round < kMatchRoundCount; ++round) {
            CNotesShow* board = RoundBoard(round);
            if (!board) continue;
            const std::vector<ChainNote>& chain = board->Engine().Marks().GetChain();
            for (size_t i = 0; i < std::min(chain.size(), MarkedNotesReq::kPerRound); ++i)
                marked.rounds[round][i] = static_cast<uint16_t>(chain[i].noteIndex);
        }
        Send(marked);
    }
    Send(MatchReadyReq{});
}

CNotesShow* CMatchPlayScreen::RoundBoard(size_t round) {
    if (round >= kMatchRoundCount) return nullptr;
    if (m_rounds[round].show) return m_rounds[round].show.get();
    return m_bStarted && round == m_nTakenRound ? m_pShow.get() : nullptr;
}

void CMatchPlayScreen::OnMarkedNotes(const MarkedNotesNotice& notice) {
    for (size_t round = 0; round < kMatchRoundCount; ++round) {
        CNotesShow* board = RoundBoard(round);
        if (board && !board->Engine().Marks().SetChain(notice.rounds[round]))
            LogWarning("CMatchPlayScreen::OnMarkedNotes", "the notes of round %d are not taken",
                       static_cast<int>(round) + 1);
    }
}

SongBoard CMatchPlayScreen::TakeRound(uint8_t round) {
    m_nTakenRound = round;
    return std::move(m_rounds.at(round));
}

void CMatchPlayScreen::OnRoundSong(const RoundSongAck& ack) {
    const uint8_t round = m_byRecvRound;
    // Answers beyond the five rounds, or after a failure, have no round to fill.
    if (round >= kMatchRoundCount || m_bFailed) return;
    if (ack.result != 0) ThrowError(m_kind.fatalSite, "Fatal error during query music data!! ROUND=%d", round);
    if (ack.level >= kDifficultyCount) return Fail(Format("第%d轮的难度不对", round + 1));

    if (std::optional<std::string> error = ReadRound(round, ack)) return Fail(std::move(*error));
    const bool keyboard = CRoomData::Get().m_byDevice == InputDeviceMode::Keyboard;
    SongBoard board = LoadSongBoard(ack.ListCode(), ack.level, ack.keys[keyboard ? CSongInfo::kKeyboardVariant : 0]);
    if (board.error) return Fail(*board.error);
    OnRoundLoaded(round, board);
    m_rounds[round] = std::move(board);
    m_anSongCode[round] = ack.ListCode();
    if (round == 0) {
        // The first song is shown while the others come.
        m_strTitle = m_rounds[0].title;
        m_nLevel = m_rounds[0].level;
        m_nSongSeconds = m_rounds[0].seconds;
        ShowSongTitle();
    }
    ++m_byRecvRound;
    if (m_byRecvRound < kMatchRoundCount) Send(RoundSongReq{m_byRecvRound});
}

bool CMatchPlayScreen::TakeFirstRound() {
    // A repeated start would build a second stage.
    if (m_bFailed || m_byRecvRound < kMatchRoundCount || std::exchange(m_bStarted, true)) return false;
    UseSongBoard(TakeRound(0));
    ShowSongTitle();
    return true;
}

void CMatchPlayScreen::Fail(std::string text) {
    m_bFailed = true;
    Notice(text, [this] { LeaveTo(m_kind.failedTo); });
}

void CMatchPlayScreen::BeginRecording() {
    if (!m_pCast) return;
    GameDescription description = DescribeGame(m_anSongCode[0]);
    description.roomKind = kMatchRecordKind;
    description.recordKind = GameDescription::kNoteCharts;
    m_recording.Begin(description, *m_pCast, std::nullopt);
}

void CMatchPlayScreen::OnSongStarted() {
    m_recording.OnSongStart(static_cast<int32_t>(m_nTakenRound), m_anSongCode.at(m_nTakenRound));
}

void CMatchPlayScreen::OnChartStarting(CNewNote& engine) {
    engine.ShowEndPicture2(static_cast<int>(m_nTakenRound));
}

bool CMatchPlayScreen::HoldsBanner() const {
    return m_nTakenRound > 0 && m_phase == PlayPhase::Intro;
}

void CMatchPlayScreen::OnComboBurst(int level) {
    Send(ComboReq{static_cast<uint16_t>(level)});
}

void CMatchPlayScreen::OnExpression(uint16_t code) {
    Send(ExpressionReq{code});
}

void CMatchPlayScreen::WarnOfLowLife(int32_t before, int32_t after) {
    const uint32_t now = LocalTime().Now();
    if (!WarnsOfLowLife(before, after, now, m_lowLifeWarning)) return;
    m_lowLifeWarning = now;
    m_voice.Play(kLowLifeVoice, {.asSample = true});
}

void CMatchPlayScreen::FollowDancer() {
    if (!m_pCast || m_phase < PlayPhase::Intro || m_phase == PlayPhase::Over) return;
    const CStageDancer* own = IsSpectating() ? nullptr : OwnDancer();
    const CStageDancer* followed = own;
    if (!own || own->m_nLife <= DancerGauges::kLifeFloor) {
        const int leader = m_pCast->GetLeadSlots()[0];
        // Without a leader the cameras keep their aim.
        followed = leader >= 0 ? m_pCast->DancerOfSlot(static_cast<size_t>(leader)) : nullptr;
        if (!followed) return;
    }
    CCameraMgr::Get().SetCameraOffset(followed->m_vBasePos);
}
