#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "dialog/lobby/QuickEnterDlg.h"
#include "dialog/lobby/RoomCreateDlg.h"
#include "net/msg/LoveHouse.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

LoveHouseInfoReply LoveHouse(uint8_t closed) {
    LoveHouseInfoReply reply;
    reply.houseId = 7;
    reply.information.closed = closed;
    return reply;
}

void ClearRoomName() {
    auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(CQelUIMgr::Get().FindControl("roomname"));
    ASSERT_TRUE(edit);
    edit->SetText("");
}

// The blank screen has no own record, so the name is the one for nobody. The player lives alone until told otherwise.
TEST_F(CClientTest, ARoomGoesIntoTheLoveHouseOnlyWhileItIsOpen) {
    IState& screen = StartOnBlankScreen(StateId::CommunityHall, "single-tester");
    screen.Open<CRoomCreateDlg>();
    // Until the server has answered, neither box can be chosen; without a house only the studio can.
    Play("expect-disabled NorHouse\nexpect-disabled CohHouse\nexpect-sent 13020\nexpect-enabled NorHouse");
    Play("expect-disabled CohHouse\nclick mode\nexpect-disabled NorHouse\nexpect-disabled Dialog-OK");
    // An answer while the list is open frees the boxes at once, and prefers the love house.
    Client().Push(LoveHouse(0));
    Play(R"(expect-enabled CohHouse
            expect-enabled NorHouse
            expect-shown NewSign4Monster
            click-at 400 374
            expect-text currmode "炫彩模式"
            expect-hidden NewSign4Monster
            expect-enabled CohHouse
            click password
            type "42"
            click Dialog-OK
            expect-sent 2004 str:"Tarvio的舞蹈室" str:"42" u8:3 u8:1)");

    // The game is remembered; a closed house counts as none.
    screen.Open<CRoomCreateDlg>();
    Play("expect-text currmode \"炫彩模式\"\nexpect-sent 13020\nexpect-enabled NorHouse");
    Client().Push(LoveHouse(1));
    Play("wait 50\nexpect-disabled CohHouse\nexpect-enabled NorHouse\nclick Dialog-OK");
    Play("expect-sent 2004 str:\"Tarvio的舞蹈室\" str:\"\" u8:3 u8:0");
}

TEST_F(CClientTest, ARoomNameIsCutWholeAndAnEmptyOneGetsTheDefault) {
    IState& screen = StartOnBlankScreen();
    screen.Open<CRoomCreateDlg>();
    Play("expect-shown roomname");
    ClearRoomName();
    // 25 bytes: the last character does not fit and is left out whole.
    Play(R"(click roomname
            type "a舞舞舞舞舞舞舞舞舞舞舞舞"
            click Dialog-OK
            expect-sent 2004 str:"a舞舞舞舞舞舞舞舞舞舞舞" str:"")");
    screen.Open<CRoomCreateDlg>();
    Play("expect-shown roomname");
    ClearRoomName();
    Play("click Dialog-OK\nexpect-sent 2004 str:\"Tarvio的舞蹈室\"");
}

struct QuickEnterCase {
    const char* clicks;
    std::optional<ModeFamily> game;
    std::optional<QuickEnterChoice::Modes> modes;
};

class QuickEnterTest : public CClientTest, public testing::WithParamInterface<QuickEnterCase> {};

TEST_P(QuickEnterTest, TheChoiceIsWhatThePlayerPicked) {
    std::optional<QuickEnterChoice> choice;
    IState& screen = StartOnBlankScreen();
    CUIPicMgr::Get().LoadPics("StateCommunityHall\\");
    screen.Open<CQuickEnterDlg>().Then([&](CQuickEnterDlg& dialog) {
        if (dialog.IsConfirmed()) choice = dialog.GetChoice();
    });
    Play(std::string("expect-shown btn_OK\n") + GetParam().clicks + "\nclick btn_OK\nexpect-hidden btn_OK\nwait 100");
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->game, GetParam().game);
    EXPECT_EQ(choice->modes.has_value(), GetParam().modes.has_value());
    if (choice->modes && GetParam().modes) {
        EXPECT_EQ(choice->modes->room, GetParam().modes->room);
        EXPECT_EQ(choice->modes->play, GetParam().modes->play);
    }
}

// Before any game is picked, the mode list's one entry stands for every chart game. The lists' entries are 22 high.
INSTANTIATE_TEST_SUITE_P(
    LobbyDlgs, QuickEnterTest,
    testing::Values(QuickEnterCase{"wait 100", std::nullopt, std::nullopt},
                    QuickEnterCase{"click dragdown_1\nclick-at 466 254", ModeFamily::None, std::nullopt},
                    QuickEnterCase{"click dragdown_2\nclick-at 310 276\nclick dragdown_1\nclick-at 466 342",
                                   ModeFamily::None, QuickEnterChoice::Modes{RoomMode::Normal, PlayMode::Reverse}},
                    QuickEnterCase{"click dragdown_2\nclick-at 310 298\nclick dragdown_1\nclick-at 466 254",
                                   ModeFamily::SkyDance, std::nullopt},
                    QuickEnterCase{"click dragdown_2\nclick-at 310 254\nclick dragdown_1\nclick-at 466 254",
                                   std::nullopt, std::nullopt}));

}  // namespace
