/*
 * Works out from a replay file's room mode, layout version, stage and player count which cameras
 * load, who dances each section, where waiting dancers turn, and what starts with the playback.
 * The functions keep no state, so the same arguments give the same answer and they can be called
 * in any order. Most of them branch on the two mode tests first. The camera list is put together
 * from the song's own set or the two stage tables, with the fallbacks and the closing set after
 * them.
 */
#include "state/play/ReplayRules.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int kShowTimeCameraSet = 9;
constexpr int kPairCameraSet = 3;
constexpr int kFourCoupleCameraSet = 5, kSixCoupleCameraSet = 4;
constexpr int kDefaultCameraSet = 0;
constexpr int kSoloCameraSet = 6, kFewCameraSet = 1;
/// The team layouts whose stages have cameras of their own: everyone free, and three teams of two.
constexpr int kFreeLayout = 0, kThreeTeamsLayout = 3;
// Up to three players take a stage's `few` set and four to six its `many` set. More than six get
// the default set, whatever the stage is.
constexpr int kFewPlayers = 3, kMostPlayers = 6;
constexpr int kFiveSongs = 5;
/// Where the dancers of a pair room stand turned while they wait, by place.
constexpr std::array kWaitingAngles6 = {270.0f, 305.0f, 330.0f, 90.0f, 30.0f, 55.0f};
constexpr std::array kWaitingAngles4 = {270.0f, 305.0f, 90.0f, 30.0f};

/// A scene's own camera sets, for up to three players and for four to six.
struct SceneCameras {
    int32_t scene;
    int few, many;
};
/// The newer stages. A stage of these loads its set and then one of the older table as well.
constexpr SceneCameras kNewerScenes[] = {
    {257, 72, 73}, {256, 70, 71}, {31, 62, 63}, {32, 64, 65}, {33, 64, 65}, {34, 68, 69},
    {30, 60, 61},  {29, 58, 59},  {28, 56, 57}, {27, 54, 55}, {26, 52, 53}, {25, 50, 51},
    {24, 48, 49},  {23, 46, 47},  {22, 44, 45}, {21, 42, 43}, {20, 40, 41}, {19, 42, 39},
};
/// The older stages; any other stage takes the default.
constexpr SceneCameras kOlderScenes[] = {
    {18, 36, 37}, {17, 34, 35}, {16, 32, 33}, {15, 30, 31}, {14, 28, 29}, {12, 26, 27}, {13, 26, 27}, {10, 24, 25},
    {9, 22, 23},  {8, 20, 21},  {7, 18, 19},  {6, 16, 17},  {5, 14, 15},  {4, 12, 13},  {2, 10, 11},
};

// Null for a stage that the table does not list. The tables are constant, so the returned pointer
// stays valid. Each scene stands once in a table, so the order of the rows does not matter.
const SceneCameras* Find(std::span<const SceneCameras> table, int32_t scene) {
    const auto found = std::ranges::find(table, scene, &SceneCameras::scene);
    return found == table.end() ? nullptr : &*found;
}

bool IsSix(int players) {
    return players == kMostPlayers;
}

}  // namespace

bool IsPairMode(RoomMode mode) {
    return mode == RoomMode::MaleFemalePK || mode == RoomMode::FamilyBadgeWar;
}

bool IsSectionMode(RoomMode mode) {
    return IsPairMode(mode) || mode == RoomMode::Tilt;
}

// A pair room of any size but 4 or 6 has no songs here and gives 0, so a caller must be ready for
// a section mode with a count of 0.
int ReplaySongCount(RoomMode mode, int playerCount) {
    if (IsPairMode(mode)) return playerCount == 4 ? 2 : IsSix(playerCount) ? 3 : 0;
    return mode == RoomMode::Tilt ? kFiveSongs : 0;
}

// Half the room stands on each side, so the opponent is 2 slots on in a room of four and 3 in a
// room of six. Section 1 gives slots 1 and 3 in the first, 1 and 4 in the second. The section is
// not checked here: it must be below ReplaySongCount.
std::pair<uint8_t, uint8_t> ReplayActivePair(size_t section, int playerCount) {
    const auto first = static_cast<uint8_t>(section);
    return {first, static_cast<uint8_t>(first + (IsSix(playerCount) ? 3 : 2))};
}

// Any count but six reads the table of four. A place past the end of its table gives 0 degrees
// instead of reading outside it.
float ReplayWaitingAngle(size_t place, int playerCount) {
    if (IsSix(playerCount)) return place < kWaitingAngles6.size() ? kWaitingAngles6[place] : 0;
    return place < kWaitingAngles4.size() ? kWaitingAngles4[place] : 0;
}

std::vector<int> ReplayCameraSets(RoomMode mode, bool firstVersion, int32_t scene, int playerCount, int teamLayout) {
    std::vector<int> sets;
    if (IsPairMode(mode) || mode == RoomMode::Partner) {
        const std::optional<int> songSet = ReplaySongCameraSet(mode, playerCount);
        // A newer file gets no song set here, so its pair or partner room starts with the closing
        // set alone. A partner room of neither 4 nor 6 has no song set in any file.
        if (firstVersion && songSet) sets.push_back(*songSet);
    } else if (teamLayout != kFreeLayout && teamLayout != kThreeTeamsLayout) {
        sets.push_back(kDefaultCameraSet);
    } else if (playerCount > kMostPlayers) {
        sets.push_back(kDefaultCameraSet);
    } else {
        const bool few = playerCount <= kFewPlayers;
        // The two lookups are independent. One player on scene 257 gets 72 from the newer table,
        // then 6 because the older one lacks the scene, then 9. Five players on scene 18 get 37
        // and 9.
        if (const SceneCameras* newer = Find(kNewerScenes, scene)) sets.push_back(few ? newer->few : newer->many);
        if (const SceneCameras* older = Find(kOlderScenes, scene)) sets.push_back(few ? older->few : older->many);
        else sets.push_back(!few ? kDefaultCameraSet : playerCount == 1 ? kSoloCameraSet : kFewCameraSet);
    }
    sets.push_back(kShowTimeCameraSet);
    return sets;
}

bool ReplayStartsStageCameras(RoomMode mode, bool firstVersion) {
    return firstVersion || !(IsPairMode(mode) || mode == RoomMode::Partner);
}

std::optional<int> ReplaySongCameraSet(RoomMode mode, int playerCount) {
    if (IsPairMode(mode)) return kPairCameraSet;
    if (mode != RoomMode::Partner) return std::nullopt;
    if (playerCount == 4) return kFourCoupleCameraSet;
    if (IsSix(playerCount)) return kSixCoupleCameraSet;
    return std::nullopt;
}

// Differs from SectionStartsItself in one case: in a partner room of a newer file the music starts
// with the playback, but the steps do not start by themselves.
bool MusicStartsWithPlayback(RoomMode mode, bool firstVersion) {
    return !IsPairMode(mode) && (firstVersion || mode != RoomMode::Tilt);
}

bool SectionStartsItself(RoomMode mode, bool firstVersion) {
    return !IsPairMode(mode) && (firstVersion || (mode != RoomMode::Tilt && mode != RoomMode::Partner));
}
