#include "dialog/shop/ShopListDlg.h"

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/security/SecurityPassword.h"
#include "dialog/shop/BillTexts.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "net/msg/Shop.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kPaySound = 242;
constexpr uint32_t kFriendColor = 0xFF7B0B42;
constexpr float kFullPrice = 10.0f;
constexpr uint8_t kSelfPays = 0, kFriendPays = 1;
constexpr std::string_view kPayers[] = {"自己支付", "好友支付"};

const CResultTexts kOrderRefusals(
    {
        {-1, "商品信息错误,请检查"},
        {-2, "密码错误 请检查"},
        {-3, "G币/M币/积分不足 请检查"},
        {-5, "未知错误"},
        {-8, "不能购买异性服装 请检查"},
        {-13, "已经有这样的物品"},
        {-14, "道具个数达到上限，不能再购买"},
    },
    "未知错误");

constexpr int32_t kWardrobeFull = -4, kItemBagFull = -17;

DlgSetup SetupOf(ShopListKind kind) {
    return {.layout = kind == ShopListKind::Cart ? "ShopDlg\\ShoppingBagDlg.xml" : "ShopDlg\\ShopBuyAllDlg.xml",
            .effects = DlgEffect::All,
            .closeButton = "cancel"};
}

ShopListSetup RowsSetupOf(ShopListKind kind) {
    if (kind == ShopListKind::WholeOutfit) return {};
    return {.itemViews = true, .selectAll = true, .discountG = "G_discount", .discountM = "M_discount"};
}

}  // namespace

CShopListDlg::CShopListDlg(ShopListKind kind, CShopContext& context, std::vector<ShopListEntry> entries)
    : CDlgBase(SetupOf(kind)),
      m_context(context),
      m_rows(*this,
             [this, kind] {
                 ShopListSetup setup = RowsSetupOf(kind);
                 setup.onSelectionChanged = [this] { UpdatePayChoice(); };
                 setup.onPriceListToggled = [this] { OnPriceListToggled(); };
                 return setup;
             }()),
      m_kind(kind),
      m_entries(std::move(entries)),
      m_friends(*this, {.button = "FriendList",
                        .frame = "Friend",
                        .list = "Friend_List",
                        .target = "PlayerName",
                        .color = kFriendColor}) {}

void CShopListDlg::Load() {
    const CPlayerInfo* own = OwnPlayer();
    Find<CCtlLabel>("G_count").SetTextF("%d G", own ? own->m_nGCoin : 0);
    Find<CCtlLabel>("M_count").SetTextF("%d M", own ? own->m_nMCoin : 0);
    OnClick("close", [this] { Close(); });

    m_friends.Bind();
    OnClick("FriendList", [this] { OnFriendBtn(); });
    Find("FriendList").Disable().SetVisible(!IsCart());
    Find("PlayerName").Disable().SetVisible(!IsCart());
    if (IsCart() && !m_context.cartNotice.empty()) {
        Find<CCtlLabel>("bulletin").SetText(m_context.cartNotice).Call(&CCtlLabel::SetScrollMode, ScrollMode::Marquee);
    }

    OnClick("ok", [this] { OnOk(); });
    Find<CCtlButton>("payment").SetChecked(false).SetVisible(!IsCart());
    OnClick("payment", [this] { OnPayBtn(); });
    Find<CCtlLabel>("curpayment").SetText(kPayers[kSelfPays]).SetVisible(!IsCart());
    Find<CCtlComboButton>("payment_list").Hide().With([](CCtlComboButton& list) {
        list.SetCount(static_cast<int>(std::size(kPayers)));
        for (size_t i = 0; i < std::size(kPayers); ++i) list.SetItemText(static_cast<int>(i), kPayers[i]);
    });
    OnItemClick("payment_list", [this](int mode) { OnPayChosen(mode); });
    if (!IsCart()) {
        ShowCtrl("Win_BG_PayWithoutRoll");
        HideCtrl("Win_BG_PayWithRoll");
    }

    m_rows.Bind();
    if (IsCart()) {
        m_rows.SetMaleViews(m_context.gender == 1);
        m_rows.SetDiscount(ShopListDiscount{m_context.cartRebatePercent, m_context.cartRebateThreshold});
    }
    m_rows.SetEntries(std::move(m_entries));
    UpdatePayChoice();

    Listen(CSecurityPassword::Get().OnHeldDropped, [this] {
        if (std::exchange(m_bHeldByGate, false)) AwaitReply(false);
    });
    OnMessage(this, &CShopListDlg::OnOrderReply);
    OnMessage(this, &CShopListDlg::OnBillReply);
}

void CShopListDlg::UpdatePayChoice() {
    if (!AllSelectedInMCoins(m_rows.Entries())) {
        if (!Find("payment").IsVisible()) return;
        HideCtrl("payment");
        m_friends.CloseList();
        OnPayChosen(kSelfPays);
        return;
    }
    // The cart always pays itself.
    ShowCtrl("payment", !IsCart());
}

void CShopListDlg::OnPayChosen(int mode) {
    if (mode == kSelfPays) {
        Find<CCtlEdit>("PlayerName").SetText("");
        SetFriendNameEnabled(false);
    } else if (mode == kFriendPays) {
        SetFriendNameEnabled(true);
    } else {
        return;
    }
    Find<CCtlLabel>("curpayment").SetText(kPayers[mode]);
    m_payMode = static_cast<uint8_t>(mode);
    Find<CCtlButton>("payment").SetChecked(false);
    HideCtrl("payment_list");
    if (!IsCart()) {
        ShowCtrl("Win_BG_PayWithoutRoll");
        HideCtrl("Win_BG_PayWithRoll");
    }
}

void CShopListDlg::SetFriendNameEnabled(bool enabled) {
    EnableCtrl("PlayerName", enabled);
    EnableCtrl("FriendList", enabled);
}

void CShopListDlg::OnPayBtn() {
    const bool open = !Find("payment_list").IsVisible();
    ShowCtrl("payment_list", open);
    Find<CCtlButton>("payment").SetChecked(open);
    m_rows.HidePriceLists();
    m_friends.CloseList();
    SetFriendNameEnabled(!open && m_payMode == kFriendPays);
}

void CShopListDlg::OnPriceListToggled() {
    HideCtrl("payment_list");
    m_friends.CloseList();
    Find<CCtlButton>("payment").SetChecked(false);
    if (m_payMode == kFriendPays) SetFriendNameEnabled(true);
}

void CShopListDlg::OnFriendBtn() {
    HideCtrl("payment_list");
    m_rows.HidePriceLists();
}

void CShopListDlg::OnOk() {
    if (m_bAwaitingReply) return;
    m_codes = m_rows.TakeChosenCodes();
    if (m_codes.empty()) return Notice("请选择至少一件商品");
    // The discount card and the pet's discount do not apply to a purchase of several items.
    if (m_payMode == kFriendPays || m_context.fDiscount == kFullPrice) return SendOrder();
    Ask("您装备有打折卡或者免费卡，全身购买将无法使用这些道具，确定按原价购买吗？", [this] { SendOrder(); });
}

void CShopListDlg::SendOrder() {
    if (m_bAwaitingReply || m_codes.empty()) return;
    AwaitReply(true);
    CSecurityPassword& gate = CSecurityPassword::Get();
    if (m_payMode == kFriendPays) {
        m_payer = Find<CCtlEdit>("PlayerName").GetText();
        m_billIndex = m_billSuccesses = 0;
        gate.Send(BillReq{.payer = m_payer, .productCode = m_codes.front()});
    } else {
        gate.Send(OutfitPurchaseReq{m_codes});
    }
    m_bHeldByGate = !gate.IsIdle();
}

void CShopListDlg::AwaitReply(bool awaiting) {
    m_bAwaitingReply = awaiting;
    EnableCtrl("ok", !awaiting);
}

void CShopListDlg::OnOrderReply(const OutfitPurchaseAck& ack) {
    AwaitReply(false);
    m_bHeldByGate = false;
    if (ack.result == 0) {
        PlaySE(kPaySound);
        std::string text = "购买成功 请去我的小屋查收";
        const bool fameShown = IsCart() ? ack.fameGained > 0 : ack.fameGained != 0;
        if (fameShown) text += Format("\n(本次购买使您获得%d知名度)", ack.fameGained);
        Notice(text);
        if (IsCart()) {
            m_context.cart.clear();
            m_context.cartSuits.clear();
        }
        Send(BalancesReq{});
    } else if (ack.result == kWardrobeFull) {
        ShowMsgBox(MessageKind::WardrobeFull);
    } else if (ack.result == kItemBagFull) {
        ShowMsgBox(MessageKind::ItemBagFull);
    } else {
        kOrderRefusals.Show(ack.result);
    }
    Close();
}

void CShopListDlg::OnBillReply(const BillAck& ack) {
    // Only the bills of a chain that this dialog started are answered here.
    if (!m_bAwaitingReply || m_payMode != kFriendPays) return;
    m_bHeldByGate = false;
    ++m_billIndex;
    const auto billCount = static_cast<uint8_t>(m_codes.size());
    if (ack.result == 0) {
        ++m_billSuccesses;
        if (m_billIndex < billCount) {
            // The password has been asked for the chain's first bill.
            Send(BillReq{.payer = m_payer, .productCode = m_codes[m_billIndex]});
            return;
        }
        if (m_billSuccesses != m_billIndex) return;
        BillReplyTexts().Show(0);
    } else if (m_billSuccesses > 0) {
        Notice(PartlyBilledText(m_billSuccesses));
    } else {
        BillReplyTexts().Show(ack.result);
    }
    AwaitReply(false);
    Close();
}
