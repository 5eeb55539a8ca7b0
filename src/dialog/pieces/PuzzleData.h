#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/msg/Pieces.h"

// What the puzzle-pieces dialog knows besides the server's answers: the task texts, the numbering of puzzles and
// pieces, and the pictures of each puzzle.

/// One line of taskinfo.txt.
struct TaskInfo {
    std::string text;  ///< One word.
    int32_t target = 0;
    int32_t reward = 0;  ///< Pieces.

    bool operator==(const TaskInfo&) const = default;
};

/// By the key that the server names a task by.
using TaskTable = std::map<int32_t, TaskInfo>;

/// Each line is "text target reward"; line n (from 1) has the key (n - 1) / 8 * 10 + (n - 1) % 8 + 1, so that eight
/// lines make a group of ten keys. A line that lacks a number keeps its key, with 0 for what it lacks, and is named in
/// the log with the file.
TaskTable ReadTaskTable(std::span<const std::string> lines, std::string_view fileName);
/// From the table pack; an absent file gives an empty table.
TaskTable LoadTaskInfo();

/// The task text in rows of 16 bytes; a row that would split a character ends a byte early. There are length / 16 + 1
/// rows, so a text of 32 bytes ends with an empty one, and more if the shortened rows need them.
std::vector<std::string> TaskTextRows(std::string_view text);

// Puzzle i has the code 1000 * i, and its piece b the key code * 100 + b. The server's code of a piece has a further
// digit in the tens, which counting leaves out.

/// There are that many piece buttons.
constexpr int kMaxPieces = 7;

constexpr int32_t PuzzleCode(int puzzle) {
    return 1000 * puzzle;
}
constexpr uint32_t PieceKey(int32_t puzzleCode, int piece) {
    return static_cast<uint32_t>(puzzleCode) * 100 + static_cast<uint32_t>(piece);
}
constexpr uint32_t KeyOfServerCode(uint32_t code) {
    return code / 100 * 100 + code % 10;
}

/// A puzzle, or the random target of a transform (number 0, code 0).
struct PuzzleInfo {
    int number = 0;
    int32_t code = 0;
    int32_t transformCost = 0;  ///< M coins.
    bool complete = false;      ///< Never for the random target.
    std::string normalPicture, greyPicture;
    /// One of each for each piece, in piece order. Masks are relative to the dialog's picture folder.
    std::vector<std::string> uncheckedPictures, checkedPictures, showPictures, masks;

    int PieceCount() const { return static_cast<int>(uncheckedPictures.size()); }
};

/// Whether the archive holds a file, and in which patch: nothing if it does not.
using ArchiveProbe = std::function<std::optional<uint32_t>(std::string_view name)>;

/// The random target and the seven puzzles, for the gender's folders. A puzzle has the pieces whose unchecked picture
/// the archive holds, counted from 1 while each lies in the same patch as the first.
std::vector<PuzzleInfo> BuildPuzzles(bool male, const ArchiveProbe& probe);
/// Through the game's archive.
std::vector<PuzzleInfo> BuildPuzzles(bool male);

/// Whether the counts hold every piece of the puzzle; a puzzle without pieces is never complete.
bool IsPuzzleComplete(const PuzzleInfo& puzzle, const std::map<uint32_t, int32_t>& counts);
