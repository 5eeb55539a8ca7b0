/*
 * Feeds hand-written lines, texts, codes and file lists to the puzzle data functions and compares
 * the results with worked values. The first tests read the task table, from strings and from a
 * file under a temporary root, and then wrap its texts into rows. The rest tie server codes to
 * piece keys and build the puzzles from FakeArchive, which answers for the game's packs, so no
 * picture files are needed. The completeness test joins both halves: counts are stored under
 * PieceKey and checked against the built puzzles.
 */
#include "dialog/pieces/PuzzleData.h"

#include <gtest/gtest.h>

#include <set>

#include "base/Format.h"
#include "base/Log.h"
#include "platform/FileSystem.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

// The first eight texts get keys 1 to 8 and the ninth gets 11, so 9 and 10 stay unused. The empty
// fifth line uses up no key, which is why 五, the sixth string, still lands on 5.
TEST(PuzzleDataTest, TaskLinesTakeKeysInGroupsOfEightAndAnEmptyLineTakesNone) {
    const std::vector<std::string> lines = {"一",     "二 2 2", "三 3 3", "四 4 4", "",
                                            "五 5 5", "六 6 6", "七 7 7", "八 8 8", "九 9 9"};
    const TaskTable table = ReadTaskTable(lines, "taskinfo.txt");
    std::vector<int32_t> keys;
    for (const auto& [key, task] : table) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 11}));
    EXPECT_EQ(table.at(11), (TaskInfo{"九", 9, 9}));
    EXPECT_EQ(table.at(5), (TaskInfo{"五", 5, 5}));
}

// Reading stops at the first field that is not a number: "x 5" gives 0 and 0, not 0 and 5. An
// overflowing number also reads as 0 and ends the line, while "12abc" yields 12 and then stops. A
// line of blanks is not an empty line: it keeps its key, with an empty text.
TEST(PuzzleDataTest, ALineThatLacksANumberKeepsItsKeyWithZeros) {
    struct Case {
        std::string line;
        TaskInfo task;
    };
    const Case cases[] = {
        {"完成1首歌曲 1 2", {"完成1首歌曲", 1, 2}}, {"  \t跳舞  +3   -4 以后的字", {"跳舞", 3, -4}},
        {"只有文字", {"只有文字", 0, 0}},           {"一个数 7", {"一个数", 7, 0}},
        {"不是数 x 5", {"不是数", 0, 0}},           {"太大 99999999999 5", {"太大", 0, 0}},
        {"粘连 12abc 5", {"粘连", 12, 0}},          {"   ", {"", 0, 0}},
    };
    for (const Case& each : cases) {
        // The sound second line must get key 2, which shows that the damaged line before it used
        // up key 1.
        const TaskTable table = ReadTaskTable(std::vector{each.line, std::string("下一行 1 1")}, "taskinfo.txt");
        EXPECT_EQ(table.at(1), each.task) << each.line;
        EXPECT_EQ(table.at(2), (TaskInfo{"下一行", 1, 1})) << each.line;
    }
}

TEST(PuzzleDataTest, ADamagedLineIsNamedInTheLogWithItsFile) {
    // The table pack without an archive is its folder in the installation.
    const CTempDir installation;
    FileSystem::SetRoot(installation.Path());
    // The third line holds just a carriage return. It has to be stripped first, or the line would
    // count as blanks and take key 3, which belongs to 后.
    const std::string_view file = "好 1 1\r\n坏 1\r\n\r\n\n后 2 3\n";
    ASSERT_TRUE(FileSystem::Save("Datas\\taskinfo.txt", AsBytes(file)));
    // Declared ahead of the logger so that it outlives the capture target that writes into it.
    std::vector<std::string> logged;
    CLogger logger;
    logger.AddTarget(std::make_unique<CLogCapture>(logged));
    const TaskTable table = LoadTaskInfo();
    EXPECT_EQ(logged, (std::vector<std::string>{"taskinfo.txt: line 2 is not a text and two numbers"}));
    EXPECT_EQ(table.at(2), (TaskInfo{"坏", 1, 0}));
    EXPECT_EQ(table.at(3), (TaskInfo{"后", 2, 3}));
    EXPECT_EQ(table.size(), 3u);
}

TEST(PuzzleDataTest, ATextLongerThanItsBufferIsCutWithoutSplittingACharacter) {
    // A Chinese character takes two bytes here, so the text grows to 1 + 150 * 2 = 301 bytes. The
    // odd first byte makes the cut at 259 = 1 + 129 * 2 fall between two characters.
    std::string text = "a";
    while (text.size() < 300) text += "字";
    const TaskTable table = ReadTaskTable(std::vector{text + " 1 1"}, "taskinfo.txt");
    EXPECT_EQ(table.at(1).text.size(), 259u);
    // The numbers behind the overlong text are still read: the cut applies to the text, not to the
    // line.
    EXPECT_EQ(table.at(1).target, 1);
}

TEST(PuzzleDataTest, TaskRowsAreSixteenBytesAndNeverSplitACharacter) {
    const std::string chinese = "完成任务完成任务";  // 16 bytes
    struct Case {
        std::string text;
        std::vector<std::string> rows;
    };
    // A text that fills its last row exactly is followed by an empty row. With a leading "a", the
    // eighth character would end at byte 17, so the first row stops at 15 bytes.
    const Case cases[] = {
        {"", {""}},
        {std::string(40, 'x'), {std::string(16, 'x'), std::string(16, 'x'), std::string(8, 'x')}},
        {std::string(32, 'y'), {std::string(16, 'y'), std::string(16, 'y'), ""}},
        {"a" + chinese, {"a完成任务完成任", "务"}},
        {chinese + chinese, {chinese, chinese, ""}},
    };
    for (const Case& each : cases) EXPECT_EQ(TaskTextRows(each.text), each.rows) << each.text;

    // Rows that each end a byte early still show the whole text.
    std::string shifting;
    // The 255 bytes would fit 16 full rows, but need 17: the first holds 16 bytes, the next
    // fifteen 15 each and the last 14. A row count taken from the length alone would lose the end.
    for (int row = 0; row < 17; ++row) shifting += "a完成任务完成任";
    std::string joined;
    for (const std::string& row : TaskTextRows(shifting)) joined += row;
    EXPECT_EQ(joined, shifting);
}

TEST(PuzzleDataTest, PieceKeysDropTheTensDigitOfTheServersCode) {
    EXPECT_EQ(KeyOfServerCode(300015), 300005u);
    EXPECT_EQ(KeyOfServerCode(300025), 300005u);
    EXPECT_EQ(KeyOfServerCode(700007), 700007u);
    // Puzzle 3 has code 3000, and the key is 3000 * 100 + 5, the same value that the server codes
    // above reduce to.
    EXPECT_EQ(PieceKey(PuzzleCode(3), 5), 300005u);
}

/// An archive of the pieces named, each in patch 0 unless listed in `patches`.
ArchiveProbe FakeArchive(std::set<std::string> files, std::map<std::string, uint32_t> patches = {}) {
    // The probe owns both containers, so it stays valid after the arguments are gone. No value
    // means that the file is absent, while patch 0 is a file that exists.
    return [files = std::move(files), patches = std::move(patches)](std::string_view name) -> std::optional<uint32_t> {
        if (!files.contains(std::string(name))) return std::nullopt;
        const auto patch = patches.find(std::string(name));
        return patch == patches.end() ? 0 : patch->second;
    };
}

std::string Unchecked(const char* gender, int puzzle, int piece) {
    // The probe is asked for the path from Datas on, whereas the picture paths in PuzzleInfo begin
    // at PiecesDlg.
    return Format("Datas\\UI\\PiecesDlg\\%s\\unchecked\\%d\\%d.png", gender, puzzle, piece);
}

TEST(PuzzleDataTest, APuzzleHasThePiecesThatLieTogetherFromTheFirstOn) {
    std::set<std::string> files;
    for (int puzzle = 1; puzzle <= kPuzzleCount; ++puzzle) {
        for (int piece = 1; piece <= 7; ++piece) {
            // Puzzle 2 ends a piece early and counts 6. Puzzle 5 lacks its first piece and counts
            // 0, although pieces 2 to 7 exist.
            const bool absent = (puzzle == 2 && piece == 7) || (puzzle == 5 && piece == 1);
            if (!absent) files.insert(Unchecked("male", puzzle, piece));
        }
    }
    // Piece 4 of puzzle 3 lies in another patch than piece 1, so the run ends at 3 and pieces 5 to
    // 7 do not resume it.
    const std::vector<PuzzleInfo> puzzles = BuildPuzzles(true, FakeArchive(files, {{Unchecked("male", 3, 4), 7}}));
    ASSERT_EQ(puzzles.size(), 8u);
    std::vector<int> counts;
    for (const PuzzleInfo& puzzle : puzzles) counts.push_back(puzzle.PieceCount());
    EXPECT_EQ(counts, (std::vector<int>{0, 7, 6, 3, 7, 0, 7, 7}));

    // The lists count from 0 and the file names from 1, so index 5 is 6.png. Entry 0 is the random
    // choice, with code 0 and no pieces.
    const PuzzleInfo& second = puzzles[2];
    EXPECT_EQ(second.code, 2000);
    EXPECT_EQ(second.normalPicture, "PiecesDlg\\male\\normal\\2.png");
    EXPECT_EQ(second.greyPicture, "PiecesDlg\\male\\grey\\2.png");
    EXPECT_EQ(second.checkedPictures[5], "PiecesDlg\\male\\checked\\2\\6.png");
    EXPECT_EQ(second.showPictures[0], "PiecesDlg\\male\\show\\2\\1.png");
    EXPECT_EQ(second.masks[5], "male\\mask\\2\\6.msk");
    EXPECT_EQ(puzzles[0].normalPicture, "PiecesDlg\\Random.png");
    EXPECT_EQ(puzzles[0].code, 0);
}

TEST(PuzzleDataTest, AFemalePlayersPuzzlesComeFromTheFemaleFolders) {
    const std::vector<PuzzleInfo> puzzles = BuildPuzzles(false, FakeArchive({Unchecked("female", 1, 1)}));
    EXPECT_EQ(puzzles[1].PieceCount(), 1);
    EXPECT_EQ(puzzles[1].uncheckedPictures[0], "PiecesDlg\\female\\unchecked\\1\\1.png");
    EXPECT_EQ(puzzles[1].greyPicture, "PiecesDlg\\female\\grey\\1.png");
    // The same archive gives a male player nothing: there is no fallback to the other gender's
    // folder.
    EXPECT_EQ(BuildPuzzles(true, FakeArchive({Unchecked("female", 1, 1)}))[1].PieceCount(), 0);
}

TEST(PuzzleDataTest, APuzzleIsCompleteWithEveryOneOfItsPiecesAndNeverWithoutPieces) {
    std::set<std::string> files;
    for (int piece = 1; piece <= 6; ++piece) files.insert(Unchecked("male", 1, piece));
    const std::vector<PuzzleInfo> puzzles = BuildPuzzles(true, FakeArchive(files));
    std::map<uint32_t, int32_t> counts;
    for (int piece = 1; piece <= 5; ++piece) counts[PieceKey(1000, piece)] = 1;
    EXPECT_FALSE(IsPuzzleComplete(puzzles[1], counts));
    // Owning a piece three times counts like owning it once; what matters is that no key is
    // missing.
    counts[PieceKey(1000, 6)] = 3;
    EXPECT_TRUE(IsPuzzleComplete(puzzles[1], counts));
    // Puzzle 2 has no pieces in this archive, so a bare loop over its pieces would find nothing
    // missing and call it complete.
    EXPECT_FALSE(IsPuzzleComplete(puzzles[2], counts));
    EXPECT_FALSE(IsPuzzleComplete(puzzles[0], counts));
}

}  // namespace
