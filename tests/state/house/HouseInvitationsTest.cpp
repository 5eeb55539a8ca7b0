/*
 * Puts the love house's invitations through their exchanges by pushing server messages at a test
 * client, then reading the message box, the open dialogs and what was sent back. The fixture
 * starts a blank screen, marks the player as resident 1 and builds the residents before the
 * invitations that work with them. The residents' records are not seated at the start, since the
 * photo booth has to be seen refusing without them. The last tests turn to the player menu: its
 * notices, its place on the screen and the stacking of its entries.
 */
#include "state/house/HouseInvitations.h"

#include "2DControl/QelUIMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/house/PhotoSticker.h"
#include "net/msg/Friend.h"
#include "net/msg/PhotoBooth.h"
#include "state/State.h"
#include "state/common/PlayerMenu.h"
#include "state/house/HousePlayerMenu.h"
#include "state/house/LoveHouseResidents.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

constexpr InterMotionCard kHug{.interaction = 7, .code = 101182, .subIndex = 0};

/// The invitations and the menu of the love house on a screen of their own, the player being resident 1.
class HouseInvitationsTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen(StateId::CohabitHouse);
        // What the house loads for its menus.
        CUIPicMgr::Get().LoadPics("My3dHouse\\");
        m_pOwn = &FetchOwnRecord();
        m_pMika = &CPlayerInfoMgr::Get().FindOrAddPlayer("美嘉");
        m_pMika->m_szName = "美嘉";
        // The indices alone are set here and the resident table stays unfilled. The answer to an
        // invitation carries the own index, so the motion test expects 1 in `resident`.
        CCohabitHouseData& house = CCohabitHouseData::Get();
        house.m_byOwnIndex = 1;
        house.m_byPartnerIndex = 0;
        m_pResidents = std::make_unique<CLoveHouseResidents>(*m_pScreen);
        m_pInvitations = std::make_unique<CHouseInvitations>(*m_pScreen, *m_pResidents);
    }
    void TearDown() override {
        // The invitations were built with the residents, so they go first, and both go before the
        // base class takes the client down.
        m_pInvitations.reset();
        m_pResidents.reset();
        CClientTest::TearDown();
    }

    // The order follows the indices from SetUp: the partner at 0, the player at 1.
    void SeatResidents() { CCohabitHouseData::Get().m_apResident = {m_pMika, m_pOwn}; }

    IState* m_pScreen = nullptr;
    CPlayerInfo* m_pOwn = nullptr;
    CPlayerInfo* m_pMika = nullptr;
    std::unique_ptr<CLoveHouseResidents> m_pResidents;
    std::unique_ptr<CHouseInvitations> m_pInvitations;
};

TEST_F(HouseInvitationsTest, AnInvitationToAMotionIsPutToThePlayerAndTheAnswerCarriesTheCardBack) {
    // Declining is answered too: both clicks send the same message, with the same card, and differ
    // in `accepted`.
    for (const bool yes : {true, false}) {
        Client().Push(InterMotionInvite{"美嘉", kHug});
        Client().ExpectBox("美嘉邀请您播放激情拥抱交互动作,您是否愿意？");
        Client().Click(yes ? "Dialog-Yes" : "Dialog-No");
        const auto answer = Client().ExpectSent<InterMotionAnswer>();
        EXPECT_EQ(answer.accepted, yes);
        EXPECT_EQ(answer.card.interaction, 7);
        EXPECT_EQ(answer.card.code, 101182);
        EXPECT_EQ(answer.resident, 1);
    }
}

TEST_F(HouseInvitationsTest, TheInvitersSideHearsWhyAMotionDidNotStart) {
    const struct {
        int32_t result;
        // No text means that no box opens at all, as for -9 and for the success value 0.
        std::optional<std::string_view> text;
    } cases[] = {
        {-1, "该卡片未装备"}, {-2, "未找到该玩家"}, {-3, "玩家昵称不符"}, {-9, {}}, {0, {}},
    };
    for (const auto& c : cases) {
        // A box left from the case before would be read as the text of a case that expects none.
        CQelUIMgr::Get().CloseMessageBox();
        // A refusal by a resident without a figure names nobody.
        Client().Push(InterMotionResult{.result = c.result, .name = "美嘉", .resident = 0});
        Client().Wait(20);
        EXPECT_EQ(Client().BoxText(), c.text) << c.result;
    }
}

TEST_F(HouseInvitationsTest, ThePhotoBoothOpensAsHostOrGuestOnlyWithBothResidentsRecords) {
    // The request goes out although no records are seated yet; they matter once the booth is to
    // open.
    m_pInvitations->InviteToPhoto();
    Client().ExpectSent(BoothInviteReq::kId);
    const struct {
        int32_t result;
        std::string_view text;
    } replies[] = {
        {0, "邀请已经发送，等待对方回复"}, {-1, "对方正在进行游戏!"}, {-2, "对不起，同屋室友不在爱的小屋中，无法拍摄"}};
    for (const auto& reply : replies) {
        Client().Push(BoothInviteAck{reply.result});
        Client().ExpectBox(reply.text);
    }

    // The second value is the partner's answer: 0 declines, 1 accepts. Acceptance without the
    // records ends in the same text as reply -2 and opens no dialog.
    Client().Push(BoothAnswered{"美嘉", 0});
    Client().ExpectBox("美嘉 婉拒了您的拍照请求");
    Client().Push(BoothAnswered{"美嘉", 1});
    Client().ExpectBox("对不起，同屋室友不在爱的小屋中，无法拍摄");
    EXPECT_FALSE(m_pScreen->Dialogs().IsOpen<CPhotoSticker>()) << "the booth shows nobody without the records";

    SeatResidents();
    Client().Push(BoothAnswered{"美嘉", 1});
    Client().Expect("the host's booth", [this] { return m_pScreen->Dialogs().IsOpen<CPhotoSticker>(); });
    // The host's booth has to be gone, or the later check for the guest's booth would pass on the
    // old dialog.
    m_pScreen->Dialogs().DismissAll();

    Client().Push(BoothInvitation{"美嘉"});
    Client().ExpectBox("美嘉 想和你拍摄大头照，是否同意？");
    Client().Click("Dialog-Yes");
    EXPECT_EQ(Client().ExpectSent<BoothInviteAnswer>().accepted, 1);
    // A result of 1 refuses even though both records are seated by now; 0 opens the booth.
    Client().Push(BoothOpenAck{1});
    Client().ExpectBox("对不起，同屋室友不在爱的小屋中，无法拍摄");
    Client().Push(BoothOpenAck{0});
    Client().Expect("the guest's booth", [this] { return m_pScreen->Dialogs().IsOpen<CPhotoSticker>(); });
}

TEST_F(HouseInvitationsTest, TheMenusRequestsAreAnsweredInNotices) {
    CHousePlayerMenu menu(*m_pScreen, *m_pResidents);
    const struct {
        CMsg reply;
        std::string_view text;
    } cases[] = {
        {AddFriendAck{"美嘉", 0}, "已将美嘉添加到好友列表"},
        {AddFriendAck{"美嘉", 1}, "添加好友失败或该用户已在好友列表中"},
        {RemoveFriendAck{"美嘉", 0}, "已将美嘉从好友列表删除"},
        {AddToBlacklistAck{.result = 0, .name = "美嘉"}, "已将美嘉添加到黑名单"},
        {RemoveFromBlacklistAck{"美嘉", 2}, "删除黑名单失败"},
    };
    for (const auto& c : cases) {
        Client().Push(c.reply);
        Client().ExpectBox(c.text);
    }
}

TEST(HouseMenuPlace, KeepsTheEntriesReachOnTheScreen) {
    const Vec2 reach{100, 187};
    EXPECT_EQ(HouseMenuPlace({300, 200}, reach), (Vec2{300, 200}));
    // Each axis is held back separately so that place plus reach stays within 800 by 600: 790
    // becomes 800 - 100 = 700 and 590 becomes 600 - 187 = 413. In the next case 100 + 187 fits, so
    // just x moves.
    EXPECT_EQ(HouseMenuPlace({790, 590}, reach), (Vec2{700, 413}));
    EXPECT_EQ(HouseMenuPlace({750, 100}, reach), (Vec2{700, 100}));
}

/// The entries that show, top to bottom, with their places.
std::vector<std::pair<std::string, float>> ShownEntries(CHarness& client) {
    std::vector<std::pair<std::string, float>> shown;
    for (const char* name : {"PopBtn_Info", "Pop_BabyInfo", "PopBtn_PrivateChat", "PopBtn_AddFriend",
                             "PopBtn_DelFriend", "PopBtn_SendMail", "PopBtn_AddBlacklist", "PopBtn_DelBlacklist",
                             "PopBtn_InterMotion", "PopBtn_Certificate"}) {
        if (client.IsShown(name)) shown.emplace_back(name, client.Control(name).GetPosition().y);
    }
    return shown;
}

TEST_F(HouseInvitationsTest, TheHousesMenuStacksItsShownEntriesForAnotherPlayerAndForOneself) {
    using Entries = std::vector<std::pair<std::string, float>>;
    // The blacklist mark swaps the entry for adding with the one for deleting.
    m_pMika->m_bBlacklisted = true;
    CPlayerMenu menu(*m_pScreen, kLoveHouseMenu);
    menu.OpenPlayerPopMenu("美嘉", false);
    EXPECT_EQ(ShownEntries(Client()), (Entries{{"PopBtn_Info", 0},
                                               {"PopBtn_PrivateChat", 27},
                                               {"PopBtn_AddFriend", 54},
                                               {"PopBtn_SendMail", 81},
                                               {"PopBtn_DelBlacklist", 108},
                                               {"PopBtn_Certificate", 135}}));
    Shot("love-house-menu-other");

    // For oneself the chat, friend, mail and blacklist entries go and the baby entry appears. The
    // places close up in steps of 27, so the certificate moves from 135 to 54.
    menu.OpenPlayerPopMenu(m_pOwn->m_szName, false);
    // The interaction motions' entry stays hidden for either.
    EXPECT_EQ(ShownEntries(Client()), (Entries{{"PopBtn_Info", 0}, {"Pop_BabyInfo", 27}, {"PopBtn_Certificate", 54}}));
    Shot("love-house-menu-own");
}

}  // namespace
