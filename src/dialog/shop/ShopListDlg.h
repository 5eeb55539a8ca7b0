#pragma once

#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopListRows.h"

struct OutfitPurchaseAck;

/// What a list dialog of the mall buys: what was tried on, which a friend may pay, or the cart, with its promotion.
enum class ShopListKind { WholeOutfit, Cart };

/// The mall's dialogs that buy several items with one order (5020): a list of rows with ticks and price options, the
/// totals, and, for the whole outfit, a friend who pays instead through a chain of bills (5016), one for each product.
/// The base keeps the balances, the friend picker, the close buttons and the one request that is out at a time.
class CShopListDlg : public CShopDlg {
protected:
    CShopListDlg(CShopContext& mall, ShopListKind kind, std::vector<ShopListEntry> entries);

    void Load() override;
    void OnShow() override;
    void OnHide() override;

    CShopListRows m_rows;

private:
    bool IsCart() const { return m_kind == ShopListKind::Cart; }
    void UpdatePayChoice();
    void OnPayBtn();
    void OnPayChosen(int mode);
    void OnPriceListToggled();
    void OnFriendBtn();
    void OnOk();
    void SendOrder();
    void OnOrderReply(const OutfitPurchaseAck& ack);
    /// The next bill of the chain, or what the chain came to.
    void OnBillReply(const BillAck& ack);

    ShopListKind m_kind;
    std::vector<ShopListEntry> m_entries;  ///< Until the rows take them in Load.
    std::vector<int32_t> m_codes;          ///< Of the order that is out.
    std::string m_payer;
    /// The bills of the chain answered so far, and those of them that went out.
    uint8_t m_billIndex = 0, m_billSuccesses = 0;
};
