/*
 * Drives the help dialog by scripted clicks from its first picture to its last, one page back,
 * forward again and closed, checking at each stop which buttons show.
 */
#include "dialog/star/SuperStarHelpDlg.h"

#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

TEST_F(CClientTest, TheAgencysHelpPagesFourPicturesAndClosesFromTheLast) {
    StartOnBlankScreen();
    CUIPicMgr::Get().LoadPics("SuperStarDialog\\HelpDlg\\");
    CStateMgr::Get().GetCurrentState()->Open<CSuperStarHelpDlg>();
    Play(R"(
        expect-shown Lab_Page_BG
        expect-hidden Btn_HelpPre
        expect-shown Btn_HelpNext
        expect-hidden Btn_HelpClose
    )");
    EXPECT_TRUE(ShowsPicture(&Client().Control("Lab_Page_BG"), "SuperStarDialog\\HelpDlg\\help_LabPage_0.an"));
    // Two clicks lead from picture 0 to picture 2, an inner page: back shows, close does not yet.
    Play("click Btn_HelpNext\nclick Btn_HelpNext\nexpect-shown Btn_HelpPre\nexpect-hidden Btn_HelpClose");
    Play("click Btn_HelpNext\nexpect-hidden Btn_HelpNext\nexpect-shown Btn_HelpClose\nexpect-shown Btn_HelpPre");
    EXPECT_TRUE(ShowsPicture(&Client().Control("Lab_Page_BG"), "SuperStarDialog\\HelpDlg\\help_LabPage_3.an"));
    // Next must return after a step back, or the last page and its close button would be out of
    // reach.
    Play("click Btn_HelpPre\nexpect-shown Btn_HelpNext\nclick Btn_HelpNext\nclick Btn_HelpClose\nwait 500");
    Play("expect-hidden Lab_Page_BG");
}

}  // namespace
