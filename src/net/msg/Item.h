#pragma once

#include "base/Error.h"
#include "net/msg/BagSpace.h"
#include "net/msg/Shapes.h"

// What the player owns.

enum class Currency : uint8_t { GCoins = 0, MCoins = 1, Points = 4, GoldLeaves = 6 };
enum class ItemGender : uint8_t { Female, Male, Both };

/// One owned item. Shorter forms of it leave fields out and keep the order of the rest.
struct CBagItem {
    static constexpr size_t kMaxExpiryBytes = 20;
    static constexpr size_t kMaxNameBytes = 50;
    static constexpr int16_t kNotCounted = -1;

    int16_t slot = 0;  ///< Its position in the bag; -1 and -2 are in the wardrobe.
    int32_t code = 0;
    int16_t count = 0;
    std::string expiry = "\n";  ///< In the server's words.
    std::string name = "\n";
    uint16_t levelLimit = 1;
    Currency priceKind = Currency::GCoins;
    bool expired = false;
    bool equipped = false;

    bool IsInWardrobe() const { return slot == -1 || slot == -2; }

    void FieldsWithoutSlot(CFieldIo& io) {
        io(code, count, expired).Text(expiry, kMaxExpiryBytes)(priceKind);
        io.Text(name, kMaxNameBytes)(levelLimit, equipped);
    }
    void Fields(CFieldIo& io) {
        io(slot);
        FieldsWithoutSlot(io);
    }
};

struct ItemListReq {
    static constexpr MsgId kId = 7000;
    int32_t after = 0;  ///< The code of the last item received; 0 asks for the first part.

    void Fields(CFieldIo& io) { io(after); }
};

/// One part of the list of clothes.
struct ItemListAck {
    static constexpr MsgId kId = 7001;
    bool first = true;
    std::vector<CBagItem> items;
    bool more = false;

    void Fields(CFieldIo& io) {
        ListOf<int32_t>(io, items, &CBagItem::Fields, first);
        io(more);
    }
};

using BagListReq = EmptyMsg<7017>;

/// Tools, cards and everything else that is not worn.
struct BagListAck {
    static constexpr MsgId kId = 7018;
    int32_t certificate = 0;  ///< The couple certificate in use.
    std::vector<CBagItem> items;

    void Fields(CFieldIo& io) {
        io(certificate).Skip(1);
        ListOf<int32_t>(io, items);
    }
};

// The item bag's own requests and what they lead to.

/// A request about one item, named by its code.
template <MsgId Id>
struct ItemCodeMsg {
    static constexpr MsgId kId = Id;
    int32_t code = kNoItem;

    void Fields(CFieldIo& io) { io(code); }
};

/// Uses, puts on or takes off the item; the server decides which by the item and its state.
using UseItemReq = ItemCodeMsg<7002>;

/// An entry that a use has changed, in the short form of the answer.
struct ChangedBagItem {
    int16_t slot = 0;
    int32_t code = kNoItem;
    int16_t count = 0;
    std::string expiry;
    std::string name;
    uint16_t levelLimit = 1;
    uint8_t flag = 0;

    void Fields(CFieldIo& io) {
        io(slot, code, count).Text(expiry, CBagItem::kMaxExpiryBytes).Text(name, CBagItem::kMaxNameBytes);
        io(levelLimit, flag);
    }
};

struct UseItemAck {
    static constexpr MsgId kId = 7003;
    int32_t result = 0;
    std::vector<ChangedBagItem> changed;
    Bytes trailing;  ///< What some items add: what a drink gave, what the wardrobe now holds.

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        ListOf<int32_t>(io, changed);
        io.Rest(trailing);
    }
};
/// Every answer to a use, however short, ends the wait for it.
using UseItemAnswered = EmptyMsg<7003>;

/// What opening a chest gave.
struct ChestAck {
    static constexpr MsgId kId = 7016;
    static constexpr uint8_t kItemPrize = 0, kValuePrize = 1;
    uint8_t result = 0;
    uint8_t kind = kItemPrize;
    int32_t item = kNoItem;
    std::string itemName;
    std::array<uint16_t, 3> numbers{};
    uint8_t valueKind = 0;
    int32_t amount = 0;
    int16_t gCoins = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind == kItemPrize) io(item).Text(itemName, CBagItem::kMaxNameBytes)(numbers, gCoins);
        else if (kind == kValuePrize) io(valueKind, amount, gCoins);
    }
};

using DeleteItemReq = ItemCodeMsg<7019>;

struct DeleteItemAck {
    static constexpr MsgId kId = 7020;
    uint8_t result = 0;

    void Fields(CFieldIo& io) { io(result); }
};

struct SellItemReq {
    static constexpr MsgId kId = 5004;
    uint16_t slot = 0;

    void Fields(CFieldIo& io) { io(slot); }
};

struct SellItemAck {
    static constexpr MsgId kId = 5005;
    uint16_t slot = 0;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(slot, result); }
};

/// Renews an expired piece of the wardrobe: by the catalogue offer chosen in the renewal window, or, answering a price
/// notice, by the piece's slot. The two forms differ only in their size.
struct RenewItemReq {
    static constexpr MsgId kId = 7010;
    std::optional<uint32_t> product;  ///< The offer's product code; none for the slot form.
    uint16_t slot = 0;

    void Fields(CFieldIo& io) {
        if (!io.IsReading()) {
            if (product) io(*product);
            else io(slot);
            return;
        }
        std::optional<uint16_t> high;
        io(slot).Trailing(high);
        if (high) product = slot | uint32_t{*high} << 16;
    }
};

struct RenewItemAck {
    static constexpr MsgId kId = 7011;
    int32_t result = 0;
    int32_t fame = 0;  ///< That the renewal gave.
    int32_t code = kNoItem;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(fame, code);
    }
};

/// What the selected item would fetch, for the bag, the wardrobe and the pets' cabinet. A sale quote needs only the
/// price and may end after it; a renewal quote goes on with its terms, and one that ends before them is dropped by
/// whoever asks for them.
struct SellPriceNotice {
    static constexpr MsgId kId = 5007;
    struct Renewal {
        int16_t days = 0;
        uint8_t currency = 0;
        int32_t price = 0;

        void Fields(CFieldIo& io) { io(days, currency, price); }
    };
    static constexpr size_t kRenewalBytes = sizeof(Renewal::days) + sizeof(Renewal::currency) + sizeof(Renewal::price);

    int32_t result = 0;
    std::string name;
    int32_t price = 0;
    std::optional<Renewal> renewal;

    static SellPriceNotice Example() { return {.renewal = Renewal{}}; }
    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io.Text(name, CBagItem::kMaxNameBytes)(price);
        // Terms cut short are none: a sale quote does not read them.
        if (io.HasAtLeast(kRenewalBytes)) io.Trailing(renewal);
    }

    /// The renewal's terms; throws CBadInput when the quote ended before them, so that nothing is renewed at a price
    /// that was never sent.
    const Renewal& RenewalTerms() const { return Required(renewal, "no renewal terms"); }
};

/// Asks which background card the player shows; the nickname goes out whole, however long.
struct BackgroundCardReq {
    static constexpr MsgId kId = 2169;
    std::string name;

    void Fields(CFieldIo& io) { io(name); }
};

struct BackgroundCardAck {
    static constexpr MsgId kId = 2170;
    int32_t code = 0;  ///< -1 and 0 are none.

    void Fields(CFieldIo& io) { io(code); }
};

/// What a card of charm, fame, luck or MVP gave.
struct ValueGainAck {
    static constexpr MsgId kId = 2163;
    static constexpr uint8_t kShield = 3;  ///< Carries no amount.
    int32_t result = 0;
    uint8_t kind = 0;
    int32_t amount = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind != kShield) io(amount);
    }
};

using FoodEatenNotice = ResultMsg<2138>;     ///< Its one field is the food's code.
using MaterialGainNotice = ResultMsg<2142>;  ///< Its one field is the material's code.

using SpiritLimitAck = ResultMsg<56012>;
using EventGiftReq = EmptyMsg<2126>;
using EventGiftAck = ResultValueMsg<2127, int32_t>;
using PrizeExchangeReq = EmptyMsg<63502>;
using PrizeExchangeAck = ResultMsg<63503>;

/// Where a player is, by the radar.
using RadarReq = NameMsg<2050>;

struct RadarAck {
    static constexpr MsgId kId = 2051;
    enum Result : int32_t { kFound = 0, kOffline = 1, kUnknown = 2, kNoRadar = 3 };
    std::string name;
    int32_t result = kFound;
    int32_t area = 0;
    int32_t server = 0;

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes)(result);
        if (result == kFound) io(area, server);
    }
};

/// Turns a garment bought with M coins or points into a voucher.
using ConvertClothesReq = ItemCodeMsg<4121>;
using ConvertClothesAck = ResultMsg<4122>;

struct LuckyBagReq {
    static constexpr MsgId kId = 2112;
    uint8_t bag = 0;  ///< 0 to 2.

    void Fields(CFieldIo& io) { io(bag); }
};
using LuckyBagAck = ResultValueMsg<2113, int32_t>;  ///< The prize's code.

/// Draws the fruit lottery for the fruit of that code.
using FruitLotteryReq = ItemCodeMsg<13096>;
using FruitLotteryAck = ResultValueMsg<13097, int32_t>;

/// The title of a card's row to show over the head: the row as one byte, or no title as 255 in four bytes.
struct TitleChoiceReq {
    static constexpr MsgId kId = 4092;
    static constexpr int32_t kNoTitle = 255;
    int32_t card = kNoItem;
    std::optional<uint8_t> row;  ///< None for no title.

    void Fields(CFieldIo& io) {
        io(card);
        if (!io.IsReading()) {
            int32_t none = kNoTitle;
            if (row) io(*row);
            else io(none);
            return;
        }
        // Whatever follows begins with the row.
        uint8_t first = 0;
        io(first);
        if (first != kNoTitle) row = first;
    }
};
