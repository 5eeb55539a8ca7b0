#include "state/room/RoomCast.h"

#include <algorithm>
#include <cmath>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlStatic.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "state/common/DrawOrder.h"
#include "state/room/PetActionMenu.h"
#include "state/room/RoomTitles.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr Vec3 kCameraEye{0, 65, -240};
constexpr Vec3 kCameraTarget{0, 20, 200};
constexpr float kSeatLift = 1.0f;
constexpr float kNearestDrawn = 35.0f;
constexpr int kIdleList = 3;
/// What a spectator in a preset outfit stands in, by outfit; anyone else stands in kIdleList.
constexpr int kPresetIdleLists[] = {3, 17, 17, 3, 17};
constexpr uint32_t kPetKeepAliveMs = 60'000;
/// What a player's figure plays when a pet comes to them: the flying stand while it holds a pose, else the plain one.
constexpr int kPosedPetList = MotionList::kFlyIdle;

/// The display flags that a new figure of the match rooms takes into its effect switches: those of the long list and of
/// 11106, 21274, 20752, 18058, 11114, 16569 and 17379; the stage match's also that of 17592.
constexpr unsigned long kNewFigureSwitchBits =
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 7) | (1u << 9);
constexpr Features kNewFigureSwitches{kNewFigureSwitchBits};
constexpr Features kStageNewFigureSwitches{kNewFigureSwitchBits | (1u << 8)};

constexpr SeatStep kSeatSteps[] = {SeatStep::Motions, SeatStep::PetExpression};
/// The stage match's seats see to the pet's face first.
constexpr SeatStep kStageSeatSteps[] = {SeatStep::PetExpression, SeatStep::Motions};
/// The stage match's mascot leaves the ends of its motions to its idle motions.
constexpr SeatStep kMascotSteps[] = {SeatStep::PetExpression};

/// The display flags that a change of dress takes into a figure's effect switches: those of the long list and of
/// 11106, 21274, 20752, 18058, 11114, 16569, 17379, 17592, 25247, 25249, 25347, 910100, 23268 and 23314. The stage
/// match takes none: its figures keep the switches they were built with.
constexpr Features kDressSwitches{(1u << 0) | (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 7) |
                                  (1u << 8) | (1u << 9) | (1u << 21) | (1u << 22) | (1u << 23) | (1u << 24) |
                                  (1u << 26) | (1u << 27)};

constexpr Vec3 kSpectatorPositions[] = {{-152, 0, 118}, {-125, 0, 164}, {-70, 0, 202}, {-37, 0, 154}, {0.5f, 0, 356},
                                        {30, 0, 273},   {67, 0, 225},   {82, 0, 162},  {132, 0, 132}, {185, 0, 100}};

/// Over the heads of the match rooms: the family's emblem, and the four plant tips' badges from left to right with
/// the frames of their pictures.
constexpr std::string_view kEmblems = "Emblem\\Emblem_Small.an", kPlantTips = "PlantTip\\planttip.an";
/// Left of the level, clear of its text ("LV: S12" at most).
constexpr Rect kEmblemRect{-50, -20, -30, 0};
/// The badges sit in a row above the own arrow, narrow enough that neighbouring heads' rows keep apart.
constexpr Rect kBadgeRects[] = {{-32, -84, -16, -68}, {-16, -84, 0, -68}, {0, -84, 16, -68}, {16, -84, 32, -68}};
constexpr size_t kBadgeFrames[] = {1, 0, 3, 2};

/// By walking direction: up, left, down, right.
constexpr uint8_t kArrowKeys[] = {kKeyUp, kKeyLeft, kKeyDown, kKeyRight};

std::optional<uint8_t> ArrowOf(int key) {
    const auto* found = std::ranges::find(kArrowKeys, key);
    if (found == std::end(kArrowKeys)) return std::nullopt;
    return static_cast<uint8_t>(found - std::begin(kArrowKeys));
}

constexpr Color kBlueBubble = 0xff3958a7;
constexpr Color kRedBubble = 0xff7c0037;

/// How many sparkles a cloud worn in the wing slot keeps around its rider's hips; none for anything else.
size_t CloudSparklesOf(int32_t worn) {
    switch (worn) {
    case 17379:
    case 17537: return 10;
    case 17380:
    case 17538:
    case 21743:
    case 21744: return 20;
    default: return 0;
    }
}

enum WalkKind : uint8_t { kWalkStart = 0, kWalkStop = 1 };

int SpectatorIdleList(const CPlayerInfo& player) {
    const uint8_t style = player.m_byMotionStyle;
    return style < std::size(kPresetIdleLists) ? kPresetIdleLists[style] : kIdleList;
}

/// A seat's standing list: a style's own, and the plain one without a preset outfit or past the styles' table.
int SeatIdleList(const CPlayerInfo& player) {
    const uint8_t style = player.m_byMotionStyle;
    return style < std::size(MotionList::kByStyle) ? MotionList::kByStyle[style] : MotionList::kStand;
}

/// Takes `switches` of the record's display flags into the figure; the others stay as they were.
void CopySwitches(CSceneActor& actor, const CPlayerInfo& player, const Features& switches) {
    actor.m_styles.flags = (actor.m_styles.flags & ~switches) | (player.m_abyFeature & switches);
}

/// The direction nearest to where the figure faces, which may be turning.
uint8_t DirectionOfFacing(float degrees) {
    constexpr float kFullTurn = 360;
    uint8_t nearest = 0;
    float nearestGap = kFullTurn;
    for (uint8_t direction = 0; direction < std::size(kArrowKeys); ++direction) {
        const float gap = std::fmod(std::fabs(FacingOf(static_cast<WalkDirection>(direction), 0) - degrees), kFullTurn);
        const float shortest = std::min(gap, kFullTurn - gap);
        if (shortest < nearestGap) nearest = direction, nearestGap = shortest;
    }
    return nearest;
}

CtlHandle<CCtlLabel> AddLabel(CCtlStatic& anchor, const Rect& rect, bool bold, OutlineKind shadow, Color shadowColor) {
    auto* label = CreateChild<CCtlLabel>(anchor, "empty.an", rect);
    if (!label) return {};
    label->SetFontHeight(14);
    if (bold) label->SetBold();
    label->SetTextColor(kWhite);
    label->SetShadow(shadow, shadowColor);
    label->SetText("");
    return label;
}

}  // namespace

Vec3 SpectatorView::Move(Vec3 view, uint8_t direction, uint32_t elapsedMs) {
    const float distance = static_cast<float>(elapsedMs) * kSpeedPerMs;
    switch (direction) {
    case 0: view.z += distance; break;
    case 1: view.x -= distance; break;
    case 2: view.z -= distance; break;
    case 3: view.x += distance; break;
    default: break;
    }
    return ClampViewPosition(view);
}

Vec3 SpectatorView::ClampViewPosition(Vec3 view) {
    return {std::clamp(view.x, kLeft, kRight), view.y, std::clamp(view.z, kFront, kBack)};
}

std::span<const SeatStep> SeatStepsOf(const CastOptions& options, size_t seat) {
    if (!options.stageMatch) return kSeatSteps;
    return seat == 0 ? std::span<const SeatStep>(kMascotSteps) : kStageSeatSteps;
}

Features NewFigureSwitches(const CastOptions& options) {
    if (!options.fewSwitches) return Features().set();
    return options.stageMatch ? kStageNewFigureSwitches : kNewFigureSwitches;
}

Vec3 SpectatorPosition(size_t place) {
    return place >= kSeatCount && place < kPlaceCount ? kSpectatorPositions[place - kSeatCount] : Vec3{};
}

std::unique_ptr<CAvatar> CreateRoomFigure(const CPlayerInfo& player, const DressOptions& options) {
    if (player.HasMotionStyle()) {
        if (std::unique_ptr<CAvatar> preset = CreatePresetAvatar(player.m_byMotionStyle, player.IsMale()))
            return preset;
    }
    return CreateAvatar(player, options);
}

size_t EmblemFrameOf(bool member, int16_t emblem, size_t frames) {
    const size_t none = frames == 0 ? 0 : frames - 1;
    return member && emblem >= 0 && static_cast<size_t>(emblem) < frames ? static_cast<size_t>(emblem) : none;
}

std::optional<size_t> PlantTipFrameOf(size_t badge, const PlantTips& tips) {
    if (badge >= tips.size() || tips[badge] == 0) return std::nullopt;
    return kBadgeFrames[badge];
}

CRoomCast::~CRoomCast() {
    for (auto& actor : m_actors) actor.reset();
    // The overheads and bubbles hang on the manager's sub-windows, which outlive the room.
    if (CQelUIMgr* ui = CQelUIMgr::TryGet()) {
        for (int slot = 0; slot < CQelUIMgr::kSubWindowCount; ++slot) {
            if (CCtlStatic* window = ui->GetSubWindow(slot)) window->RemoveAllChildren();
        }
    }
    if (m_pCamera) CCameraMgr::Get().ClearCamera();
}

void CRoomCast::Build(const CastOptions& options) {
    m_options = options;
    for (size_t slot = 0; slot < kPlaceCount; ++slot) m_drawOrder[slot] = static_cast<int>(slot);
    ResetCamera();
    m_pStage = std::make_unique<CStageScene>(SceneId::kRoom);
    CSceneMgr::Get().GetRoot().AddChild(m_pStage->GetNode());
    m_pLight = std::make_unique<CLight>(Vec3{-1, -1, 1}, ColorF{1, 1, 1, 1});
    CSceneMgr::Get().GetRoot().AddChild(*m_pLight);
    CreateOverheads(options.headMarks);
    OnMessage(this, &CRoomCast::OnWalkBC);
    OnMessage(this, &CRoomCast::OnActionAck);
    OnMessage(this, &CRoomCast::OnActionBC);
    OnMessage(this, &CRoomCast::OnPetChatAck);
    OnMessage(this, &CRoomCast::OnPetChatBC);
    OnMessage<PetStatusNotice>([this](const PetStatusNotice& notice) {
        if (CSceneActor* actor = GetActor(notice.place)) actor->m_petMood = {notice.first, notice.second, 0, true};
    });
    OnMessage(this, &CRoomCast::OnPetStatusAck);
    // The server forgets a pet that is not said to be about.
    Every(kPetKeepAliveMs, [] {
        const CPlayerInfo* own = OwnPlayer();
        if (own && own->GetCurPet()) Send(PetStatusReq{});
    });
    OnMessage<RoomPetNotice>(
        [this](const RoomPetNotice& notice) { UpdatePet(notice.place, notice.pet.m_nCode != kNoPet); });
    OnMessage<OwnRecordAck>([this] { UpdatePet(CRoomData::Get().m_byOwnSlot, true); });
    // A figure must not outlive its record.
    Listen(CPlayerInfoMgr::Get().m_onRemoving, [this](const CPlayerInfo& player) {
        for (size_t slot = 0; slot < kPlaceCount; ++slot) {
            if (m_players[slot] == &player) Remove(slot);
        }
    });
    BuildActors();
}

void CRoomCast::ResetCamera() {
    m_pCamera = std::make_unique<CCamera>(kCameraEye, kCameraTarget);
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
}

void CRoomCast::CreateOverheads(bool headMarks) {
    const CPackScope pack(kUiPack);
    const CUIFolderScope folder("Room\\");
    for (size_t slot = 0; slot < kPlaceCount; ++slot) {
        CCtlStatic* window = CQelUIMgr::Get().GetSubWindow(static_cast<int>(slot));
        if (!window) continue;
        Overhead& head = m_overheads[slot];
        head.anchor = CreateChild<CCtlStatic>(*window, "empty.an", Rect{-50, -50, 50, 0});
        head.anchor.Hide();
        if (CCtlStatic* anchor = head.anchor.Get()) {
            head.name = AddLabel(*anchor, {-50, -50, 50, 0}, true, OutlineKind::Thick, kBlack);
            head.level = AddLabel(*anchor, {-50, -35, 50, 15}, true, OutlineKind::Thick, kBlack);
            head.title = AddLabel(*anchor, {-50, -65, 50, -15}, false, OutlineKind::Shadow, 0xff2b2b2b);
            if (headMarks) {
                head.emblem = CreateChild<CCtlLabel>(*anchor, "empty.an", kEmblemRect);
                for (size_t badge = 0; badge < head.badges.size(); ++badge)
                    head.badges[badge] = CreateChild<CCtlLabel>(*anchor, "empty.an", kBadgeRects[badge]);
            }
            const CUIFolderScope arrows("Arrow\\");
            head.arrow = CreateChild<CCtlLabel>(*anchor, "arrow.an", Rect{-10, -65, 10, -45});
            head.arrow.Hide();
        }
        if (slot >= kSeatCount) continue;
        if (auto bubble = CChatBubble::ForSeat(*window)) m_bubbles[slot] = &window->AddChild(std::move(bubble));
    }
}

void CRoomCast::BuildActors() {
    const CRoomData& room = CRoomData::Get();
    for (size_t slot = 0; slot < kPlaceCount; ++slot) {
        if (!room.GetPlayer(slot)) {
            Remove(slot);
        } else if (!m_actors[slot] || m_players[slot] != room.GetPlayer(slot)) {
            Rebuild(slot);
        }
    }
    UpdateIdleMotions();
}

void CRoomCast::Rebuild(size_t place) {
    CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!player || !m_pStage) return;
    Remove(place);
    // The mascot's motions are those its name chooses, loaded before its figure is built, whether it was there when
    // the room opened or came later. Those of the first mascot stay for the room's later ones.
    if (m_options.stageMatch && place == 0) CMotionDb::Get().LoadMascotMotions(player->m_szName);
    const CPackScope pack(AvatarPack::kPlayers);
    std::unique_ptr<CAvatar> avatar = CreateRoomFigure(*player, {.wingModels = true});
    if (!avatar) return;
    auto actor = std::make_unique<CSceneActor>(*player, std::move(avatar), &m_pStage->GetWalkMask(), SceneId::kRoom);
    // The actor has taken every flag of the record; the match rooms keep only theirs, before anything plays.
    actor->m_styles.flags &= NewFigureSwitches(m_options);
    actor->m_bOwn = place == CRoomData::Get().m_byOwnSlot;
    actor->m_extraWindow = m_overheads[place].anchor.Get();
    actor->onBothDoubleClick.Add(Lifetime(), [this, place](CSceneActor&) { QueueActorEventA(place); });
    actor->onActorClick.Add(Lifetime(), [this, place](CSceneActor&) { QueueActorEventB(place); });
    actor->onPetClick.Add(Lifetime(), [this, place](CSceneActor&) { QueueActorEventC(place); });
    if (place < kSeatCount) {
        if (CChatBubble* bubble = m_bubbles[place].Get()) {
            bubble->Clear();
            const Color color = player->IsMale() ? kBlueBubble : kRedBubble;
            bubble->SetTextColor(color);
            actor->AttachNameWindow(*bubble);
        }
    }
    CSceneMgr::Get().GetRoot().AddChild(*actor->GetAvatar());
    if (CAvatar* pet = actor->GetPetAvatar()) CSceneMgr::Get().GetRoot().AddChild(*pet);
    // The stage shows the figure and its pet only: a baby would leave its name floating over the floor alone.
    actor->ReleaseBaby();
    m_actors[place] = std::move(actor);
    m_players[place] = player;
    ShowOverhead(place);
    Place(place);
}

void CRoomCast::Redress(size_t place, RedressCause cause) {
    CSceneActor* actor = GetActor(place);
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    CAvatar* avatar = actor ? actor->GetAvatar() : nullptr;
    if (!avatar || !player || m_players[place] != player) return;
    avatar->ReleaseParts();
    {
        const CPackScope pack(AvatarPack::kPlayers);
        DressAvatar(*player, *avatar);
    }
    // The stage match's figures keep the switches they were built with.
    if (cause == RedressCause::Outfit && !m_options.stageMatch) CopySwitches(*actor, *player, kDressSwitches);
}

void CRoomCast::Remove(size_t place) {
    if (place >= kPlaceCount) return;
    if (place < kSeatCount) {
        if (CChatBubble* bubble = m_bubbles[place].Get()) bubble->Clear();
    }
    if (m_actors[place]) m_actors[place]->SetLabelsVisible(false);
    m_actors[place].reset();
    m_players[place] = nullptr;
    m_overheads[place].anchor.Hide();
    m_overheads[place].arrow.Hide();
}

void CRoomCast::ShowOverhead(size_t place) {
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    Overhead& head = m_overheads[place];
    if (!player) return;
    head.anchor.Show();
    head.name.SetText(player->m_szName);
    head.level.SetText(OverheadLevelText(player->m_wLevel));
    SetTeamColor(place, player->m_byTeam);
    SetTitle(place, player->m_byTitle, false);
    head.arrow.SetVisible(place == CRoomData::Get().m_byOwnSlot);
    ShowHeadMarks(head, *player);
}

void CRoomCast::ShowHeadMarks(Overhead& head, const CPlayerInfo& player) const {
    if (!head.emblem.Get()) return;
    PictureFrames emblems, tips;
    CUIPicMgr::Get().GetPic(kEmblems, &emblems);
    CUIPicMgr::Get().GetPic(kPlantTips, &tips);
    if (!emblems.empty()) {
        const PictureRecord& emblem =
            emblems[EmblemFrameOf(player.m_bFamilyMember, player.m_wFamilyEmblem, emblems.size())];
        head.emblem.With([&](CCtlLabel& label) { label.SetFrame(emblem); });
    }
    const PictureRecord empty = CUIPicMgr::Get().GetPic("Room\\empty.an");
    for (size_t badge = 0; badge < head.badges.size(); ++badge) {
        // A badge without its tip is emptied, so that none of a former occupant's tips stays over a newcomer.
        const std::optional<size_t> frame = PlantTipFrameOf(badge, player.m_abyPlantTip);
        const PictureRecord& shown = frame && *frame < tips.size() ? tips[*frame] : empty;
        head.badges[badge].With([&](CCtlLabel& label) { label.SetFrame(shown); });
    }
}

void CRoomCast::UpdatePet(size_t place, bool show) {
    CSceneActor* actor = GetActor(place);
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!actor) return;
    actor->ReleasePet();
    const CPetInfo* pet = player ? player->GetCurPet() : nullptr;
    if (!show || !player) return;
    if (pet) {
        actor->SetPet(*pet);
        actor->CreatePet();
    }
    // The owner greets the pet with a stand, once; the stage match's with the plain one whatever its pose.
    const int list = actor->IsPoseLocked() && !m_options.stageMatch ? kPosedPetList : MotionList::kStand;
    if (CAvatar* avatar = actor->GetAvatar())
        avatar->PlayMotion(CMotionDb::Get().GetRandomMotion(list, player->IsMale()), false, true);
    if (CAvatar* model = actor->GetPetAvatar()) CSceneMgr::Get().GetRoot().AddChild(*model);
}

void CRoomCast::SetTeamColor(size_t place, Team team) {
    if (place >= kPlaceCount) return;
    m_overheads[place].name.SetTextColor(TeamColor(team));
    m_overheads[place].level.SetTextColor(TeamColor(team));
}

void CRoomCast::SetTitle(size_t place, uint8_t title, bool bold) {
    if (place >= kPlaceCount) return;
    const TitleLook look = TitleOf(title);
    m_overheads[place].title.With([&](CCtlLabel& label) {
        label.SetFontHeight(14);
        if (bold) label.SetBold();
        label.SetTextColor(look.color);
        label.SetShadow(OutlineKind::Shadow, look.shadow);
        label.SetText(look.text);
    });
}

void CRoomCast::Place(size_t place) {
    CSceneActor* actor = GetActor(place);
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!actor || !player) return;
    if (place < kSeatCount) {
        actor->SetPosition(player->m_pose.position + Vec3{0, kSeatLift, 0});
        ApplyWalkState(place);
        return;
    }
    // A spectator's figure is not stepped as a walker's is, so the avatar is put on the place with the actor.
    actor->SetPosition(SpectatorPosition(place));
    if (CAvatar* avatar = actor->GetAvatar()) avatar->SetPosition(SpectatorPosition(place));
    // A spectator watches without its pet, whose name goes with it.
    if (CAvatar* pet = actor->GetPetAvatar()) pet->m_bVisible = false;
    actor->SetLabelsVisible(false);
    // A figure that moves already keeps its motion; one that stands still loops one of its idle motions. The stage
    // match's spectator without a preset outfit plays one plain stand, once.
    if (CAvatar* avatar = actor->GetAvatar(); avatar && !avatar->GetMotionPlayer().IsPlaying()) {
        const bool once = m_options.stageMatch && player->m_byMotionStyle == kNoPresetOutfit;
        const int list = once ? MotionList::kStand : SpectatorIdleList(*player);
        avatar->PlayMotion(CMotionDb::Get().GetRandomMotion(list, player->IsMale()), !once, true);
    }
    if (actor->m_bOwn) {
        m_vView = SpectatorView::ClampViewPosition(SpectatorPosition(place));
        ApplyViewPosition(m_vView);
    }
}

void CRoomCast::UpdateIdleMotions() {
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
        CSceneActor* actor = GetActor(seat);
        CAvatar* avatar = actor ? actor->GetAvatar() : nullptr;
        if (player && avatar && !avatar->GetMotionPlayer().IsPlaying()) PlayIdleMotion(seat, *avatar, *player);
    }
}

void CRoomCast::PlayIdleMotion(size_t seat, CAvatar& avatar, const CPlayerInfo& player) {
    // The stage match's mascot stands in the mascot's own motions, and in none while they are not loaded.
    const bool mascot = m_options.stageMatch && seat == 0;
    MotionPtr motion = mascot ? CMotionDb::Get().GetRandomMascotIdleMotion()
                              : CMotionDb::Get().GetRandomMotion(SeatIdleList(player), player.IsMale());
    if (motion) avatar.PlayMotion(std::move(motion), false, true);
}

CSceneActor* CRoomCast::GetOwnActor() const {
    return GetActor(CRoomData::Get().m_byOwnSlot);
}

void CRoomCast::Update() {
    if (!m_pStage) return;
    m_pStage->Update();
    if (m_bPolledKeys) UpdateKeys();
    else LetGoOfUnheldArrow();
    if (CRoomData::Get().IsSpectator()) UpdateView();
    else UpdateOwnWalk();
    UpdateActors();
    SortDrawOrder();
    ProcessActorClicks();
    if (!m_isLeaving()) UpdateIdleMotions();
}

void CRoomCast::ProcessActorClicks() {
    const auto nearest = [this](const std::vector<size_t>& places, auto figureOf) {
        size_t chosen = places.front();
        for (const size_t place : places) {
            const CSceneActor* actor = GetActor(place);
            const CSceneActor* best = GetActor(chosen);
            if (actor && (!best || (actor->*figureOf)().depth < (best->*figureOf)().depth)) chosen = place;
        }
        return chosen;
    };
    // A listener may change the figures, so the queues are emptied first.
    const std::vector<size_t> menus = std::exchange(m_actorEventsB, {});
    const std::vector<size_t> doubles = std::exchange(m_actorEventsA, {});
    const std::vector<size_t> pets = std::exchange(m_actorEventsC, {});
    if (!menus.empty()) OnFigureMenu.Invoke(nearest(menus, &CSceneActor::GetFigure));
    if (!doubles.empty()) OnFigureDoubleClick.Invoke(nearest(doubles, &CSceneActor::GetFigure));
    if (!pets.empty()) OnPetMenu.Invoke(nearest(pets, &CSceneActor::GetPetFigure));
}

void CRoomCast::OnActionAck(const ActionAck& ack) {
    if (ack.result == 0) PlayAction(CRoomData::Get().m_byOwnSlot, ack.action);
}

void CRoomCast::OnPetChatAck(const PetWordAck& ack) {
    CSceneActor* own = GetOwnActor();
    const CPlayerInfo* player = CRoomData::Get().GetPlayerInOwnPlace();
    const CPetInfo* pet = player ? player->GetCurPet() : nullptr;
    if (ack.result != 0 || !own || !pet) return;
    if (const std::string_view word = PetActionWord(pet->m_nKind, ack.value); !word.empty()) own->DoChatCommand(word);
}

void CRoomCast::OnPetChatBC(const PetWordNotice& notice) {
    for (size_t seat = 0; seat < kSeatCount; ++seat) {
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(seat);
        if (!player || player->m_szName != notice.name) continue;
        const CPetInfo* pet = player->GetCurPet();
        const std::string_view word = pet ? PetActionWord(pet->m_nKind, notice.word) : std::string_view{};
        if (CSceneActor* actor = GetActor(seat); actor && !word.empty()) actor->DoChatCommand(word);
        return;
    }
}

void CRoomCast::OnPetStatusAck(const PetStatusAck& ack) {
    if (CPlayerInfo* own = CRoomData::Get().GetPlayerInOwnPlace()) own->ApplyPetStatus(ack);
    if (CSceneActor* actor = GetOwnActor()) actor->m_petMood = {ack.mood, ack.satiety, 0, true};
}

void CRoomCast::OnActionBC(const ActionNotice& notice) {
    PlayAction(notice.place, notice.action);
}

void CRoomCast::PlayAction(size_t place, uint8_t action) {
    CSceneActor* actor = GetActor(place);
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (!actor || !player) return;
    actor->PlayAction(action, player->IsMale());
    // The pause before the next chat motion runs from the server's answer, not from the request.
    actor->m_nLastActionTime = NormalTimer().Now();
}

void CRoomCast::UpdateActors() {
    const Vec3 eye = CCameraMgr::Get().GetActiveCamera().GetEye();
    const bool dialogOpen = CQelUIMgr::Get().IsDialogOpen();
    for (size_t slot = 0; slot < kPlaceCount; ++slot) {
        // A handler of the mouse may remove the figure.
        CSceneActor* actor = m_actors[slot].get();
        if (!actor) continue;
        actor->UpdateEffects();
        if (slot < kSeatCount) {
            actor->UpdateMovement();
            actor->Update();
            for (const SeatStep step : SeatStepsOf(m_options, slot)) {
                switch (step) {
                case SeatStep::Motions: actor->UpdateMotions(); break;
                case SeatStep::PetExpression: actor->UpdatePetExpression(); break;
                }
            }
        } else {
            const Vec2 head = actor->GetHeadScreenPosition();
            m_overheads[slot].anchor.SetPosition(head.x, head.y);
        }
        if (m_options.figureTrails) UpdateTrails(*actor, m_players[slot]);
        const bool near = actor->GetPosition().z - eye.z < kNearestDrawn;
        if (CAvatar* avatar = actor->GetAvatar()) avatar->m_bVisible = !near;
        if (slot < kSeatCount) m_bubbles[slot].SetVisible(!near);
        if (!dialogOpen) actor->UpdateMouseHover();
    }
}

void CRoomCast::UpdateTrails(CSceneActor& actor, const CPlayerInfo* player) {
    actor.UpdateHandTrail();
    actor.UpdateItemTrail();
    actor.UpdateTimedEffect();
    if (const size_t sparkles = player ? CloudSparklesOf(player->m_anEquip[CPlayerInfo::kWingSlot]) : 0)
        actor.UpdatePelvisSparkles(sparkles);
}

void CRoomCast::HearKeysFrom(const CtlHandle<>& catcher) {
    m_bPolledKeys = false;
    Listen(catcher, &CCtlBase::OnKeyDown, [this](int key, int, CCtlBase*) { OnKeyDown(key); });
    Listen(catcher, &CCtlBase::OnKeyUp, [this](int key, int, CCtlBase*) { OnKeyUp(key); });
}

void CRoomCast::UpdateKeys() {
    // Read this way, a dialog that opens or a line of chat begun lets go of every arrow.
    const CInputMgrDInput& input = CInputMgrDInput::Get();
    const bool ignored = CQelUIMgr::Get().IsDialogOpen() || m_isTyping();
    for (uint8_t direction = 0; direction < std::size(kArrowKeys); ++direction) {
        const bool held = input.WasKeyDown(kArrowKeys[direction]) && !ignored;
        if (held == m_keysHeld[direction]) continue;
        m_keysHeld[direction] = held;
        if (held) PressArrow(direction);
        else ReleaseKey(direction);
    }
}

void CRoomCast::OnKeyDown(int key) {
    // While the player types, the keys are the chat's alone.
    if (CQelUIMgr::Get().IsDialogOpen() || m_isTyping()) return;
    if (const std::optional<uint8_t> arrow = ArrowOf(key)) PressArrow(*arrow);
}

void CRoomCast::OnKeyUp(int key) {
    // A key let go over a dialog leaves the walk or the view as they are while the dialog stays.
    if (!CQelUIMgr::Get().IsDialogOpen()) ReleaseKey(ArrowOf(key));
}

void CRoomCast::LetGoOfUnheldArrow() {
    // The room does not hear a key let go over a dialog, nor one that something above it kept from it. Once it hears
    // its keys again, the arrow that walks the figure or moves the view, if it is no longer held, lets go as its key
    // up would have, rather than leave the figure walking with no key held.
    if (CQelUIMgr::Get().IsDialogOpen()) return;
    std::optional<uint8_t> arrow = m_walkDir;
    if (CRoomData::Get().IsSpectator()) arrow = m_bViewMoving ? std::optional(m_nViewDir) : std::nullopt;
    if (arrow && !CInputMgrDInput::Get().WasKeyDown(kArrowKeys[*arrow])) ReleaseKey(arrow);
}

void CRoomCast::PressArrow(uint8_t direction) {
    if (CRoomData::Get().IsSpectator()) {
        if (!m_bViewMoving) m_nViewTime = LocalTime().Now();
        m_nViewDir = direction;
        m_bViewMoving = true;
        return;
    }
    m_walkDir = direction;
    StopOwnWalk();
    m_bWalkKeyDown = true;
}

void CRoomCast::ReleaseKey(std::optional<uint8_t> arrow) {
    // Any key let go stops a spectator's view; a seat's walk stops only for the arrow that it follows.
    if (CRoomData::Get().IsSpectator()) {
        m_bViewMoving = false;
    } else if (arrow && m_walkDir == arrow) {
        m_walkDir.reset();
        StopOwnWalk();
    }
}

void CRoomCast::StartOwnWalk(uint8_t direction) {
    CSceneActor* actor = GetOwnActor();
    if (!actor || CRoomData::Get().IsSpectator() || actor->IsWalking() || actor->m_bWalkRequest) return;
    if (actor->IsActionLocked() || actor->IsPoseLocked()) return;
    actor->StartWalk(static_cast<WalkDirection>(direction));
    actor->m_bWalkRequest = true;
    ReportWalk(direction, kWalkStart);
}

void CRoomCast::StopOwnWalk() {
    CSceneActor* actor = GetOwnActor();
    if (!actor || CRoomData::Get().IsSpectator() || !(actor->IsWalking() || actor->m_bWalkRequest)) return;
    actor->UpdateWalk(actor->GetPosition());
    actor->m_bWalkRequest = false;
    ReportWalk(DirectionOfFacing(actor->m_fFacing), kWalkStop);
}

void CRoomCast::UpdateOwnWalk() {
    CSceneActor* actor = GetOwnActor();
    if (!actor) return;
    if (!m_walkDir) return StopOwnWalk();
    if ((actor->IsWalking() && actor->m_bWalkRequest) || !m_bWalkKeyDown) return;
    actor->UpdateWalk(actor->GetPosition());
    ReportWalk(DirectionOfFacing(actor->m_fFacing), kWalkStop);
    m_bWalkKeyDown = false;
    StopOwnWalk();
    StartOwnWalk(*m_walkDir);
}

void CRoomCast::ReportWalk(uint8_t direction, uint8_t kind) {
    const CSceneActor* actor = GetOwnActor();
    Send(WalkReq{{.direction = direction, .kind = kind, .position = actor->GetPosition()}});
}

void CRoomCast::UpdateView() {
    if (!m_bViewMoving) return;
    const uint32_t now = LocalTime().Now();
    const Vec3 previous = m_vView;
    m_vView = SpectatorView::Move(m_vView, m_nViewDir, now - m_nViewTime);
    m_nViewTime = now;
    ApplyViewPosition(previous);
}

void CRoomCast::ApplyViewPosition(const Vec3& previous) {
    CCamera& camera = CCameraMgr::Get().GetActiveCamera();
    const Vec3 eye = camera.GetEye();
    camera.SetEye({m_vView.x, eye.y + (m_vView.y - previous.y), eye.z + (m_vView.z - previous.z)});
    camera.SetTarget({m_vView.x, m_vView.y + 50, m_vView.z});
}

void CRoomCast::SortDrawOrder() {
    SortByDepth(m_drawOrder, [this](int slot) -> std::optional<float> {
        const CSceneActor* actor = GetActor(static_cast<size_t>(slot));
        if (!actor) return std::nullopt;
        return actor->GetFigure().depth;
    });
    CQelUIMgr::Get().SetSubWindowOrder(m_drawOrder);
}

void CRoomCast::OnWalkBC(const WalkNotice& notice) {
    CPlayerInfo* player = CRoomData::Get().GetPlayer(notice.place);
    if (notice.place >= kSeatCount || !player || notice.place == CRoomData::Get().m_byOwnSlot) return;
    player->m_pose = notice.pose;
    ApplyWalkState(notice.place);
}

void CRoomCast::ApplyWalkState(size_t place) {
    CSceneActor* actor = GetActor(place);
    const CPlayerInfo* player = CRoomData::Get().GetPlayer(place);
    if (place >= kSeatCount || !actor || !player || actor->m_bOwn) return;
    const WalkPose& pose = player->m_pose;
    const auto direction = static_cast<WalkDirection>(pose.direction);
    if (pose.kind == kWalkStart) {
        actor->SetPosition(pose.position);
        actor->StartWalk(direction);
    } else if (pose.kind == kWalkStop) {
        actor->SetFacing(direction);
        actor->UpdateWalk(pose.position);
    }
}
