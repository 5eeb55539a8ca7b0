/*
 * Keeps a small animated picture in the scene that tells how the player's love tasks stand. The
 * state is taken from the player's task map, reduced by TaskMarkStateOf to one value, stored by
 * Show and turned into a picture by Update on its next timed step. Everything hinges on m_pMark:
 * until Attach has made it, and after Remove has destroyed it, Refresh and Update do nothing.
 */
#include "state/house/LoveHouseTaskMarker.h"

#include <algorithm>
#include <iterator>

#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Task.h"
#include "scene/stage/table/SceneNames.h"
#include "system/InstanceMgr.h"
#include "system/render/BillboardSet.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr Vec2 kMarkSize{13, 13};
constexpr size_t kFrameCount = 3;

}  // namespace

// The map is ordered by key, not by state, so each state gets its own pass in order of rank. With
// one task Accepted and another Done, the first test already hits and the result is Completed.
TaskMarkState TaskMarkStateOf(const std::map<int32_t, CCohabitTaskInfo>& tasks) {
    const auto any = [&tasks](CohabitTaskState state) {
        return std::ranges::any_of(tasks, [state](const auto& entry) { return entry.second.state == state; });
    };
    if (any(CohabitTaskState::Done)) return TaskMarkState::Completed;
    if (any(CohabitTaskState::NotAccepted)) return TaskMarkState::Available;
    if (any(CohabitTaskState::Accepted)) return TaskMarkState::UnderWay;
    return TaskMarkState::None;
}

CLoveHouseTaskMarker::CLoveHouseTaskMarker(CUiScope& screen) : CUiComponent(screen) {
    // The player cache has read the list before the screen hears it.
    OnMessage<LoveTaskStatesAck>([this] { Refresh(); });
    // A mark that has gone stays gone: a finished task does not bring it back.
    OnMessage<LoveTaskDoneSecondNotice>([this] {
        if (m_pMark) Show(TaskMarkState::Completed);
    });
}

CLoveHouseTaskMarker::~CLoveHouseTaskMarker() {
    Detach();
}

// House types count from 1 and the table from 0, so type 1 reads entry 0. Type 0 or one past the
// table returns before the mark is made.
void CLoveHouseTaskMarker::Attach(CSceneNode& root, uint8_t houseType) {
    if (houseType < 1 || houseType > std::size(kLoveHouseProps)) return;
    CUIPicMgr& pictures = CUIPicMgr::Get();
    pictures.GetPic("My3dHouse\\task.an", &m_available);
    pictures.GetPic("My3dHouse\\tasking.an", &m_underWay);
    pictures.GetPic("My3dHouse\\tasked.an", &m_completed);

    m_pMark = CBillboardSet::Create();
    m_pMark->CreateBillboard({}, kMarkSize);
    m_pMark->m_blend = kBlendAlpha;
    m_pMark->m_eQueue = RenderQueue::FarthestFirst;
    m_pMark->SetPosition(kLoveHouseProps[houseType - 1].taskMark);
    if (!m_available.empty()) m_pMark->SetPicture(m_available.front());
    m_pRoot = &root;
    root.AddChild(*m_pMark);
    m_nFrameStamp = LocalTime().Now();
    Refresh();
}

// Clearing m_pRoot makes a second call harmless, which the destructor relies on after an earlier
// Detach. The root is a plain pointer, so the first call must come while that node still lives.
void CLoveHouseTaskMarker::Detach() {
    if (m_pMark && m_pRoot) m_pRoot->RemoveChild(*m_pMark);
    m_pRoot = nullptr;
}

void CLoveHouseTaskMarker::Refresh() {
    if (!m_pMark) return;
    const TaskMarkState state = TaskMarkStateOf(CPlayerInfoMgr::Get().m_mapLoveTasks);
    if (state == TaskMarkState::None) return Remove();
    Show(state);
}

void CLoveHouseTaskMarker::Show(TaskMarkState state) {
    m_state = state;
}

void CLoveHouseTaskMarker::Remove() {
    m_state = TaskMarkState::None;
    Detach();
    // Only after Detach, which needs the mark to take it out of its parent.
    m_pMark.reset();
}

void CLoveHouseTaskMarker::Update() {
    if (!m_pMark || !LocalTime().CheckElapsed(m_nFrameStamp, kFrameMs, true)) return;
    const PictureFrames* frames = nullptr;
    switch (m_state) {
    case TaskMarkState::Available: frames = &m_available; break;
    case TaskMarkState::UnderWay: frames = &m_underWay; break;
    case TaskMarkState::Completed: frames = &m_completed; break;
    case TaskMarkState::None: return;
    }
    // The index runs 0, 1, 2, 0 whatever the set holds. With two pictures loaded, step 2 keeps
    // picture 1 up for another period.
    m_nFrame = (m_nFrame + 1) % kFrameCount;
    if (m_nFrame < frames->size()) m_pMark->SetPicture((*frames)[m_nFrame]);
}
