// What an avatar control shows for an item code. The code's range says what kind of thing the item is.

#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/dress/ItemPoses.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/motion/PetMotionNames.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Error.h"
#include "data/partner/DiamondRanks.h"
#include "data/partner/PartnerTeamInfo.h"
#include "net/msg/PlayerData.h"
#include "system/files/Pack.h"

namespace Ctl2D {
namespace {

using namespace ItemRun;

constexpr CodeRun kPictureTools{100000, 499999};
constexpr CodeRun kYoungPetSkins{1051000, 1052000};
constexpr CodeRun kGrownPetSkins{1053000, 1053999};
constexpr CodeRun kBabies{1100000, 1109999};
constexpr CodeRun kBabyTools{1120000, 1129999};
constexpr CodeRun kStarCostumes{1130000, 1139999};

constexpr float kBadgeSize = 5;

/// Codes, and the item whose mesh they are shown as.
constexpr std::pair<CodeRun, int32_t> kProps[] = {
    {100400, 100400},           {{600000, 619999}, 100400}, {{640003, 640006}, 100400}, {{641000, 641999}, 100400},
    {{620000, 629999}, 100796}, {{630000, 639999}, 100798}, {{640001, 640002}, 100881},
};

/// These would not fit the view at their own size.
const CodeList kHugeWings = {28321, 28326, 28331, 28336};

/// The species from 21 on are the pets from this kind on.
constexpr CodeRun kSkinnedSpecies{21, 26};
// Species and pet kinds run in step from here: species 21 is this kind and species 23 is this kind
// plus 2. ShowPetSkin relies on that to find the skeleton.
constexpr int32_t kFirstSkinnedPet = PetKind::kCatGirl;
constexpr CodeRun kGirlSpecies{21, 22};
constexpr CodeRun kGirlPets{PetKind::kCatGirl, PetKind::kGirl};
/// On which outfits and head pieces are shown while no pet wears them.
constexpr int32_t kMannequinBody = 1041000;
constexpr int32_t kMannequinPet = 1000001;

// Indexed by species and not in code order: species 2 has face 1010003, species 3 has 1010002.
constexpr int32_t kSpeciesFaces[] = {1010000, 1010001, 1010003, 1010002, 1010008, 1010006, 1010007, 1010005,
                                     1010004, 1010009, 1010010, 1010011, 1010012, 1010013, 1010014};
constexpr int32_t kFirstGirlFace = 1010122;

// Girl species are tested first, as their faces form a run of their own: 21 gives 1010122 and 22
// gives 1010123. A species in neither the run nor the table, such as 15, gets kNoItem.
int32_t FaceOfSpecies(int32_t species) {
    if (kGirlSpecies.Has(species)) return kFirstGirlFace + species - kGirlSpecies.first;
    return species >= 0 && species < std::ssize(kSpeciesFaces) ? kSpeciesFaces[species] : kNoItem;
}

/// Each is posed to show off its kind of clothes. Female, then male.
using ShopSkeletons = std::array<std::shared_ptr<CHierarchyRes>, 2>;
// Empty until CreateHierarchy has run, and again after ReleaseHierarchy. ShopSkeleton uses its
// `male` flag as the index, so the female entry must stay first.
ShopSkeletons g_bodySkeletons, g_handSkeletons, g_shoeSkeletons;

std::shared_ptr<CHierarchyRes> LoadShopSkeleton(std::string_view file, std::string_view reportedAs = {}) {
    auto skeleton = CResourceMgr::Get().GetHierarchy(file);
    if (!skeleton)
        ThrowError("Ctl2D::CCtlAvtShow::CreateHierarchy", "can't load %s", reportedAs.empty() ? file : reportedAs);
    return skeleton;
}

// An empty `slot` equals neither kHands nor kShoes and so gets the body skeletons, like the
// remaining slots. CreateHierarchy may leave the default pack selected, hence the pack scope
// opened around the call.
std::shared_ptr<CHierarchyRes> ShopSkeleton(std::optional<size_t> slot, bool male) {
    const CPackScope keepPack(AvatarPack::kPlayers);
    CCtlAvtShow::CreateHierarchy();
    return (slot == PartSlot::kHands   ? g_handSkeletons
            : slot == PartSlot::kShoes ? g_shoeSkeletons
                                       : g_bodySkeletons)[male];
}

}  // namespace

void CCtlAvtShow::CreateHierarchy() {
    // The male shoe skeleton is in the last array to be assigned, so its presence means that the
    // hand and body pairs are loaded too. Keep the shoe pair last if the loads are reordered.
    if (g_shoeSkeletons.back()) return;
    SelectPack(AvatarPack::kPlayers);
    g_handSkeletons = {LoadShopSkeleton("wshop0002.hrc"), LoadShopSkeleton("mshop0002.hrc")};
    g_bodySkeletons = {LoadShopSkeleton("wshop0001.hrc"), LoadShopSkeleton("mshop0001.hrc")};
    g_shoeSkeletons = {LoadShopSkeleton("mshop0003.hrc", "wshop0003.hrc"), LoadShopSkeleton("mshop0003.hrc")};
    SelectDefaultPack();
}

// Drops these shared references; a skeleton that something else still holds lives on. Clearing the
// shoe pair also re-arms the test in CreateHierarchy, so the next clothing item loads the files
// again.
void CCtlAvtShow::ReleaseHierarchy() {
    g_bodySkeletons = g_handSkeletons = g_shoeSkeletons = {};
}

void CCtlAvtShow::ShowItem(int32_t code, bool male) {
    // Clearing comes before the code is looked at, so 0 or kNoItem empties the view. In that case
    // the layout and m_nShownItem keep their earlier values.
    if (m_pModel) m_pModel->ReleaseParts();
    m_pOverlay.reset();
    StopEffectPreview();
    if (code == 0 || code == kNoItem) return;
    // The branches below may overwrite this, since SetPartMesh stores the code it is given. A
    // close-up ends with 0 here.
    m_nShownItem = code;
    SetLayoutMode(ShowLayout::Item);

    if (IsPartnerCard(code)) {
        SetLayoutMode(ShowLayout::Single);
        return ShowEffectPreview(DiamondRankEffect(code), kBadgeSize, true);
    }
    // Must come before the range tests below: 100400 also lies in kPictureTools and would
    // otherwise be shown as a flat picture. Code 605000 falls in 600000 to 619999 and so borrows
    // the mesh of item 100400.
    for (const auto& [codes, shownAs] : kProps) {
        if (codes.Has(code)) return ShowCloseUp(AvatarPack::kProps, "daoju.hrc", GetDressTable()[shownAs].preview);
    }
    // The first matching range wins. ShowPetItem takes whatever is left and tests its own ranges,
    // so a code that fits none of them adds nothing to the view.
    if (kClothes.Has(code)) ShowClothing(code, male);
    else if (kPictureTools.Has(code)) SetOverlayPicture(GetDressTable()[code].preview);
    else if (kBabyTools.Has(code)) SetOverlayPicture(GetBabyDressTable()[code].models[0]);
    else if (kStarCostumes.Has(code)) ShowStarCostume(code, male);
    else if (kBabies.Has(code)) ShowBaby(code);
    else if (kPets.Has(code)) ShowPet(code);
    else ShowPetItem(code);
}

void CCtlAvtShow::ShowClothing(int32_t code, bool male) {
    const DressRecord& item = GetDressTable()[code];
    const std::optional<size_t> slot = AvatarSlotOfKind(item.partKind);
    SetModel(ShopSkeleton(slot, male), male);
    if (IsPictureClothing(code)) return SetOverlayPicture(item.preview);
    // Clothing without an avatar slot keeps the bare model; everything below dereferences `slot`.
    if (!slot) return;

    const CPackScope pack(AvatarPack::kPlayers);
    // The remainder lets kStarFace and kStarFace + kWoman count alike. Such an item is set with
    // code 0 and skips the wing, tone and face steps.
    const bool wholeHead = item.partKind % PartKind::kWoman == PartKind::kStarFace;
    SetPartMesh(static_cast<int>(*slot), item.preview, HasScrollingTexture(code), wholeHead ? 0 : code);
    if (wholeHead) return;

    // The Item layout turns a model but neither moves nor scales it, so this shift and half size
    // survive ApplyLayout.
    if (IsListed(kHugeWings, code)) {
        m_pModel->SetPosition({-4, 20, 0});
        m_pModel->SetScale(0.5f, 0.5f, 0.5f);
    }
    if (item.toneSwap) {
        m_pModel->SetPartTexture(*slot, item.toneTextures[0]);
    } else if (*slot == PartSlot::kHair || *slot == PartSlot::kExpression) {
        // Gives hair or an expression a default face to sit on. The 0 also ends up in
        // m_nShownItem, so ItemPlacement finds no row for the item and frames it by slot. Items
        // with toneSwap take the branch above and get no face.
        SetPartMesh(PartSlot::kFace, GetDressTable()[DefaultBodyPart(PartSlot::kFace, male)].preview, false, 0);
    }
}

void CCtlAvtShow::ShowStarCostume(int32_t code, bool male) {
    const StarDressRecord& costume = GetStarDressTable()[code];
    // The empty slot selects the body skeletons, whatever part the costume covers.
    SetModel(ShopSkeleton({}, male), male);
    const CPackScope pack(AvatarPack::kStars);
    SetPartMesh(costume.partKind, costume.preview, false, code);
}

void CCtlAvtShow::ShowBaby(int32_t code) {
    CBabyInfo baby;
    baby.m_nKind = code;
    const CPackScope pack(AvatarPack::kBabies);
    // Set directly, because SetLayoutMode would run ApplyLayout, which puts a companion's model
    // back to scale 1. PlaceBaby has to follow SetModelNode, as it scales the model that is in the
    // view at that moment.
    m_layout = ShowLayout::Companion;
    SetModelNode(CreateBabyAvatar(baby));
    PlaceBaby();
    SetBaby(static_cast<int>(BabyList::Win), code, true, true);
}

void CCtlAvtShow::ShowPet(int32_t code) {
    constexpr int32_t kLuckyCat = 1000308;
    CPetInfo pet;
    pet.m_nKind = code;
    // The comparison doubles as the growth stage: 1 for a new-style pet, 0 for an older one.
    pet.m_byStage = code >= kFirstNewStylePet;
    const CPackScope pack(AvatarPack::kPets);
    m_layout = ShowLayout::Companion;
    SetModelNode(CreatePetAvatar(pet));
    PlacePet(pet);

    if (code < kFirstNewStylePet) {
        SetPet(static_cast<int>(PetList::Shop), code, true, true);
    } else {
        const int action = code == kLuckyCat ? PetAction::kShowIdle : PetAction::kIdle;
        // The third argument is the play flag, so new-style pets below kFirstSkinnedPet have their
        // action recorded but not started. The last argument is stage 1, matching m_byStage above.
        SetPetWithStage(action, code, code >= kFirstSkinnedPet, true, 1);
    }
    // SetPet clears this flag only when told to play, so it is cleared here for the pets that are
    // not.
    m_babyPlay.play = false;
}

void CCtlAvtShow::ShowPetItem(int32_t code) {
    const CompanionDressRecord& item = GetPetDressTable()[code];
    const CPackScope pack(AvatarPack::kPets);
    if (kPetHeadPieces.Has(code)) {
        ShowCloseUp(AvatarPack::kPets, kHeadPieceSkeleton, item.preview);
        // Follows ShowCloseUp, which leaves the layout alone. With the close-up flag set, this
        // layout makes ChooseRootPlacement pick kHeadPieceCloseUp instead of kPropCloseUp.
        SetLayoutMode(ShowLayout::PetHeadPiece);
    } else if (kPetOutfits.Has(code)) {
        SetLayoutMode(ShowLayout::PetItem);
        LoadModel("chongwu_shop.hrc", true);
        WearPetItem(PetSlot::kBody, code, false, false);
    } else if (kPetTools.Has(code)) {
        SetOverlayPicture(item.preview);
    } else if (kYoungPetSkins.Has(code) || kGrownPetSkins.Has(code)) {
        ShowPetSkin(code, kGrownPetSkins.Has(code) ? 3 : 1);
    }
}

void CCtlAvtShow::ShowPetSkin(int32_t code, int stage) {
    const CompanionDressRecord& item = GetPetDressTable()[code];
    SetLayoutMode(ShowLayout::PetItem);
    // Stage 1 skins exist for species 21 to 26, stage 3 skins for 21 and 22. Other species return
    // before a skeleton is loaded.
    if (!(stage == 1 ? kSkinnedSpecies : kGirlSpecies).Has(item.petKind)) return;
    LoadModel(PetSkeletonFile(kFirstSkinnedPet + item.petKind - kSkinnedSpecies.first, stage), true);
    const auto slot = static_cast<size_t>(item.partKind);
    // A stage 1 body skin is not put on; the skeleton is loaded and nothing more. WearPetItem has
    // no case for it either.
    if (slot == PetSlot::kHead || slot == PetSlot::kShoes || (slot == PetSlot::kBody && stage != 1))
        WearPetItem(slot, code, false, false);
}

void CCtlAvtShow::ShowCloseUp(std::string_view pack, std::string_view skeletonFile, std::string_view meshFile) {
    const CPackScope scope(pack);
    LoadModel(skeletonFile, true);
    // Comes after LoadModel so that ApplyLayout stands and straightens the new model, not the one
    // it replaces.
    SetCloseUp(true);
    SetPartMesh(1, meshFile, false, 0);
}

// `slot` is normally an avatar slot, but values from 58 to 65 are read as part kinds and
// translated. Without a model, or with a negative slot, nothing changes, m_nShownItem included.
void CCtlAvtShow::SetPartMesh(int slot, std::string_view meshFile, bool scroll, int32_t itemCode) {
    constexpr CodeRun kAccessoryKinds{58, 65};
    if (!m_pModel || slot < 0) return;
    const size_t part = kAccessoryKinds.Has(slot) ? *AvatarSlotOfKind(slot) : static_cast<size_t>(slot);
    m_nShownItem = itemCode;
    // These flags are read again each time the view is placed or its motions are updated:
    // PosePlacement makes room for a pose and IdleActionFor picks the action to match.
    UpdatePoseFlags(m_pModel->m_itemFeatureFlags, part, itemCode, Dresser::AvatarShow);
    m_pModel->SetPart(part, LoadPartMesh(meshFile), scroll, itemCode);
}

void CCtlAvtShow::SetMainPartMesh(std::string_view meshFile) {
    if (m_pModel) m_pModel->SetPart(0, LoadPartMesh(meshFile));
}

void CCtlAvtShow::SetAvatarPart(size_t slot, int32_t itemCode, bool scroll) {
    if (m_pModel) m_pModel->SetPartByItem(slot, itemCode, scroll);
}

void CCtlAvtShow::ShowBodyOnly() {
    if (!m_pModel) return;
    for (size_t slot = 0; slot <= PartSlot::kUpperArm; ++slot) {
        // Slots from kBodyCount up to and including kUpperArm have no body part code, so they take
        // the preview of the kNoItem entry. The whole loop passes item code 0, which clears
        // m_nShownItem.
        const int32_t code = slot < PartSlot::kBodyCount ? m_pModel->m_bodyPartCodes[slot] : kNoItem;
        SetPartMesh(static_cast<int>(slot), GetDressTable()[code].preview, false, 0);
    }
}

void CCtlAvtShow::WearPetItem(size_t slot, int32_t code, bool textureOnly, bool scroll) {
    if (!m_pModel) return;
    m_nShownItem = code;
    const CompanionDressRecord& item = GetPetDressTable()[code];
    const std::optional<size_t> stage = StageOfPetItem(code);
    // Both helpers capture by reference and are called within this method, so they must not be
    // stored.
    const auto wear = [&](std::string_view mesh) { m_pModel->SetPlainPart(slot, LoadPartMesh(mesh), scroll); };
    // Normally puts on the bare mesh and then the item's preview as its texture; the mesh goes
    // first because the texture belongs to the part in that slot. With `textureOnly` the present
    // mesh stays and gets `wornTexture`.
    const auto paint = [&](int32_t bareItem, std::string_view wornTexture) {
        if (!textureOnly) wear(GetPetDressTable()[bareItem].preview);
        m_pModel->SetPartTexture(slot, textureOnly ? wornTexture : item.preview);
    };

    // The first matching case wins, and a slot, code and stage that match none leave the model
    // unchanged. Outfits are painted onto the mannequin body, while faces use the bare face of
    // their species.
    if (slot == PetSlot::kBody && kPetOutfits.Has(code)) paint(kMannequinBody, item.models[0]);
    else if (slot == PetSlot::kFace && kPetFaces.Has(code))
        paint(FaceOfSpecies(item.petKind), stage ? item.models[*stage] : "");
    else if (slot == PetSlot::kHead && code < kYoungPetSkins.first) {
        // Codes below 1051000 are attached as head pieces fitted to the mannequin pet. Higher ones
        // are head meshes chosen by stage in the next case, which passes over stage 2 and code
        // 1051000 itself.
        AttachPetHeadPiece(*m_pModel, kMannequinPet, code, PetSlot::kHead, CompanionDressRecord::kPreviewName);
    } else if (slot == PetSlot::kHead && stage && stage != 2 && code != kYoungPetSkins.first) wear(item.models[*stage]);
    else if (slot == PetSlot::kShoes && stage == 1) wear(item.preview);
    else if ((slot == PetSlot::kShoes || slot == PetSlot::kBody) && stage == 3) wear(item.previews[*stage]);
}

void CCtlAvtShow::WearPetHeadItem(size_t slot, int32_t code, bool scroll, const CPetInfo* pet) {
    if (!pet) return;
    // Remembered before the early return, so FramePetItem can frame by this pet's stage even when
    // there is no item to wear. A null pet leaves the earlier one in place.
    m_boundPet = {pet->m_nKind, pet->m_byStage};
    if (!m_pModel || code == 0 || code == kNoItem) return;

    const CompanionDressRecord& item = GetPetDressTable()[code];
    // Stage 0 accepts the head slot alone, and kStagelessPetItems then use name 0 instead of one
    // found by stage. From stage 1 on, the two girl kinds alone are dressed, with the mesh indexed
    // by stage; the size test keeps that index in range.
    if (pet->m_byStage == 0) {
        const std::optional<size_t> name =
            kStagelessPetItems.Has(code) ? std::optional<size_t>(0) : StageOfPetItem(code);
        if (slot == PetSlot::kHead) AttachPetHeadPiece(*m_pModel, pet->m_nKind, code, 1, name);
    } else if (kGirlPets.Has(pet->m_nKind) && pet->m_byStage < item.models.size() &&
               (slot == PetSlot::kHead || slot == PetSlot::kBody || slot == PetSlot::kShoes)) {
        m_pModel->SetPlainPart(slot, LoadPartMesh(item.models[pet->m_byStage]), scroll);
    }
}

}  // namespace Ctl2D
