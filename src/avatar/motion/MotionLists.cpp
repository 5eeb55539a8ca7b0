/*
 * Spells out the motion file names of pets, babies, elves and mascots from short patterns. The
 * public functions for companions pair each kind with a layout and a word, and Expand fills the
 * word into the patterns. The position of a text in its layout becomes the list number, so the
 * layouts must keep the order of PetList, BabyList and ElfList. Nothing is stored between calls.
 */
#include "avatar/motion/MotionLists.h"

#include <algorithm>
#include <span>

#include "base/Format.h"
#include "base/Gbk.h"

namespace {

// A layout has a text for each list: file names without their ending, in which * stands for the kind's own word and
// + for its word in the shop.

constexpr std::string_view kCommonPet[] = {
    "pwait001_all pwait002_all pwait001_*",
    "pwalk001_all",
    "prun001_all",
    "pwalk001_*",
    "plose001_all plose002_all plose003_all",
    "pwin001_all pwin002_all pwin003_all",
    "pshop001_+ pshop002_+",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry, cut in two to fit the line
    "pwait002_all pwalk001_all prun001_all pwin001_all pwin002_all pwin003_all plose001_all plose002_all plose003_all "
    "pwalk001_* pshop002_+",
};

// Tigers use none of the shared "_all" files. Repeated names fill the places for which they have
// no separate file: the waiting file also serves Walk, and the running file also serves OwnWalk.
constexpr std::string_view kTiger[] = {
    "pwait001_*",
    "pwait001_*",
    "prun001_*",
    "prun001_*",
    "plose001_* plose002_* plose003_*",
    "pwin001_* pwin002_* pwin003_*",
    "pshop001_* pshop001_*",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry, cut in two to fit the line
    "pwait001_* prun001_* prun001_* pwin001_* pwin002_* pwin003_* plose001_* plose002_* plose003_* prun001_* "
    "pshop001_*",
};

constexpr std::string_view kBaby[] = {
    "bbxuruo001*",
    "bbwait001* bbwait002*",
    "bbrun001*",
    "bbwin001* bbwin002* bbwin003*",
    "bblose001* bblose002* bblose003*",
    "bbkc001*",
    "bbdance80*_____ bbdance160*_____ bbdance320*_____",
};

constexpr std::string_view kElf[] = {
    "xingzuo_*_wait",
    "xingzuo_*_run",
    "xingzuo_*_person_1 xingzuo_*_person_2 xingzuo_*_person_3",
};

// The kind is this number plus the word's position, so the 19 words cover 1000000 to 1000018. A
// word inserted in the middle would shift the kinds of all that follow.
constexpr int32_t kFirstCommonPet = 1000000;
/// In the order of their kinds.
constexpr std::string_view kCommonPetWords[] = {
    "laoshu",   "mao",      "limao",      "gou",       "langzai", "houzi",  "xiongmao", "zhu",      "tuzi", "xiongdi",
    "xiongmei", "censeshi", "zigonglang", "baimulang", "qie",     "haibao", "muyang",   "gongyang", "yazi",
};

constexpr std::string_view kMascotSeries = "mascot";

// For censeshi, "pwait001_*" becomes "pwait001_censeshi.mot", but "pshop001_+" becomes
// "pshop001_chengseshi.mot". A pattern with neither sign only gains the ending.
CompanionMotionNames Expand(int32_t kind, std::span<const std::string_view> layout, std::string_view word) {
    const std::string_view shopWord = word == "censeshi" ? "chengseshi" : word;
    CompanionMotionNames block{kind, {}};
    for (const std::string_view list : layout) {
        MotionNames& names = block.lists.emplace_back();
        for (const std::string_view pattern : Gbk::Tokens(list)) {
            names.push_back(Gbk::Replace(Gbk::Replace(pattern, "*", word), "+", shopWord) + ".mot");
        }
    }
    return block;
}

}  // namespace

std::vector<CompanionMotionNames> PetListNames() {
    std::vector<CompanionMotionNames> blocks;
    int32_t kind = kFirstCommonPet;
    for (const std::string_view word : kCommonPetWords) blocks.push_back(Expand(kind++, kCommonPet, word));
    blocks.push_back(Expand(1000170, kTiger, "mtiger"));
    blocks.push_back(Expand(1000171, kTiger, "wtiger"));
    return blocks;
}

std::vector<CompanionMotionNames> BabyListNames() {
    return {Expand(1100000, kBaby, "b"), Expand(1100001, kBaby, "g")};
}

std::vector<CompanionMotionNames> ElfListNames() {
    return {Expand(13, kElf, "datianshi"), Expand(12, kElf, "xiaotianshi")};
}

MascotMotionNames MascotListNames(std::string_view nickname) {
    const auto found = std::ranges::find(kMascotNames, nickname);
    // The position counts from 1, so the third nickname gives 3.
    const auto number = found == std::end(kMascotNames) ? 1 : found - kMascotNames + 1;
    // Numbers 1 and 2 take the prefix w and the others m: for mascot 3, the first entrance is
    // "mmascot3_w1.mot".
    const auto group = [&](const char* letter, int count) {
        MotionNames names;
        for (int i = 1; i <= count; ++i) {
            names.push_back(Format("%s%s%d_%s%d.mot", number <= 2 ? "w" : "m", kMascotSeries, number, letter, i));
        }
        return names;
    };
    return {group("w", 5), group("l", 2), group("r", 3)};
}
