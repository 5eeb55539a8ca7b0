/*
 * Turns a room's mode number, a game's results or a player's level into the files, places and
 * decisions that the key-sequence screen needs. The functions keep no state between calls and read
 * only constant tables and their arguments, so they can be called in any order. Mode lookups in
 * the tables go through VQVariantOf, which brings the number into range before it becomes an
 * index. The dancer lookups limit their count in the same way and return spans into the static
 * tables, so the caller owns nothing.
 */
#include "note/keyseq/VQRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Format.h"

namespace {

// Sizes both kLayouts and the level table in VQStartingLevel. If it is raised without new rows,
// the code still compiles, and the added modes get empty names and level 0.
constexpr int kVariantCount = 10;

struct VariantFiles {
    std::string_view folder, file, logo;
};
// The position of a row is its mode number, so the order must not change. Modes 3 and 4 share a
// layout and differ here only in their starting level, 1 and 6.
constexpr VariantFiles kLayouts[kVariantCount] = {
    {"VQ_Normal", "GamePlay_VQ_Normal", "WinLogoNormal"},      {"VQ_Free", "GamePlay_VQ_Free", "WinLogoFree"},
    {"VQ_Sync4", "GamePlay_VQ_Sync4", "WinLogoSync4"},         {"VQ_Sync8", "GamePlay_VQ_Sync8", "WinLogoSync8"},
    {"VQ_Sync8", "GamePlay_VQ_Sync8", "WinLogoSync8"},         {"VQ_Crazy4", "GamePlay_VQ_Crazy4", "WinLogoCrazy4"},
    {"VQ_Crazy8", "GamePlay_VQ_Crazy8", "WinLogoCrazy8"},      {"VQ_PET", "GamePlay_VQ_Pet", "WinLogoPetNormal"},
    {"VQ_PET_HARD", "GamePlay_VQ_PET_HARD", "WinLogoPetHard"}, {"VQ_FAMILY", "GamePlay_VQ_Family", "WinLogoVQFMWAR"}};

constexpr float kMoveLead = 0.1f;

using Places = std::vector<Vec2>;
// Entry n - 1 holds the places for n dancers.
const std::array<Places, 6> kCeremonyPlaces = {Places{{12, 40}},
                                               Places{{-10, 40}, {30, 40}},
                                               Places{{12, 40}, {-26, 2}, {47, 2}},
                                               Places{{-10, 40}, {30, 40}, {-35, -11}, {55, -11}},
                                               Places{{12, 40}, {-26, 21}, {47, 2}, {-56, -33}, {77, -33}},
                                               Places{{-10, 40}, {30, 40}, {-44, 2}, {65, 2}, {-70, -33}, {90, -33}}};

constexpr uint8_t kTeamCount = 3;

// Levels are matched exactly, so a gap in the table, such as 4 or 20, means that the level has no
// task.
struct LevelTask {
    int level;
    MissionHint hint;
};
/// The level tasks. Levels 0 and 1 clear both lines and have no task.
constexpr LevelTask kLevelTasks[] = {{0, {"", ""}},
                                     {1, {"", ""}},
                                     {3, {"完成一首3级的歌曲，", "并且完成50combo以上既可升级。"}},
                                     {5, {"在组队模式下完成一首歌曲，", "并且完成50combo以上既可升级。"}},
                                     {7, {"顺利完成一次情侣模式，", "并且成功添加一位好友。"}},
                                     {9, {"小屋橱柜中拥有4件物品，即可过关。", nullptr}},
                                     {11, {"顺利完成一首5级的歌曲，", "并且完成100combo以上既可过关。"}},
                                     {13, {"顺利完成一次PK模式，", "并且获得胜利既可过关。"}},
                                     {15, {"顺利完成一局六键模式，", "并且命中率达到80％既可过关。"}},
                                     {17, {"顺利完成一首6级的歌曲，", "并且完成100Combo以上既可以过关。"}},
                                     {19, {"顺利完成一首7级的歌曲，", "并且notes的Miss数不超过20个。"}},
                                     {22, {"顺利完成一首3级的反箭模式，", "并且完成50combo以上既可以过关。"}},
                                     {24, {"顺利完成一首8级的歌曲，", "并且完成200Combo以上既可以过关。"}},
                                     {29, {"顺利完成一首5级歌曲，", "并且使用4倍速既可以完成任务。"}},
                                     {34, {"顺利完成一首6级歌曲，", "并且使用4倍速既可以完成任务。"}},
                                     {39, {"顺利完成一首7级歌曲，", "并且使用1倍速既可以完成任务。"}},
                                     {41, {"顺利完成一首6级歌曲，", "并且Notes的Miss数不超过3个。"}},
                                     {44, {"顺利完成一首7级歌曲，", "并且命中率达到98％既可以完成任务。"}},
                                     {49, {"顺利完成一首8级歌曲，", "其中Perfect率达到90％既可以完成任务。"}},
                                     {54, {"顺利完成一首9级歌曲，", "并且Perfect率达到90％既可以完成任务。"}},
                                     {59, {"顺利完成一首10级歌曲，", "并且完成400combo既可以完成任务。"}},
                                     {64, {"顺利完成一首11级歌曲，", "并且完成600combo既可以完成任务。"}},
                                     {69, {"顺利完成一首11级歌曲，", "并且使用5倍速既可以完成任务。"}},
                                     {74, {"顺利完成一首12级歌曲，", "并且使用5倍速既可以完成任务。"}},
                                     {79, {"顺利完成一首9级歌曲，使用6倍速，", "并且notes全连。"}},
                                     {84, {"顺利完成一首10级歌曲，使用6倍速，", "并且notes全连。"}},
                                     {89, {"顺利完成一首11级歌曲，使用6倍速，", "并且notes全连。"}},
                                     {94, {"顺利完成一首12级歌曲，使用6倍速，", "并且notes全连。"}},
                                     {98, {"顺利完成一首13级歌曲，使用6倍速，", "并且notes全连。"}}};
constexpr int kFirstTaskLevel = 3;

}  // namespace

int VQVariantOf(uint8_t roomKind) {
    return roomKind < kVariantCount ? roomKind : 0;
}

int32_t VQStartingLevel(int variant) {
    constexpr int32_t kLevels[kVariantCount] = {1, 6, 1, 1, 6, 6, 6, 1, 1, 6};
    // The cast keeps the low byte: -1 becomes 255 and so counts as mode 0, but 257 becomes mode 1.
    return kLevels[VQVariantOf(static_cast<uint8_t>(variant))];
}

std::string VQLayoutOf(int variant) {
    const VariantFiles& files = kLayouts[VQVariantOf(static_cast<uint8_t>(variant))];
    return Format("GamePlay_VQ\\%s\\%s.xml", files.folder, files.file);
}

std::string_view VQLogoOf(int variant) {
    return kLayouts[VQVariantOf(static_cast<uint8_t>(variant))].logo;
}

std::string_view VQResultFolderOf(int variant) {
    return IsPetVariant(variant) ? "Statis\\Statistic_VQ_Pet\\" : "Statis\\Statistic_VQ\\";
}

// Both halves measure the distance to the nearer bar line, so phases 0.25 and 0.75 both give 0.25.
// At phase 0.5 with weight 0.15 the lead is 0.25, and a bar of 2000 ms starts the move about 500
// ms into its motion.
std::optional<uint32_t> DanceMoveStart(float phase, bool secondHalf, float weight, float barMs) {
    const float distance = secondHalf ? 1.0f - phase : phase;
    const float lead = distance - weight - kMoveLead;
    // Written as a negation so that a NaN lead also waits and never reaches the conversion to an
    // integer below.
    if (!(lead >= 0)) return std::nullopt;
    return lead < 1 ? static_cast<uint32_t>(barMs * lead) : 0u;
}

// Splits the rows by team, sorts each team, then joins the teams in their final order. With best
// placements of 2 for A, 3 for B and 1 for C, the result is C, A, B.
std::vector<VQResultRow> OrderVQResults(std::vector<VQTeamRow> rows) {
    std::array<std::vector<VQResultRow>, kTeamCount + 1> teams;
    // A team number above 3 is put with team 3, which keeps the index inside the array.
    for (VQTeamRow& entry : rows) teams[std::min<uint8_t>(entry.team, kTeamCount)].push_back(entry.row);
    for (auto& team : teams) {
        // Lower placements come first, and among equal ones the higher score. The stable sort
        // leaves rows that tie on both in the order they came in.
        std::ranges::stable_sort(team, [](const VQResultRow& a, const VQResultRow& b) {
            return a.placement != b.placement ? a.placement < b.placement : a.score > b.score;
        });
    }
    std::vector<VQResultRow> ordered;
    if (!teams[0].empty()) {
        ordered = std::move(teams[0]);
        teams[0].clear();
    }
    std::array<bool, kTeamCount + 1> taken{true, false, false, false};
    // Once there are free rows, placements no longer decide the order of the teams: the last loop
    // appends them after the free rows from A to C.
    if (ordered.empty()) {
        for (const uint8_t placement : {1, 2}) {
            for (size_t team = 1; team <= kTeamCount; ++team) {
                // After the sort the front row has the team's lowest placement, so looking at that
                // one row is enough. If two teams have the same one, the lower team number goes
                // first.
                if (taken[team] || teams[team].empty() || teams[team].front().placement != placement) continue;
                ordered.insert(ordered.end(), teams[team].begin(), teams[team].end());
                taken[team] = true;
            }
        }
    }
    for (size_t team = 1; team <= kTeamCount; ++team) {
        if (!taken[team]) ordered.insert(ordered.end(), teams[team].begin(), teams[team].end());
    }
    return ordered;
}

bool IsVQWin(bool freeLayout, int players, int teams, uint8_t placement) {
    // Tested first, because a player alone would otherwise win even without a placement.
    if (placement == VQResultRow::kNoPlacement) return false;
    // The division rounds down, so the middle player of an odd number loses: of 5 players,
    // placements 1 and 2 win.
    if (freeLayout) return players < 2 || players / 2 >= placement;
    // With 2 or 3 teams only the first placement is good enough.
    return teams / 2 >= placement;
}

std::span<const Vec2> CeremonyPlaces(size_t dancers) {
    // Without this check the - 1 below would wrap round to a huge index. More than six dancers get
    // the six places, so the span can be shorter than the number asked for.
    if (dancers == 0) return {};
    return kCeremonyPlaces[std::min(dancers, kCeremonyPlaces.size()) - 1];
}

VQFestivalKind VQFestivalOf(int32_t eventKind) {
    // The enum values equal the event kinds, so the cast is valid only for the two numbers tested
    // before it.
    return eventKind == 1 || eventKind == 2 ? static_cast<VQFestivalKind>(eventKind) : VQFestivalKind::None;
}

GiftKind GiftKindOf(int32_t code) {
    if (code == 100965 || code == 100971) return GiftKind::A;
    if (code == 100966 || code == 100972) return GiftKind::B;
    return GiftKind::None;
}

// Levels 0 and 1 do return a hint, so a result alone does not mean that there is a task.
std::optional<MissionHint> MissionHintOf(int level) {
    for (const LevelTask& task : kLevelTasks) {
        if (task.level == level) return task.hint;
    }
    return std::nullopt;
}

bool IsOrdinaryLevel(int level) {
    // The comparison has to cover levels 0 and 1, which have table entries and would otherwise
    // count as having a task. Level 3 is not ordinary, level 4 is.
    return level < kFirstTaskLevel || !MissionHintOf(level);
}

namespace {

// By formation and dancer count; the first spot is the leader's.
// clang-format off
constexpr Vec3 kVQFree[3][6][6] = {
    {{{0, 0, 0}},
     {{-25, 0, 0}, {-50, 0, 50}},
     {{0, 0, 0}, {-50, 0, 50}, {50, 0, 50}},
     {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}},
     {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}},
     {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}}},
    {{{-15, 0, -25}},
     {{-15, 0, -25}, {-55, 0, 15}},
     {{-15, 0, -25}, {-55, 0, 15}, {35, 0, 15}},
     {{-15, 0, -25}, {-55, 0, 15}, {35, 0, 15}, {5, 0, 50}},
     {{-15, 0, -25}, {-55, 0, 15}, {35, 0, 15}, {5, 0, 50}, {-90, 0, 50}},
     {{-15, 0, -25}, {-55, 0, 15}, {35, 0, 15}, {5, 0, 50}, {-90, 0, 50}, {85, 0, 50}}},
    {{{-5, 0, 15}},
     {{-5, 0, 15}, {-75, 0, 50}},
     {{-5, 0, 15}, {-75, 0, 50}, {25, 0, 50}},
     {{-5, 0, 15}, {-75, 0, 50}, {25, 0, 50}, {95, 0, 50}},
     {{-5, 0, 15}, {-75, 0, 50}, {25, 0, 50}, {95, 0, 50}, {-35, 0, -25}},
     {{-5, 0, 15}, {-75, 0, 50}, {25, 0, 50}, {95, 0, 50}, {-35, 0, -25}, {45, 0, -25}}}};
// Indexed by layout, row and member. Where a row lists fewer than three spots the rest are zeros,
// and kVQRowSizes keeps these from being handed out.
constexpr Vec3 kVQTeams[3][3][3] = {
    {{{-25, 0, 0}, {-75, 0, 50}}, {{25, 0, 0}, {75, 0, 50}}, {{0, 0, 0}, {0, 0, 0}}},
    {{{-60, 0, 0}, {-90, 0, 50}, {-30, 0, 50}}, {{60, 0, 0}, {30, 0, 50}, {90, 0, 50}}, {}},
    {{{-45, 0, 0}, {-75, 0, 50}}, {{15, 0, 0}, {-15, 0, 50}}, {{75, 0, 0}, {45, 0, 50}}}};
// clang-format on
/// The members each row of a team layout has room for, by layout.
constexpr size_t kVQRowSizes[3][3] = {{2, 2, 2}, {3, 3, 0}, {2, 2, 2}};

}  // namespace

// The block for n dancers has six entries, of which only the first n are real spots, so the span
// is cut to n. Three dancers in formation 1 get the first three entries of kVQFree[1][2].
std::span<const Vec3> VQFreeSpotsOf(size_t dancers, int formation) {
    if (dancers == 0) return {};
    const auto block = static_cast<size_t>(formation >= 0 && formation <= 2 ? formation : 0);
    const size_t count = std::min<size_t>(dancers, 6);
    return std::span(kVQFree[block][count - 1]).first(count);
}

std::span<const Vec3> VQTeamSpotsOf(TeamLayout layout, size_t row) {
    const auto index = static_cast<size_t>(layout);
    // Layout values 1 to 3 map to table entries 0 to 2. Value 0 has no team rows, and a negative
    // one wraps to a large index that is refused too.
    if (index < 1 || index > 3 || row >= 3) return {};
    return std::span(kVQTeams[index - 1][row]).first(kVQRowSizes[index - 1][row]);
}
