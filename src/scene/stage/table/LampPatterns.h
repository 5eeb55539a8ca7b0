#pragma once

#include <algorithm>
#include <cstdlib>
#include <string_view>

/// Which texture each lamp of a board shows at each step of a loop.
struct LampPattern {
    int stepCount;
    int (*textureAt)(int step, int lamp);
};

namespace LampPatterns {

constexpr int kFloorSide = 16;

/// A colour wheel opens, a band climbs over the resting floor, and a target shrinks into its middle.
constexpr int BallroomFloor(int step, int box) {
    constexpr std::string_view kResting[kFloorSide] = {
        ".#.##########...", ".#.#####....####", "##..#########...", ".#..#########...",
        ".######.........", ".###...#########", "#.##...#########", "#.########...###",
        "#...######...###", ".#..#########...", ".#########...###", "#.##...###...###",
        "#.###########...", "##....######....", "#######...#..###", "...###...###.###",
    };
    constexpr int kFirstColor = 2, kColors = 4, kBandStep = 3, kTargetStep = 17;
    const int row = box / kFloorSide, column = box % kFloorSide;
    const auto fromMiddle = [](int cell) { return cell < kFloorSide / 2 ? 7 - cell : cell - 8; };
    const int ring = std::max(fromMiddle(row), fromMiddle(column));

    if (step < kBandStep) return kFirstColor + (ring / 2 + step) % kColors;
    if (step < kTargetStep) {
        const int top = 14 - (step - kBandStep) * 14 / 13;
        if (row == top || row == top + 1) return kFirstColor + (column / 2 + step) % kColors;
    } else if (ring < 5 - (step - kTargetStep)) {
        return kFirstColor + ring % kColors;
    }
    return kResting[row][column] == '#';
}

/// Fills up lamp by lamp, then blinks once.
template <int kLamps>
constexpr int FillingBar(int step, int lamp) {
    return step <= kLamps ? lamp < step : step == kLamps + 2;
}

constexpr int Saloon(int step, int lamp) {
    constexpr std::string_view kPairs[] = {
        "##...##.....", ".##...##....", "..##...##...", "...##...##..", "#...##...##.", "##...##...##",
        ".##...##....", "..##...##...", "...##...##..", "....##...##.", ".....##...##",
    };
    // Even lamps, none, odd lamps, none. Lamps count from 1.
    const auto alternate = [lamp](int since) { return since / 3 % 4 == (lamp % 2 == 1 ? 0 : 2); };
    if (step < 24) return lamp == step % 12;
    if (step < 51) return alternate(step - 24);
    if (step < 78) return alternate(step - 51);
    if (step < 144) return kPairs[(step - 78) / 2 % 11][lamp] == '#';
    return step < 171 && alternate(step - 144);
}

constexpr LampPattern kBallroomFloor{23, BallroomFloor};
template <int kLamps>
constexpr LampPattern kFillingBar{kLamps + 3, FillingBar<kLamps>};
constexpr LampPattern kSaloon{198, Saloon};

}  // namespace LampPatterns
