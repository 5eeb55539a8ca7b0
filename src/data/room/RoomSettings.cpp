/*
 * Copies a room's settings into the members of RoomState, first as one block through
 * ApplySettings, later piecemeal as notices arrive. Both ways share the Apply functions, so a
 * derived value such as the special mode comes out alike. Order matters between them:
 * ApplyModeFamily goes before ApplyRoomKind, which may replace the special mode and the scene, and
 * ApplySong goes after both in ApplySettings, since it picks its targets by the room kind.
 */
#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/Rings.h"
#include "data/room/RoomData.h"

namespace {

constexpr int32_t kAngelScene = 7;
constexpr int32_t kLastWireFormation = 5;
constexpr uint8_t kHardestDifficulty = 2;

// A family without a special mode gives None, which tells ApplyModeFamily to keep the family
// itself.
RoomSpecialMode SpecialModeOf(ModeFamily family) {
    switch (family) {
    case ModeFamily::SkyDance: return RoomSpecialMode::SkyDance;
    case ModeFamily::MonsterHunt: return RoomSpecialMode::MonsterHunt;
    case ModeFamily::Colour: return RoomSpecialMode::Colour;
    default: return RoomSpecialMode::None;
    }
}

}  // namespace

void CRoomData::ListenForSettings() {
    m_gated.On(this, &CRoomData::OnRoomName);
    m_gated.On(this, &CRoomData::OnSong);
    m_gated.On(this, &CRoomData::OnMode);
    m_gated.On<FormationNotice>([this](const FormationNotice& notice) { ApplyFormation(notice.formation); });
    m_gated.On<RoomTeamNotice>([this](const RoomTeamNotice& notice) { m_byTeamNotice = notice.value; });
    m_gated.On<SceneNotice>([this](const SceneNotice& notice) {
        m_nScene = SceneFromWire(notice.scene);
        m_byRoomOption = notice.roomOption;
    });
    m_ungated.On<RingsNotice>([this](const RingsNotice& notice) {
        // Without an own player the rings are dropped along with the seed, which has no record to
        // go into.
        if (OwnPlayer()) ApplyRings(notice.rings, notice.laneSeed);
    });
}

void CRoomData::ApplySettings(const RoomSettings& settings) {
    m_byRoomNumber = settings.roomNumber;
    m_strRoomName = settings.name;
    m_byOwnSlot = CheckedPlace(settings.ownPlace);
    m_byOwnTeam = settings.ownTeam;
    SetMaster(settings.masterPlace, settings.waitingStage);

    // The scene first, since some modes have one of their own.
    m_nScene = SceneFromWire(settings.scene);
    ApplyFormation(settings.formation);
    m_byKeySeqKind = settings.keySeqKind;
    m_byKelpoSetting = settings.kelpoSetting;
    m_playMode = settings.playMode;
    ApplyModeFamily(settings.modeFamily);
    ApplyRoomKind(settings.roomKind);
    // Only now are the room kind and the show-time flag settled by ApplyRoomKind.
    RememberMode();

    m_nSongId = SongIdFromWire(settings.songId);
    m_nKeySeqSongId = settings.keySeqSongId;
    m_nKelpoSongId = SongIdFromWire(settings.kelpoSongId);
    m_nColourSongId = SongIdFromWire(settings.colourSongId);
    m_byBpmBand = settings.bpmBand;
    m_kelpoBand = settings.kelpoBand;
    // Reads the special mode after ApplyRoomKind, so an angel room takes the ordinary song even if
    // its family is Colour.
    const bool isColour = m_specialMode == RoomSpecialMode::Colour;
    ApplySong(isColour ? settings.colourSongId : settings.songId, settings.difficulty, settings.levelBand);
}

// Leaves at most one of m_specialMode and m_modeFamily set: SkyDance becomes a special mode with
// family None. Only the hunt touches the scene.
void CRoomData::ApplyModeFamily(ModeFamily family) {
    m_specialMode = SpecialModeOf(family);
    m_modeFamily = m_specialMode == RoomSpecialMode::None ? family : ModeFamily::None;
    if (family == ModeFamily::MonsterHunt) m_nScene = kMonsterHuntScene;
}

// Show time is stored as a Normal room plus a flag, so code that tests m_roomKind never meets
// ShowTime after this call. An angel room leaves the flag as it was.
void CRoomData::ApplyRoomKind(RoomMode kind) {
    m_roomKind = kind == RoomMode::ShowTime ? RoomMode::Normal : kind;
    if (kind == RoomMode::AngelCertification) {
        m_specialMode = RoomSpecialMode::AngelCertification;
        m_nScene = kAngelScene;
    } else {
        m_bShowTime = kind == RoomMode::ShowTime;
    }
}

void CRoomData::RememberMode() {
    m_lastRoomKind = m_roomKind;
    m_lastPlayMode = m_playMode;
    m_bLastShowTime = m_bShowTime;
}

// A show-time room counts too once ApplyRoomKind has stored it as Normal.
bool CRoomData::HasCurrentSong() const {
    return m_roomKind == RoomMode::Normal || m_roomKind == RoomMode::Partner ||
           m_roomKind == RoomMode::AngelCertification;
}

// Needs m_roomKind to be up to date. The difficulty is capped, so 7 becomes 2. The id stays in the
// wire's numbering, unlike m_nSongId, which the callers convert themselves.
void CRoomData::ApplySong(int32_t wireId, uint8_t difficulty, LevelBand band) {
    m_byDifficulty = std::min<uint8_t>(difficulty, kHardestDifficulty);
    m_levelBand = band;
    if (HasCurrentSong()) {
        m_nCurSongWireId = wireId;
        m_byCurDifficulty = m_byDifficulty;
        m_curBand = band;
    } else if (m_roomKind == RoomMode::MaleFemalePK || m_roomKind == RoomMode::FamilyBadgeWar) {
        m_pairBand = band;
    }
}

// The low bit is the random flag and the rest the formation: 4 gives formation 2, 5 gives
// formation 2 with random on. A number outside 0 to 5 falls back to formation 0.
void CRoomData::ApplyFormation(int32_t wire) {
    m_bRandomFormation = (wire & 1) != 0;
    m_nFormation = wire >= 0 && wire <= kLastWireFormation ? wire / 2 : 0;
}

void CRoomData::ApplyRings(const RoomRings& rings, uint32_t laneSeed) {
    m_nFirstRing = ItemCodeToRing(rings.first);
    m_nSecondRing = ItemCodeToRing(rings.second);
    if (CPlayerInfo* own = OwnPlayer()) own->m_nLaneSeed = laneSeed;
}

// Without a house only the flag changes: the other fields keep their old values, so read them only
// while present is true. Listeners are called last and find m_house already filled.
void CRoomData::ApplyHouse(const RoomHouseBlock& house, int32_t houseId) {
    m_house.present = house.present;
    if (!house.present) return;
    m_house.id = houseId;
    m_house.district = house.district;
    m_house.type = house.type;
    m_house.wallpaper = house.wallpaper;
    m_house.effectItem = house.effectItem;
    m_strSecondText = house.text;
    m_onHouseBlock.Invoke(house);
}

void CRoomData::OnRoomName(const RoomNameNotice& notice) {
    // Cut after filtering, so that the byte limit holds for the text as it is stored.
    m_strRoomName = Gbk::Cut(m_filterWords(notice.name), kMaxRoomNameBytes);
    m_strSecondText = Gbk::Cut(m_filterWords(notice.secondText), RoomHouseBlock::kMaxTextBytes);
    m_rawModeFamily = notice.modeFamily;
    ApplyModeFamily(notice.modeFamily);
    if (notice.modeFamily == ModeFamily::SkyDance) {
        m_playMode = PlayMode::Normal;
        ApplyRoomKind(RoomMode::Normal);
        RememberMode();
    } else if (notice.modeFamily == ModeFamily::Colour) {
        // Only the remembered play mode is reset here; m_playMode keeps its value.
        m_lastPlayMode = PlayMode::Normal;
    }
}

void CRoomData::OnSong(const SongNotice& notice) {
    ApplySong(notice.songId, notice.difficulty, notice.band);
    m_nSongId = SongIdFromWire(notice.songId);
    if (HasCurrentSong() && m_specialMode == RoomSpecialMode::Colour) m_nColourSongId = m_nSongId;
}

// For the sky dance and the hunt only their own setting is taken from the notice, and the play
// mode stays as it was.
void CRoomData::OnMode(const RoomModeNotice& notice) {
    if (notice.modeFamily == ModeFamily::SkyDance) {
        m_byKeySeqKind = notice.keySeqKind;
    } else if (notice.modeFamily == ModeFamily::MonsterHunt) {
        m_byKelpoSetting = notice.kelpoSetting;
    } else {
        m_roomKind = notice.roomKind;
        m_playMode = notice.playMode;
        m_bShowTime = notice.showTime;
        RememberMode();
    }
    ApplyModeFamily(notice.modeFamily);
    // Applied again because ApplyModeFamily has just overwritten the special mode: an angel room
    // gets its own mode and scene back here.
    ApplyRoomKind(m_roomKind);
}
