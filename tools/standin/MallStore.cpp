/*
 * Prices, charges and hands over what the mall sells. TermsOf gathers what lowers a player's
 * price, PriceToPay applies it to a row, Charge takes the money, and SpendTerms belongs after a
 * paid charge; Deliver or AdoptPet then puts the goods into the player's record. The terms come
 * from the account's prefix and from a tally per account in the server's state, while purses, bag,
 * wardrobe and pets live in the StandInPlayer itself.
 */
#include "standin/MallStore.h"

#include <algorithm>
#include <map>

#include "base/Format.h"
#include "dialog/shop/ShopAmounts.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

// Null marks a currency that has no purse here, and Charge then refuses the payment.
int32_t* PurseOf(PlayerSheet& sheet, Currency currency) {
    switch (currency) {
    case Currency::GCoins: return &sheet.m_nGCoin;
    case Currency::MCoins: return &sheet.m_nMCoin;
    case Currency::Points: return &sheet.m_nPPoint;
    case Currency::GoldLeaves: return &sheet.m_nYPoint;
    default: return nullptr;
    }
}

bool IsGarment(int32_t code) {
    return std::ranges::find(kSampleGarments, code, &SampleGarment::code) != std::end(kSampleGarments);
}

constexpr int32_t kFirstPetCode = 1000000, kLastPetCode = 1009999;

constexpr std::string_view kCardAccount = "discount-", kLevelAccount = "level5-", kPetOwnerAccount = "petowner";
constexpr int32_t kWornCard = 101037;
constexpr uint8_t kLevelDiscount = 70, kOwnedVouchers = 1;

/// What the accounts have spent of their discounts and vouchers, by account id.
struct MallPurses {
    struct Spent {
        bool levelDiscount = false;
        uint8_t vouchers = 0;
    };
    std::map<int32_t, Spent> spent;
};

// An account seen for the first time gets a fresh entry with nothing spent. The reference points
// into the server's state, so what SpendTerms writes through it lasts across logins.
MallPurses::Spent& SpentOf(CSession& session) {
    return session.Server().State<MallPurses>().spent[PlayerOf(session).accountId];
}

}  // namespace

int32_t FameOf(const ItemOffer& offer) {
    return offer.currency == Currency::MCoins ? 1 : 0;
}

std::string PeriodOf(int32_t days) {
    return days == -1 ? std::string(kForever) : Format("%d天", days);
}

std::string PeriodOf(const ItemOffer& offer) {
    return PeriodOf(offer.days);
}

std::string NameOf(const ItemOffer& offer) {
    // A name may carry the catalogue's tags in front of a '%'.
    const size_t tags = offer.taggedName.rfind('%');
    return tags == std::string::npos ? offer.taggedName : offer.taggedName.substr(tags + 1);
}

bool IsPetCode(int32_t code) {
    return code >= kFirstPetCode && code <= kLastPetCode;
}

const ItemOffer* FindOffer(const std::vector<ItemOffer>& offers, int32_t productCode) {
    const auto offer = std::ranges::find(offers, productCode, &ItemOffer::rowId);
    return offer != offers.end() ? &*offer : nullptr;
}

// One kind of reduction at most applies, tried in this order: vouchers, the level's discount, then
// the card or pet. With a voucher and a level's discount of 70, a row in M coins uses the voucher
// alone, while a row in G coins skips the voucher and takes the 70.
int32_t PriceToPay(const ItemOffer& offer, const MallTerms& terms) {
    const bool inM = offer.currency == Currency::MCoins;
    if (inM && terms.vouchers > 0) return AmountAfterVouchers(offer.price, terms.vouchers);
    // The new player's discount goes before the card's, and lowers G coins too; nothing lowers points or gold leaves.
    if (terms.levelDiscount > 0 && (inM || offer.currency == Currency::GCoins))
        return LevelAmount(terms.levelDiscount, offer.price);
    return DiscountedAmount(offer.price, ApplyDiscountRule(terms.card, MakeItemInfo(offer, {}), terms.petDiscount));
}

int32_t DiscountCardOf(const StandInPlayer& player) {
    return player.account.starts_with(kCardAccount) ? kWornCard : kNoItem;
}

bool HasPetDiscount(const StandInPlayer& player) {
    return !player.sheet.pets.empty() && player.account.starts_with(kPetOwnerAccount);
}

bool IsLevelAccount(const StandInPlayer& player) {
    return player.account.starts_with(kLevelAccount);
}

uint8_t LevelDiscountOf(CSession& session) {
    const bool has = IsLevelAccount(PlayerOf(session));
    return has && !SpentOf(session).levelDiscount ? kLevelDiscount : 0;
}

uint8_t VouchersOf(CSession& session) {
    const uint8_t spent = SpentOf(session).vouchers;
    // Compared before subtracting because SpendTerms adds to the tally without a cap: 1 owned less
    // 2 spent would come back as 255 in a uint8_t.
    return spent < kOwnedVouchers ? kOwnedVouchers - spent : 0;
}

MallTerms TermsOf(CSession& session, uint8_t vouchers) {
    const StandInPlayer& player = PlayerOf(session);
    const MallDiscount discount =
        MallDiscountOf(DiscountCardOf(player), HasPetDiscount(player), 0, kPetDiscountPercent);
    return {.card = discount.factor,
            .petDiscount = discount.fromPet,
            .levelDiscount = LevelDiscountOf(session),
            .vouchers = vouchers};
}

// Pass the same terms that the price was worked out on: terms gathered again after this call no
// longer have the level's discount.
void SpendTerms(CSession& session, const MallTerms& terms) {
    MallPurses::Spent& spent = SpentOf(session);
    if (terms.levelDiscount > 0) spent.levelDiscount = true;
    spent.vouchers = static_cast<uint8_t>(spent.vouchers + terms.vouchers);
}

bool Charge(StandInPlayer& payer, Currency currency, int32_t price) {
    int32_t* purse = PurseOf(payer.sheet, currency);
    if (!purse || *purse < price) return false;
    *purse -= price;
    return true;
}

bool IsPet(const ItemOffer& offer) {
    return IsPetCode(offer.code);
}

CPetInfo& AddPet(StandInPlayer& owner, int32_t kind, std::string name) {
    // Past the highest number in use: one that a pet let go had left free may still be another's.
    int32_t code = 1;
    // Pets numbered 1 and 3 give 4, not the gap at 2; an owner without pets starts at 1.
    for (const CPetInfo& pet : owner.sheet.pets) code = std::max(code, pet.m_nCode + 1);
    return owner.sheet.pets.emplace_back(CPetInfo{
        .m_nCode = code, .m_szName = std::move(name), .m_nKind = kind, .m_state = PetState::Resting, .m_byLevel = 1});
}

int32_t AdoptPet(StandInPlayer& owner, const ItemOffer& offer, std::string name) {
    AddPet(owner, offer.code, std::move(name)).m_szExpiry = PeriodOf(offer);
    const int32_t fame = FameOf(offer);
    owner.GainFame(fame);
    return fame;
}

void PutAway(StandInPlayer& receiver, const ItemOffer& offer) {
    CBagItem item{.code = offer.code,
                  .count = offer.pieces > 0 ? offer.pieces : CBagItem::kNotCounted,
                  .expiry = PeriodOf(offer),
                  .name = NameOf(offer),
                  .priceKind = offer.currency};
    const auto held = std::ranges::find_if(receiver.bag, [&](const CBagItem& owned) {
        // The period must match too, so pieces that last 30 days do not merge into a permanent
        // heap. An uncounted item is left out because its count is a marker, not a quantity to add
        // to.
        return owned.code == item.code && owned.expiry == item.expiry && owned.count != CBagItem::kNotCounted;
    });
    if (IsGarment(offer.code)) {
        item.slot = -1;
        receiver.clothes.push_back(std::move(item));
    } else if (item.count != CBagItem::kNotCounted && held != receiver.bag.end()) {
        // Pieces of a kind already held join that heap, as the bag counts them.
        held->count = static_cast<int16_t>(held->count + item.count);
    } else {
        int16_t slot = 0;
        // One past the highest slot in use: 0 and 4 give 5, and an empty bag gives 0. Gaps are not
        // filled.
        for (const CBagItem& owned : receiver.bag) slot = std::max<int16_t>(slot, owned.slot + 1);
        item.slot = slot;
        receiver.bag.push_back(std::move(item));
    }
}

// The fame is already in the receiver's record when this returns. The result serves to report it;
// adding it again would count it twice.
int32_t Deliver(StandInPlayer& receiver, const ItemOffer& offer) {
    PutAway(receiver, offer);
    const int32_t fame = FameOf(offer);
    receiver.GainFame(fame);
    return fame;
}
