#include "dialog/card/PlayerInformationDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "dialog/card/CardOpener.h"
#include "dialog/card/CardRecord.h"
#include "state/State.h"
#include "support/ClientTest.h"

namespace {

TEST(CardLevelTest, LevelsBeyondTheFiguresAreMasterLevelsAndFiveAreDrawn) {
    struct Case {
        uint16_t level;
        std::string_view label;
        std::optional<int> picture;
    };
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
    ranked.SetRanks(std::vector<RankEntry>{{5, 1}});
    EXPECT_EQ(CardTitleOf(ranked).text, "") << "a record with titles shows none of the title byte's";
}

TEST(CardAgeTest, TheAgeIsItsLeadingDigitsCutToAByte) {
    const std::pair<std::string_view, uint8_t> cases[] = {{"18", 18}, {"", 0}, {"abc", 0}, {"12岁", 12}, {"300", 44}};
    for (const auto& [text, age] : cases) EXPECT_EQ(AgeByteOf(text), age) << text;
}

PlayerCardAck SampleCard(std::string_view name) {
    PlayerCardAck ack;
    ack.sheet.m_szName = name;
    ack.card = {.infoOpen = false, .age = 20, .city = "上海", .qq = "12345", .constellation = "双鱼座"};
    return ack;
}

PlayerCardAck ReadBack(const PlayerCardAck& sent, std::string_view writer, std::string_view reader) {
    PlayerCardAck written = sent;
    written.reader = writer;
    const CMsg msg(written);
    return PlayerCardReply{Bytes(msg.Payload().begin(), msg.Payload().end())}.Read(reader);
}

TEST(CardReplyTest, PersonalDataTravelsOnlyWhenOpenOrToThePlayerHimself) {
    const PlayerCardAck hidden = SampleCard("Leo");
    EXPECT_EQ(ReadBack(hidden, "Ann", "Ann").card.city, "");
    EXPECT_EQ(ReadBack(hidden, "Leo", "Leo").card.city, "上海");
    PlayerCardAck open = hidden;
    open.card.infoOpen = true;
    const PlayerCardAck read = ReadBack(open, "Ann", "Ann");
    EXPECT_EQ(read.card.age, 20);
    EXPECT_EQ(read.card.constellation, "双鱼座");
    EXPECT_EQ(read.sheet.m_nBabyCode, kNoBaby);
}

TEST(CardReplyTest, ForgedCountsAreLeftOutOfTheRecord) {
    PlayerCardAck ack = SampleCard("Leo");
    ack.sheet.pets.resize(40);
    for (size_t i = 0; i < ack.sheet.pets.size(); ++i) ack.sheet.pets[i].m_nCode = static_cast<int32_t>(i + 1);
    ack.sheet.pets[30].m_state = PetState::Carried;
    ack.sheet.m_byAngelLevel = 50;
    const CPlayerInfo record = CardRecordOf(ReadBack(ack, "Ann", "Ann"), nullptr);
    EXPECT_EQ(record.m_byPetCount, kPetSlotCount);
    EXPECT_EQ(record.GetCurPet(), nullptr) << "the carried pet was past the slots";
    EXPECT_EQ(record.m_byAngelLevel, 50);
}

class PlayerCardTest : public CClientTest {
protected:
    void SetNoTarget() {
        for (const char* check : {"checkme", "checkcouple"})
            dynamic_cast<Ctl2D::CCtlButton&>(*CQelUIMgr::Get().FindControl(check)).SetChecked(false);
    }
};

TEST_F(PlayerCardTest, AFailedReplyIsToldAndClosesTheCard) {
    Play("include to-lobby.txt\nmute 2037\nclick-row AllUserList 1 right\nclick PopBtn_Info\nexpect-sent 2037");
    Client().Push(PlayerCardAck{.result = 1});
    Play(R"(
        expect-box "读取用户信息失败"
        click Dialog-Close
        expect-hidden WinPlayerInfo
    )");
}

TEST_F(PlayerCardTest, WithNoTargetTheActionsSendNothing) {
    Play(R"(
        include to-lobby.txt
        click-row AllUserList 3 right
        click PopBtn_Info
        expect-enabled AddFriend
    )");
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
        expect-disabled Confirm
        expect-disabled hechengshu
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
