/*
 * Drives the photo booth dialog in a running test client. The fixture opens it for the host or for
 * the guest; scripts then click its controls and check the numbered messages that go out, while
 * Client().Push delivers what the other resident's booth or the server would send. Poses,
 * backgrounds and clothes are checked both on the way out and on the way in. The remaining tests
 * follow the ways the booth closes and the charge for a photo.
 */
#include "dialog/house/PhotoSticker.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/PhotoBooth.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "support/ClientTest.h"

namespace {

constexpr int32_t kRibbonDress = 29102, kSailorBlouse = 31201;

class PhotoStickerTest : public CClientTest {
protected:
    /// The love house opens it with both residents' records; here on a screen of its own, with a made-up housemate.
    CPhotoSticker& Open(bool host, uint8_t ownSex = kMale, bool catalogue = true) {
        IState& screen = StartOnBlankScreen(StateId::MyHouse);
        CPlayerInfo& own = FetchOwnRecord();
        // A caller that passes false sees the booth still waiting for item data and has to sync
        // the catalogue itself; otherwise the wait here makes sure that the data is ready before
        // the booth opens.
        if (catalogue) {
            CItemInfoMgr::Get().SyncItemInfo();
            EXPECT_TRUE(Client().WaitUntil([] { return CItemInfoMgr::Get().IsReady(); }));
        }
        // The sexes are set before the booth opens, and the partner's before her default avatar is
        // filled in. The own sex decides how many poses the booth offers: 25 for a man, 27 for a
        // woman.
        own.m_bySex = ownSex;
        m_partner.m_bySex = kFemale;
        m_partner.FillDefaultAvatar();
        // Open returns a handle, and operator-> takes the plain pointer out of it. The reference
        // handed back is good only while the booth is open, so tests read it before the window
        // closes.
        CPhotoSticker* booth = screen.Open<CPhotoSticker>(host, own, m_partner).operator->();
        Play("expect-shown Window\nexpect-hidden preview");
        return *booth;
    }
    // The views are named by role and not by who is looking: for the host the other resident
    // stands in Avt_Partner, for the guest in Avt_Host. Null comes back when the view is missing
    // or is another kind of control.
    static CAvatar* PartnerModel(bool host) {
        auto* view = dynamic_cast<Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl(host ? "Avt_Partner" : "Avt_Host"));
        return view ? view->GetModel() : nullptr;
    }
    static bool IsOpen() { return CQelUIMgr::Get().FindControl("Window") != nullptr; }

    CPlayerInfo m_partner{"莉莉"};
};

TEST_F(PhotoStickerTest, PosesWrapAndTheLabelFollowsTheReply) {
    CPhotoSticker& booth = Open(true);
    // The opening label has a space before its number; the labels written after a change have
    // none.
    Play("expect-text lbl_Pose \"动作 5\"");
    // From the first pose, 5, five clicks run down to 0. The sixth wraps to 24, a man's last pose,
    // and one step forward from there wraps to 0 again.
    for (int pose = 4; pose >= 0; --pose) Play(Format("click btn_PosPrev\nexpect-sent 13110 i32:%d", pose));
    Play("click btn_PosPrev\nexpect-sent 13110 i32:24\nexpect-text lbl_Pose \"动作24\"");
    Play("click btn_PosNext\nexpect-sent 13110 i32:0");
    // A refusal keeps the figure, but the number already counts.
    Play("mute 13110\nclick btn_PosNext\nexpect-sent 13110 i32:1");
    // With 13110 muted the test's server does not answer, so this pushed refusal is the reply that
    // the label follows.
    Client().Push(BoothPoseAck{-1});
    Play("expect-text lbl_Pose \"动作1\"");
    EXPECT_EQ(booth.GetOwnPose(), 1);
}

TEST_F(PhotoStickerTest, ClothesAreTriedOnInTheChosenCategorysSlot) {
    Open(true, kMale, false);
    // Without item data the booth opens behind a waiting box. The box has to vanish by itself once
    // the catalogue arrives, as no click closes it here.
    Play("expect-box \"请稍候……\"");
    CItemInfoMgr::Get().SyncItemInfo();
    Play("expect-no-box\nclick btn_normal_0\nexpect-sent 13107 i32:2");
    // The sample sells no expressions for M coins: an empty thumbnail sends nothing.
    Play("click btn_6\nclick btn_normal_0\nwait 100\nexpect-not-sent 13107");
    Play("click btn_0\nclick btn_normal_1\nexpect-sent 13107 i32:2");
    Shot("photo-booth");
    Play("expect-hidden btn_4\nexpect-hidden btn_7\nexpect-hidden btn_15\nexpect-shown btn_6");
}

TEST_F(PhotoStickerTest, AWomansPoseCountIsTwentySeven) {
    Open(true, kFemale);
    // A woman starts at pose 5 as well: five clicks reach 0, and the sixth wraps to 26, the last
    // of her 27.
    for (int pose = 4; pose >= 0; --pose) Play("click btn_PosPrev");
    Play("click btn_PosPrev\nexpect-sent 13110 i32:26");
}

TEST_F(PhotoStickerTest, OnlyTheHostChoosesTheBackgroundAndTakesThePhoto) {
    CPhotoSticker& booth = Open(true);
    // Backgrounds run from 0 to 19 and the booth starts at 0, so one step back wraps to 19 and one
    // step forward returns to 0.
    Play("click btn_BGPrev\nexpect-sent 13113 i32:19\nclick btn_BGNext\nexpect-sent 13113 i32:0");
    Play("click btn_BGPrev\nexpect-sent 13113 i32:19");
    EXPECT_EQ(booth.GetBackground(), 19);
    Play("click btn_BGNext\nclick btn_BGNext\nexpect-sent 13113 i32:1");
    Play("click btn_TakePhoto\nexpect-box \"拍摄照片并张贴至爱的小屋需要100M币 确定要拍摄吗？\"\nclick Dialog-Cancel");
    // The check that 13116 was not sent also covers the question cancelled just before. While the
    // preview is up the booth's window is disabled, and closing the preview has to enable it
    // again.
    Play("click btn_Preview\nexpect-shown preview\nexpect-disabled Window\nexpect-not-sent 13116");
    Shot("photo-booth-preview");
    Play("click btn_Preview_close\nexpect-hidden preview\nexpect-enabled Window");
}

TEST_F(PhotoStickerTest, TheInvitedResidentOnlyGetsAHint) {
    Open(false);
    Play("expect-disabled btn_BGNext\nexpect-disabled btn_BGPrev");
    Play("click btn_TakePhoto\nexpect-box \"摆好POSE后，通知邀请者进行拍摄哦\"\nexpect-not-sent 13116");
}

TEST_F(PhotoStickerTest, ThePhotoCostsAHundredMCoinsAndHangsInTheHouse) {
    CPhotoSticker& booth = Open(true);
    // A reference into the server's own record of the player: the coins set here decide whether
    // the photo can be paid for, and reading them back later shows the charge.
    StandInPlayer& host = Client().Server().State<CPlayerDirectory>().OfAccount("tester");
    host.sheet.m_nMCoin = 99;
    // One click each moves the background from 0 to 1 and the pose from 5 to 6, mirrors the host
    // and shifts him, so the request below can be told from one with the opening values.
    Play("click btn_BGNext\nclick btn_PosNext\nclick btn_avt_Reverse\nclick btn_avt_left");
    Play("click btn_TakePhoto\nclick Dialog-OK");
    // Positions, turns, mirrored flags, poses, the background; the rest is the outfits and the looks.
    const BoothPhotoReq photo = Client().ExpectSent<BoothPhotoReq>();
    EXPECT_EQ(photo.photo.host.position, (Vec3{-12, -5, 0})) << "mirrored, left is +x";
    EXPECT_EQ(photo.photo.partner.position, (Vec3{23, -5, 0}));
    EXPECT_TRUE(photo.photo.host.mirrored);
    EXPECT_EQ(photo.photo.host.pose, 6);
    EXPECT_EQ(photo.photo.partner.pose, CPhotoSticker::kFirstPose);
    EXPECT_EQ(photo.photo.background, 1);
    EXPECT_EQ(photo.photo.partner.sex, kFemale);
    Play("expect-box \"您的余额不足，照片拍摄失败\"\nexpect-shown Window");

    // The price is 100: the 99 coins above were one short, and 150 leaves 50. The box of the
    // refusal has to be closed before the button can be clicked again.
    host.sheet.m_nMCoin = 150;
    Play("click Dialog-Close\nclick btn_TakePhoto\nclick Dialog-OK\nexpect-sent 13116");
    Play("expect-box \"照片拍摄成功,已经挂在爱的小屋相框中。\"\nexpect-sent 13020\nexpect-shown Window");
    EXPECT_EQ(host.sheet.m_nMCoin, 50);
    EXPECT_EQ(booth.GetBackground(), 1);
    Play("click Dialog-Close\nexpect-hidden Window");
}

TEST_F(PhotoStickerTest, ASuitEmptiesThePantsUntilATopBringsThemBack) {
    Open(true);
    ASSERT_NE(PartnerModel(true), nullptr);
    // ASSERT stops the test here if the model or its pants are missing, since the lines below
    // dereference the model and would prove nothing without pants to lose.
    ASSERT_NE(PartnerModel(true)->GetPart(3), nullptr);
    Client().Push(BoothPartnerDress{.slot = 2, .itemCode = kRibbonDress});
    EXPECT_EQ(PartnerModel(true)->GetPart(3), nullptr);
    EXPECT_NE(PartnerModel(true)->GetPart(2), nullptr);
    // No pants are sent along with the blouse: the booth itself has to put part 3 back when a top
    // replaces the suit in slot 2.
    Client().Push(BoothPartnerDress{.slot = 2, .itemCode = kSailorBlouse});
    EXPECT_NE(PartnerModel(true)->GetPart(3), nullptr);
}

TEST_F(PhotoStickerTest, NumbersFromTheOtherBoothOutOfRangeAreIgnored) {
    CPhotoSticker& booth = Open(false);
    Client().Push(BoothPartnerDress{.slot = 40, .itemCode = kRibbonDress});
    Client().Push(BoothPartnerPose{99});
    Client().Push(BoothPartnerBackground{25});
    Client().Push(BoothPartnerBackground{-1});
    EXPECT_EQ(booth.GetBackground(), 0);
    ASSERT_NE(PartnerModel(false), nullptr);
    // Part 3 tells whether the dress in slot 40 was ignored: had it been put on, the pants would
    // be gone, as in the test of the suit.
    EXPECT_NE(PartnerModel(false)->GetPart(3), nullptr);
    EXPECT_EQ(booth.GetPartnerPose(), CPhotoSticker::kFirstPose);
    // The partner is a woman: her last pose is 26.
    Client().Push(BoothPartnerPose{27});
    EXPECT_EQ(booth.GetPartnerPose(), CPhotoSticker::kFirstPose);
    // The last valid numbers, 26 for the pose and 19 for the background, must still be taken, so
    // that the range check is not one too strict.
    Client().Push(BoothPartnerPose{26});
    EXPECT_EQ(booth.GetPartnerPose(), 26);
    Client().Push(BoothPartnerBackground{19});
    EXPECT_EQ(booth.GetBackground(), 19);
    Play("expect-shown Window");
}

TEST_F(PhotoStickerTest, TheExitButtonLeavesAtOnce) {
    Open(true);
    Play("click btn_exit\nexpect-sent 13131\nexpect-hidden Window");
}

TEST_F(PhotoStickerTest, EscapeLeavesAsTheExitButtonDoes) {
    Open(true);
    Play("key Escape\nexpect-sent 13131\nexpect-hidden Window");
}

TEST_F(PhotoStickerTest, ThePartnerLeavingTheBoothClosesIt) {
    Open(false);
    Client().Push(BoothPartnerLeft{});
    // The other side has already left, so the booth closes without sending the 13131 that the exit
    // button and Escape send.
    Play("expect-hidden Window\nexpect-not-sent 13131");
}

TEST_F(PhotoStickerTest, ThePartnerLeavingTheHouseAsksFirst) {
    Open(false);
    Client().Push(LoveHousePartnerLeave{});
    Play(
        "expect-box \"对方已经不在爱的小屋内，点确定退出\"\nexpect-shown Window\nclick Dialog-Close\nexpect-hidden "
        "Window");
}

TEST_F(PhotoStickerTest, TheHostsPhotoClosesTheGuestsBooth) {
    Open(false);
    Client().Push(BoothPhotoTaken{});
    // The guest's booth sends 13020 too, as the host's does after a successful photo, and stays
    // open until the box is closed.
    Play("expect-box \"对方已退出大头贴模式\"\nexpect-sent 13020\nclick Dialog-Close\nexpect-hidden Window");
}

}  // namespace
