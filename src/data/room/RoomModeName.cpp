/*
 * Finds a room's name by precedence: a special family first, then the room mode, and the play mode
 * for a Normal room. The views returned point to string literals, so they stay valid after the
 * call.
 */
#include "data/room/RoomModeName.h"

namespace {

// Difficulty matters to MoveUp alone, where any value but 0 gives the advanced name.
std::string_view PlayModeName(PlayMode playMode, uint8_t difficulty) {
    switch (playMode) {
    case PlayMode::Tilt: return "倾斜模式";
    case PlayMode::Reverse: return "反键模式";
    case PlayMode::MoveUp: return difficulty == 0 ? "炫舞模式(普通)" : "炫舞模式(高级)";
    case PlayMode::Drum: return "激鼓模式普通版";
    case PlayMode::SixKey: return "六键模式";
    default: return "普通模式";
    }
}

}  // namespace

std::string_view GameKindName(ModeFamily family) {
    switch (family) {
    case ModeFamily::None: return "时尚Tarvio";
    case ModeFamily::SkyDance: return "天舞模式";
    case ModeFamily::MonsterHunt: return "怪物狩猎";
    case ModeFamily::Colour: return "炫彩模式";
    }
    return {};
}

std::string_view RoomModeName(ModeFamily specialKind, RoomMode roomMode, PlayMode playMode, uint8_t difficulty,
                              bool tiltedNotes) {
    // Relies on Colour being the last family: a greater value is passed over and the room mode
    // names the room.
    if (specialKind != ModeFamily::None && specialKind <= ModeFamily::Colour) return GameKindName(specialKind);
    switch (roomMode) {
    case RoomMode::Normal: return PlayModeName(playMode, difficulty);
    case RoomMode::MaleFemalePK: return "男女PK模式";
    case RoomMode::Partner: return tiltedNotes ? "倾斜情侣模式" : "搭档模式";
    case RoomMode::Tilt: return "倾斜模式";
    case RoomMode::ShowTime:
        // Any play mode other than Normal and Tilt gets the reverse name.
        return playMode == PlayMode::Normal ? "ShowTime" : playMode == PlayMode::Tilt ? "倾斜ShowTime" : "反键模式";
    case RoomMode::Battle: return "激战模式";
    case RoomMode::PetDance: return "宠舞模式";
    case RoomMode::FamilyBadgeWar: return "家族徽章战";
    case RoomMode::GemBattle: return "宝石对战模式";
    case RoomMode::AngelCertification: return "天使认证";
    case RoomMode::Free: return "自由模式";
    }
    return {};
}
