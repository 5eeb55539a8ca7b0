/*
 * Dresses the preview figure in what the player tries on: garments, suits, boutique items, pets
 * and pet wear. The slot, suit and boutique handlers note the record in a recent list; then Dress
 * or DressSuitParts sets meshes through SetPart, and ApplySkin matches them to the skin tone.
 * Codes are kept per gender and part, so the shown gender must be settled before anything is
 * dressed. m_shownCodes remembers the last code set in each part even after EmptyPart hides it,
 * which is what lets PutBack restore it. The outfit records themselves are stored only while
 * CollectsOutfit holds.
 */
#include "state/shop/ShopTryOn.h"

#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CodeList.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/dress/DressTables.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/DressInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/shop/ShopTables.h"
#include "sound/PlaySE.h"
#include "state/shop/StateShop.h"
#include "system/files/Pack.h"

using Ctl2D::CCtlAvtShow;

namespace {

constexpr int kTryOnSound = 243;
constexpr int32_t kPointsKind = 1020, kGoldLeafKind = 1530;
constexpr int32_t kRecentTab = 4;
constexpr int32_t kRecentFemaleSuits = 31000, kRecentMaleSuits = 31001, kBoutiqueRecent = 31255;

constexpr size_t kFace = PartSlot::kFace, kHair = PartSlot::kHair, kCoat = PartSlot::kCoat, kPants = PartSlot::kPants,
                 kExpression = PartSlot::kExpression, kGlasses = PartSlot::kGlasses;

// What a code stands for, by its range.
constexpr CodeRun kPetClothes{1040000, 1049999}, kPetHeadwear{1030000, 1039999}, kYoungPetSkins{1051000, 1051999},
    kGrownPetSkins{1053000, 1053999}, kPetGoods{1090000, 1099999}, kPets{1000000, 1009999};
constexpr CodeRun kMotionTools{100000, 999999};
constexpr int32_t kLastPetItem = 1119999;

/// Pets from this code on have growth stages and motions of their own; the two before it have neither.
constexpr int32_t kFirstStagedPet = 1000120, kLastUnstagedPet = 1000121;
constexpr int32_t kLuckyCat = 1000308;

// A boutique item that is not a garment shows in the part that suits it.
const CodeList kBoutiqueHandItems = {17376, 17717};
const CodeList kBoutiqueWingItems = {17697, 17698, 21141, 21142, 27683, 27684};

struct SpeciesRun {
    int32_t first, last;
    int32_t species;      ///< Of `first`.
    bool counts = false;  ///< The species rises with the code.
};

// clang-format off
constexpr SpeciesRun kSpecies[] = {
    {1000000, 1000000, 0},  {1000001, 1000001, 1},  {1000002, 1000002, 3},  {1000003, 1000003, 2},
    {1000004, 1000004, 8},  {1000005, 1000005, 7},  {1000006, 1000006, 5},  {1000007, 1000007, 6},
    {1000008, 1000008, 4},  {1000009, 1000011, 9, true},  {1000012, 1000012, 12}, {1000017, 1000017, 12},
    {1000013, 1000016, 13, true},  {1000018, 1000018, 18},  {1000120, 1000130, 19, true},
    {1000131, 1000131, 30}, {1000169, 1000169, 30}, {1000132, 1000144, 31, true}, {1000145, 1000167, 76, true},
    {1000168, 1000168, 44}, {1000170, 1000170, 45}, {1000171, 1000171, 46}, {1000172, 1000172, 48},
    {1000173, 1000173, 49}, {1000200, 1000216, 50, true}, {1000222, 1000230, 67, true},
};

/// The recently-tried item lists by part kind, women's kinds 100 more.
constexpr std::pair<int32_t, int32_t> kRecentLists[] = {
    {0, 33001}, {1, 33001}, {6, 33001}, {7, 33001}, {51, 33001}, {57, 33001},
    {2, 32001}, {3, 32001}, {4, 32001}, {5, 32001}, {50, 32001},
    {8, 34001}, {9, 34001}, {58, 34001}, {59, 34001}, {60, 34001}, {61, 34001}, {62, 34001}, {63, 34001},
    {64, 34001}, {65, 34001},
    {100, 33000}, {101, 33000}, {106, 33000}, {107, 33000}, {151, 33000}, {157, 33000},
    {102, 32000}, {103, 32000}, {104, 32000}, {105, 32000}, {150, 32000},
    {108, 34000}, {109, 34000}, {158, 34000}, {159, 34000}, {160, 34000}, {161, 34000}, {162, 34000},
    {163, 34000}, {164, 34000}, {165, 34000},
};
// clang-format on

int32_t DressKind(int32_t code) {
    // Women's kinds are folded onto the men's, so one comparison with kOnePiece or kStarFace
    // serves both genders.
    const int32_t kind = GetDressTable()[code].partKind;
    return kind >= PartKind::kWoman ? kind - PartKind::kWoman : kind;
}

std::optional<size_t> PartOf(int32_t kind) {
    const std::optional<size_t> part = AvatarSlotOfKind(kind);
    // Some kinds map to a slot beyond the arrays kept here; they count as having no part, which
    // protects the indexing in Dress and DressSuitParts.
    if (part && *part < CShopTryOn::kParts) return part;
    return std::nullopt;
}

bool IsPreviewMotionItem(int32_t code) {
    // Code 250000 and code 1120000 play a motion; 17376 lies below the first range and 1040000
    // between the two, so both are dressed instead.
    return kMotionTools.Has(code) || code > kLastPetItem;
}

}  // namespace

// Both ends of a run are included. In a counting run the offset is added: 1000150 lies in the run
// from 1000145, so it gives 76 + 5 = 81. A code in no run, such as 1000019, gives nothing.
std::optional<int32_t> PetSpeciesOf(int32_t petCode) {
    for (const SpeciesRun& run : kSpecies) {
        if (petCode >= run.first && petCode <= run.last) return run.species + (run.counts ? petCode - run.first : 0);
    }
    return std::nullopt;
}

// Kind 2 gives list 32001 and its women's counterpart 102 gives 32000. A kind outside the table
// gives nothing, and OnSlotTryOn then records no recent item.
std::optional<int32_t> RecentListOfKind(int32_t kind) {
    for (const auto& [partKind, list] : kRecentLists) {
        if (partKind == kind) return list;
    }
    return std::nullopt;
}

CShopTryOn::CShopTryOn(CStateShop& shop) : CShopPart(shop) {
    // Each part of both genders starts as kNoItem, so the code arrays hold a defined value before
    // OnUndoTryOn loads the real outfit.
    m_wornCodes.fill(Filled<kParts>(kNoItem));
    m_shownCodes = m_wornCodes;
}

void CShopTryOn::Bind() {
    OnClick("undochange", [this] { OnUndoTryOn(); });
}

void CShopTryOn::Start() {
    OnUndoTryOn();
}

int32_t CShopTryOn::Gender() const {
    return m_shop.Context().gender;
}

bool CShopTryOn::IsOwnGender() const {
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the answer is false, which also stops CollectsOutfit from storing
    // anything.
    return own && (own->IsMale() ? 1 : 0) == Gender();
}

bool CShopTryOn::InPoints() const {
    return m_shop.Context().priceKind == kPointsKind;
}

// The outfit can hold only items for the player's own gender, and none priced in points or gold
// leaves. Items outside this are still shown on the figure, just not recorded.
bool CShopTryOn::CollectsOutfit() const {
    const int32_t priceKind = m_shop.Context().priceKind;
    return IsOwnGender() && priceKind != kPointsKind && priceKind != kGoldLeafKind;
}

CCtlAvtShow* CShopTryOn::Preview() const {
    return m_shop.Preview().CurrentView().Get();
}

void CShopTryOn::OnSlotTryOn(const CItemInfo* record, bool normalGrid) {
    PlaySE(kTryOnSound);
    if (!record) return;
    const int32_t code = record->code;
    if (IsPreviewMotionItem(code)) return PlayPreviewMotion(code);

    if (normalGrid) m_shop.Preview().ShowRecommendations(code);
    // While the recent tab is being browsed, trying an item does not alter its list; a search made
    // from that tab does count as a new try-on.
    const bool inRecentTab = m_shop.Context().topTab == kRecentTab && !m_shop.Browser().IsSearchMode();
    if (!InPoints() && !inRecentTab) {
        if (const std::optional<int32_t> list = RecentListOfKind(record->kind)) {
            // The list number is offset by the price kind, so each currency has its own recents:
            // gold leaves with part kind 0 use 1530 + 33001 = 34531.
            CItemInfoMgr::Get().Lists().PushRecentItem(m_shop.Context().priceKind + *list, *record);
        }
    }
    Dress(*record, 0);
}

void CShopTryOn::OnSuitTryOn(const CItemInfo* suit) {
    if (!suit || !Preview()) return;
    // The figure is stripped to the body first, because DressSuitParts sets only the slots that
    // the suit names and older garments would show in the others.
    ResetToBaseParts();
    m_dressWorn[Side(Gender())] = false;
    if (CollectsOutfit()) {
        // A suit replaces the single items collected so far. The pointer is kept, so the record
        // must outlive the outfit.
        m_tryOnItems = {};
        m_tryOnSuit = suit;
    }
    if (!InPoints() && m_shop.Context().topTab != kRecentTab) {
        const int32_t priceKind = m_shop.Context().priceKind;
        if (suit->kind == ItemKind::kFemaleSuit)
            CItemInfoMgr::Get().Lists().PushRecentSuit(priceKind + kRecentFemaleSuits, *suit);
        if (suit->kind == ItemKind::kMaleSuit)
            CItemInfoMgr::Get().Lists().PushRecentSuit(priceKind + kRecentMaleSuits, *suit);
    }
    DressSuitParts(*suit, true);
}

void CShopTryOn::OnBoutiqueTryOn(int slot, const CItemInfo* record) {
    if (!record) return;
    if (CCtlAvtShow* view = Preview(); view && view->GetModel()) view->GetModel()->ResetItemEffects();
    // Effects are reset on the view shown until now. The view and the gender are read only after
    // this call, since it settles which figure is to be dressed.
    m_shop.Preview().OnGenderButton(slot == 1 || slot == 2);
    CCtlAvtShow* view = Preview();
    if (!view) return;
    const int32_t g = Gender();

    if (record->IsSuit()) {
        ResetToBaseParts();
        m_dressWorn[Side(g)] = false;
        if (CollectsOutfit()) {
            m_tryOnItems = {};
            m_tryOnSuit = record;
        }
        // The gender is the offset here: 31255 for women and 31256 for men.
        CItemInfoMgr::Get().Lists().PushRecentSuit(g + kBoutiqueRecent, *record);
        DressSuitParts(*record, false);
        return;
    }
    const int32_t code = record->code;
    // The slot comes from the two code lists and not from the record's kind; a code in neither
    // list goes to the face slot.
    const size_t part = IsListed(kBoutiqueHandItems, code)   ? PartSlot::kHands
                        : IsListed(kBoutiqueWingItems, code) ? PartSlot::kWings
                                                             : kFace;
    if (CollectsOutfit()) {
        m_tryOnItems[part] = record;
        m_suitParts[part] = false;
    }
    CItemInfoMgr::Get().Lists().PushRecentItem(g + kBoutiqueRecent, *record);
    m_triedCodes[Side(g)][part] = m_wornCodes[Side(g)][part] = code;
    SetPart(part, code);
    if (kPets.Has(code)) TryOnPet(code, 0);
}

void CShopTryOn::OnSaleTryOn(const CItemInfo* product, ItemGender gender) {
    constexpr int kSalePetAction = 22;
    PlaySE(kTryOnSound);
    if (!product) return;
    const int32_t code = product->code;
    if (IsPreviewMotionItem(code)) return PlayPreviewMotion(code);
    if (kPets.Has(code)) {
        m_shop.Preview().PetView().SetVisible(true);
    } else if (code < kPets.first || code > kPets.last) {
        m_shop.Preview().PetView().SetVisible(false);
        // The gender is switched before Dress, which takes both the view and the index of its code
        // arrays from it.
        SetShownGender(gender == ItemGender::Male ? 1 : 0);
    }
    Dress(*product, kSalePetAction);
}

void CShopTryOn::Dress(const CItemInfo& record, int petAction) {
    const int32_t code = record.code;
    // Pet wear and pets leave before the garment steps, so they never touch the outfit or the worn
    // codes. A false result lets the code go on as a garment.
    if (TryOnPetItem(code)) return;
    if (kPets.Has(code)) return TryOnPet(code, petAction);

    CCtlAvtShow* view = Preview();
    const std::optional<size_t> found = PartOf(record.kind);
    if (!view || !found) return;
    const size_t p = *found;
    const size_t g = Side(Gender());
    const bool collects = CollectsOutfit();

    // Recorded for the gender shown, whether or not the item joins the outfit.
    m_wornCodes[g][p] = m_triedCodes[g][p] = code;
    SetPart(p, code);
    if (collects) {
        // Stores the address of the caller's record, so the record must stay alive as long as the
        // outfit. Clearing the suit mark shows that this slot no longer comes from the suit.
        m_tryOnItems[p] = &record;
        m_suitParts[p] = false;
    }

    // A one-piece dress covers the trousers; either half tried alone ends it.
    if (m_dressWorn[g] && (p == kCoat || p == kPants)) {
        // With a new coat, the trousers return from m_shownCodes, where their code stayed when the
        // one-piece emptied the slot.
        PutBack(p == kCoat ? kPants : kCoat);
        if (p == kPants && collects) ForgetOutfitEntry(kCoat);
        m_dressWorn[g] = false;
    }
    // A full head covers the face and the hair.
    if (m_headWorn[g] && (p == kFace || p == kHair || p == kExpression)) {
        // This also removes a hair mesh that was set a moment ago, which is why the hair case sets
        // it once more.
        EmptyPart(kHair);
        if (p == kHair) {
            SetPart(kHair, code);
            PutBack(kFace);
        } else if (p == kFace) {
            PutBack(kHair);
            if (collects) ForgetOutfitEntry(kHair);
        } else {
            PutBack(kFace);
            PutBack(kHair);
            if (collects) {
                ForgetOutfitEntry(kFace);
                ForgetOutfitEntry(kHair);
            }
        }
        m_headWorn[g] = false;
    }

    // Runs after the two blocks above so that they close the old state first. Trying a second
    // one-piece puts the trousers back and clears the flag there, then empties them and sets the
    // flag again here.
    const int32_t kind = DressKind(code);
    if (kind == PartKind::kOnePiece) {
        EmptyPart(kPants);
        m_dressWorn[g] = true;
        if (collects) ForgetOutfitEntry(kPants);
    } else if (kind == PartKind::kStarFace) {
        // The head is shown from the hair slot. The slots are emptied before SetPart, as the other
        // order would remove the head again.
        for (const size_t part : {kHair, kFace, kExpression}) EmptyPart(part);
        SetPart(kHair, code);
        m_headWorn[g] = true;
        if (collects) ForgetOutfitEntry(kFace);
    } else if (kind == 57) {
        SetPart(kGlasses, code);
    }

    // The suit is forgotten once single items have replaced the last of its parts; while one part
    // is left, the suit stays on record.
    if (m_tryOnSuit && std::ranges::none_of(m_suitParts, std::identity{})) m_tryOnSuit = nullptr;
    if (p == kExpression) PutBackFace(code);
    ApplySkin(true);
}

// True means that the code was dealt with, even when nothing could be shown: no pet, no view, the
// wrong species or the wrong stage. Only false sends Dress on to treat it as a garment.
bool CShopTryOn::TryOnPetItem(int32_t code) {
    const bool petItem = kPetClothes.Has(code) || kPetHeadwear.Has(code) || kYoungPetSkins.Has(code) ||
                         kGrownPetSkins.Has(code) || kPetGoods.Has(code);
    if (!petItem) return false;
    const CPetInfo* pet = m_currentPet;
    CCtlAvtShow* view = m_shop.Preview().PetView().Get();
    if (!pet || !view || kPetGoods.Has(code)) return true;

    const CompanionDressRecord& item = GetPetDressTable()[code];
    const bool scroll = HasScrollingTexture(code);
    const CPackScope pack(AvatarPack::kPets);
    if (kPetClothes.Has(code) || kPetHeadwear.Has(code)) {
        const bool fits = (item.petKind == CompanionDressRecord::kEveryPet && m_petSpecies) ||
                          (m_petSpecies && item.petKind == *m_petSpecies);
        // Clothes and headwear need a pet at stage 0 with a known species, even when the item is
        // meant for every pet.
        if (pet->m_byStage != 0 || !fits) return true;
        if (kPetClothes.Has(code)) view->WearPetItem(PetSlot::kBody, code, true, scroll);
        else view->WearPetHeadItem(PetSlot::kHead, code, scroll, pet);
        return true;
    }
    // The skins of the growing pets: a sub-kind that no pet part has is tried as a garment.
    if (!m_petSpecies || item.petKind != *m_petSpecies) return true;
    // TryOnPet gives a tried pet stage 0 or 1 only, so these skins never show on one; the player's
    // own pet must have reached stage 3.
    if (kGrownPetSkins.Has(code) && pet->m_byStage != 3) return true;
    if (item.partKind != 0 && item.partKind != 1 && item.partKind != 5) return false;
    view->WearPetHeadItem(static_cast<size_t>(item.partKind), code, scroll, pet);
    return true;
}

void CShopTryOn::TryOnPet(int32_t code, int petAction) {
    constexpr int kLuckyCatAction = 1;
    if (code == kLuckyCat) petAction = kLuckyCatAction;
    m_triedPet = {};
    m_triedPet.m_nKind = code;
    // The comparison yields the stage itself: 0 below 1000120 and 1 from there on.
    m_triedPet.m_byStage = code >= kFirstStagedPet;
    ShowPet(m_triedPet, petAction);
    m_shop.Preview().PlaceViews(true, true);
    m_shop.Preview().PetView().SetVisible(true);
    // Later pet wear is matched against this pet. The pointer leads to a member that is
    // overwritten in place, so it stays valid through the next try-on.
    m_currentPet = &m_triedPet;
}

void CShopTryOn::ShowPet(CPetInfo& pet, int petAction) {
    CCtlAvtShow* view = m_shop.Preview().PetView().Get();
    if (!view) return;
    const CPackScope pack(AvatarPack::kPets);
    view->SetLayoutMode(ShowLayout::Companion);
    // The new model has to be in the view before the pet is placed and its motion chosen below.
    view->SetModelNode(CreatePetAvatar(pet));
    PlacePetPreview(*view, pet);
    if (pet.m_nKind < kFirstStagedPet) view->SetPet(0, pet.m_nKind, true, true);
    else if (pet.m_nKind > kLastUnstagedPet) view->SetPetWithStage(petAction, pet.m_nKind, true, true, pet.m_byStage);
    SetPetSpecies(pet);
}

void CShopTryOn::DressSuitParts(const CItemInfo& suit, bool withExpression) {
    const size_t g = Side(Gender());
    for (const SuitPart& part : suit.parts) {
        // The two end marks differ: -1 leaves at once, without the skin step, while kNoItem ends
        // the loop and still reaches ApplySkin.
        if (part.code == -1) return;
        if (part.code == kNoItem) break;
        int32_t kind = DressKind(part.code);
        if (kind == PartKind::kExpression && withExpression) {
            PutBackFace(part.code);
            m_headWorn[g] = false;
        } else if (kind == PartKind::kOnePiece) {
            // The covered slots are emptied here, and the suit's part itself is set below in the
            // slot of its kind. The flag tells a later Dress that something is covered.
            EmptyPart(kPants);
            m_dressWorn[g] = true;
        } else if (kind == PartKind::kStarFace) {
            EmptyPart(kHair);
            EmptyPart(kFace);
            m_headWorn[g] = true;
        }
        // A part of a kind that has no slot is left out.
        const std::optional<size_t> slot = PartOf(kind);
        if (!slot) continue;
        SetPart(*slot, part.code);
        m_suitParts[*slot] = true;
    }
    ApplySkin(withExpression);
}

void CShopTryOn::ResetToBaseParts() {
    const CPackScope pack(AvatarPack::kPlayers);
    if (CCtlAvtShow* view = Preview()) view->ShowBodyOnly();
}

void CShopTryOn::ForgetOutfitEntry(size_t part) {
    m_tryOnItems[part] = nullptr;
    m_suitParts[part] = false;
}

void CShopTryOn::SetPart(size_t part, int32_t code) {
    CCtlAvtShow* view = Preview();
    if (!view) return;
    // Written only when there is a view, so the remembered code belongs to a mesh that was really
    // set.
    m_shownCodes[Side(Gender())][part] = code;
    const CPackScope pack(AvatarPack::kPlayers);
    view->SetPartMesh(static_cast<int>(part), GetDressTable()[code].model, HasScrollingTexture(code), code);
}

void CShopTryOn::EmptyPart(size_t part) {
    if (CCtlAvtShow* view = Preview()) {
        // The code is read but not cleared. If it were, PutBack would have nothing to restore once
        // the covering item goes.
        const int32_t shown = m_shownCodes[Side(Gender())][part];
        view->SetPartMesh(static_cast<int>(part), "", HasScrollingTexture(shown), 0);
    }
}

void CShopTryOn::PutBack(size_t part) {
    SetPart(part, m_shownCodes[Side(Gender())][part]);
}

void CShopTryOn::PutBackFace(int32_t expressionCode) {
    // An expression marked toneSwap takes the place of the face, so the face slot is emptied; with
    // any other expression the remembered face is shown.
    if (GetDressTable()[expressionCode].toneSwap) EmptyPart(kFace);
    else PutBack(kFace);
}

void CShopTryOn::ApplySkin(bool partTextures) {
    CCtlAvtShow* view = Preview();
    CAvatar* avatar = view ? view->GetModel() : nullptr;
    const CPlayerInfo* own = OwnPlayer();
    if (!avatar) return;
    const bool male = Gender() != 0;
    // The player's skin tone belongs to the figure of the player's own gender; the other figure
    // uses tone 0.
    const int tone = IsOwnGender() && own ? own->m_bySkinTone : 0;
    avatar->SetSkinTone(tone, male);
    if (!partTextures) return;
    const Codes& shown = m_shownCodes[Side(Gender())];
    for (size_t part = 0; part < shown.size(); ++part) {
        const DressRecord& item = GetDressTable()[shown[part]];
        // The tone is checked against each item's own texture list, as an index past its end would
        // read outside the array. Such an item keeps its present texture.
        if (item.toneSwap && tone >= 0 && static_cast<size_t>(tone) < item.toneTextures.size())
            avatar->SetPartTexture(part, item.toneTextures[tone]);
    }
}

void CShopTryOn::PlayPreviewMotion(int32_t code) {
    const std::optional<int> motion = GetPreviewMotion(code);
    CCtlAvtShow* view = Preview();
    // Nothing plays unless the code has a motion and the view already holds a model.
    if (!motion || !view || !view->GetModel()) return;
    const CPackScope pack(AvatarPack::kPlayers);
    view->GetModel()->PlayMotion(
        CMotionDb::Get().GetMotion(MotionList::kChatAction, static_cast<size_t>(*motion), Gender() != 0), false);
}

void CShopTryOn::OnUndoTryOn() {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    CShopPreview& preview = m_shop.Preview();
    // The pet goes back to the player's own as well; a player without a current pet keeps the one
    // on show.
    ShowPlayerPet();

    const int32_t g = Gender();
    const bool male = g != 0;
    CPlayerInfo record;
    record.m_bySex = male ? kMale : kFemale;
    record.m_byBodySize = 1;
    if (IsOwnGender()) {
        // The figure is built from a copy of the player's record, or from default body parts for
        // the other gender, so the player's real data is not changed.
        record = *own;
    } else {
        for (size_t part = 0; part < PartSlot::kBodyCount; ++part) record.m_anEquip[part] = DefaultBodyPart(part, male);
    }
    // Worn and shown codes start again from the equipped items. m_triedCodes is left alone, so
    // undoing does not erase what was last tried.
    m_wornCodes[Side(g)] = m_shownCodes[Side(g)] = record.m_anEquip;

    preview.View(g).With([&](CCtlAvtShow& view) {
        const CPackScope pack(AvatarPack::kPlayers);
        view.AttachModel(CreateAvatar(record), male);
        view.PlayAction(MotionList::kIdle, true);
        preview.FaceForward(view);
    });
    // The equipped outfit may already contain a one-piece or a full head, and the flags must say
    // so for the next Dress to uncover the right slots.
    m_dressWorn[Side(g)] = DressKind(record.m_anEquip[kCoat]) == PartKind::kOnePiece;
    m_headWorn[Side(g)] = DressKind(record.m_anEquip[kHair]) == PartKind::kStarFace;
    // Undoing on the other gender's figure keeps the collected outfit, which belongs to the
    // player's own gender.
    if (IsOwnGender()) {
        m_tryOnItems = {};
        m_suitParts = {};
        m_tryOnSuit = nullptr;
    }
}

bool CShopTryOn::ShowPlayerPet() {
    CPlayerInfo* own = OwnPlayer();
    CPetInfo* pet = own ? own->GetCurPet() : nullptr;
    if (!pet) return false;
    // From here on pet wear is tried on the player's own pet, through a pointer into the player's
    // data, and no longer on m_triedPet.
    m_currentPet = pet;
    ShowPet(*pet, 0);
    return true;
}

void CShopTryOn::SetShownGender(int32_t g) {
    if (g == Gender()) return;
    // The context changes before the view is shown, and nothing is redone when the gender is
    // already the right one.
    m_shop.Context().gender = g;
    m_shop.Preview().ShowView(g);
}

void CShopTryOn::PlacePetPreview(CCtlAvtShow& view, const CPetInfo& pet) {
    view.PlacePet(pet);
    if (CCtlAvtShow* shown = Preview()) m_shop.Preview().FaceForward(*shown);
}

void CShopTryOn::SetPetSpecies(const CPetInfo& pet) {
    if (const std::optional<int32_t> species = PetSpeciesOf(pet.m_nKind)) m_petSpecies = species;
}
