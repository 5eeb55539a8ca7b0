/*
 * Runs the love house's walking and resting for both residents. Key events only note the wanted
 * direction; Update turns it, frame by frame, into getting up, a stop and a start, each told to
 * the server, while the housemate's notices drive the other figure. A click on a scene object
 * becomes a pot selection, a dialog, an event for the screen or a rest request. The seated flag in
 * m_seats ties it together: the request or a notice sets it, the arrows check it, and getting up
 * clears it. Attach must come before SeatResidentsAtEntry, since without a scene no place has a
 * point.
 */
#include "state/house/HouseSeats.h"

#include <utility>

#include "2DControl/QelUIMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/LoveHouse.h"
#include "platform/InputEvent.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/SceneIds.h"
#include "scene/stage/StageScene.h"
#include "scene/stage/table/SceneNames.h"
#include "state/house/HouseGarden.h"
#include "system/InstanceMgr.h"

namespace {

/// By walking direction: up, left, down, right.
constexpr int kWalkKeys[] = {kKeyUp, kKeyLeft, kKeyDown, kKeyRight};

/// By scene 39 to 41, then by place.
constexpr Vec3 kRestPoints[3][kHousePlaceCount] = {
    {{-268, 0, 59}, {-273, 0, 30}, {-241, 0, 61}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
    {{-268, 0, 59}, {-281, 0, 30}, {-239, 0, 67}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
    {{-268, 0, 59}, {-265, 0, 14}, {-221, 0, 53}, {-35, 0, 97}, {-10, 0, 97}, {24, 0, 97}, {56, 0, 95}, {104, 0, 60}},
};
/// Places 0 to 2 are the bed's, with one point to get up to.
constexpr Vec3 kStandUpPoints[3][6] = {
    {{-269, 0, 2}, {-34, 0, 88}, {-4, 0, 88}, {26, 0, 88}, {35, 0, 88}, {68, 0, 53}},
    {{-264, 0, 2}, {-43, 0, 90}, {-3, 0, 94}, {29, 0, 94}, {70, 0, 91}, {90, 0, 68}},
    {{-255, 0, -13}, {-34, 0, 90}, {-4, 0, 90}, {26, 0, 90}, {55, 0, 90}, {95, 0, 59}},
};
// Motion lists, not motions: each place has its own list from 66 on, so place 3 draws from list
// 69, while all places share list 82 for getting up.
constexpr int kFirstRestList = 66, kStandUpList = 82;

/// The objects of each house type: what a click on them opens. The task board is the scene table's.
struct Furniture {
    // The pots count is also a bound: objects 0 to pots - 1 are the pots. The other members are
    // single object numbers and must not fall below it, or the click would select a pot.
    int pots, bed, sofa, wardrobe, booth, baby;
};
// Indexed by the decoration type less one. For type 2, objects 0 to 3 are pots, 5 is the bed and 7
// the sofa.
constexpr Furniture kFurniture[3] = {
    {3, 4, 8, 5, 6, 7},
    {4, 5, 7, 8, 10, 6},
    {6, 8, 9, 12, 14, 10},
};

struct CodeRange {
    // Both ends belong to the range; a single code is written twice, as {27693, 27693}.
    int32_t first, last;
};
/// What the player must take off before resting, and the two texts that say so.
struct WornBar {
    // The list only points at its array. That array lives as long as kWornBars because the table
    // is aggregate-initialised at namespace scope; a WornBar constructor taking the list would
    // leave it dangling.
    std::initializer_list<CodeRange> codes;
    std::string_view sofa, bed;
};
const WornBar kWornBars[] = {
    {{{17379, 17380}, {17537, 17538}, {21743, 21744}}, "请先卸下筋斗云，再坐沙发吧", "请先卸下筋斗云，再躺上床吧"},
    {{{17697, 17698}, {21141, 21142}, {27683, 27684}}, "请先卸下飞行扫把，再坐沙发吧", "请先卸下飞行扫把，再躺上床吧"},
    {{{23268, 23269}}, "请先卸下跷跷板，再坐沙发吧", "请先卸下跷跷板，再躺上床吧"},
    {{{25247, 25250},
      {25347, 25348},
      {26843, 26844},
      {27030, 27031},
      {27693, 27693},
      {27737, 27738},
      {27910, 27911},
      {28196, 28199},
      {28349, 28358},
      {28463, 28466},
      {28473, 28478},
      {28480, 28480},
      {28497, 28497},
      {28932, 28949}},
     "请先卸下坐骑，再坐沙发吧",
     "请先卸下坐骑，再躺上床吧"},
    {{{910100, 910101}}, "请先卸下尾巴，再坐沙发吧", "请先卸下尾巴，再坐沙发吧"},
    {{{23314, 23315}}, "请先卸下气球，再坐沙发吧", "请先卸下气球，再躺上床吧"},
};
constexpr size_t kRestBarSlot = 8;

// Gives the row of the point tables, 0 to 2: scene 40 gives row 1.
std::optional<size_t> HouseOfScene(int32_t scene) {
    if (!IsLoveHouseScene(scene)) return std::nullopt;
    return static_cast<size_t>(scene - SceneId::kFirstLoveHouse);
}

// Degrees. Of the bed's three places, 0 and 2 are turned and 1 is not; the other places face 0.
float HeadingAt(uint8_t place) {
    return place == 0 || place == 2 ? -90.0f : 0.0f;
}

// The byte comes from the network, so it is checked before the cast. Being unsigned, it needs only
// the upper bound.
std::optional<WalkDirection> DirectionOf(uint8_t direction) {
    if (direction > static_cast<uint8_t>(WalkDirection::Right)) return std::nullopt;
    return static_cast<WalkDirection>(direction);
}

}  // namespace

CHouseSeats::CHouseSeats(CUiScope& screen, SeatActors actors, CHouseGarden& garden, CHousePairMotion& pairMotion)
    : CUiComponent(screen), m_actors(std::move(actors)), m_garden(garden), m_pairMotion(pairMotion) {
    OnMessage(this, &CHouseSeats::OnRestReply);
    OnMessage(this, &CHouseSeats::OnRestNotice);
    OnMessage(this, &CHouseSeats::OnStandUpNotice);
    OnMessage(this, &CHouseSeats::OnResidentMove);
    // The empty handler takes the message and changes nothing.
    OnMessage<LoveHouseRestStatus>([] {});
    // A housemate who leaves frees the place; one who comes in stands, as the house's records have it.
    OnMessage<LoveHousePartnerLeave>([this](const LoveHousePartnerLeave& notice) { Forget(notice.index); });
    OnMessage<LoveHousePartnerEnter>([this](const LoveHousePartnerEnter& notice) { Forget(notice.index); });
}

std::optional<Vec3> CHouseSeats::PlacePoint(int32_t scene, uint8_t place) {
    const std::optional<size_t> house = HouseOfScene(scene);
    if (!house || place >= kHousePlaceCount) return std::nullopt;
    return kRestPoints[*house][place];
}

// The bed's places 0 to 2 share column 0 and the rest move down by two: place 5 reads column 3,
// place 7 the last one, 5.
std::optional<Vec3> CHouseSeats::StandUpPoint(int32_t scene, uint8_t place) {
    const std::optional<size_t> house = HouseOfScene(scene);
    if (!house || place >= kHousePlaceCount) return std::nullopt;
    return kStandUpPoints[*house][place < 3 ? 0 : place - 2];
}

// The first range that holds the item decides. Item 17538 falls in the first bar's second range
// and gives that bar's sofa or bed text.
std::string_view CHouseSeats::WornRefusal(int32_t item, RestKind kind) {
    for (const WornBar& bar : kWornBars) {
        for (const CodeRange& range : bar.codes) {
            if (item >= range.first && item <= range.last) return kind == RestKind::Sofa ? bar.sofa : bar.bed;
        }
    }
    return {};
}

// Keeps a bare pointer: the scene must outlive its use here. Until this call SceneNum is -1 and
// pointer events are dropped.
void CHouseSeats::Attach(CStageScene& scene) {
    m_pScene = &scene;
}

void CHouseSeats::SeatResidentsAtEntry() {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    for (uint8_t resident = 0; resident < kSeats; ++resident) {
        const CPlayerInfo* record = house.m_apResident[resident];
        if (!record || record->m_byHousePlace >= kHousePlaceCount) continue;
        const uint8_t place = record->m_byHousePlace;
        // The own place stays in the own record, where getting up finds it; the housemate's gets up from this one.
        if (resident != house.m_byOwnIndex) m_byPartnerPlace = place;
        // Figures are matched by name, not by the loop's number. SeatOf returns only a seat that
        // has a figure, which is why the pointer is dereferenced below without a test.
        const std::optional<uint8_t> seat = SeatOf(record->m_szName);
        if (!seat) continue;
        m_seats[*seat].seated = true;
        const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(record->m_szName);
        if (!player) continue;
        CSceneActor& actor = *m_actors(*seat);
        // As when they sat down: the marks that resting hides come back when they get up.
        HoldMarks(*seat, actor);
        Rest(actor, place, player->IsMale());
    }
}

// Empty while the own index is no seat number. OwnActor builds on this, so a non-null own figure
// also means that OwnSeat has a value; several methods dereference it on that ground.
std::optional<uint8_t> CHouseSeats::OwnSeat() const {
    const uint8_t own = CCohabitHouseData::Get().m_byOwnIndex;
    return own < kSeats ? std::optional(own) : std::nullopt;
}

CSceneActor* CHouseSeats::OwnActor() const {
    const std::optional<uint8_t> own = OwnSeat();
    return own ? m_actors(*own) : nullptr;
}

std::optional<uint8_t> CHouseSeats::SeatOf(std::string_view nickname) const {
    for (uint8_t seat = 0; seat < kSeats; ++seat) {
        const CSceneActor* actor = m_actors(seat);
        if (actor && actor->m_szName == nickname) return seat;
    }
    return std::nullopt;
}

int32_t CHouseSeats::SceneNum() const {
    return m_pScene ? m_pScene->GetSceneNum() : -1;
}

// The own figure also counts as moving from ReportStart until ReportStop, even if the actor itself
// has already ceased to walk, so the stop still gets sent.
bool CHouseSeats::IsMoving(const CSceneActor& actor) const {
    return actor.IsWalking() || (m_bMoving && &actor == OwnActor());
}

// The keys and the pointer.

void CHouseSeats::OnKey(int key, bool down) {
    // Only presses are blocked by an open dialog. A release must still get through, or an arrow
    // held while the dialog opened would keep its direction set and the figure would walk on.
    if (down && CQelUIMgr::Get().IsDialogOpen()) return;
    if (down && !m_pairMotion.IsRunning()) {
        // A figure that a motion moved goes back to where it stood before it does anything else.
        if (const std::optional<uint8_t> own = OwnSeat()) {
            if (CSceneActor* actor = m_actors(*own)) m_pairMotion.PutBack(*own, *actor);
        }
    }
    if (down && key == kKeyEnter) return OnEnter();
    OnWalkKey(key, down);
}

void CHouseSeats::OnEnter() {
    // The first Enter arms, the second puts the keyboard into the own bubble, and later ones change nothing.
    if (m_bChatArmed) {
        if (CSceneActor* actor = OwnActor()) actor->FocusBubble();
        m_bChatArmed = false;
        m_bChatFocused = true;
    }
    // Tested after the block above, which has just set the focused flag on the second Enter;
    // otherwise that Enter would arm again.
    if (!m_bChatFocused) m_bChatArmed = true;
}

void CHouseSeats::OnWalkKey(int key, bool down) {
    const auto* found = std::ranges::find(kWalkKeys, key);
    if (found == std::end(kWalkKeys)) return;
    // The index in kWalkKeys is the direction itself, both in the message and when cast to
    // WalkDirection, so the table's order must match the enum: left is 1.
    const auto direction = static_cast<uint8_t>(found - std::begin(kWalkKeys));
    if (down) {
        if (m_pairMotion.IsRunning()) return;
        if (const std::optional<uint8_t> own = OwnSeat(); own && m_pairMotion.IsPaired(*own))
            m_pairMotion.CancelPairing(*own);
        // A press only records the wish and ends the current walk; the next Update starts the new
        // one.
        m_walkDirection = direction;
        m_bDirectionPressed = true;
        return ReportStop();
    }
    // Only the latest arrow's release counts. With left held, then up pressed, letting go of left
    // changes nothing and the figure keeps going up.
    if (OwnSeat() && m_walkDirection == direction) {
        m_walkDirection.reset();
        ReportStop();
    }
}

// Does nothing for a figure that stands, so Update may call it every frame without sending a stop
// each time.
void CHouseSeats::ReportStop() {
    CSceneActor* actor = OwnActor();
    if (!actor || !IsMoving(*actor)) return;
    CCohabitHouseData::Get().m_byActingIndex = *OwnSeat();
    actor->UpdateWalk(actor->GetPosition());
    m_bMoving = false;
    Send(LoveHouseMove{static_cast<uint8_t>(actor->m_nWalkDir), LoveHouseMove::kStop, actor->GetPosition()});
}

// Refuses while the figure still counts as moving, so a change of direction needs ReportStop
// first.
void CHouseSeats::ReportStart(uint8_t direction) {
    CSceneActor* actor = OwnActor();
    if (!actor || IsMoving(*actor) || actor->IsActionLocked() || actor->IsPoseLocked()) return;
    Send(LoveHouseMove{direction, LoveHouseMove::kStart, actor->GetPosition()});
    m_bMoving = true;
    actor->StartWalk(static_cast<WalkDirection>(direction));
}

void CHouseSeats::OnScenePointer(int x, int y, bool click) {
    if (!m_pScene) return;
    if (click) return OnSceneClick(x, y);
    m_pScene->PickObject(x, y, true);
}

void CHouseSeats::OnSceneClick(int x, int y) {
    const int object = m_pScene->PickObject(x, y);
    const uint8_t type = CCohabitHouseData::Get().m_decoration.type;
    // A negative object means that nothing was hit. The type check also guards the table lookups
    // here and in OpenFurniture, which does not repeat it.
    if (object < 0 || type < 1 || type > 3) return;
    const Furniture& furniture = kFurniture[type - 1];
    // Objects count from 0 and pots from 1.
    if (object < furniture.pots) return m_garden.SelectPot(object + 1);
    if (std::cmp_equal(object, kLoveHouseProps[type - 1].taskBoard)) {
        if (!Dialogs().IsOpen<CCohabitTaskDlg>()) Open<CCohabitTaskDlg>();
        return;
    }
    OpenFurniture(object);
}

void CHouseSeats::OpenFurniture(int object) {
    const Furniture& furniture = kFurniture[CCohabitHouseData::Get().m_decoration.type - 1];
    if (object == furniture.bed) RequestRest(RestKind::Bed);
    else if (object == furniture.sofa) RequestRest(RestKind::Sofa);
    else if (object == furniture.wardrobe) onWardrobeClick.Invoke();
    else if (object == furniture.booth) onBoothClick.Invoke();
    else if (object == furniture.baby) Open<CBabyInfoDlg>();
}

void CHouseSeats::RequestRest(RestKind kind) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    // The worn item is checked first, so its text appears even when the figure is walking or
    // locked and could not rest anyway.
    if (const std::string_view refusal = WornRefusal(own->m_anEquip[kRestBarSlot], kind); !refusal.empty()) {
        return Notice(refusal);
    }
    const std::optional<uint8_t> seat = OwnSeat();
    CSceneActor* actor = OwnActor();
    if (!actor || IsMoving(*actor) || actor->IsActionLocked() || actor->IsPoseLocked()) return;
    // A pressed arrow that Update has not yet handled also bars resting, as the figure is about to
    // walk.
    if (m_bDirectionPressed || m_seats[*seat].seated || m_pairMotion.IsPosed(*seat)) return;
    // Set before the answer comes, so a second click sends no second request. A refusal leaves it
    // set; the next arrow then goes through StandUpOwn, which clears it.
    m_seats[*seat].seated = true;
    Send(LoveHouseRest{kind});
}

// Resting.

void CHouseSeats::HoldMarks(uint8_t seat, CSceneActor& actor) {
    m_seats[seat].held = TakeHoldMarks(actor.m_styles.flags);
}

void CHouseSeats::RestoreMarks(uint8_t seat, CSceneActor& actor) {
    RestoreHoldMarks(actor.m_styles.flags, m_seats[seat].held);
}

// Without a point nothing changes, not even the hold on the figure. In scene 40, place 1 puts it
// at (-281, 0, 30), heading 0, with a motion from list 67.
void CHouseSeats::Rest(CSceneActor& actor, uint8_t place, bool male) {
    const std::optional<Vec3> point = PlacePoint(SceneNum(), place);
    if (!point) return;
    actor.SetPosition(*point);
    actor.m_fFacing = HeadingAt(place);
    actor.m_bHeldByScreen = true;
    if (CAvatar* model = actor.GetAvatar())
        model->PlayMotion(CMotionDb::Get().GetRandomMotion(kFirstRestList + place, male), true, true);
}

void CHouseSeats::OnRestReply(const LoveHouseRestReply& reply) {
    if (reply.result == LoveHouseRestReply::kNotWaiting) return Notice("不在等待房间");
    if (reply.result == LoveHouseRestReply::kNoFreePlace) return Notice("没有空位置");
    const std::optional<uint8_t> seat = OwnSeat();
    CSceneActor* actor = OwnActor();
    const CPlayerInfo* own = OwnPlayer();
    // A place that no house has seats nobody.
    if (reply.result != 0 || !actor || !own || reply.place >= kHousePlaceCount) return;
    m_byOwnPlace = reply.place;
    m_seats[*seat].seated = true;
    HoldMarks(*seat, *actor);
    Rest(*actor, reply.place, own->IsMale());
}

void CHouseSeats::OnRestNotice(const LoveHouseRestNotice& notice) {
    if (notice.place >= kHousePlaceCount) return;
    // Kept before the figure is looked up: the stand-up notice names no place, so OnStandUpNotice
    // relies on this one.
    m_byPartnerPlace = notice.place;
    const std::optional<uint8_t> seat = SeatOf(notice.nickname);
    if (!seat) return;
    m_seats[*seat].seated = true;
    const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(notice.nickname);
    if (!player) return;
    CSceneActor& actor = *m_actors(*seat);
    HoldMarks(*seat, actor);
    Rest(actor, notice.place, player->IsMale());
}

void CHouseSeats::OnStandUpNotice(const LoveHouseStandUpNotice& notice) {
    const std::optional<uint8_t> seat = SeatOf(notice.name);
    if (!seat) return;
    CSceneActor& actor = *m_actors(*seat);
    m_seats[*seat].seated = false;
    actor.m_bHeldByScreen = false;
    RestoreMarks(*seat, actor);
    // The place must be read before the next line clears it. In scene 39, place 5 puts the figure
    // at (26, 0, 88); with no valid place it stays where it is.
    if (const std::optional<Vec3> point = StandUpPoint(SceneNum(), m_byPartnerPlace)) actor.SetPosition(*point);
    m_byPartnerPlace = kStandingPlace;
    actor.PlayIdle();
    onStoodUp.Invoke(*seat);
}

void CHouseSeats::Forget(uint8_t seat) {
    // An empty OwnSeat equals no number, so without an own seat either resident can be forgotten.
    if (seat >= kSeats || OwnSeat() == seat) return;
    m_seats[seat] = {};
    m_byPartnerPlace = kStandingPlace;
}

void CHouseSeats::OnResidentMove(const LoveHouseMoveNotice& notice) {
    const uint8_t seat = notice.seat;
    if (seat >= kSeats || OwnSeat() == seat) return;
    CSceneActor* actor = m_actors(seat);
    CPlayerInfo* record = CCohabitHouseData::Get().m_apResident[seat];
    // A figure locked in a pose ignores the notice altogether, and its record keeps the old pose.
    if (!actor || !record || actor->IsPoseLocked()) return;
    if (m_pairMotion.IsPaired(seat)) m_pairMotion.CancelPairing(seat);
    const std::optional<WalkDirection> direction = DirectionOf(notice.move.direction);
    if (!direction) return;
    CCohabitHouseData::Get().m_byActingIndex = seat;
    record->m_pose = {notice.move.direction, notice.move.mode, notice.move.position};
    if (notice.move.mode == LoveHouseMove::kStart) {
        actor->SetPosition(notice.move.position);
        actor->StartWalk(*direction);
    } else if (notice.move.mode == LoveHouseMove::kStop) {
        // A stop carries the direction too, so the figure ends up facing as the sender did, at the
        // sender's position.
        actor->SetFacing(*direction);
        actor->UpdateWalk(notice.move.position);
    }
}

// Each frame.

void CHouseSeats::Update() {
    // The poses of a pair motion end with their motions, in the pair motion's own step.
    CSceneActor* actor = OwnActor();
    if (!actor) return;
    // Also the way a walk ends when a pair motion begins with an arrow still held.
    if (!m_walkDirection || m_pairMotion.IsRunning()) return ReportStop();
    if (actor->IsActionLocked()) return;
    // Getting up takes this frame alone. The press stays noted, so an arrow still held starts the
    // walk in a later frame, once no action locks the figure.
    if (m_seats[*OwnSeat()].seated) return StandUpOwn(*actor);
    // One press gives one start: while the arrow stays down, later frames end here.
    if ((actor->IsWalking() && m_bMoving) || !m_bDirectionPressed) return;
    actor->m_bWalkRequest = true;
    actor->UpdateWalk(actor->GetPosition());
    // Sent ahead of the start, so that the other side has the current position and facing before
    // the new walk.
    Send(LoveHouseMove{static_cast<uint8_t>(actor->m_nWalkDir), LoveHouseMove::kStop, actor->GetPosition()});
    m_bDirectionPressed = false;
    // Clears the moving state if any is left, since ReportStart would otherwise refuse.
    ReportStop();
    ReportStart(*m_walkDirection);
}

void CHouseSeats::StandUpOwn(CSceneActor& actor) {
    const uint8_t seat = *OwnSeat();
    RestoreMarks(seat, actor);
    m_seats[seat].seated = false;
    actor.m_bHeldByScreen = false;
    // A pair motion leaves the figure where it played, unless that is off the floor.
    const bool keepSpot = m_pairMotion.TakeKeepSpot() && actor.IsOnWalkableGround();
    CPlayerInfo* record = CCohabitHouseData::Get().m_apResident[seat];
    // The last rest reply's place wins; the record's is used only when there is none, as on a
    // screen built anew.
    const uint8_t place = m_byOwnPlace < kHousePlaceCount || !record ? m_byOwnPlace : record->m_byHousePlace;
    // After a refused rest the figure has no place: it gets up where it is.
    if (const std::optional<Vec3> point = StandUpPoint(SceneNum(), place); point && !keepSpot)
        actor.SetPosition(*point);
    // Both copies are cleared, after the place was read. A place left in the record would be
    // picked up by the next getting up and pull the figure back to the old furniture.
    m_byOwnPlace = kStandingPlace;
    if (record) record->m_byHousePlace = kStandingPlace;
    onStoodUp.Invoke(seat);
    Send(LoveHouseStandUp{});
    const CPlayerInfo* own = OwnPlayer();
    if (CAvatar* model = actor.GetAvatar(); model && own)
        model->PlayMotion(CMotionDb::Get().GetRandomMotion(kStandUpList, own->IsMale()), true, false);
}
