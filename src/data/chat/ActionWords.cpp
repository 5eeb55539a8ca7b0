/*
 * Recognises chat lines that are action words and works out which action they trigger. Pet words
 * and motion words depend on the line alone, or on the line and the gender, and give an index into
 * their table. Item words also need a matching item in the right slot; FindItemAction then adjusts
 * the action to what the figure holds and to where the line was typed. The numbers in the tables
 * go into the request, so they cannot be renumbered freely.
 */
#include "data/chat/ActionWords.h"

#include <algorithm>

#include "base/Gbk.h"
#include "base/Random.h"

namespace {

using Words = std::vector<std::string_view>;
using Codes = std::vector<int32_t>;

constexpr size_t kHandSlot = 4, kGlassesSlot = 7;
constexpr int kPlaces = 6;

bool IsOneOf(std::string_view line, const Words& words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return Gbk::EqualNoCase(line, word); });
}

bool Holds(const Codes& codes, int32_t code) {
    return std::ranges::find(codes, code) != codes.end();
}

// The row index is what FindMotionWord returns, so the order of rows matters: "thanks" stands in
// row 11 and gives 11.
const Words kMotionWords[] = {
    {"跪", "跪下"},           {"抱", "抱抱"},           {"mua", "meme"}, {"yo", "ya", "哟", "呀"}, {"扭扭", "niuniu"},
    {"舞蹈", "挑逗"},         {"拍拍", "papa"},         {"寒", "冷"},    {"请", "please"},         {"飘", "piaopiao"},
    {"波", "动感光波", "HA"}, {"谢谢", "thanks", "3Q"}, {"转", "zhuan"}, {"fly", "我飞"},          {"新年好", "恭喜"},
    {"拜年", "红包拿来"},     {"恭贺新春", "恭贺"}};

// The kind is written out, so unlike the motion words these rows may skip numbers. One of the
// codes for the player's gender must be worn in the given slot.
struct ItemWords {
    uint8_t kind;
    Words words;
    Codes men, women;
    size_t slot = kHandSlot;
};

// clang-format off
const ItemWords kItemWords[] = {
    {0, {"打", "扁人", "我打", "打pp"}, {4226, 11104, 15318, 20239, 20992, 21257, 21259, 21990, 21986},
                                        {4299, 11105, 15324, 20240, 20991, 21260, 21262, 21990, 21986}},
    {1, {"帅", "照照"}, {4296}, {4220}},
    {2, {"热", "扇", "HOT"}, {5132}, {5130}},
    {3, {"吹", "吹奏", "吹笛子", "吹喇叭"}, {11102, 20243, 20245}, {11103, 20244, 20246}},
    {4, {"新春快乐", "拜年了", "放烟火"}, {12844}, {12826}},
    {5, {"擦灯"}, {15311}, {15310}},
    {7, {"我爱你", "我喜欢你", "I love you"}, {12839, 12837}, {12843, 12841}},
    {8, {"魔法"}, {15317, 15319}, {15323, 15325}},
    {10, {"法杖"}, {15320, 15321}, {15326, 15327}},
    {13, {"糖果"}, {16568, 22955, 28489}, {16565, 22958}},
    {14, {"甩葱"}, {17377}, {17378}},
    {16, {"鲜花", "花瓣"}, {18057}, {18061}},
    {17, {"走", "go"}, {18058}, {18062}, 5},
    {18, {"僵尸"}, {18059}, {18063}, kGlassesSlot},
    {19, {"照妖"}, {18060}, {18064}},
    {20, {"臭美"}, {18060}, {18064}},
    {21, {"打人", "星座", "12星座", "星座守护"}, {20241}, {20242}},
    {25, {"哈哈", "挖哈哈", "呵呵", "挖卡卡", "活活"}, {20641}, {20643}, 1},
    {27, {"圣诞", "圣诞树"}, {21041}, {21043}},
    {46, {"冰激凌"}, {22148, 22150}, {22148, 22150}},
    {34, {"泡泡"}, {28489}, {28490}},
};

/// Things in the hand that have an action of their own.
const struct {
    Codes men, women;
    // Replaces the word's own kind: a man with 15318 in his hand who types 打 sends 6 instead of 0.
    uint8_t action;
} kHandActions[] = {
    {{11104}, {11105}, 100}, {{15318}, {15324}, 6}, {{15319}, {15325}, 9}, {{15321}, {15327}, 11}, {{12837}, {12841}, 12},
    {{20239}, {20240}, 22}, {{20243}, {20244}, 23}, {{20245}, {20246}, 24}, {{20992}, {20991}, 28}, {{21257}, {21260}, 29},
    {{21259}, {21262}, 30}, {{22148, 22150}, {22148, 22150}, 31}, {{21986, 21990}, {21986, 21990}, 32},
    {{22955, 22958}, {22955, 22958}, 33},
};
// clang-format on

constexpr uint8_t kCandy = 13, kOnion = 14, kSkates = 17, kZombie = 18, kMirror = 19, kLaugh = 25, kWomansLaugh = 26,
                  kBubbles = 34;

/// The house knows only the older items, and the bubbles.
bool WorksInHouse(uint8_t kind, int32_t item) {
    constexpr int32_t kFirstNewerItem = 20000;
    // The kind is that of the word, not the action put in its place. The wand 28489 is past the
    // older items, so 糖果 fails with it while 泡泡 passes by its kind.
    return kind == kBubbles || (kind <= kOnion && item < kFirstNewerItem);
}

uint8_t HandAction(const ItemActionScene& scene, uint8_t otherwise) {
    for (const auto& row : kHandActions) {
        if (Holds(scene.male ? row.men : row.women, scene.worn[kHandSlot])) return row.action;
    }
    // An item without a row here keeps the action that the caller had chosen.
    return otherwise;
}

int32_t DrawMirrorTargets(const ItemActionScene& scene) {
    // The own place is added in case the caller left it out, and bits beyond the six places are
    // dropped.
    const int32_t occupied = (scene.occupiedPlaces | scene.ownPlace) & ((1 << kPlaces) - 1);
    const int chance = Rand() % 100;
    if (chance < 30 || occupied == 0) return scene.ownPlace;
    // From 60 up the targets are all the others, or the player when nobody else is there. With own
    // place 1 and places 2 and 4 occupied, the result is 6.
    if (chance >= 60) return occupied == scene.ownPlace ? occupied : occupied & ~scene.ownPlace;
    // Draws until it hits an occupied place, which may be the player's own. The loop can end only
    // because occupied is known not to be 0 here.
    for (;;) {
        if (const int32_t place = 1 << Rand() % kPlaces; occupied & place) return place;
    }
}

}  // namespace

uint8_t FindPetWord(std::string_view line) {
    constexpr std::string_view kWords[kNoPetWord] = {"高兴", "悲伤", "再见", "加油", "求爱", "抱",
                                                     "胜利", "怒",   "失败", "倒",   "OTL",  "欢庆"};
    // A line that is not found gives the index past the last word, which is kNoPetWord. Unlike the
    // other words, these must match in case too.
    return static_cast<uint8_t>(std::ranges::find(kWords, line) - std::begin(kWords));
}

std::optional<uint8_t> FindMotionWord(std::string_view line, bool male) {
    // These two words share motion 0 with the first row, but each works for one gender only.
    if (line == (male ? "嫁给我" : "害羞")) return 0;
    for (uint8_t kind = 0; kind < std::size(kMotionWords); ++kind) {
        if (IsOneOf(line, kMotionWords[kind])) return kind;
    }
    return std::nullopt;
}

std::optional<ItemActionReq> FindItemAction(std::string_view line, const ItemActionScene& scene) {
    constexpr int32_t kMansBubbleWand = 28489, kZombieCharm = 18063;
    const auto row = std::ranges::find_if(kItemWords, [&](const ItemWords& item) { return IsOneOf(line, item.words); });
    // Only the first row with the word is looked at: when its item is not worn, no later row is
    // tried.
    if (row == std::end(kItemWords) || !Holds(scene.male ? row->men : row->women, scene.worn[row->slot]))
        return std::nullopt;

    ItemActionReq request{row->kind, scene.ownPlace};
    if (scene.inHouse) {
        // This branch returns before the exceptions below, so the bubble, the charm and the mirror
        // targets play no part in a house.
        request.action = HandAction(scene, row->kind);
        return WorksInHouse(row->kind, scene.worn[kHandSlot]) ? std::optional(request) : std::nullopt;
    }

    // A man's wand also answers to the word for candy, and then makes bubbles; typed in the
    // figure's bubble, that word does nothing with it.
    if (row->kind == kCandy && scene.worn[kHandSlot] == kMansBubbleWand) {
        if (scene.inBubble) return std::nullopt;
        request.action = kBubbles;
    }
    if (row->kind == kLaugh && !scene.male) request.action = kWomansLaugh;
    // These actions are sent as they are, whatever is in the hand. A man's laugh or skates may
    // still give way to the thing he holds.
    const bool handsFree = row->kind == kZombie || (!scene.male && (row->kind == kLaugh || row->kind == kSkates));
    // Leaving here also skips the draw below, so a mirror used from the chat bar while the charm
    // is worn keeps the player's own place as its target.
    if (handsFree || (scene.inBubble ? row->kind == kSkates : scene.worn[kGlassesSlot] == kZombieCharm)) return request;

    request.action = HandAction(scene, request.action);
    if (row->kind == kMirror) request.places = DrawMirrorTargets(scene);
    return request;
}
