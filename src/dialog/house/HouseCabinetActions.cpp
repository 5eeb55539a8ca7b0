// What the wardrobe's cells and buttons start: wearing and using, the package window, renewing an expired piece, the
// server's price notices with their renewal and sale questions, splitting, and buying more room.

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/shop/Renewal.h"
#include "dialog/common/SpaceBought.h"
#include "dialog/house/HouseCabinetDlg.h"
#include "dialog/item/BagUse.h"
#include "dialog/item/ItemDlg.h"
#include "net/msg/Mail.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr int kUseSound = 232;
constexpr int kPackageContents = 6;
constexpr int kSplitMenuEntries = 5;
constexpr std::string_view kMainWindow = "HouseCabinetWin";
constexpr std::string_view kForever = "永久";
constexpr std::string_view kCatalogueNotReady = "商品列表尚未下载完毕,请稍候再续费";

// Gives null both when there is no catalogue and when it is not ready yet, so callers need a
// single check before any lookup.
const CItemInfoMgr* ReadyCatalogue() {
    const CItemInfoMgr* catalogue = CItemInfoMgr::TryGet();
    return catalogue && catalogue->IsReady() ? catalogue : nullptr;
}

}  // namespace

void CHouseCabinetDlg::BindActions() {
    OnClick("DeleteCostume", [this] { OnSplitButton(); }).Disable();
    OnClick("other_all_coat", [this] { OnExpand(); });
    OnClick("price", [this] { OnPriceButton(); });
    OnItemClick("price_list", [this](int option) { OnPriceOption(option); });
    HideCtrl("price_list");
    OnClick("renew", [this] { OnRenew(); });
    OnClick("notrenew", [this] { OnRenewCancel(); });
    OnClick("open", [this] { OnOpen(); });
    OnClick("notopen", [this] { OnOpenCancel(); });
    // The two side windows start hidden; while one is open it takes the place of the main window.
    HideCtrl("RenewWin");
    HideCtrl("OpenWin");

    OnMessage(this, &CHouseCabinetDlg::OnUseItemAck);
    OnMessage(this, &CHouseCabinetDlg::OnExpandAck);
    OnMessage(this, &CHouseCabinetDlg::OnRenewAck);
    OnMessage(this, &CHouseCabinetDlg::OnRemoveItemAck);
    OnMessage(this, &CHouseCabinetDlg::OnSellAck);
    OnMessage(this, &CHouseCabinetDlg::OnPriceNotice);
}

// On the clothes tab a valid piece is used and an expired one leads to renewal. On the other tab a
// package first shows its contents and any other item is used at once; expired items there do
// nothing.
void CHouseCabinetDlg::OnCellDoubleClick(int cell) {
    PlaySE(kUseSound);
    if (IsClothesTab()) {
        // The cell counts within the visible page, so the page's first index is added: cell 3 on a
        // page that starts at 10 is entry 13.
        const int index = m_nClothesFirst + cell;
        const CBagItem* entry = ClothesAt(index);
        if (!entry) return;
        if (!entry->expired) return Send(UseItemReq{entry->code});
        const CItemInfoMgr* catalogue = ReadyCatalogue();
        if (!catalogue) return Notice(kCatalogueNotReady);
        // While this is set, OnPriceNotice reads the next notice as renewal terms rather than as a
        // sale price. The index lets the later answers find the piece again.
        m_bRenewMode = true;
        m_nRenewIndex = index;
        const CItemInfo* record = catalogue->FindItemByCode(entry->code);
        if (!record) return Notice("对不起，该商品暂时缺货，无法续买");
        return ShowRenewWindow(*record, entry->priceKind == Currency::GoldLeaves);
    }
    const CBagItem* entry = ItemAt(m_nItemsFirst + cell);
    if (!entry || entry->expired) return;
    const CItemInfoMgr* catalogue = ReadyCatalogue();
    if (!catalogue) return Notice(kCatalogueNotReady);
    // Kept for OnOpen, which has no cell to go by once the package window covers the wardrobe.
    m_nOpenedCode = entry->code;
    if (const CItemSetInfo* package = catalogue->FindPackage(entry->code)) return ShowPackageWindow(*package);
    Send(UseItemReq{entry->code});
}

// The press first counts as a click on the cell. The menu's split entry later takes its piece from
// SelectedClothes, not from this cell number.
void CHouseCabinetDlg::OnCellRightPress(int cell) {
    OnCellClick(cell);
    {
        // The pack is in scope only while the menu is created from its layout.
        const CPackScope pack("Datas\\UI.bin");
        CQelUIMgr::Get().CreatePopMenu("MyHouseDlg\\PopMenu.xml");
    }
    // All five entries, 0 to 4, are hidden before the one in use is set up; in the other order
    // that one would vanish too.
    HideCtrlRange("Formal_Pop", 0, kSplitMenuEntries - 1);
    SetupSplitMenuEntry();
    Find<CCtlPopMenu>("Formal_Pop_Menu").With([](CCtlPopMenu& menu) { menu.ResetPosition(); }).SetActive(true);
    HideCtrl("Apply_Pop_Menu");
}

void CHouseCabinetDlg::SetupSplitMenuEntry() {
    OnClick("Formal_Pop0", [this] { OnSplitMenu(); });
    Find<CCtlButton>("Formal_Pop0").SetText("拆分道具").Show();
}

void CHouseCabinetDlg::ShowPackageWindow(const CItemSetInfo& package) {
    ShowCtrl("OpenWin");
    // Stays disabled and hidden until CloseSideWindow brings it back, so every way out of a side
    // window has to go through there.
    Find(kMainWindow).Disable().Hide();
    CQelUIMgr::Get().HideTooltip();
    const CPlayerInfo* own = OwnPlayer();
    // Without an own player the items are shown in the female form.
    const bool male = own && own->IsMale();
    for (int place = 1; place <= kPackageContents; ++place) {
        // Places are numbered from 1 in the layout and from 0 in the package.
        const SuitPart& content = package.parts[static_cast<size_t>(place - 1)];
        Find<CCtlAvtShow>(Format("AvatarItem%d", place)).With([&](CCtlAvtShow& view) {
            view.SetOverlayPicture("");
            view.ShowItem(content.code, male);
        });
        const auto count = Find<CCtlLabel>(Format("num_%d", place)).SetText("");
        // The number was emptied just before, so an empty place, or a content with -1 pieces,
        // shows none.
        if (content.code != kNoItem && content.pieces != -1) count.SetTextF("x %d", content.pieces).Show();
    }
}

// Only now is the package used; cancelling sends nothing.
void CHouseCabinetDlg::OnOpen() {
    Send(UseItemReq{m_nOpenedCode});
    CloseSideWindow("OpenWin");
}

void CHouseCabinetDlg::OnOpenCancel() {
    CloseSideWindow("OpenWin");
}

void CHouseCabinetDlg::CloseSideWindow(std::string_view window) {
    HideCtrl(window);
    Find(kMainWindow).Enable().Show();
}

// Success asks for both lists again instead of changing them here. Result -1 is passed over in
// silence, and each other result gets a message.
void CHouseCabinetDlg::OnUseItemAck(const UseItemAck& ack) {
    switch (ack.result) {
    case 0:
        Send(ItemListReq{0});
        Send(BagListReq{});
        return;
    case -1: return;
    case -4: ShowMsgBox(MessageKind::WardrobeFull); return;
    case -19: ShowMsgBox(MessageKind::ItemBagFull); return;
    default: {
        // -4 and -19 have boxes of their own above.
        static const CResultTexts kWardrobeUseRefusals({{-33, "没有通过任务，魅力值不能增加"}, kRingRefusal},
                                                       kUseRefusals);
        ShowUseFailure(*this, ack.result, kWardrobeUseRefusals);
    }
    }
}

void CHouseCabinetDlg::ShowRenewWindow(const CItemInfo& record, bool goldLeaves) {
    // The two backgrounds share one place: the one of the piece's currency alone.
    ShowCtrl("back1", !goldLeaves);
    ShowCtrl("back2", goldLeaves);
    // Texts, record and option count of the previous piece are cleared before the new ones are
    // filled in.
    Find<CCtlLabel>("CurPrice").SetText("");
    Find<CCtlLabel>("ItemName").SetText("");
    m_pRenewRecord = nullptr;
    m_nOptionCount = 0;
    ShowCtrl("price");
    ShowCtrl("RenewWin");
    Find(kMainWindow).Disable().Hide();
    CQelUIMgr::Get().HideTooltip();

    // The own player may be absent; the balances then read 0 and the piece is shown in the female
    // form.
    const CPlayerInfo* own = OwnPlayer();
    if (goldLeaves) Find<CCtlLabel>("G_count").SetTextF("%d 金叶子", own ? own->m_nYPoint : 0);
    else Find<CCtlLabel>("G_count").SetTextF("%d G", own ? own->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", own ? own->m_nMCoin : 0);

    Find<CCtlLabel>("ItemName").SetText(record.name);
    Find<CCtlAvtShow>("AvatarItem").Call(&CCtlAvtShow::ShowItem, record.code, own && own->IsMale());
    // Only the address of the catalogue's record is kept, for OnPriceOption; the record must
    // outlive its use there.
    m_pRenewRecord = &record;
    const std::vector<CItemPriceOption>* options = RenewalOptions(record);
    const auto list = Find<CCtlComboButton>("price_list");
    // A record without a list of options is sold under its own row, with -1 as the option for the
    // price text, and the button that opens the list is hidden.
    if (!options) {
        m_nProductCode = record.rowId;
        Find<CCtlLabel>("CurPrice").SetText(record.FormatPriceText(-1, kRenewalDiscountTenths));
        HideCtrl("price");
    } else {
        list.With([&](CCtlComboButton& buttons) {
            buttons.SetCount(static_cast<int>(options->size()));
            for (int option = 0; option < std::ssize(*options); ++option)
                buttons.SetItemText(option, record.FormatPriceText(option, kRenewalDiscountTenths));
        });
        m_nOptionCount = static_cast<int>(options->size());
        // The first option is chosen in advance, so that the renew button has a product even if
        // the player never opens the list.
        if (!options->empty()) {
            m_nProductCode = options->front().rowId;
            Find<CCtlLabel>("CurPrice").SetText(record.FormatPriceText(0, kRenewalDiscountTenths));
        }
    }
    // Runs in both cases: without options the count is 0, which takes the last piece's entries off
    // the list.
    list.Call(&CCtlComboButton::SetCount, m_nOptionCount);
}

void CHouseCabinetDlg::OnPriceButton() {
    ShowCtrl("price_list", !Find("price_list").IsVisible());
}

void CHouseCabinetDlg::OnPriceOption(int option) {
    // The options are looked up again from the kept record, so the index is checked against the
    // same list that filled the buttons.
    const std::vector<CItemPriceOption>* options = m_pRenewRecord ? RenewalOptions(*m_pRenewRecord) : nullptr;
    if (options && option >= 0 && option < std::ssize(*options)) {
        m_nProductCode = (*options)[static_cast<size_t>(option)].rowId;
        Find<CCtlLabel>("CurPrice").SetText(m_pRenewRecord->FormatPriceText(option, kRenewalDiscountTenths));
    }
    // The list closes after a click even if the option was not valid.
    HideCtrl("price_list");
}

// Renews by product, unlike OnRenewAnswer, which renews by slot. The window stays open until
// OnRenewAck closes it.
void CHouseCabinetDlg::OnRenew() {
    CSecurityPassword::Get().Send(RenewItemReq{.product = static_cast<uint32_t>(m_nProductCode)});
}

void CHouseCabinetDlg::OnRenewCancel() {
    CloseSideWindow("RenewWin");
}

void CHouseCabinetDlg::OnRenewAck(const RenewItemAck& ack) {
    // Closed before the result is looked at, so the wardrobe is back after a refusal as well.
    CloseSideWindow("RenewWin");
    if (ack.result != 0) {
        RenewalRefusals().Show(ack.result);
        return;
    }
    // The reply is followed up only if the remembered index still holds the piece that was
    // renewed; the list may have changed in between.
    const CBagItem* renewed = ClothesAt(m_nRenewIndex);
    if (!renewed || renewed->code != ack.code) return;
    Send(ItemListReq{0});
    Send(BagListReq{});
    Send(BalancesReq{});
    // Fame below 1 is left out of the message.
    const std::string text =
        ack.fame < 1 ? std::string("续费成功") : Format("续费成功\n(本次续费使您获得%d知名度)", ack.fame);
    Notice(text);
}

void CHouseCabinetDlg::OnPriceNotice(const SellPriceNotice& notice) {
    if (notice.result != 0) return;
    // One message carries both renewal terms and sale prices, and only the mode set by the double
    // click tells them apart.
    if (m_bRenewMode) {
        const SellPriceNotice::Renewal& terms = notice.RenewalTerms();
        // Cleared at once, so that the next notice is read as a sale price again.
        m_bRenewMode = false;
        m_renewPriceKind = static_cast<Currency>(terms.currency);
        m_nRenewPrice = terms.price;
        // A price of 0 means that the piece cannot be renewed; the index is dropped and no
        // question is asked.
        if (m_nRenewPrice == 0) {
            m_nRenewIndex = -1;
            return Notice("该物品不能续费");
        }
        const std::string text =
            Format("该物品已到期，花费%d%s可继续使用%d天", m_nRenewPrice, CurrencyName(m_renewPriceKind), terms.days);
        ShowMsgBox(MessageKind::OkCancel, text, [this](Answer answer) { OnRenewAnswer(answer); });
        return;
    }
    // Kept because OnSellAck credits this amount when the sale is confirmed.
    m_nSellPrice = notice.price;
    ShowMsgBox(MessageKind::OkCancel, Format("%s出售价格：%dG币", notice.name, m_nSellPrice),
               [this](Answer answer) { OnSellAnswer(answer); });
}

void CHouseCabinetDlg::OnRenewAnswer(Answer answer) {
    if (answer != Answer::Ok) {
        m_nRenewPrice = 0;
        return;
    }
    // Only a piece that is still listed is renewed.
    const CBagItem* renewed = ClothesAt(m_nRenewIndex);
    if (IsClothesTab() && renewed)
        CSecurityPassword::Get().Send(RenewItemReq{.slot = static_cast<uint16_t>(renewed->slot)});
    UncheckCells();
}

// The piece is looked up when the answer comes, not when the question was put, so a sale needs a
// selection that still exists on the clothes tab.
void CHouseCabinetDlg::OnSellAnswer(Answer answer) {
    if (answer != Answer::Ok) {
        m_nSellPrice = 0;
        return;
    }
    const CBagItem* sold = SelectedClothes();
    if (IsClothesTab() && sold) {
        Send(SellItemReq{static_cast<uint16_t>(sold->slot)});
        // Dropped only after the slot has been read for the request; the index would otherwise
        // point at whatever moves into the sold piece's place.
        m_nClothesSel = -1;
    }
    UncheckCells();
}

void CHouseCabinetDlg::OnSellAck(const SellItemAck& ack) {
    if (ack.result != 0) return;
    if (CPlayerInfo* own = OwnPlayer()) {
        // Credits the price from the notice, which must happen before it is reset below.
        own->Credit(Currency::GCoins, m_nSellPrice);
        Find<CCtlLabel>("Money_G").SetTextF("%d", own->m_nGCoin);
    }
    m_nSellPrice = 0;
    // Every entry of a list has the same slot, so which one went is the list's to say.
    Send(ItemListReq{0});
}

// Splitting is not done here: the dialog leaves a flag and closes. Pieces whose expiry text does
// not contain the word for permanent are refused with a notice, and the dialog stays open.
void CHouseCabinetDlg::OnSplitButton() {
    const CBagItem* piece = IsClothesTab() ? SelectedClothes() : nullptr;
    if (!piece) return;
    if (!Gbk::Contains(piece->expiry, kForever)) return Notice("对不起，只可拆分永久商品");
    m_bSplitRequested = true;
    Close();
}

void CHouseCabinetDlg::OnSplitMenu() {
    // The menu goes first, because the split may close the whole dialog.
    Find<CCtlPopMenu>("Formal_Pop_Menu").Call(&CCtlPopMenu::Close);
    OnSplitButton();
}

void CHouseCabinetDlg::OnExpand() {
    m_bExpandAsked = true;
    ShowMsgBox(MessageKind::OkCancel, "是否花费1000G币扩充空间？", [this](Answer answer) { OnExpandAnswer(answer); });
}

void CHouseCabinetDlg::OnExpandAnswer(Answer answer) {
    // More room costs G coins, which the security password does not guard, as in the item bag.
    if (answer == Answer::Ok && m_bExpandAsked) Send(ExpandBagReq{BagSpace::Wardrobe});
    // Cleared after either answer, so one question leads to at most one request.
    m_bExpandAsked = false;
}

// Every space but the item bag's is the wardrobe's; only the clothes space that this dialog buys changes its pages.
// The item bag's room is the item bag's to tell and to pay for while it is open too; without it, the wardrobe tells
// it as the mailbox does, so that the coins shown are those that the server has left.
void CHouseCabinetDlg::OnExpandAck(const ExpandBagAck& ack) {
    // Leaves the message, the payment and the coin display to the open item bag, so the same
    // purchase is not paid for twice.
    if (ack.space == static_cast<int32_t>(BagSpace::Items) && IsOpenBeside<CItemDlg>()) return;
    // Refusals take this way too, whatever the space; only a successful purchase of clothes space
    // is handled below.
    if (ack.space != static_cast<int32_t>(BagSpace::Wardrobe) || ack.result != 0) ApplySpaceBought(ack);
    else if (CPlayerInfo* own = OwnPlayer()) {
        // Clamped before it is narrowed to 16 bits: 70000 becomes 65535, where a plain cast would
        // wrap it to 4464.
        own->m_wWardrobeSpace = static_cast<uint16_t>(std::clamp(ack.capacity, 0, int32_t{UINT16_MAX}));
        m_nClothesPages = Wardrobe::PagesFor(own->m_wWardrobeSpace);
        // On the other tab the new page count is only stored, since the numbers on view there are
        // not those of the clothes.
        if (IsClothesTab()) ShowPageNumbers();
        Notice(Format("花费 %d G币\r\n服装空间增加到%d格", ack.cost, own->m_wWardrobeSpace));
        own->Pay(Currency::GCoins, ack.cost);
    }
    // Comes after the payment in either branch, so the label shows the reduced balance.
    if (const CPlayerInfo* own = OwnPlayer()) Find<CCtlLabel>("Money_G").SetTextF("%d", own->m_nGCoin);
}

void CHouseCabinetDlg::OnRemoveItemAck(const DeleteItemAck& ack) {
    // Only the low byte counts, read as signed: 255 becomes -1, the refusal for wedding items.
    const auto result = static_cast<int8_t>(ack.result);
    if (result == -1) return Notice("该道具为结婚道具不可删除");
    if (result != 0) return;
    Send(ItemListReq{0});
    // The selection is an index into the list, and after a removal it could name a different
    // piece.
    ClearSelection();
}
