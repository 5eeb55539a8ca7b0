#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

/// What a difficulty of the worm game asks of its board.
struct WormDifficulty {
    float speed;  ///< Pixels a second.
    int spreadRange, spreadBase, stepRange;
    int cells;  ///< Columns of each lane.
};

/// Easy, normal and hard.
constexpr std::array<WormDifficulty, 3> kWormDifficulties{{
    {120.0f, 4, 3, 4, 90},
    {140.0f, 4, 2, 3, 110},
    {200.0f, 3, 2, 2, 150},
}};

/// Six lanes, the three on the left first, facing the three on the right.
struct WormBoard {
    static constexpr int kRows = 6;
    static constexpr int kFirstColumn = 6;  ///< The columns before it stay empty, so no worm starts in reach.

    int columns = 0;
    std::vector<uint8_t> cells;  ///< Lane after lane, 1 for a worm.
    int lastColumn = 0;          ///< The farthest column that holds a worm, 0 for none.

    bool HasWorm(int row, int column) const { return cells[static_cast<size_t>(row * columns + column)] != 0; }
    int WormCount() const;
};

/// Lays out a board: at most one worm in a column, and none beside a worm of the other side, then a shuffle that moves
/// worms to the facing lane. `draw` gives what the C library's rand would, so that a test can give its own numbers.
WormBoard BuildWormBoard(const WormDifficulty& difficulty, const std::function<int()>& draw);

/// How far the worms have to move before the farthest one has come in.
inline int WormProgressTotal(int cellSpacing, int lastColumn) {
    return (cellSpacing + 1) * lastColumn;
}
/// The bar, 0 to 99; a board without worms has nothing to cover and shows full.
int WormProgressPercent(float progress, int total);
