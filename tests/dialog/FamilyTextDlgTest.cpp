/*
 * Opens the notice editor and the member title editor on blank screens and drives them by script.
 * In both, Escape leaves the dialog shown, while saving sends its message and closes it. The texts
 * expected in the messages come from the family data or the opening argument, so nothing is typed.
 */
#include "dialog/family/FamilyTextDlg.h"

#include "2DControl/QelUIMgr.h"
#include "data/family/FamilyMgr.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

using FamilyTextDlgTest = CClientTest;

TEST_F(FamilyTextDlgTest, TheNoticeEditorStartsWithTheNoticeAndEscapeLeavesItOpen) {
    IState& screen = StartOnBlankScreen(StateId::FamilyRoom);
    CFamilyMgr::Get().m_ownFamily.notice = "今晚八点集合";
    // The family room brings the notice editor's pictures.
    CUIPicMgr::Get().LoadPics("AfficheAmend\\");
    screen.Open<CAfficheAmendDlg>();
    Play(R"(
        expect-text amendaffiche "今晚八点集合"
        key Escape
        wait 200
        expect-shown amendaffiche
        click save
        expect-sent 7533 str:"今晚八点集合"
        expect-hidden amendaffiche
    )");
}

TEST_F(FamilyTextDlgTest, AnEmptyTitleIsSentForTheMemberAndCancelSendsNothing) {
    IState& screen = StartOnBlankScreen(StateId::FamilyCenter);
    screen.Open<CFamilyNickNameAmendDlg>("阿峰");
    Play(R"(
        expect-shown amend
        key Escape
        wait 200
        expect-shown amend
        click save
        expect-sent 7567 str:"阿峰" str:""
        expect-hidden amend
    )");
    screen.Open<CFamilyNickNameAmendDlg>("糖糖");
    // The save above already sent a 7567, so the record is cleared before checking that cancelling
    // sends none.
    Play("forget-sent\nexpect-shown amend\nclick cancel\nexpect-hidden amend\nexpect-not-sent 7567");
}

}  // namespace
