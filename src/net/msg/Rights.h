#pragma once

#include "net/msg/Shapes.h"

// The rights game: commoners, masters who own attendants, and attendants who belong to one master. A reply begins
// with a result, 0 for success, and its other fields follow only then.

/// Anything but a master or an attendant plays as a commoner.
enum class RightsRole : int32_t { None, Commoner, Master, Slave };

/// Names and texts of the rights game are read into buffers of 260 bytes.
constexpr size_t kRightsTextBytes = 259;
/// A day's interactions, or curses.
constexpr int32_t kRightsDailyInteractions = 6;
/// The three items of the game, bought from its dialog.
constexpr int32_t kShieldItem = 101246, kConfusionPotionItem = 101247, kSoberPotionItem = 101248;
/// A countdown that has been reported runs no more.
constexpr int32_t kRightsCountdownStopped = 1'000'000;

using RightsSelfStatusReq = EmptyMsg<63401>;

struct RightsSelfStatusAck {
    static constexpr MsgId kId = 63402;
    int32_t result = 0;
    RightsRole role = RightsRole::None;
    int32_t confusionsLeft = 0, confusionsBought = 0;
    int32_t rescuesLeft = 0, rescuesBought = 0;
    int32_t confusionPotions = 0, soberPotions = 0;
    /// Their meaning is not known; nobody reads them.
    int32_t reserved1 = 0, reserved2 = 0;
    int32_t attendantCapacity = 0, attendants = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        AllowanceFields(io);
        io(attendantCapacity, attendants);
    }
    /// The role, the attempts and the potions, which the player card's status carries too.
    void AllowanceFields(CFieldIo& io) {
        io(role, confusionsLeft, confusionsBought, rescuesLeft, rescuesBought, confusionPotions, soberPotions);
        io(reserved1, reserved2);
    }
};

using RightsDetailReq = EmptyMsg<63403>;

struct RightsAttendant {
    std::string name;
    int32_t escapeSeconds = 0;
};

/// An event of the own log. Only a rescue of one's attendant (4) names two players.
struct RightsEvent {
    static constexpr int32_t kAttendantRescued = 4;
    int32_t code = 0;
    std::string name, secondName;

    void Fields(CFieldIo& io) {
        io(code).Text(name, kRightsTextBytes);
        if (code == kAttendantRescued) io.Text(secondName, kRightsTextBytes);
    }
};

/// An event of a friend's. Codes up to 9 name two players.
struct FriendRightsEvent {
    static constexpr int32_t kLastWithTwoNames = 9;
    int32_t code = 0;
    std::string firstName, secondName;

    void Fields(CFieldIo& io) {
        io(code).Text(firstName, kRightsTextBytes);
        if (code <= kLastWithTwoNames) io.Text(secondName, kRightsTextBytes);
    }
};

/// The rest of the own state. What follows the counts depends on the role of the last 63402, so the record keeps the
/// payload and `ReadDetail` reads it in that shape.
struct RightsDetailAck {
    static constexpr MsgId kId = 63404;
    int32_t result = 0;
    Bytes rest;

    struct Detail {
        int32_t interactions = 0, attendantCapacity = 0, attendantCount = 0;
        std::vector<RightsAttendant> attendants;  ///< A master's.
        std::string master;                       ///< An attendant's, with the seconds until the escape.
        int32_t escapeSeconds = 0;
        int32_t shieldSeconds = 0, points = 0, shields = 0;
        std::vector<RightsEvent> events;

        void Fields(CFieldIo& io, RightsRole shape);
        /// All but the points, the shields owned and the log: what the player card's status carries too.
        void HoldingFields(CFieldIo& io, RightsRole shape);
    };

    void Fields(CFieldIo& io) { io(result).Rest(rest); }
    /// Fails, as a short message does, if the entries are fewer than the counts say.
    Detail ReadDetail(RightsRole shape) const;
    static RightsDetailAck Of(Detail detail, RightsRole shape);
};

using BuyConfusionReq = EmptyMsg<63411>;
using BuyConfusionAck = ResultMsg<63412>;
using BuyRescueReq = EmptyMsg<63413>;
using BuyRescueAck = ResultMsg<63414>;
using AddAttendantSlotReq = EmptyMsg<63415>;
using AddAttendantSlotAck = ResultMsg<63416>;

/// A master's interaction with one attendant, 11 to 20.
struct InteractReq {
    static constexpr MsgId kId = 63417;
    std::string name;
    int32_t code = 0;

    void Fields(CFieldIo& io) { io.Text(name, kRightsTextBytes)(code); }
};
using InteractAck = ResultMsg<63418>;

using ReleaseAttendantReq = NameMsg<63419, kRightsTextBytes>;
using ReleaseAttendantAck = ResultMsg<63420>;

/// An attendant's curse on the master, 21 to 30.
struct CurseReq {
    static constexpr MsgId kId = 63421;
    int32_t code = 0;

    void Fields(CFieldIo& io) { io(code); }
};
using CurseAck = ResultMsg<63422>;

using RightsFriendsReq = EmptyMsg<63423>;

struct RightsFriend {
    std::string name;
    std::string text;  ///< What the server says beside the name.

    void Fields(CFieldIo& io) { io.Text(name, kRightsTextBytes).Text(text, kRightsTextBytes); }
};

struct RightsFriendsAck {
    static constexpr MsgId kId = 63424;
    int32_t result = 0;
    std::vector<RightsFriend> friends;
    std::vector<FriendRightsEvent> events;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        ListOf<int32_t>(io, friends);
        ListOf<int32_t>(io, events);
    }
};

using RescueFriendReq = NameMsg<63425, kRightsTextBytes>;
using RescueFriendAck = ResultMsg<63426>;

/// Comes unasked whenever something happens to the player or to a friend; like the replies, it begins with a result.
using RightsEventNotice = ResultValueMsg<63431, RightsEvent>;
using FriendRightsEventNotice = ResultValueMsg<63432, FriendRightsEvent>;

/// The own escape time has run out.
using EscapeReq = EmptyMsg<63433>;
using EscapeAck = ResultMsg<63434>;

/// An attendant's escape time has run out.
using AttendantEscapeReq = NameMsg<63435, kRightsTextBytes>;

struct AttendantEscapeAck {
    static constexpr MsgId kId = 63436;
    int32_t result = 0;
    std::string name;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(name, kRightsTextBytes);
    }
};

/// Comes unasked to the player card, for the player that it shows: the summary and what the details hold but the
/// points, the shields owned and the log. Its shape follows the role that it carries itself.
struct RightsStatusNotice {
    static constexpr MsgId kId = 63438;
    int32_t result = 0;  ///< 1: the player is offline.
    /// Only the role, the attempts and the potions travel.
    RightsSelfStatusAck summary;
    /// Only what comes before the points travels.
    RightsDetailAck::Detail holding;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        summary.AllowanceFields(io);
        holding.HoldingFields(io, summary.role);
    }
};

/// Comes unasked with the new exchange points; like the replies, it begins with a result.
using RightsPointsNotice = ResultValueMsg<63439, int32_t>;

using PointsExchangeReq = EmptyMsg<63440>;
/// 0 sent, 1 too few points, 2 a voucher in the bag is to be used first.
using PointsExchangeAck = ResultMsg<63441>;

using RightsTargetStatusReq = NameMsg<63405>;

struct RightsTargetStatusAck {
    static constexpr MsgId kId = 63406;
    int32_t result = 0;
    RightsRole role = RightsRole::None;
    int32_t confusedToday = 0, rescuedToday = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(role, confusedToday, rescuedToday);
    }
};

using ConfuseReq = NameMsg<63407>;
using ConfuseAck = ResultMsg<63408>;
using RescueReq = NameMsg<63409>;
using RescueAck = ResultMsg<63410>;
