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
    DrawNoteSkin(room, setup);
    const int skin = setup.kelpoCharts ? room.m_nKelpoNoteSkin : room.m_nNoteSkin;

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
    // The keys are read before the engine's update, whose walk judges each at its stamp, and consumed only if the song
    // goes on: the frame that ends it reads no input.
    std::vector<UIEvent>& events = CKeyMapper::Get().GetEvents();
    const size_t read = m_engine.Play().gameOver ? 0 : events.size();
    const std::vector<LaneKey> keys = ProcessLaneInput(std::span(events).first(read));
    const std::span<const LaneKey> judged = judge ? std::span(keys) : std::span<const LaneKey>();
    if (state == NotePlayState::Playing || state == NotePlayState::Replaying) m_engine.Update(judged);
    else m_engine.JudgeKeys(judged);
    if (m_engine.GetState() == NotePlayState::Finished) return StopSounds();
    // Events that the judge script added meanwhile stay.
    std::vector<UIEvent>& after = CKeyMapper::Get().GetEvents();
    after.erase(after.begin(), after.begin() + static_cast<ptrdiff_t>(std::min(read, after.size())));
    if (!judge) {
        for (const LaneKey& key : keys) m_engine.SetLaneDown(key.lane, key.down);
    }
    m_engine.AdvanceBoard();
}

void CNotesShow::StopSounds() {
    CSoundEffectMgr::Get().StopAllKeySounds();
    CSoundEffectMgr::Get().StopGameMusic();
}

std::vector<LaneKey> CNotesShow::ProcessLaneInput(std::span<const UIEvent> events) const {
    std::vector<LaneKey> keys;
    for (const UIEvent& event : events) {
        const auto lane = LaneOf(event.Code());
        if (!event.IsKey() || !lane || m_engine.IsAutoPlay()) continue;
        keys.push_back({.lane = *lane, .down = event.kind == EventKind::KeyDown, .stamp = event.Time()});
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
