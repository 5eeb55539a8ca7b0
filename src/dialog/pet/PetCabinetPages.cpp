/*
 * Fills the slots of the pet cabinet with motions, clothes or items, and dresses the equipment
 * views with the parts that the current pet wears. The motion page takes its rules from PetGrowth,
 * while the other two read a window of their list that begins at the page's start offset. Those
 * two only turn controls on and return how many slots they covered, so slots past that count keep
 * the state they had before the call. The equipment views are drawn in two passes: first every
 * view is made bare, then the worn parts go on.
 */
#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/shop/Renewal.h"
#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetGrowth.h"
#include "dialog/pet/PetWindow.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kShopBody = "chongwu_shop.hrc";
constexpr std::string_view kMotionHint = "在等待房间中输入“动作名”触发动作，或右键伙伴在动作菜单中选择播放";

constexpr Color kRed = 0xFFFF0000, kRedShadow = 0xFFFFEDFB;
constexpr Color kWhiteText = 0xFFFFFFFF, kLearnedShadow = 0xFF50A28E;

/// The pets above the two growing bears that have a skeleton of their own kind.
constexpr CodeRun kOwnSkeletonKinds[] = {
    {1000122, 1000144}, {1000168, 1000173}, {1000200, 1000216}, {1000222, 1000238}, 1000305, {1000307, 1000310}};
// Part codes in this run are worn with the alternate flag set, so 45000 gets it and 50000 does
// not.
constexpr CodeRun kAlternateParts{40000, 49999};

// Only the upper end is compared below, so a code under 1030000 counts as this type too.
constexpr CodeRun kCuteClothes{1030000, 1050999};
constexpr std::pair<CodeRun, std::string_view> kClothesGrades[] = {
    {{1051000, 1051999}, "初"}, {{1052000, 1052999}, "中"}, {{1053000, 1053999}, "高"}};

/// The skeleton of the pet's own kind at its stage; empty for a kind that has none.
std::string OwnSkeleton(const CPetInfo& pet) {
    // The runs have gaps: 1000150 lies between 1000144 and 1000168, so it has no skeleton and the
    // result is empty.
    const bool has = std::ranges::any_of(kOwnSkeletonKinds, [&](CodeRun run) { return run.Has(pet.m_nKind); });
    if (!has) return {};
    // Only the two girls have a skeleton for each stage; the other kinds use the file of stage 1
    // whatever their record says. A girl whose stage is out of range gets an empty name, so no
    // file name is built from a bad stage.
    const bool grows = pet.m_nKind == PetKind::kCatGirl || pet.m_nKind == PetKind::kGirl;
    if (grows && (pet.m_byStage < 1 || pet.m_byStage > kLastPetStage)) return {};
    return PetSkeletonFile(pet.m_nKind, grows ? pet.m_byStage : 1);
}

// Codes up to 1050999 are answered without a look at the dress table. Above that the table's
// petKind decides, and a number other than 21 or 22 gives an empty word.
std::string_view SuitWord(int32_t code) {
    if (code <= kCuteClothes.last) return "可爱型";
    switch (GetPetDressTable()[code].petKind) {
    case 21: return "猫女";
    case 22: return "公主";
    default: return {};
    }
}

// The three upper runs give a grade, the cute clothes their numeric limit: 1052500 gives 中, and
// 1040000 with a limit of 5 gives "5". The caller adds 级 after either, and also after the empty
// word of a code above 1053999.
std::string LevelWord(const CBagItem& entry) {
    for (const auto& [codes, word] : kClothesGrades) {
        if (codes.Has(entry.code)) return std::string(word);
    }
    return entry.code <= kCuteClothes.last ? std::to_string(entry.levelLimit) : std::string();
}

}  // namespace

/// What a piece of clothing's slot tells of it.
std::string PetClothesTip(const CBagItem& entry) {
    std::string tip(CurrencyTag(entry.priceKind));
    tip += entry.name;
    // Uncounted entries carry a marker instead of a number, which must not be printed as an
    // amount.
    if (entry.count != CBagItem::kNotCounted) tip += Format("X%d", entry.count);
    tip += "\r\n适用伙伴：";
    tip += SuitWord(entry.code);
    tip += "\r\n等级限制：" + LevelWord(entry);
    return tip + "级\r\n到期时间：" + entry.expiry;
}

// The slots are reset before the pet is looked at, so the early return for no pet, or for a kind
// that does not grow, leaves them without names and with their buttons disabled. The generic hint
// set here stays in place for kinds that learn free of charge.
void CPetCabinet::ShowMotionPage() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        Find<CCtlLabel>(Format("motion%d", slot)).SetText("");
        for (const char* marks : {"yuanquan%d", "zhuazi%d", "levelL%d"}) HideCtrl(Format(marks, slot));
        Find(Format("CabinetButton%d", slot)).Disable().SetTipText(kMotionHint);
    }
    const CPetInfo* pet = m_window.CurrentPet();
    if (!pet || !PetGrowth::IsGrowingKind(pet->m_nKind)) return;

    const bool paying = PetGrowth::LearnsForFee(pet->m_nKind);
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Slots count from 1 and motions from 0. With a start of 8, slot 4 shows motion 11; slot 5
        // would ask for motion 12, gets null and ends the loop.
        const int index = m_nMotionStart + slot - 1;
        const PetGrowth::Motion* motion = PetGrowth::FindMotion(index);
        if (!motion) break;
        const std::string_view name = PetGrowth::MotionName(*motion, pet->m_nKind);
        const auto button = Find(Format("CabinetButton%d", slot)).Enable().Show();
        const PetGrowth::MotionLook look = PetGrowth::MotionLookOf(*motion, pet->m_nKind);
        Find<CCtlLabel>(Format("motion%d", slot))
            .Show()
            .SetText(name)
            .SetTextColor(look.text)
            .With([&](CCtlLabel& label) {
                label.SetShadow(OutlineKind::Thin, look.shadow);
                label.SetBold();
            });
        // Paying kinds get a hint with the motion's own name in place of the generic one.
        if (paying) {
            const char* hint = pet->m_nKind == PetKind::kCatGirl
                                   ? "在等待房间中输入“%s”触发动作，或右键伙伴在动作菜单中选择播放"
                                   : "在等待房间中输入“%s”触发动作，或右键宠物在动作菜单中选择播放";
            button.SetTipText(Format(hint, name));
        }

        const auto state = Find<CCtlLabel>(Format("levelL%d", slot));
        const auto showState = [&](std::string_view text, Color color, Color shadow) {
            state.Show().SetText(text).SetTextColor(color).Call(&CCtlLabel::SetShadow, OutlineKind::Thin, shadow);
        };
        // A motion above the pet's level shows its limit in red and skips the learned check: at
        // level 4, a motion of level 5 reads 限制5LV.
        if (pet->m_byLevel < motion->level) {
            showState(Format("%s%dLV ", paying ? " 限制" : "限制", motion->level), kRed, kRedShadow);
            ShowCtrl(Format("yuanquan%d", slot));
            HideCtrl(Format("zhuazi%d", slot));
            continue;
        }
        HideCtrl(Format("yuanquan%d", slot));
        Find(Format("zhuazi%d", slot)).Show().Enable();
        // Provisional text for a reached motion; it is replaced further down once the learned bit
        // proves to be set.
        if (paying) showState("双击可学习", kRed, kRedShadow);
        // One bit for each motion, counted from the lowest: a value of 5 means that motions 0 and
        // 2 are learned. The shift binds tighter than the mask, and the cast keeps the sign bit
        // out of it.
        if ((static_cast<uint32_t>(pet->m_nLearnedMotions) >> index & 1) == 0) continue;
        HideCtrl(Format("zhuazi%d", slot));
        ShowCtrl(Format("gou%d", slot));
        if (paying) showState("已学习", kWhiteText, kLearnedShadow);
    }
}

int CPetCabinet::ShowClothesPage() {
    // The scope object lives until the method returns, so the ShowItem calls below run inside it.
    const CPackScope pack(AvatarPack::kPets);
    // A start beyond the end of the list gives 0 instead of a negative count. With 19 entries and
    // a start of 16, three slots are filled.
    const int shown = std::clamp<int>(static_cast<int>(std::ssize(m_clothes)) - m_nClothesStart, 0, kSlots);
    for (int slot = 1; slot <= shown; ++slot) {
        const CBagItem& entry = m_clothes[static_cast<size_t>(m_nClothesStart + slot - 1)];
        // An empty entry leaves its slot untouched but still counts in the returned number.
        if (entry.code == kNoItem) continue;
        Find(Format("CabinetButton%d", slot)).Enable().Show().SetTipText(PetClothesTip(entry));
        Find<CCtlAvtShow>(Format("CabinetItem%d", slot)).Call(&CCtlAvtShow::ShowItem, entry.code, true);
        if (entry.expired) {
            ShowCtrl(Format("ExpireFlag%d", slot));
            ShowCtrl(Format("ExpireText%d", slot));
        }
        if (entry.equipped) ShowCtrl(Format("EquipFlagBack%d", slot));
    }
    return shown;
}

int CPetCabinet::ShowItemsPage() {
    const CPackScope pack(AvatarPack::kPetProps);
    const int shown = std::clamp<int>(static_cast<int>(std::ssize(m_items)) - m_nItemsStart, 0, kSlots);
    for (int slot = 1; slot <= shown; ++slot) {
        const CBagItem& entry = m_items[static_cast<size_t>(m_nItemsStart + slot - 1)];
        const auto view = Find<CCtlAvtShow>(Format("CabinetItem%d", slot));
        // Pet tools are drawn as a flat picture taken from the dress table; the other items go
        // through ShowItem.
        if (ItemRun::kPetTools.Has(entry.code))
            view.Call(&CCtlAvtShow::SetOverlayPicture, GetPetDressTable()[entry.code].preview, "Item2D_Pack\\");
        else view.Call(&CCtlAvtShow::ShowItem, entry.code, false);
        Find<CCtlLabel>(Format("CabinetLabel%d", slot)).Show().SetTextF("X%d", entry.count);
        // The catalogue may not exist, in which case the tip is empty.
        const CItemInfoMgr* catalogue = CItemInfoMgr::TryGet();
        Find(Format("CabinetButton%d", slot))
            .Enable()
            .Show()
            .SetTipText(catalogue ? catalogue->GetDescription(entry.code) : "");
    }
    return shown;
}

void CPetCabinet::ShowPetModels() {
    const CPackScope pack(AvatarPack::kPets);
    CPetInfo* pet = m_window.CurrentPet();
    if (!pet) return;
    const std::string own = OwnSkeleton(*pet);
    const bool oldStyle = pet->m_nKind < kFirstNewStylePet;
    // Kinds up to the panda wear only a head piece in view 0, on a skeleton shared between them,
    // so they follow a separate path in both passes.
    const bool small = pet->m_nKind <= PetKind::kPanda;

    std::vector<CtlHandle<CCtlAvtShow>> views;
    for (int view = 0; view < kEquipViews; ++view) views.push_back(Find<CCtlAvtShow>(Format("Equip%d", view)));
    // This pass removes what an earlier pet left behind. View 0 is for the head and has no shared
    // body to fall back on, so a larger kind without its own skeleton leaves it without a model.
    for (int index = 0; index < kEquipViews; ++index) {
        views[static_cast<size_t>(index)].With([&](CCtlAvtShow& view) {
            if (index == 0) {
                if (small) view.LoadModel(kHeadPieceSkeleton, false);
                else if (own.empty()) view.SetModelNode(nullptr);
                else view.LoadModel(own, false);
            } else {
                view.LoadModel(kShopBody, false);
                if (!own.empty()) view.LoadModel(own, false);
            }
            view.Clear();
            view.SetOverlayPicture("");
        });
        Find(Format("EquipButton%d", index)).Disable();
    }
    // Checked after the reset, so without pets the views stay bare and their buttons disabled.
    if (!HasPets()) return;

    for (int index = 0; index < kEquipViews; ++index) {
        const int32_t code = pet->m_anPart[static_cast<size_t>(index)];
        // An unworn part keeps the bare view and the disabled button from the first pass.
        if (code == kNoItem) continue;
        const bool alternate = kAlternateParts.Has(code);
        views[static_cast<size_t>(index)].With([&](CCtlAvtShow& view) {
            if (index > 0) {
                // Old-style pets wear their parts on the shop body, so it is loaded again here
                // after the first pass may have loaded the pet's own skeleton.
                if (oldStyle) view.LoadModel(kShopBody, false);
                view.SetLayoutMode(ShowLayout::PetItem);
                view.SetCloseUp(false);
                view.WearPetItem(static_cast<size_t>(index), code, false, alternate);
            } else if (!small) {
                view.SetLayoutMode(ShowLayout::PetItem);
                if (!own.empty()) view.LoadModel(own, false);
                view.SetCloseUp(false);
                view.WearPetHeadItem(0, code, alternate, pet);
            } else {
                view.LoadModel(kHeadPieceSkeleton, false);
                view.SetLayoutMode(ShowLayout::PetHeadPiece);
                view.SetCloseUp(true);
                // The small kinds have the head piece's mesh set directly from the dress table and
                // seen in close-up, instead of being worn by a pet model.
                view.SetPartMesh(0, GetPetDressTable()[code].preview, alternate, code);
            }
        });
        Find(Format("EquipButton%d", index)).Enable();
    }
}
