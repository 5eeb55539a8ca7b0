/*
 * Checks the wording of rights events and the round trip of a role's detail message, without a
 * running client. FormatRightsEvent takes an event and the current master's name,
 * FormatFriendEvent an event and the source it came from, and each returns the finished line. The
 * detail is written with Of, carried as a CMsg and read back with ReadDetail, where the role given
 * on either side decides the layout.
 */
#include "dialog/rights/RightsEvents.h"

#include <gtest/gtest.h>

#include "net/msg/Rights.h"

namespace {

// The code picks the sentence and the names that go into it. Code 10 hands its text through
// untouched, so "%s%d" has to come out as it went in. Codes 0, 51 and -4 have no sentence and give
// an empty line.
TEST(RightsEvents, OwnLinesNameWhomTheirCodeSays) {
    const struct {
        RightsEvent event;
        const char* line;
    } cases[] = {
        {{1, "阿峰"}, "【迷惑】阿峰成功迷惑你成为他的侍从。"},
        // A rescue of one's attendant names the rescuer first.
        {{4, "小月", "阿峰"}, "【解救】阿峰解救了你的侍从小月。"},
        {{5, "小月"}, "【释放】你大发慈悲释放了你的侍从小月"},
        {{6, "阿峰"}, "【释放】阿峰大发慈悲释放了你"},
        {{10, "整行%s%d"}, "整行%s%d"},
        {{11, "小月"}, "【互动】你手握板砖，悄悄溜到小月身后，一砖撂倒他。你经验+1000"},
        // A curse names the master of the moment, whoever the entry names.
        {{21, "别人"}, "【互动】你在阿峰的鞋子里放了一只蟑螂，他吓的魂飞魄散。你经验+1000"},
        {{30, ""}, "【互动】你为阿峰大扫除，屋里尘土飞扬，主人咳得上气不接下气。你经验+1000"},
        {{36, "小月"}, "【互动小月请你看恐怖电影，吓的你屁滚尿流。小月经验+1000"},
        {{50, "小月"}, "【互动】小月为你大扫除，屋里尘土飞扬，你咳得上气不接下气。小月经验+1000"},
        {{0, "小月"}, ""},
        {{51, "小月"}, ""},
        {{-4, "小月"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatRightsEvent(c.event, "阿峰"), c.line) << c.event.code;
}

TEST(RightsEvents, AFriendsRescuerComesSecondInTheListAndFirstLive) {
    const FriendRightsEvent rescue{9, "小月", "阿峰"};
    EXPECT_EQ(FormatFriendEvent(rescue, FriendEventSource::List), "【解救】阿峰大发慈悲解救了奄奄一息的小月。");
    EXPECT_EQ(FormatFriendEvent(rescue, FriendEventSource::Live), "【解救】小月大发慈悲解救了奄奄一息的阿峰。");
    EXPECT_EQ(FormatFriendEvent({1, "小月", "阿峰"}, FriendEventSource::List),
              "【迷惑】你的好友小月被阿峰迷惑成为他的侍从。");
    // Code 3 shows its first name as the whole line and ignores the second.
    EXPECT_EQ(FormatFriendEvent({3, "整行", "不读"}, FriendEventSource::Live), "整行");
    EXPECT_EQ(FormatFriendEvent({6, "小月", ""}, FriendEventSource::List), "【释放】你大发慈悲释放了你的侍从小月");
    // Code 10 is a whole line among the player's own events but gives nothing here, so the two
    // kinds of event cannot share one table.
    EXPECT_EQ(FormatFriendEvent({10, "小月"}, FriendEventSource::Live), "");
}

TEST(RightsEvents, TheDetailIsReadInTheShapeOfTheRole) {
    // Attendants and master are both filled in, so that each read shows what Of leaves out for a
    // role.
    RightsDetailAck::Detail detail{.interactions = 2,
                                   .attendantCapacity = 4,
                                   .attendantCount = 2,
                                   .attendants = {{"小月", 100}, {"阿峰", 0}},
                                   .master = "主人",
                                   .escapeSeconds = 50,
                                   .shieldSeconds = 7,
                                   .points = 8,
                                   .shields = 9,
                                   .events = {{4, "小月", "阿峰"}, {12, "小月"}}};
    const CMsg master = RightsDetailAck::Of(detail, RightsRole::Master);
    const RightsDetailAck::Detail read = master.As<RightsDetailAck>().ReadDetail(RightsRole::Master);
    EXPECT_EQ(read.attendantCount, 2);
    // Stops the test on a wrong size, as the next line indexes the second entry.
    ASSERT_EQ(read.attendants.size(), 2u);
    EXPECT_EQ(read.attendants[1].name, "阿峰");
    EXPECT_EQ(read.master, "");
    EXPECT_EQ(read.events[0].secondName, "阿峰");
    EXPECT_EQ(read.events[1].name, "小月");
    EXPECT_EQ(read.shields, 9);

    // An attendant's carries the master; a commoner's neither, whatever its count says.
    const RightsDetailAck::Detail slave =
        CMsg(RightsDetailAck::Of(detail, RightsRole::Slave)).As<RightsDetailAck>().ReadDetail(RightsRole::Slave);
    EXPECT_EQ(slave.master, "主人");
    EXPECT_EQ(slave.escapeSeconds, 50);
    EXPECT_TRUE(slave.attendants.empty());
    // Written for None and read for Commoner, so these two roles must keep the same layout.
    const RightsDetailAck::Detail commoner =
        CMsg(RightsDetailAck::Of(detail, RightsRole::None)).As<RightsDetailAck>().ReadDetail(RightsRole::Commoner);
    EXPECT_EQ(commoner.attendantCount, 2);
    EXPECT_EQ(commoner.points, 8);
    EXPECT_EQ(commoner.events.size(), 2u);

    // Read in the wrong shape, it runs out before its end.
    EXPECT_THROW(master.As<RightsDetailAck>().ReadDetail(RightsRole::Slave), CBadInput);
}

}  // namespace
