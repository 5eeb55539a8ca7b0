/*
 * Turns a line of chat into the gesture or pet command it stands for. Both lookups walk a constant
 * table from the top and let Matches compare the whole line with a row's words, so the first row
 * that fits wins and an unknown line gives nullopt. The gesture's number is the place of its row
 * in kEmotes, whereas a pet command is stored in its row and returned by value.
 */
#include "scene/actor/EmoteWords.h"

#include <algorithm>
#include <vector>

#include "avatar/motion/PetMotionNames.h"
#include "base/Gbk.h"

namespace {

using namespace PetAction;
using Words = std::vector<std::string_view>;

constexpr int kGreet = 20;

// clang-format off
const struct {
    // The same word may stand in different rows for the two sexes: "88" gives 6 for a man and 5
    // for a woman.
    Words men, women;
} kEmotes[] = {
    {{"快点", "hurry up", "赶紧的", "快快快", "速度", "赶紧", "准备", "走", "开", "KKK", "GO", "READY"},
     {"呵呵", "嘻嘻", "嘿嘿", ":)", "^_^", "横横", "西西", "袄袄", "henhen", "xixi", "aoao"}},
    {{"哈哈", "挖哈哈", "嗬嗬", "挖咔咔"},
     {"哈哈", "挖哈哈", "嗬嗬", "挖卡卡", "活活"}},
    {{"么么"},
     {"么么"}},
    {{"生气", "怒了", "发火", "讨厌", ":(", "欠扁"},
     {"生气", "怒了", "发火", "讨厌", ":(", "死开", "去死", "滚"}},
    {{"HI", "你好", "hello", "哈喽", "嘿", "嗨"},
     {"HI", "你好", "hello", "哈啰", "好"}},
    {{"昏", "ft", "晕", "服了", "orz", "倒", "OTL", "@ @"},
     {"再见", "拜拜", "88", "bye", "北北", "BEI"}},
    {{"再见", "拜拜", "88", "bye", "走了"},
     {"难过", "55", "伤心", "呜呜", "死了", "-_-||", "|||", "55555", "T_T"}},
    {{"打", "扁人", "我打", "踢", "T", "T人", "飞", "拍砖", "打PP", "kick", "874"},
     {"打", "扁人", "我打", "踢", "T", "T人", "飞", "拍砖", "打PP", "kick", "874"}},
};

// An empty first field means that the word has no entry in a pet's motion lists, and an empty last
// one that it has no trick. "胜利" fills all three fields, while "悲伤" has only kIdle and a trick.
const struct {
    Words words;
    PetCommand command;
} kPetCommands[] = {
    {{"问候", "问好", "招呼"},                    {0, kGreet, {}}},
    {{"走", "走路", "行走", "walk"},              {1, kRun, {}}},
    {{"跑", "跑步", "奔", "奔跑", "飞奔", "run"}, {2, kRun, {}}},
    {{"胜利"},    {3, kWin, PetTrick{kWin, {}, true}}},
    {{"欢呼"},    {4, kWin, {}}},
    {{"V"},       {5, kWin, {}}},
    {{"灰心"},    {6, kLose, {}}},
    {{"败了"},    {7, kLose, {}}},
    {{"失败"},    {8, kLose, PetTrick{kLose, {}, true}}},
    {{"做动作"},  {9, kOpen, {}}},
    {{"做动作2"}, {10, kPairOpen, {}}},
    {{"悲伤"},    {{}, kIdle, PetTrick{7, 2}}},
    {{"再见"},    {{}, kIdle, PetTrick{4, {}}}},
    {{"加油"},    {{}, kIdle, PetTrick{8, {}}}},
    {{"求爱"},    {{}, kIdle, PetTrick{3, 6}}},
    {{"倒"},      {{}, kIdle, PetTrick{16, 3}}},
    {{"OTL"},     {{}, kIdle, PetTrick{10, 0}}},
    {{"抱"},      {0, kGreet, PetTrick{kPairOpen, 1, true}}},
    {{"欢庆"},    {{}, kIdle, PetTrick{kPairTrick, {}, true}}},
    {{"高兴"},    {{}, kIdle, PetTrick{20, 4}}},
    {{"怒"},      {{}, kIdle, PetTrick{21, 5}}},
};
// clang-format on

bool Matches(std::string_view line, const Words& words) {
    // The comparison covers the whole line: "go" finds "GO", but "go now" finds nothing.
    return std::ranges::any_of(words, [&](std::string_view word) { return Gbk::EqualNoCase(line, word); });
}

}  // namespace

std::optional<size_t> FindChatEmote(std::string_view line, bool male) {
    for (size_t emote = 0; emote < std::size(kEmotes); ++emote) {
        // Inserting or moving a row changes the numbers that callers get.
        if (Matches(line, male ? kEmotes[emote].men : kEmotes[emote].women)) return emote;
    }
    return std::nullopt;
}

std::optional<PetCommand> FindPetCommand(std::string_view line) {
    for (const auto& row : kPetCommands) {
        if (Matches(line, row.words)) return row.command;
    }
    return std::nullopt;
}
