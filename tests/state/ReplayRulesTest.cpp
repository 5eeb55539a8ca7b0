/*
 * Checks the replay rules by calling them with plain values, so no client, screen or recording is
 * needed. Each test walks a table of cases, and the last one adds single calls for seats, angles
 * and song cameras. The room mode and the file's age decide most answers together: older
 * recordings of pair and partner rooms load their cameras up front, while newer ones leave them to
 * each song.
 */
#include <gtest/gtest.h>

#include "state/play/ReplayRules.h"

namespace {

struct CameraCase {
    const char* name;
    RoomMode mode;
    // True for the oldest files. The six-player Partner room expects sets 4 and 9 with it, but
    // only 9 without it.
    bool firstVersion;
    int32_t scene;
    int players;
    // Can outweigh the scene: four players in scene 5 expect set 15 under layout 0, but set 0
    // under layout 1.
    int teamLayout;
    // Compared as a whole vector, so order counts as well as content; set 9 ends every list.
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
        // Three separate answers, since one does not imply another: a newer Partner room starts
        // its music with playback but neither its steps nor its cameras.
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
        // The three checks below share one row, so the trace names the mode and version whichever
        // of them fails.
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " first " << c.firstVersion);
        EXPECT_EQ(MusicStartsWithPlayback(c.mode, c.firstVersion), c.music);
        EXPECT_EQ(SectionStartsItself(c.mode, c.firstVersion), c.steps);
        EXPECT_EQ(ReplayStartsStageCameras(c.mode, c.firstVersion), c.cameras);
    }
}

TEST(ReplayRulesTest, APairRoomHasASongForEachPairAndTheFirstOfEachSideDancesInTurn) {
    struct Case {
        RoomMode mode;
        int players;
        // Half the players in a pair room, and 0 when they cannot be paired, as with five. Tilt
        // expects 5 with only three players.
        int songs;
    };
    constexpr Case kCases[] = {
        {RoomMode::MaleFemalePK, 4, 2},   {RoomMode::MaleFemalePK, 6, 3}, {RoomMode::FamilyBadgeWar, 6, 3},
        {RoomMode::FamilyBadgeWar, 5, 0}, {RoomMode::Tilt, 3, 5},         {RoomMode::Normal, 6, 0},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ReplaySongCount(c.mode, c.players), c.songs) << static_cast<int>(c.mode) << " of " << c.players;
    }
    // The partner sits half the room further on: index 2 of six players gives 2 + 3 = 5.
    EXPECT_EQ(ReplayActivePair(0, 6), (std::pair<uint8_t, uint8_t>{0, 3}));
    EXPECT_EQ(ReplayActivePair(2, 6), (std::pair<uint8_t, uint8_t>{2, 5}));
    EXPECT_EQ(ReplayActivePair(1, 4), (std::pair<uint8_t, uint8_t>{1, 3}));
    EXPECT_EQ(ReplayWaitingAngle(2, 6), 330);
    EXPECT_EQ(ReplayWaitingAngle(2, 4), 90);
    // Seats of a four-player room run from 0 to 3, so seat 4 lies outside it and gets angle 0.
    EXPECT_EQ(ReplayWaitingAngle(4, 4), 0);
    EXPECT_TRUE(IsSectionMode(RoomMode::Tilt));
    EXPECT_FALSE(IsPairMode(RoomMode::Tilt));
    // A song of a pair or partner room brings its own cameras; a partner room of another size has none.
    EXPECT_EQ(ReplaySongCameraSet(RoomMode::FamilyBadgeWar, 4), 3);
    // Sets 5 and 4 are the ones that the oldest Partner files list up front for four and six
    // players.
    EXPECT_EQ(ReplaySongCameraSet(RoomMode::Partner, 4), 5);
    EXPECT_EQ(ReplaySongCameraSet(RoomMode::Partner, 6), 4);
    EXPECT_EQ(ReplaySongCameraSet(RoomMode::Partner, 5), std::nullopt);
    EXPECT_EQ(ReplaySongCameraSet(RoomMode::Tilt, 6), std::nullopt);
}
