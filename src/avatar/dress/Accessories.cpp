/*
 * Decides which worn items become models that move by themselves, and builds those models.
 * SelectAccessory takes the slot, the code and the wearer and searches the tables of wings, tails
 * and upper arms for a row with its file names. BuildAccessoryModel loads that row's skeleton,
 * mesh and motion and hands the result to the avatar. The same item can qualify or not depending
 * on `dresser`, since a new avatar and one that is dressed anew follow different lists.
 */
#include "avatar/dress/Accessories.h"

#include "avatar/Avatar.h"
#include "avatar/CodeList.h"
#include "avatar/motion/MotionLists.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "system/files/Pack.h"
#include "system/render/MotionRes.h"

namespace {

/// File names without their extensions. A "*" stands for the code in six digits, the sex and the kind's word, as in
/// "021089_man_chibang".
struct FileRow {
    std::string_view skeleton, mesh, motion;
    // Two plain numbers are two single codes, as in {7002, 7005}; a run needs braces of its own
    // within the list, as {17372, 17374} has. The list that holds a code also puts "man" or
    // "woman" into its "*".
    CodeList men, women;
};

const CodeList kMensPelvisWings = {21089, 23954};
const CodeList kWomensPelvisWings = {21090, 23955};
constexpr float kPelvisWingSpeed = 0.02f;

const CodeList kCarpets = {{28355, 28358}, 28473, 28474, 28948, 28949};
/// Only a new avatar makes models of the first list, and only one that is dressed anew of the second.
const CodeList kOnlyCreated = {27693, 27910, 27911};
const CodeList kOnlyRedressed = {23982, 23983};
constexpr CodeRun kTailsOfNewAvatars{7006, 7009};

// clang-format off
const FileRow kWings[] = {
    {"*_g", "*_g", "*",
     {17285, 17286, {17372, 17374}, 21024, 21089, 21091, 21729, 21730, 22445, 22907, 23088, 23100, 23213, 23214, 23317,
      23692, 23834, 23836, 23850, 23920, 23978, 23982, 24028, 24137, 24222, 24422, 24611, 24738, 24747, 24913, 24915,
      24917, 25079, 25081, 25241, 25247, 25249, 25345, 25347, 25351, 25372, 25534, 25570, 25904, 25922, 26181, 26183,
      26185, 26187, 26189, 26191, 26193, 26195, 26387, 26389, 26391, 26654, 26656, 26839, 26843, 27022, 27024, 27026,
      27028, 27030, 27195, 27228, 27378, 27382, 27475, 27621, 27622, 27685, 27687, 27689, 27691},
     {17287, 17288, {17369, 17371}, 21023, 21090, 21092, 21723, 21724, 22444, 22906, 23087, 23099, 23211, 23212, 23316,
      23835, 23837, 23849, 23921, 23979, 23983, 24029, 24138, 24224, 24423, 24610, 24739, 24748, 24914, 24916, 24918,
      25080, 25082, 25242, 25248, 25250, 25346, 25352, 25373, 25535, 25571, 25905, 25923, 25925, 26182, 26184, 26186,
      26188, 26190, 26192, 26194, 26196, 26388, 26390, 26392, 26655, 26657, 26840, 27023, 27025, 27027, 27029, 27196,
      27229, 27379, 27381, 27383, 27385, 27476, 27623, 27624, 27686, 27688, 27690, 27692}},
    {"*_g", "*_g", "*_g",
     {27904, 27906, 27908, 28194, 28200, {28319, 28321}, {28329, 28331}, 28337, 28339, 28341, 28343, 28347, 28467,
      28469, 28471, 28924, 28926, 28928, 28930},
     {27905, 27907, 27909, 28195, 28201, {28324, 28326}, {28334, 28336}, 28338, 28340, 28342, 28344, 28348, 28468,
      28470, 28472, 28925, 28927, 28929, 28931}},
    {"*", "*", "*",
     {27910, 28932, 28934, 28936, 28938, 28940, 28942, 28944, 28946},
     {22964, 25348, 26394, 26844, 27031, 27911, 28933, 28935, 28937, 28939, 28941, 28943, 28945, 28947}},
    {"*", "*", "*_daiji", {28345, 28349, 28351, 28353}, {28346, 28350, 28352, 28354}},
    {"*_g", "*_g", "015100", {15100}, {}},
    {"*_g", "*_g", "015120", {}, {15120}},
    {"*_g", "*_g", "023691_man_chibang", {}, {23691}},
    {"*_g", "*_g", "021089_man_chibang", {23954}, {}},
    {"*_g", "*_g", "021090_woman_chibang", {}, {23955}},
    {"025922_man_chibang_g", "*_g", "*", {25924}, {}},
    {"027381_woman_chibang_g", "*_g", "027381_woman_chibang", {27380}, {}},
    {"027385_woman_chibang_g", "*_g", "027385_woman_chibang", {27384}, {}},
    {"*_g", "*_g", "026843_man_chibang", {27693}, {}},
    {"*_g", "*", "*", {27737}, {27738}},
    {"*", "*", "", {28196}, {28197}},
    {"*", "*", "m_chibangdiaolan_daiji", {28198}, {28199}},
    {"*", "*_g", "feitan_daiji_m", {28355, 28357}, {}},
    {"*", "*_g", "feitan_daiji_w", {}, {28356, 28358}},
    {"*_g", "*_g", "feitan_daiji_m", {28473, 28948}, {}},
    {"*_g", "*_g", "feitan_daiji_w", {}, {28474, 28949}},
};

/// Here the wearer's sex chooses the row, not the item's.
const FileRow kWingsByWearer[] = {
    {"008448_woman_chibang_g", "008448_woman_chibang_g", "wchibang8448", {}, {8448, 8449}},
    {"008449_man_chibang_g", "008449_man_chibang_g", "mchibang8449", {8448, 8449}, {}},
    {"008484_woman_chibang_g", "008484_woman_chibang_g", "", {}, {8483, 8484}},
    {"008483_man_chibang_g", "008483_man_chibang_g", "", {8483, 8484}, {}},
    {"015451_woman_chibang_g", "015451_woman_chibang_g", "siyichibangdongzuo1_nv", {}, {15451, 15452}},
    {"015452_man_chibang_g", "015452_man_chibang_g", "siyichibangdongzuo1_nan", {15451, 15452}, {}},
    {"008449_man_chibang_g", "*_g", "mchibang8449", {}, {20003}},
};

// A skeleton without "*" is borrowed: 25917 moves on that of 7003, but has its own mesh
// 025917_woman_tail_g and motion 025917_woman_tail.
const FileRow kTails[] = {
    {"*", "*_g", "*", {7002, 7005}, {7003, 7004}},
    {"*_g", "*_g", "*_g", {7006, 7008}, {7007, 7009}},
    {"*_g", "*_g", "*", {7100, 25916}, {7101}},
    {"007003_woman_tail", "*_g", "*", {}, {25917}},
};

// The word here is "uparm", so 28912 has the skeleton 028912_man_uparm_g and the motion
// 028912_man_uparm.
const FileRow kUpperArms[] = {
    {"*_g", "*_g", "woman_uparm", {}, {28911}},
    {"*_g", "*_g", "*", {28912, 28958}, {28959}},
    {"*", "*_g", "m_lv01jiangshi_daiji", {28914}, {}},
    {"*_g", "*_g", "w_lv01jiangshi_daiji", {}, {28915}},
    {"*_g", "*_g", "m_lv02jiangshi_daiji", {28916}, {}},
    {"*_g", "*_g", "w_lv02jiangshi_daiji", {}, {28917}},
    {"*_g", "*_g", "m_lv03jiangshi_daiji", {28918}, {}},
    {"*_g", "*_g", "w_lv03jiangshi_daiji", {}, {28919}},
    {"*_g", "*_g", "m_lv04jiangshi_daiji", {28920}, {}},
    {"*_g", "*_g", "w_lv04jiangshi_daiji", {}, {28921}},
    {"*_g", "*_g", "m_lv05jiangshi_daiji", {28922}, {}},
    {"*_g", "*_g", "w_lv05jiangshi_daiji", {}, {28923}},
};
// clang-format on

std::optional<AccessoryRow> FindRow(AccessoryKind kind, std::span<const FileRow> rows, int32_t code,
                                    std::optional<bool> onlyForMen = {}) {
    for (const FileRow& row : rows) {
        // Without `onlyForMen`, the list that holds the code settles the sex. With it, only the
        // wearer's list counts: 8448 on a man skips the women's row and finds
        // 008449_man_chibang_g, on a woman 008448_woman_chibang_g.
        const bool man = onlyForMen.value_or(IsListed(row.men, code));
        if (!IsListed(man ? row.men : row.women, code)) continue;

        const char* word = kind == AccessoryKind::Wing ? "chibang" : kind == AccessoryKind::Tail ? "tail" : "uparm";
        const std::string stem = Format("%06d_%s_%s", code, man ? "man" : "woman", word);
        const auto file = [&](std::string_view pattern, const char* extension) {
            // An empty pattern must stay empty instead of becoming a bare ".mot", because
            // BuildAccessoryModel takes an empty motion to mean none.
            return pattern.empty() ? std::string() : Gbk::Replace(pattern, "*", stem) + extension;
        };
        return AccessoryRow{kind, code, file(row.skeleton, ".hrc"), file(row.mesh, ".msh"), file(row.motion, ".mot")};
    }
    return std::nullopt;
}

AccessorySex PelvisWingSex(int32_t code) {
    if (IsListed(kMensPelvisWings, code)) return AccessorySex::Man;
    return IsListed(kWomensPelvisWings, code) ? AccessorySex::Woman : AccessorySex::None;
}

// The order of the tests matters. Codes with a pelvis wing sex get a model in whatever slot and
// from either dresser, and carpets in whatever slot but only when dressed anew. Neither looks at
// `wingModels`, which the remaining items need along with the wing slot.
bool WantsWingModel(size_t slot, int32_t code, const AccessoryWearer& wearer) {
    const bool redressing = wearer.dresser == Dresser::DressAvatar;
    if (PelvisWingSex(code) != AccessorySex::None) return true;
    if (IsListed(kCarpets, code)) return redressing;
    // Each dresser leaves out the other's list: 27693 gets no model when dressed anew, and 23982
    // none on a new avatar.
    return slot == PartSlot::kWings && wearer.wingModels && !IsListed(redressing ? kOnlyCreated : kOnlyRedressed, code);
}

std::optional<AccessoryRow> FindWingRow(int32_t code, const AccessoryWearer& wearer) {
    constexpr int32_t kWingsWithTwoMotions = 23691;
    auto row = FindRow(AccessoryKind::Wing, kWingsByWearer, code, wearer.male);
    if (!row) row = FindRow(AccessoryKind::Wing, kWings, code);
    // Code 23691 plays 023691_man_chibang when dressed anew, as its row says, and this other
    // motion on a new avatar.
    if (row && code == kWingsWithTwoMotions && wearer.dresser == Dresser::CreateAvatar) {
        row->motion = "023692_man_chibang.mot";
    }
    return row;
}

}  // namespace

std::optional<AccessoryRow> SelectAccessory(size_t slot, int32_t code, const AccessoryWearer& wearer) {
    const bool redressing = wearer.dresser == Dresser::DressAvatar;
    // Final even when no row is found: an item that wants a wing model is not tried as a tail or
    // an upper arm.
    if (WantsWingModel(slot, code, wearer)) return FindWingRow(code, wearer);
    // A new avatar gets tail models for 7006 to 7009 only; others, such as 7002, need an avatar
    // that is dressed anew.
    if (slot == PartSlot::kTail && (redressing || kTailsOfNewAvatars.Has(code))) {
        return FindRow(AccessoryKind::Tail, kTails, code);
    }
    if (slot == PartSlot::kUpperArm && redressing) return FindRow(AccessoryKind::UpperArm, kUpperArms, code);
    return std::nullopt;
}

void BuildAccessoryModel(const AccessoryRow& row, CAvatar& avatar, bool male) {
    if (row.kind == AccessoryKind::Tail) {
        // The mesh name tells the sex, as "_woman_" doesn't contain "_man_" with its leading
        // underscore. This is set on the avatar itself, and stays set if the skeleton below is
        // missing.
        avatar.m_itemSex = Gbk::Contains(row.mesh, "_man_") ? AccessorySex::Man : AccessorySex::Woman;
    }
    std::unique_ptr<CAvatar> model = NewAvatar(row.skeleton);
    if (!model) return;

    model->m_wearerSex = male ? AccessorySex::Man : AccessorySex::Woman;
    model->m_itemSex = PelvisWingSex(row.code);
    if (model->m_itemSex != AccessorySex::None) model->GetMotionPlayer().SetSpeed(kPelvisWingSpeed);
    // The kind's value is the slot, so the mesh sits in the same slot of this model as the item
    // has on the wearer.
    model->SetPart(static_cast<size_t>(row.kind), LoadPartMesh(row.mesh));
    if (!row.motion.empty()) {
        // Only the motion is looked up in the player's motion pack; the skeleton and the mesh
        // above come from the pack that the caller has selected.
        const CPackScope pack(MotionPack::kPlayer);
        model->PlayMotion(CResourceMgr::Get().GetMotion(row.motion), true, true);
    }

    if (row.kind == AccessoryKind::Wing) avatar.AttachWingModel(std::move(model));
    else avatar.AttachTailModel(std::move(model));
}
