#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "dialog/common/FriendPicker.h"
#include "dialog/shop/ShopContext.h"
#include "dialog/shop/ShopListRows.h"
#include "net/msg/Shop.h"

struct OutfitPurchaseAck;

/// What the list dialog of the mall buys: what was tried on, which a friend may pay, or the cart, with its promotion.
enum class ShopListKind { WholeOutfit, Cart };

/// The mall's dialogs that buy several items with one order (5020): a list of rows with ticks and price options, the
/// totals, and, for the whole outfit, a friend who pays instead through a chain of bills (5016), one for each product.
/// One order is out at a time: "ok" waits for its answer, or for the security password to be cancelled.
class CShopListDlg : public CDlgBase {
public:
    /// Whether the last order or bill is still unanswered.
    bool IsAwaitingReply() const { return m_bAwaitingReply; }

protected:
    CShopListDlg(ShopListKind kind, CShopContext& context, std::vector<ShopListEntry> entries);

    void Load() override;

    CShopContext& m_context;
    CShopListRows m_rows;

private:
    bool IsCart() const { return m_kind == ShopListKind::Cart; }
    void UpdatePayChoice();
    void OnPayBtn();
    void OnPayChosen(int mode);
    void OnPriceListToggled();
    void OnFriendBtn();
    void SetFriendNameEnabled(bool enabled);
    void OnOk();
    void SendOrder();
    void AwaitReply(bool awaiting);
    void OnOrderReply(const OutfitPurchaseAck& ack);
    void OnBillReply(const BillAck& ack);

    ShopListKind m_kind;
    std::vector<ShopListEntry> m_entries;  ///< Until the rows take them in Load.
    CFriendPicker m_friends;
    /// 0 the player pays, 1 a friend is billed.
    uint8_t m_payMode = 0;
    std::vector<int32_t> m_codes;  ///< Of the order that is out.
    std::string m_payer;
    /// The bills of the chain answered so far, and those of them that went out.
    uint8_t m_billIndex = 0, m_billSuccesses = 0;
    bool m_bAwaitingReply = false;
    bool m_bHeldByGate = false;  ///< The order waits for the security password.
};
