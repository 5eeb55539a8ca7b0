/*
 * Keeps one resident's figure in step with that resident's record, in the single house as well as
 * in the love house. Build stores the scene and creates the figure, its companions and its card;
 * later messages change the record and then redress the figure or rebuild its pet and baby. Most
 * paths branch on m_seat.love, because the two houses differ in whose record counts, where the
 * figure enters and which idle and aura it gets. The figure can be absent at any time, before the
 * record has come or after Depart, so methods test m_pActor first. Update drives walking, motions
 * and effects and reports clicks last.
 */
#include "state/house/HouseResident.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/UiLayer.h"
#include "2DControl/controls/ChatBubble.h"
#include "2DControl/controls/CtlStatic.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/HeadEffects.h"
#include "data/player/Honours.h"
#include "data/player/Levels.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/PlantGameDlg.h"
#include "dialog/plant/WormGameDlg.h"
#include "net/msg/Hall.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Item.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "platform/InputEvent.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/StageScene.h"
#include "state/State.h"
#include "state/house/HouseLooks.h"
#include "state/room/RoomCast.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kEmblems = "Emblem\\Emblem_Small.an", kPlantTipPictures = "PlantTip\\planttip.an";

// Applied to the single house's figure; the love house leaves its figures at their own scale.
constexpr float kModelScale = 1.1f;
/// The marks that the single house's first build gives the actor: the ten base marks and the first ten extended ones.
constexpr size_t kMarksAtEntry = 21;
/// The love house's: the base marks but the glide (bit 10), none of the extended ones.
constexpr size_t kLoveMarksAtEntry = 10;
// Numbers of motion lists. RefreshBaby plays the first one outright, and RedressOwnResident falls
// back to the second when HouseIdleOf finds nothing for the marks.
constexpr int kEntryIdle = 0, kRedressIdle = 21;
/// The aura that a record with the held motion style shows last.
constexpr uint8_t kNoMotionStyle = 255, kHeldMotionStyle = 254;
constexpr int kHeldStyleAura = 0;

/// By walking direction: up, left, down, right.
constexpr int kWalkKeys[] = {kKeyUp, kKeyLeft, kKeyDown, kKeyRight};

// Copies the marks 0 to count - 1 and leaves the rest clear: with a count of 10, mark 9 is kept
// and mark 10 dropped.
Features FirstMarks(const Features& marks, size_t count) {
    Features kept;
    for (size_t mark = 0; mark < count; ++mark) kept[mark] = marks[mark];
    return kept;
}

}  // namespace

CHouseResident::CHouseResident(CUiScope& screen, HouseSeat seat) : CUiComponent(screen), m_seat(seat) {
    OnMessage<OwnRecordAck>([this] {
        if (!IsOwn()) return;
        // If Build ran before the own record was there, it stored the scene but made no figure.
        // The record's arrival makes up for that here.
        if (!m_pActor && m_pScene) return Build(*m_pScene);
        if (m_seat.love) return RefreshPet(true);
        RefreshPetAndBaby();
    });
    OnMessage<PetChangedNotice>([this] {
        if (!IsOwn()) return;
        if (!m_seat.love) return RefreshPetAndBaby();
        if (const CPlayerInfo* own = Record(); own && own->GetCurPet()) RefreshPet(true);
    });
    OnMessage<PetUpdateAck>([this](const PetUpdateAck& ack) {
        CPlayerInfo* own = IsOwn() ? Record() : nullptr;
        if (ack.result != 0 || !own) return;
        for (std::optional<CPetInfo>& pet : own->m_apPet) {
            if (!pet || pet->m_nCode != ack.pet) continue;
            pet->m_state = static_cast<PetState>(ack.value);
            // Compares addresses, so the figure is touched just when the changed entry is itself
            // the current pet. The new state is written before the current pet is asked for.
            if (own->GetCurPet() != &*pet) continue;
            // The love house only counts the points again; the single house shows the pet anew.
            if (m_seat.love) {
                own->UpdatePointLevel();
                continue;
            }
            const CPackScope pack(AvatarPack::kPets);
            RefreshPetAndBaby();
        }
    });
    OnMessage(this, &CHouseResident::OnWornItems);
    OnMessage(this, &CHouseResident::OnOwnedItems);
    OnMessage(this, &CHouseResident::OnTitleChanged);
    OnMessage(this, &CHouseResident::OnItemPack);
}

CHouseResident::~CHouseResident() = default;

CSceneActor* CHouseResident::Actor() const {
    return m_pActor.get();
}

// Null in the love house for a number past the residents or a place without a record, and in the
// single house without an own player. Callers have to test it.
CPlayerInfo* CHouseResident::Record() const {
    if (!m_seat.love) return OwnPlayer();
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    return m_seat.resident < kResidentCount ? house.m_apResident[m_seat.resident] : nullptr;
}

bool CHouseResident::IsOwn() const {
    return !m_seat.love || CCohabitHouseData::Get().m_byOwnIndex == m_seat.resident;
}

HouseOrder CHouseResident::Order() const {
    return m_seat.love ? HouseOrder::Love : HouseOrder::Single;
}

// The scene is remembered so that a later record can still build the figure. The card window is
// made once and reused, since Depart merely hides it.
void CHouseResident::Build(CStageScene& scene) {
    m_pScene = &scene;
    if (!m_pCardWindow) CreateCard();
    BuildAvatar();
}

void CHouseResident::BuildAvatar() {
    {
        // The block closes the interface pack before the players' pack is opened below. The level
        // pictures are numbered from 191, so index 0 loads level_pic191.an and index 3
        // level_pic194.an.
        const CPackScope pack(kUiPack);
        CUIPicMgr& pictures = CUIPicMgr::Get();
        pictures.GetPic(kEmblems, &m_emblems);
        pictures.GetPic(kPlantTipPictures, &m_tips);
        for (size_t level = 0; level < m_levelPictures.size(); ++level)
            pictures.GetPicFormat(&m_levelPictures[level], "Room\\level_pic%d.an", 191 + static_cast<int>(level));
    }
    // Read before the old figure is destroyed. In the single house PlaceAtEntry puts the new
    // figure back there; the love house uses its entrances instead.
    if (m_pActor) m_position = m_pActor->GetPosition();
    m_pActor.reset();
    m_remembered.reset();
    CPlayerInfo* record = Record();
    if (!record || !m_pScene) return;

    // Stays open to the end of the method, so it covers the creation of the figure as well as that
    // of its avatar.
    const CPackScope pack(AvatarPack::kPlayers);
    std::unique_ptr<CAvatar> avatar = CreateAvatar(*record, {.wingModels = true});
    if (!avatar) return;
    m_pActor =
        std::make_unique<CSceneActor>(*record, std::move(avatar), &m_pScene->GetWalkMask(), m_pScene->GetSceneNum());
    CSceneActor& actor = *m_pActor;
    if (m_seat.love) {
        // Just notes the click. Update reports it later, when a listener may replace the figure
        // without pulling it away from under its own click.
        actor.onActorClick.Add(Lifetime(), [this](CSceneActor&) { m_bClicked = true; });
    } else {
        actor.SetModelScale(kModelScale, kModelScale, kModelScale);
    }
    // Entry takes a part of the record's marks; DressAgain later hands over the full set.
    actor.m_styles.flags = FirstMarks(record->m_abyFeature, m_seat.love ? kLoveMarksAtEntry : kMarksAtEntry);
    m_remembered = actor.m_styles.flags;
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    root.AddChild(*actor.GetAvatar());
    if (CAvatar* pet = actor.GetPetAvatar()) root.AddChild(*pet);
    if (CAvatar* baby = actor.GetBabyAvatar()) root.AddChild(*baby);
    PlaceAtEntry(actor);

    CAvatar& model = *actor.GetAvatar();
    // A motion that is already running is left alone. Otherwise the idle loops without blending,
    // unlike the idles after a change of dress in the single house, which play once and blend in.
    if (!model.GetMotionPlayer().IsPlaying()) {
        const int list = HouseIdleListOf(actor.m_styles.flags, kEntryIdle, Order());
        model.PlayMotion(CMotionDb::Get().GetRandomMotion(list, record->IsMale()), true, false);
    }
    actor.m_bOwn = IsOwn();
    // The figure gets a bare pointer; the window stays with this object, which keeps it when the
    // figure goes.
    actor.m_extraWindow = m_pCardWindow.get();
    ShowAuraAndAngel(*record);
    ShowCard(*record);
    if (m_seat.love) AttachBubble(*record);
}

void CHouseResident::PlaceAtEntry(CSceneActor& actor) {
    if (!m_seat.love) return actor.SetPosition(m_position);
    // Neither the entry nor the housemate's coming in says where the housemate stands, and the record's place is
    // from wherever the server saw them last: each resident comes in on their own spot, until the first step.
    actor.SetPosition(kLoveHouseEntrances[m_seat.resident]);
}

// Uses m_pActor untested, so the figure must stand. Without an aura for the record nothing is
// shown, which is why Redress hides the old ones before calling this.
void CHouseResident::ShowAuraAndAngel(const CPlayerInfo& own) {
    if (const std::optional<int> aura = HouseAuraOf(own, Order())) m_pActor->ShowAura(*aura, false);
    m_pActor->ShowAngelEffect(own.m_byStepLevel);
}

// Takes off the model's parts and puts on what the record says, then brings the figure's marks and
// the remembered ones in line with it. False means that there was no model and nothing has
// changed.
bool CHouseResident::DressAgain(const CPlayerInfo& record) {
    CAvatar* model = m_pActor ? m_pActor->GetAvatar() : nullptr;
    if (!model) return false;
    model->ReleaseParts();
    {
        const CPackScope pack(AvatarPack::kPlayers);
        DressAvatar(record, *model);
    }
    m_pActor->m_styles.flags = record.m_abyFeature;
    m_remembered = record.m_abyFeature;
    return true;
}

void CHouseResident::Redress() {
    if (m_seat.love) return RedressOwnResident();
    CPlayerInfo* own = OwnPlayer();
    // A true DressAgain proves that the figure and its model exist; the lines below dereference
    // both without a further test.
    if (!own || !DressAgain(*own)) return;
    m_pActor->HideAuras();
    ShowAuraAndAngel(*own);
    const int list = HouseIdleListOf(own->m_abyFeature, kRedressIdle);
    m_pActor->GetAvatar()->PlayMotion(CMotionDb::Get().GetRandomMotion(list, own->IsMale()), false, true);
}

// Does nothing for a housemate's figure; RedressFromRecord is the way that works for either
// resident.
void CHouseResident::RedressOwnResident() {
    CPlayerInfo* own = IsOwn() ? Record() : nullptr;
    if (!own || !DressAgain(*own)) return;
    m_pActor->HideAuras();
    if (const std::optional<int> aura = HouseAuraOf(*own, HouseOrder::Love)) m_pActor->ShowAura(*aura, false);
    // Gliding, hovering and the standing rides hold their pose; the others play once into it.
    const HouseIdle idle = HouseIdleOf(own->m_abyFeature, HouseOrder::Love).value_or(HouseIdle{kRedressIdle});
    m_pActor->GetAvatar()->PlayMotion(CMotionDb::Get().GetRandomMotion(idle.list, own->IsMale()), idle.loop,
                                      idle.blend);
}

void CHouseResident::RedressFromRecord() {
    const CPlayerInfo* record = Record();
    if (!record || !m_pActor) return;
    // A figure that holds a motion style keeps its looks until it lets go of it.
    if (record->m_byMotionStyle == kNoMotionStyle && DressAgain(*record)) {
        const int list = HouseIdleListOf(record->m_abyFeature, kRedressIdle, HouseOrder::Love);
        m_pActor->GetAvatar()->PlayMotion(CMotionDb::Get().GetRandomMotion(list, record->IsMale()), false, true);
    }
    m_pActor->HideAuras();
    // The server's word of a change of dress looks at the hand before the two wings.
    if (const std::optional<int> aura = HouseAuraOf(*record, HouseOrder::LoveRedress)) m_pActor->ShowAura(*aura, false);
    if (record->m_byMotionStyle == kHeldMotionStyle) m_pActor->ShowAura(kHeldStyleAura, false);
}

// The single house's way of showing both companions anew from the own record. The points are
// counted before the test for a figure, so they are right even while none stands.
void CHouseResident::RefreshPetAndBaby() {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    own->UpdatePointLevel();
    if (!m_pActor) return;
    CSceneActor& actor = *m_pActor;
    // The old models and labels go first; what the record still carries is then built afresh, and
    // a companion that it no longer has stays away.
    actor.ReleasePet();
    actor.CreatePetLabel();
    actor.ReleaseBaby();
    actor.CreateBabyLabel();
    CSceneNode& root = CSceneMgr::Get().GetRoot();
    if (const CPetInfo* pet = own->GetCurPet()) {
        actor.SetPet(*pet);
        actor.CreatePet();
        if (CAvatar* model = actor.GetPetAvatar()) root.AddChild(*model);
    }
    // The baby that the record still carries comes back with the pet.
    if (own->m_nBabyCode != kNoBaby && own->m_pBaby) {
        actor.SetBaby(*own->m_pBaby);
        actor.CreateBaby();
        if (CAvatar* model = actor.GetBabyAvatar()) root.AddChild(*model);
    }
}

// Changes the figure and leaves the record alone, so a caller with new data must have written it
// there before. With `show` false the model goes, its label is made anew and the resident's own
// motion runs on.
void CHouseResident::RefreshPet(bool show) {
    const CPlayerInfo* record = Record();
    if (!m_pActor || !record) return;
    CSceneActor& actor = *m_pActor;
    if (!show) {
        actor.ReleasePet();
        actor.CreatePetLabel();
        return;
    }
    if (const CPetInfo* pet = record->GetCurPet()) {
        actor.ReleasePet();
        actor.CreatePetLabel();
        // Open just while the pet is created; the idle motion below is fetched after it has
        // closed.
        const CPackScope pack(AvatarPack::kPets);
        actor.SetPet(*pet);
        actor.CreatePet();
    }
    if (CAvatar* model = actor.GetAvatar()) {
        const int list = HouseIdleListOf(actor.m_styles.flags, kEntryIdle, Order());
        model->PlayMotion(CMotionDb::Get().GetRandomMotion(list, record->IsMale()), false, true);
    }
    if (CAvatar* pet = actor.GetPetAvatar()) CSceneMgr::Get().GetRoot().AddChild(*pet);
}

// The old model goes in either case. With `show` true but no baby in the record the figure stays
// without one, yet still plays the idle, which here does not depend on the marks.
void CHouseResident::RefreshBaby(bool show) {
    const CPlayerInfo* record = Record();
    if (!m_pActor || !record) return;
    CSceneActor& actor = *m_pActor;
    actor.ReleaseBaby();
    actor.CreateBabyLabel();
    if (!show) return;
    if (record->m_pBaby) {
        actor.SetBaby(*record->m_pBaby);
        actor.CreateBaby();
    }
    if (CAvatar* model = actor.GetAvatar())
        model->PlayMotion(CMotionDb::Get().GetRandomMotion(kEntryIdle, record->IsMale()), false, true);
    if (CAvatar* baby = actor.GetBabyAvatar()) CSceneMgr::Get().GetRoot().AddChild(*baby);
}

// The labels are hidden while the figure still exists to be asked. The scene, the bubble and the
// card window are kept, so a later Build can use them again.
void CHouseResident::Depart() {
    if (m_pActor) m_pActor->SetLabelsVisible(false);
    m_pActor.reset();
    m_remembered.reset();
    m_bPackAlternates = false;
    if (m_pBubble) m_pBubble->Clear();
    if (m_pCardWindow) m_pCardWindow->SetVisible(false);
}

void CHouseResident::OnWornItems(const ItemListAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own || !IsOwn()) return;
    // A worn list may come in several messages. The first one empties the slots and clears the
    // marks except kSetByScreens; the following ones add to what is there, so clearing on those
    // would lose the earlier items.
    if (ack.first) {
        own->m_anEquip.fill(kNoItem);
        own->m_abyFeature &= Features().set(Feature::kSetByScreens);
    }
    // A kind without a slot of the figure is passed over rather than written past the slots.
    for (const CBagItem& item : ack.items) {
        // Both conditions count: an item with slot -1 that is not equipped is skipped, as is an
        // equipped one with another slot.
        if (item.slot == -1 && item.equipped) own->AddWornItem(item.code);
    }
    // Runs after the items are in, so that the defaults meet the final slots of this message, and
    // before Redress, which dresses the figure from the record.
    own->FillDefaultAvatar();
    Redress();
}

// The message's content is not read; its arrival is the signal to bring the figure and its labels
// up to date from the own record.
void CHouseResident::OnOwnedItems(const BagListAck&) {
    CPlayerInfo* own = OwnPlayer();
    if (!own || !IsOwn()) return;
    Redress();
    SetLevelLabel(*own);
    // The single house leaves its honours as they are.
    if (m_seat.love) ShowHonours(*own);
}

void CHouseResident::OnTitleChanged(const OwnTitleAck& ack) {
    const CPlayerInfo* own = IsOwn() ? Record() : nullptr;
    // A refused change leaves the title as it is, and so does a record with m_bHasRanks set.
    if (ack.result != 0 || !own || own->m_bHasRanks) return;
    SetTitle(*own, true);
    ShowHonours(*own);
}

void CHouseResident::OnWalkKey(int key, bool down) {
    if (!m_pActor || !m_pActor->GetAvatar() || CQelUIMgr::Get().IsDialogOpen()) return;
    const auto* found = std::ranges::find(kWalkKeys, key);
    if (found == std::end(kWalkKeys)) return;
    // The position in kWalkKeys is the direction's value, so the table and WalkDirection must keep
    // the same order: the down key is found at 2 and becomes direction 2.
    const auto direction = static_cast<WalkDirection>(found - std::begin(kWalkKeys));
    // The latest key wins. With left held and up pressed after it, the direction is up; letting go
    // of left then changes nothing, and letting go of up ends the walk.
    if (down) {
        m_walkDir = direction;
        m_pActor->UpdateWalk(m_pActor->GetPosition());
        m_pActor->StartWalk(direction);
    } else if (m_walkDir == direction) {
        m_walkDir.reset();
        m_pActor->UpdateWalk(m_pActor->GetPosition());
    }
}

// The packs alternate even without a figure. With one, movement comes before the motions, and
// PlayIdle comes last so that it sees whether a motion has just ended.
void CHouseResident::Update() {
    AlternatePacks();
    if (!m_pActor) return;
    if (m_pActor->GetAvatar()) {
        m_pActor->UpdateMovement();
        m_pActor->Update();
        m_pActor->UpdateMotions();
        // A motion of the house's own that has ended gives way to the stand.
        m_pActor->PlayIdle();
    }
    m_pActor->UpdateEffects();
    if (!m_seat.love) return;
    // The care games cover the figures; their companions' faces wait for them.
    if (!Dialogs().IsOpen<CPlantGameDlg, CWormGameDlg>()) {
        m_pActor->UpdatePetExpression();
        m_pActor->UpdateBabyExpression();
    }
    // With a dialog open the figures do not react to the mouse. A click noted earlier is still
    // reported below, once, as the flag is cleared before the listeners run.
    if (!CQelUIMgr::Get().IsDialogOpen()) m_pActor->UpdateMouseHover();
    // Told once the hover test is over: a listener may rebuild the figure.
    if (std::exchange(m_bClicked, false)) onClicked.Invoke(m_seat.resident);
}
