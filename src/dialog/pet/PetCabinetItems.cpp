/*
 * Carries out what can be done with an entry of the cabinet: using an item, wearing or renewing
 * clothes, renaming the pet and selling. Double clicks start most of it, and questions keep the
 * codes they were asked about, because a new item list may arrive before the player answers. Sale
 * and renewal prices come in the same message, told apart by whether m_renewQuote is awaited.
 * Renewals are sent through m_renewal, whose replies count only while one is awaited. The lists
 * are not edited here; after a success the server is asked for fresh data.
 */
#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/AvatarPacks.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/shop/ItemInfoMgr.h"
#include "data/shop/Renewal.h"
#include "dialog/pet/PetCabinet.h"
#include "dialog/pet/PetWindow.h"
#include "net/msg/Hall.h"
#include "net/msg/Player.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr double kRenewFactor = 0.88;
constexpr Color kPriceListColour = 0xFF593E0A;
constexpr int kMonsterCardMinutes = 10;

const CResultTexts kUseRefusals({{-17, "没有携带怪兽宠物或者怪兽宠物等级过高，无法使用延时卡！"},
                                 {-16, "伙伴重名"},
                                 {-15, "伙伴名不合法"},
                                 {-14, "伙伴正在探险，无法使用"},
                                 {-13, "伙伴无法穿着该服饰，请查看种类限制"},
                                 {-12, "伙伴尚未进化，无法继续获得经验值"},
                                 {-10, "您的伙伴暂时不需要吃粽子了"},
                                 {-9, "您的伙伴暂时不需要糖果了"},
                                 {-8, "伙伴已经过期"},
                                 {-7, "您的伙伴已经饱了"},
                                 {-6, "您没有携带伙伴"},
                                 {-5, "没有这个伙伴"},
                                 {-4, "伙伴无法穿着该服饰，请查看种类限制"},
                                 {-3, "道具数据错误 "},
                                 {-2, "没有道具"},
                                 {-1, "数据库错误"}});
}  // namespace

// The discounted price is cut toward zero before it is subtracted: for a balance of 100 and a
// price of 99, 87.12 becomes 87 and 13 remain. The result is not held at zero, so a balance of 5
// and a price of 10 give 5 - 8 = -3.
int32_t BalanceAfterRenewal(int32_t balance, int32_t price) {
    return balance - static_cast<int32_t>(price * kRenewFactor);
}

void CPetCabinet::BindItems() {
    OnClick("price", [this] { OnPriceButton(); });
    const auto list = Find<CCtlReportList>("price_list").Hide();
    Listen(list, &CCtlReportList::OnSelect, [this](CCtlBase*, int row) { OnPriceChosen(row); });
    OnClick("renew", [this] { OnRenewItemClick(); });
    OnClick("notrenew", [this] { OnNotRenewClick(); });
    HideCtrl("RenewWin");
    Find<CCtlAvtShow>("AvatarItem").Call(&CCtlAvtShow::SetLayoutMode, ShowLayout::Item);
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record both balances read 0. OnPriceChosen later overwrites one of these
    // labels with the balance that would remain.
    Find<CCtlLabel>("G_count").SetTextF("%d G", own ? own->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", own ? own->m_nMCoin : 0);

    OnClick("Changenameok", [this] { OnRenameOk(); });
    OnClick("Changenamecancel", [this] { OnRenameCancel(); });
    HideCtrl("PetChangename");

    // The motion window's two prices; nothing opens the window.
    HideCtrl("motionstudy");
    OnClick("motioncancel", [this] {
        HideCtrl("motionstudy");
        EnableCtrl("PetInfo");
    });
    for (const char* choice : {"dian1", "dian2"}) {
        Find<CCtlButton>(choice).SetChecked(false);
        OnClick(choice, [this, choice] {
            // The comparison is by text through string_view, not by pointer. The captured pointer
            // refers to a string literal and so stays valid after the loop.
            Find<CCtlButton>("dian1").SetChecked(std::string_view(choice) == "dian1");
            Find<CCtlButton>("dian2").SetChecked(std::string_view(choice) == "dian2");
        });
    }

    OnMessage(this, &CPetCabinet::OnUseItemAck);
    OnMessage(this, &CPetCabinet::OnRenewItemAck);
    OnMessage(this, &CPetCabinet::OnItemQuoteAck);
    OnMessage(this, &CPetCabinet::OnSellItemAck);
}

// Asks before an item is given to the pet on show. The rename card takes another way, since its
// request needs a name that has yet to be typed; OnRenameOk sends it.
void CPetCabinet::UseItem(int slot) {
    m_nUsedSlot = slot;
    const int index = m_nItemsStart + slot;
    const CPetInfo* pet = m_window.CurrentPet();
    // A slot beyond the end of a short last page: with 10 items and a start of 8, slots 2 to 7
    // have no entry.
    if (index >= std::ssize(m_items)) return;
    const CBagItem& item = m_items[static_cast<size_t>(index)];
    if (item.code == PetItemCode::kRenameCard) {
        if (!pet) return Notice("当前宠物不存在");
        return OnRenameOpen(*pet);
    }
    if (!pet) return;
    // The lists may be renewed before the answer; the request is the one that was asked about.
    const PetItemUseReq request{item.code, pet->m_nCode, std::nullopt};
    Ask(MessageKind::OkCancel, Format("要给%s使用%s吗? ", pet->m_szName, item.name),
        [this, request] { OnUseItemConfirm(request); });
}

void CPetCabinet::OnUseItemConfirm(const PetItemUseReq& request) {
    Send(request);
}

void CPetCabinet::OnRenameOpen(const CPetInfo& pet) {
    ShowCtrl("PetChangename");
    DisableCtrl("PetInfo");
    Find<CCtlLabel>("lastpetname").SetText(pet.m_szName);
}

// An expired piece leads to the renewal window, any other is worn at once without a question.
void CPetCabinet::WearClothes(int slot) {
    const int index = m_nClothesStart + slot;
    if (index >= std::ssize(m_clothes)) return;
    const CBagItem& entry = m_clothes[static_cast<size_t>(index)];
    if (entry.expired) {
        const CItemInfoMgr* catalogue = CItemInfoMgr::TryGet();
        // The renewal offers come from the catalogue, so nothing is begun until it is complete.
        if (!catalogue || !catalogue->IsReady()) return Notice("商品列表尚未下载完毕,请稍候再续费");
        // Nothing is asked of the server here, so no earlier quote is owed: each double click waits afresh.
        m_renewQuote = CAwaitedAnswer();
        m_renewQuote.Begin();
        m_nRenewEntry = index;
        // The code identifies the piece later on, when the index may point at a different entry of
        // a renewed list.
        m_nRenewCode = entry.code;
        const CItemInfo* goods = catalogue->FindItemByCode(entry.code);
        if (!goods) return Notice("对不起，该商品暂时缺货，无法续买");
        OpenRenewWindow(*goods);
        return;
    }
    const CPetInfo* pet = m_window.CurrentPet();
    if (!HasPets() || !pet) return Notice("没有携带的伙伴 ");
    Send(PetItemUseReq{entry.code, pet->m_nCode, std::nullopt});
    // The dialogs stay disabled until the reply. OnUseItemAck enables them before it looks at the
    // result, so a refusal releases them as well.
    CQelUIMgr::Get().EnableDialogLayer(false);
}

void CPetCabinet::OnRenameOk() {
    const std::string name = Find<CCtlEdit>("Petname").GetText();
    // The filter returns the text with its changes, so any difference from what was typed means
    // that the name is not allowed.
    if (m_filter.Filter(name) != name) return Notice("伙伴名含有非法字符");
    const CPetInfo* pet = m_window.CurrentPet();
    if (!pet) return;
    // The window stays open until the answer.
    Send(PetItemUseReq{PetItemCode::kRenameCard, pet->m_nCode, name});
}

// Also called after a successful rename, so it both closes the window and empties its fields for
// the next opening. A refused rename does not come here and keeps the typed name for another try.
void CPetCabinet::OnRenameCancel() {
    HideCtrl("PetChangename");
    EnableCtrl("PetInfo");
    Find<CCtlLabel>("lastpetname").SetText("");
    Find<CCtlEdit>("Petname").SetText("");
}

void CPetCabinet::OnUseItemAck(const PetItemUseAck& ack) {
    CQelUIMgr::Get().EnableDialogLayer(true);
    const CPackScope pack(AvatarPack::kPetProps);
    // Handled apart from the other refusals because its text needs the minutes from the reply,
    // while kUseRefusals holds fixed texts.
    if (ack.result == PetItemUseAck::kCakeTooSoon) {
        Notice(Format("您的伙伴刚吃过蛋糕\n请过%d分钟后再试试", ack.minutes));
        return;
    }
    if (ack.result != 0) {
        kUseRefusals.Show(ack.result);
        return;
    }
    int32_t code = 0, exp = 0;
    bool upset = false;
    // The last entry decides which message is shown, while the upset flag and the experience
    // survive from earlier entries. An upsetting food with upset 1 followed by a cake with 30 exp
    // gives the cake's message with 30, and then the news of the upset stomach.
    for (const PetItemUsed& item : ack.items) {
        code = item.code;
        if (item.code == PetItemCode::kUpsettingFood) upset = item.upset == 1;
        if (PetItemCode::IsCake(item.code)) exp = item.exp;
    }
    m_window.RequestPetList();

    const CPetInfo* pet = m_window.CurrentPet();
    const std::string name = pet ? pet->m_szName : std::string();
    std::string text;
    if (code == PetItemCode::kSweets) {
        m_window.StartFeedingReaction();
        text = "您的伙伴乐滋滋的吃了糖果，心情值上升10";
    } else if (code == PetItemCode::kRiceDumpling) {
        text = "您的伙伴兴高采烈滴吃了粽子，饱食度恢复50，心情值上升10";
    } else if (PetItemCode::IsCake(code)) {
        text = Format("%s吃了蛋糕后经验值增长了%d\n（1小时内不能再次食用）", name, exp);
    } else if (code == PetItemCode::kRenameCard) {
        text = "恭喜!伙伴改名成功!";
        OnRenameCancel();
    } else if (code == PetItemCode::kMonsterTimeCard) {
        text = Format("您的%s怪兽携带时间延长了%d分钟。", name, kMonsterCardMinutes);
    }
    constexpr std::string_view kUpset = "糟糕！您的伙伴吃坏了肚子，饱食度减少了";
    // The code has no message of its own, so the upset stomach is the one thing that may need
    // telling.
    if (text.empty()) {
        if (upset) Notice(kUpset);
        return;
    }
    // The stomach's news comes once the first box is closed.
    Notice(text, upset ? Action([this, kUpset] { Notice(kUpset); }) : Action());
}

// Shows the goods and their offers in place of PetInfo, which OnNotRenewClick brings back. The
// goods are kept by pointer, so the catalogue entry must stay where it is for as long as the
// window uses it.
void CPetCabinet::OpenRenewWindow(const CItemInfo& goods) {
    m_pRenewGoods = &goods;
    // Forgets the offer chosen in an earlier opening, which belonged to other goods perhaps.
    m_nRenewOption = -1;
    Find<CCtlLabel>("CurPrice").SetText("");
    ShowCtrl("RenewWin");
    Find("PetInfo").Disable().Hide();
    CQelUIMgr::Get().HideTooltip();
    Find<CCtlLabel>("ItemName").SetText(goods.name);
    Find<CCtlAvtShow>("AvatarItem").Show().Call(&CCtlAvtShow::ShowItem, goods.code, false);

    const auto list = Find<CCtlReportList>("price_list");
    list.Call(&CCtlReportList::DeleteAllItems);
    const std::vector<CItemPriceOption>* options = RenewalOptions(goods);
    ShowCtrl("price", options != nullptr);
    // Goods without a list of offers have a single price. The renewal then names the goods' own
    // code instead of the row id of an offer.
    if (!options) {
        m_nRenewOption = goods.code;
        Find<CCtlLabel>("CurPrice").SetText(goods.FormatPriceText(-1, kRenewalDiscountTenths));
        return;
    }
    list.With([&](CCtlReportList& prices) {
        // Rows are added in the order of the offers, and OnPriceChosen relies on it by using the
        // row as the index into the same list.
        for (int option = 0; option < std::ssize(*options); ++option) {
            prices.InsertItem(goods.FormatPriceText(option, kRenewalDiscountTenths));
        }
    });
    SetPriceListColour(kPriceListColour);
    // The first offer is chosen in advance, so that the renew button has something to send. With
    // an empty list m_nRenewOption stays at -1.
    if (!options->empty()) OnPriceChosen(0);
}

// Called both by the list and by OpenRenewWindow. The drop-down is hidden before the row is
// checked, so it closes even when the row is out of range and the former choice stands.
void CPetCabinet::OnPriceChosen(int row) {
    const std::vector<CItemPriceOption>* options = m_pRenewGoods ? RenewalOptions(*m_pRenewGoods) : nullptr;
    HideCtrl("price_list");
    if (!options || row < 0 || row >= std::ssize(*options)) return;
    const CItemPriceOption& option = (*options)[static_cast<size_t>(row)];
    m_nRenewOption = option.rowId;
    Find<CCtlLabel>("CurPrice").SetText(m_pRenewGoods->FormatPriceText(row, kRenewalDiscountTenths));
    const CPlayerInfo* own = OwnPlayer();
    // Worked out from the player's real balance each time, not from the label, so that trying
    // several offers does not add them up. With 1000 coins a price of 99 shows 913, and a price of
    // 199 chosen next shows 825. Nothing is spent yet.
    if (m_pRenewGoods->currency == Currency::MCoins)
        Find<CCtlLabel>("M_count").SetTextF("%d M", BalanceAfterRenewal(own ? own->m_nMCoin : 0, option.price));
    else Find<CCtlLabel>("G_count").SetTextF("%d G", BalanceAfterRenewal(own ? own->m_nGCoin : 0, option.price));
}

void CPetCabinet::SetPriceListColour(Color colour) {
    Find<CCtlReportList>("price_list").With([colour](CCtlReportList& prices) {
        for (int row = 0; row < prices.GetRowCount(); ++row) prices.SetCellColor(row, 0, colour);
    });
}

void CPetCabinet::OnPriceButton() {
    ShowCtrl("price_list", !Find("price_list").IsVisible());
}

void CPetCabinet::OnRenewItemClick() {
    // The window stays open until OnRenewItemAck closes it.
    m_renewal.Send(PetClothesRenewReq{m_nRenewOption});
}

void CPetCabinet::OnNotRenewClick() {
    HideCtrl("RenewWin");
    Find("PetInfo").Enable().Show();
}

void CPetCabinet::OnRenewItemAck(const PetClothesRenewAck& ack) {
    if (!m_renewal.TakeAnswer()) return;
    if (ack.result != 0) RenewalRefusals().Show(ack.result);
    else {
        Send(PetGrowthReq{});
        Send(BalancesReq{});
    }
    // Reached after a refusal as well as a success, so PetInfo comes back in both cases.
    OnNotRenewClick();
}

// A sale quote may end after its price; a renewal quote without its terms is dropped before anything changes. A quote
// that comes once the renewal's has been awaited as long as a waiting box waits is a sale quote.
void CPetCabinet::OnItemQuoteAck(const SellPriceNotice& ack) {
    if (ack.result != 0) return;
    if (m_renewQuote.IsAwaited()) {
        // The terms are read before the wait is ended, so a quote that lacks them leaves the
        // renewal still awaited.
        const SellPriceNotice::Renewal& terms = ack.RenewalTerms();
        m_renewQuote.Take();
        m_byQuotedCurrency = terms.currency;
        m_nQuotedPrice = terms.price;
        // A price of 0 marks a piece that cannot be renewed, so no question follows.
        if (m_nQuotedPrice == 0) {
            m_nRenewEntry = -1;
            return Notice("该物品不能续费");
        }
        const std::string text = Format("该物品已到期，花费%d%s可继续使用%d天", m_nQuotedPrice,
                                        CurrencyName(static_cast<Currency>(m_byQuotedCurrency)), terms.days);
        // The piece that the double click found, not whatever the list holds at its place now.
        const int32_t code = m_nRenewCode;
        ShowMsgBox(MessageKind::OkCancel, text, [this, code](Answer answer) { OnRenewQuoteConfirm(answer, code); });
        return;
    }

    m_nQuotedSalePrice = ack.price;
    // What is sold is the checked row of the page on show.
    const std::vector<CBagItem>* list = m_tab == Tab::Cloth ? &m_clothes : m_tab == Tab::Item ? &m_items : nullptr;
    const int start = m_tab == Tab::Cloth ? m_nClothesStart : m_nItemsStart;
    int32_t code = kNoItem;
    for (int slot = 0; list && slot < kSlots; ++slot) {
        // The page start turns the slot into a list index: with a start of 8 and the third button
        // checked, slot 2 gives entry 10. A checked slot past the end of the list is passed over.
        const int index = start + slot;
        if (!Find<CCtlButton>(Format("CabinetButton%d", slot + 1)).IsChecked() || index >= std::ssize(*list)) continue;
        code = (*list)[static_cast<size_t>(index)].code;
        break;
    }
    // The code is captured with the question, so checking another slot while the box is open does
    // not change what is sold.
    ShowMsgBox(MessageKind::OkCancel, Format("%s出售价格：%dG币", ack.name, ack.price),
               [this, code](Answer answer) { OnSellConfirm(answer, code); });
}

void CPetCabinet::OnRenewQuoteConfirm(Answer answer, int32_t code) {
    if (answer != Answer::Ok) {
        m_nQuotedPrice = 0;
        return;
    }
    // This way renews by the code of the piece itself, whereas OnRenewItemClick sends the chosen
    // offer.
    m_renewal.Send(PetClothesRenewReq{code});
    UncheckSlots();
}

void CPetCabinet::OnSellConfirm(Answer answer, int32_t code) {
    if (answer != Answer::Ok) {
        m_nQuotedSalePrice = 0;
        return;
    }
    // No row was checked when the quote came, so there is nothing to sell.
    if (code == kNoItem) return;
    Send(PetItemSellReq{code});
    UncheckSlots();
}

// The sold piece is not taken out of the lists here; it leaves them when OnPetItemListAck stores a
// new list.
void CPetCabinet::OnSellItemAck(const PetItemSellAck& ack) {
    if (ack.result == 0) Send(PetGrowthReq{});
}
