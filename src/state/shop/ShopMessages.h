#pragma once

#include "net/msg/ShopNotices.h"
#include "state/common/PetOuting.h"
#include "state/shop/ShopPart.h"

struct BalancesAck;
struct ExpandBagAck;
struct OutfitDiscountAck;
struct OwnRecordAck;
struct PetStatusAck;
struct UseItemAck;

class CDlgHost;

/// The mall's dialogs that a pet's find waits for: the purchase and gift dialogs and the awards, not the cart.
bool HoldsMallPetFinds(const CDlgHost& dialogs);

/// What the server tells the mall: money, discounts, the equipment, vouchers, pets and their outings.
class CShopMessages final : public CShopPart {
public:
    explicit CShopMessages(CStateShop& shop);

    void Bind() override;
    void Start() override;

    /// The context's discount and the card that it comes from, from the own record and the pet's state.
    void UpdateDiscount();
    /// As 5022 last told: one of PetDiscountNotice's states, or 254 before it.
    uint8_t PetDiscountState() const { return m_petDiscount.state; }

private:
    void OnOwnRecord(const OwnRecordAck& ack);
    void OnMoneyUpdate(const BalancesAck& ack);
    void OnPetDiscountState(const PetDiscountNotice& notice);
    void OnCartPromotion(const OutfitDiscountAck& ack);
    void OnEquippedList(const EquippedListAck& ack);
    void OnLevelDiscount(const LevelDiscountNotice& notice);
    void OnUseItemResult(const UseItemAck& ack);
    void OnSpaceBought(const ExpandBagAck& ack);
    void OnPetStatus(const PetStatusAck& ack);
    void OnOwnedVouchers(const VoucherCountAck& ack);
    /// The catalogue has changed under the list that the grid shows.
    void OnCatalogueNotice();

    PetDiscountNotice m_petDiscount;
    CPetOuting m_petOuting;
};
