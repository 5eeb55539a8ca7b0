/*
 * Shows one of the player's stars at a time, with its values, the costumes it wears, a paged bag
 * of the others and a dressed figure. Load binds the controls and the replies, then draws through
 * Refresh, which reads the agency's data afresh at m_nStarIndex. Clicks mostly send a request and
 * change nothing on screen; the reply updates the agency's data and then calls Refresh. The star
 * is looked up by index or name whenever it is needed, because the list may change between a click
 * and its reply. m_nCategory filters the item queries of the bag, the worn row and the figure
 * alike.
 */
#include "dialog/star/RecordDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/StarModel.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/star/SuperStarData.h"
#include "net/msg/StarRecords.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

/// By slot code modulo 100; the first four are also the worn costumes' places.
constexpr std::array<std::pair<int32_t, std::string_view>, 10> kCategoryButtons = {{
    {CRecordDlg::kAllCategories, "Btn_RecordLabelAll"},
    {0, "Btn_RecordLabelTouBu"},
    {1, "Btn_RecordLabelShangZhuang"},
    {2, "Btn_RecordLabelXiaZhuang"},
    {3, "Btn_RecordLabelXieZi"},
    {4, "Btn_RecordLabelShouBu"},
    {5, "Btn_RecordLabelBiaoQing"},
    {6, "Btn_RecordLabelYanJing"},
    {7, "Btn_RecordLabelChiBang"},
    {8, "Btn_RecordLabelXiangLian"},
}};
// Indexed by costume type, as ShowWorn uses StarCostumeType::Of for both the button and the view,
// so the order must follow the types.
constexpr std::array<std::string_view, CRecordDlg::kDressSlots> kPartViews = {"Avt_RecordHead", "Avt_RecordJacket",
                                                                              "Avt_RecordPants", "Avt_RecordShoes"};
/// Found and emptied with the others; nothing is shown in them.
constexpr std::array<std::string_view, 5> kUnusedPartViews = {"Avt_RecordBrow", "Avt_RecordGlass", "Avt_RecordWing",
                                                              "Avt_RecordNecklace", "Avt_RecordHand"};
// ShowValues blanks these first, so that no value of an earlier star stays when the index finds
// none.
constexpr std::array<std::string_view, 6> kValueLabels = {"Lab_RecordGeYi",         "Lab_RecordYanJi",
                                                          "Lab_RecordWuDao",        "Lab_RecordChengZhang",
                                                          "Lab_RecordStarNickname", "Lab_RecordStarLevel"};

constexpr float kFigureScale = 3.0f;
constexpr float kFigureHeight = 5.0f, kFigureDistance = 50.0f;

// Results of a cancelled contract that have a notice of their own; other failures pass without
// one.
constexpr int32_t kNoSuchName = 1, kWrongState = 2;

// False also while there is no own player, so the part views then show the costumes as for a
// female.
bool OwnPlayerIsMale() {
    const CPlayerInfo* own = OwnPlayer();
    return own && own->IsMale();
}

std::string ItemTip(const StarItem& item) {
    return Format("%s\n剩余天数:%d", GetStarCostumeName(item.code), item.remaining);
}

void ClearView(const CtlHandle<CCtlAvtShow>& view) {
    view.With([](CCtlAvtShow& shown) { shown.ShowItem(kNoItem, false); });
}

}  // namespace

CRecordDlg::CRecordDlg() : CAgencyDlg({.effects = DlgEffect::All, .closeButton = "Btn_RecordClose"}) {}

// Null when the index has no star, so callers check it. The pointer is for immediate use: a
// confirmation or a reply looks the star up again.
StarInfo* CRecordDlg::ShownStar() const {
    return CSuperStarData::Get().GetStarAt(OwnName(), static_cast<size_t>(m_nStarIndex));
}

// Controls are found and replies bound before the closing Refresh, which already uses the stored
// handles and the pager.
void CRecordDlg::Load() {
    LoadDlgLayout("SuperStarDialog\\RecordDlg\\RecordDlg.xml");
    m_avtStar = Find<CCtlAvtShow>("Avt_RecordSuperStar");
    m_avtStar.With([](CCtlAvtShow& view) {
        view.SetViewScale(kFigureScale);
        view.SetViewOffset(0.0f, kFigureHeight, kFigureDistance);
    });
    for (size_t slot = 0; slot < kPartViews.size(); ++slot) m_partViews[slot] = Find<CCtlAvtShow>(kPartViews[slot]);
    for (std::string_view name : kUnusedPartViews) m_unusedPartViews.push_back(Find<CCtlAvtShow>(name));
    for (int j = 0; j < kBagSize; ++j) {
        BagCell& cell = m_bag[static_cast<size_t>(j)];
        cell.view = FindOptional<CCtlAvtShow>(Format("Avt_RecordBag_%d", j));
        cell.fee = FindOptional(Format("Lab_RecordQingXuFei_%d", j));
        cell.select.button = FindOptional<CCtlButton>(Format("Btn_RecordXuanZhong_%d", j));
        // The handler refers to the cell itself and so reads the item that ShowBagPage put there
        // last. The cells must therefore stay in place as long as the button can be clicked.
        OnClick(cell.select.button, [this, &cell] { OnBagItemClick(cell.select); });
    }
    // Nothing shows these two: the stars go to the street from elsewhere.
    OnClick("Btn_RecordShow", [this] { SendStreet(true); }).Hide();
    OnClick("Btn_RecordUnShow", [this] { SendStreet(false); }).Hide();
    for (int slot = 0; slot < kDressSlots; ++slot) {
        ItemButton& dress = m_dress[static_cast<size_t>(slot)];
        dress.button = Find<CCtlButton>(Format("Btn_RecordDress_%d", slot));
        dress.slot = slot;
        OnClick(dress.button, [this, &dress] { OnDressClick(dress); });
    }
    for (const auto& [category, name] : kCategoryButtons) {
        m_categories.emplace_back(category, Find<CCtlButton>(name));
        OnClick(name, [this, chosen = category] { OnCategoryClick(chosen); });
    }
    m_proLevel = Find<CCtlProgressBar>("Pro_RecordLevelUp");
    OnClick("Btn_RecordPre", [this] { StepStar(-1); });
    OnClick("Btn_RecordNext", [this] { StepStar(1); });
    m_pager.Bind({.previous = "Btn_RecordPageLeft",
                  .next = "Btn_RecordPageRight",
                  .label = "Lab_RecordPageNum",
                  .labelFormat = "%d / %d"},
                 [this] { ShowBagPage(); });
    OnClick("Btn_RecordUpgrade", [this] {
        // Sent by name; the new level is shown only when the reply has come.
        if (const StarInfo* star = ShownStar()) Send(StarLevelUpReq{{star->name}});
    });
    OnClick("Btn_RecordJieYue", [this] {
        Ask("明星解约后其道具将全部删除，并且无法恢复。是否确定将明星删除？", [this] { OnCancelContract(); });
    });
    BindReplies();

    m_nStarIndex = 0;
    m_pager.SetPage(0);
    Refresh();
}

// Replies that name a star are matched by that name and not by the index, since the player may
// have stepped to another star meanwhile.
void CRecordDlg::BindReplies() {
    // The agency's data has read these before the dialog hears them.
    OnMessage<StarListAck>([this] { Refresh(); });
    OnMessage<StarWearAck>([this] { Refresh(); });
    OnMessage<StarTakeOffAck>([this] { Refresh(); });
    OnMessage<StarBuyItemAck>([this] { Refresh(); });
    OnMessage<StarLevelUpAck>([this](const StarLevelUpAck& ack) {
        if (ack.result == StarLevelUpAck::kNoSuchStar) return Notice("明星不存在");
        if (ack.result == StarLevelUpAck::kTooLittleExp) return Notice("经验不够");
        if (ack.result != 0) return;
        StarInfo* star = CSuperStarData::Get().OwnStars().Find(ack.starName);
        if (!star) return;
        // Level and attributes are written to the agency's data before Refresh, which draws the
        // values from there and works out anew whether a further upgrade is possible.
        star->level = ack.level;
        star->attr = ack.attr;
        Refresh();
        Notice(Format("明星%s, 升级成功,当前等级为:%d 级", ack.starName, ack.level));
    });
    OnMessage<StarCancelContractAck>([this](const StarCancelContractAck& ack) {
        // Each reply answers the oldest cancellation, whichever star is shown now.
        const std::string name = m_cancelled.Take().value_or(std::string());
        if (ack.result == 0) {
            CSuperStarData& agency = CSuperStarData::Get();
            if (const StarInfo* star = agency.OwnStars().Find(name)) {
                // The notice comes before the removal, because star points to the very entry that
                // is about to go.
                Notice(Format("明星%s, 解约成功", star->name));
                agency.RemoveStarById(OwnName(), star->id);
                // The old index may lie past the end of the shortened list, so the first star is
                // shown.
                m_nStarIndex = 0;
                Refresh();
            }
        } else if (ack.result == kNoSuchName) {
            Notice("名字错误");
        } else if (ack.result == kWrongState) {
            Notice("明星状态错误");
        }
        // Asked for after a refusal as well as after a success.
        Send(StarSlotsReq{});
    });
}

// Runs on confirmation, so it takes the star shown then. The name is queued before sending: after
// cancelling A and then B, the first reply takes A and the second B.
void CRecordDlg::OnCancelContract() {
    const StarInfo* star = ShownStar();
    if (!star) return;
    m_cancelled.Begin(star->name);
    Send(StarCancelContractReq{star->name});
}

// The dialog closes even when there was no star to send.
void CRecordDlg::SendStreet(bool toStreet) {
    if (const StarInfo* star = ShownStar()) Send(StreetReq{star->name, toStreet ? 1 : 0});
    Close();
}

// Bag, worn costumes and figure are emptied first, because without stars the method returns early
// and old pictures would remain. The category falls back to all, so a reply that refreshes also
// undoes the player's choice of category.
void CRecordDlg::Refresh() {
    ClearBag();
    for (ItemButton& dress : m_dress) dress.button.Hide();
    for (const auto& view : m_partViews) ClearView(view);
    for (const auto& view : m_unusedPartViews) ClearView(view);
    ClearView(m_avtStar);
    for (const auto& [category, button] : m_categories) button.SetChecked(category == kAllCategories);

    m_nStarCount = static_cast<int>(CSuperStarData::Get().GetStarCount(OwnName()));
    if (m_nStarCount == 0) return;
    // Must come before ShowWorn and ShowFigure, whose queries pass the category on: with a
    // narrower one left over, worn costumes of other categories would be missing.
    m_nCategory = kAllCategories;
    CSuperStarData::Get().dressStarIndex = m_nStarIndex;
    ShowValues();
    ShowWorn();
    FillBag();
    ShowFigure();
    ShowStarButtons();
}

void CRecordDlg::ClearBag() {
    ClearBagCells();
    Find<CCtlLabel>("Lab_RecordPageNum").SetText("");
    DisableCtrl("Btn_RecordPageLeft");
    DisableCtrl("Btn_RecordPageRight");
}

void CRecordDlg::ShowValues() {
    for (std::string_view name : kValueLabels) Find<CCtlLabel>(name).SetText("");
    CSuperStarData& agency = CSuperStarData::Get();
    const StarInfo* star = ShownStar();
    if (star) {
        Find<CCtlLabel>("Lab_RecordGeYi").SetTextF("%.1f", star->attr[0]);
        Find<CCtlLabel>("Lab_RecordYanJi").SetTextF("%.1f", star->attr[1]);
        Find<CCtlLabel>("Lab_RecordWuDao").SetTextF("%.1f", star->attr[2]);
        // The three growths are shown as one sum: 0.5, 0.3 and 0.4 read as 1.2.
        Find<CCtlLabel>("Lab_RecordChengZhang").SetTextF("%.1f", star->growth[2] + star->growth[1] + star->growth[0]);
        Find<CCtlLabel>("Lab_RecordStarNickname").SetText(star->name).SetTextColor(star->GetGradeColor());
        Find<CCtlLabel>("Lab_RecordStarLevel").SetNumber(star->level);
    }
    const auto index = static_cast<size_t>(m_nStarIndex);
    EnableCtrl("Btn_RecordUpgrade", agency.CanStarLevelUp(index));
    const auto progress = agency.GetStarLevelProgress(index);
    m_proLevel.With([&](CCtlProgressBar& bar) {
        // The range is set before the position, which is measured in it: 30 of 120 gives the range
        // 0 to 120, the position 30 and the text "30/120". Without progress the bar goes to its
        // minimum and reads "0/0".
        if (progress) bar.SetRange(0, progress->need);
        bar.SetPos(progress ? progress->exp : bar.GetMin());
        // After the position, which would bring the percentage back.
        bar.SetText(progress ? Format("%d/%d", progress->exp, progress->need) : "0/0");
        bar.SetTextColor(kWhite);
    });
}

// The argument 1 asks for worn items, where FillBag passes 0 for the rest.
void CRecordDlg::ShowWorn() {
    std::vector<StarItem> worn;
    if (!CSuperStarData::Get().GetOwnStarItemsWorn(static_cast<size_t>(m_nStarIndex), m_nCategory, 1, worn)) return;
    for (const StarItem& item : worn) {
        const int32_t slot = StarCostumeType::Of(item.slot);
        // Types without a dress button are passed over here; ShowFigure still puts them on if they
        // are below kCount.
        if (slot < 0 || slot >= kDressSlots) continue;
        // Whatever its place in the list, so that the button takes off the costume that it shows.
        ItemButton& dress = m_dress[static_cast<size_t>(slot)];
        dress.itemCode = item.code;
        // Replaces the plain index given in Load with the item's own slot code, which OnDressClick
        // sends.
        dress.slot = item.slot;
        dress.button.Show().SetTipText(ItemTip(item));
        m_partViews[static_cast<size_t>(slot)].With(
            [&](CCtlAvtShow& view) { view.ShowItem(item.code, OwnPlayerIsMale()); });
    }
}

void CRecordDlg::ClearBagCells() {
    for (const BagCell& cell : m_bag) {
        ClearView(cell.view);
        cell.fee.Hide();
        cell.select.button.Hide();
    }
}

void CRecordDlg::FillBag() {
    CSuperStarData::Get().GetOwnStarItemsWorn(static_cast<size_t>(m_nStarIndex), m_nCategory, 0, m_items);
    // The page stays, unless this star has fewer: then its last is shown.
    m_pager.SetItemCount(m_items.size());
}

// Runs as the pager's callback, so the bag is drawn through the pager and not by FillBag directly.
void CRecordDlg::ShowBagPage() {
    ClearBagCells();
    for (int j = 0; j < kBagSize; ++j) {
        const std::optional<size_t> index = m_pager.ItemAt(j);
        // The pager's count and m_items are set one after the other, so the index is checked
        // against the list too. Later cells would lie further past the end, hence the break.
        if (!index || *index >= m_items.size()) break;
        const StarItem& item = m_items[*index];
        BagCell& cell = m_bag[static_cast<size_t>(j)];
        cell.view.With([&](CCtlAvtShow& view) { view.ShowItem(item.code, true); });
        // Shown at 0 days left, hidden from 1 on; OnBagItemClick draws the same line between
        // wearing and renewing.
        cell.fee.SetVisible(item.remaining < 1);
        cell.select.itemCode = item.code;
        cell.select.slot = item.slot;
        cell.select.button.Show().SetTipText(ItemTip(item));
    }
}

// Default wear for the star's gender fills each type first, then worn items replace their own. A
// star wearing only an item of type 1 keeps the defaults everywhere else.
void CRecordDlg::ShowFigure() {
    const StarInfo* star = ShownStar();
    CCtlAvtShow* view = m_avtStar.Get();
    if (!star || !view) return;
    CSuperStarData& agency = CSuperStarData::Get();
    StarOutfit outfit{};
    for (int32_t type = 0; type < StarCostumeType::kCount; ++type) {
        outfit[static_cast<size_t>(type)] = agency.GetDefaultWear(star->gender, type);
    }
    std::vector<StarItem> worn;
    agency.GetOwnStarItemsWorn(static_cast<size_t>(m_nStarIndex), m_nCategory, 1, worn);
    for (const StarItem& item : worn) {
        const int32_t type = StarCostumeType::Of(item.slot);
        if (type >= 0 && type < StarCostumeType::kCount) outfit[static_cast<size_t>(type)] = item.code;
    }
    ShowStarFigure(*view, MakeStarFigure(*star, outfit));
}

// With three stars, index 2 disables the next button, since 2 + 1 is not below 3.
void CRecordDlg::ShowStarButtons() {
    EnableCtrl("Btn_RecordPre", m_nStarIndex > 0);
    EnableCtrl("Btn_RecordNext", m_nStarIndex + 1 < m_nStarCount);
}

// The count is that of the last Refresh; a step beyond either end is ignored.
void CRecordDlg::StepStar(int step) {
    const int next = m_nStarIndex + step;
    if (next < 0 || next >= m_nStarCount) return;
    m_nStarIndex = next;
    Refresh();
}

// Only the bag is filled again; worn costumes and figure stay as Refresh drew them. The page is
// reset after FillBag, so that it applies to the new list.
void CRecordDlg::OnCategoryClick(int32_t category) {
    m_nCategory = category;
    for (const auto& [each, button] : m_categories) button.SetChecked(each == category);
    ClearBag();
    FillBag();
    m_pager.SetPage(0);
}

// An item that the star owns with days left is put on. Otherwise it can be renewed if it has a
// catalogue id; an id of 0 only brings a notice.
void CRecordDlg::OnBagItemClick(const ItemButton& cell) {
    // Kept apart from the cell, which may hold another item by the time the question is answered.
    m_nSelectedItem = cell.itemCode;
    const StarInfo* star = ShownStar();
    if (!star) return;
    const auto owned = std::ranges::find(star->items, cell.itemCode, &StarItem::code);
    const bool valid = owned != star->items.end() && owned->remaining > 0;
    if (valid) return CSuperStarData::Get().RequestWear(cell.itemCode, cell.slot, star->name);
    if (FindStarCostumeCatalogueId(cell.itemCode) == 0) return Notice("请去商城获得商品信息");
    Ask("要续费该物品 ?", [this] {
        // The purchase goes to the star shown at the moment of the answer.
        if (const StarInfo* renewed = ShownStar()) {
            CSuperStarData::RequestBuyItem(FindStarCostumeCatalogueId(m_nSelectedItem), renewed->name);
        }
    });
}

// Sends the code and slot that ShowWorn stored in the button; the costume leaves the screen when
// the reply refreshes the dialog.
void CRecordDlg::OnDressClick(const ItemButton& dress) {
    if (const StarInfo* star = ShownStar())
        CSuperStarData::Get().RequestTakeOff(dress.itemCode, dress.slot, star->name);
}
