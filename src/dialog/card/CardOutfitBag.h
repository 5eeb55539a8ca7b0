#pragma once

#include "dialog/card/CardPanel.h"
#include "dialog/security/PendingSpend.h"
#include "dialog/shop/ShopListRows.h"

struct OutfitDiscountAck;
struct OutfitPurchaseAck;

/// The bag on another player's card in which the viewer buys, at one go, what that player wears: three rows at a
/// time, each with its price options and a tick, the totals in G and M coins, the server's discount and what the
/// viewer keeps. It disables the information window while it is open.
class CCardOutfitBag final : public CCardPanel {
public:
    explicit CCardOutfitBag(CPlayerInformationDlg& card);

    void Bind() override;

private:
    void OnBuyOutfitClick();
    void OnShoppingBagClose();
    void Buy();
    void OnDiscount(const OutfitDiscountAck& ack);
    void OnPurchased(const OutfitPurchaseAck& ack);
    /// The bag's "ok" waits for the purchase's answer, and stays off while the outfit has a piece of the other sex's.
    void ShowOk();

    CShopListRows m_rows;
    bool m_bOtherSex = false;
    CPendingSpend m_purchase{*this, [this] { ShowOk(); }};
};
