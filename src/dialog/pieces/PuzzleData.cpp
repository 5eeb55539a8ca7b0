/*
 * Turns the task file and the picture archive into the tables that the pieces dialog works from.
 * Task lines are split into a word and two numbers and stored under computed keys, and a task's
 * text is later cut into fixed-width rows. The puzzle list is built by probing the archive for
 * pictures, so the files present decide how many pieces a puzzle has. The completeness check then
 * compares that piece count with the counts it is given. Nothing here keeps state between calls.
 */
#include "dialog/pieces/PuzzleData.h"

#include <charconv>
#include <limits>

#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "data/DataTables.h"
#include "system/files/ArcFile.h"

namespace {

constexpr std::string_view kTaskFile = "taskinfo.txt";
/// The text's buffer holds 260 bytes with its end.
constexpr size_t kMaxTaskTextBytes = 259;
constexpr int kLinesPerGroup = 8, kKeysPerGroup = 10;
constexpr size_t kRowBytes = 16;
/// A piece's number is the last digit of its code.
constexpr int kMostPieces = 9;

constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

void SkipBlanks(std::string_view& rest) {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
}

/// What "%s" takes: the next word.
std::string_view TakeWord(std::string_view& rest) {
    SkipBlanks(rest);
    size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

/// What "%d" takes: blanks, a sign and digits; nothing if there are no digits or the number is too large.
std::optional<int32_t> TakeNumber(std::string_view& rest) {
    SkipBlanks(rest);
    std::string_view digits = rest;
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) return std::nullopt;
    // The digits view points into the same buffer as rest, so this distance also covers the
    // blanks' successor sign. On failure rest keeps its place after the blanks.
    rest = rest.substr(static_cast<size_t>(end - rest.data()));
    return value;
}

int32_t KeyOfLine(int line) {
    return (line - 1) / kLinesPerGroup * kKeysPerGroup + (line - 1) % kLinesPerGroup + 1;
}

}  // namespace

TaskTable ReadTaskTable(std::span<const std::string> lines, std::string_view fileName) {
    TaskTable table;
    int number = 0;
    for (const std::string& line : lines) {
        // Empty lines take no number, so they do not shift the keys; a line of blanks does take
        // one.
        if (line.empty()) continue;
        ++number;
        std::string_view rest = line;
        TaskInfo& task = table[KeyOfLine(number)];
        // The whole word is consumed before the cut, so the tail of an overlong text is not read
        // as the target.
        task.text = Gbk::Cut(TakeWord(rest), kMaxTaskTextBytes);
        const std::optional<int32_t> target = TakeNumber(rest);
        // Without a target the reward is not tried, so testing the reward below covers both
        // numbers.
        const std::optional<int32_t> reward = target ? TakeNumber(rest) : std::nullopt;
        task.target = target.value_or(0);
        task.reward = reward.value_or(0);
        if (task.text.empty() || !reward) {
            LogWarning("CPiecesDlg::LoadTaskInfo", "%s: line %d is not a text and two numbers", fileName, number);
        }
    }
    return table;
}

TaskTable LoadTaskInfo() {
    // Lives until the return, so the existence check and the read both run within it.
    const CPackScope pack(kTablePack);
    if (!PackFileExists(kTaskFile)) return {};
    const auto lines = ReadPackLines(kTaskFile);
    if (!lines) {
        LogWarning("CPiecesDlg::LoadTaskInfo", "%s cannot be read", kTaskFile);
        return {};
    }
    return ReadTaskTable(*lines, kTaskFile);
}

std::vector<std::string> TaskTextRows(std::string_view text) {
    std::vector<std::string> rows;
    // The minimum keeps the loop running on used-up text: 32 bytes give 32 / 16 + 1 = 3 rows, the
    // last one empty.
    const size_t least = text.size() / kRowBytes + 1;
    while (rows.size() < least || !text.empty()) {
        const std::string_view row = Gbk::Cut(text, kRowBytes);
        rows.emplace_back(row);
        text.remove_prefix(row.size());
    }
    return rows;
}

std::vector<PuzzleInfo> BuildPuzzles(bool male, const ArchiveProbe& probe) {
    const char* gender = male ? "male" : "female";
    // Slot 0 is the random target, so a puzzle's index equals its number.
    std::vector<PuzzleInfo> puzzles(kPuzzleCount + 1);
    puzzles[0].normalPicture = "PiecesDlg\\Random.png";
    for (int number = 1; number <= kPuzzleCount; ++number) {
        PuzzleInfo& puzzle = puzzles[static_cast<size_t>(number)];
        puzzle.number = number;
        puzzle.code = PuzzleCode(number);
        puzzle.normalPicture = Format("PiecesDlg\\%s\\normal\\%d.png", gender, number);
        puzzle.greyPicture = Format("PiecesDlg\\%s\\grey\\%d.png", gender, number);
        const auto patchOf = [&](int piece) {
            return probe(Format("Datas\\UI\\PiecesDlg\\%s\\unchecked\\%d\\%d.png", gender, number, piece));
        };
        const std::optional<uint32_t> firstPatch = patchOf(1);
        // Stops at the first gap or change of patch. The test of firstPatch is needed because two
        // empty optionals compare equal, which would give a puzzle without pictures nine pieces.
        for (int piece = 1; piece <= kMostPieces && firstPatch && patchOf(piece) == firstPatch; ++piece) {
            puzzle.uncheckedPictures.push_back(Format("PiecesDlg\\%s\\unchecked\\%d\\%d.png", gender, number, piece));
            puzzle.checkedPictures.push_back(Format("PiecesDlg\\%s\\checked\\%d\\%d.png", gender, number, piece));
            puzzle.showPictures.push_back(Format("PiecesDlg\\%s\\show\\%d\\%d.png", gender, number, piece));
            puzzle.masks.push_back(Format("%s\\mask\\%d\\%d.msk", gender, number, piece));
        }
    }
    return puzzles;
}

std::vector<PuzzleInfo> BuildPuzzles(bool male) {
    return BuildPuzzles(male, [](std::string_view name) -> std::optional<uint32_t> {
        const ArcEntry* entry = CArcFile::Find(name);
        return entry ? std::optional(entry->patch) : std::nullopt;
    });
}

// Looks only for the presence of each key, not at the number stored. Piece 3 of puzzle 2 is looked
// up as 2000 * 100 + 3 = 200003.
bool IsPuzzleComplete(const PuzzleInfo& puzzle, const std::map<uint32_t, int32_t>& counts) {
    if (puzzle.code == 0 || puzzle.PieceCount() == 0) return false;
    for (int piece = 1; piece <= puzzle.PieceCount(); ++piece) {
        if (!counts.contains(PieceKey(puzzle.code, piece))) return false;
    }
    return true;
}
