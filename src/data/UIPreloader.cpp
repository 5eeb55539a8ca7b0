/*
 * Runs a worker thread that loads the picture folders of requested screens in advance. Request
 * marks a screen in the table, Run picks a marked one, and PreloadState loads its folders except
 * those the current screen already has. The mutex is released during loading, so the flags and the
 * current screen that loading reads are atomic. A preload that gives way or fails drops every
 * entry and the worker waits for the next request; one that completes ends the worker until Start
 * is called again.
 */
#include "data/UIPreloader.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "base/Log.h"
#include "system/render/UIPicMgr.h"

namespace {

struct Folder {
    const char* name;
    StateId unlessIn = StateId::None;  ///< The screen that has it loaded already.
};

constexpr StateId kHall = StateId::CommunityHall;
constexpr StateId kSelection = StateId::LobbySel;

// clang-format off
constexpr Folder kServerSelectFolders[] = {
    {"TeachingDlg\\"}, {"NewPlayerDlg\\"}, {"LobbyselHelp\\"},
    {"MerryDlg\\", kHall}, {"IntimateFriend\\", kHall}, {"GamingDlg\\", kHall}, {"StateCommunityHall\\", kHall},
    {"ActDlg\\", kHall}, {"ActiveDegree\\", kHall}, {"EventInquires\\", kHall}, {"lobbysel\\", kHall},
    {"MiniGame\\", kHall}, {"Partner\\", kHall}, {"AngelBadge\\", kHall}, {"CohabitDlg\\", kHall}};
// The arrow folder is shared with gameplay, so each of the two lists leaves it out while the
// other's screen is current.
constexpr Folder kRoomFolders[] = {
    {"room\\"}, {"roomdlg\\"}, {"invitedlg\\"}, {"Bubble2\\"}, {"myhousedlg\\"}, {"MoveUpHelp\\"},
    {"arrow\\", StateId::Gameplay}};
constexpr Folder kGamePlayFolders[] = {{"gameplay\\"}, {"PlayingExp\\"}, {"arrow\\", StateId::Room}, {"Statis\\"}};
constexpr Folder kKeySequenceFolders[] = {{"GamePlay_VQ\\"}};
constexpr Folder kShopFolders[] = {{"shop\\"}, {"shopdlg\\"}, {"Item2D_Pack_In_Shop\\"}};
constexpr Folder kHouseFolders[] = {{"My3dHouse\\"}, {"room\\"}, {"myhousedlg\\"}, {"arrow\\"}};
constexpr Folder kCommunityHallFolders[] = {
    {"MerryDlg\\", kSelection}, {"IntimateFriend\\", kSelection}, {"GamingDlg\\", kSelection},
    {"lobbysel\\", kSelection}, {"StateCommunityHall\\", kSelection}, {"ActDlg\\", kSelection},
    {"ActiveDegree\\", kSelection}, {"EventInquires\\", kSelection}, {"MiniGame\\", kSelection},
    {"Partner\\", kSelection}, {"AngelBadge\\", kSelection}, {"CohabitDlg\\", kSelection}};
constexpr Folder kFamilyCenterFolders[] = {{"FamilyCenter\\"}};

constexpr const char* kUnloadedForGamePlay[] = {
    "lobbydlg\\", "maildlg\\", "itemdlg\\", "Item2D_Pack\\", "MatchItems\\", "RefineDlg\\", "TreasureHouse\\",
    "RightsGame\\", "RainbowDlg\\"};
// clang-format on

std::span<const Folder> FoldersOf(StateId id) {
    switch (id) {
    case StateId::LobbySel: return kServerSelectFolders;
    case StateId::Room: return kRoomFolders;
    case StateId::Gameplay: return kGamePlayFolders;
    case StateId::GamePlayVQ: return kKeySequenceFolders;
    case StateId::Shop:
    case StateId::ShopSecondEntry: return kShopFolders;
    case StateId::MyHouse: return kHouseFolders;
    case StateId::CommunityHall: return kCommunityHallFolders;
    case StateId::FamilyCenter: return kFamilyCenterFolders;
    default: return {};
    }
}

}  // namespace

void CUIPreloader::Start() {
    // Joins a previous worker first; assigning to a joinable std::thread would terminate the
    // program.
    Reset();
    // Set before the thread exists, so that MustWait does not drop a request the new worker is
    // about to serve.
    m_bWorking = true;
    m_worker = std::thread(&CUIPreloader::Run, this);
}

void CUIPreloader::Reset() {
    if (m_worker.joinable()) {
        {
            const std::lock_guard lock(m_mutex);
            // Set under the mutex, or the worker could check its wait condition just before, miss
            // the notification and sleep on while join waits for it.
            m_bStop = true;
        }
        m_changed.notify_all();
        m_worker.join();
    }
    m_entries = {};
    m_currentId = StateId::Login;
    m_bStop = m_bAbort = false;
}

// Also renews a dropped or preloaded entry. An id beyond the table throws std::out_of_range.
void CUIPreloader::Request(StateId id) {
    const std::lock_guard lock(m_mutex);
    m_entries.at(static_cast<size_t>(id)) = PreloadStatus::Requested;
    m_changed.notify_all();
}

PreloadStatus CUIPreloader::GetStatus(StateId id) const {
    const std::lock_guard lock(m_mutex);
    return m_entries.at(static_cast<size_t>(id));
}

void CUIPreloader::WaitUntilIdle() const {
    std::unique_lock lock(m_mutex);
    // Returns at once when no worker runs, even if a request is left over.
    m_changed.wait(lock, [this] { return !m_bWorking || !HasRequest(); });
}

void CUIPreloader::SetCurrentState(StateId id) {
    m_currentId = IsOnlineState(id) ? id : StateId::Login;
}

bool CUIPreloader::MustWait() {
    const std::lock_guard lock(m_mutex);
    PreloadStatus& status = m_entries[static_cast<size_t>(m_currentId.load())];
    // With no worker the request would never be answered and the screen would wait for ever.
    if (status == PreloadStatus::Requested && !m_bWorking) status = PreloadStatus::Dropped;
    return status == PreloadStatus::Requested;
}

void CUIPreloader::OnScreenReady() {
    // Clears an abort left by the switch that led here, which would otherwise cancel the next
    // preload at once.
    m_bAbort = false;
    if (m_currentId == StateId::Login) Request(StateId::LobbySel);
}

bool CUIPreloader::HasRequest() const {
    return std::find(m_entries.begin(), m_entries.end(), PreloadStatus::Requested) != m_entries.end();
}

void CUIPreloader::Run() {
    std::unique_lock lock(m_mutex);
    for (bool done = false; !done;) {
        m_changed.wait(lock, [this] { return m_bStop || HasRequest(); });
        if (m_bStop) break;
        // Takes the lowest StateId, not the oldest request. The entry stays Requested while it
        // loads, so MustWait keeps holding that screen back.
        const auto entry = std::find(m_entries.begin(), m_entries.end(), PreloadStatus::Requested);

        lock.unlock();
        done = PreloadState(static_cast<StateId>(entry - m_entries.begin()));
        lock.lock();

        if (done) *entry = PreloadStatus::Preloaded;
        else m_entries.fill(PreloadStatus::Dropped);
        // Wakes WaitUntilIdle, which shares this condition variable with the worker.
        m_changed.notify_all();
    }
    m_bWorking = false;
    m_changed.notify_all();
}

bool CUIPreloader::PreloadState(StateId id) try {
    CUIPicMgr& pictures = CUIPicMgr::Get();
    std::vector<std::string_view> folders;
    for (const Folder& folder : FoldersOf(id))
        if (folder.unlessIn != m_currentId) folders.emplace_back(folder.name);
    // This check only reads the abort flag, leaving it set for giveWay to see. The result is kept
    // in a variable so that it lives until the loading below is over.
    const CTexturePrefetch checked = pictures.PrefetchFolders(folders, [this] { return m_bStop || m_bAbort; });
    // The exchange consumes the abort, so one switch cancels one preload and not the next as well.
    const auto giveWay = [this] { return m_bStop || m_bAbort.exchange(false); };
    for (const std::string_view folder : folders) {
        if (!pictures.LoadPics(folder, giveWay)) return false;
    }
    // Reached only when all the gameplay folders have loaded; a preload that gave way unloads
    // nothing.
    if (id == StateId::Gameplay) {
        for (const char* folder : kUnloadedForGamePlay) pictures.UnloadPics(folder);
    }
    return true;
} catch (const std::exception& error) {
    // The screen that needs the folder will meet the same error, and report it to the player.
    LogWarning("CUIPreloader::PreloadState", "%s", error.what());
    // An exception that left the thread's function would end the program; false merely makes Run
    // drop the requests.
    return false;
}
