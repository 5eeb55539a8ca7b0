// The camera manager's lists: loading them, and moving on when a camera ends.

#include "base/Bytes.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"

namespace {

// Position of showtime.cdt in kIntroCameraSetNames. CameraListOfSet cannot replace this test, as
// it goes by the ids of the other table.
constexpr int kShowTimeIntroSet = 9;

std::string_view NameOf(std::span<const std::string_view> names, int id) {
    return id >= 0 && static_cast<size_t>(id) < names.size() ? names[id] : std::string_view();
}

// A set is an I32 count followed by that many texts. If no bytes come back the result is nullopt
// without a log here; malformed data is logged, and the entries read before the error are dropped,
// so LoadSet gets a whole set or none.
std::optional<std::vector<std::string>> ReadEntries(std::string_view setName) {
    const auto bytes = setName.empty() ? std::nullopt : ReadPackFile(setName);
    if (!bytes) return std::nullopt;
    try {
        CByteReader in(*bytes);
        std::vector<std::string> entries(in.CheckCount(in.I32(), 1));
        for (std::string& entry : entries) entry = in.ReadText();
        return entries;
    } catch (const CBadInput& error) {
        LogError("CCameraMgr::LoadCameraSet", "%s: %s", setName, error.what());
        return std::nullopt;
    }
}

constexpr bool Loops(CameraList list) {
    return list == CameraList::Stage || list == CameraList::Show || list == CameraList::Talent;
}

}  // namespace

// Cameras are read and built before the lock is taken, and a set that fails to load leaves the
// list as it was.
void CCameraMgr::LoadSet(std::string_view name, CameraList list, bool afterIntro) {
    SelectPack(kCameraPack);
    const auto entries = ReadEntries(name);
    if (!entries) return;

    // The intro stands in for the set's own opening camera.
    std::vector<std::unique_ptr<CCamera>> cameras;
    for (size_t i = afterIntro ? 1 : 0; i < entries->size(); ++i) {
        cameras.push_back(std::make_unique<CCamera>((*entries)[i]));
        // The handler ignores which camera ended: OnListCameraEnd goes on from the list's own
        // index.
        cameras.back()->onEnd.Add([this, list](CCamera&) { OnListCameraEnd(list); });
    }

    const std::lock_guard lock(m_mutex);
    List& target = ListOf(list);
    // Starting from an empty Stage list, an intro of 3 cameras sets count to 3, and a following
    // set of 5 entries adds 4, making 7. Index returns to 0, so the intro plays first.
    target.count = (afterIntro ? target.count : 0) + cameras.size();
    target.index = 0;
    std::move(cameras.begin(), cameras.end(), std::back_inserter(target.cameras));
}

void CCameraMgr::LoadCameraSet(int id) {
    LoadSet(NameOf(kCameraSetNames, id), CameraListOfSet(id), false);
}

void CCameraMgr::LoadIntro(std::string_view intro, int id) {
    LoadSet(intro, CameraList::Stage, false);
    LoadSet(NameOf(kIntroCameraSetNames, id), id == kShowTimeIntroSet ? CameraList::Show : CameraList::Stage, true);
}

size_t CCameraMgr::GetListSize(CameraList list) const {
    const std::lock_guard lock(m_mutex);
    return m_lists[static_cast<size_t>(list)].cameras.size();
}

void CCameraMgr::ClearList(CameraList list) {
    const std::lock_guard lock(m_mutex);
    ListOf(list) = {};
}

// Pan is left out; ClearPanCameras empties it.
void CCameraMgr::ClearCameras() {
    for (const CameraList list :
         {CameraList::Stage, CameraList::Show, CameraList::Talent, CameraList::FamilyBattle, CameraList::Space})
        ClearList(list);
}

void CCameraMgr::ClearPanCameras() {
    ClearList(CameraList::Pan);
}

void CCameraMgr::ResetListFlags() {
    const std::lock_guard lock(m_mutex);
    m_bStagePlaying = false;
    m_bSpaceStarted = false;
    m_bSpaceHold = false;
}

void CCameraMgr::StartList(CameraList list) {
    // m_mutex has to be recursive: StartStageCameras, for one, calls this while holding it.
    const std::lock_guard lock(m_mutex);
    List& playing = ListOf(list);
    if (playing.index >= playing.count) return;
    playing.cameras[playing.index]->Restart();
    ChangeCamera(playing.cameras[playing.index].get());
}

void CCameraMgr::OnListCameraEnd(CameraList list) {
    // Stopping here leaves the index on the camera that ended and does not raise onCameraEnd.
    if (list == CameraList::Stage && m_bStopAtEnd) {
        m_offset = {};
        m_bStagePlaying = false;
        m_bStageHold = true;
        m_nStageEnded = 1;
        return;
    }
    List& playing = ListOf(list);
    onCameraEnd.Invoke(static_cast<int>(playing.index));
    // The increment must stay left of the && so that it runs for every list. After the last of 3
    // cameras the index becomes 3: Stage wraps to 0, while Pan stays at 3, StartList does nothing
    // and IsPanFinished turns true.
    if (++playing.index >= playing.count && Loops(list)) playing.index = 0;
    if (playing.index < playing.count) m_bApplyOffset = true;
    StartList(list);
}

// Goes back one camera and lets that one end, which plays the interrupted camera from its start.
void CCameraMgr::Replay(CameraList list) {
    // From index 2 this steps to 1; OnListCameraEnd then reports 1 as ended and restarts 2. The
    // test keeps the unsigned index from wrapping below zero.
    size_t& index = ListOf(list).index;
    if (index > 0) --index;
    OnListCameraEnd(list);
}

void CCameraMgr::StartStageCameras() {
    const std::lock_guard lock(m_mutex);
    m_nStageEnded = 0;
    m_bStagePlaying = true;
    StartList(CameraList::Stage);
    m_bStageHold = false;
}

void CCameraMgr::SetStageCameraHold(bool hold) {
    const std::lock_guard lock(m_mutex);
    m_bStageHold = hold;
    if (!hold && m_bStagePlaying) Replay(CameraList::Stage);
}

void CCameraMgr::StartInterlude(CameraList list) {
    StartList(list);
    m_bStageHold = true;
}

void CCameraMgr::StopInterlude(CameraList list) {
    const std::lock_guard lock(m_mutex);
    // Dropped first, so that no interlude camera stays current when the stage is not playing and
    // nothing gets replayed.
    m_pCurrent = nullptr;
    ListOf(list).index = 0;
    SetStageCameraHold(false);
}

void CCameraMgr::StartSpaceCameras() {
    const std::lock_guard lock(m_mutex);
    m_bSpaceStarted = true;
    StartList(CameraList::Space);
    m_bSpaceHold = false;
}

void CCameraMgr::SetSpaceCameraHold(bool hold) {
    const std::lock_guard lock(m_mutex);
    m_bSpaceHold = hold;
    if (!hold && m_bSpaceStarted) Replay(CameraList::Space);
}

bool CCameraMgr::IsPanFinished() const {
    const std::lock_guard lock(m_mutex);
    const List& pan = m_lists[static_cast<size_t>(CameraList::Pan)];
    // An empty list counts as finished, since 0 >= 0.
    return pan.index >= pan.count;
}
