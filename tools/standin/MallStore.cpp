#include "standin/MallStore.h"

#include <algorithm>

#include "base/Format.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Players.h"

namespace {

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

std::string NameOf(const ItemOffer& offer) {
    // A name may carry the catalogue's tags in front of a '%'.
    const size_t tags = offer.taggedName.rfind('%');
    return tags == std::string::npos ? offer.taggedName : offer.taggedName.substr(tags + 1);
}

constexpr int32_t kFirstPetCode = 1000000, kLastPetCode = 1009999;

/// Whatever is bought with M coins brings a point of fame.
int32_t FameOf(const ItemOffer& offer) {
    return offer.currency == Currency::MCoins ? 1 : 0;
}

}  // namespace

const ItemOffer* FindOffer(const std::vector<ItemOffer>& offers, int32_t productCode) {
    const auto offer = std::ranges::find(offers, productCode, &ItemOffer::rowId);
    return offer != offers.end() ? &*offer : nullptr;
}

bool Charge(StandInPlayer& payer, Currency currency, int32_t price) {
    int32_t* purse = PurseOf(payer.sheet, currency);
    if (!purse || *purse < price) return false;
    *purse -= price;
    return true;
}

bool IsPet(const ItemOffer& offer) {
    return offer.code >= kFirstPetCode && offer.code <= kLastPetCode;
}

int32_t AdoptPet(StandInPlayer& owner, const ItemOffer& offer, std::string name) {
    int32_t code = 1;
    for (const CPetInfo& pet : owner.sheet.pets) code = std::max(code, pet.m_nCode + 1);
    owner.sheet.pets.push_back({.m_nCode = code,
                                .m_szName = std::move(name),
                                .m_nKind = offer.code,
                                .m_szExpiry = offer.days == -1 ? std::string("永久") : Format("%d天", offer.days),
                                .m_state = PetState::Resting,
                                .m_byLevel = 1});
    const int32_t fame = FameOf(offer);
    owner.sheet.m_nFamePoints += fame;
    return fame;
}

int32_t Deliver(StandInPlayer& receiver, const ItemOffer& offer) {
    CBagItem item{.code = offer.code,
                  .count = offer.pieces > 0 ? offer.pieces : CBagItem::kNotCounted,
                  .expiry = offer.days == -1 ? std::string("永久") : Format("%d天", offer.days),
                  .name = NameOf(offer),
                  .priceKind = offer.currency};
    if (IsGarment(offer.code)) {
        item.slot = -1;
        receiver.clothes.push_back(std::move(item));
    } else {
        int16_t slot = 0;
        for (const CBagItem& owned : receiver.bag) slot = std::max<int16_t>(slot, owned.slot + 1);
        item.slot = slot;
        receiver.bag.push_back(std::move(item));
    }
    const int32_t fame = FameOf(offer);
    receiver.sheet.m_nFamePoints += fame;
    return fame;
}
