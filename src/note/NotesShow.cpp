/*
 * Ties a note engine to its surroundings: the room's skin choice, the packs with the pictures, the
 * key mapper and the sound manager. Construction settles the skin and loads its files. After that,
 * each frame turns the mapper's events into stamped lane keys and passes them through the two
 * halves of the engine's frame, until the song ends and the sounds are stopped.
 */
#include "note/NotesShow.h"

#include <algorithm>
#include <span>

#include "data/room/RoomData.h"
#include "note/SkinChoice.h"
#include "sound/SoundEffectMgr.h"
#include "system/files/Pack.h"
#include "system/input/KeyMapper.h"
#include "system/input/Lanes.h"

namespace {

// The place in either table is the lane, so a keyboard code and a drum code can mean the same
// lane.
std::optional<int> LaneOf(uint32_t code) {
    for (const auto codes : {std::span<const uint8_t>(kLaneCodes), std::span<const uint8_t>(kDrumLaneCodes)}) {
        const auto found = std::find(codes.begin(), codes.end(), code);
        if (found != codes.end()) return static_cast<int>(found - codes.begin());
    }
    return std::nullopt;
}

}  // namespace

CNotesShow::CNotesShow(const NoteViewFactory& makeView) : m_engine(NoteSetup::Current(), makeView) {
    const NoteSetup& setup = m_engine.Play().setup;
    CRoomData& room = CRoomData::Get();
    // Must come before the skin is read below, since it replaces a 0 with a drawn number.
    DrawNoteSkin(room, setup);
    const int skin = setup.kelpoCharts ? room.m_nKelpoNoteSkin : room.m_nNoteSkin;

    // Each load reads from the pack selected last on this thread, so every SelectPack has to stay
    // ahead of its load.
    SelectPack("Datas\\NoteImage.bin");
    if (const std::string name = NoteSkinName(setup, skin); !name.empty()) m_engine.View().LoadNoteSkin(name);
    SelectPack("Datas\\Effect.bin");
    if (const std::string name = HitEffectSetName(setup, skin); !name.empty()) m_engine.View().LoadHitEffectSet(name);
}

CNotesShow::~CNotesShow() {
    if (CRoomData* room = CRoomData::TryGet()) ForgetDrawnNoteSkin(*room);
}

void CNotesShow::Update(bool judge) {
    const NotePlayState state = m_engine.GetState();
    if (state == NotePlayState::Finished) return StopSounds();
    const std::vector<LaneKey> keys = m_engine.Play().gameOver ? std::vector<LaneKey>{} : TakeLaneKeys(judge);
    if (state == NotePlayState::Playing || state == NotePlayState::Replaying) m_engine.Update(keys);
    else m_engine.JudgeKeys(keys);
    // Asked again because the song may have ended within the engine's Update; the sounds then stop
    // in the same frame.
    if (m_engine.GetState() == NotePlayState::Finished) return StopSounds();
    m_engine.AdvanceBoard();
}

void CNotesShow::StopSounds() {
    CSoundEffectMgr::Get().StopAllKeySounds();
    CSoundEffectMgr::Get().StopGameMusic();
}

std::vector<LaneKey> CNotesShow::TakeLaneKeys(bool judge) {
    std::vector<LaneKey> keys;
    // Taken out first, because the judge script may add events.
    for (const UIEvent& event : std::exchange(CKeyMapper::Get().GetEvents(), {})) {
        const auto lane = LaneOf(event.Code());
        // The whole list is already taken, so events skipped here are gone. During auto-play a
        // lane key is neither judged nor lit.
        if (!event.IsKey() || !lane || m_engine.IsAutoPlay()) continue;
        const bool down = event.kind == EventKind::KeyDown;
        if (judge) keys.push_back({.lane = *lane, .down = down, .stamp = event.Time()});
        else m_engine.SetLaneDown(*lane, down);
    }
    return keys;
}

void CNotesShow::StartShowTime() {
    m_engine.SetAutoPlay(true);
    m_engine.StartShowTime();
}

void CNotesShow::EndShowTime() {
    m_engine.SetAutoPlay(false);
    m_engine.EndShowTime();
}

void CNotesShow::OnLeanKey(uint32_t code) {
    if (code == kKeyLeftShift) m_engine.LeanBoard().Lean(LeanCommand::Left);
    if (code == kKeyRightShift) m_engine.LeanBoard().Lean(LeanCommand::Right);
}
