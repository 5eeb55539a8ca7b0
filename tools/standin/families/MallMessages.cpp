#include "net/msg/OutfitBag.h"
#include "net/msg/Pet.h"
#include "net/msg/Player.h"
#include "net/msg/ShopNotices.h"
#include "standin/Families.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

/// A pet owner (see AddMallPets) whose pet comes back from an outing as the mall opens.
constexpr std::string_view kOutingAccount = "petowner-outing";
constexpr uint16_t kLowLevel = 5;
constexpr int32_t kLowLevelExp = 2000;  ///< Where level 5 begins.
constexpr int32_t kOutingCoins = 150;   ///< Shown as the middle one of the three bags of coins.

/// What the mall is told beside the cart's promotion as it opens: the pet's discount, the coins that it brings back
/// from an outing, and the level's discount.
void OnMallOpened(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    if (HasPetDiscount(player)) session.Send(PetDiscountNotice{PetDiscountNotice::kUsable, kPetDiscountPercent});
    if (!player.sheet.pets.empty() && player.account.starts_with(kOutingAccount)) {
        player.sheet.m_nGCoin += kOutingCoins;
        session.Send(PetOutingNotice{.kind = PetOutingNotice::kFinds, .money = kOutingCoins});
    }
    if (const uint8_t discount = LevelDiscountOf(session)) session.Send(LevelDiscountNotice{discount});
}

/// Asked as the mall opens and after every purchase: the vouchers, and the money with the card worn.
void SendVouchers(CSession& session) {
    SendBalances(session);
    session.Send(VoucherCountAck{0, VouchersOf(session)});
}

}  // namespace

void ServeMallMessages(CStandIn& server) {
    // The card's outfit bag answers the same request with the cart's promotion.
    server.On<OutfitDiscountReq>(OnMallOpened);
    server.On<EquippedListReq>([](CSession& session) { session.Send(EquippedListAck{PlayerOf(session).sheet.worn}); });
    server.On<VoucherCountReq>(SendVouchers);
}

void ShapeMallAccount(StandInPlayer& player) {
    if (!IsLevelAccount(player)) return;
    player.sheet.m_wLevel = kLowLevel;
    player.sheet.m_nExp = kLowLevelExp;
}
