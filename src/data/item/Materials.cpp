/*
 * Holds the fixed list of alchemy materials and finds them by kind number or by item code. A kind
 * is its position in the list, which the MaterialKindOf constants and the recipes' needs rely on.
 */
#include "data/item/Materials.h"

namespace {

using enum MaterialTab;

// Reordering or inserting rows changes what every stored kind number means: row 20 has to stay
// "初级炼金石" because kLowStone is 20.
constexpr std::array<MaterialKind, kMaterialKindCount> kKinds = {{
    {"小麦", 0, Food, 101162},
    {"玫瑰花蜜", 0, Food, 101116},
    {"菊花蜜", 0, Food, 101117},
    {"牛奶", 1, Food, 101118},
    {"黑松露", 1, Food, 101119},
    {"小牛皮", 2, Food, 101120},
    {"小羊皮", 2, Food, 101121},
    {"玻璃", 1, Parts, 101122},
    {"铜片", 2, Parts, 101123},
    {"卡纸", 1, Parts, 101124},
    {"染色剂", 0, Parts, 101125},
    {"万能火药", 0, Parts, 101126},
    {"浮云碎片", 0, Parts, 101127},
    {"质感绒布", 1, Parts, 101133},
    {"粘稠药水", 2, Special, 101135},
    {"神奇药水", 2, Special, 101136},
    {"天使丝线", 1, Special, 101137},
    {"黄金粉末", 0, Special, 101138},
    {"轻便粉末", 0, Special, 101139},
    {"幻影粉末", 0, Special, 101142},
    {"初级炼金石", 0, Handbook, 101183},
    {"中级炼金石", std::nullopt, Handbook, 101184},
    {"高级炼金石", std::nullopt, Handbook, 101185},
    {"完璧石", std::nullopt, Handbook, 101186},
    {"保留石", std::nullopt, Handbook, 101199},
    {"好友徽章", 2, Special, MaterialKind::kNoCode},
    {"精灵之翼", std::nullopt, Special, MaterialKind::kNoCode},
}};

// Tasks, puzzles and used items hand out materials as items of only these kinds.
constexpr size_t kKindsAsItems = MaterialKindOf::kPerfectStone + 1;

}  // namespace

std::span<const MaterialKind, kMaterialKindCount> MaterialKinds() {
    return kKinds;
}

const MaterialKind* FindMaterialKind(size_t kind) {
    return kind < kKinds.size() ? &kKinds[kind] : nullptr;
}

std::optional<size_t> FindMaterialByCode(int32_t code) {
    // Stopping after kind 23 leaves out the rows with kNoCode, so code 0 matches nothing. It also
    // leaves out 101199, though that row has a code.
    for (size_t kind = 0; kind < kKindsAsItems; ++kind) {
        if (kKinds[kind].code == code) return kind;
    }
    return std::nullopt;
}

std::string_view MaterialNameOrWing(int32_t code) {
    const std::optional<size_t> kind = FindMaterialByCode(code);
    // 101118 is found as kind 3 and gives "牛奶"; 101199 is not found and gives the wing's name.
    return kKinds[kind.value_or(MaterialKindOf::kSpriteWing)].name;
}
