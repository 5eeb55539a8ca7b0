#include "state/house/HouseGarden.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "base/Log.h"
#include "data/house/CohabitHouseData.h"
#include "data/house/GrowLog.h"
#include "data/house/PlantTables.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/plant/GetPlantDlg.h"
#include "dialog/plant/LingquDlg.h"
#include "dialog/plant/MyCheckoutDlg.h"
#include "dialog/plant/OtherCheckoutDlg.h"
#include "dialog/plant/PlantDlg.h"
#include "dialog/plant/PlantDoDlg.h"
#include "dialog/plant/PlantGameDlg.h"
#include "dialog/plant/PlantStore.h"
#include "dialog/plant/WormGameDlg.h"
#include "scene/stage/HousePlants.h"
#include "scene/stage/StageScene.h"
#include "scene/stage/table/PlantModels.h"
#include "system/InstanceMgr.h"

namespace {

using Row = CResultTexts::Row;

constexpr uint8_t kRipe = 3;
constexpr uint8_t kPeachTree = 9;
constexpr uint8_t kFirstFlower = 19, kLastFlower = 22;
constexpr int32_t kFertiliserPrice = 500;

constexpr Row kSowRefusals[] = {
    {-1, "申请的植物类型不对"},
    {-2, "植物的位置不正确，或该花盆已有花，请刷新"},
    {-3, "社交值或钱不够"},
    {-4, "玩家不是该小屋主人"},
    {-5, "数据库错误"},
    {-6, "不可在等待状态下操作植物"},
    {-7, "没有接种植引导任务，不能种植新手桃树"},
};
// Every reply of the garden does nothing on the refusals that it does not list.
constexpr std::string_view kUnlisted = kOtherResultsPassInSilence;

const CResultTexts kLoveSowRefusals(std::initializer_list<Row>{}, kSowRefusals, kUnlisted);
const CResultTexts kSingleSowRefusals({{-8, "你需要该植物的种子"}}, kSowRefusals, kUnlisted);

constexpr Row kCareRefusals[] = {
    {-1, "今天已完成该培育，别忘了明天再来哦~"},
    {-2, "所需G币不够"},
    {-3, "培育信息错误"},
    {-4, "当天已为该植物浇过水"},
    {-5, "数据库操作失败"},
    {-6, "植物已成熟"},
    {-7, "等待状态下不可以培育植物"},
    {-8, "今天水已足够，无须浇水"},
    {-9, "请携带伙伴之后，再一起培养~"},
    {-10, "伙伴的饱食度、心情值或者行动力不足！"},
};
const CResultTexts kLoveCareRefusals(std::initializer_list<Row>{}, kCareRefusals, kUnlisted);
const CResultTexts kSingleCareRefusals(
    {{-11, "已没有浇水器,请去商城购买"}, {-12, "已没有施肥剂,请去商城购买"}, {-13, "浇水已满"}, {-14, "浇水已满"}},
    kCareRefusals, kUnlisted);

const CResultTexts kCareGameRefusals({{-1, "植物信息错误"}, {-2, "培育失败"}}, kUnlisted);

constexpr Row kHarvestRefusals[] = {{-1, "植物信息错误,或该植物已收获，请刷新"}, {-2, "未成熟"}};
const CResultTexts kLoveHarvestRefusals(std::initializer_list<Row>{}, kHarvestRefusals, kUnlisted);
const CResultTexts kSingleHarvestRefusals({{-3, "没有收获器,请去商城购买"}, {-4, "已经被收获"}, {-5, "玩家信息错误"}},
                                          kHarvestRefusals, kUnlisted);

const CResultTexts kCoCareRefusals(
    {
        {-1, "培育信息错误"},
        {-2, "今天已经培育过了"},
        {-3, "对方不在爱的小屋或小屋等待房间"},
        {-4, "对方不同意双人培育"},
        {-5, "施肥培育时您的或您的同屋伙伴G币不够"},
        {-6, "您的伙伴已取消双人培育邀请"},
    },
    kUnlisted);

/// The items that set the love house's pot style, by style.
constexpr int32_t kStyleItems[] = {0, 101053, 101054};

const CResultTexts kRemoveRefusals({{-1, "植物不存在，可能已收获或删除"}, {-2, "植物已成熟，不可删除"}}, kUnlisted);

/// The boxes of a care together: the invitation sent, and the housemate's. The server's start, refusal or end of a
/// care together closes the box on show, and the care's own box too where it waits behind another.
constexpr std::string_view kInvitationSent = "您的邀请已发出，请等待,\n单击“取消”取消邀请";
constexpr std::string_view kCareTogether = "愿意一起培育吗？";

constexpr std::string_view kFruitNotices[] = {
    "恭喜你获得一品梅果实,请去背包查看",
    "恭喜你获得三色堇果实,请去背包查看",
    "恭喜你获得五色菊果实,请去背包查看",
    "恭喜你获得七色花果实,请去背包查看",
};

/// The price in per cent for a discount code; codes past the table stand for themselves.
int32_t PercentOf(uint8_t discountCode) {
    constexpr int32_t kPercents[] = {100, 90, 80, 70};
    return discountCode < std::size(kPercents) ? kPercents[discountCode] : discountCode;
}

const std::string& OwnNickname() {
    static const std::string kNobody;
    const CPlayerInfo* own = OwnPlayer();
    return own ? own->m_szName : kNobody;
}

/// Takes a new plant's price from what it was paid with.
void Pay(int32_t price, uint8_t payment) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    if (payment == PlantPayment::kGCoins) own->Pay(Currency::GCoins, price);
    else if (payment == PlantPayment::kMCoins) own->Pay(Currency::MCoins, price);
    else if (payment == PlantPayment::kGoldLeaves) own->Pay(Currency::GoldLeaves, price);
}

}  // namespace

const CResultTexts& PlantInfoRefusals() {
    static const CResultTexts kRefusals(
        {{PlantInfoReply::kBadPlant, "植物信息错误"}, {PlantInfoReply::kBusy, "准备状态不可操作植物"}}, kUnlisted);
    return kRefusals;
}

CHouseGarden::CHouseGarden(CUiScope& screen, PlantHouse house)
    : CUiComponent(screen), m_house(house), m_nSelectedPot(house == PlantHouse::Single ? 1 : 0) {
    // A care asked for in another house, or before, is answered here no more.
    PlantStore::ForgetPaidCares();
    OnMessage(this, &CHouseGarden::OnPlantInfo);
    OnMessage(this, &CHouseGarden::OnSown);
    OnMessage(this, &CHouseGarden::OnCared);
    OnMessage(this, &CHouseGarden::OnCareFinished);
    OnMessage(this, &CHouseGarden::OnHarvested);
    OnMessage(this, &CHouseGarden::OnPlantChanged);
    OnMessage(this, &CHouseGarden::OnRemoved);
    OnMessage(this, &CHouseGarden::OnClaimOffer);
    if (IsSingle()) return;
    OnMessage(this, &CHouseGarden::OnCoCareInviteSent);
    OnMessage(this, &CHouseGarden::OnCoCareInvite);
    OnMessage(this, &CHouseGarden::OnCoCareStart);
    OnMessage(this, &CHouseGarden::OnStyleChanged);
    OnMessage(this, &CHouseGarden::OnStages);
}

template <class... Closed>
bool CHouseGarden::Refused(int32_t result, const CResultTexts& refusals) {
    if (result == 0) return false;
    if (!refusals.TextFor(result).empty()) {
        Dialogs().Dismiss<Closed...>();
        refusals.Show(result);
    }
    return true;
}

PlantSlot* CHouseGarden::SlotOf(PlantHouse house, int pot) {
    if (house == PlantHouse::Single) return pot == 1 ? &CGrowLog::Get().m_plant : nullptr;
    auto& pots = CCohabitHouseData::Get().m_aPlant;
    return pot >= 1 && pot <= static_cast<int>(pots.size()) ? &pots[SceneSlot(pot)] : nullptr;
}

void CHouseGarden::MeetNeed(int pot, uint8_t care) {
    // Cares are numbered as the conditions that they take away, from 1.
    PlantSlot* slot = Slot(pot);
    if (slot && care >= PlantCareCode::kKillInsects && care <= PlantCareCode::kWater) slot->conditions[care - 1] = 0;
}

void CHouseGarden::Attach(CStageScene& scene) {
    m_pScene = &scene;
}

void CHouseGarden::Start() {
    m_bRefreshOnly = true;
    Send(PlantInfoRequest{m_house});
}

void CHouseGarden::OnScenePick(int x, int y, bool hover) {
    if (!m_pScene) return;
    const int picked = m_pScene->PickObject(x, y, hover);
    // Object 0 is the house itself.
    if (!hover && picked > 0) SelectPot(picked);
}

void CHouseGarden::SelectPot(int pot) {
    m_nSelectedPot = pot;
    Send(PlantInfoRequest{m_house});
}

bool CHouseGarden::IsGameOpen() {
    return Dialogs().IsOpen<CPlantGameDlg, CWormGameDlg>();
}

void CHouseGarden::OnPlantInfo(const PlantInfoReply& reply) {
    if (reply.result != 0) return static_cast<void>(PlantInfoRefusals().Show(reply.result));
    // The entry's answer only refreshes, even one that is cut short: the next click's answer opens its dialog.
    const bool refreshOnly = std::exchange(m_bRefreshOnly, false);
    const std::optional<PlantInfoReply::Tail> tail = reply.ReadTail(m_house);
    if (!tail) return LogWarning("CHouseGarden::OnPlantInfo", "13042 ends before its tail");

    CGrowLog& log = CGrowLog::Get();
    if (IsSingle()) {
        log.m_plant = {};
        if (!reply.entries.empty()) log.m_byWetness = tail->wetness;
        log.m_anSeedCount = tail->seeds;
    } else {
        for (PlantSlot& pot : CCohabitHouseData::Get().m_aPlant) pot.kind = 0;
    }
    for (const PotEntry& entry : reply.entries) {
        if (PlantSlot* slot = Slot(entry.pot)) *slot = entry.plant;
    }
    log.m_byGardenStyle = tail->style;
    if (m_pScene) m_pScene->Plants().RefreshHousePlants();

    if (!refreshOnly) OfferSelectedPot(*tail);
}

void CHouseGarden::OfferSelectedPot(const PlantInfoReply::Tail& tail) {
    const PlantSlot* slot = Slot(m_nSelectedPot);
    if (!slot) return;
    const auto pot = static_cast<uint8_t>(m_nSelectedPot);
    // A kind that the love house has no row or model for opens nothing.
    const bool known = IsSingle() || (slot->kind <= PlantModels::kLastLoveHouseKind &&
                                      !PlantModels::MeshFile(slot->kind, PlantModels::kGrowing, 0).empty());
    if (slot->kind != 0 && !known) return;
    if (slot->kind == 0) {
        const CPlayerInfo* own = OwnPlayer();
        Open<CPlantDlg>(pot, own ? own->m_nMCoin : 0, own ? own->m_nGCoin : 0, own ? own->m_nYPoint : 0,
                        PercentOf(tail.discountCode), tail.richTree);
    } else if (slot->stage == kRipe) {
        m_harvestStep = HarvestStep::Asked;
        Ask(
            "您确定要收获该植物吗？", [this] { Harvest(); }, [this] { m_harvestStep = HarvestStep::None; });
    } else {
        Open<CPlantDoDlg>(pot);
    }
}

void CHouseGarden::Harvest() {
    m_harvestStep = HarvestStep::None;
    const PlantSlot* slot = Slot(m_nSelectedPot);
    if (!slot) return;
    m_harvest.Send(PlantHarvest{.form = IsSingle() ? HarvestForm::OwnHarvest : HarvestForm::LoveHouse,
                                .nickname = OwnNickname(),
                                .pot = static_cast<uint8_t>(m_nSelectedPot),
                                .kind = slot->kind,
                                .house = m_house});
}

void CHouseGarden::OnSown(const PlantSowReply& reply) {
    if (reply.result != 0)
        return static_cast<void>((IsSingle() ? kSingleSowRefusals : kLoveSowRefusals).Show(reply.result));
    PlantSlot* slot = Slot(reply.entry.pot);
    if (!slot) return;
    // Only an empty pot is sown: a repeated answer finds the plant there already and takes its price no more.
    const bool sownNow = slot->kind == 0;
    *slot = reply.entry.plant;
    if (sownNow) Pay(reply.price, reply.payment);
    if (IsSingle() && m_pScene) m_pScene->Plants().ResetHousePlant(SceneSlot(reply.entry.pot));
}

void CHouseGarden::OnCared(const PlantCareReply& reply) {
    if (Refused<CPlantDoDlg>(reply.result, IsSingle() ? kSingleCareRefusals : kLoveCareRefusals)) return;
    // The single house's reply ends with the wetness and the carer, whose care it was.
    if (IsSingle() && !(reply.wetness && reply.carer)) {
        return LogWarning("CHouseGarden::OnCared", "13044 ends before the carer");
    }
    if (!Slot(reply.pot)) return;
    if (IsSingle()) CGrowLog::Get().m_byWetness = *reply.wetness;
    if (reply.care == PlantCareCode::kFertilise || reply.care == PlantCareCode::kWater) MeetNeed(reply.pot, reply.care);
    const bool ownWatering = IsSingle() && *reply.carer == OwnNickname();

    switch (reply.care) {
    case PlantCareCode::kKillInsects:
        Dialogs().Dismiss<CWormGameDlg, CPlantDoDlg, CPlantGameDlg>();
        Open<CWormGameDlg>(reply.pot, uint8_t{0});
        break;
    case PlantCareCode::kCheerUp:
        Dialogs().Dismiss<CWormGameDlg, CPlantDoDlg, CPlantGameDlg>();
        Open<CPlantGameDlg>(reply.pot, uint8_t{0});
        break;
    case PlantCareCode::kFertilise: ShowCareResult(reply, PlantCue::Fertilizing, true); break;
    case PlantCareCode::kWater:
        if (!ownWatering) return ShowCareResult(reply, PlantCue::Watering, false);
        Dialogs().Dismiss<CPlantDoDlg, CMyCheckoutDlg>();
        Notice("浇水成功。");
        break;
    case PlantCareCode::kFriendWater:
        // The answer to the grow panel's watering of a friend's plant. That plant grows in the friend's house, not
        // here: what the care gave it is shown, not the own pot's points, and no badge plays on the own pot.
        if (!IsSingle()) break;
        Dialogs().Dismiss<CPlantDoDlg, CMyCheckoutDlg, COtherCheckoutDlg>();
        Open<COtherCheckoutDlg>(reply.gained);
        break;
    default: break;
    }
}

void CHouseGarden::ShowCareResult(const PlantCareReply& reply, PlantCue cue, bool charge) {
    Dialogs().Dismiss<CPlantDoDlg>();
    Open<CMyCheckoutDlg>(reply.gained, uint8_t{0}, static_cast<uint8_t>(reply.pot - 1), reply.growth, reply.doubled);
    // The fertiliser is paid for once for each that the player asked for: not again for a repeated answer.
    if (CPlayerInfo* own = OwnPlayer(); own && charge && PlantStore::TakePaidCareAnswer())
        own->Pay(Currency::GCoins, kFertiliserPrice);
    if (!m_pScene) return;
    m_pScene->Plants().RestartPlantAnimation(SceneSlot(reply.pot));
    m_pScene->Plants().StartPlantTimer(cue, SceneSlot(reply.pot));
}

void CHouseGarden::OnCareFinished(const PlantCareFinished& reply) {
    if (Refused<CWormGameDlg, CPlantGameDlg>(reply.result, kCareGameRefusals)) return;
    if (!Slot(reply.pot)) return;
    MeetNeed(reply.pot, reply.care);
    const size_t slot = SceneSlot(reply.pot);
    if (m_pScene) m_pScene->Plants().RestartPlantAnimation(slot);

    const bool together = reply.twoPerson == 1;
    bool timer = together;
    switch (reply.care) {
    case PlantCareCode::kKillInsects:
        Dialogs().Dismiss<CWormGameDlg>();
        timer = true;
        break;
    case PlantCareCode::kCheerUp:
        Dialogs().Dismiss<CPlantGameDlg>();
        timer = true;
        break;
    case PlantCareCode::kFertilise:
    case PlantCareCode::kWater:
        if (together) CloseCareBoxes();
        break;
    default: timer = false; break;
    }
    if (timer && m_pScene) m_pScene->Plants().StartPlantTimer(static_cast<PlantCue>(reply.care), slot);
    Open<CMyCheckoutDlg>(reply.gained, together ? uint8_t{1} : uint8_t{0}, static_cast<uint8_t>(slot), reply.growth,
                         reply.doubled);
}

void CHouseGarden::OnHarvested(const PlantHarvestReply& reply) {
    // The result now shows in its dialog, or in a box that no other box replaces. Late, it is shown all the same,
    // since the server has harvested.
    m_harvestStep = HarvestStep::None;
    m_harvest.Take();
    if (Refused<CPlantDoDlg>(reply.result, IsSingle() ? kSingleHarvestRefusals : kLoveHarvestRefusals)) return;
    const bool flower = IsSingle() && reply.kind >= kFirstFlower && reply.kind <= kLastFlower;
    if (flower) {
        Dialogs().Dismiss<CPlantDoDlg, CGetPlantDlg>();
        Notice(kFruitNotices[reply.kind - kFirstFlower]);
    }
    if (reply.mode == PlantHarvestReply::kNormal) {
        if (flower) return;
        if (reply.kind == kPeachTree) {
            Dialogs().Dismiss<CPlantDoDlg>();
            return Notice("您收获了小桃树，获得了100经验值");
        }
        Dialogs().Dismiss<CPlantDoDlg>();
        // In the single house a kind without a product still gets its dialog, with no item, so that the claim can
        // be made; the love house has no row for such a kind and opens nothing.
        const int32_t product = HarvestProductOf(reply.kind);
        if (product == 0 && !IsSingle()) return;
        Open<CGetPlantDlg>(product, reply.kind, reply.mode);
    } else if (reply.mode == PlantHarvestReply::kFruitBadge) {
        Dialogs().Dismiss<CPlantDoDlg>();
        Open<CGetPlantDlg>(MysteryFruitOf(reply.kind), reply.kind, reply.mode);
    }
}

void CHouseGarden::OnPlantChanged(const PlantUpdateNotice& notice) {
    const std::optional<uint8_t> previous = notice.PreviousStage(m_house);
    if (!previous) return LogWarning("CHouseGarden::OnPlantChanged", "13062 ends before the previous stage");
    PlantSlot* slot = Slot(notice.pot);
    if (!slot) return;
    slot->kind = notice.kind;
    slot->stage = notice.stage;
    slot->growth = notice.growth;
    if (!m_pScene || notice.stage <= *previous) return;
    CHousePlants& plants = m_pScene->Plants();
    if (notice.stage == 1) plants.ResetHousePlant(SceneSlot(notice.pot));
    else plants.SetHousePlant(SceneSlot(notice.pot), *previous, notice.stage);
}

void CHouseGarden::OnRemoved(const PlantRemoveReply& reply) {
    if (reply.result != 0) return static_cast<void>(kRemoveRefusals.Show(reply.result));
    PlantSlot* slot = Slot(reply.pot);
    if (!slot) return;
    if (m_pScene) m_pScene->Plants().LoadPlantPot(SceneSlot(reply.pot));
    *slot = {};
}

void CHouseGarden::OnClaimOffer(const PlantClaimOffer& offer) {
    // A refused claim must not leave the player shut in by the harvest dialog, which has no way out of its own.
    Dialogs().Dismiss<CGetPlantDlg>();
    if (offer.result == 0) Open<CLingquDlg>(offer.value);
}

// The love house's care together.

void CHouseGarden::OnCoCareInviteSent(const PlantCoCareInviteReply& reply) {
    if (reply.result != 0) return;
    Dialogs().Dismiss<CPlantDoDlg>();
    KeepCareTogetherBox(ShowMsgBox(MessageKind::OkCancel, kInvitationSent, [](Answer answer) {
        if (answer == Answer::Cancel) Send(PlantCoCareCancel{});
    }));
}

void CHouseGarden::KeepCareTogetherBox(CNoticeDlg& box) {
    m_pCareTogetherBox = &box;
    m_careTogetherBox = box.Lifetime().Observe();
}

void CHouseGarden::CloseCareBoxes() {
    // The server's answer closes the box that is open, whatever it shows; the care's own box goes as well where it
    // still waits behind it, since it would otherwise come up after the care had ended.
    CQelUIMgr& ui = CQelUIMgr::Get();
    if (ui.GetMessageBox()) ui.CloseMessageBox();
    if (!m_careTogetherBox.expired()) ui.CloseMessageBox(*m_pCareTogetherBox);
    m_careTogetherBox.reset();
}

void CHouseGarden::OnCoCareInvite(const PlantCoCareInvite& invite) {
    // Were the game to start now it would take the harvest's result or draw away before the player had seen it.
    if (IsHarvesting()) {
        m_waitingInvite = invite;
        return;
    }
    AskToCareTogether(invite);
}

void CHouseGarden::AskToCareTogether(const PlantCoCareInvite& invite) {
    Dialogs().Dismiss<CPlantDoDlg>();
    KeepCareTogetherBox(ShowMsgBox(MessageKind::YesNo, kCareTogether, [invite](Answer answer) {
        Send(PlantCoCareAnswer{
            .accepted = answer == Answer::Yes ? uint8_t{1} : uint8_t{0}, .pot = invite.pot, .care = invite.care});
    }));
}

bool CHouseGarden::IsHarvesting() {
    // A question that the program took away has no answer to wait for.
    if (m_harvestStep == HarvestStep::Asked && !CQelUIMgr::Get().GetMessageBox()) m_harvestStep = HarvestStep::None;
    // A harvest given up holds on until the player has been told, whose notice would take the question's place.
    return m_harvestStep != HarvestStep::None || m_harvest.IsAwaited() || m_harvest.IsTelling() ||
           Dialogs().IsOpen<CGetPlantDlg, CLingquDlg>();
}

void CHouseGarden::Update() {
    if (!m_waitingInvite || IsHarvesting()) return;
    // The housemate's question, put off: as the server's it waits behind a notice that the player has not closed.
    const CQelUIMgr::ServerMessageScope fromServer;
    AskToCareTogether(*std::exchange(m_waitingInvite, std::nullopt));
}

void CHouseGarden::OnCoCareStart(const PlantCoCareStart& start) {
    if (start.result != 0) {
        // The housemate has taken back an invitation that may still wait here.
        m_waitingInvite.reset();
        // Every refusal takes the open box away first, also one that then shows nothing.
        CloseCareBoxes();
        return static_cast<void>(kCoCareRefusals.Show(start.result));
    }
    if (!Slot(start.pot)) return;
    if (start.game == PlantCoCareStart::kWormGame) {
        CloseCareBoxes();
        Dialogs().Dismiss<CWormGameDlg>();
        Open<CWormGameDlg>(start.pot, uint8_t{1});
    } else if (start.game == PlantCoCareStart::kFlowerGame) {
        CloseCareBoxes();
        Dialogs().Dismiss<CPlantGameDlg>();
        Open<CPlantGameDlg>(start.pot, uint8_t{1});
    }
}

void CHouseGarden::OnStyleChanged(const HouseStyleChanged& change) {
    // An item that sets no style leaves the pots as they are.
    const auto* found = std::ranges::find(kStyleItems, change.styleItem);
    if (found == std::end(kStyleItems)) return;
    const auto style = static_cast<uint8_t>(found - std::begin(kStyleItems));
    CCohabitHouseData::Get().m_byStyle = style;
    CGrowLog::Get().m_byGardenStyle = style;
    if (m_pScene) m_pScene->Plants().LoadHousePlants();
}

void CHouseGarden::OnStages(const PlantStages& stages) {
    for (const PlantStages::Entry& entry : stages.entries) {
        if (PlantSlot* slot = Slot(entry.pot)) slot->stage = entry.stage;
    }
    if (m_pScene) m_pScene->Plants().RefreshHousePlants();
}
