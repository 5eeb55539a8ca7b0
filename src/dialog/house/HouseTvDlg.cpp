/*
 * Lists saved replays and screenshots on two tabs that share one report list, one pager and one
 * fill routine. Shown() and Selection() pick the current tab's files and selected index, so most
 * handlers work on either tab without asking which it is. Load reads both folders once and binds
 * the controls, and OnTab then draws the first page. After that a row click goes through
 * OnRowSelect, a page turn through OnPage and FillPage, and a deletion changes the vector and
 * hands the pager its new count. Play and Avi write to the session settings, set the play request
 * and close.
 */
#include "dialog/house/HouseTvDlg.h"

#include <algorithm>
#include <cstdio>

#include "2DControl/controls/CtlLabel.h"
#include "base/Log.h"
#include "net/msg/RoomTypes.h"
#include "platform/FileSystem.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"
#include "system/files/Pack.h"
#include "system/files/ReplayPeek.h"

using namespace Ctl2D;

namespace {

constexpr Color kDateColor = 0xFF7B0B42;
constexpr Color kPageColor = 0xFFFFF3F3;

/// The play modes whose replays cannot be shown. A key-sequence game keeps its own mode in the same byte.
constexpr PlayMode kUnplayableModes[] = {PlayMode::Tilt, PlayMode::MoveUp, PlayMode::Arrow};

std::string PathOf(std::string_view folder, const CHouseTvDlg::FileEntry& entry) {
    return Format("%s\\%s", folder, entry.name);
}

/// Whether the song of a replay is still offered, looked up in the list of the charts that it was played from.
bool IsSongOffered(const ReplayPeek& game) {
    // The same song code is looked up in a different list for each record kind. A kind that has no
    // list here counts as offered, so it is not refused.
    const CServerConfig& config = CServerConfig::Get();
    switch (game.recordKind) {
    case ReplayPeek::kNoteCharts:
        return FindSongByCode(game.songId, config.GetSongs(SongMode::Normal).open.all) != nullptr;
    case ReplayPeek::kKeySequence: return FindMusicInfo(game.songId, config.GetMusic().open) != nullptr;
    case ReplayPeek::kKelpoCharts:
        return FindSongByCode(game.songId, config.GetSongs(SongMode::Kelpo).open.all) != nullptr;
    default: return true;
    }
}

bool IsModePlayable(const ReplayPeek& game) {
    // The byte is compared with the room modes only after this test, because in a key-sequence
    // record an equal number would mean something else.
    if (game.recordKind == ReplayPeek::kKeySequence) return true;
    return std::ranges::find(kUnplayableModes, static_cast<PlayMode>(game.roomKind)) == std::end(kUnplayableModes);
}

}  // namespace

CHouseTvDlg::CHouseTvDlg()
    : CDlgBase({.layout = "MyHouseDlg\\HouseTvDlg.xml", .closeButton = "CloseDlg", .closeOnEscape = true}) {}

bool CHouseTvDlg::IsNewer(const FileEntry& a, const FileEntry& b) {
    // The arrays compare from the year down to the second, so {24,3,1,0,0,0} is newer than
    // {23,12,31,23,59,59}. Equal dates give false both ways, as sorting requires. Two-digit and
    // four-digit years do not meet, since each list is sorted by itself.
    return a.date > b.date;
}

std::vector<CHouseTvDlg::FileEntry> CHouseTvDlg::LoadReplayList() {
    std::vector<FileEntry> replays;
    for (std::string& name : FileSystem::List(kReplayFolder, ".rec")) {
        // The peek needs the name, so it comes before the name is moved into the entry. A file
        // that gives no peek is left out of the list.
        const std::optional<ReplayPeek> peek = PeekReplayFile(name);
        if (!peek) continue;
        replays.push_back({std::move(name), peek->dateTime});
    }
    // Stable, so files with equal dates keep the order in which the folder listed them.
    std::ranges::stable_sort(replays, IsNewer);
    return replays;
}

std::vector<CHouseTvDlg::FileEntry> CHouseTvDlg::LoadScreenshotList() {
    std::vector<FileEntry> photos;
    for (std::string& name : FileSystem::List(kPhotoFolder, ".bmp")) {
        FileEntry photo{std::move(name)};
        // "20240305_142530.bmp" gives {2024,3,5,14,25,30}. A name that matches only in part has
        // already written some fields, which is why a failed scan clears the whole date; zeros
        // then sort behind real dates.
        auto& d = photo.date;
        // Named by the screenshot's time; any other name keeps no date.
        if (std::sscanf(photo.name.c_str(), "%04d%02d%02d_%02d%02d%02d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]) != 6)
            d = {};
        photos.push_back(std::move(photo));
    }
    std::ranges::stable_sort(photos, IsNewer);
    return photos;
}

void CHouseTvDlg::Load() {
    m_list = Find<CCtlReportList>("TvList");
    Listen(m_list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnRowSelect(row); });
    OnClick("Play", [this] { OnPlay(); });
    OnClick("Avi", [this] { OnRecordVideo(); });
    OnClick("Delete", [this] { OnDelete(); });
    Find<CCtlLabel>("lblPage").SetTextColor(kPageColor);
    HideCtrl("WinPhoto");
    ShowCtrl("Avi");
    // A screenshot is as large as the screen.
    Find("LabelPhoto").With([](CCtlBase& picture) { picture.SetStretch(true); });

    m_replays = LoadReplayList();
    m_photos = LoadScreenshotList();
    // The newest file starts out selected, and -1 stands for an empty list.
    m_nReplaySel = m_replays.empty() ? -1 : 0;
    m_nPhotoSel = m_photos.empty() ? -1 : 0;

    m_pager.Bind({.previous = "PageLeft", .next = "PageRight", .label = "lblPage", .labelFormat = "%d / %d"},
                 [this] { FillPage(); });
    // OnPage reads the page that the pager has turned to, so these handlers are added after the
    // pager is bound to the same buttons.
    for (const char* button : {"PageLeft", "PageRight"}) OnClick(button, [this] { OnPage(); });
    m_tabs.Bind({"Movie", "Photo"}, [this](int tab) { OnTab(tab); });
    OnTab(kReplays);
}

void CHouseTvDlg::OnTab(int tab) {
    // Set before Shown() and Selection() are used below, because both choose by m_nTab.
    m_nTab = tab == kPhotos ? kPhotos : kReplays;
    m_tabs.Select(m_nTab);
    // One fill, of the selection's page.
    m_bHoldFill = true;
    // Giving the pager a count calls FillPage, which returns early while the hold is on; otherwise
    // the list would be drawn once for whatever page the other tab had left.
    m_pager.SetItemCount(Shown().size());
    m_bHoldFill = false;
    // Selection 23 opens page 2, counted from 0. An empty tab's -1 is raised to 0 and opens page
    // 0.
    m_pager.SetPage(std::max(Selection(), 0) / kRowsPerPage);
}

void CHouseTvDlg::OnPage() {
    // The pager has turned the page; the turn selects its first file.
    if (Shown().empty()) return;
    // Page 2 selects file 20. The pager's own fill ran while the selection was still on the old
    // page, so a second fill is needed to mark the row.
    Selection() = m_pager.GetPage() * kRowsPerPage;
    FillPage();
}

void CHouseTvDlg::FillPage() {
    CCtlReportList* list = m_list.Get();
    if (!list || m_bHoldFill) return;
    list->DeleteAllItems();
    const std::vector<FileEntry>& files = Shown();
    // ItemAt turns a slot of the page into an index in the files, and the loop ends at the first
    // slot that has none, so a short last page needs no count of its own.
    for (int slot = 0; const std::optional<size_t> item = m_pager.ItemAt(slot); ++slot) {
        const auto& d = files[*item].date;
        // A replay keeps the year in two digits.
        const char* format = m_nTab == kReplays ? "20%02d年%02d月%02d日 %d:%d:%d" : "%02d年%02d月%02d日 %d:%d:%d";
        const int row = list->InsertItem("");
        list->SetItemText(row, 1, Format(format, d[0], d[1], d[2], d[3], d[4], d[5]), {}, kDateColor);
    }
    list->UpdateScrollBar();

    if (m_nTab == kReplays) {
        ShowCtrl("Play");
        EnableCtrl("Play", !m_replays.empty());
        EnableCtrl("Avi", !m_replays.empty());
        HideCtrl("WinPhoto");
    } else {
        DisableCtrl("Play");
        DisableCtrl("Avi");
        ShowCtrl("WinPhoto");
        // The picture stays hidden until ShowPhoto has loaded one, so an empty tab shows an empty
        // photo window.
        HideCtrl("LabelPhoto");
    }
    const int selected = Selection();
    // File 23 is row 3 of page 2, and it is marked only while that page shows. OnRowSelect is
    // called as well, to load the photo or to set the Avi button for the selected replay.
    if (selected >= 0 && selected / kRowsPerPage == m_pager.GetPage()) {
        list->SelectItem(selected % kRowsPerPage);
        OnRowSelect(selected % kRowsPerPage);
    }
}

void CHouseTvDlg::OnRowSelect(int row) {
    // Row 3 on page 2 is file 23. A row without a file changes nothing.
    const std::optional<size_t> item = m_pager.ItemAt(row);
    if (!item) return;
    Selection() = static_cast<int>(*item);
    const FileEntry& file = Shown()[*item];
    if (m_nTab == kPhotos) return ShowPhoto(file);
    // Key-sequence games are not filmed.
    const std::optional<ReplayPeek> peek = PeekReplayFile(file.name);
    // This may take back the Avi state that FillPage has just set. A replay that cannot be peeked
    // keeps the button enabled.
    EnableCtrl("Avi", !peek || !peek->IsKeySequence(ReplayPeek::kLatestVersion));
}

void CHouseTvDlg::ShowPhoto(const FileEntry& photo) {
    const std::string path = PathOf(kPhotoFolder, photo);
    // The old picture is dropped and hidden before the checks, so a missing or damaged file does
    // not leave the previous photo under the new selection.
    m_photoPicture = CTextureRef();
    HideCtrl("LabelPhoto");
    if (!FileSystem::IsFile(path)) return Notice(Format("找不到截图 %s", photo.name));
    {
        // Screenshots are loose files of the installation folder.
        const CPackScope pack;
        m_photoPicture = CTextureRef(CTextureMgr::Get().LoadTexture(path));
    }
    if (!m_photoPicture.Get()) return Notice(Format("截图 %s 已损坏", photo.name));
    Find("LabelPhoto").SetBackgroundFrames({CTextureMgr::Get().FillPictureRect(m_photoPicture)}).Show();
}

const CHouseTvDlg::FileEntry* CHouseTvDlg::SelectedReplay() const {
    // The pointer goes into m_replays, so it holds only until that vector changes.
    if (m_nTab != kReplays || m_nReplaySel < 0 || static_cast<size_t>(m_nReplaySel) >= m_replays.size()) return nullptr;
    return &m_replays[static_cast<size_t>(m_nReplaySel)];
}

void CHouseTvDlg::OnPlay() {
    const FileEntry* replay = SelectedReplay();
    if (!replay) return;
    // The name is stored before the checks and stays there after a refusal; m_bPlayRequested is
    // what tells the screen whether to act on it.
    CClientConfig::Get().Session().replayFile = replay->name;
    m_bPlayRequested = true;
    // A file that cannot be read is the replay screen's to report.
    if (const std::optional<ReplayPeek> peek = PeekReplayFile(replay->name)) {
        if (!IsModePlayable(*peek)) {
            m_bPlayRequested = false;
            // Returns without closing, so the player can pick another replay.
            return Notice("该模式不支持录像播放");
        }
        if (!IsSongOffered(*peek)) {
            m_bPlayRequested = false;
            Notice("对不起，这首歌曲已经下架");
        }
    }
    Close();
}

void CHouseTvDlg::OnRecordVideo() {
    const FileEntry* replay = SelectedReplay();
    if (!replay) return;
    CClientConfig::Get().Session().replayFile = replay->name;
    const std::optional<ReplayPeek> peek = PeekReplayFile(replay->name);
    if (peek && !IsSongOffered(*peek)) return Notice("对不起，这首歌曲已经下架");
    m_bPlayRequested = true;
    // Set only after the song check, so a refusal leaves the session's recording flag untouched.
    CClientConfig::Get().Session().recordVideo = true;
    Close();
}

void CHouseTvDlg::OnDelete() {
    std::vector<FileEntry>& files = Shown();
    // A reference to the tab's own index, so the assignment after the erase updates the member
    // itself.
    int& selected = Selection();
    if (selected < 0 || static_cast<size_t>(selected) >= files.size()) return;
    const auto doomed = files.begin() + selected;
    const std::string path = PathOf(m_nTab == kReplays ? kReplayFolder : kPhotoFolder, *doomed);
    // A file that is already gone leaves the list too; one that stays, stays listed.
    if (!FileSystem::Remove(path) && FileSystem::IsFile(path)) {
        LogWarning("CHouseTvDlg::OnDelete", "cannot remove %s", path);
        return Notice(Format("无法删除文件 %s", doomed->name));
    }
    files.erase(doomed);
    // The index now names the file that followed the deleted one. Deleting the last of five turns
    // 4 into 3, and deleting the only file turns 0 into -1.
    selected = std::min(selected, static_cast<int>(files.size()) - 1);
    if (m_nTab == kPhotos && selected < 0) m_photoPicture = CTextureRef();
    // The new count makes the pager refill the list, and that also reselects the row and loads its
    // photo.
    m_pager.SetItemCount(files.size());
}
