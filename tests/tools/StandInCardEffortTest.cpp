#include <gtest/gtest.h>

#include "StandInClientTest.h"
#include "net/msg/Effort.h"

namespace {

using StandInCardEfforts = CStandInClientTest;

// A newcomer wears the achievements of keys 0 and 20 in slots 1 and 2 and owns those of keys 21 and 102 besides.
TEST_F(StandInCardEfforts, OnlyAnOwnedAchievementThatIsNotWornGoesIntoAFreeSlot) {
    struct Case {
        int32_t key;
        uint8_t slot;
        int32_t result;
    };
    // The order matters: 21 enters slot 3 in the sixth case, so 102, though owned and not worn,
    // then finds that slot taken.
    const Case cases[] = {{21, 2, 1}, {21, 0, 1}, {21, 7, 1}, {301, 3, 1}, {0, 3, 1}, {21, 3, 0}, {102, 3, 1}};
    for (const Case& c : cases) {
        const EffortEquipAck ack = Ask<EffortEquipAck>(EffortEquipReq{{c.key, c.slot}});
        EXPECT_EQ(ack.result, c.result) << c.key << " into " << int{c.slot};
    }
    const EffortTakeOffAck off = Ask<EffortTakeOffAck>(EffortTakeOffReq{2});
    EXPECT_EQ(off.result, 0);
    EXPECT_EQ(off.value.key, 20);
    EXPECT_EQ(Ask<EffortTakeOffAck>(EffortTakeOffReq{2}).result, 1) << "the slot is empty now";
    EXPECT_EQ(Ask<EffortTakeOffAck>(EffortTakeOffReq{0}).result, 1);

    const EffortListAck list = Ask<EffortListAck>(EffortListReq{"leo"});
    std::vector<std::pair<int32_t, uint8_t>> worn;
    for (const OwnedEffort& effort : list.efforts) {
        // Slot 0 marks an owned achievement that is not worn, so 20 drops out here after its
        // removal from slot 2.
        if (effort.slot != 0) worn.emplace_back(effort.key, effort.slot);
    }
    EXPECT_EQ(worn, (std::vector<std::pair<int32_t, uint8_t>>{{0, 1}, {21, 3}}));
    EXPECT_TRUE(Ask<EffortListAck>(EffortListReq{"nobody here"}).efforts.empty());
}

}  // namespace
