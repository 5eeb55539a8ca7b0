/*
 * Keeps the room's state in step with the server and sends the requests for random songs.
 * OnNetMessage passes each message through two handler tables before a screen gets it: the gated
 * one works only while m_bRoomMessages is set, the other at any time. The places hold plain
 * pointers into the player cache, so the constructor also listens for removals there.
 */
#include "data/room/RoomData.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "base/Random.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RandomSong.h"
#include "net/msg/Play.h"
#include "system/InstanceMgr.h"
#include "system/config/ServerConfig.h"

namespace {

constexpr std::string_view kChallengeTasks[] = {
    "完成自由模式下的2局歌曲等级大于等于10级 且不GAME OVER",
    "歌曲等级不低于8 然后P要699以上 且不GAME OVER",
    "歌曲等级不低于10 然后GOOD要599以上 且不GAME OVER",
    "BAD不少于50个 COOL不少100个 且不GAME OVER",
    "分数累积达到13318分 且不GAME OVER",
};

ModeFamily FamilyOf(RoomSpecialMode mode, ModeFamily otherwise) {
    switch (mode) {
    case RoomSpecialMode::SkyDance: return ModeFamily::SkyDance;
    case RoomSpecialMode::MonsterHunt: return ModeFamily::MonsterHunt;
    case RoomSpecialMode::Colour: return ModeFamily::Colour;
    default: return otherwise;
    }
}

}  // namespace

CRoomData::CRoomData() {
    ListenForPlaces();
    ListenForSettings();
    m_ungated.On<ChallengeTaskAck>(OnChallengeTaskAck);
    m_ungated.On<GameResultsNotice>([this] { m_bGameEnded = true; });
    m_ungated.On<PairFinaleNotice>([this] { m_bPairFinale = true; });
    m_ungated.On<RoomValuesNotice>([this](const RoomValuesNotice& notice) { m_anRoomValues = notice.values; });
    m_ungated.On<IntimacyListAck>([this](const IntimacyListAck& ack) {
        m_intimacies = ack.friends;
        for (IntimacyEntry& entry : m_intimacies) entry.value = std::clamp(entry.value, 0, kMaxIntimacy);
    });

    // The loop does not stop at the first match, so that no place is left pointing to the removed
    // record.
    CPlayerInfoMgr::Get().m_onRemoving.Add(m_lifetime, [this](const CPlayerInfo& player) {
        for (size_t place = 0; place < kPlaceCount; ++place) {
            if (m_apPlayer[place] == &player) SetPlace(place, nullptr, SlotState::Open);
        }
    });
}

// The gated handlers run first. While the switch is off, a message known to either table stops
// here, except GameResultsNotice; messages that neither knows go on to the screen.
bool CRoomData::OnNetMessage(const CMsg& msg) {
    if (m_bRoomMessages) m_gated.Dispatch(msg);
    const bool isRoomMessage = m_ungated.Dispatch(msg) || m_gated.Handles(msg.Id());
    return m_bRoomMessages || !isRoomMessage || msg.Id() == GameResultsNotice::kId;
}

void CRoomData::ResetRoom() {
    m_apPlayer = {};
    m_aSlotState = {};
    m_aRoster = {};
    m_strRoomName.clear();
    m_byRoomNumber = kNoRoom;
    m_songDialog.settingsCounter = 0;
    m_levelBand = LevelBand::Off;
    m_byRoomOption = 0;
    m_playMode = PlayMode::Normal;
    m_bGameEnded = false;
    m_nFormation = 0;
    m_bRandomFormation = false;
    // Below Area::kMatch the room kind and the dialog page outlast the room.
    if (m_wAreaId >= Area::kMatch) {
        m_roomKind = RoomMode::Normal;
        m_songDialog.page = 0;
    }
    m_modeFamily = ModeFamily::None;
    m_byKeySeqKind = 0;
    m_nRoomSeed = 0;
    m_house.present = false;
    m_house.district = 0;
    m_house.type = 0;
}

int CRoomData::CountPlayers() const {
    return static_cast<int>(std::count(m_aSlotState.begin(), m_aSlotState.begin() + kSeatCount, SlotState::Occupied));
}

int CRoomData::CountTeams() const {
    const auto seats = std::span(m_apPlayer).first<kSeatCount>();
    int count = 0;
    for (const Team team : {Team::Free, Team::A, Team::B, Team::C}) {
        // Adds 1 for each team with a seated player: two in A and one Free give 2.
        count += std::ranges::any_of(seats, [team](auto* player) { return player && player->m_byTeam == team; });
    }
    return count;
}

void CRoomData::PickRandomSong(PlayMode mode, uint8_t difficulty) const {
    const auto pick = DrawSong(SongsToDrawFrom(CServerConfig::Get(), mode, m_byDevice), mode, m_levelBand, difficulty);
    if (!pick) return;
    // A special mode with a family of its own takes precedence over m_modeFamily in the request.
    Send(SetSongReq{FamilyOf(m_specialMode, m_modeFamily), SongIdToWire(pick->songId), pick->difficulty,
                    static_cast<uint8_t>(m_levelBand)});
}

void CRoomData::PickRandomKeySeqSong(uint8_t band) {
    // Keeps a larger number from being used as an index into music.bands.
    if (band > kAnyBpmBand) return;
    const MusicRows& music = CServerConfig::Get().GetMusic();
    const MusicList& songs = band == kAnyBpmBand ? music.open : music.bands[band];
    if (songs.empty()) return;

    SeedRand(Clock::Now());
    const int32_t id = songs[static_cast<size_t>(Rand()) % songs.size()]->id;
    // An id of -1 counts as no song. m_byBpmBand changes only when a request goes out.
    if (id == -1) return;
    m_byBpmBand = band;
    Send(SetSongReq{ModeFamily::SkyDance, id, 0, band});
}

void CRoomData::ClearActivityPrizes() {
    // Listeners still read kPrizesShown while they run; whatever state they set is then replaced
    // by kPrizesCleared.
    m_byPrizeState = kPrizesShown;
    m_onClearActivityPrizes.Invoke();
    m_byPrizeState = kPrizesCleared;
}

void CRoomData::OnChallengeTaskAck(const ChallengeTaskAck& ack) {
    // Tasks count from 1: task 1 shows entry 0, while 0 or 6 leaves the message box as it is.
    if (ack.task >= 1 && ack.task <= std::ssize(kChallengeTasks)) {
        CQelUIMgr::Get().SetMessageText(kChallengeTasks[ack.task - 1]);
    }
}
