/*
 * Checks the player card at two depths: first the helpers that turn record values into card text,
 * then the open dialog driven by scripts and by replies pushed from the test. The helper tests
 * need no client and compare tables of inputs with expected labels, colours and numbers. The reply
 * tests write a card reply into a message payload and parse it again, since what it carries
 * depends on who reads it. The dialog tests open a card, mostly from a player list, and then look
 * at the messages sent, the controls shown and the records behind them. Where the order of replies
 * matters, the script mutes the request and the test pushes the answers itself.
 */
#include "dialog/card/PlayerInformationDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/effects/AnimationEffect.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PetSkillText.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardOpener.h"
#include "dialog/card/CardRecord.h"
#include "drive/Controls.h"
#include "net/msg/Item.h"
#include "net/msg/Pet.h"
#include "state/State.h"
#include "support/ClientTest.h"

namespace {

TEST(CardLevelTest, LevelsBeyondTheFiguresAreMasterLevelsAndFiveAreDrawn) {
    struct Case {
        uint16_t level;
        std::string_view label;
        std::optional<int> picture;
    };
    // Both edges of the picture range are covered: 191 gives picture 0 and 195 gives picture 4,
    // each with an empty label. Above that the number after S is the level minus 195, so 196 is S1
    // and 250 is S55. The largest 16-bit value falls back to question marks.
    const Case cases[] = {
        {0, "Level:0", {}},     {190, "Level:190", {}},  {191, "", 0}, {195, "", 4}, {196, "Level:S1", {}},
        {250, "Level:S55", {}}, {65535, "Level:???", {}}};
    for (const Case& c : cases) {
        const CardLevel level = CardLevelOf(c.level);
        EXPECT_EQ(level.label, c.label) << c.level;
        EXPECT_EQ(level.picture, c.picture) << c.level;
    }
}

TEST(CardTitleTest, TheCardsBoundsLeaveGapsThatTheRoomsDoNot) {
    struct Case {
        uint8_t code;
        std::string_view text;
        Color color;
    };
    // Codes outside every band give no text in white. Code 12 differs: it has no text either, but
    // keeps the colour of the band that code 1 belongs to, so text and colour have to be checked
    // separately.
    const Case cases[] = {{0, "", kWhite},
                          {255, "", kWhite},
                          {1, "新新人类", 0xFF9CF558},
                          {12, "", 0xFF9CF558},
                          {20, "", kWhite},
                          {21, "宠物主人", 0xFFFFC871},
                          {40, "", kWhite},
                          {60, "", kWhite},
                          {80, "", kWhite},
                          {100, "", kWhite},
                          {120, "", kWhite},
                          {160, "不显示", 0xFFFF7487},
                          {161, "人见人爱 ", 0xFFFF7487},
                          {200, "", kWhite}};
    for (const Case& c : cases) {
        CPlayerInfo record;
        record.m_byTitle = c.code;
        const TitleLook look = CardTitleOf(record);
        EXPECT_EQ(look.text, c.text) << int{c.code};
        EXPECT_EQ(look.color, c.color) << int{c.code};
    }
    CPlayerInfo ranked;
    ranked.m_byTitle = 1;
    // The title byte stays 1, which gave a text in the table above, so the empty result can only
    // come from the rank entry.
    ranked.SetRanks(std::vector<RankEntry>{{5, 1}});
    EXPECT_EQ(CardTitleOf(ranked).text, "") << "a record with titles shows none of the title byte's";
}

TEST(CardAgeTest, TheAgeIsItsLeadingDigitsCutToAByte) {
    // Parsing stops at the first character that is no digit, and text without leading digits gives
    // 0. The result wraps instead of being clamped: 300 - 256 = 44.
    const std::pair<std::string_view, uint8_t> cases[] = {{"18", 18}, {"", 0}, {"abc", 0}, {"12岁", 12}, {"300", 44}};
    for (const auto& [text, age] : cases) EXPECT_EQ(AgeByteOf(text), age) << text;
}

TEST(PetSkillTextTest, MostSkillsGrowByBandsOfFiveLevelsToFifty) {
    struct Case {
        int32_t kind;
        uint8_t level;
        std::string_view text;
    };
    // The plain percentage skills give 5 + 2 * (level / 5) in whole numbers: level 4 gives 5,
    // level 5 gives 7, level 12 gives 9 and level 50 gives 25. Level 51 is past the last band and
    // gives an empty text. Kinds with a fixed description, such as 1000018 at level 99, still show
    // it beyond fifty.
    const Case cases[] = {{1000000, 4, "增加百分之5的经验获取"},
                          {1000001, 5, "增加百分之7的经验获取"},
                          {1000310, 50, "增加百分之25的经验获取"},
                          {1000015, 51, ""},
                          {1000017, 30, "Showtime蓄力所需notes减少12%"},
                          {1000009, 12, "9%概率将Bad或Miss替换成Perfect。"},
                          {1000016, 0, "5%机率抵挡道具攻击"},
                          {1000006, 47, "购物时享受9折。"},
                          {1000007, 50, "购物时享受88折。"},
                          {1000018, 99, "开朗活泼，心情值减少速度减半"},
                          {1000122, 1, "性感妖娆的猫女，可以进化2次"},
                          {1000123, 60, "可爱无敌的小公主，可以进化2次"},
                          {1000120, 10, ""}};
    for (const Case& c : cases) {
        const CPetInfo pet{.m_nKind = c.kind, .m_byLevel = c.level};
        EXPECT_EQ(PetSkillText(pet), c.text) << c.kind << " at " << int{c.level};
    }
}

// The personal data is filled in but marked as not open, so a test sees at once whether it was
// withheld; a test that wants it public sets infoOpen itself.
PlayerCardAck SampleCard(std::string_view name) {
    PlayerCardAck ack;
    ack.sheet.m_szName = name;
    ack.card = {.infoOpen = false, .age = 20, .city = "上海", .qq = "12345", .constellation = "双鱼座"};
    return ack;
}

// Sends a reply through its wire form and back. The writer's name goes into the reply before it is
// serialized, the reader's name is given to the parser; callers pass the same name for both, so
// the two ends judge the same viewer.
PlayerCardAck ReadBack(const PlayerCardAck& sent, std::string_view writer, std::string_view reader) {
    PlayerCardAck written = sent;
    written.reader = writer;
    const CMsg msg(written);
    return PlayerCardReply{Bytes(msg.Payload().begin(), msg.Payload().end())}.Read(reader);
}

TEST(CardReplyTest, PersonalDataTravelsOnlyWhenOpenOrToThePlayerHimself) {
    const PlayerCardAck hidden = SampleCard("阿乐");
    EXPECT_EQ(ReadBack(hidden, "Ann", "Ann").card.city, "");
    // The card is still closed here; the city arrives because the reader's name equals the name on
    // the sheet.
    EXPECT_EQ(ReadBack(hidden, "阿乐", "阿乐").card.city, "上海");
    PlayerCardAck open = hidden;
    open.card.infoOpen = true;
    const PlayerCardAck read = ReadBack(open, "Ann", "Ann");
    EXPECT_EQ(read.card.age, 20);
    EXPECT_EQ(read.card.constellation, "双鱼座");
    EXPECT_EQ(read.sheet.m_nBabyCode, kNoBaby);
}

TEST(CardReplyTest, ForgedCountsAreLeftOutOfTheRecord) {
    PlayerCardAck ack = SampleCard("阿乐");
    ack.sheet.pets.resize(40);
    // Codes run from 1, so each of the forty pets is distinct and none has the code 0.
    for (size_t i = 0; i < ack.sheet.pets.size(); ++i) ack.sheet.pets[i].m_nCode = static_cast<int32_t>(i + 1);
    // Index 30 lies within the forty pets sent but beyond the slots of the record, so the carried
    // pet is cut off with the rest and no current pet may be set.
    ack.sheet.pets[30].m_state = PetState::Carried;
    ack.sheet.m_byStepLevel = 50;
    const CPlayerInfo record = CardRecordOf(ReadBack(ack, "Ann", "Ann"), nullptr);
    EXPECT_EQ(record.m_byPetCount, kPetSlotCount);
    EXPECT_EQ(record.GetCurPet(), nullptr) << "the carried pet was past the slots";
    EXPECT_EQ(record.m_byStepLevel, 50);
}

// Shared helpers for tests with a running client. They look controls up by name, so the card has
// to be open before they are used.
class PlayerCardTest : public CClientTest {
protected:
    // Unchecks both halves of the couple choice, which leaves the card's actions without a player
    // to act on. The controls are dereferenced directly, so both must exist at this point.
    void SetNoTarget() {
        for (const char* check : {"checkme", "checkcouple"})
            dynamic_cast<Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl(check)).SetChecked(false);
    }
    static std::string Tip(std::string_view name) {
        const Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(name);
        // A missing control and a control without a tip both read as "none", which keeps them
        // apart from a tip whose text is empty.
        return control && control->GetTipWindow() ? VisibleText(*control->GetTipWindow()) : std::string("none");
    }
    // Builds a reply that names a partner. Two of these with the names swapped make a couple, as
    // each record has to point at the other.
    static PlayerCardAck Married(std::string_view name, std::string_view spouse, uint8_t sex) {
        PlayerCardAck ack;
        ack.sheet.m_szName = name;
        ack.sheet.m_szPartnerName = spouse;
        ack.sheet.m_bySex = sex;
        ack.sheet.m_nExp = 100;
        return ack;
    }
};

TEST_F(PlayerCardTest, ASpousesPetIsToldOfAndEachPlayersStarsAreAskedForAfterHisRecord) {
    Play(R"(
        include to-lobby.txt
        mute 2037
        click-row AllUserList 1 right
        click PopBtn_Info
        expect-sent 2037 str:"小月"
        expect-hidden coupleSendNum
        expect-hidden CouplePetShow
        expect-disabled CouplePetTipShow
    )");
    // The partner's name in this first record is what triggers the second request. The stars
    // (56000) are asked for by name once that player's record is in, so only hers are requested so
    // far.
    Client().Push(Married("小月", "夜风", 0));
    Play("expect-sent 2037 str:\"夜风\"\nexpect-sent 56000 str:\"小月\"");
    PlayerCardAck spouse = Married("夜风", "小月", 1);
    spouse.sheet.pets.push_back(
        {.m_nCode = 7, .m_szName = "豆豆", .m_nKind = 1000003, .m_state = PetState::Carried, .m_byLevel = 50});
    Client().Push(spouse);
    Play("expect-sent 56000 str:\"夜风\"\nexpect-enabled CouplePetTipShow\nexpect-text name \"夜风\"");
    // The last line is the skill text for level 50: 5 + 2 * 10 = 25 percent.
    EXPECT_EQ(Tip("CouplePetTipShow"), "豆豆\nLV:50\n25%概率将Bad或Miss替换成Perfect。");
}

// With a couple on the card the pet's picture starts hidden and Showpet brings it up. The model is
// checked as well, because a visible control could still have nothing to draw.
TEST_F(PlayerCardTest, BesideASpouseThePetWaitsForItsButton) {
    Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037");
    PlayerCardAck shown = Married("小月", "夜风", 0);
    shown.sheet.pets.push_back({.m_nCode = 2, .m_szName = "小白", .m_nKind = 1000001, .m_state = PetState::Carried});
    Client().Push(shown);
    Client().Push(Married("夜风", "小月", 1));
    Play(
        "expect-text couplename \"小月\"\nexpect-hidden PetShow\nexpect-shown Showpet\nclick Showpet\nexpect-shown "
        "PetShow");
    const auto* pet = dynamic_cast<const Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl("PetShow"));
    ASSERT_NE(pet, nullptr);
    EXPECT_NE(pet->GetModel(), nullptr);
}

// The card on screen belongs to another player, while the pet status reply names nobody. It has to
// land in the own record's current pet and not in the record that the card shows.
TEST_F(PlayerCardTest, TheOwnPetsStateFromTheServerReachesTheOwnRecordUnderTheCard) {
    Play("include to-lobby.txt\nclick-row AllUserList 3 right\nclick PopBtn_Info\nexpect-sent 2037");
    CPlayerInfo* own = OwnPlayer();
    ASSERT_NE(own, nullptr);
    own->m_apPet[0] = {.m_nCode = 3, .m_szName = "小黑", .m_nKind = 1000001, .m_state = PetState::Carried};
    own->m_byPetCount = 1;
    // The status is applied to the current pet, so the slot must be selected before the reply is
    // pushed; carrying the pet in slot 0 is set up by hand here.
    own->SetCurPet(0);
    Client().Push(PetStatusAck{.level = 33, .exp = 900, .satiety = 50, .mood = 60, .actionPoints = 7});
    Play("wait 100");
    ASSERT_NE(own->GetCurPet(), nullptr);
    EXPECT_EQ(own->GetCurPet()->m_byLevel, 33);
    EXPECT_EQ(own->GetCurPet()->m_wMood, 60);
}

TEST_F(PlayerCardTest, AFailedReplyIsToldAndClosesTheCard) {
    Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037");
    Client().Push(PlayerCardAck{.result = 1});
    Play(R"(
        expect-box "读取用户信息失败"
        click Dialog-Close
        expect-hidden WinPlayerInfo
    )");
}

TEST_F(PlayerCardTest, AFailedReplyForThePartnerClosesTheCardButNoneAfterBothRecords) {
    Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037");
    Client().Push(Married("小月", "夜风", 0));
    Client().Push(Married("夜风", "小月", 1));
    // Both records have arrived by now, so no request is outstanding and a failure must neither
    // raise a box nor close the card.
    Client().Push(PlayerCardAck{.result = 1});
    Play("wait 100\nexpect-no-box\nexpect-shown WinPlayerInfo\nclick close\nexpect-hidden WinPlayerInfo");
    Play("click-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037 str:\"小月\"");
    // On the second opening only the first record arrives. The request for the partner is still
    // open when the failure comes, so this time it counts.
    Client().Push(Married("小月", "夜风", 0));
    Play("expect-sent 2037 str:\"夜风\"");
    Client().Push(PlayerCardAck{.result = 1});
    Play("expect-box \"读取用户信息失败\"\nclick Dialog-Close\nexpect-hidden WinPlayerInfo");
}

TEST_F(PlayerCardTest, ARadarAnswerFromAnAreaThatDoesNotExistNamesNoPlaceAndLeavesTheCardInUse) {
    Play("include to-lobby.txt\nclick-row AllUserList 3 right\nclick PopBtn_Info\nmute 2050\nclick Radar");
    // The player is reported as found, but 99 and 3 lead to no place name, so the sentence ends
    // right after 在. The box must still close normally and leave both the card and its Radar
    // button usable.
    Client().Push(RadarAck{"美嘉", RadarAck::kFound, 99, 3});
    Play(R"(
        expect-box "超级雷达搜索到玩家美嘉在"
        click Dialog-Close
        expect-no-box
        expect-enabled WinPlayerInfo
        expect-enabled Radar
    )");
}

TEST_F(PlayerCardTest, ASkinThatTheGameHasNoPictureForKeepsTheCardsOwnBackground) {
    Play("include to-lobby.txt\nclick-row AllUserList 3 right\nclick PopBtn_Info\nexpect-sent 2169\nwait 100");
    // Counts the frames of the card's background and gives 0 when the control or its background is
    // absent, so the assertion below also proves that there was a background to keep.
    const auto frames = [] {
        const auto* background = dynamic_cast<const Ctl2D::CCtlBase*>(CQelUIMgr::Get().FindControl("DailogBg"));
        return background && background->GetBackground() ? background->GetBackground()->GetFrames().size() : 0;
    };
    // Taken only after the card's own background request (2169) went out and had time to be
    // answered; otherwise a late answer could change the count between the two readings.
    const size_t own = frames();
    ASSERT_GT(own, 0u);
    // A skin from the item bag's background cards, which the card has no picture for.
    Client().Push(BackgroundCardAck{101300});
    Play("wait 100");
    EXPECT_EQ(frames(), own);
    Client().Push(BackgroundCardAck{1});
    Play("wait 100");
    EXPECT_GT(frames(), 0u) << "the numbered skin that the game has";
}

TEST_F(PlayerCardTest, ALongNicknameAsksForItsBackgroundWholeWhileTheCardsRecordIsCut) {
    IState& screen = StartOnBlankScreen();
    FetchOwnRecord();
    // Drops what fetching the own record sent, so the 2169 expected below must come from opening
    // the card.
    Play("forget-sent");
    const std::string name = "abcdefghijklmnopqrst";
    auto& card = screen.Dialogs().Open<CPlayerInformationDlg>(name, kMale);
    Play("expect-sent 2169 str:\"abcdefghijklmnopqrst\"");
    // The request carried all 20 characters, while the record keeps the first 16,
    // "abcdefghijklmnop". Taking the name for the request from the record would therefore ask for
    // the wrong player.
    EXPECT_EQ(card.Shown().m_szName, name.substr(0, 16));
}

TEST_F(PlayerCardTest, WithNoTargetTheActionsSendNothing) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 3 right
        click PopBtn_Info
        expect-enabled AddFriend
    )");
    // Has to come after the card is open and before forget-sent, so that only the clicks that
    // follow are judged. The blacklist still asks for confirmation without a target; it is the
    // confirmed action that must send nothing, and the wait gives a stray message time to show up.
    SetNoTarget();
    Play(R"(
        forget-sent
        click AddFriend
        click DelFriend
        click Radar
        click AddEnemy
        expect-box "确定要将该玩家加入黑名单吗？"
        click Dialog-OK
        wait 200
        expect-not-sent 2033
        expect-not-sent 2035
        expect-not-sent 2050
        expect-not-sent 2061
    )");
}

// The order of clicks matters: 糖糖 is added as a friend first, so the blacklist question speaks of
// a friend (该好友), where the test without a target gets the wording for a mere player (该玩家).
// Sending mail comes last because it closes the card.
TEST_F(PlayerCardTest, AnotherPlayersCardOffersTheSocialActionsAndHidesTheOwnSwitches) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 3 right
        click PopBtn_Info
        expect-sent 2037 str:"糖糖"
        expect-text name "糖糖"
        expect-hidden Showpet
        expect-enabled NoShowpet
        expect-enabled PetTipShow
        expect-disabled OpenBill
        expect-enabled Confirm
        expect-disabled hechengshu
    )");
    // The tip ends in a line break with nothing after it: the third line, which holds the skill
    // for a pet, stays empty for the baby.
    EXPECT_EQ(Tip("PetTipShow"), "宝宝\nLV:3\n") << "the baby takes the pet's place";
    Play(R"(
        click AddFriend
        expect-sent 2033 str:"糖糖"
        expect-box "已将糖糖添加到好友列表"
        click Dialog-Close
        click AddEnemy
        expect-box "确定要将该好友放入黑名单吗？"
        click Dialog-OK
        expect-sent 2061 str:"糖糖"
        expect-box "已将玩家糖糖添加至黑名单"
        click Dialog-Close
        click SendMail
        expect-hidden WinPlayerInfo
        expect-shown WinSendMail
        expect-text EditMailAddress "糖糖"
    )");
}

// Row 0 is the player himself, hence the enabled Confirm and no AddFriend. Confirm sends the
// profile and closes the card; the second opening shows that the typed city survived the dialog
// that it was typed into.
TEST_F(PlayerCardTest, TheOwnProfileIsKeptForTheNextCard) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 0 right
        click PopBtn_Info
        expect-enabled Confirm
        expect-hidden AddFriend
        click city_edit
        type 杭州
        click OpenInfo
        click Confirm
        expect-sent 2043 u8:1 u8:1 u8:0 u8:0 str:"杭州"
        expect-hidden WinPlayerInfo
        click-row AllUserList 0 right
        click PopBtn_Info
        expect-text city_edit "杭州"
    )");
}

// The card is opened here from a room's player list in the hall. Whisper fills the chat line with
// the name in brackets and a trailing space, ready for the text, and mail must also close the room
// information beneath.
TEST_F(PlayerCardTest, TheRoomInformationHandsTheCardsWhisperAndMailOn) {
    Play(R"(
        include to-hall-rooms.txt
        click roomchk1 right
        expect-text RoomPlayerList "夜风"
        click-row RoomPlayerList 0
        wait 100
        click Pop_Button1
        expect-sent 2037 str:"夜风"
        expect-shown AddFriend
        click Dialog
        expect-text ChatEdit "[夜风] "
        click SendMail
        expect-hidden RoomPlayerList
        expect-shown WinSendMail
        expect-text EditMailAddress "夜风"
    )");
}

// The alchemy button is enabled on this card opened from a seat, whereas the card opened from the
// lobby list above has it disabled. Clicking it replaces the card with the refining window.
TEST_F(PlayerCardTest, ASeatOpensItsPlayersCardAndTheCardsAlchemyOpensOnTheRoom) {
    Play(R"(
        include to-room.txt
        click AvatarCtl1 right
        expect-sent 2037 str:"Ann"
        expect-enabled hechengshu
        click hechengshu
        expect-hidden WinPlayerInfo
        expect-shown win_refine
    )");
}

}  // namespace
