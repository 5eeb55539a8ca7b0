/*
 * Checks the rules that turn file names and item codes into dress records, accessories, poses and
 * effect placements. These are plain tests that call the functions directly on tables of cases and
 * start no client. Some calls build on state left by the call before, so their order counts.
 */
#include <gtest/gtest.h>

#include "avatar/CompanionBuilder.h"
#include "avatar/dress/Accessories.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/ShowPlacement.h"

TEST(DressRecords, FollowFromTheFileName) {
    const struct {
        int32_t code;
        const char *name, *preview;
        int32_t kind;
    } cases[] = {
        {27389, "027389_woman_one.msh", "027389_woman_one_.msh", 150},
        {1424, "X.msh", "X_.an", -1},
        {5, "5_man_face_huan.msh", "5_man_face_huan.msh", 6},
        {17380, "17380_woman_chibang.msh", "17380_woman_chibang.msh", 8},
        {6, "6_woman_set", "6_woman_set", 200},
        {7, "7_man_uparm.msh", "7_man_uparm.msh", 65},
    };
    // Kind -1 stands for a name that fits no rule; its preview is then a picture, "X_.an", and not
    // a model.
    for (const auto& c : cases) {
        const DressRecord record = MakeDressRecord(c.code, c.name);
        EXPECT_EQ(record.preview, c.preview);
        EXPECT_EQ(record.partKind, c.kind) << c.name;
    }
    // The index of the tone is put after the name: tone 4 gives "X_huan4.dds".
    EXPECT_EQ(MakeDressRecord(5, "X_huan.msh").toneTextures[4], "X_huan4.dds");

    const CompanionDressRecord bat = MakePetDressRecord("1051026_bianfu_one_1.msh");
    // The number at the end of the name is replaced by each index, and index 0 has no model.
    EXPECT_EQ(bat.models[0], "");
    EXPECT_EQ(bat.models[2], "1051026_bianfu_one_2.msh");
    EXPECT_EQ(bat.previews[3], "1051026_bianfu_one_3_.msh");
    EXPECT_EQ(bat.petKind, 36);
}

TEST(DressRecords, AHeadPieceChangesItsAxes) {
    // Eleven numbers are one too few, and the record is refused as a whole.
    EXPECT_FALSE(ParsePetHeadEarRecord("1 2 3 4 5 6 7 8 9 10 11"));
    const HeadAttachment head = ParsePetHeadEarRecord("1 2 3 4 5 6 0 0 180 10 11 12").value().placement;
    // The axes change places: 4 5 6 becomes (6, 4, 5) and 10 11 12 becomes (10, 12, 11). The third
    // angle, 180 degrees, turns into -pi about y.
    EXPECT_EQ(head.offset, (Vec3{6, 4, 5}));
    EXPECT_EQ(head.scale, (Vec3{10, 12, 11}));
    EXPECT_FLOAT_EQ(head.angles.y, -kPi);
}

TEST(Accessories, DependOnWhoDressesWhom) {
    constexpr Dresser kNew = Dresser::CreateAvatar, kAgain = Dresser::DressAvatar;
    const struct {
        size_t slot;
        int32_t code;
        AccessoryWearer wearer;
        const char* motion;  // Null for a plain part.
    } cases[] = {
        {11, 7006, {kNew, true, false}, "007006_man_tail_g.mot"},
        {11, 7002, {kNew, true, false}, nullptr},
        {11, 7002, {kAgain, true, false}, "007002_man_tail.mot"},
        {3, 21090, {kNew, false, false}, "021090_woman_chibang.mot"},
        {8, 28355, {kNew, true, true}, nullptr},
        {8, 28355, {kAgain, true, false}, "feitan_daiji_m.mot"},
        {8, 27910, {kNew, true, true}, "027910_man_chibang.mot"},
        {8, 27910, {kAgain, true, true}, nullptr},
        {8, 8448, {kNew, true, true}, "mchibang8449.mot"},
        {8, 20003, {kNew, true, true}, nullptr},
        {8, 17285, {kNew, true, false}, nullptr},
        {18, 28923, {kAgain, false, false}, "w_lv05jiangshi_daiji.mot"},
    };
    for (const auto& c : cases) {
        const auto row = SelectAccessory(c.slot, c.code, c.wearer);
        // Two null pointers count as equal here, so a row with null expects no accessory.
        EXPECT_STREQ(row ? row->motion.c_str() : nullptr, c.motion) << c.code;
    }
}

TEST(ItemPoses, TakeThePlaceOfTheIdleAction) {
    PoseFlags pose;
    UpdatePoseFlags(pose, 5, 26393, Dresser::CreateAvatar);
    // An ordinary item in another slot must not undo the pose set by the one before.
    UpdatePoseFlags(pose, 6, 100, Dresser::CreateAvatar);
    EXPECT_EQ(IdleActionFor(3, pose, false), 125);
    UpdatePoseFlags(pose, PartSlot::kWings, 100, Dresser::CreateAvatar);
    EXPECT_EQ(IdleActionFor(125, pose, true), 21);
}

TEST(ItemEffects, TurnWithTheArrowKeys) {
    EffectSteering steering;
    const auto steered = [&](int32_t code, ArrowKeys keys) {
        // Steers a copy, so the table keeps its values. The steering itself is shared by all the
        // calls.
        EffectSpot spot = FindItemEffect(code)->spots.at(0);
        spot.steer(spot, steering, keys);
        return spot;
    };
    EXPECT_EQ(steered(7002, {}).point.offset, (Vec3{0, 24.5f, 7}));
    EXPECT_EQ(steered(25537, {.left = true}).point.offset, (Vec3{-54, -2, -29}));
    EXPECT_EQ(steered(25537, {}).point.offset, (Vec3{-27, -1, -11}));
    EXPECT_EQ(steered(24027, {.left = true, .down = true}).rotation, (Vec3{180, 279, 0}));
}
