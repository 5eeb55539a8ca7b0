/*
 * Fills the company panel and the ten star slots, and turns clicks on them into requests to the
 * server. The handlers registered in the constructor write each reply into the shared
 * CSuperStarData and CSuperStarCompanyMgr records, and the controls are drawn from those. A
 * collection runs from the click, through a question when space is short, to CollectReq, its
 * answer and a fresh StarSlotsReq that redraws the shelves. Init has to run before replies are
 * shown, since it loads the level tables and blanks the bars. CAgencyStreet reads the slot labels
 * and moves the slot bars filled here, so their names and texts are shared ground.
 */
#include "state/star/AgencyPanel.h"

#include "base/Math.h"

#include <algorithm>
#include <utility>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/controls/CtlStatic.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarData.h"
#include "sound/PlaySE.h"
#include "state/star/StateSuperStar.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kLevelUpSound = 347;
// How long UpgradeEffect stays visible after a level gained in OnStarRefresh.
constexpr uint32_t kUpgradeEffectMs = 3000;
/// The company levels that end a tier: the tier's upgrade is bought from the screen.
constexpr std::array kTierEnds = {9, 19, 29, 39};

// Tips of the lock labels, indexed by slot. The list must hold kAgencySlots texts: a shorter one
// would leave null pointers at its end.
constexpr std::array<const char*, kAgencySlots> kUnlockTexts = {
    "经济公司0级即可开启",  "经济公司0级即可开启",  "经济公司5级即可开启",  "经济公司10级即可开启",
    "经济公司15级即可开启", "经济公司20级即可开启", "经济公司25级即可开启", "经济公司30级即可开启",
    "经济公司35级即可开启", "经济公司40级即可开启"};

/// What a product's shelf and collect button show.
struct ProductLook {
    const char* shelf;
    /// The collect button's background, and its pictures when hovered and pushed.
    std::array<const char*, 3> button;
    // The tip of the collect button.
    const char* name;
    // A format that takes the collected amount as its single %d.
    const char* collected;
};

const ProductLook* LookOf(ProductKind kind) {
    static constexpr std::array<ProductLook, 3> kLooks = {{
        {"StateSuperStar\\bg_changpiantu.an",
         {"StateSuperStar\\produce_cd_a.an", "StateSuperStar\\produce_cd_b.an", "StateSuperStar\\produce_cd_c.an"},
         "唱片",
         "收取了唱片 %d"},
        {"StateSuperStar\\bg_dianyingtu.an",
         {"StateSuperStar\\produce_film_a.an", "StateSuperStar\\produce_film_b.an",
          "StateSuperStar\\produce_film_c.an"},
         "电影",
         "收取了电影 %d"},
        {"StateSuperStar\\bg_zazhitu.an",
         {"StateSuperStar\\produce_magazine_a.an", "StateSuperStar\\produce_magazine_b.an",
          "StateSuperStar\\produce_magazine_c.an"},
         "杂志",
         "收取了杂志 %d"},
    }};
    // Kinds count from 1 and the table from 0, so kind 2 gives entry 1. Kind 0 wraps round to the
    // largest size_t, fails the bound check and gives null, as does any kind past the table;
    // callers must test for it.
    const auto index = static_cast<size_t>(kind) - 1;
    return index < kLooks.size() ? &kLooks[index] : nullptr;
}

constexpr Color kBarTextColor = 0xFFFFFFFF;

/// Sets a fill bar's range, position and text, which is "%d/%d" of the two.
void ShowBar(const CtlHandle<CCtlProgressBar>& bar, int32_t position, int32_t maximum) {
    bar.With([&](CCtlProgressBar& progress) {
        progress.SetRange(0, maximum);
        // The upper bound is raised to at least 0 because std::clamp is undefined when it lies
        // below the lower one. Only the bar is clamped, not the text: 120 of 100 fills the bar and
        // reads "120/100".
        progress.SetPos(std::clamp(position, 0, std::max(maximum, 0)));
        progress.SetText(Format("%d/%d", position, maximum));
    });
}

// Every kind of stock has to be exactly zero, not only the kind on the shelf.
bool IsSoldOut(const StarInfo& star) {
    return std::ranges::all_of(star.stock, [](int32_t stock) { return stock == 0; });
}

}  // namespace

// CompanyInfoAck and StarRefreshAck are heard by CAgencyStreet as well, so a change to either
// reply touches both classes.
CAgencyPanel::CAgencyPanel(CStateSuperStar& screen) : CUiComponent(screen), m_screen(screen) {
    OnMessage(this, &CAgencyPanel::OnCompanyInfo);
    OnMessage(this, &CAgencyPanel::OnStarSlots);
    OnMessage(this, &CAgencyPanel::OnStarRefresh);
    OnMessage(this, &CAgencyPanel::OnCollect);
    OnMessage(this, &CAgencyPanel::OnCollectAnyway);
    OnMessage(this, &CAgencyPanel::OnUpgrade);
}

void CAgencyPanel::LoadCompanyInfo() {
    CSuperStarCompanyMgr::Get().SetCompanyLevels(ReadCompanyLevels());
}

void CAgencyPanel::LoadStarExpTable() {
    // Assigned by level, so a second visit overwrites the same entries instead of adding to them.
    for (const auto& [level, exp] : ReadStarLevelExp()) CSuperStarData::Get().starLevelExp[level] = exp;
}

void CAgencyPanel::LoadShopExpTable() {
    // A fresh list each visit: rows appended to the last visit's would belong to levels beyond the file.
    CSuperStarData::Get().levelRows = ReadShopLevels();
}

void CAgencyPanel::LoadCustomerNames() {
    for (auto& [index, name] : ReadCustomerNames()) CSuperStarData::Get().customerNames[index] = std::move(name);
}

void CAgencyPanel::Init() {
    LoadCompanyInfo();
    LoadStarExpTable();
    LoadShopExpTable();
    LoadCustomerNames();
    for (size_t slot = 0; slot < kAgencySlots; ++slot) {
        SetCtrlTip(Format("Lock_Label_%d", slot), kUnlockTexts[slot]);
        ClearBar(Format("Progress_%d", slot));
    }
    ClearBar("StarLvProgress");
    // The number in Produce_%d is the star's place in the company's star list, not its shelf slot.
    // OnProduce, HideProduceButton and ShowProductionPictures all count this way.
    OnClickEach("Produce_%d", kAgencySlots, [this](int button) { OnProduce(button); });
    OnClick("Up_btn", [this] { AskTierUpgrade(); });
}

// Position 0 in a range of 0 to 1 gives an empty bar without a maximum of 0. The text colour is
// set here alone; ShowBar leaves it as it is.
void CAgencyPanel::ClearBar(std::string_view name) {
    Find<CCtlProgressBar>(name).With([](CCtlProgressBar& bar) {
        bar.SetRange(0, 1);
        bar.SetPos(0);
        bar.SetText("");
        bar.SetTextColor(kBarTextColor);
    });
}

void CAgencyPanel::Update() {
    ShowRecordButton();
    const CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    // RefreshPanel dereferences the company without a check, so this test has to stay in front of
    // it.
    if (m_screen.Company() && !companies.GetTechs().empty()) RefreshPanel();
    // The slot names are looked up among the player's own stars, so this applies to the own agency
    // only.
    if (m_screen.Company() && m_screen.IsOwnAgency()) ShowSoldOutSlots();
}

void CAgencyPanel::ShowRecordButton() {
    // The two record buttons share one condition, so one of them is shown and the other hidden on
    // every update.
    const bool canLevelUp = CSuperStarData::Get().CanAnyStarLevelUp();
    ShowCtrl("Record_btn", !canLevelUp);
    ShowCtrl("RecordUp_btn", canLevelUp);
}

void CAgencyPanel::RefreshPanel() {
    const SuperStarCompanyInfo& company = *m_screen.Company();
    const CSuperStarCompanyMgr& companies = CSuperStarCompanyMgr::Get();
    Find<CCtlLabel>("CompanySell").SetTextF("%d", company.takings);
    // Null when the current level has no row; the satisfaction and star count labels then keep
    // their last text.
    const CompanyLevelRow* row = companies.GetCurrentLevelRow();
    if (row) {
        const int32_t bonus = companies.GetTechValue(AgencyTech::kSatisfaction, 0);
        // The maximum is the level's own plus the tech bonus: a row of 100 with a bonus of 20
        // shows "50 / 120" at 50 points. The addition saturates instead of overflowing.
        Find<CCtlLabel>("CompanyApprove")
            .SetTextF("%d / %d", company.satisfaction, SaturatingAdd(bonus, row->satisfactionMax));
    }
    const CPlayerInfo* own = OwnPlayer();
    // Blank in a friend's agency, and while there is no own player record.
    Find<CCtlLabel>("My_M_Money").SetText(own && m_screen.IsOwnAgency() ? Format("%d", own->m_nMCoin) : std::string());
    const size_t stars = CSuperStarData::Get().GetStarCount(company.ownerName);
    if (row) Find<CCtlLabel>("HaveStarNum").SetTextF("%d/%d", static_cast<int>(stars), row->maxStars);
    if (const std::optional<int32_t> need = companies.GetExpToLevelUp()) {
        ShowBar(Find<CCtlProgressBar>("StarLvProgress"), company.exp, *need);
    }
}

void CAgencyPanel::RefreshCompanyLabels() {
    const SuperStarCompanyInfo* company = m_screen.Company();
    if (!company) return;
    Find<CCtlLabel>("CompanySell").SetTextF("%d", company->takings);
    Find<CCtlLabel>("CompanyLevel").SetTextF("%d", company->level);
    Find<CCtlLabel>("CompanyEvaluate").SetTextF("%d%%", company->evaluation);
    const std::optional<int32_t> need = CSuperStarCompanyMgr::Get().GetExpToLevelUp();
    const bool tierEnd = std::ranges::find(kTierEnds, company->level) != kTierEnds.end();
    // Both conditions are needed: at level 19 with 500 of 500 experience the button appears, at
    // level 19 with 499 or at level 20 it does not.
    if (tierEnd && need && company->exp >= *need) ShowCtrl("Up_btn");
}

// Slots.

void CAgencyPanel::ShowStarSlot(size_t slot, const StarInfo& star) {
    // Remembered so that ShowSoldOutSlots can find the star again without a shelf list.
    m_slotStars[slot] = star.name;
    // CAgencyStreet::TryCustomerPurchase finds the seller by this label's text, so it has to stay
    // the bare star name.
    Find<CCtlLabel>(Format("StarName_%d", slot)).Show().SetText(star.name).SetTextColor(star.GetGradeColor());
    const ProductLook* look = LookOf(star.shelfKind);
    Find(Format("product_%d", slot)).Show().SetPicture(look ? look->shelf : "StateSuperStar\\empty.an");
    const auto bar = Find<CCtlProgressBar>(Format("Progress_%d", slot)).Show();
    const std::optional<uint32_t> capacity = CSuperStarCompanyMgr::Get().GetShelfCapacity();
    if (capacity && !CSuperStarCompanyMgr::Get().GetTechs().empty()) {
        // Stock is indexed by the kind's own value, without the step down by one that LookOf
        // makes: kind 2 reads stock[2]. A kind out of range counts as no stock.
        const auto stock = static_cast<size_t>(star.shelfKind) < star.stock.size()
                               ? star.stock[static_cast<size_t>(star.shelfKind)]
                               : 0;
        // Capped before the cast, since a capacity above INT32_MAX would turn negative.
        ShowBar(bar, stock, static_cast<int32_t>(std::min<uint32_t>(*capacity, INT32_MAX)));
    }
    HideCtrl(Format("Lock_Label_%d", slot));
    ShowCtrl(Format("bg_progress_%d", slot));
}

// Undoes ShowStarSlot except for the lock label, which both hide: a slot that the server has
// listed no longer shows as locked, with or without a star.
void CAgencyPanel::EmptySlot(size_t slot) {
    for (const char* part : {"Lock_Label_%d", "StarName_%d", "product_%d", "Progress_%d", "bg_progress_%d"}) {
        HideCtrl(Format(part, slot));
    }
    ShowCtrl(Format("Empty_Label_%d", slot));
}

// A row without a star stands for the slot at its position in the list, while a row with a star
// names its slot itself. A starId of 0 at position 4 empties slot 4, but a star's row at position
// 0 with slot 3 fills slot 3.
size_t CAgencyPanel::ShowShelves(const std::vector<ShelfRow>& shelves) {
    CSuperStarData& data = CSuperStarData::Get();
    size_t filled = 0;
    for (size_t position = 0; position < shelves.size(); ++position) {
        const ShelfRow& shelf = shelves[position];
        if (shelf.starId == 0) {
            // Only ten slots have controls.
            if (position < kAgencySlots) {
                m_slotStars[position].clear();
                EmptySlot(position);
            }
            continue;
        }
        StarInfo* star = data.OwnStars().FindById(shelf.starId);
        // A star that is not in the own table is not counted, and its slot keeps what it showed.
        if (!star) continue;
        ++filled;
        const auto kind = static_cast<size_t>(shelf.kind);
        star->shelfKind = static_cast<ProductKind>(shelf.kind);
        // A negative kind becomes a huge size_t in the cast, so this one comparison rejects both
        // ends.
        if (kind < star->stock.size()) star->stock[kind] = shelf.stock;
        const auto slot = static_cast<size_t>(shelf.slot);
        // The star has been counted and its stock stored by now; only the drawing is skipped for a
        // slot without controls.
        if (shelf.slot < 0 || slot >= kAgencySlots) continue;
        ShowStarSlot(slot, *star);
        HideCtrl(Format("Empty_Label_%d", slot));
    }
    return filled;
}

void CAgencyPanel::ShowSoldOutSlots() {
    for (size_t slot = 0; slot < kAgencySlots; ++slot) {
        if (m_slotStars[slot].empty()) continue;
        const StarInfo* star = CSuperStarData::Get().OwnStars().Find(m_slotStars[slot]);
        if (star && IsSoldOut(*star)) {
            // Clearing the name makes later updates pass over this slot until ShowStarSlot fills
            // it again.
            m_slotStars[slot].clear();
            EmptySlot(slot);
        }
    }
}

void CAgencyPanel::ShowProductionPictures() {
    const SuperStarCompanyInfo* company = m_screen.Company();
    if (!company) return;
    for (size_t i = 0; i < kAgencySlots; ++i) {
        const StarInfo* star = CSuperStarData::Get().GetStarAt(company->ownerName, i);
        // Finished means still in the Producing state with no seconds left. ClearProduction sets
        // the star to Idle, which keeps its button from coming back.
        if (!star || star->state != StarState::Producing || star->remainSeconds != 0) continue;
        const ProductLook* look = LookOf(star->produceKind);
        if (!look) continue;
        PictureFrames background, hover, pushed;
        const CUIPicMgr& pictures = CUIPicMgr::Get();
        pictures.GetPic(look->button[0], &background);
        pictures.GetPic(look->button[1], &hover);
        pictures.GetPic(look->button[2], &pushed);
        Find<CCtlButton>(Format("Produce_%d", i)).Show().SetTipText(look->name).With([&](CCtlButton& button) {
            button.SetBackgroundFrames(background);
            button.SetStatePictures(hover, ButtonState::Hover);
            button.SetStatePictures(pushed, ButtonState::Pushed);
        });
    }
}

// Collecting.

void CAgencyPanel::OnProduce(int button) {
    const SuperStarCompanyInfo* company = m_screen.Company();
    StarInfo* star =
        company ? CSuperStarData::Get().GetStarAt(company->ownerName, static_cast<size_t>(button)) : nullptr;
    if (!star) return;
    if (!m_screen.IsOwnAgency()) {
        // A friend's products are stolen.
        Send(CollectReq{{.owner = company->ownerName, .starId = star->id}});
        return;
    }
    const std::optional<uint32_t> capacity = CSuperStarCompanyMgr::Get().GetShelfCapacity();
    const auto kind = static_cast<size_t>(star->produceKind);
    const uint32_t stock = kind < star->stock.size() ? static_cast<uint32_t>(star->stock[kind]) : 0;
    // With a capacity of 100, a stock of 80 and 30 produced, 110 does not fit and the player is
    // asked first. Without a known capacity the collection goes ahead unasked.
    if (capacity && *capacity < stock + static_cast<uint32_t>(star->produceAmount)) {
        // The id is kept rather than the pointer, as the star table may have changed by the time
        // the player answers.
        m_nPendingStar = star->id;
        return Ask("栏位剩余空间不足，存放不下的商品会被抛弃，是否仍要收获？", [this] { Collect(m_nPendingStar); });
    }
    Collect(star->id);
}

// For the own agency only, as the owner is the player. The two answers arrive separately, in
// OnStarRefresh and OnCollect.
void CAgencyPanel::Collect(int32_t starId) {
    Send(StarRefreshReq{});
    Send(CollectReq{{.owner = OwnName(), .starId = starId}});
}

void CAgencyPanel::HideProduceButton(int32_t starId) {
    const int index = CSuperStarData::Get().GetStarIndex(starId);
    // A negative index means the star is not in the list, and a star past the tenth has no button.
    if (index >= 0 && static_cast<size_t>(index) < kAgencySlots) HideCtrl(Format("Produce_%d", index));
}

void CAgencyPanel::ClearProduction(StarInfo& star) {
    star.produceKind = ProductKind::None;
    star.produceAmount = 0;
    star.remainSeconds = 0;
    CSuperStarData::Get().SetStarState(star.id, StarState::Idle);
}

void CAgencyPanel::OnCollect(const CollectAck& ack) {
    CSuperStarData& data = CSuperStarData::Get();
    switch (ack.result) {
    case 0: {
        StarInfo* star = data.FindStarById(ack.starId);
        // The tip is written before ClearProduction below, which resets produceKind to None and
        // would leave no look to find.
        if (const ProductLook* look = star ? LookOf(star->produceKind) : nullptr) {
            Find<CCtlLabel>("ProduceTip").SetTextF(look->collected, ack.amount);
        }
        if (ack.owner == OwnName()) {
            HideProduceButton(ack.starId);
            if (star) ClearProduction(*star);
            // The collected goods change the shelves; OnStarSlots redraws them from the answer.
            Send(StarSlotsReq{});
        }
        for (const char* effect : {"tranwin11", "tranwin12", "AlphaTran"}) FindEffect(effect).Restart();
        return;
    }
    case CollectAck::kNoSuchPlayer:
    case CollectAck::kCollected:
        // In both cases there is nothing left to collect, so the button goes although the
        // collection failed.
        HideProduceButton(ack.starId);
        return Notice(ack.result == CollectAck::kNoSuchPlayer ? "未找到该玩家" : "产品可能已收获");
    case CollectAck::kShelvesFull:
        m_nPendingStar = ack.starId;
        // Nothing has been collected yet: the star keeps its production and its button unless the
        // player agrees and OnCollectAnyway gets a result of 0.
        return Ask("货架或栏位已满，明星无处销售新生产的商品，若要收获将被全部抛弃，是否仍要收获？",
                   [this] { Send(CollectAnywayReq{m_nPendingStar}); });
    default: return;
    }
}

void CAgencyPanel::OnCollectAnyway(const CollectAnywayAck& ack) {
    if (ack.result == 1) return Notice("数据库错误");
    if (ack.result != 0) return;
    // On success the reply's value is the star's id.
    HideProduceButton(ack.value);
    if (StarInfo* star = CSuperStarData::Get().FindStarById(ack.value)) ClearProduction(*star);
    ShowProductionPictures();
}

// The company's replies.

void CAgencyPanel::OnCompanyInfo(const CompanyInfoAck& ack) {
    if (ack.result != 0) return;
    // Fields not assigned below, popularity among them, keep their defaults; OnStarRefresh brings
    // the popularity.
    SuperStarCompanyInfo company;
    company.ownerName = OwnName();
    company.takings = ack.takings;
    company.level = ack.level;
    company.exp = ack.exp;
    company.satisfaction = ack.satisfaction;
    company.evaluation = ack.evaluation;
    // A fresh record, whatever the one held before knew. The street, which hears the reply next, is built on it.
    CSuperStarCompanyMgr::Get().SetCompany(company);
    RefreshCompanyLabels();
    Send(FacilitiesReq{});
    // Asked for only after the company is set: the street builds its star figures from that record
    // when the list arrives.
    Send(CustomerListReq{});
    if (const std::optional<int32_t> need = CSuperStarCompanyMgr::Get().GetExpToLevelUp()) {
        ShowBar(Find<CCtlProgressBar>("StarLvProgress"), company.exp, *need);
    }
}

void CAgencyPanel::OnStarSlots(const StarSlotsAck& ack) {
    if (ack.result != 0) return;
    const size_t filled = ShowShelves(ack.shelves);
    // The first count covers rows whose star was found, the second all rows, empty ones included.
    CSuperStarCompanyMgr::Get().SetFilledSlots(filled, ack.shelves.size());
}

void CAgencyPanel::OnStarRefresh(const StarRefreshAck& ack) {
    SuperStarCompanyInfo* company = m_screen.Company();
    if (ack.result != 0 || !company) return;
    ShowShelves(ack.shelves);
    CSuperStarCompanyMgr::Get().SetListedSlots(ack.shelves.size());
    company->takings = ack.takings;
    company->exp = ack.exp;
    company->popularity = ack.popularity;
    if (ack.levelledUp == 0) return;
    // The reply's flag says that a level was gained, and the new one is counted here: 9 becomes
    // 10.
    company->level = SaturatingAdd(company->level, 1);
    Find<CCtlLabel>("CompanyLevel").SetTextF("%d", company->level);
    Find<CCtlStatic>("UpgradeEffect").Show().Call(&CCtlStatic::RestartAnimation);
    After(kUpgradeEffectMs, [this] { HideCtrl("UpgradeEffect"); });
}

void CAgencyPanel::AskTierUpgrade() {
    // The button is disabled only once the request has gone out. It comes back when the star coins
    // fall short or when m_tierUpgrade gives up waiting.
    if (!m_tierUpgrade.Send(UpgradeReq{FacilityKind::Agency})) return;
    DisableCtrl("Up_btn");
}

void CAgencyPanel::OnUpgrade(const UpgradeAck& ack) {
    // The dialogs that upgrade facilities answer their own.
    if (m_screen.GetAgencyDialog()) return;
    // The screen is built again at its new tier once the answer has been read: reloading at once would close it.
    // A late upgrade is the agency's all the same.
    const bool asked = m_tierUpgrade.Take() != Awaited::Unasked;
    if (ack.result == -1) {
        // The screen is not reloaded on this path, so the button has to be given back by hand.
        EnableCtrl("Up_btn");
        return Notice("星币不足！");
    }
    if (ack.result != 0) {
        if (asked) m_screen.Reload(false);
        return;
    }
    PlaySE(kLevelUpSound);
    Send(StarSlotsReq{});
    // The reload waits until the notice is closed. The captured flag is a copy, because Take has
    // already used up the awaited state.
    Notice("升级成功！", [this, asked] {
        if (asked) m_screen.Reload(false);
    });
}
