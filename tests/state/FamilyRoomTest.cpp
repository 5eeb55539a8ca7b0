/*
 * Checks, without a running client, the profile's level text and the decoding of the clock
 * message, whose text keeps at most 26 bytes.
 */
#include <gtest/gtest.h>

#include "base/Gbk.h"
#include "net/Msg.h"
#include "state/family/StateFamilyRoom.h"

namespace {

TEST(FamilyRoom, TheProfileCountsTheLevelsAboveTheEmblemsFromOne) {
    // Above 195 the text is the level less 195: 400 gives 205, and 0xFFFE, 65534, gives 65339.
    const std::pair<int32_t, const char*> cases[] = {{0, "0"},   {12, "12"},   {195, "195"},    {196, "1"},
                                                     {197, "2"}, {400, "205"}, {0xFFFF, "???"}, {0xFFFE, "65339"}};
    for (const auto& [level, text] : cases) EXPECT_EQ(FamilyRoomLevelText(level), text) << level;
}

TEST(FamilyRoom, TheClockLineIsCutOnAWholeCharacter) {
    // Thirteen characters of two bytes and one more: the 27th byte would split the fourteenth.
    const std::string line = "会所时间会所时间会所时间会所";
    Bytes payload(line.begin(), line.end());
    payload.push_back(0);
    const auto ack = CMsg(FamilyClockAck::kId, payload).As<FamilyClockAck>();
    EXPECT_EQ(ack.text, Gbk::Cut(line, 26));
    EXPECT_EQ(ack.text.size(), 26u);

    // One single-byte letter shifts the pairs: twelve characters end at byte 25, and a thirteenth
    // would need byte 27.
    const std::string odd = "A" + line;
    Bytes oddPayload(odd.begin(), odd.end());
    oddPayload.push_back(0);
    EXPECT_EQ(CMsg(FamilyClockAck::kId, oddPayload).As<FamilyClockAck>().text.size(), 25u);
}

}  // namespace
