#include "state/shop/ShopMessages.h"

#include "2DControl/dialog/NoticeDlg.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/common/SpaceBought.h"
#include "dialog/item/BagUse.h"
#include "dialog/shop/ShopBuyAllDlg.h"
#include "dialog/shop/ShopDlg.h"
#include "dialog/shop/ShopGiftDlg.h"
#include "dialog/shop/ShopPackDlg.h"
#include "dialog/shop/ShopPrices.h"
#include "dialog/task/ExchangeAwardDlg.h"
#include "net/msg/Item.h"
#include "net/msg/Mail.h"
#include "net/msg/OutfitBag.h"
#include "net/msg/Player.h"
#include "sound/PlaySE.h"
#include "state/shop/StateShop.h"
#include "system/InstanceMgr.h"

namespace {

constexpr int kLevelDiscountSound = 296;

}  // namespace

bool HoldsMallPetFinds(const CDlgHost& dialogs) {
    return dialogs.IsOpen<CShopDlg, CShopGiftDlg, CShopPetGiftDlg, CShopPackDlg, CShopPackGiftDlg, CShopOnsaleDlg,
                          CShopBuyAllDlg, CExchangeAwardDlg>();
}

CShopMessages::CShopMessages(CStateShop& shop)
    : CShopPart(shop),
      // The latest outing counts.
      m_petOuting(*this, {.addsMoney = true, .busy = [this] { return HoldsMallPetFinds(Dialogs()); }}) {}

void CShopMessages::Bind() {
    OnMessage(this, &CShopMessages::OnOwnRecord);
    OnMessage(this, &CShopMessages::OnMoneyUpdate);
    OnMessage(this, &CShopMessages::OnPetDiscountState);
    OnMessage(this, &CShopMessages::OnCartPromotion);
    OnMessage(this, &CShopMessages::OnEquippedList);
    OnMessage(this, &CShopMessages::OnLevelDiscount);
    OnMessage(this, &CShopMessages::OnUseItemResult);
    OnMessage(this, &CShopMessages::OnSpaceBought);
    OnMessage(this, &CShopMessages::OnPetStatus);
    OnMessage(this, &CShopMessages::OnOwnedVouchers);
    OnMessage<CatalogueNotice>([this] { OnCatalogueNotice(); });
}

void CShopMessages::Start() {
    // A level gained elsewhere has left its discount in the own record.
    if (const CPlayerInfo* own = OwnPlayer()) m_shop.Context().levelDiscount = own->m_byLevelDiscount;
    UpdateDiscount();
    Send(OutfitDiscountReq{});
    Send(VoucherCountReq{});
}

void CShopMessages::UpdateDiscount() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    CShopContext& context = m_shop.Context();
    // The gift dialogs keep some cards from a gift's price, so they read the card beside its factor.
    context.discountCard = own->m_nDiscountCard;
    const MallDiscount discount =
        MallDiscountOf(own->m_nDiscountCard, own->GetCurPet() != nullptr, m_petDiscount.state, m_petDiscount.percent);
    context.fDiscount = discount.factor;
    context.bPetDiscount = discount.fromPet;
}

void CShopMessages::OnOwnRecord(const OwnRecordAck& /*ack*/) {
    m_shop.ShowMoney();
    UpdateDiscount();
    m_shop.TryOn().OnOwnRecord();
}

void CShopMessages::OnMoneyUpdate(const BalancesAck& /*ack*/) {
    // The player cache has written the balances and the card into the own record, if there is one.
    if (!OwnPlayer()) return;
    m_shop.ShowMoney();
    UpdateDiscount();
}

void CShopMessages::OnPetDiscountState(const PetDiscountNotice& notice) {
    m_petDiscount = notice;
    m_shop.Preview().PostPetNotice(notice.state);
    UpdateDiscount();
}

void CShopMessages::OnCartPromotion(const OutfitDiscountAck& ack) {
    m_shop.Context().cartPromotion = ack;
}

void CShopMessages::OnEquippedList(const EquippedListAck& ack) {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    // A piece of a kind that has no slot is passed over.
    own->SetWornItems(ack.codes);
    own->FillDefaultAvatar();
    m_shop.TryOn().RebuildPreviewAvatar();
}

void CShopMessages::OnLevelDiscount(const LevelDiscountNotice& notice) {
    // The player cache has kept it in the own record.
    m_shop.Context().levelDiscount = notice.percent;
    if (notice.percent == 0) return;
    ShowMsgBox(MessageKind::Rebate).SetDiscountText(static_cast<float>(notice.percent) * 0.1f);
    PlaySE(kLevelDiscountSound);
}

void CShopMessages::OnUseItemResult(const UseItemAck& ack) {
    constexpr int32_t kNothingToTell = -1;
    if (ack.result == 0) return Send(EquippedListReq{});
    static const CResultTexts kMallUseRefusals({{-4, "物品栏位已满"}, kRingRefusal}, kUseRefusals);
    if (ack.result != kNothingToTell) ShowUseFailure(*this, ack.result, kMallUseRefusals);
}

void CShopMessages::OnSpaceBought(const ExpandBagAck& ack) {
    ApplySpaceBought(ack);
    m_shop.ShowMoney();
}

void CShopMessages::OnPetStatus(const PetStatusAck& ack) {
    if (CPlayerInfo* own = OwnPlayer()) own->ApplyPetStatus(ack);
}

void CShopMessages::OnCatalogueNotice() {
    // The player stays where they were in the list, and in the search results.
    m_shop.Browser().RecountList();
}

void CShopMessages::OnOwnedVouchers(const VoucherCountAck& ack) {
    m_shop.Context().voucherCount = ack.result == 0 ? ack.count : 0;
}
