/*
 * Checks the rules of the family screen: which actions one member may take on another, how members
 * and applicants are sorted, and where an applicant's card gets its gender. The first two call
 * plain functions on made-up data. The last plays a script in a running client and then looks into
 * the dialog that it opened.
 */
#include <gtest/gtest.h>

#include "dialog/card/PlayerInformationDlg.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/family/FamilyCentreOwn.h"
#include "support/ClientTest.h"

namespace {

using enum MemberAction;

TEST(FamilyCentre, TheMemberMenuFollowsBothDuties) {
    struct Case {
        // Duties rank 255, 2, 1, 0 from the head down, as the actions offered show.
        uint8_t own, target;
        std::vector<MemberAction> actions;
    };
    const Case cases[] = {
        {255, 255, {PlayerInfo, ChangeTitle}},
        {255, 2, {PlayerInfo, ChangeTitle, TransferHead, DemoteViceHead, Expel}},
        {255, 1, {PlayerInfo, ChangeTitle, AppointViceHead, DemoteManager, Expel}},
        {255, 0, {PlayerInfo, AppointManager, Expel}},
        {2, 0, {PlayerInfo, AppointManager}},
        {2, 1, {PlayerInfo, DemoteManager}},
        {2, 2, {PlayerInfo}},
        {2, 255, {PlayerInfo}},
        {1, 0, {PlayerInfo}},
        {0, 255, {PlayerInfo}},
        {3, 0, {}},
        {255, 7, {}},
    };
    // Vectors are compared element by element, so the order of the menu counts too. An unknown
    // duty on either side, such as 3 or 7, gives no menu at all.
    for (const Case& c : cases) {
        EXPECT_EQ(MemberActionsFor(c.own, c.target), c.actions) << int{c.own} << " on " << int{c.target};
    }
}

TEST(FamilyCentre, MembersGoByDutyThenLevelAndApplicantsByLevel) {
    std::vector<FamilyMember> members = {{.name = "a", .level = 50, .duty = 0},  {.name = "b", .level = -1, .duty = 1},
                                         {.name = "c", .level = 9, .duty = 255}, {.name = "d", .level = 60, .duty = 1},
                                         {.name = "e", .level = -1, .duty = 0},  {.name = "f", .level = 3, .duty = 2}};
    // Duty 255 comes first and level breaks ties: d and b share duty 1, and level 60 goes before
    // -1.
    SortFamilyMembers(members);
    std::string order;
    for (const FamilyMember& member : members) order += member.name;
    EXPECT_EQ(order, "cfdbae");
    // Sorts the same list again, now ignoring duty. Members b and e tie at level -1 and keep their
    // order from the first sort.
    SortFamilyApplicants(members);
    order.clear();
    for (const FamilyMember& member : members) order += member.name;
    EXPECT_EQ(order, "dacfbe");
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share a suite name.
class FamilyCentreClientTest : public CClientTest {};

// Applicants are in no player list of the channel: only the family's list knows that 莉莉 is a woman.
TEST_F(FamilyCentreClientTest, TheCardOfAnApplicantTakesTheGenderOfTheFamilysList) {
    Play(R"(
        include to-family-members.txt
        expect-text applymember "莉莉"
        click-row applymember 0 right
        click Apply_Pop0
        expect-shown WinPlayerInfo
    )");
    const auto* card = CStateMgr::Get().GetCurrentState()->Dialogs().Find<CPlayerInformationDlg>();
    // Stops the test here if the script opened no card, as the next line dereferences the pointer.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetShownGender(), kFemale);
}

}  // namespace
