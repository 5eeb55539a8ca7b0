/*
 * Settles which skin number a game uses and turns it into the names of its note pictures and hit
 * effects. A number of 0 means that none is chosen. A draw is written both to the choice and to
 * m_nDrawnNoteSkin, and that second copy is how the forgetting step tells a draw from the player's
 * own choice. Names depend on the kind of chart first, then on the mode, and only then on the
 * skin.
 */
#include "note/SkinChoice.h"

#include "base/Format.h"
#include "base/Random.h"
#include "data/room/RoomState.h"
#include "note/NoteSetup.h"
#include "platform/Clock.h"

namespace {

constexpr int kPetSkin = 10, kSolidSkin = 11, kSixKeyExtraSkin = 12;
constexpr int kKelpoSkinCount = 24;

// Gives 1 to `count`, never the 0 that stands for no choice. `count` must not be 0.
int DrawAmong(uint32_t count) {
    return static_cast<int>((SharedRandom() + Clock::Now()) % count) + 1;
}

int DrawLaneSkin(const NoteSetup& setup, int lastDrawn) {
    if (setup.playMode == PlayMode::SixKey) {
        const int skin = DrawAmong(kSixKeyExtraSkin);
        // The 3D skin is for arrow modes only, so 11 becomes 12, which therefore has two chances
        // in twelve.
        return skin == kSolidSkin ? kSixKeyExtraSkin : skin;
    }
    if (setup.playMode == PlayMode::Kelpo) return DrawAmong(kKelpoSkinCount);
    // Nothing is drawn here: the last drawn number is kept, even a 0, except that 11 becomes 10.
    if (setup.roomKind == RoomMode::GemBattle) return lastDrawn == kSolidSkin ? kPetSkin : lastDrawn;
    return DrawAmong(kPetSkin);
}

bool IsArrowMode(PlayMode mode) {
    return mode == PlayMode::Normal || mode == PlayMode::Reverse || mode == PlayMode::Arrow;
}

std::string ImageSetOf(int skin) {
    switch (skin) {
    case 1:
    case 2:
    case 6: return "6";
    case 3: return "8";
    case 4: return "9";
    case 5: return "10";
    case 9: return "11";
    case kPetSkin: return "_pet";
    default: return "5";
    }
}

std::string EffectSetOf(int skin) {
    if (skin == kPetSkin) return "pet";
    // Skins 3 to 9 map to 8 to 14, so skin 4 gives "9"; skin 1 gives "2" and the rest "5".
    return std::to_string(skin == 1 ? 2 : skin >= 3 && skin <= 9 ? skin + 5 : 5);
}

}  // namespace

void DrawNoteSkin(RoomState& room, const NoteSetup& setup) {
    int32_t& chosen = setup.kelpoCharts ? room.m_nKelpoNoteSkin : room.m_nNoteSkin;
    if (chosen != 0) return;
    // The right side is evaluated first, so DrawLaneSkin still sees the previous draw.
    chosen = room.m_nDrawnNoteSkin =
        setup.kelpoCharts ? DrawAmong(kKelpoSkinCount) : DrawLaneSkin(setup, room.m_nDrawnNoteSkin);
}

bool Uses3DNotes(const NoteSetup& setup, int skin) {
    // A leaning board moves its lanes, which the models cannot follow.
    return skin == kSolidSkin && !setup.kelpoCharts && IsArrowMode(setup.playMode) && !setup.IsLean();
}

void ForgetDrawnNoteSkin(RoomState& room) {
    // Both choices return to 0, whichever of them was drawn.
    if (room.m_nDrawnNoteSkin != 0) room.m_nNoteSkin = room.m_nKelpoNoteSkin = room.m_nDrawnNoteSkin = 0;
}

std::string NoteSkinName(const NoteSetup& setup, int skin) {
    if (setup.kelpoCharts) {
        if (setup.danceMat) return "RQX_KPO_note_image.dgn";
        return setup.kelpoNoteShape == 1 ? "KPO_note_image.dgn" : "KPO_note_image_1.dgn";
    }
    if (setup.playMode == PlayMode::MoveUp) return "note_image_moveup_1.dgn";
    if (setup.playMode == PlayMode::Drum) return "note_image_drum_1.dgn";

    const std::string set = ImageSetOf(skin);
    const char* way = setup.direction == NoteDirection::Up ? "" : "_down";
    if (IsArrowMode(setup.playMode)) return Format("note_image%s%s.dgn", set, way);
    // Outside the Kelpo charts the seven-lane mode is danced on the mat to the six-key songs, so it has their skins.
    if (setup.playMode != PlayMode::SixKey && setup.playMode != PlayMode::Kelpo) return {};
    // Set "6" has one name for all directions: skin 2 on the mat gives "RQX_Six_note_image6.dgn"
    // even when the notes go down.
    return Format("%sSix_note_image%s%s.dgn", setup.danceMat ? "RQX_" : "", set, set == "6" ? "" : way);
}

std::string HitEffectSetName(const NoteSetup& setup, int skin) {
    if (setup.kelpoCharts) return skin >= 1 && skin <= kKelpoSkinCount ? Format("KELPO_game_eft_%d.dge", skin) : "";
    if (setup.playMode == PlayMode::MoveUp) return "game_eft_moveup.dge";
    if (setup.playMode == PlayMode::Drum) return "game_eft_10.dge";
    if (IsArrowMode(setup.playMode)) return Format("game_eft_%s.dge", EffectSetOf(skin));
    if (setup.playMode != PlayMode::SixKey && setup.playMode != PlayMode::Kelpo) return {};
    // Only the low byte counts here, so 268 is treated as 12 and gives "six_game_eft_0.dge".
    skin &= 0xFF;
    return Format("six_game_eft_%s.dge", skin == kSixKeyExtraSkin ? "0" : EffectSetOf(skin));
}
