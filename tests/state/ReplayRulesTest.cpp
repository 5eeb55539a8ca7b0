#include <gtest/gtest.h>

#include "state/play/ReplayRules.h"

namespace {

struct CameraCase {
    const char* name;
    RoomMode mode;
    bool firstVersion;
    int32_t scene;
    int players;
    int teamLayout;
    std::vector<int> sets;
};

}  // namespace

TEST(ReplayRulesTest, AReplaysStageLoadsTheCameraSetsOfItsSceneItsPlayersAndItsRoom) {
    const CameraCase cases[] = {
        {"an older scene with few players", RoomMode::Normal, false, 5, 3, 0, {14, 9}},
        {"an older scene with many", RoomMode::Normal, false, 5, 4, 0, {15, 9}},
        {"a newer scene also loads the default", RoomMode::Normal, false, 21, 2, 0, {42, 1, 9}},
        {"scene 19 shares scene 21's set for few", RoomMode::Normal, false, 19, 3, 0, {42, 1, 9}},
        {"scene 19 with many", RoomMode::Normal, false, 19, 6, 0, {39, 0, 9}},
        {"an unknown scene alone", RoomMode::Normal, false, 99, 1, 0, {6, 9}},
        {"scenes 12 and 13 share", RoomMode::ShowTime, false, 13, 5, 3, {27, 9}},
        {"three teams of two", RoomMode::Normal, false, 257, 6, 3, {73, 0, 9}},
        {"two against two", RoomMode::Normal, false, 5, 4, 1, {0, 9}},
        {"a pair room of the oldest files", RoomMode::MaleFemalePK, true, 5, 6, 0, {3, 9}},
        {"a pair room of newer files", RoomMode::FamilyBadgeWar, false, 5, 6, 0, {9}},
        {"four couples of the oldest files", RoomMode::Partner, true, 5, 4, 0, {5, 9}},
        {"six couples of the oldest files", RoomMode::Partner, true, 5, 6, 0, {4, 9}},
        {"couples of newer files", RoomMode::Partner, false, 5, 6, 0, {9}},
    };
    for (const CameraCase& c : cases) {
        EXPECT_EQ(ReplayCameraSets(c.mode, c.firstVersion, c.scene, c.players, c.teamLayout), c.sets) << c.name;
    }
}

TEST(ReplayRulesTest, TheRoomsOfSeveralSongsAndCouplesStartTheirMusicStepsAndCamerasByTheirOwnEvents) {
    struct Case {
        RoomMode mode;
        bool firstVersion;
        bool music, steps, cameras;
    };
    const Case cases[] = {
        {RoomMode::Normal, false, true, true, true},
        {RoomMode::PetDance, false, true, true, true},
        {RoomMode::MaleFemalePK, true, false, false, true},
        {RoomMode::MaleFemalePK, false, false, false, false},
        {RoomMode::FamilyBadgeWar, false, false, false, false},
        {RoomMode::Tilt, true, true, true, true},
        {RoomMode::Tilt, false, false, false, true},
        {RoomMode::Partner, true, true, true, true},
        {RoomMode::Partner, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " first " << c.firstVersion);
        EXPECT_EQ(MusicStartsWithPlayback(c.mode, c.firstVersion), c.music);
        EXPECT_EQ(SectionStartsItself(c.mode, c.firstVersion), c.steps);
        EXPECT_EQ(ReplayStartsStageCameras(c.mode, c.firstVersion), c.cameras);
    }
    EXPECT_EQ(ReplaySongCount(RoomMode::MaleFemalePK, 4), 2);
    EXPECT_EQ(ReplaySongCount(RoomMode::FamilyBadgeWar, 6), 3);
    EXPECT_EQ(ReplaySongCount(RoomMode::Tilt, 2), 5);
    EXPECT_EQ(ReplaySongCount(RoomMode::Normal, 6), 0);
}
