/*
 * Describes the messages for entering, leaving, decorating, disbanding and asking about a house
 * shared by two players. Each message passes its fields to a CFieldIo in wire order, and the same
 * Fields code both reads and writes. A field that decides whether others follow therefore has to
 * go through io before it is tested, so that on reading the test sees the received value. Replies
 * with a nonzero result stop right after it, and the members that were not sent keep what they
 * held.
 */
#pragma once

#include "net/msg/HouseBlock.h"

// The house that two players share.

constexpr uint8_t kResidentCount = 2;
// Not below kResidentCount, so the range checks on an index also reject a missing resident.
constexpr uint8_t kNoResident = 255;
constexpr size_t kMaxHouseTextBytes = 24;

struct HouseDecoration {
    uint8_t type = 255;  ///< 1 to 3.
    int32_t wallpaper = kNoItem;
    int32_t effectItem = kNoItem;

    void Fields(CFieldIo& io) { io(type, wallpaper, effectItem); }
};

using LoveHouseEnter = EmptyMsg<13005>;

/// A resident number above 1 ends the message early.
struct LoveHouseEnterReply {
    static constexpr MsgId kId = 13006;
    int32_t result = 0;
    uint8_t style = 0;
    std::string text;
    HouseDecoration decoration;
    uint8_t district = 0;
    uint8_t ownIndex = kNoResident;
    bool partnerPresent = false;
    uint8_t partnerIndex = kNoResident;
    PlayerSheet partner;
    PotList garden;

    // The partner's index counts only while a partner is present. With ownIndex 0 and no partner
    // the garden follows; with a partner at index 2 it does not.
    bool HasGarden() const { return ownIndex < kResidentCount && (!partnerPresent || partnerIndex < kResidentCount); }

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        // The district sits between the decoration's type and its wallpaper here, so the
        // decoration's members are passed singly; HouseDecoration::Fields would give another
        // order.
        io(style).Text(text, kMaxHouseTextBytes)(decoration.type, district, decoration.wallpaper,
                                                 decoration.effectItem);
        io(ownIndex, partnerPresent);
        if (partnerPresent) io(partnerIndex);
        if (partnerPresent && partnerIndex < kResidentCount) partner.ResidentFields(io);
        if (HasGarden()) io(garden);
    }
};

struct LoveHousePartnerEnter {
    static constexpr MsgId kId = 13007;
    uint8_t index = 0;
    PlayerSheet partner;

    void Fields(CFieldIo& io) {
        io(index);
        // An index of 2 or more carries no sheet, and partner stays as it was.
        if (index < kResidentCount) partner.ResidentFields(io);
    }
};

/// The player's own love house.
struct HouseInformation {
    uint8_t district = 255;  ///< 1 to 4.
    uint8_t type = 255;
    std::string date, text, roommate;
    uint8_t closed = 255;  ///< Unless 0, no room can be held in it.
    int32_t word = 65535;

    void Fields(CFieldIo& io) {
        io(district, type)
            .Text(date, 10)
            .Text(text, kMaxHouseTextBytes)
            .Text(roommate, kMaxNicknameBytes)(closed, word);
    }
};

using LoveHouseInfo = EmptyMsg<13020>;

struct LoveHouseInfoReply {
    static constexpr MsgId kId = 13021;
    int32_t houseId = 0;  ///< 0 without a house.
    HouseInformation information;
    HousePhoto photo;

    void Fields(CFieldIo& io) {
        io(houseId);
        if (houseId != 0) io(information);
        // The photo follows even when houseId is 0 and the information is left out.
        io(photo);
    }
};

// Disbanding the house, which the residents may take back within a day.
using LoveHouseDissolve = EmptyMsg<13008>;
using LoveHouseDissolveReply = ResultMsg<13009>;
using LoveHouseCancelDissolve = EmptyMsg<13010>;
using LoveHouseCancelDissolveReply = ResultMsg<13011>;

using LoveHouseLeave = EmptyMsg<13022>;
using LoveHouseLeaveReply = ResultMsg<13023>;

struct LoveHousePartnerLeave {
    static constexpr MsgId kId = 13024;
    uint8_t index = 0;

    void Fields(CFieldIo& io) { io(index); }
};

/// One style id, in the place of its section; 0 in the others.
struct LoveHouseDecorate {
    static constexpr MsgId kId = 13052;
    std::array<int32_t, 3> styleIds{};

    void Fields(CFieldIo& io) { io(styleIds); }
};

struct LoveHouseDecorateReply {
    static constexpr MsgId kId = 13053;
    int32_t result = 0;
    HouseDecoration decoration;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(decoration);
    }
};

// Uses the inherited Fields, so the decoration comes without a result before it, unlike in
// LoveHouseDecorateReply.
struct LoveHouseDecorateNotice : HouseDecoration {
    static constexpr MsgId kId = 13070;
};
