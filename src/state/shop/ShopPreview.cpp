/*
 * Runs the mall's avatar previews, one view for each gender, together with the pet's bubble and
 * the baby's view. Bind finds the controls and starts the shared context on the player's own
 * gender; Start then dresses the other view and starts the chatter's clock. Update shows a posted
 * pet notice once its delay is over, steps the chatter while the pet tab is on top, and asks for
 * the pet's status when the player cache grants a turn. Views are indexed by gender, 1 for male
 * and 0 for female, so 1 - gender is the other one.
 */
#include "state/shop/ShopPreview.h"

#include "2DControl/controls/CtlButton.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/CompanionBuilder.h"
#include "avatar/motion/MotionLists.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/RecommendMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "net/msg/Pet.h"
#include "sound/PlaySE.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using Ctl2D::CCtlAvtShow;

namespace {

constexpr int32_t kPetTab = 5;
/// Where the previews stand in their view: in its middle, or moved aside where the pet shop shows the pet, and a
/// little smaller beside a pet. The views are tall enough for an avatar half as large again as the view's own.
constexpr float kPreviewX = 0, kPetShopX = -20, kPreviewScale = 1.5f, kBesidePetScale = kPreviewScale * 0.9f;
/// The previews look down on the avatar a little, turned a third of the way to the side.
constexpr float kPitch = -10.0f, kYaw = -30.0f;
constexpr int kCartButtons = 8;
constexpr size_t kRecommendedCount = 3;
constexpr uint32_t kPetNoticeDelayMs = 6000;

// Indexed by PetExpression, so the pictures must keep the enum's order: hungry, full, sad, happy,
// money.
constexpr std::array<const char*, static_cast<size_t>(PetExpression::Count)> kExpressionPictures = {
    "PetExpr\\expr10.an", "PetExpr\\expr9.an", "PetExpr\\expr6.an", "PetExpr\\expr4.an", "PetExpr\\money.an"};

// A row priced in G or M coins needs at least one option in that currency; rows in other
// currencies always pass.
bool IsForSale(const CItemInfo& row) {
    if (row.currency == Currency::GCoins) return !row.gOptions.empty();
    if (row.currency == Currency::MCoins) return !row.mOptions.empty();
    return true;
}

}  // namespace

void CShopPreview::Bind() {
    const CPlayerInfo* own = OwnPlayer();
    // Without an own record the preview falls back to 0, female.
    const int32_t ownGender = own && own->IsMale() ? 1 : 0;
    m_shop.Context().gender = ownGender;
    // The control named AvtMan serves the player's own gender, whichever that is. For a female
    // player it becomes m_views[0], and AvtWoman shows the male avatar.
    m_views[ownGender] = Find<CCtlAvtShow>("AvtMan");
    m_views[1 - ownGender] = Find<CCtlAvtShow>("AvtWoman");
    m_views[ownGender].Show();
    m_views[1 - ownGender].Hide();
    for (const AvtShow& view : m_views) view.With([](CCtlAvtShow& avatar) { avatar.m_bMouseRotation = true; });
    m_petView = Find<CCtlAvtShow>("AvtPet");
    m_babyView = Find<CCtlAvtShow>("AvtBaby");
    m_pBubble = Find<Ctl2D::CCtlStatic>("Bubble");
    m_pBubbleText = Find<Ctl2D::CCtlLabel>("labeltext");
    m_expression = Find("expre");
    for (size_t i = 0; i < kExpressionPictures.size(); ++i)
        CUIPicMgr::Get().GetPic(kExpressionPictures[i], &m_petExprFrames[i]);

    OnClick("male", [this] { OnGenderButton(true); });
    OnClick("female", [this] { OnGenderButton(false); });
    Find<Ctl2D::CCtlButton>(ownGender ? "male" : "female").SetChecked(true);

    PlaceViews(false, false);
    // The full scale has to come before the pet's placing below, which shrinks it from 1.5 to
    // 1.35; the other way round the smaller scale would be lost.
    for (const AvtShow& view : m_views) view.With([](CCtlAvtShow& avatar) { avatar.SetViewScale(kPreviewScale); });
    if (m_shop.TryOn().ShowPlayerPet()) PlaceViews(false, true);
    m_petView.Hide();
    m_expression.Hide();
    m_pBubble.Hide();
    ShowBaby();
}

void CShopPreview::ShowBaby() {
    const CPlayerInfo* own = OwnPlayer();
    // Hidden first, so that the view stays hidden when the checks below find no baby.
    m_babyView.Hide();
    if (!own || !own->m_pBaby || own->m_nBabyCode == kNoBaby) return;
    CBabyInfo baby = *own->m_pBaby;
    m_babyView.With([&](CCtlAvtShow& view) {
        {
            // The inner block closes this pack's scope before the motion pack's opens.
            const CPackScope pack(AvatarPack::kBabies);
            view.SetLayoutMode(ShowLayout::Companion);
            view.SetModelNode(CreateBabyAvatar(baby));
        }
        const CPackScope motions("Datas\\Baby\\BabyMotion.bin");
        view.SetBaby(0, baby.m_nKind, true, true);
    });
    m_babyView.Show();
}

void CShopPreview::Start() {
    DressOtherGender();
    m_chatter.Start(LocalTime().Now());
}

void CShopPreview::DressOtherGender() {
    // Relies on the context still holding the own gender from Bind, since this fills the view
    // opposite to it.
    const int32_t other = 1 - m_shop.Context().gender;
    const bool male = other != 0;
    // A throwaway record with default body parts stands for the other gender; the player's own
    // record is not touched.
    CPlayerInfo record;
    record.m_bySex = male ? kMale : kFemale;
    record.m_bySkinTone = 0;
    record.m_byBodySize = 1;
    for (size_t part = 0; part < PartSlot::kBodyCount; ++part) record.m_anEquip[part] = DefaultBodyPart(part, male);
    View(other).With([&](CCtlAvtShow& view) {
        const CPackScope pack(AvatarPack::kPlayers);
        view.AttachModel(CreateAvatar(record), male);
        view.PlayAction(MotionList::kIdle, true);
    });
}

void CShopPreview::Update() {
    const uint32_t now = LocalTime().Now();
    StepPetNotice(now);

    CPlayerInfo* own = OwnPlayer();
    const CPetInfo* pet = own ? own->GetCurPet() : nullptr;
    if (m_shop.Context().topTab == kPetTab) {
        std::optional<PetChatterPet> chatter;
        if (pet) {
            // The casts let large stored values turn negative: 65535 becomes -1, which the chatter
            // counts as neither hungry nor full.
            chatter = PetChatterPet{.code = pet->m_nKind,
                                    .satiety = static_cast<int16_t>(pet->m_wSatiety),
                                    .mood = static_cast<int16_t>(pet->m_wMood)};
        }
        m_chatter.Step(now, chatter ? &*chatter : nullptr, *this);
    }
    // Outside the tab check, so the status is asked for on every tab.
    if (CPlayerInfoMgr::Get().TakePetStatusTurn(now)) Send(PetStatusReq{});
}

// A newer state replaces one still waiting and starts the delay afresh.
void CShopPreview::PostPetNotice(uint8_t petDiscountState) {
    m_petDiscountState = petDiscountState;
    m_petNoticeTime = LocalTime().Now();
    m_bPetNotice = true;
}

void CShopPreview::StepPetNotice(uint32_t now) {
    // A state posted at 10000 ms is told on the first frame after 16000 ms.
    if (!m_bPetNotice || now - m_petNoticeTime <= kPetNoticeDelayMs) return;
    // States other than 1 and 2 have no message, and the notice is dropped silently.
    if (m_petDiscountState == 1)
        ShowMsgBox(MessageKind::Close, "您距离上次伙伴打折消费未满24小时，无法再次使用伙伴打折 ");
    else if (m_petDiscountState == 2) ShowMsgBox(MessageKind::Close, "您的伙伴行动力不高于50，无法再次打折 ");
    m_bPetNotice = false;
}

void CShopPreview::OnGenderButton(bool male) {
    Find<Ctl2D::CCtlButton>("male").SetChecked(male);
    Find<Ctl2D::CCtlButton>("female").SetChecked(!male);
    const int32_t gender = male ? 1 : 0;
    // Compared before the context is overwritten on the next line; afterwards the two would always
    // be equal.
    const bool changed = gender != m_shop.Context().gender;
    m_shop.Context().gender = gender;
    m_shop.Grid().ClearRecommended();

    // Only what the player's own gender wears goes into the cart.
    const CPlayerInfo* own = OwnPlayer();
    const bool ownGender = own && own->IsMale() == male;
    // Without an own record ownGender is false, and the cart buttons are disabled for both
    // genders.
    for (int slot = 0; slot < kCartButtons; ++slot) FindOptional(Format("shoppingbag_%d", slot)).SetEnabled(ownGender);

    // Pressing the gender already shown skips this, so the angle that the player has turned the
    // avatar to is kept.
    if (changed) ShowView(gender);
    if (!m_shop.Tabs().IsSaleTabSelected()) m_shop.Tabs().RefreshList();
}

CShopPreview::AvtShow CShopPreview::CurrentView() const {
    return View(m_shop.Context().gender);
}

void CShopPreview::ShowView(int32_t gender) {
    View(gender).Show();
    View(1 - gender).Hide();
    View(gender).With([this](CCtlAvtShow& view) { FaceForward(view); });
}

void CShopPreview::FaceForward(CCtlAvtShow& view) const {
    // Starts from the current orbit, so that only the pitch and yaw change.
    CCtlAvtShow::Orbit orbit = view.GetOrbit();
    orbit.pitch = kPitch;
    orbit.yaw = kYaw;
    view.SetOrbit(orbit);
}

void CShopPreview::PlaceForTopTab(int32_t topTab) {
    PlaceViews(topTab == kPetTab, false);
}

// The offset is set on each call, but the scale changes only beside a pet; a later call without
// one leaves the smaller scale in place.
void CShopPreview::PlaceViews(bool asideForPet, bool besidePet) {
    for (const AvtShow& view : m_views) {
        view.With([&](CCtlAvtShow& avatar) {
            avatar.SetViewOffset(asideForPet ? kPetShopX : kPreviewX, 0, 0);
            if (besidePet) avatar.SetViewScale(kBesidePetScale);
        });
    }
}

void CShopPreview::ShowRecommendations(int32_t itemCode) {
    m_shop.Grid().ClearRecommended();
    m_shop.Browser().SetGridMode(false);
    const CRecommendMgr* library = CRecommendMgr::TryGet();
    const std::vector<int32_t> codes =
        library ? library->GetRecommendations(itemCode, m_shop.Context().gender != 0) : std::vector<int32_t>{};
    if (!codes.empty()) {
        m_recommended.clear();
        const std::list<CItemInfo>& rows = CItemInfoMgr::Get().Rows();
        for (const int32_t code : codes) {
            // Counts the rows found, not the codes tried. If the second of five codes is not for
            // sale, the first, third and fourth are shown.
            if (m_recommended.size() >= kRecommendedCount) break;
            const auto row =
                std::ranges::find_if(rows, [&](const CItemInfo& r) { return r.code == code && IsForSale(r); });
            // Points into the catalogue's own list, whose elements keep their addresses when
            // others are added, but the pointer dies with its row.
            if (row != rows.end()) m_recommended.push_back(&*row);
        }
    }
    m_shop.Browser().SetGridMode(true);
}

void CShopPreview::ShowBubble() {
    m_pBubble.Show();
    m_pBubble.With([](Ctl2D::CCtlStatic& bubble) { bubble.RestartAnimation(); });
}

void CShopPreview::HideBubble() {
    m_pBubble.Hide();
}

void CShopPreview::SetBubbleText(std::string_view text) {
    m_pBubbleText.SetText(text);
}

void CShopPreview::ShowExpression(PetExpression expression) {
    m_expression.SetBackgroundFrames(m_petExprFrames[static_cast<size_t>(expression)]).Show();
}

void CShopPreview::HideExpression() {
    m_expression.Hide();
}

void CShopPreview::PlaySound(int effect) {
    PlaySE(effect);
}
