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
    if (m_engine.GetState() == NotePlayState::Playing || m_engine.GetState() == NotePlayState::Replaying)
        m_engine.Update();
    if (m_engine.GetState() == NotePlayState::Finished) {
        CSoundEffectMgr::Get().StopAllKeySounds();
        CSoundEffectMgr::Get().StopGameMusic();
        return;
    }
    if (!m_engine.Play().gameOver) ProcessLaneInput(judge);
    m_engine.AdvanceBoard();
}

void CNotesShow::ProcessLaneInput(bool judge) {
    // Taken out first, because the judge script may add events.
    for (const UIEvent& event : std::exchange(CKeyMapper::Get().GetEvents(), {})) {
        const auto lane = LaneOf(event.Code());
        if (!event.IsKey() || !lane || m_engine.IsAutoPlay()) continue;
        const bool down = event.kind == EventKind::KeyDown;
        if (judge && down) m_engine.PressLane(*lane);
        if (judge && !down) m_engine.ReleaseLane(*lane);
        m_engine.SetLaneDown(*lane, down);
    }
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
