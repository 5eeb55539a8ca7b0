/*
 * Chooses position and scale for the root node of an avatar control from constant tables keyed by
 * slot, item code, growth stage or pose. Items go from the most specific rule to the most general:
 * a row of their own, the tuned placement, a neighbouring slot's frame, then their slot's. An
 * empty result leaves the choice to the caller. The same pose flags also decide which idle action
 * replaces plain standing. The tuned placement and its step sizes are the only state that changes,
 * and all controls share them.
 */
#include "avatar/view/ShowPlacement.h"

#include "avatar/CodeList.h"
#include "avatar/HeldKeys.h"

namespace {

struct SlotRow {
    CodeRun slots;
    RootPlacement male, female;
};

constexpr SlotRow kSlots[] = {
    {{0, 1}, {{0, -550, 0}, 9}, {{0, -500, 0}, 9}},
    {2, {{0, -240, 0}, 5.5f}, {{0, -220, 0}, 5.5f}},
    {3, {{0, -150, 0}, 5.5f}, {{0, -150, 0}, 5.5f}},
    {4, {{0, -400, 0}, 10}, {{0, -360, 0}, 10}},
    {5, {{20, -50, 0}, 5.8f}, {{15, -60, 0}, 6.5f}},
    {{6, 7}, {{0, -600, 0}, 10}, {{0, -550, 0}, 10}},
    {8, {{0, -150, 0}, 3}, {{0, -150, 0}, 3}},
    {9, {{0, -500, 0}, 10}, {{0, -450, 0}, 10}},
    {{10, 15}, {{}, 1}, {{}, 1}},
    {16, {{0, -400, 0}, 10}, {{0, -360, 0}, 10}},
};
// Scale 0 shrinks the view to nothing; slots without a row get this.
constexpr RootPlacement kUnseen{{}, 0};

struct ItemRow {
    CodeList codes;
    RootPlacement placement;
};

const ItemRow kItems[] = {
    {{4414}, {{0, -40, 0}, 7}},          {{7000, 7001}, {{1, -110, 2}, 4}},
    {{7002, 7003}, {{-60, -185, 2}, 5}}, {{7010, 7011, 7012, 7013}, {{-55, -500, 35}, 9.5f}},
    {{7016}, {{52, -692, 0}, 12}},       {{7017}, {{54, -670, -3}, 13}},
    {{17375}, {{0, -240, 0}, 5.7f}},     {{17379, 17380, 17537, 17538, 21743, 21744}, {{10, -15, 0}, 2.3f}},
    {{17907}, {{-45, -575, 0}, 10}},     {{17908}, {{-45, -555, 0}, 10}},
};
const ItemRow kOutsideShop = {{17697, 17698, 21141, 21142}, {{0, -100, 0}, 3}};

/// The accessory slots' own placements would leave an item tiny or unseen. One of these items that has no row is
/// framed like the clothes next to it.
constexpr CodeRun kPlacedItems{4414, 28959};
// An item with code 20000 in slot 15 is framed like kPants, provided it has no row above. Outside
// the code range the slot's own row applies.
constexpr std::pair<CodeRun, size_t> kAccessoryFrames[] = {
    {{10, 11}, PartSlot::kWings}, {12, PartSlot::kHair},       {{13, 14}, PartSlot::kCoat},
    {15, PartSlot::kPants},       {{17, 18}, PartSlot::kCoat},
};

/// By pairs of slots but for the first two, and by growth stage.
constexpr RootPlacement kPetParts[4][4] = {
    {{{0, -120, 0}, 7.7f}, {{0, -115, 0}, 7.5f}, {{-17, -192, 0}, 7}, {{-5.5f, -327, 0}, 7.5f}},
    {{{0, -62, 0}, 13.6f}, {{0, -62, 0}, 13.6f}, {{0, -62, 0}, 13.6f}, {{-10, -160, 0}, 5.6f}},
    {{{-15, -370, 0}, 50}, {{-15, -370, 0}, 50}, {{-15, -370, 0}, 50}, {{-15, -370, 0}, 50}},
    {{{0, -66, 0}, 15}, {{0, -66, 0}, 15}, {{0, -66, 0}, 15}, {{-10, -25, 0}, 5.5f}},
};
constexpr size_t kPetPartRows[] = {0, 1, 2, 2, 3, 3};

// These two are the only actions that a pose may replace.
constexpr int kIdle = 3;
constexpr int kShopIdle = 21;
/// Pose flag and action; of several, the first wins.
constexpr std::pair<size_t, int> kPoseActions[] = {
    {0, 102},  {1, 46},   {3, 50},   {4, 108},  {5, 127},  {6, 130},  {10, 134}, {7, 132}, {8, 138}, {9, 140},
    {11, 110}, {12, 125}, {13, 114}, {14, 116}, {15, 118}, {16, 120}, {17, 123}, {18, 52}, {19, 54},
};

constexpr CodeRun kTunedItems{25793, 25794};

struct TuningSteps {
    float coarse, fine;
};
// Coarse steps move the position, fine ones change the scale.
constexpr std::pair<uint8_t, TuningSteps> kStepKeys[] = {
    {kKey1, {0.5f, 0.01f}}, {kKey2, {2, 0.1f}}, {kKey3, {10, 0.5f}}, {kKey4, {50, 1}}};

RootPlacement g_tuned{{0, -360, 0}, 10};
TuningSteps g_tuningSteps = kStepKeys[0].second;

// Gives 1, 0 or -1; opposite keys held together cancel out.
float KeyAxis(uint8_t more, uint8_t less) {
    return static_cast<float>(IsKeyHeld(more) - IsKeyHeld(less));
}

bool HasAny(const PoseFlags& pose, std::initializer_list<size_t> flags) {
    return std::any_of(flags.begin(), flags.end(), [&](size_t flag) { return pose[flag]; });
}

}  // namespace

RootPlacement SlotPlacement(size_t slot, bool male) {
    for (const SlotRow& row : kSlots) {
        if (row.slots.Has(static_cast<int32_t>(slot))) return male ? row.male : row.female;
    }
    return kUnseen;
}

RootPlacement ItemPlacement(int32_t code, size_t slot, bool male, bool inShop) {
    for (const ItemRow& row : kItems) {
        if (IsListed(row.codes, code)) return row.placement;
    }
    // In the shop these codes fall through to the rules below.
    if (!inShop && IsListed(kOutsideShop.codes, code)) return kOutsideShop.placement;
    if (kTunedItems.Has(code)) return g_tuned;
    for (const auto& [slots, neighbour] : kAccessoryFrames) {
        if (kPlacedItems.Has(code) && slots.Has(static_cast<int32_t>(slot))) return SlotPlacement(neighbour, male);
    }
    return SlotPlacement(slot, male);
}

void ReadTuningKeys() {
    constexpr float kFast = 5;
    const Vec3 move{KeyAxis(kKeyRight, kKeyLeft), KeyAxis(kKeyUp, kKeyDown) * kFast, KeyAxis(kKeyZ, kKeyA)};
    // With the starting steps, one call with Up held adds 1 x 5 x 0.5 = 2.5 to the height, while
    // Right adds 0.5 to x. Holding O adds 5 x 0.01 = 0.05 to the scale.
    g_tuned.position += move * g_tuningSteps.coarse;
    g_tuned.scale += KeyAxis(kKeyO, kKeyP) * kFast * g_tuningSteps.fine;
    // Read after the move, so a new step size counts from the next call. If several are held, the
    // last in the table wins.
    for (const auto& [key, steps] : kStepKeys) {
        if (IsKeyHeld(key)) g_tuningSteps = steps;
    }
}

RootPlacement PetPartPlacement(size_t slot, int stage) {
    // Slot 4 at stage 3 uses row 3 and gives {-10, -25, 0} at 5.5. Slots from 6 on are unseen, but
    // `stage` is not checked and must be 0 to 3.
    return slot < std::size(kPetPartRows) ? kPetParts[kPetPartRows[slot]][stage] : kUnseen;
}

std::optional<RootPlacement> PosePlacement(const PoseFlags& pose, bool inShop) {
    // Tested first because these poses need their own framing in the shop too; the others are
    // framed specially outside it alone.
    if (HasAny(pose, {1, 3, 4, 11, 13, 14})) {
        return inShop ? RootPlacement{{-47, -7.5f, 0}, 0.75f} : RootPlacement{{0, -50, 80}, 2.5f};
    }
    if (inShop) return std::nullopt;
    if (HasAny(pose, {5, 8, 9})) return RootPlacement{{}, 1.9f};
    if (HasAny(pose, {7, 10})) return RootPlacement{{0, -10, 0}, 1.7f};
    return std::nullopt;
}

int IdleActionFor(int action, const PoseFlags& pose, bool inShop) {
    // With flag 0 set, action 3 becomes 102, and later flags no longer match because it is not an
    // idle action any more. Once flag 0 is cleared, 102 returns to 3, or to 21 in the shop, and a
    // later row may replace it in the same pass. Actions that are neither idle nor in the table
    // pass through unchanged.
    for (const auto& [flag, posed] : kPoseActions) {
        if (pose[flag] && (action == kIdle || action == kShopIdle)) action = posed;
        if (!pose[flag] && action == posed) action = inShop ? kShopIdle : kIdle;
    }
    return action;
}
