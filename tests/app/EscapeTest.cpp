// The escape key on each dialog that a way leads to: it closes the dialog on top, unless the dialog is one of those
// that keep to their own buttons.

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/DlgBase.h"
#include "base/Error.h"
#include "dialog/event/EventInquiresDlg.h"
#include "dialog/family/BadgeExchangeDlg.h"
#include "dialog/family/CheckInDlg.h"
#include "dialog/family/FamilyFortuneDlg.h"
#include "dialog/family/FamilyTextDlg.h"
#include "dialog/family/MessageBoardDlg.h"
#include "dialog/house/PhotoFrameDlg.h"
#include "dialog/plant/GetPlantDlg.h"
#include "dialog/plant/LingquDlg.h"
#include "dialog/plant/PlantGameDlg.h"
#include "dialog/play/MatchStatisStage.h"
#include "dialog/play/StatisticDlgVQ.h"
#include "drive/Harness.h"
#include "support/ScreenWays.h"
#include "support/TestPaths.h"

namespace {

/// The dialogs that the escape key leaves open: the family's boards and editors, the results of a key-sequence game
/// and of a stage match, the contest's events, the flower game, a replay's photo frame, and a harvest and its draw,
/// which are left only by claiming.
const std::type_index kKeptOpen[] = {
    typeid(CCheckInDlg),      typeid(CFamilyFortuneDlg),       typeid(CMessageBoardDlg),
    typeid(CAfficheAmendDlg), typeid(CFamilyNickNameAmendDlg), typeid(CBadgeExchangeDlg),
    typeid(CStatisticDlg_VQ), typeid(CMatchStatisStage),       typeid(CEventInquiresDlg),
    typeid(CPlantGameDlg),    typeid(CPhotoFrameDlg),          typeid(CGetPlantDlg),
    typeid(CLingquDlg),
};

class EscapeTest : public testing::TestWithParam<size_t> {};

TEST_P(EscapeTest, ClosesTheDialogOnTopUnlessItKeepsToItsButtons) {
    const ScreenWay& way = ScreenWays()[GetParam()];
    CHarness client(SampleGameDir(), HarnessSetup{});
    client.LogIn(AccountFor(&way, "escape"));
    ASSERT_TRUE(FollowWay(client, way)) << way.name << " was not reached";
    client.Wait(1000);
    CDlgBase* dialog = CQelUIMgr::Get().GetEscapeDialog();
    if (!dialog) GTEST_SKIP() << "the key goes to the screen on " << way.name;

    const std::type_index kind = typeid(*dialog);
    const bool keptOpen = std::ranges::find(kKeptOpen, kind) != std::end(kKeptOpen);
    bool closed = false;
    dialog->OnClosed.Add([&closed] { closed = true; });
    // A dialog that the key leads away from goes with its screen, and is not told.
    const CLifetime::Watch alive = dialog->Lifetime().Observe();
    client.Key(kKeyEscape);
    client.Wait(1000);
    EXPECT_EQ(closed || alive.expired(), !keptOpen) << way.name << ": " << kind.name();
}

INSTANTIATE_TEST_SUITE_P(Ways, EscapeTest, testing::Range(size_t{0}, ScreenWays().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             return TestNameOf(ScreenWays()[info.param].name);
                         });

}  // namespace
