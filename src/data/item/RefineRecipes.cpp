/*
 * Holds the alchemy recipes and handbook stones, and works out the success percentage that the
 * dialog shows. Recipes are found by their position in the table, and their needs name materials
 * by kind number from Materials.cpp. PreviewOf chooses the item code and body for a recipe's
 * picture. RefinePercent computes from the RefineOdds it is given and looks up no recipe itself.
 */
#include "data/item/RefineRecipes.h"

#include <stdexcept>

#include "data/item/Materials.h"

namespace {

// Only the male code is compared with this. Recipe code 101145 lies above it and is previewed on
// the male body for everyone; 17593 does not, so a female player sees 17591 on her own body.
constexpr int32_t kMalePreviewAbove = 100000;

// A row may have at most kMaxRecipeMaterials needs, the size of the array they are copied into.
// needCount tells how many entries are real; the rest stay zero, which would otherwise read as
// kind 0.
constexpr RefineRecipeRow Row(std::string_view name, float rate, int32_t male, int32_t female,
                              std::initializer_list<RefineNeed> needs) {
    RefineRecipeRow row{name, rate, male, female, {}, 0};
    for (const RefineNeed& need : needs) row.needs[row.needCount++] = need;
    return row;
}

/// Most of the garments are made alike.
constexpr RefineRecipeRow Garment(std::string_view name, int32_t male, int32_t female) {
    // Each pair is a kind and its count: 8 "玻璃", 30 "菊花蜜", 15 "神奇药水" and 3 "精灵之翼".
    return Row(name, 0.10f, male, female, {{7, 8}, {2, 30}, {15, 15}, {26, 3}});
}

// A recipe's index is its place here, so the order must stay as it is. A new recipe also needs
// kRefineRecipeCount raised.
const std::array<RefineRecipeRow, kRefineRecipeCount> kRecipes = {
    Garment("暗香发型", 23304, 23300),
    Garment("暗香上装", 23305, 23301),
    Garment("暗香下装", 23306, 23302),
    Garment("暗香鞋子", 23307, 23303),
    Garment("圣诞情缘发型", 22908, 22912),
    Garment("圣诞情缘上装", 22909, 22913),
    Garment("圣诞情缘下装", 22910, 22914),
    Garment("圣诞情缘鞋子", 22911, 22915),
    Garment("蜜蜂发型", 22644, 22648),
    Garment("蜜蜂上装", 22645, 22649),
    Garment("蜜蜂下装", 22646, 22650),
    Garment("蜜蜂鞋子", 22647, 22651),
    Garment("樱之花嫁发型", 22586, 22582),
    Garment("樱之花嫁上装", 22587, 22583),
    Garment("樱之花嫁下装", 22588, 22584),
    Garment("樱之花嫁鞋子", 22589, 22585),
    Garment("茜琸发型", 22419, 22415),
    Garment("茜琸上装", 22420, 22416),
    Garment("茜琸鞋子", 22422, 22417),
    Garment("茜琸手套", 22423, 22418),
    Row("华之月发型", 0.10f, 21939, 21943, {{1, 30}, {11, 15}, {19, 15}, {26, 3}}),
    Row("华之月上装", 0.10f, 21940, 21944, {{2, 30}, {9, 15}, {16, 15}, {26, 3}}),
    Row("华之月下装", 0.10f, 21941, 21945, {{0, 30}, {13, 15}, {16, 15}, {26, 3}}),
    Row("华之月鞋子", 0.10f, 21942, 21946, {{5, 7}, {15, 3}, {8, 3}, {26, 3}}),
    Row("精灵上衣", 0.10f, 21736, 21739, {{2, 30}, {7, 8}, {15, 15}, {26, 3}}),
    Row("七彩筋斗云", 0.10f, 21744, 21743, {{12, 30}, {10, 15}, {18, 15}, {26, 3}}),
    Row("精灵手持", 0.15f, 21742, 21741, {{0, 20}, {9, 10}, {15, 5}, {26, 2}}),
    Row("精灵羽翼", 0.15f, 21768, 21770, {{4, 5}, {19, 15}, {15, 10}, {26, 2}}),
    Row("世界放大镜", 0.15f, 101145, 101145, {{6, 5}, {7, 8}, {8, 3}, {14, 1}}),
    Row("神秘纸袋", 0.40f, 17593, 17591, {{0, 20}, {5, 5}, {9, 10}, {10, 15}}),
    Row("勇气饭团", 0.50f, 101148, 101148, {{0, 20}, {2, 20}, {19, 20}}),
    Row("帅气饭团", 0.50f, 101149, 101149, {{0, 20}, {1, 20}, {19, 20}}),
    Row("爱心弹头（红）", 0.45f, 101150, 101150, {{1, 20}, {7, 1}, {11, 10}, {19, 10}}),
    Row("爱心弹头（黄）", 0.45f, 101151, 101151, {{2, 20}, {7, 1}, {11, 10}, {19, 10}}),
    Row("筋斗云（白）", 0.20f, 17379, 17537, {{12, 30}, {3, 15}, {18, 15}, {14, 1}}),
    Row("筋斗云（粉）", 0.10f, 17380, 17538, {{12, 30}, {4, 15}, {18, 15}, {14, 1}}),
    Row("神行靴", 0.25f, 17594, 17592, {{2, 20}, {8, 3}, {11, 20}, {15, 10}}),
    Row("拜金眼镜", 0.50f, 17363, 17366, {{1, 15}, {7, 8}, {19, 10}, {17, 20}}),
    Row("竹蜻蜓", 0.15f, 17365, 17368, {{3, 15}, {8, 2}, {18, 10}, {14, 1}}),
    Row("等级隐藏卡", 0.45f, 101173, 101173, {{0, 15}, {9, 10}, {10, 15}, {15, 1}}),
    Row("战绩隐藏卡", 0.45f, 101174, 101174, {{0, 15}, {9, 10}, {19, 15}, {15, 1}}),
    Row("炼金手杖", 0.45f, 17375, 17716, {{8, 1}, {17, 20}, {16, 20}}),
    Row("炼金帽", 0.25f, 17359, 17355, {{6, 5}, {13, 8}, {18, 20}, {15, 10}}),
    Row("炼金上衣", 0.30f, 17360, 17356, {{5, 5}, {6, 5}, {17, 20}, {15, 10}}),
    Row("炼金长裤", 0.30f, 17361, 17357, {{13, 8}, {10, 15}, {16, 20}, {15, 10}}),
    Row("炼金靴", 0.35f, 17362, 17358, {{5, 10}, {13, 8}, {17, 20}, {15, 8}}),
    Row("僵尸弹头", 0.40f, 101198, 101198, {{4, 15}, {5, 6}, {7, 1}, {11, 10}}),
    Row("梦幻魔镜", 0.40f, 18060, 18064, {{4, 15}, {3, 15}, {7, 3}, {8, 1}}),
    Row("蘑菇滴滴", 1.00f, 1000203, 1000203, {{25, 6}}),
};

// The percent signs are doubled because the texts are printf formats: "20%%" is shown as 20%. The
// first three texts state the same shares that RefinePercent uses, so change both together.
const std::array<HandbookStone, kHandbookStoneCount> kStones = {{
    {MaterialKindOf::kLowStone, 100, "合成时放入低级炼金石可提高基础合成率20%%"},
    {MaterialKindOf::kMiddleStone, 300, "合成时放入中级炼金石可提高基础合成率50%%"},
    {MaterialKindOf::kHighStone, 500, "合成时放入高级炼金石可提高基础合成率100%%"},
    {MaterialKindOf::kPerfectStone, 600, "装备完璧石后合成失败将不扣除相应等级的炼金石"},
    {MaterialKindOf::kKeepingStone, 600, "装备保留石后合成失败将不扣除相关素材"},
}};

}  // namespace

const RefineRecipeRow* FindRefineRecipe(int index) {
    return index >= 0 && index < kRefineRecipeCount ? &kRecipes[static_cast<size_t>(index)] : nullptr;
}

// For callers that hold a valid index: a bad one throws instead of giving null as FindRefineRecipe
// does.
const RefineRecipeRow& RefineRecipe(int index) {
    if (const RefineRecipeRow* row = FindRefineRecipe(index)) return *row;
    throw std::out_of_range("no such recipe");
}

RefinePreview PreviewOf(const RefineRecipeRow& recipe, bool ownMale) {
    if (recipe.maleCode > kMalePreviewAbove) return {recipe.maleCode, true};
    return {recipe.ItemCode(ownMale), ownMale};
}

const std::array<HandbookStone, kHandbookStoneCount>& HandbookStones() {
    return kStones;
}

int RefinePercent(const RefineOdds& odds, bool opening) {
    constexpr int kBonus = 5;
    const int bonus = odds.bonusItem ? kBonus : 0;
    // The opening figure ignores stones and multiple. The added 0.1 keeps a product that falls
    // just short of a whole number from losing a point when the fraction is cut off. A base rate
    // of 0.15 with the bonus item gives 15 + 5 = 20.
    if (opening) return static_cast<int>(odds.baseRate * 100.0f + 0.1f) + bonus;
    // The stones' shares are summed on top of 1, so without stones the base rate stays as it is.
    // One low and one middle stone give 0.2 + 0.5 + 1 = 1.7.
    const float stones = 0.2f * static_cast<float>(odds.stones[0]) + 0.5f * static_cast<float>(odds.stones[1]) +
                         1.0f * static_cast<float>(odds.stones[2]) + 1.0f;
    // Each extra multiple adds a fifth. With that 1.7, a base rate of 0.10 and one extra multiple,
    // the rate is 1.7 * 0.10 * 1.2 = 0.204, shown as 20.
    const float rate = stones * odds.baseRate * (0.2f * static_cast<float>(odds.extraMultiple) + 1.0f);
    // The bonus is added after the multiplication, so it is a flat 5 points that neither stones
    // nor multiple enlarge.
    return static_cast<int>(rate * 100.0f) + bonus;
}

bool IsRefineBonusItem(int32_t code) {
    // RefinePercent sees only the bonusItem flag, so which codes earn the bonus is settled here
    // alone.
    return code == 17717 || code == 17376;
}
