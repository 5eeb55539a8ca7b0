// The family shop's buying side: the buy locks, the pay window, the purchase through the security password, and the
// family mail that the first prop sends.

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/dialog/ResultTexts.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "state/family/StateFamilyShop.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

using namespace Ctl2D;

namespace {

constexpr const char* kSelfPays = "自己支付";
constexpr const char* kTreasuryPays = "家族金库";
/// The prop that is the family mail: bought, it opens the mail window instead.
constexpr int32_t kFamilyMailProp = 601;

// A purchase or a family mail refused for a reason that is not listed shows nothing.
const CResultTexts kBuyRefusals(
    {
        {1, "权限不够"},
        {2, "当前家族信息错误"},
        {3, "金钱不足或者购买家族签到时所需人气值不够"},
        {4, "家族等级不够"},
    },
    kOtherResultsPassInSilence);
// The numbers have their own meaning in each table: 4 is too low a family level for a purchase,
// but a full mailbox for a mail.
const CResultTexts kMailRefusals(
    {
        {1, "邮件发送失败,收件人昵称不正确"},
        {2, "信件Title或内容过长"},
        {4, "发送失败，对方信箱已满"},
        {-1, "金钱不足"},
        {-3, "家族普通成员不能够使用家族金库中的M币"},
    },
    kOtherResultsPassInSilence);

/// The head and the vice head may pay from the treasury.
bool MayUseTreasury(const CPlayerInfo* own) {
    // A missing own record counts as having no right to the treasury.
    return own && (own->m_byFamilyRole == FamilyDuty::kHead || own->m_byFamilyRole == FamilyDuty::kViceHead);
}

}  // namespace

void CStateFamilyShop::BindPayWindow() {
    OnClick("payment", [this] { OnPaymentBoxClick(); });
    OnItemClick("payment_list", [this](int row) { OnPaymentChoose(row); });
    Find<CCtlComboButton>("payment_list").Hide().With([](CCtlComboButton& list) {
        // OnPaymentChoose casts the row's number to FamilyPayer, so the rows must stay in the
        // order of that enum.
        list.SetCount(2);
        list.SetItemText(0, kSelfPays);
        list.SetItemText(1, kTreasuryPays);
    });
    // The window starts out in the treasury's form, with the own-money labels hidden; OnBuyClick
    // sets the real payer each time it opens.
    Find<CCtlLabel>("curpayment").SetText(kTreasuryPays);
    HideCtrl("LB_Payment_Mine");
    HideCtrl("lblMyBill");
    OnClick("confirmPay", [this] { OnConfirmPayClick(); });
    OnClick("cancelPay", [this] { OnCancelPayClick(); });
    OnClick("payClose", [this] {
        // Without this check, a click while the pay window is hidden would unlock the main
        // windows, for instance while the mail window still needs them locked.
        if (Find("WinPay").IsVisible()) OnCancelPayClick();
    });
}

void CStateFamilyShop::BindMailWindow() {
    DisableCtrl("EditFMailAddress");
    OnClick("confirmSendFM", [this] { OnSendFamilyMailClick(); });
    OnClick("cancelSendFM", [this] { OnCancelMailClick(); });
    OnClick("leaveSendFM", [this] { OnCancelMailClick(); });
}

// This only disables buttons, so those of a new page must be enabled before it runs. Slots count
// from 0 and button names from 1: slot 2 is "buynormal_3".
void CStateFamilyShop::ApplyBuyLocks() {
    const CPlayerInfo* own = OwnPlayer();
    const CFamilyMgr& families = CFamilyMgr::Get();
    const FamilyShopBuyer buyer{
        .inFamily = IsInFamily(own), .familyLevel = families.m_ownFamily.level, .ownedProps = families.m_shopItemCodes};
    const auto locked = FamilyShopBuyLocks(m_catalogue, TabSection(), GetPage(), buyer);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (locked[static_cast<size_t>(slot)]) DisableCtrl(Format("buynormal_%d", slot + 1));
    }
    if (!buyer.inFamily) Find<CCtlLabel>("FamilyMMoney").SetText("0");
}

void CStateFamilyShop::OnBuyClick(int slot) {
    m_nPaySlot = slot;
    // Two positions are kept: m_nPaySlot within the page, for the name and price, and m_nChosen
    // within the whole section, for the item's code. They are equal on the first page only.
    m_nChosen = GetPage() * kSlots + slot;
    // Emptied first, so that a slot without an item does not keep hold of the previous picture.
    m_payPicture = {};
    if (const FamilyShopItem* item = ItemOnPage(slot)) {
        const CPackScope pack(kUiPack);
        const PictureRecord picture =
            CTextureMgr::Get().LoadPicture(FamilyArticlePicture({TabSection(), item->number}));
        // Held in a member because `picture` ends with this block, while the label goes on showing
        // the texture.
        m_payPicture = CTextureRef(picture.texture);
        Find("LabelSawPre_inPaySawPre").SetBackgroundFrames({picture});
    }
    const bool treasury = MayUseTreasury(OwnPlayer());
    // The payer must be settled before ShowPayDetails, which chooses by it whose funds to count.
    m_payer = treasury ? FamilyPayer::Treasury : FamilyPayer::Self;
    Find<CCtlLabel>("curpayment").SetText(treasury ? kTreasuryPays : kSelfPays);
    // Anyone else cannot open the list and stays with their own money.
    EnableCtrl("payment_list", treasury);
    EnableCtrl("payment", treasury);
    ShowPayerLabels(m_payer);
    ShowCtrl("WinPay");
    EnableMainWindows(false);
    ShowPayDetails(slot);
}

void CStateFamilyShop::ShowPayerLabels(FamilyPayer payer) {
    const bool self = payer == FamilyPayer::Self;
    ShowCtrl("LB_Payment_Mine", self);
    ShowCtrl("lblMyBill", self);
    ShowCtrl("LB_Payment_Fams", !self);
    ShowCtrl("lblBank", !self);
}

void CStateFamilyShop::ShowPayDetails(int slot) {
    ChooseForPreview(slot);
    if (const FamilyShopItem* item = ItemOnPage(slot)) {
        Find<CCtlLabel>("ItemName").SetText(item->name);
        Find<CCtlLabel>("CurPrice").SetTextF("价格：%d", item->price);
        const CPlayerInfo* own = OwnPlayer();
        const int64_t funds =
            m_payer == FamilyPayer::Treasury ? CFamilyMgr::Get().m_ownFamily.mCoins : (own ? own->m_nMCoin : 0);
        // What would be left after the purchase. It may be negative and is shown all the same:
        // funds of 500 and a price of 800 give -300. The subtraction is done in 64 bits.
        Find<CCtlLabel>("M_count").SetTextF("%lld", static_cast<long long>(funds - item->price));
    }
    m_slotBoxes.Select(slot);
}

void CStateFamilyShop::OnPaymentChoose(int row) {
    // Checked before the cast, so that m_payer never takes a value outside the two choices.
    if (row != 0 && row != 1) return;
    m_payer = static_cast<FamilyPayer>(row);
    Find<CCtlLabel>("curpayment").SetText(m_payer == FamilyPayer::Self ? kSelfPays : kTreasuryPays);
    ShowPayerLabels(m_payer);
    // A negative slot means that no item has been picked yet, so there is no remainder to work out
    // again for the new payer.
    if (m_nPaySlot >= 0) ShowPayDetails(m_nPaySlot);
    // Closing the list from here has to release the button too, or it would stay pressed with no
    // list open.
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
}

void CStateFamilyShop::OnPaymentBoxClick() {
    ShowCtrl("payment_list", !Find("payment_list").IsVisible());
}

void CStateFamilyShop::OnConfirmPayClick() {
    // The lower bound keeps a negative m_nChosen from becoming a huge index in the cast to size_t.
    const int32_t code = FamilyItemCode(TabSection(), static_cast<size_t>(std::max(m_nChosen, 0)));
    HideCtrl("WinPay");
    // Nothing is sent yet for the mail: the payer chosen here stays in m_payer and goes out with
    // the mail itself. The main windows stay locked, now for the mail window.
    if (code == kFamilyMailProp) {
        ShowCtrl("WinFamMessage");
        EnableMainWindows(false);
        Find<CCtlEdit>("EditFMailTitle").SetText("");
        Find<CCtlEdit>("EditFMailText").SetText("");
        return;
    }
    EnableMainWindows(true);
    const CQelUIMgr& ui = CQelUIMgr::Get();
    // During an unfinished fade the purchase is dropped without a word; the pay window has already
    // closed by then.
    if (ui.IsFading() && !ui.IsFadeDone()) return;
    CSecurityPassword::Get().Send(FamilyBuyReq{code, m_payer});
}

void CStateFamilyShop::OnCancelPayClick() {
    HideCtrl("WinPay");
    EnableMainWindows(true);
}

void CStateFamilyShop::OnBuyAck(const FamilyBuyAck& ack) {
    CQelUIMgr& ui = CQelUIMgr::Get();
    // Done before the result is looked at, so that a refusal also gives the screen back to the
    // player.
    ui.CloseMessageBox();
    ui.EnableScreenLayer(true);
    if (ack.result != 0) {
        kBuyRefusals.Show(ack.result);
        return;
    }
    // Only own money is subtracted here: 1000 coins and a price of 300 leave 700. After a purchase
    // from the treasury the new balance has to come with the family's data, requested below.
    if (m_payer == FamilyPayer::Self) {
        if (const FamilyShopItem* item = FindFamilyShopItem(m_catalogue, ack.value)) {
            SetOwnMCoins(m_nOwnMCoins - item->price);
        }
    }
    RequestFamily();
}

// The balance lives in the member, the label and the own record; changing it through here keeps
// the three equal.
void CStateFamilyShop::SetOwnMCoins(int32_t coins) {
    m_nOwnMCoins = coins;
    Find<CCtlLabel>("MyMMoney").SetTextF("%d", coins);
    if (CPlayerInfo* own = OwnPlayer()) own->m_nMCoin = coins;
}

void CStateFamilyShop::OnSendFamilyMailClick() {
    CWordFilter filter;
    const std::string title = Find<CCtlEdit>("EditFMailTitle").GetText();
    // The two texts are treated differently: a title that the filter would change is refused,
    // while the content is sent in its filtered form without a notice.
    if (filter.Filter(title) != title) return Notice("邮件主题包含非法字符，请重新输入");
    const std::string content = filter.Filter(Find<CCtlEdit>("EditFMailText").GetText());
    // Every member of the own family receives it, whatever the address line shows.
    Send(FamilyMailReq{title, content, FamilyMailReq::Payment{m_payer, kFamilyMailProp}});
    WaitForServer("请稍候……", [] { CQelUIMgr::Get().EnableScreenLayer(true); });
    // The screen takes no input until OnFamilyMailAck or the callback given to WaitForServer
    // enables the layer again.
    CQelUIMgr::Get().EnableScreenLayer(false);
}

void CStateFamilyShop::OnCancelMailClick() {
    HideCtrl("WinFamMessage");
    EnableMainWindows(true);
}

void CStateFamilyShop::OnFamilyMailAck(const FamilyMailAck& ack) {
    CQelUIMgr& ui = CQelUIMgr::Get();
    ui.CloseMessageBox();
    ui.EnableScreenLayer(true);
    // After a refusal the mail window and its texts stay, so the player can correct them and send
    // again.
    if (ack.result != 0) {
        kMailRefusals.Show(ack.result);
        return;
    }
    Notice("邮件已发送");
    HideCtrl("WinFamMessage");
    EnableMainWindows(true);
    Find<CCtlEdit>("EditFMailTitle").SetText("");
    Find<CCtlEdit>("EditFMailText").SetText("");
    // The treasury's new balance comes with the answer, whereas the own one is worked out below
    // from the price.
    if (m_payer == FamilyPayer::Treasury) {
        CFamilyMgr::Get().m_ownFamily.mCoins = ack.treasury;
        Find<CCtlLabel>("FamilyMMoney").SetTextF("%d", ack.treasury);
        return;
    }
    const auto& props = m_catalogue[static_cast<size_t>(FamilyShopSection::Props)];
    // The price is that of the section's first prop. The check matters because front() on an empty
    // vector is undefined; with an empty catalogue the balance stays as it is.
    if (!props.empty()) SetOwnMCoins(m_nOwnMCoins - props.front().price);
}
