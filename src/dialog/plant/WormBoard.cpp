/*
 * Makes the worm game's board from a difficulty and a source of random numbers. A first pass walks
 * each lane in random steps and drops worms where the column is free; a second swaps cells between
 * facing lanes.
 */
#include "dialog/plant/WormBoard.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kSides = WormBoard::kRows / 2;
constexpr int kFullBar = 99;

/// A roll of 1 to 100 that comes out above the half.
bool Coin(const std::function<int()>& draw) {
    constexpr int kHalf = 50, kRange = 100;
    return draw() % kRange + 1 > kHalf;
}

}  // namespace

int WormBoard::WormCount() const {
    return static_cast<int>(std::ranges::count_if(cells, [](uint8_t cell) { return cell != 0; }));
}

WormBoard BuildWormBoard(const WormDifficulty& difficulty, const std::function<int()>& draw) {
    WormBoard board;
    const int n = std::max(difficulty.cells, 0);
    board.columns = n;
    board.cells.assign(static_cast<size_t>(WormBoard::kRows * n), 0);
    const auto cell = [&](int row, int column) -> uint8_t& {
        return board.cells[static_cast<size_t>(row * n + column)];
    };
    const auto sideFree = [&](int firstRow, int column) {
        for (int row = firstRow; row < firstRow + kSides; ++row) {
            if (cell(row, column) != 0) return false;
        }
        return true;
    };

    for (int row = 0; row < WormBoard::kRows; ++row) {
        const int ownSide = row < kSides ? 0 : kSides;
        const int otherSide = kSides - ownSide;
        for (int f = WormBoard::kFirstColumn; f < n;) {
            const int spread = draw() % (std::max(difficulty.spreadRange, 0) + 1) + difficulty.spreadBase;
            // Both numbers are drawn on each visit, placed or not, so the sequence does not depend
            // on the outcome. Easy gives a spread of 3 to 7 and a step of 1 to 4.
            const int step = draw() % std::max(difficulty.stepRange, 1) + 1;
            // With spread 4, row 2 takes a worm at column 10, as 12 divides evenly. The last
            // column skips the look ahead, which would run out of the lane.
            const bool placed = spread > 0 && (row + f) % spread == 0 && sideFree(ownSide, f) &&
                                sideFree(otherSide, f) && (f == n - 1 || sideFree(otherSide, f + 1));
            if (placed) {
                cell(row, f) = 1;
                board.lastColumn = std::max(board.lastColumn, f);
            }
            f += step;
        }
    }

    for (int left = 0; left < kSides; ++left) {
        for (int column = 0; column < n; ++column) {
            if (!Coin(draw)) continue;
            uint8_t& leftCell = cell(left, column);
            uint8_t& rightCell = cell(left + kSides, column);
            // Whichever branch runs, a column that held a worm still holds one, so lastColumn
            // stays right.
            if (leftCell != 0 && rightCell != 0) (Coin(draw) ? rightCell : leftCell) = 0;
            else std::swap(leftCell, rightCell);
        }
    }
    return board;
}

int WormProgressPercent(float progress, int total) {
    if (total <= 0) return kFullBar;
    constexpr float kPercent = 100.0f;
    // Progress 50 of 200 gives 25; a full 200 gives 100 and is cut to 99.
    return std::clamp(static_cast<int>(progress / static_cast<float>(total) * kPercent), 0, kFullBar);
}
