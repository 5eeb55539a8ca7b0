// The player card's collections: the honour page and its slots, the badge and family-badge pages, the puzzle sets
// and the angel page.
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlScrollBar.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardBadgePage.h"
#include "dialog/card/CardHonourPage.h"
#include "dialog/card/CardPuzzlePage.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "net/msg/Angel.h"
#include "net/msg/Family.h"
#include "net/msg/Pieces.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"

namespace {

// Five, six and seven slots have a list each. Seven continues the six places with 281, while five
// spaces its slots wider. The counts just outside, 4 and 8, give an empty span, so a caller has to
// be ready for fewer places than slots. The slot panel test below shows what the page then does
// with four.
TEST(CardHonourSlots, FiveSixOrSevenSlotsHaveTheirPlacesAndOtherCountsNone) {
    const std::pair<int, std::vector<float>> cases[] = {{5, {-1, 53, 108, 162, 216}},
                                                        {6, {-1, 46, 93, 139, 186, 233}},
                                                        {7, {-1, 46, 93, 139, 186, 233, 281}},
                                                        {4, {}},
                                                        {8, {}}};
    for (const auto& [slots, places] : cases) {
        const std::span<const float> laid = HonourSlotPlaces(slots);
        // std::span has no operator==, so the places are copied into a vector to be compared.
        EXPECT_EQ(std::vector<float>(laid.begin(), laid.end()), places) << slots;
    }
}

TEST(CardPuzzleSets, TheLastSetHasTwelvePiecesFromItsOwnCodes) {
    // Sets count from 0 and have six consecutive codes up to set 6, so a code is 1000100 + 6 * set
    // + piece: set 6, piece 5 gives 1000100 + 41. Set 7 starts right behind at offset 42, and its
    // twelve pieces end at offset 53.
    EXPECT_EQ(CCardPuzzlePage::PieceCode(0, 0), 1000100);
    EXPECT_EQ(CCardPuzzlePage::PieceCode(6, 5), 1000141);
    EXPECT_EQ(CCardPuzzlePage::PieceCode(7, 0), 1000142);
    EXPECT_EQ(CCardPuzzlePage::PieceCode(7, 11), 1000153);
    EXPECT_EQ(CCardPuzzlePage::PieceCount(6), 6);
    EXPECT_EQ(CCardPuzzlePage::PieceCount(7), 12);
    // Checking both ends of the list pins its order: a name added or lost in between would move
    // the last one away from index 11.
    EXPECT_EQ(kCardBadgeNames[0], "白羊座");
    EXPECT_EQ(kCardBadgeNames[11], "双鱼座");
}

// Tests reach the card in one of two ways. CardFromLobby gives a script that opens it among the
// lobby's players and lets the scripted server answer. OpenOwnCardByHand opens it without the
// lobby and silences 2037, after which the test pushes the records itself and so controls their
// contents and their order.
class CardHonourTest : public CClientTest {
protected:
    /// The card of a row of the lobby's player list: 0 is the own player, 1 小月 beside her husband.
    static std::string CardFromLobby(int row) {
        // This only builds the text and plays nothing. It ends with a line break, so a test can
        // append its own steps and play both as one script.
        return Format("include to-lobby.txt\nclick-row AllUserList %d right\nclick PopBtn_Info\n", row);
    }

    /// The own card on a hall of its own, the server's answers to 2037 left to the test.
    void OpenOwnCardByHand() {
        StartOnBlankScreen();
        FetchOwnRecord();
        // The mute has to stand before the card opens, because opening sends 2037 at once and a
        // scripted answer would fill the card before the test's own record arrives.
        Play("mute 2037");
        CStateMgr::Get().GetCurrentState()->Open<CPlayerInformationDlg>("tester", kMale);
        Play("expect-sent 2037 str:\"tester\"");
    }

    // The reader is the name under which OpenOwnCardByHand opens the card. Apart from the player's
    // name the sheet keeps its defaults, so a test sets just the fields it is about.
    static PlayerCardAck CardOf(std::string_view name) {
        PlayerCardAck ack{.reader = "tester"};
        ack.sheet.m_szName = name;
        return ack;
    }

    /// The own card beside his wife 小月, the own first puzzle set whole. Returns the own record, to send again.
    PlayerCardAck OpenOwnCardBesideWife(const PlayerCardAck& wife) {
        OpenOwnCardByHand();
        PlayerCardAck own = CardOf("tester");
        // The partner's name in the own record is what makes the card ask for a second record.
        // Without it the request that ShowBesideWife waits for would not be sent.
        own.sheet.m_szPartnerName = "小月";
        // One bit stands for one piece: 0x3F has the lowest six bits set, which makes set 0
        // complete.
        own.sheet.m_awPuzzlePieces[0] = 0x3F;
        ShowBesideWife(own, wife);
        return own;
    }

    // The order matters: the card learns of the partner from the own record and only then asks for
    // hers, so her answer is pushed after that request has been seen. The exchange can be repeated
    // on an open card, as the failed merge does.
    void ShowBesideWife(const PlayerCardAck& own, const PlayerCardAck& wife) {
        Client().Push(own);
        Play("expect-sent 2037 str:\"小月\"");
        Client().Push(wife);
    }

    static void Scroll(std::string_view bar, int position) {
        // The cast to a reference throws std::bad_cast if the named control is not a scroll bar,
        // which fails the test instead of letting it pass without scrolling.
        dynamic_cast<Ctl2D::CCtlScrollBar&>(*CQelUIMgr::Get().FindControl(bar)).SetPos(position);
    }
};

// The own card has six slots, 0 to 5, with only the first filled. Which button is enabled depends
// on the selection: an honour not yet worn can be put on, a worn one taken off. Both go out as
// 14002 with the honour's code, and the last byte tells them apart, 1 for on and 0 for off. Honour
// 100003 therefore fills slot 1 and leaves it empty again. The honour window keeps the card
// disabled until it is closed.
TEST_F(CardHonourTest, OnTheOwnCardAnHonourIsPutOnAndTakenOffAgain) {
    Play(CardFromLobby(0) + R"(
        expect-sent 2037
        click playerTabCheck3
        click BtnHonourShow
        expect-shown playerHonour
        expect-disabled WinPlayerInfo
        expect-shown Btn_Equip7Item_5
        expect-hidden Btn_Equip7Item_6
        expect-enabled Btn_Equip7Item_0
        expect-disabled Btn_Equip7Item_1
        click Btn_HonourItem_0_2
        expect-text HonourName "广交好友"
        expect-text HonourDesc "拥有20位好友"
        expect-enabled Btn_HonourEquip
        expect-disabled Btn_HonourUnlade
        click Btn_HonourEquip
        expect-sent 14002 i32:100003 u8:1
        expect-enabled Btn_Equip7Item_1
        expect-sent 14000
        click Btn_Equip7Item_1
        expect-disabled Btn_HonourEquip
        expect-enabled Btn_HonourUnlade
        click Btn_HonourUnlade
        expect-sent 14002 i32:100003 u8:0
        expect-disabled Btn_Equip7Item_1
        click Btn_HonourClose
        expect-hidden playerHonour
        expect-enabled WinPlayerInfo
    )");
}

// 小月 has seven slots, so slot 6 shows here while the own card ends at 5. Her honours can be
// selected and read, but neither a filled slot nor an entry of the list enables its button.
TEST_F(CardHonourTest, AnotherPlayersHonoursAreShownButNotWorn) {
    Play(CardFromLobby(1) + R"(
        expect-sent 2037 str:"夜风"
        click playerTabCheck3
        click BtnHonourShow
        expect-shown Btn_Equip7Item_6
        expect-enabled Btn_Equip7Item_2
        click Btn_Equip7Item_0
        expect-text HonourName "初次登场"
        expect-disabled Btn_HonourUnlade
        click Btn_HonourItem_0_0
        expect-disabled Btn_HonourEquip
    )");
}

// The sent messages are forgotten before the first refusal, since opening the card may already
// have asked for honours with 14000 and the check at the end must see only what the refusals
// cause. Result -6 brings an honour's code along, -5 comes alone, and -9 has no text and must stay
// silent.
TEST_F(CardHonourTest, WearRefusalsAreToldAndChangeNothing) {
    Play(CardFromLobby(0) + R"(
        click playerTabCheck3
        click BtnHonourShow
        expect-enabled Btn_Equip7Item_0
        forget-sent
        push 14003 i32:-6 i32:100165
        expect-box "请卸下当前的密友徽章(情有独钟)，再进行替换。"
        click Dialog-Close
        push 14003 i32:-5
        expect-box "栏位已满"
        click Dialog-Close
        push 14003 i32:-9
        wait 50
        expect-no-box
        expect-not-sent 14000
        expect-enabled Btn_Equip7Item_0
    )");
}

// A description is shown first, so the empty one after it proves that the label was cleared and
// not just never filled. The hall's table is then read directly, because leaving a text out on the
// card must not remove it there.
TEST_F(CardHonourTest, TheCardLeavesOutMoreHonourTextsThanTheHallAndLeavesTheHallsOwn) {
    Play(CardFromLobby(0) + R"(
        click playerTabCheck3
        click BtnHonourShow
        click Btn_HonourItem_0_2
        expect-text HonourDesc "拥有20位好友"
        click Btn_HonourItem_2_0
        expect-text HonourName "情深意长"
    )");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel&>(*CQelUIMgr::Get().FindControl("HonourDesc")).GetText(), "");
    const CHonourTable& hall = CPlayerInfoMgr::Get().Honours().Table();
    for (const int32_t honour : {100115, 100160}) {
        // The assertion ends the test when the honour has no texts, as the next line dereferences
        // the result.
        ASSERT_TRUE(hall.GetHonourTexts(honour)) << honour;
        EXPECT_NE(hall.GetHonourTexts(honour)->text, "") << honour;
    }
}

// The scripted record gives six slots; the pushed 14001 then changes the count to four while the
// page is open, so the page must lay its slots out again without being reopened.
TEST_F(CardHonourTest, TheSlotPanelAndTheSlotsFollowTheSlotCountAndTheArrowsMoveSevenRows) {
    Play(CardFromLobby(0) + R"(
        click playerTabCheck3
        click BtnHonourShow
        expect-shown Btn_Equip7Item_5
    )");
    CQelUIMgr& ui = CQelUIMgr::Get();
    const Ctl2D::CCtlBase& panel = *ui.FindControl("Lab_Equip7Panel");
    EXPECT_EQ(panel.GetPosition(), Vec2(25, 95));
    EXPECT_EQ(std::pair(panel.GetWidth(), panel.GetHeight()), std::pair(259, 5));

    // A count without places of its own puts its slots at the left edge.
    Play(R"(
        push 14001 i32:0 str:"Ann" u8:4 i32:0
        expect-shown Btn_Equip7Item_3
        expect-hidden Btn_Equip7Item_4
    )");
    // Slots 0 and 3 are the first and last of the four, and both land on the same spot because
    // HonourSlotPlaces(4) is empty. The picture still lies (6, 6) from its button: (0, -1) becomes
    // (6, 5).
    for (const int slot : {0, 3}) {
        EXPECT_EQ(ui.FindControlIndexed("Btn_Equip7Item_", slot)->GetPosition(), Vec2(0, -1)) << slot;
        EXPECT_EQ(ui.FindControlIndexed("Avt_Equip7Item_", slot)->GetPosition(), Vec2(6, 5)) << slot;
    }
    EXPECT_EQ(std::pair(panel.GetWidth(), panel.GetHeight()), std::pair(259, 5)) << "the panel stays";

    auto& scroll = dynamic_cast<Ctl2D::CCtlScrollBar&>(*ui.FindControl("Scr_HonourList"));
    EXPECT_EQ(scroll.GetPageSize(), 3);
    // An arrow moves seven rows although a page has three. From 0 the first step reaches 7; the
    // second would reach 14 but is held at the end of the range, 10.
    scroll.LineDown();
    EXPECT_EQ(scroll.GetPos(), 7);
    scroll.LineDown();
    EXPECT_EQ(scroll.GetPos(), 10);
}

// The wait and forget-sent drop what the lobby itself has asked for, so the 14000 seen afterwards
// comes from opening the card.
TEST_F(CardHonourTest, TheCardAsksAfreshForTheHonoursOfAListedPlayerOnly) {
    Play(R"(
        include to-lobby.txt
        wait 300
        forget-sent
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 14000 str:"小月"
        expect-sent 2037 str:"小月"
    )");
}

TEST_F(CardHonourTest, TheCardOfAPlayerOutsideTheListsAsksForNoHonours) {
    StartOnBlankScreen();
    FetchOwnRecord();
    // Requests made while the own record was fetched must not count against the card.
    Play("forget-sent");
    CStateMgr::Get().GetCurrentState()->Open<CPlayerInformationDlg>("路人", kMale);
    // The wait leaves time for a late 14000. The 2037 shows that the card did open and ask, so the
    // missing request is not just a card that did nothing.
    Play(R"(
        wait 300
        expect-not-sent 14000
        expect-sent 2037 str:"路人"
    )");
}

// The two records differ on purpose: 小月 has badge 3 but not 13, her husband has 2 and 13 but not
// 3. A badge left over from the record shown before would therefore be noticed in both directions.
// The second page stays open during the last switch and must be refilled in place.
TEST_F(CardHonourTest, TheBadgesOfThePartnerReplaceThoseOfThePlayerShownBefore) {
    Play(CardFromLobby(1) + R"(
        expect-sent 2037 str:"夜风"
        click playerTabCheck3
        click xunzhang0
        expect-enabled BtnXunzhang3
        expect-enabled checkcouple
        click checkcouple
        expect-disabled BtnXunzhang3
        expect-enabled BtnXunzhang2
        click xunzhang1
        expect-enabled BtnXunzhang13
        click checkme
        expect-disabled BtnXunzhang13
    )");
}

// The pages part between badges 12 and 13, so the checks look at both sides of that border: the
// first page hides 13, the second hides 12. Whether a badge is owned shows in its button, not in
// its picture, which appears either way.
TEST_F(CardHonourTest, TheBadgePagesShowTwelveBadgesThenFourAndOwnedOnesAreEnabled) {
    Play(CardFromLobby(1) + R"(
        expect-sent 2037 str:"夜风"
        click playerTabCheck3
        expect-shown playerfamilly
        expect-hidden playerxunzhang
        click xunzhang0
        expect-shown playerxunzhang
        expect-hidden playerfamilly
        expect-shown AvtXunzhang1
        expect-hidden AvtXunzhang13
        expect-enabled BtnXunzhang12
        expect-disabled BtnXunzhang13
        click xunzhang1
        expect-shown AvtXunzhang13
        expect-hidden AvtXunzhang12
        expect-disabled BtnXunzhang1
        click familly
        expect-shown playerfamilly
        expect-hidden playerxunzhang
    )");
}

// The certificate is asked for under the name of the card's player, 小月, although the record of her
// husband was the last one requested.
TEST_F(CardHonourTest, TheCertificateButtonClosesTheCardForTheCertificate) {
    Play(CardFromLobby(1) + R"(
        expect-sent 2037 str:"夜风"
        click playerTabCheck3
        click BtnCertificateDlg
        expect-hidden WinPlayerInfo
        expect-sent 6518 str:"小月"
    )");
}

// The pushed 7598 claims 70000 badges but carries data for one. It must be dropped as a whole,
// leaving the count and the rows as they were, not half replaced.
TEST_F(CardHonourTest, FamilyBadgesShowTenAtATimeAndAForgedCountIsDropped) {
    Play(CardFromLobby(1) + R"(
        expect-sent 7597 str:"小月"
        click playerTabCheck3
        expect-text nownum "12"
        expect-text allnum "50"
        expect-text emblemnum1 "X 1"
        expect-text emblemnum10 "X28"
    )");
    Scroll("emblem_scroll", 2);
    Play(R"(
        expect-text emblemnum1 "X 7"
        expect-text emblemnum10 "X34"
        push 7598 i32:0 i32:70000 u8:1 u16:5
        expect-error "message 7598 dropped"
        expect-text nownum "12"
        expect-text emblemnum1 "X 7"
    )");
    // Twelve badges with ten lines leave two rows to scroll, so position 3 is held at 2 and the
    // first line keeps its 7.
    Scroll("emblem_scroll", 3);
    Play(R"(
        expect-text emblemnum1 "X 7"
        forget-sent
        click checkcouple
        expect-sent 7597 str:"小月"
    )");
}

// Set 1 has three of six pieces and so shows its progress but no merge button, whereas set 7 is
// complete. Confirming the merge removes the set from the window, and its tab is checked once more
// after the box is closed, when the own record has been requested anew.
TEST_F(CardHonourTest, APuzzleSetIsMergedOnTheOwnCardAndTheSeventhHasTwelvePieces) {
    Play(CardFromLobby(0) + R"(
        click playerTabCheck3
        click PinTuShow
        expect-shown PinTuWin
        expect-disabled WinPlayerInfo
        expect-shown PinTuTabCheck0
        expect-shown PinTuTabCheck1
        expect-hidden PinTuTabCheck2
        expect-shown PinTuTabCheck7
        expect-hidden BtnDuiHuanGray
        click PinTuTabCheck1
        expect-text Complete1 "3"
        expect-text All1 "6"
        expect-shown PinTu1_0
        expect-hidden PinTu1_1
        expect-hidden PinTu1
        click PinTuTabCheck7
        expect-text All7 "12"
        expect-shown PinTu7_11
        click PinTu7
        expect-box "确定要合并该碎片吗?"
        click Dialog-OK
        expect-sent 3502 u8:7
        expect-hidden PinTu7_11
        expect-hidden PinTuTabCheck7
        expect-box "碎片拼合成功,请至短信收件箱查收"
        expect-sent 6000 i32:0
        expect-sent 2037
        click Dialog-Close
        expect-hidden PinTuTabCheck7
        expect-shown PinTuTabCheck0
        click PinTuClose
        expect-enabled WinPlayerInfo
    )");
}

// A failed merge asks for the own record again, which must fill the card from the start even beside a partner: the
// set that the merge cleared shows again.
TEST_F(CardHonourTest, AFailedMergeShowsTheSetAgainBesideAPartner) {
    // The record is kept because the same one, with set 0 still whole, later answers the request
    // that the failure causes.
    const PlayerCardAck own = OpenOwnCardBesideWife(CardOf("小月"));
    // With 3502 muted, the moment between merge and answer can be seen: the tab is already gone
    // before the server has replied. The pushed 3503 with result 1 is the refusal.
    Play(R"(
        expect-enabled checkcouple
        click playerTabCheck3
        click PinTuShow
        expect-shown PinTu0
        mute 3502
        click PinTu0
        click Dialog-OK
        expect-sent 3502 u8:0
        expect-hidden PinTuTabCheck0
        expect-shown BtnDuiHuanGray
        push 3503 i32:1
        expect-box "您的碎片没凑齐"
        expect-sent 2037 str:"tester"
        click Dialog-Close
    )");
    // Both records are sent again, and the card must once more ask for 小月 in between.
    ShowBesideWife(own, CardOf("小月"));
    Play(R"(
        expect-shown PinTuTabCheck0
        expect-shown PinTu0
        expect-text Complete0 "6"
    )");
}

// Beside a partner the own card shows the partner's sets as well, but only the own ones can be merged.
TEST_F(CardHonourTest, OnlyTheOwnCompleteSetsOfferTheMerge) {
    PlayerCardAck wife = CardOf("小月");
    // Her complete set is number 1 and the own is number 0, so the set on show tells whose record
    // fills the window. Hers appears as complete, but with the grey button in place of the merge.
    // The window is closed before each switch because the card beneath it is disabled while it is
    // open.
    wife.sheet.m_awPuzzlePieces[1] = 0x3F;
    OpenOwnCardBesideWife(wife);
    Play(R"(
        click playerTabCheck3
        click PinTuShow
        expect-shown PinTu0
        expect-hidden BtnDuiHuanGray
        click PinTuClose
        click checkcouple
        click PinTuShow
        expect-shown PinTuComplete1
        expect-hidden PinTu1
        expect-shown BtnDuiHuanGray
        click PinTuClose
        click checkme
        click PinTuShow
        expect-shown PinTu0
    )");
}

// Love is asked for with an empty name on the own card and with the player's name on another's.
// The windows stack: help disables the angel window, which disables the card, and closing one
// enables only the one below it.
TEST_F(CardHonourTest, TheAngelPageShowsTheLoveAndItsWindows) {
    Play(CardFromLobby(0) + R"(
        expect-sent 57009 str:""
        expect-disabled Angel
        click playerTabCheck3
        click PlayerAngelButton
        expect-shown PlayerAngelWin
        expect-disabled WinPlayerInfo
        expect-text AngelLove1 "88/150"
        click PlayerAngelHelp
        expect-shown PlayerAngelInfo
        expect-disabled PlayerAngelWin
        click PlayerAngelInfoClose
        expect-hidden PlayerAngelInfo
        expect-enabled PlayerAngelWin
        click PlayerAngelClose
        expect-hidden PlayerAngelWin
        expect-enabled WinPlayerInfo
        click close
        expect-hidden WinPlayerInfo
        wait 300
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 57009 str:"小月"
    )");
}

TEST_F(CardHonourTest, InTheHallTheOwnCardAsksForCertification) {
    OpenOwnCardByHand();
    CPlayerInfo& own = FetchOwnRecord();
    // FetchOwnRecord returns a reference, so these lines write into the client's own record. The
    // pushed sheet is given no level, and the 4 in the request is this 3 plus one, the next level
    // to be certified for.
    own.m_byStepLevel = 3;
    own.m_nStepValue = 1'000'000;
    Client().Push(CardOf("tester"));
    Play(R"(
        mute 12202
        expect-enabled Angel
        click Angel
        expect-sent 12202 u8:4
        push 12203 i32:1
        expect-box "认证需要的TP不足"
        click Dialog-Close
        push 12203 i32:0
        wait 100
        expect-no-box
    )");
}

// The level arrives from outside and can lie beyond the last badge. The badge is then hidden while
// the name label stays, and the enabled Confirm shows that the record was still accepted.
TEST_F(CardHonourTest, AnAngelLevelAboveTheTopShowsNoAngel) {
    OpenOwnCardByHand();
    PlayerCardAck forged = CardOf("tester");
    forged.sheet.m_byStepLevel = 50;
    Client().Push(forged);
    Play(R"(
        expect-enabled Confirm
        click playerTabCheck3
        expect-hidden LBAngelBadge
        expect-shown LBAngelName
    )");
}

}  // namespace
