/*
 * Shows the help one picture at a time, with ShowPage keeping the page number, the picture and the
 * three buttons in step.
 */
#include "dialog/star/SuperStarHelpDlg.h"

#include "system/render/UIPicMgr.h"

CSuperStarHelpDlg::CSuperStarHelpDlg() : CAgencyDlg({.effects = DlgEffect::All, .closeOnEscape = true}) {}

void CSuperStarHelpDlg::Load() {
    LoadDlgLayout("SuperStarDialog\\HelpDlg\\HelpDlg.xml");
    OnClick("Btn_HelpClose", [this] { Close(); });
    OnClick("Btn_HelpPre", [this] { ShowPage(m_nPage - 1); });
    OnClick("Btn_HelpNext", [this] { ShowPage(m_nPage + 1); });
    ShowPage(0);
}

void CSuperStarHelpDlg::ShowPage(int page) {
    // A page out of range leaves everything as it was. On page 3, the last, the close button takes
    // the place of the next button.
    if (page < 0 || page >= kPages) return;
    m_nPage = page;
    PictureFrames frames;
    CUIPicMgr::Get().GetPicFormat(&frames, "SuperStarDialog\\HelpDlg\\help_LabPage_%d.an", page);
    Find("Lab_Page_BG").SetBackgroundFrames(frames);
    ShowCtrl("Btn_HelpPre", page > 0);
    ShowCtrl("Btn_HelpNext", page + 1 < kPages);
    ShowCtrl("Btn_HelpClose", page + 1 == kPages);
}
