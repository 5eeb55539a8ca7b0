/*
 * Works out which motion file a pet plays for an action, and what its owner plays alongside.
 * PetMotionFile sends a kind down one of three paths: monsters build the name from their number,
 * levelled pets pick a word by action, pet and level, and the rest look it up in the family
 * tables. On the last two paths an empty string means that there is no motion. Some names are
 * drawn at random, so equal requests can give different files. The only state is the time of the
 * last special idle, which the caller keeps.
 */
#include "avatar/motion/PetMotionNames.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Random.h"
#include "platform/Clock.h"

namespace {

using namespace PetAction;

constexpr int32_t kFirstLevelled = 1000120;
constexpr int32_t kLastLevelled = 1000123;
constexpr int32_t kFirstMonster = 1000145;
constexpr int32_t kLastMonster = 1000167;
constexpr int32_t kPinkHorse = 1000310;
constexpr uint32_t kSpecialIdleGapMs = 6000;
constexpr int kTopLevel = 3;

// The four levelled pets are numbered 1 to 4. In their words, # stands for the owner's gender.

bool IsLevelled(int32_t kind) {
    return kind >= kFirstLevelled && kind <= kLastLevelled;
}

// Holds only for kinds that pass IsLevelled: 1000120 gives 1 and 1000123 gives 4. IdleWord uses
// the result as a table row, so another kind would read outside the table.
int PetNumber(int32_t kind) {
    return kind - kFirstLevelled + 1;
}

// Pet 2 at level 3 with "mo_013_#" and a male owner gives "002_3_mo_013_m.mot". An empty word must
// stay an empty result, as that is how the word functions say that an action has no motion.
std::string LevelledFile(int pet, int level, std::string_view word, bool male) {
    if (word.empty()) return {};
    return Format("%03d_%d_%s.mot", pet, level, Gbk::Replace(word, "#", male ? "m" : "w"));
}

// Pets 1 and 2 wait without a draw until the top level. Otherwise the row is the pet and each
// column has one chance in four, so pet 1 at level 3 gets no motion in half of the draws.
std::string_view IdleWord(int pet, int level) {
    if (pet <= 2 && level < kTopLevel) return "wait";
    constexpr std::string_view kByDraw[][4] = {
        {"", "wait", "wait", ""},
        {"wait", "wait", "wait", "person"},
        {"person", "wait", "wait", "wait"},
        {"wait", "wait", "wait", "person"},
    };
    return kByDraw[pet - 1][Rand() % 4];
}

/// What a pet knows from level 2 on.
std::string_view GrownWord(int action, int pet, int level) {
    // The level is already a part of the file name, so the words seldom depend on it. Only action
    // 10 and kPairTrick do: they need level 3 and give nothing at level 2.
    switch (action) {
    case 3: return "mo_006";
    case 5:
    case kLose: return pet == 1 ? "mo_014_#" : "mo_013_#";
    case 6:
    case kWin: return pet == 1 ? "mo_011_#" : "mo_009_#";
    case kPairOpen:
    case kOpen: return "mo_008_#";
    case 10: return level == kTopLevel ? "pe_017" : "";
    case kPairTrick: return level == kTopLevel ? "mo_016_#" : "";
    case 16: return pet == 1 ? "mo_013" : "mo_014";
    case 17: return pet == 1 ? "mo_010" : "";
    case 21: return pet == 1 ? "" : "mo_011";
    default: return "";
    }
}

std::string_view YoungWord(int action) {
    switch (action) {
    case kWin: return "Game_mo_win_#";
    case kLose: return "Game_mo_lose_#";
    case kOpen: return "Game_mo_open_#";
    default: return "";
    }
}

// The cases here come before the split by level, so they hold for level 1 as well. Only what is
// left goes to YoungWord or GrownWord.
std::string_view LevelledWord(int action, int pet, int level) {
    switch (action) {
    case kIdle: return IdleWord(pet, level);
    case kRun: return "run";
    case 4: return "mo_003";
    case 7: return "mo_002";
    case 8: return "mo_004";
    case kMiss: return "Game_miss";
    case kRest: return "Game_rest";
    case 18: return "person";
    case 20: return "mo_001";
    case kGameIdle: return pet >= 3 ? "wait" : "";
    default: return level == 1 ? YoungWord(action) : GrownWord(action, pet, level);
    }
}

// From level 2 on, the numbers match those in GrownWord, so that both play halves of one scene:
// when pet 1 wins, it plays mo_011 and its owner pe_011. A change to one function needs the same
// change in the other.
std::string_view PartnerWord(int action, int pet, int level) {
    switch (action) {
    case kPairOpen: return level == 1 ? "Game_pe_open_#" : "pe_008_#";
    case kPairTrick: return level == kTopLevel ? "pe_016_#" : "";
    case kWin: return level == 1 ? "Game_pe_win_#" : pet == 1 ? "pe_011_#" : "pe_009_#";
    case kLose: return level == 1 ? "Game_pe_lose_#" : pet == 1 ? "pe_014_#" : "pe_013_#";
    default: return "";
    }
}

// Every other kind belongs to a family: a text with a name for each of these actions. * stands for the kind's stem,
// bars separate names of which one is drawn, and - is none.
constexpr int kFamilyActions[] = {kIdle, kRun, 5, 6, 7, kPairOpen, kMiss, kWin, kLose, kOpen, 20, kGameIdle};

// The names follow the order of kFamilyActions, and spaces separate them. The lone - is in the
// column of kOpen, which therefore has no motion.
constexpr std::string_view kWinterFamily =
    "pwait001_* prun001_* plose001_*|plose002_*|plose003_* pwin001_*|pwin002_*|pwin003_* pwait001_* pwait001_* "
    "pwait001_* pwin001_*|pwin002_*|pwin003_* plose001_*|plose002_*|plose003_* - pwait001_* pwait001_*";
constexpr std::string_view kSnowmanFamily =
    "pwait001_* prun001_* plose001_* pwin001_* pwait001_* pwait001_* pwait001_* pwin001_* plose001_* - pwait001_* "
    "pwait001_*";
constexpr std::string_view kShowFamily =
    "pwait001_* prun001_* plose001_* pwin001_* plose001_* pshop001_* plose001_* pwin001_* plose001_* popen001_* "
    "pwin001_* pwait001_*";
constexpr std::string_view kTwoTrickFamily =
    "*_wait *_run *_lose *_win *_lose *_person_1 *_lose *_win *_lose *_person_2 *_win *_wait";
constexpr std::string_view kOneTrickFamily =
    "*_wait *_run *_lose *_win *_lose *_win *_lose *_win *_lose *_person_1 *_win *_wait";
// This family and the next differ in two columns only: kPairOpen and kOpen give win and lose here,
// but lose and win there.
constexpr std::string_view kShyFamily =
    "*_wait *_run *_lose *_win *_lose *_win *_lose *_win *_lose *_lose *_win *_wait";
constexpr std::string_view kBoldFamily =
    "*_wait *_run *_lose *_win *_lose *_lose *_lose *_win *_lose *_win *_win *_wait";
// Only the names with * belong to the stem. The "_all" files are shared, and some of them also
// appear in the lists of the common pets.
constexpr std::string_view kRabbitFamily =
    "pwait001_* prun001_all plose002_all pwin002_all plose003_all pshop001_* plose003_all pwin001_all plose001_all "
    "pwalk001_* pwin003_all pwait001_all";
constexpr std::string_view kTigerFamily =
    "pwait001_* prun001_* plose002_* pwin002_* plose003_* plose001_* plose002_* pwin001_* plose001_* pshop001_* "
    "pwin003_* pwait001_*";
constexpr std::string_view kShortNumberFamily =
    "pwait02_* prun_* plose02_* pwin02_* plose03_* plose01_* plose02_* pwin01_* plose01_* popen01_* pwin03_* pwait01_*";
constexpr std::string_view kInitialsFamily = "*dj *go *lose *win *lose *win *lose *win *lose *open *win *dj";
constexpr std::string_view kFirstWalkerFamily =
    "*_daiji2 *_buxing *_lose1 *_win1 *_lose1 *_lose1 *_lose1 *_win1 *_lose1 *_lose1 *_win1 *_daiji";
// The same as the family above, except that win2 replaces win1.
constexpr std::string_view kSecondWalkerFamily =
    "*_daiji2 *_buxing *_lose1 *_win2 *_lose1 *_lose1 *_lose1 *_win2 *_lose1 *_lose1 *_win2 *_daiji";
// Repeating a name raises its odds: the idle column holds *_daiji three times and *_000001 once,
// so the latter comes up in one draw out of four.
constexpr std::string_view kNumberedFamily =
    "*_daiji|*_daiji|*_daiji|*_000001 *_000003 *_000004 *_000005 *_000004 *_000002 *_000004 *_000005 *_000004 "
    "*_000002 *_000005 *_daiji";
// In these the last name serves all the remaining actions.
constexpr std::string_view kQuietFamily = "*_daiji *_run *_daiji";
constexpr std::string_view kHorseFamily = "*_wait *_run *_wait";
constexpr std::string_view kDisplayFamily = "*_wait_jiemian *_wait *_wait_jiemian";

// Both ends of a range belong to it, and the first row that fits is taken. A kind between the
// ranges, such as 1000217, has no motion at all.
constexpr struct FixedKinds {
    int32_t first, last;
    std::string_view family;
    std::string_view stem = {};  ///< Empty: the kind's number.
} kFixedKinds[] = {
    {1000124, 1000127, kNumberedFamily},
    {1000128, 1000131, kWinterFamily, "dongji"},
    {1000132, 1000132, kSnowmanFamily, "xueren"},
    {1000133, 1000142, kShowFamily},
    {1000143, 1000143, kFirstWalkerFamily},
    {1000144, 1000144, kSecondWalkerFamily},
    {1000168, 1000168, kShortNumberFamily},
    {1000169, 1000169, kWinterFamily, "dongji"},
    {1000170, 1000170, kTigerFamily, "mtiger"},
    {1000171, 1000171, kTigerFamily, "wtiger"},
    {1000172, 1000172, kInitialsFamily, "pa"},
    {1000173, 1000173, kInitialsFamily, "pb"},
    {1000200, 1000201, kRabbitFamily, "tuzi"},
    {1000202, 1000203, kOneTrickFamily},
    {1000204, 1000205, kRabbitFamily, "tuzi"},
    {1000206, 1000216, kTwoTrickFamily},
    {1000222, 1000222, kTwoTrickFamily},
    {1000223, 1000225, kShyFamily},
    {1000226, 1000230, kTwoTrickFamily},
    {1000231, 1000237, kBoldFamily},
    {1000238, 1000238, kQuietFamily},
    {1000305, 1000305, kHorseFamily, "horse"},
    {1000307, 1000307, kDisplayFamily},
    {1000308, 1000308, kQuietFamily, "zhaocaicat"},
    {1000309, 1000309, kQuietFamily, "zongzi"},
    {kPinkHorse, kPinkHorse, kHorseFamily, "1000310_fenhongma_one_1"},
};

/// Where a kind departs from its family.
constexpr struct {
    // These rows are searched before the family, so they can replace a column, as for kOpen, or
    // add an action that kFamilyActions does not list, as for kShowIdle.
    int32_t first, last;
    int action;
    std::string_view names;
} kExceptions[] = {
    {1000124, 1000124, kIdle, "*_daiji|*_daiji|*_daiji|*_000001|*_000002"},
    {1000126, 1000126, kIdle, "*_000001|*_daiji"},
    {1000133, 1000133, kOpen, "popen002_*"},
    {1000134, 1000134, kOpen, "popen003_*"},
    {1000133, 1000136, 20, "pshop001_*"},
    {1000308, 1000308, kShowIdle, "*_daiji02"},
    {kPinkHorse, kPinkHorse, kShowIdle, "*_wait"},
};

std::string_view FixedNames(int action, int32_t kind, std::string_view family) {
    for (const auto& row : kExceptions) {
        if (kind >= row.first && kind <= row.last && action == row.action) return row.names;
    }
    const auto column = std::ranges::find(kFamilyActions, action);
    if (column == std::end(kFamilyActions)) return "-";
    const auto cells = Gbk::Tokens(family);
    // The smaller of the two positions lets a short family end early. For kLose, column 8,
    // kQuietFamily has just three names, so its last one, *_daiji, is used.
    return cells[std::min(static_cast<size_t>(column - kFamilyActions), cells.size() - 1)];
}

std::string FixedFile(int action, int32_t kind, uint32_t& lastSpecialIdle) {
    const auto row =
        std::ranges::find_if(kFixedKinds, [&](const auto& r) { return kind >= r.first && kind <= r.last; });
    if (row == std::end(kFixedKinds)) return {};

    const auto choices = Gbk::Split(FixedNames(action, kind, row->family), '|');
    // Rand() is called only when there is a choice, so a single name does not use up a number of
    // the caller's random sequence.
    std::string_view name = choices[choices.size() > 1 ? static_cast<size_t>(Rand()) % choices.size() : 0];
    if (name == "-") return {};
    // Once more than 6000 ms have passed since the last special idle, the drawn name gives way to
    // *_wait01 and the time is noted. The caller's one time stamp covers every pet of this kind,
    // so two of them share the gap.
    if (kind == kPinkHorse && action == kIdle && Clock::Now() - lastSpecialIdle > kSpecialIdleGapMs) {
        lastSpecialIdle = Clock::Now();
        name = "*_wait01";
    }
    // Without a stem the number stands in: 1000206 idles with "1000206_wait.mot", whereas 1000200
    // has the stem tuzi and idles with "pwait001_tuzi.mot".
    return Gbk::Replace(name, "*", row->stem.empty() ? std::to_string(kind) : std::string(row->stem)) + ".mot";
}

}  // namespace

std::string PetMotionFile(int action, int32_t kind, int level, int maleFlag, uint32_t& lastSpecialIdle) {
    if (kind >= kFirstMonster && kind <= kLastMonster) return GetMonsterMotionFile(action, kind);
    if (!IsLevelled(kind)) return FixedFile(action, kind, lastSpecialIdle);
    // Placed before the level test, so this name is given at any level, even one outside 1 to 3.
    if (kind == kFirstLevelled && action == kShowIdle) return "zhaocaicat_daiji02.mot";
    if (level < 1 || level > kTopLevel) return {};
    // For kPairTrick only a flag of exactly 1 counts as male, and for the other actions any value
    // but 0 does. A flag of 2 thus gives w for the trick and m for a win.
    const bool male = action == kPairTrick ? maleFlag == 1 : maleFlag != 0;
    return LevelledFile(PetNumber(kind), level, LevelledWord(action, PetNumber(kind), level), male);
}

// Pets without levels have no partner motion, so any other kind gives an empty name, as does a
// level outside 1 to 3.
std::string PetPartnerMotionFile(int action, int32_t kind, int level, int maleFlag) {
    if (!IsLevelled(kind) || level < 1 || level > kTopLevel) return {};
    return LevelledFile(PetNumber(kind), level, PartnerWord(action, PetNumber(kind), level), maleFlag != 0);
}

// Does not check the kind, so a direct caller has to pass a monster's. Many actions share a file:
// kind 1000150 gives "1000150_wait.mot" for both winning and losing, and "1000150_move.mot" for
// running.
std::string GetMonsterMotionFile(int action, int32_t kind) {
    const auto file = [&](const char* word) { return Format("%d_%s.mot", kind, word); };
    switch (action) {
    case kIdle:
    case 5:
    case 6:
    case kPairOpen:
    case kMiss:
    case kWin:
    case kLose:
    case kOpen:
    case kGameIdle: return file("wait");
    case kRun: return file("move");
    case 7:
    case 25: return file("beatk");
    case 20:
    case 24: return file("runaway");
    case 23: return file("catch");
    case 26: return file("atk");
    case 27: return file("fall");
    case 28: return file("dance");
    default: return Format("%d_", kind);
    }
}
