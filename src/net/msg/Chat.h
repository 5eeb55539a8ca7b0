/*
 * Carries what players type and what the server announces, from chat lines and horns to banners
 * and call cards. Layouts that several messages share are written once and given their ids by
 * templates, so a change to such a layout reaches each message built on it. Many answers begin
 * with a result and stop there on failure, which leaves the other members as they were.
 */
#pragma once

#include "net/msg/Shapes.h"

// Chat, horns and banners.

constexpr size_t kMaxChatBytes = 99;

// The request holds only the line; the sender's name is added in the notice, whose id is the next
// number.
template <MsgId Id>
struct ChatLineReq {
    static constexpr MsgId kId = Id;
    std::string line;

    void Fields(CFieldIo& io) { io(line); }
};

// It has no id of its own, so it can serve both as the base of whole messages and as a field
// inside FamilyChatNotice. The limit on the text counts bytes, so a line in a multi-byte encoding
// holds fewer characters.
struct ChatLine {
    std::string sender, text;

    void Fields(CFieldIo& io) { io.Text(sender, kMaxNicknameBytes).Text(text, kMaxChatBytes); }
};

template <MsgId Id>
struct ChatLineNotice : ChatLine {
    static constexpr MsgId kId = Id;
};

using ChannelChatReq = ChatLineReq<2012>;
using ChannelChatNotice = ChatLineNotice<2013>;
using RoomChatReq = ChatLineReq<3011>;
using RoomChatNotice = ChatLineNotice<3012>;
using FamilyRoomChatReq = ChatLineReq<7583>;
using FamilyRoomChatNotice = ChatLineNotice<7584>;
using HouseChatReq = ChatLineReq<13066>;
using HouseChatNotice = ChatLineNotice<13067>;

/// A line to all friends goes once to each of them, and once to the player.
struct WhisperReq {
    static constexpr MsgId kId = 2017;
    std::string target, line;
    bool toFriends = false;

    void Fields(CFieldIo& io) { io(target, line, toFriends); }
};

struct WhisperAck {
    static constexpr MsgId kId = 2018;
    int32_t result = 0;
    std::string name, text;
    bool toFriends = false;

    // The names, text and flag travel whatever the result is, unlike in HornCall, so a failed
    // whisper still has them to be read.
    void Fields(CFieldIo& io) { io(result).Text(name, kMaxNicknameBytes).Text(text, kMaxChatBytes)(toFriends); }
};

using WhisperNotice = ChatLineNotice<2019>;

struct FamilyChatReq {
    static constexpr MsgId kId = 7529;
    std::string family, line;

    void Fields(CFieldIo& io) { io(family, line); }
};

struct FamilyChatNotice {
    static constexpr MsgId kId = 7530;
    std::string family;
    ChatLine line;

    // The line's own Fields runs here, which puts the sender and then the text after the family.
    // The limit of 13 equals kMaxFamilyBytes in Card.cpp, so the two should change together.
    void Fields(CFieldIo& io) { io.Text(family, 13)(line); }
};

/// The colour item of a horn without a pen.
constexpr int32_t kNoPen = 100069;

struct HornRequest {
    int32_t pen = kNoPen;
    std::string line;
    int32_t fromComposer = 0;

    void Fields(CFieldIo& io) { io(pen, line, fromComposer); }
};

struct HornCall {
    int32_t result = 0;
    std::string sender;
    int32_t pen = kNoPen;
    std::string text;
    uint8_t kind = 0;

    void Fields(CFieldIo& io) {
        io(result);
        // After a failure pen still holds its default and says nothing about the call.
        if (result == 0) io.Text(sender, kMaxNicknameBytes)(pen).Text(text, kMaxChatBytes)(kind);
    }
};

/// One layout under an id.
template <MsgId Id, class Layout>
struct WithId : Layout {
    // Fields is inherited from Layout. When the layout has an id already, as CallCardReq has 2124,
    // this one hides it, so SuperCallCardReq goes out as 2133.
    static constexpr MsgId kId = Id;
};

using SmallHornReq = WithId<2045, HornRequest>;
using SmallHornNotice = WithId<2046, HornCall>;
using BigHornReq = WithId<2052, HornRequest>;
using BigHornNotice = WithId<2053, HornCall>;

struct TipNotice {
    static constexpr MsgId kId = 2049;
    std::string text;
    uint8_t style = 0;

    void Fields(CFieldIo& io) { io.Text(text, 199)(style); }
};

struct ConstellationSpritesNotice {
    static constexpr MsgId kId = 56005;
    int32_t result = 0;
    uint8_t kind = 0;
    int32_t gained = 0, leftThisWay = 0, leftThisWeek = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(kind, gained, leftThisWay, leftThisWeek);
    }
};

struct IntimacyGainNotice {
    static constexpr MsgId kId = 58001;
    std::string friendName;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io.Text(friendName, kMaxNicknameBytes)(value); }
};

// What a typed line can make the player's figure do.

struct PomelleExpressionReq {
    static constexpr MsgId kId = 3053;
    uint8_t item = 0;

    void Fields(CFieldIo& io) { io(item); }
};

struct MonkeyExpressionReq {
    static constexpr MsgId kId = 3038;
    uint8_t set = 1;  ///< From 1.
    uint8_t item = 0;

    void Fields(CFieldIo& io) { io(set, item); }
};

struct ChatMotionReq {
    static constexpr MsgId kId = 3034;
    uint8_t kind = 0;

    void Fields(CFieldIo& io) { io(kind); }
};

struct ItemActionReq {
    static constexpr MsgId kId = 3040;
    uint8_t action = 0;
    // The value 5, for example, has bits 0 and 2 set and so names two places.
    int32_t places = 0;  ///< A bit for each.

    void Fields(CFieldIo& io) { io(action, places); }
};

struct PetWordReq {
    static constexpr MsgId kId = 11028;
    int32_t petCode = 0;
    uint8_t word = 0;
    // This flag isn't on the wire, so whoever reads the message must set it beforehand. The
    // message takes 8 bytes when it is true and 5 when it is false.
    bool wide = false;  ///< The rooms' menu of pet actions sends the word as four bytes.

    void Fields(CFieldIo& io) {
        io(petCode);
        if (wide) io.As<int32_t>(word);
        else io(word);
    }
};

// The loudspeaker dialog.

/// With result 0 the server asks for the dialog.
using OpenLoudSpeakerNotice = ResultMsg<2151>;

enum class SpeakerPage : uint8_t { Speaker = 1, Banner = 2 };

struct SpeakerPricesReq {
    static constexpr MsgId kId = 2153;
    SpeakerPage page = SpeakerPage::Speaker;

    // The page is widened to four bytes here, while SpeakerPricesAck carries it as the enum's
    // single byte.
    void Fields(CFieldIo& io) { io.As<int32_t>(page); }
};

struct PricedStock {
    int32_t price = 0, owned = 0;

    void Fields(CFieldIo& io) { io(price, owned); }
};

struct SpeakerPricesAck {
    static constexpr MsgId kId = 2154;
    int32_t result = 0;
    SpeakerPage page = SpeakerPage::Speaker;
    int32_t coins = 0;
    std::array<PricedStock, 2> horns;  ///< Small, large.
    std::array<PricedStock, 4> pens;
    std::array<int32_t, 4> bannersOwned{}, bannerPrices{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        // The page must be handled before the tests below, since it decides what follows: 4 + 2 *
        // 8 + 4 * 8 = 52 bytes for the speaker, or 4 + 16 + 16 = 36 for banners. With another
        // value nothing follows, and coins keeps its old value.
        io(page);
        if (page == SpeakerPage::Speaker) io(coins, horns, pens);
        if (page == SpeakerPage::Banner) io(coins, bannersOwned, bannerPrices);
    }
};

using BannerQueueReq = EmptyMsg<2159>;

struct BannerQueueAck {
    static constexpr MsgId kId = 2160;
    // Not a result code: here 0 is the case that brings more data, namely the position in the
    // queue.
    int32_t free = 1;
    int32_t position = 0;

    void Fields(CFieldIo& io) {
        io(free);
        if (free == 0) io(position);
    }
};

struct BannerReq {
    static constexpr MsgId kId = 2054;
    int32_t code = 0;
    std::string recipient, content;
    // One byte with a default of 1, whereas the member of the same name in HornRequest takes four
    // bytes and starts at 0.
    uint8_t fromComposer = 1;

    void Fields(CFieldIo& io) { io(code, recipient, content, fromComposer); }
};

using BannerAck = ResultMsg<2161>;
using BannerShownReq = EmptyMsg<2056>;

// Notices that lie over every screen.

constexpr size_t kMaxNoticeNameBytes = 19, kMaxNoticeTextBytes = 259;

struct BannerNotice {
    static constexpr MsgId kId = 2055;
    int32_t result = 0;
    int32_t kind = 1;
    std::string from, to, text;

    void Fields(CFieldIo& io) {
        io(result);
        // The kind travels only on success, so the default of 1 remains after a failure.
        if (result == 0)
            io(kind).Text(from, kMaxNoticeNameBytes).Text(to, kMaxNoticeNameBytes).Text(text, kMaxNoticeTextBytes);
    }
};

struct TickerNotice {
    static constexpr MsgId kId = 2016;
    bool hasLinks = false;
    std::string text;

    // The flag comes before the text, so it is known by the time the text is read.
    void Fields(CFieldIo& io) { io(hasLinks).Text(text, 1023); }
};

struct CallCard {
    int32_t result = 0;
    std::string from, to;
    bool blue = false;
    uint8_t picture = 0;  ///< 0 to 2.
    std::string text;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        // The colour and picture stand between the names and the text, not at the end. CallNotice
        // and SuperCallNotice both use this order and differ only in their ids.
        io.Text(from, kMaxNoticeNameBytes).Text(to, kMaxNoticeNameBytes)(blue, picture).Text(text, kMaxNoticeTextBytes);
    }
};

/// A call card from the item bag.
struct CallCardReq {
    static constexpr MsgId kId = 2124;
    std::string to, text;

    // The card names no sender; the notices built on CallCard carry one in from.
    void Fields(CFieldIo& io) { io.Text(to, kMaxNoticeNameBytes).Text(text, kMaxNoticeTextBytes); }
};
using SuperCallCardReq = WithId<2133, CallCardReq>;

using CallNotice = WithId<2125, CallCard>;
using SuperCallNotice = WithId<2134, CallCard>;
using AddedAsFriendNotice = NameMsg<2047, kMaxNoticeNameBytes>;
