#pragma once

#include <optional>

#include "2DControl/dialog/DlgBase.h"
#include "data/shop/ItemInfo.h"
#include "dialog/common/FriendPicker.h"
#include "dialog/security/PendingSpend.h"
#include "dialog/shop/ShopContext.h"
#include "dialog/shop/ShopPrices.h"
#include "dialog/shop/ShopResults.h"

struct BuyAck;
struct SaleBuyAck;
struct BillAck;

/// What a shop dialog sells.
enum class ShopGoods {
    Item,
    Pet,       ///< Named in a second panel before it is bought.
    GoldLeaf,  ///< Paid in gold leaves.
    Sale,      ///< The flash sale's product, at its own price.
    Bundle,    ///< A suit or a package.
};

/// What tells one shop dialog from another.
struct ShopDlgSetup {
    std::string layout;
    ShopGoods goods = ShopGoods::Item;
    /// For somebody else: listed at the full price, and sent with a letter.
    bool gift = false;
    FameRule fame = FameRule::NonZero;
    /// The friend picker that fills the name of whoever pays or receives.
    FriendPickerControls friends = {"FriendList", "ShoppingMap", "Friend_List", "PlayerName", 0xFF7B0B42};
};

/// The buy dialog, and the base of every purchase dialog of the item mall: one item or bundle with its preview, its
/// price options and the balances after the purchase, paid by the player, by a friend (a bill) or with vouchers.
///
/// A dialog sends one request at a time, through the security-password gate, and waits for its answer; a password
/// that the player cancels lets it send again. The mall opens one at a time and outlives it.
class CShopDlg : public CDlgBase {
public:
    /// How the buy dialog was asked for.
    struct Order {
        bool pet = false;
        bool goldLeaf = false;
        /// The mall's top tab when it is 3 (property) or 5 (pets), else 0.
        int32_t topTab = 0;
        /// The flash sale's product, which costs `salePrice` M coins: 0 among them, when the sale gives it away.
        bool sale = false;
        int32_t salePrice = 0;
        /// From a recommended slot: the purchase says so.
        bool fromRecommend = false;
    };

    CShopDlg(CShopContext& mall, const CItemInfo& item, const Order& order);
    ~CShopDlg() override;

    bool IsAwaitingReply() const final { return m_spend.IsPending(); }

protected:
    CShopDlg(CShopContext& mall, ShopDlgSetup setup, const CItemInfo* item);

    void Load() override;
    void Update() override;
    void OnShow() override;
    void OnHide() override;

    // For every dialog's Load.

    /// The item's name (when it sells one), the balances, "cancel" and "close", and the gate's word that a held request
    /// was dropped.
    void BindCommonControls();
    /// The price and payment drop-downs and the friend picker, each folding the others as it opens.
    void BindDropDowns();
    /// The balance label of `currency` after paying `price`: red below 0, and in M coins the purchase of a pet may
    /// then be refused.
    void UpdateBalance(Currency currency, int32_t price);
    void UpdateBalance(const std::optional<BalancePreview>& preview);
    /// 5003 to OnBuyReply, and 5017 to OnBillReply.
    void HearBuyReplies();

    /// The price terms of the moment: the mall's discounts, the player's level and whether this is a gift.
    PriceTerms Terms() const;
    CShopContext& Mall() const { return m_mall; }
    const ShopDlgSetup& Setup() const { return m_setup; }
    /// The picker of the setup's friend controls, for a dialog whose drop-downs are its own.
    CFriendPicker& Friends() { return m_friends; }
    /// The item on sale; null for a bundle dialog and for those that list several.
    const CItemInfo* Item() const { return m_item ? &*m_item : nullptr; }
    bool IsMaleShown() const { return m_mall.gender == 1; }

    /// Through the security-password gate, unless a request is already out; false if one was.
    bool SendRequest(const CMsg& request);
    /// An answer has come: another request may go. False for one that no request of this dialog is waiting for, a
    /// repeated or late answer, which is to change nothing.
    [[nodiscard]] bool ReplyArrived();
    /// With the fame as this dialog tells it.
    std::string FameText(std::string_view text, int32_t fame) const { return WithFame(text, fame, m_setup.fame); }

    void OnBuyReply(const BuyAck& ack);
    void OnBillReply(const BillAck& ack);
    /// A wear question closes the dialog on its answer: on the next frame unless the player puts the item on.
    void OnWearAnswer(Answer answer);

    // The drop-downs, as the buy dialog has them; other dialogs name the payer's box and the friend frame in their
    // setup.
    void OnPriceBtn();
    void OnPayBtn();
    void OnFriendBtn();
    void EnablePayer(bool enabled);
    void OnPayChosen(int choice);

    /// The mall's top tab when it is 3 (property) or 5 (pets), else 0: what the new player's discount leaves alone.
    int32_t m_topTab = 0;
    int32_t m_productCode = 0;
    float m_factor = 10.0f;
    int m_optionCount = 0;
    /// 0 the player pays, 1 a friend pays, 2 vouchers.
    uint8_t m_payMode = 0;
    bool m_bCanAfford = true;
    bool m_bSentToHouse = false;

private:
    void LoadPetPanels();
    void LoadPayments();
    void LoadPrices();
    void LoadSalePrice();
    void ShowOption(int option, bool first);
    void EnableVoucherChoice(bool enabled);

    void OnOk();
    void OnPetNameOk();
    void OnPriceChosen(int option);
    void OnVoucher(int vouchers);
    void OnVoucherConfirm(Answer answer, int vouchers);
    void OnVoucherCancel();
    /// `itemCode` is what the wear question puts on; a reply may leave it out when there is none.
    void OnPurchased(int32_t fame, std::optional<int32_t> itemCode, bool sale);
    PurchaseOutcome OutcomeFor(int32_t fame, bool sale) const;
    /// Throws CBadInput for a success that asks to wear what it does not name.
    void RequireWhole(const BuyAck& ack, bool sale) const;
    void OnSaleBuyReply(const SaleBuyAck& ack);

    bool IsBuyDialog() const { return m_setup.goods != ShopGoods::Bundle; }
    bool OffersVouchers() const { return m_setup.goods == ShopGoods::Item || m_setup.goods == ShopGoods::Sale; }

    CShopContext& m_mall;
    ShopDlgSetup m_setup;
    std::optional<CItemInfo> m_item;
    Order m_order;
    OptionSet m_optionSet = OptionSet::Own;
    /// Vouchers that pay the purchase being sent: only while the player's OK to the voucher question sends it.
    uint8_t m_voucherCount = 0;
    int32_t m_voucherPrice = 0;
    int32_t m_lastBought = 0;
    CPendingSpend m_spend{*this};
    CFriendPicker m_friends;
};
