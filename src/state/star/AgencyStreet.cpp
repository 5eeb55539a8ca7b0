/*
 * Runs the street before the agency: the stage with its camera and light, the stars on show and
 * the customers walking past. CompanyInfoAck builds the scene, StarRefreshAck sets how many walk
 * and how fast, and CustomerListAck supplies who they are. On each update StepWalker moves every
 * active walker through its stages, from a to the shop at b and on to c, then MoveWalker places it
 * by the time spent on the leg. In the own agency walkers also buy, carry labels and take clicks;
 * in a friend's they only walk. Purchases work on the star table, company record and slot controls
 * that CAgencyPanel fills.
 */
#include "state/star/AgencyStreet.h"

#include <numeric>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/ResultTexts.h"
#include "2DControl/effects/TweenEffects.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "dialog/star/ApproveDlg.h"
#include "dialog/star/CustomerDlg.h"
#include "scene/stage/StageScene.h"
#include "sound/PlaySE.h"
#include "state/common/DrawOrder.h"
#include "state/star/StateSuperStar.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/input/KeyMapper.h"
#include "system/render/Camera.h"
#include "system/render/CameraMgr.h"
#include "system/render/Light.h"
#include "system/render/ResourceMgr.h"
#include "system/render/SceneMath.h"
#include "system/render/SceneMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr Vec3 kCameraEye{0, 100, -560}, kCameraTarget{0, 60, 400};
constexpr Vec3 kLightDirection{-1, -1, 1};
constexpr float kStarScale = 1.1f;
constexpr std::string_view kStarIdle = "mingxing01_m_wait.mot";
constexpr std::string_view kCustomerWalk = "04000001_walk.mot";
constexpr std::string_view kHeadBone = "Bip01_Head";
constexpr float kHeadLift = 15;
/// Past this depth a walker is too near the camera for its pictures.
constexpr float kLabelDepth = 60;
// The number of StarName_ and Progress_ controls that a purchase goes through.
constexpr size_t kShelves = 10;
constexpr int kSaleSound = 345, kServeSound = 344;
constexpr size_t kWishTech = 6;
// The whole run of the rising picture: two rises of half this time each, under a fade that lasts
// all of it.
constexpr uint32_t kAddPictureMs = 4000;
/// Where the overhead boxes stand from the point above the head.
constexpr Point kLevelBoxOffset{-60, -20}, kAddBoxOffset{-45, -20};

constexpr std::string_view kHappy = "StateSuperStar\\lab_happy.an";
constexpr std::string_view kUnhappy = "StateSuperStar\\lab_unhappy.an";
constexpr std::string_view kSigning = "StateSuperStar\\lab_sign.an";
constexpr std::string_view kAddPicture = "StateSuperStar\\gif_jiamanyizhi_2.an";

const CResultTexts kStreetTexts{
    {1, "该明星不存在"}, {2, "明星在其他状态, 只有空闲状态可以参加签售"}, {3, "签售人数已满(最高4人)"}};
const CResultTexts kBuyTexts{{1, "M币不足"}, {2, "数据库错误"}, {3, "类型错误"}};

// Callers pass the walking speed as the tolerance, so faster walkers get a wider band around a
// point and do not step over it.
bool Near(float a, float b, float within) {
    return std::abs(a - b) <= within;
}

Point ProjectPoint(const Vec3& point) {
    const CCameraMgr& cameras = CCameraMgr::Get();
    const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
    return {TruncToInt(at.x), TruncToInt(at.y)};
}

}  // namespace

// Takes the walker back to the start of its path with nothing bought. What it leaves alone matters
// too: entered stays true, so the head start is given only once, and labelHidden and the overhead
// boxes are the caller's concern.
void StreetWalker::Recycle() {
    legOneStarted = legTwoRequested = reachedShop = passedSigning = false;
    happy = served = false;
    bought = {};
    model.reset();
    position = kStreetPaths[static_cast<size_t>(number)].a;
}

CAgencyStreet::CAgencyStreet(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {
    // Each entry is a sub-window number, which is also the number of the walker whose labels hang
    // in it.
    std::iota(m_drawOrder.begin(), m_drawOrder.end(), 0);
    for (int i = 0; i < kMaxWalkers; ++i) {
        // The number picks the walker's path and sub-window and stays fixed; Recycle relies on it.
        m_walkers[static_cast<size_t>(i)].number = i;
        m_walkers[static_cast<size_t>(i)].position = kStreetPaths[static_cast<size_t>(i)].a;
    }
    OnMessage(this, &CAgencyStreet::OnCustomerList);
    OnMessage(this, &CAgencyStreet::OnServed);
    OnMessage(this, &CAgencyStreet::OnSatisfactionBought);
    OnMessage(this, &CAgencyStreet::OnStreetResult);
    OnMessage<CompanyInfoAck>([this](const CompanyInfoAck& ack) {
        // The stage depends on the company's level, so it is built on this reply and not in the
        // constructor.
        if (ack.result == 0) BuildStreetScene();
    });
    OnMessage<StarRefreshAck>([this](const StarRefreshAck& ack) {
        if (ack.result == 0) SetWalkerCount(ack.popularity);
    });
    OnMessage<SatisfactionPush>([this](const SatisfactionPush& push) {
        // The server's figure replaces the one that ShowServed counts down locally.
        if (SuperStarCompanyInfo* company = m_screen.Company()) company->satisfaction = push.satisfaction;
    });
}

CAgencyStreet::~CAgencyStreet() {
    for (StreetWalker& walker : m_walkers) {
        walker.model.reset();
        // The pictures hang on the UI manager's sub-windows, which outlive the screen.
        for (CCtlStatic* box : {walker.levelBox.Get(), walker.addBox.Get()}) {
            if (box) box->RemoveFromParent();
        }
    }
    m_stars.clear();
    // The camera manager was given a plain pointer to m_pCamera, which is freed right after this
    // body, so the manager has to let go of it first.
    if (m_pCamera) CCameraMgr::Get().ClearCamera();
}

void CAgencyStreet::BuildStreetScene() {
    const SuperStarCompanyInfo* company = m_screen.Company();
    // All models go with the old scene. Customers and stars come back through OnCustomerList, as
    // CAgencyPanel asks for the list on the same reply.
    for (StreetWalker& walker : m_walkers) walker.model.reset();
    m_stars.clear();
    m_pStage.reset();
    m_pLight.reset();
    CSceneMgr::Get().Clear();
    CQelUIMgr::Get().FadeBack();
    m_pCamera = std::make_unique<CCamera>(kCameraEye, kCameraTarget);
    CCameraMgr::Get().ChangeCamera(m_pCamera.get());
    // Without a company the street of level 0 is built.
    m_pStage = std::make_unique<CStageScene>(StreetSceneOfLevel(company ? company->level : 0));
    CSceneMgr::Get().GetRoot().AddChild(m_pStage->GetNode());
    m_pLight = std::make_unique<CLight>(kLightDirection, ColorF{1, 1, 1, 1});
    CSceneMgr::Get().GetRoot().AddChild(*m_pLight);
}

void CAgencyStreet::Bind() {
    OnClick("shortcut", [this] { OnShortcut(); });
}

// Rebuilds every figure from the star table, so it has to run again whenever a star's state or the
// company on screen changes.
void CAgencyStreet::BuildStarActors() {
    m_stars.clear();
    const SuperStarCompanyInfo* company = m_screen.Company();
    if (!company) return;
    CSuperStarData& data = CSuperStarData::Get();
    const std::string owner = company->ownerName;
    size_t spot = 0;
    // Stops at the last star or the last free spot, whichever comes first; stars on show beyond
    // the spots get no figure.
    for (size_t i = 0; i < data.GetStarCount(owner) && spot < kStarSpots.size(); ++i) {
        const StarInfo* star = data.GetStarAt(owner, i);
        if (!star || star->state != StarState::OnTheStreet) continue;
        StarOutfit outfit{};
        for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
            const int32_t worn = star->wear[StarCostumeType::kFigurePositions[static_cast<size_t>(type)]];
            // Both 0 and kNoItem mean that nothing is worn, and the default for the star's gender
            // takes the place.
            outfit[static_cast<size_t>(type)] =
                worn != 0 && worn != kNoItem ? worn : data.GetDefaultWear(star->gender, type);
        }
        std::unique_ptr<CAvatar> model;
        {
            // The scope ends at the closing brace, so the figure and the motion below are each
            // loaded under a pack of their own.
            const CPackScope pack(AvatarPack::kStars);
            model = CreateSimpleAvatar(MakeStarFigure(*star, outfit));
        }
        if (!model) continue;
        model->SetScale(kStarScale, kStarScale, kStarScale);
        {
            const CPackScope pack(MotionPack::kStars);
            model->PlayMotion(CResourceMgr::Get().GetMotion(kStarIdle));
        }
        // A spot is used up only here, so stars skipped above leave no gap: if the first star is
        // idle and the second on show, the second stands at spot 0.
        model->SetPosition(kStarSpots[spot++]);
        CSceneMgr::Get().GetRoot().AddChild(*model);
        m_stars.push_back(std::move(model));
    }
}

void CAgencyStreet::SetWalkerCount(int32_t popularity) {
    const int before = m_pace.count;
    // The old pace goes in along with the popularity. When the count falls from 5 to 3, walkers 3
    // and 4 leave below; when it rises from 3 to 5, the same two join.
    m_pace = WalkerPaceFor(popularity, m_pace);
    // A walker that is no longer stepped would stand where it is for good: it leaves the street. One that joins it
    // brings a customer along, if the list has come.
    for (int i = m_pace.count; i < before; ++i) {
        StreetWalker& walker = m_walkers[static_cast<size_t>(i)];
        walker.Recycle();
        walker.levelBox.Hide();
        // Recycle does not reset this. Left true, it would keep SpawnCustomer from showing the box
        // when the walker joins again.
        walker.labelHidden = false;
    }
    for (int i = before; i < m_pace.count; ++i) {
        StreetWalker& walker = m_walkers[static_cast<size_t>(i)];
        // A walker that still has a model keeps its customer.
        if (!walker.model) AssignCustomer(walker);
    }
}

void CAgencyStreet::FillBlankCustomers(int32_t customerCount) {
    m_customers.clear();
    // The count comes from the server: a customer beyond the kinds that exist has nothing to show.
    const int32_t count = std::clamp(customerCount, 0, kCustomerCount);
    // Keys run from 0 to count - 1, with no progress and level 0: a count of 3 gives kinds 0, 1
    // and 2.
    for (int32_t index = 0; index < count; ++index) m_customers[index] = {index, 0, 0};
}

// Expects m_customers to hold the friend's kinds already, as a kind without a record is not
// spawned. The pace is fixed here instead of following popularity.
void CAgencyStreet::WalkFriendCustomers() {
    m_pace = {kFriendWalkers, 1.0f};
    BuildStarActors();
    const SuperStarCompanyInfo* company = m_screen.Company();
    const int32_t kinds = company ? company->customerCount : 0;
    for (int i = 0; i < kFriendWalkers; ++i) {
        if (kinds <= 0) continue;  // A company without customers has none to walk.
        // The test above also keeps this from dividing by zero.
        const int32_t drawn = Rand() % kinds;
        // The draw uses the company's raw count, while FillBlankCustomers clamps its own. A kind
        // past the last one that exists has no record, and the walker then goes without a new
        // customer.
        if (!m_customers.contains(drawn)) continue;
        StreetWalker& walker = m_walkers[static_cast<size_t>(i)];
        walker.index = drawn;
        walker.level = 0;
        SpawnCustomer(walker);
    }
}

void CAgencyStreet::OnCustomerList(const CustomerListAck& ack) {
    if (ack.result != 0) return;
    m_customers.clear();
    for (const CustomerRow& row : ack.customers) m_customers[row.index] = row;
    BuildStarActors();
    // Walkers keep their customers while a dialog is open or a new customer has just been
    // announced; otherwise a list asked for in mid-walk would swap them before the player's eyes.
    if (!m_screen.GetAgencyDialog() && !m_bNewCustomer) AssignWalkers();
}

void CAgencyStreet::AssignWalkers() {
    for (int i = 0; i < m_pace.count; ++i) AssignCustomer(m_walkers[static_cast<size_t>(i)]);
}

void CAgencyStreet::AssignCustomer(StreetWalker& walker) {
    const std::optional<int32_t> drawn = DrawCustomerKey(m_customers, [] { return Rand(); });
    // With nothing to draw the walker is left as it is. After Recycle that means it walks on
    // without a model, and the steps below allow for that.
    if (!drawn) return;
    walker.index = *drawn;
    walker.level = m_customers[*drawn].level;
    SpawnCustomer(walker);
}

void CAgencyStreet::SpawnCustomer(StreetWalker& walker) {
    walker.model = CreateCustomerModel(walker.index);
    if (walker.model) {
        {
            const CPackScope pack(MotionPack::kCustomers);
            walker.model->PlayMotion(CResourceMgr::Get().GetMotion(kCustomerWalk), true);
        }
        // The walker's present position is used, not the path's start, because a customer can be
        // assigned to one already on its way.
        walker.model->SetPosition(walker.position);
        CSceneMgr::Get().GetRoot().AddChild(*walker.model);
    }
    // Labels serve only the own agency, where customers can be clicked.
    if (!m_screen.IsOwnAgency()) return;
    // The boxes are made once per walker and reused for each later customer.
    if (!walker.levelBox) CreateOverhead(walker);
    // A walker too near the camera keeps its box hidden; StepWalker shows it again when the depth
    // allows.
    if (!walker.labelHidden) walker.levelBox.Show();
    SetLevelPicture(walker, CustomerLevelPicture(walker.level));
}

void CAgencyStreet::CreateOverhead(StreetWalker& walker) {
    CCtlStatic* window = CQelUIMgr::Get().GetSubWindow(walker.number);
    if (!window) return;
    const CPackScope pack(kUiPack);
    const CUIFolderScope folder("StateSuperStar\\");
    CCtlStatic* box = CreateChild<CCtlStatic>(*window, "", Rect{0, 0, 128, 25});
    if (!box) return;
    // Stored before the rest is made. SpawnCustomer tests only this handle, so a failure further
    // down is not tried again.
    walker.levelBox = box;
    walker.levelPicture = CreateChild<CCtlStatic>(*box, "CustomerLv1.an", Rect{0, 0, 128, 25});
    CCtlStatic* addBox = CreateChild<CCtlStatic>(*window, "", Rect{0, 0, 800, 600});
    walker.addBox = addBox;
    if (!addBox) return;
    // The picture rises from over the head: its box stands left of the head, so the picture stands as far into it.
    const Rect size = CUIPicMgr::Get().GetPic(kAddPicture).rect;
    // The box stands 45 left of the head, so a picture 60 wide starts at 45 - 30 = 15 inside it
    // and is centred over the head.
    const float left = static_cast<float>(-kAddBoxOffset.x - size.Width() / 2);
    CCtlStatic* add = CreateChild<CCtlStatic>(*addBox, "gif_jiamanyizhi_2.an",
                                              Rect::FromSize(static_cast<int>(left), 0, size.Width(), size.Height()));
    walker.addPicture = add;
    if (!add) return;
    // Stays hidden until ShowServed shows it and restarts its effects.
    add->SetVisible(false);
    const EffectTiming rise{.stepPeriod = 20, .duration = kAddPictureMs / 2};
    walker.addEffects[0] =
        &AddEffect<CTransformEffect>(*add, {.start = {left, 0}, .target = {left, -20}, .timing = rise});
    // Takes over where the first rise ends: 0 to -20 in the first two seconds, -20 to -40 in the
    // next two.
    walker.addEffects[1] = &AddEffect<CTransformEffect>(
        *add, {.start = {left, -20},
               .target = {left, -40},
               .timing = {.stepPeriod = 20, .startDelay = kAddPictureMs / 2, .duration = kAddPictureMs / 2}});
    walker.addEffects[2] = &AddEffect<CAlphaBlendEffect>(
        *add, {.startAlpha = 1, .endAlpha = 0, .timing = {.stepPeriod = 20, .duration = kAddPictureMs}});
    // The fade spans the whole run, so its end is the moment to hide the picture. The listener
    // holds a copy of the handle and no reference to the walker.
    Listen(walker.addEffects[2].Get()->OnFinish, [add = walker.addPicture] { add.Hide(); });
}

void CAgencyStreet::SetLevelPicture(StreetWalker& walker, std::string_view picture) {
    walker.levelPicture.SetPicture(picture).Show();
}

void CAgencyStreet::Update() {
    if (m_pStage) m_pStage->Update();
    const bool own = m_screen.IsOwnAgency();
    for (int i = 0; i < m_pace.count; ++i) {
        StreetWalker& walker = m_walkers[static_cast<size_t>(i)];
        // Clicks come before the step, so they are tested against the rectangles of the last
        // placement, which match what the player saw.
        if (own) UpdateWalkerInput(walker);
        StepWalker(walker);
    }
    // StepWalker has to come first, as it sets the leg and the start time that the move is
    // computed from. The labels follow last because they hang on the moved figures.
    MoveWalkers();
    if (own) PlaceWalkerLabels();
}

// Takes a walker through its stages by flags: leg one, the shop, leg two, the signing spot, then
// the end, where it starts over with another customer. Each flag is set once per walk and cleared
// by Recycle, so the effects of a stage do not repeat while the walker is still near the point.
void CAgencyStreet::StepWalker(StreetWalker& walker) {
    const bool own = m_screen.IsOwnAgency();
    const float speed = m_pace.speed;
    const StreetPath& path = kStreetPaths[static_cast<size_t>(walker.number)];
    if (own) {
        if (walker.position.z > kLabelDepth && walker.levelBox.IsVisible()) {
            walker.levelBox.Hide();
            walker.labelHidden = true;
        } else if (walker.labelHidden && walker.position.z <= kLabelDepth - 2 * speed) {
            walker.levelBox.Show();
            walker.labelHidden = false;
        }
    }
    if (!walker.legOneStarted) {
        walker.legStartMs = LocalTime().Now();
        // std::exchange gives the old value, so only a walker's very first leg gets the head
        // start. Moving the start time back puts it part of the way along, by an amount that
        // depends on its number.
        if (!std::exchange(walker.entered, true)) walker.legStartMs -= FirstLegHeadStartMs(walker.number, speed);
        walker.legOneStarted = true;
        walker.legStart = path.a;
        walker.legEnd = path.b;
    } else if (walker.legTwoRequested) {
        // Requested on reaching the shop and taken up on the following step, when the clock starts
        // anew for leg two.
        walker.legStartMs = LocalTime().Now();
        walker.legTwoRequested = false;
        walker.legStart = path.b;
        walker.legEnd = path.c;
    }
    const Vec3& at = walker.position;
    if (!walker.reachedShop && Near(at.x, path.b.x, speed) && Near(at.z, path.b.z, speed)) {
        // Setting reachedShop here is what limits a walk to a single purchase.
        walker.legTwoRequested = walker.reachedShop = true;
        if (own) {
            walker.happy = TryCustomerPurchase(walker);
            SetLevelPicture(walker, walker.happy ? kHappy : kUnhappy);
        }
    }
    if (walker.reachedShop && !walker.passedSigning && IsAtSigningSpot(at, speed)) {
        walker.passedSigning = true;
        // Only a customer who has bought something signs, and only if a star is standing on the
        // street.
        if (own && walker.happy && !m_stars.empty()) SetLevelPicture(walker, kSigning);
    }
    if (Near(at.x, path.c.x, speed) && Near(at.z, path.c.z, speed)) {
        // Must come before AssignCustomer, which places the new model at the walker's position;
        // that has to be the path's start by then.
        walker.Recycle();
        AssignCustomer(walker);
        // SpawnCustomer sets this too, but does not run when no customer could be drawn; the last
        // walk's mood picture would then remain.
        if (own) SetLevelPicture(walker, CustomerLevelPicture(walker.level));
    }
    if (walker.model) walker.model->SetRotationAngles(0, walker.yaw, 0);
}

void CAgencyStreet::MoveWalkers() {
    for (int i = 0; i < m_pace.count; ++i) MoveWalker(m_walkers[static_cast<size_t>(i)]);
}

void CAgencyStreet::MoveWalker(StreetWalker& walker) {
    // The time since legStartMs drives the step, so moving that start changes where on the leg the
    // walker stands.
    const LegStep step = StepAlongLeg({walker.position, walker.yaw}, walker.legStart, walker.legEnd, m_pace.speed,
                                      LocalTime().Now() - walker.legStartMs);
    walker.position = step.position;
    walker.yaw = step.yaw;
    if (walker.model) walker.model->SetPosition(walker.position);
}

void CAgencyStreet::PlaceWalkerLabels() {
    for (int i = 0; i < m_pace.count; ++i) PlaceLabels(m_walkers[static_cast<size_t>(i)]);
    SortByDepth(m_drawOrder, [this](int window) -> std::optional<float> {
        // Sub-windows of walkers that are not active have no depth to be sorted by.
        return window < m_pace.count ? m_walkers[static_cast<size_t>(window)].depth : std::nullopt;
    });
    CQelUIMgr::Get().SetSubWindowOrder(m_drawOrder);
}

void CAgencyStreet::PlaceLabels(StreetWalker& walker) {
    const Bone* bone = walker.model ? walker.model->FindBone(kHeadBone) : nullptr;
    if (!bone) return;
    const Vec3 head = bone->world.Position();
    // Depth along the view axis, used to order the label windows.
    walker.depth = TransformCoord(head, CCameraMgr::Get().GetViewMatrix()).z;
    const Point above = ProjectPoint(head + Vec3{0, kHeadLift, 0});
    // Two points in the world, from 100 above the head to 35 below it and 20 across, are projected
    // to the screen, so the rectangle shrinks as the walker moves away from the camera.
    const Point topLeft = ProjectPoint(head + Vec3{-10, 100, 0}), bottomRight = ProjectPoint(head + Vec3{10, -35, 0});
    walker.hitRect = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    walker.levelBox.SetPosition(static_cast<float>(above.x + kLevelBoxOffset.x),
                                static_cast<float>(above.y + kLevelBoxOffset.y));
    walker.addBox.SetPosition(static_cast<float>(above.x + kAddBoxOffset.x),
                              static_cast<float>(above.y + kAddBoxOffset.y));
}

void CAgencyStreet::UpdateWalkerInput(StreetWalker& walker) {
    const std::vector<UIEvent> events = CKeyMapper::Get().GetEvents();
    for (const UIEvent& event : events) {
        if (event.HasPoint()) UpdateInput(walker, event);
    }
}

void CAgencyStreet::UpdateInput(StreetWalker& walker, const UIEvent& event) {
    const Point point{event.X(), event.Y()};
    bool hit = false;
    // The rectangle is the quick test and the model's own the exact one. A point inside the
    // rectangle that misses the model leaves hover and pressed as they were.
    if (!walker.hitRect.Contains(point)) {
        walker.hover = walker.pressed = false;
    } else if (walker.model && walker.model->HitTest(point.x, point.y)) {
        walker.hover = walker.pressed = false;
        hit = true;
    }
    if (!hit) return;
    switch (event.kind) {
    case EventKind::LeftDown:
        walker.hover = true;
        OnCustomerClick(walker);
        break;
    case EventKind::RightDown: walker.pressed = true; break;
    case EventKind::LeftUp: walker.hover = false; break;
    case EventKind::RightUp: walker.pressed = false; break;
    default: break;
    }
}

// Clicks on customers are ignored while a dialog or message box is up.
bool CAgencyStreet::IsBusy() const {
    return m_screen.GetAgencyDialog() || CQelUIMgr::Get().GetMessageBox();
}

bool CAgencyStreet::TryCustomerPurchase(StreetWalker& walker) {
    SuperStarCompanyInfo* company = m_screen.Company();
    StarTable& stars = CSuperStarData::Get().OwnStars();
    // Both arrays are indexed by slot: an empty slot has a null star and zero stock.
    std::array<StarInfo*, kShelves> shelfStars{};
    std::array<ShelfStock, kShelves> shelves{};
    for (size_t slot = 0; slot < kShelves; ++slot) {
        // The sellers are known by the names on the panel's labels; a name that is not an own star
        // leaves the slot empty.
        shelfStars[slot] = stars.Find(Find<CCtlLabel>(Format("StarName_%d", slot)).GetText());
        if (shelfStars[slot]) shelves[slot] = shelfStars[slot]->stock;
    }
    const std::vector<ShelfSale> sales = PlanPurchase(walker.level, walker.bought, shelves);
    int32_t income = 0;
    for (const ShelfSale& sale : sales) {
        // Not tested for null: this relies on PlanPurchase naming only slots that have stock.
        StarInfo& star = *shelfStars[sale.slot];
        const auto kind = static_cast<size_t>(sale.kind);
        // Counted down locally, with no request sent. The next shelf list and StarRefreshAck
        // overwrite stock and takings with the server's figures.
        star.stock[kind] -= 1;
        Find<CCtlProgressBar>(Format("Progress_%d", sale.slot)).With([&](CCtlProgressBar& bar) {
            bar.SetPos(star.stock[kind]);
            bar.SetText(Format("%d/%d", star.stock[kind], bar.GetMax()));
        });
        // Attributes sit one place below stock: a sale of kind 2 takes from stock[2] and is priced
        // by attr[1]. The kind must therefore be at least 1.
        income = SaturatingAdd(income, CalcSaleIncome(star.attr[kind - 1]));
    }
    // An empty plan makes the customer unhappy, and OnCustomerClick then ignores it for the rest
    // of the walk.
    if (sales.empty()) return false;
    if (company) company->takings = SaturatingAdd(company->takings, income);
    ShowSaleTip(income);
    PlaySE(kSaleSound);
    return true;
}

void CAgencyStreet::ShowSaleTip(int32_t income) {
    ShowCtrl("ProduceTipImage");
    Find<CCtlLabel>("ProduceTip2").SetTextF("%d", income);
    // Restarting lets a sale made while the last tip is still running show its own sum from the
    // beginning.
    for (const char* effect : {"tranwin21", "tranwin22", "AlphaTran2"}) FindEffect(effect).Restart();
}

void CAgencyStreet::PlayTipEffect(int tip) {
    // Tip 0 is window 3, with the effects tranwin31, tranwin32 and AlphaTran3.
    const int window = 3 + tip;
    ShowCtrl(Format("win%d", window));
    for (const std::string& effect :
         {Format("tranwin%d1", window), Format("tranwin%d2", window), Format("AlphaTran%d", window)})
        FindEffect(effect).Restart();
}

void CAgencyStreet::OnCustomerClick(StreetWalker& walker) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (!company || !m_screen.IsOwnAgency() || IsBusy()) return;
    // Only a happy customer below level 4, not yet served and with its label showing, can be
    // served.
    if (!walker.happy || walker.served || walker.labelHidden || walker.level >= 4) return;
    // The stage of the walk decides the service: a satisfaction point between the shop and the
    // signing spot, a wish after it.
    if (walker.reachedShop && !walker.passedSigning) {
        // Nothing is sent and the customer stays unserved, so it can be clicked again once points
        // have been bought.
        if (company->satisfaction == 0) {
            Ask("满意值为零，是否需要购买满意值？", [this] { m_screen.OpenAgencyDialog<CApproveDlg>(); });
            return;
        }
        Send(ServeCustomerReq{walker.index, CustomerService::SatisfactionPoint});
        walker.levelPicture.Hide();
        ShowServed(walker, true);
    } else if (walker.passedSigning) {
        Send(ServeCustomerReq{walker.index, CustomerService::Wish});
        walker.levelPicture.Hide();
        const int32_t reward = CSuperStarCompanyMgr::Get().GetTechValue(kWishTech, 1);
        // Added at once for display; a later StarRefreshAck brings the server's takings.
        company->takings = SaturatingAdd(company->takings, reward);
        ShowSaleTip(reward);
        ShowServed(walker, false);
    }
}

void CAgencyStreet::ShowServed(StreetWalker& walker, bool sound) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (!company || company->satisfaction <= 0 || walker.served) return;
    // Set before anything is shown, so another click on this customer is refused until Recycle
    // clears it.
    walker.served = true;
    walker.addPicture.Show();
    for (const EffectRef<>& effect : walker.addEffects) effect.Restart();
    company->satisfaction -= 1;
    PlayTipEffect(0);
    if (sound) PlaySE(kServeSound);
}

void CAgencyStreet::OnServed(const ServeCustomerAck& ack) {
    if (ack.result != 0) return;
    // The index names a customer kind; one that does not exist, or that the list has not opened, has no record to
    // change.
    if (ack.index < 0 || ack.index >= kCustomerCount) return;
    if (const auto customer = m_customers.find(ack.index); customer != m_customers.end())
        customer->second = {ack.index, ack.progress, ack.level};
    for (StreetWalker& walker : m_walkers) {
        // Every walker of this kind takes the new level, and its next purchase is planned with it.
        if (walker.index == ack.index) walker.level = ack.level;
    }
    // Set before the list is asked for below, so that OnCustomerList sees it and leaves the
    // walkers alone. The next successful answer sets it afresh.
    m_bNewCustomer = ack.newCustomer != 0;
    if (!m_bNewCustomer) return;
    Send(CustomerListReq{});
    Notice("恭喜你，开启新顾客了！", [this] { m_screen.OpenAgencyDialog<CCustomerDlg>(); });
}

void CAgencyStreet::OnSatisfactionBought(const BuySatisfactionAck& ack) {
    if (ack.result != 0) {
        kBuyTexts.Show(ack.result);
        return;
    }
    // Both figures are totals from the server and replace the local ones instead of being added.
    if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = ack.mcoins;
    if (SuperStarCompanyInfo* company = m_screen.Company()) company->satisfaction = ack.satisfaction;
    Notice(Format("购买成功, 当前满意度为:%d, 当前M币为:%d", ack.satisfaction, ack.mcoins));
}

void CAgencyStreet::OnStreetResult(const StreetAck& ack) {
    if (ack.result != 0) {
        kStreetTexts.Show(ack.result);
        return;
    }
    CSuperStarData& data = CSuperStarData::Get();
    if (const StarInfo* star = data.OwnStars().Find(ack.starName)) data.SetStarState(star->id, ack.state);
    // Comes after the state change, as only stars in the OnTheStreet state get a figure. An answer
    // for a star not in the own table changes no state.
    BuildStarActors();
    if (ack.state == StarState::Idle) Notice(Format("明星%s, 已收工,目前处于空闲状态", ack.starName));
    else if (ack.state == StarState::OnTheStreet) Notice(Format("明星%s, 站街成功,请去街上查看", ack.starName));
}

void CAgencyStreet::OnShortcut() {
    if (!m_pStage) return;
    const Point mouse = CInputMgrDInput::Get().GetMousePos();
    // The control reports only that it was clicked, so the mouse position decides: prop 0 is
    // removed when the pick there gives 0, and any other result does nothing.
    if (m_pStage->PickObject(mouse.x, mouse.y) == 0) m_pStage->DetachProp(0);
}
