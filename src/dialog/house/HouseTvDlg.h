#pragma once

#include <array>
#include <string>
#include <vector>

#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/Pager.h"
#include "2DControl/dialog/RadioGroup.h"
#include "system/render/TextureMgr.h"

/// The house's television: the saved replays and screenshots, ten to a page. It plays nothing itself: "Play" and
/// "Avi" leave the file's name in the session settings and close with the play request, which the screen that holds
/// the television then follows.
class CHouseTvDlg final : public CDlgBase {
public:
    /// A listed file. A replay's year has two digits, a screenshot's four.
    struct FileEntry {
        std::string name;               ///< Without its folder.
        std::array<int32_t, 6> date{};  ///< Year, month, day, hour, minute, second.
    };
    static constexpr const char* kPhotoFolder = "screensave";
    static constexpr int kRowsPerPage = 10;

    CHouseTvDlg();
    /// Read by the screen once the dialog has closed: a replay is to play, its file named in the session settings.
    bool IsPlayRequested() const { return m_bPlayRequested; }

    /// The replays of the record folder that can be read, newest first.
    static std::vector<FileEntry> LoadReplayList();
    /// The screenshots of their folder, newest first, dated by their names; a name that says no date sorts last.
    static std::vector<FileEntry> LoadScreenshotList();
    /// Whether `a` was made after `b`.
    static bool IsNewer(const FileEntry& a, const FileEntry& b);

private:
    enum Tab { kReplays, kPhotos };

    void Load() override;
    void OnTab(int tab);
    void OnPage();
    void FillPage();
    void OnRowSelect(int row);
    void ShowPhoto(const FileEntry& photo);
    void OnPlay();
    void OnRecordVideo();
    void OnDelete();

    std::vector<FileEntry>& Shown() { return m_nTab == kReplays ? m_replays : m_photos; }
    int& Selection() { return m_nTab == kReplays ? m_nReplaySel : m_nPhotoSel; }
    /// The selected replay, when the replay tab shows.
    const FileEntry* SelectedReplay() const;

    std::vector<FileEntry> m_replays, m_photos;
    int m_nReplaySel = -1, m_nPhotoSel = -1;
    int m_nTab = kReplays;
    bool m_bPlayRequested = false;
    bool m_bHoldFill = false;
    CtlHandle<Ctl2D::CCtlReportList> m_list;
    CRadioGroup m_tabs{*this};
    CPager m_pager{*this, kRowsPerPage};
    CTextureRef m_photoPicture;
};
