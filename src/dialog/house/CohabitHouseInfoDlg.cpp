/*
 * Shows one love house on two pages, the residents as a posed pair and the garden as one plant at
 * a time. Load registers the message handlers and asks for the house by its owner's name; the
 * reply fills the facts and the garden, from which the labels, badges and plant views are set. The
 * residents' cards are then asked for one after the other, and the pair is built when the second
 * has come. The page buttons and the arrows change only what is visible of this state. The two
 * house decisions are left as flags when the dialog closes.
 */
#include "dialog/house/CohabitHouseInfoDlg.h"

#include <algorithm>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/PlantTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/CardRecord.h"
#include "dialog/plant/PlantViews.h"
#include "net/msg/Card.h"
#include "scene/stage/table/PlantModels.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace HouseFacts {

namespace {

constexpr uint8_t kLastOwnRowKind = 12, kFirstTreeKind = 17, kLastTreeKind = 18;
// Ascending, so the number of thresholds reached is also the number of the highest badge earned.
constexpr int32_t kHarvestThresholds[kHarvestBadges] = {10,   90,   270,  590,  1090,  1810,
                                                        2790, 4070, 5690, 7690, 10110, 12990};
constexpr std::string_view kLevelNames[] = {"一般公寓", "别墅", "豪华套房"};
constexpr std::string_view kLevelBonuses[] = {"5%", "10%", "15%"};
constexpr std::string_view kAddressNames[] = {"月光之城", "天使国度", "星光花苑", "彩虹岛"};

// Numbers count from 1: number 1 gives names[0], while 0 and N + 1 give an empty text instead of
// reading outside the array.
template <size_t N>
std::string_view NumberedName(const std::string_view (&names)[N], uint8_t number) {
    return number >= 1 && number <= N ? names[number - 1] : std::string_view{};
}

bool HoldsPlant(const PlantSlot& pot) {
    return pot.kind != 0;
}

}  // namespace

// Kind 12 gives row 11, kind 17 gives 17 - 17 + 12 = 12 and kind 18 gives 13. The result is
// therefore below kPlantRows, and callers index the plant tables with it without a further check.
std::optional<size_t> PlantRowOf(uint8_t kind) {
    if (kind >= 1 && kind <= kLastOwnRowKind) return kind - 1;
    if (kind >= kFirstTreeKind && kind <= kLastTreeKind) return kind - kFirstTreeKind + kLastOwnRowKind;
    return std::nullopt;
}

int32_t GrowthTotalOf(size_t row, uint8_t scale) {
    constexpr int32_t kScalePercents[] = {100, 75, 50};
    if (row >= kPlantRows) return 0;
    // The scale is an index into the three percentages, so the bound must be tested before the
    // lookup; 3 and above fall back to 100.
    const int32_t percent = scale < std::size(kScalePercents) ? kScalePercents[scale] : 100;
    return ScaledBy(kPlantGrowthPoints[row], percent);
}

// Counts the thresholds at or below the number: 300 plants reach 10, 90 and 270 and give 3 badges,
// 9 plants give none. The result cannot exceed the twelve thresholds.
size_t BadgesEarned(int32_t harvested) {
    return static_cast<size_t>(std::ranges::count_if(kHarvestThresholds, [&](int32_t at) { return harvested >= at; }));
}

std::string_view LevelName(uint8_t level) {
    return NumberedName(kLevelNames, level);
}

std::string_view LevelBonus(uint8_t level) {
    return NumberedName(kLevelBonuses, level);
}

std::string_view AddressName(uint8_t address) {
    return NumberedName(kAddressNames, address);
}

std::optional<size_t> NextPlant(const std::array<PlantSlot, kPotCount>& garden, size_t from, int step) {
    if (from >= kPotCount) return std::nullopt;
    size_t pot = from;
    // As many tries as there are pots: with a step of 1 or -1 the last try comes back to the
    // starting pot, which is how a lone plant finds itself.
    for (size_t tried = 0; tried < kPotCount; ++tried) {
        // The pot count is added before the cast so that a step of -1 does not become a huge
        // unsigned number. From pot 0 a step of -1 gives (0 + kPotCount - 1) % kPotCount, the last
        // pot.
        pot = (pot + static_cast<size_t>(step + static_cast<int>(kPotCount))) % kPotCount;
        if (HoldsPlant(garden[pot])) return pot;
    }
    return std::nullopt;
}

std::optional<size_t> FirstPlant(const std::array<PlantSlot, kPotCount>& garden) {
    const auto found = std::ranges::find_if(garden, HoldsPlant);
    return found == garden.end() ? std::nullopt : std::optional<size_t>(found - garden.begin());
}

}  // namespace HouseFacts

namespace {

constexpr std::string_view kLayout = "CohabitDlg\\CohabitHouseInfoDlg\\MyCohabitHouseInfo.xml";
constexpr int kPairAction = 142;
constexpr Vec3 kPairOffset{0.0f, -4.0f, 50.0f};
constexpr float kPairScale = 2.7f;
constexpr int kLevelPictures = 3;
// The value in the facts' word that OnRestoreClick takes for no player at all.
constexpr int32_t kNobody = 65535;
/// The two trees past the others look as in a royal house from their second stage on.
constexpr uint8_t kFirstRoyalKind = 17;
constexpr uint8_t kPlainStyle = 0, kRoyalStyle = 2;

// An empty name tells BuildPlantView that there is nothing to build; an empty pot, kind 0, ends
// here as well because it has no row.
std::string PlantMeshOf(const PlantSlot& pot) {
    if (!HouseFacts::PlantRowOf(pot.kind)) return {};
    const bool royal = pot.kind >= kFirstRoyalKind && pot.stage > PlantModels::kSeedling;
    return PlantViews::PlantMesh(pot.kind, pot.stage, royal ? kRoyalStyle : kPlainStyle);
}

}  // namespace

CCohabitHouseInfoDlg::CCohabitHouseInfoDlg() : CCohabitHouseInfoDlg(OwnName()) {}

// The name is cut once here, and the cut form is what is sent, shown and compared with the names
// in the replies.
CCohabitHouseInfoDlg::CCohabitHouseInfoDlg(std::string owner)
    : CDlgBase({.layout = std::string(kLayout), .effects = DlgEffect::Fade, .closeButton = "Close"}),
      m_strOwner(Gbk::Cut(owner, kMaxNicknameBytes)) {
    // The totals for all rows are worked out once, at construction. A later change of the stored
    // style does not reach a dialog that is already open.
    const uint8_t scale = CCohabitHouseData::Get().m_byStyle;
    for (size_t row = 0; row < HouseFacts::kPlantRows; ++row)
        m_anGrowthTotal[row] = HouseFacts::GrowthTotalOf(row, scale);
    for (PlantSlot& pot : m_garden) pot = PlantSlot{};
}

void CCohabitHouseInfoDlg::Load() {
    OnClick("confirm", [this] { Close(); });
    // Only the choice is recorded. Nothing is sent from here; IsDissolveChosen stays readable
    // after the close.
    OnClick("disband", [this] {
        m_bDissolveChosen = true;
        Close();
    }).Hide();
    // This button and the disband button both start hidden, until ShowHouseFacts knows from the
    // reply which of them applies.
    OnClick("CHI_CancleDis", [this] { OnRestoreClick(); }).Hide();
    ShowCtrl("HouseBase");
    HideCtrl("HousePlantInfo");
    OnClick("BaseInfo", [this] { ShowPage(false); }).Enable().Show();
    OnClick("PlantInfo", [this] { ShowPage(true); }).Enable().Show();
    Find<CCtlButton>("BaseInfo").SetChecked(true);
    Find<CCtlButton>("BabyInfo").SetChecked(true).Disable();
    for (const char* label : {"UserName1", "UserName2", "RoomLv", "Exp", "Address", "Time"}) Find<CCtlLabel>(label);
    Find<CCtlAvtShow>("AvatarShow").Hide().With([](CCtlAvtShow& view) {
        view.SetViewOffset(kPairOffset.x, kPairOffset.y, kPairOffset.z);
        view.SetViewScale(kPairScale);
    });
    for (const char* label : {"PlantName", "PlantInfoLabel", "Income"}) Find<CCtlLabel>(label);
    Find<CCtlProgressBar>("progressbar");
    HideCtrlRange("Show", 1, static_cast<int>(kPotCount));
    OnClick("rightarrow", [this] { StepPlant(1); });
    OnClick("leftarrow", [this] { StepPlant(-1); });
    HideCtrlRange("count", 1, static_cast<int>(HouseFacts::kHarvestBadges));
    HideCtrlRange("InfoPic_", 1, kLevelPictures);
    Find("planttip");

    // The handlers are in place before the request goes out, so that its answer finds them.
    OnMessage(this, &CCohabitHouseInfoDlg::OnHouseInfo);
    OnMessage(this, &CCohabitHouseInfoDlg::OnResidentCard);
    Send(HouseFactsReq{m_strOwner});
}

// Leaves the pair hidden when the plant page is the open one, since both use the same dialog area
// by turns.
void CCohabitHouseInfoDlg::OnShow() {
    ShowCtrl("AvatarShow", !Find("HousePlantInfo").IsVisible());
}

// The 3D views are hidden by name because they are drawn whatever their window does.
void CCohabitHouseInfoDlg::OnHide() {
    HideCtrl("AvatarShow");
    HideCtrlRange("Show", 1, static_cast<int>(kPotCount));
}

void CCohabitHouseInfoDlg::OnHouseInfo(const HouseFactsAck& ack) {
    // A failed reply changes nothing, so the dialog keeps the state it had.
    if (ack.result != 0) return;
    m_nHouse = ack.house;
    if (ack.house != 0) {
        m_facts = ack.facts;
        EnableCtrl("PlantInfo", !ack.plants.empty());
        ReadGarden(ack);
    }
    // The shown pot is set only when a plant is found; in an empty garden it stays as it was,
    // which at first is no pot.
    if (const auto first = HouseFacts::FirstPlant(m_garden)) m_shownPot = first;
    if (m_shownPot) {
        // Each pot gets its model now, so that stepping through the garden later only has to show
        // and hide views.
        for (size_t pot = 0; pot < kPotCount; ++pot) BuildPlantView(pot);
        ShowPlant();
    }
    // Reads m_nHouse and m_facts, so it has to come after both are stored.
    ShowHouseFacts();
    if (ack.house == 0) return;
    const size_t badges = HouseFacts::BadgesEarned(ack.harvested);
    ShowCtrlRange("count", 1, static_cast<int>(badges));
    SetCtrlTip("planttip", Format("收获植物总数：%d", ack.harvested));
}

// Pots are numbered from 1 in the reply and from 0 in the array: entry 1 goes to m_garden[0]. If
// two entries name the same pot, the later one stays.
void CCohabitHouseInfoDlg::ReadGarden(const HouseFactsAck& ack) {
    // The reply lists pots singly, so those it leaves out must be emptied first or they would keep
    // their former plants.
    m_garden.fill(PlantSlot{});
    for (const PotEntry& entry : ack.plants) {
        // A number that no pot has is passed over.
        if (entry.pot >= 1 && entry.pot <= kPotCount) m_garden[entry.pot - 1] = entry.plant;
    }
    // Another couple's house must not replace what the player's own garden shows.
    const std::string own = OwnName();
    // An empty own name is ruled out first, or it would match a house whose roommate is empty.
    // Either resident counts as being at home.
    const bool ownHouse = !own.empty() && (m_strOwner == own || ack.facts.roommate == own);
    if (ownHouse) CCohabitHouseData::Get().m_aPlant = m_garden;
}

void CCohabitHouseInfoDlg::ShowHouseFacts() {
    if (m_facts.type >= 1 && m_facts.type <= kLevelPictures) ShowCtrl(Format("InfoPic_%d", m_facts.type));
    if (m_nHouse != 0) {
        // Exactly one of the two buttons is made active: disbanding while closed is 0, taking it
        // back otherwise.
        Find("disband").SetActive(m_facts.closed == 0);
        Find("CHI_CancleDis").SetActive(m_facts.closed != 0);
        Find<CCtlLabel>("UserName2").SetText(m_strOwner);
        // The state is set together with the request, because OnResidentCard drops cards that
        // arrive while it is None.
        m_cards = Cards::OwnerAsked;
        Send(PlayerCardReq{m_strOwner});
        Find<CCtlLabel>("UserName1").SetText(m_facts.roommate);
        Find<CCtlLabel>("RoomLv").SetText(HouseFacts::LevelName(m_facts.type));
        Find<CCtlLabel>("Exp").SetText(HouseFacts::LevelBonus(m_facts.type));
        Find<CCtlLabel>("Address").SetText(HouseFacts::AddressName(m_facts.district));
        Find<CCtlLabel>("Time").SetText(m_facts.date);
    }
    // Must follow the choice of button above, which it overrides: outside the love house's own
    // screen neither decision is offered.
    if (IScreens::Get().GetCurrentId() != StateId::CohabitHouse) {
        HideCtrl("disband");
        HideCtrl("CHI_CancleDis");
    }
}

// Handles both cards in turn. The owner's is stored and triggers the request for the partner's;
// the partner's completes the pair and leads to ShowResidents.
void CCohabitHouseInfoDlg::OnResidentCard(const PlayerCardReply& reply) {
    // Cards that the dialog has not asked for are another's.
    if (m_cards == Cards::None) return;
    const PlayerCardAck ack = reply.Read(OwnName());
    // While a card is awaited, a failed read of either resident closes the dialog, as the pair
    // cannot be built from one.
    if (ack.result != 0) {
        Notice("读取用户信息失败");
        return Close();
    }
    const bool owner = m_cards == Cards::OwnerAsked;
    // A card with another name is skipped without a change of state, so the dialog goes on waiting
    // for the right one.
    if (ack.sheet.m_szName != (owner ? m_strOwner : m_facts.roommate)) return;
    (owner ? m_owner : m_partner) = CardRecordOf(ack, CPlayerInfoMgr::Get().FindPlayer(ack.sheet.m_szName));
    if (owner) {
        m_cards = Cards::PartnerAsked;
        return Send(PlayerCardReq{m_facts.roommate});
    }
    ShowResidents();
}

void CCohabitHouseInfoDlg::ShowResidents() {
    CCtlAvtShow* view = Find<CCtlAvtShow>("AvatarShow").Get();
    if (!view) return;
    // Keeps the players' pack in scope while both avatars are created.
    const CPackScope pack(AvatarPack::kPlayers);
    view->SetModelPair(CreateAvatar(m_owner), CreateAvatar(m_partner), ShowLayout::SideBySide, m_owner.m_bySex == 1,
                       m_partner.m_bySex == 1);
    view->PlayAction(kPairAction, true);
    // The cards may arrive after the player has turned to the plants or while the dialog is
    // closing, and then the pair must stay hidden.
    if (!IsClosing() && !Find("HousePlantInfo").IsVisible()) view->SetVisible(true);
}

// Both page buttons, both pages, the level picture and the 3D views are switched together here, so
// that no view of one page is left over the other.
void CCohabitHouseInfoDlg::ShowPage(bool plants) {
    if (plants) HideCtrlRange("InfoPic_", 1, kLevelPictures);
    else if (m_facts.type >= 1 && m_facts.type <= kLevelPictures) ShowCtrl(Format("InfoPic_%d", m_facts.type));
    Find<CCtlButton>("PlantInfo").SetChecked(plants);
    Find<CCtlButton>("BaseInfo").SetChecked(!plants);
    ShowCtrl("HouseBase", !plants);
    ShowCtrl("HousePlantInfo", plants);
    ShowCtrl("AvatarShow", !plants);
    // The plant's view stands inside the page, but a 3D view is drawn whatever its window does.
    if (m_shownPot) ShowCtrl(Format("Show%d", *m_shownPot + 1), plants);
}

void CCohabitHouseInfoDlg::StepPlant(int step) {
    if (!m_shownPot) return;
    // The step wraps round the garden and skips empty pots. If no pot held a plant the result
    // would be none, and ShowPlant would then just hide the views.
    m_shownPot = HouseFacts::NextPlant(m_garden, *m_shownPot, step);
    ShowPlant();
}

void CCohabitHouseInfoDlg::ShowPlant() {
    // Hiding all views first leaves at most one plant visible, whichever was shown before.
    HideCtrlRange("Show", 1, static_cast<int>(kPotCount));
    if (!m_shownPot) return;
    const PlantSlot& plant = m_garden[*m_shownPot];
    // A kind that the tables do not know has no name, no text, no product and no total.
    const std::optional<size_t> row = HouseFacts::PlantRowOf(plant.kind);
    Find<CCtlLabel>("PlantName").SetText(row ? kHousePlantNames[*row] : std::string_view{});
    Find<CCtlLabel>("PlantInfoLabel").SetText(row ? kHousePlantDescriptions[*row] : std::string_view{});
    Find<CCtlLabel>("Income").SetText(row ? kHousePlantProducts[*row] : std::string_view{});
    // On the facts page the view stays hidden; ShowPage shows it when the player turns to the
    // plants.
    ShowCtrl(Format("Show%d", *m_shownPot + 1), Find("HousePlantInfo").IsVisible());

    const int32_t total = row ? m_anGrowthTotal[*row] : 0;
    // Growth beyond the total is shown as ripe: 130 of 100 reads 100/100. For an unknown kind the
    // total is 0 and the text stays empty.
    const int32_t shown = std::min(plant.growth, total);
    Find<CCtlProgressBar>("progressbar").With([&](CCtlProgressBar& bar) {
        bar.SetRange(2, total);
        bar.SetPos(shown);
        bar.SetText(row ? Format("%d/%d", shown, total) : std::string());
    });
}

void CCohabitHouseInfoDlg::BuildPlantView(size_t pot) {
    const std::string mesh = PlantMeshOf(m_garden[pot]);
    if (mesh.empty()) return;
    Find<CCtlAvtShow>(Format("Show%d", pot + 1)).With([&](CCtlAvtShow& view) {
        PlantViews::ShowPlant(view, mesh);
        PlantViews::PlacePlant(view, m_garden[pot].stage);
    });
}

void CCohabitHouseInfoDlg::OnRestoreClick() {
    const int32_t asker = m_facts.word;
    // The value for nobody is tested on its own, so that an account with that very number is not
    // taken for the asker.
    if (asker != kNobody && asker == CPlayerInfoMgr::Get().m_nAccountId) {
        m_bRestoreChosen = true;
        return Close();
    }
    Notice("对不起，只有提出解散要求的玩家才能恢复爱的小屋");
}
