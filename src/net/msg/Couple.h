#pragma once

#include "net/msg/Shapes.h"

// Becoming a couple or intimate friends, and changing the ring. Here a result of 1 is success.

enum class BondKind : uint8_t { Couple, IntimateFriends };

constexpr int32_t kBondSuccess = 1;
constexpr size_t kMaxVowBytes = 99;

struct LoverApplyNotice {
    static constexpr MsgId kId = 6501;
    BondKind kind = BondKind::Couple;
    int32_t result = 0;
    std::string applicant;
    uint8_t ring = 0;
    std::string vow;

    bool IsQuestion() const { return result == kBondSuccess && kind <= BondKind::IntimateFriends; }

    void Fields(CFieldIo& io) {
        io(kind, result);
        if (IsQuestion()) io.Text(applicant, kMaxNicknameBytes)(ring).Text(vow, kMaxVowBytes);
    }
};

struct LoverApplyAnswer {
    static constexpr MsgId kId = 6504;
    bool accepted = false;
    std::string applicant;
    uint8_t ring = 0;
    BondKind kind = BondKind::Couple;
    std::string vow;

    void Fields(CFieldIo& io) { io(accepted, applicant, ring, kind, vow); }
};

struct LoverApplyResult {
    static constexpr MsgId kId = 6505;
    bool accepted = false;
    BondKind kind = BondKind::Couple;
    int32_t result = 0;
    std::string name;

    void Fields(CFieldIo& io) {
        io(accepted, kind, result);
        if (result == kBondSuccess) io.Text(name, kMaxNicknameBytes);
    }
};

struct RingChangeNotice {
    static constexpr MsgId kId = 6507;
    int32_t result = 0;
    BondKind kind = BondKind::Couple;
    uint8_t ring = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kBondSuccess) io(kind, ring);
    }
};

struct RingChangeAnswer {
    static constexpr MsgId kId = 6510;
    bool accepted = false;
    uint8_t ring = 0;
    BondKind kind = BondKind::Couple;

    void Fields(CFieldIo& io) { io(accepted, ring, kind); }
};

struct RingChangeResult {
    static constexpr MsgId kId = 6511;
    BondKind kind = BondKind::Couple;
    bool accepted = false;
    int32_t result = 0;
    uint8_t ring = 0;

    void Fields(CFieldIo& io) {
        io(kind, accepted, result);
        if (result == kBondSuccess) io(ring);
    }
};

// What the wedding dialogs ask, and what the server answers them. Here a result of 0 is success.

struct LoverApplyReq {
    static constexpr MsgId kId = 6500;
    std::string name;
    std::string vow;
    uint8_t ring = 0;  ///< Lovers' only.
    int32_t kind = 0;  ///< A BondKind.

    void Fields(CFieldIo& io) { io(name, vow, ring, kind); }
};

/// Always empty: the server knows the partner.
struct BreakUpReq {
    static constexpr MsgId kId = 6502;
    std::string name;

    void Fields(CFieldIo& io) { io(name); }
};

struct BreakUpAck {
    static constexpr MsgId kId = 6503;
    BondKind kind = BondKind::Couple;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(kind, result); }
};

/// Lovers end it with an i32 0, intimate friends with a byte 1 and name the new ring.
struct RingChangeReq {
    static constexpr MsgId kId = 6506;
    BondKind kind = BondKind::Couple;
    uint8_t ring = 0;
    std::string ringName;

    void Fields(CFieldIo& io) {
        io(ring, ringName);
        if (io.IsReading()) {
            // The server tells the forms apart by their length.
            kind = io.HasAtLeast(sizeof(int32_t)) ? BondKind::Couple : BondKind::IntimateFriends;
        }
        int32_t coupleEnd = 0;
        uint8_t intimateEnd = 1;
        if (kind == BondKind::Couple) io(coupleEnd);
        else io(intimateEnd);
    }
};

/// Told of something that happened to a couple; the client reads it and keeps nothing.
struct CoupleEventNotice {
    static constexpr MsgId kId = 6513;
    static constexpr uint8_t kLastKnown = 3;
    uint8_t kind = 0;
    std::string first, second;
    uint8_t value = 0;

    void Fields(CFieldIo& io) {
        io(kind);
        if (kind == 1 || kind == 2) io.Text(first, kMaxNicknameBytes)(value).Text(second, kMaxNicknameBytes);
        else if (kind == 3) io(value).Text(second, kMaxNicknameBytes);
    }
};

/// Someone shown on a certificate or as the own intimate friend: enough to dress a figure.
struct BondPartner {
    std::string name;
    uint8_t sex = 0;
    uint8_t bodySize = 1;
    uint8_t extra = 0;              ///< The certificate's third byte, which means nothing to the client.
    std::array<int32_t, 4> body{};  ///< Of avatar slots 1, 2, 3 and 5.
    std::vector<int32_t> items;

    void CertificateFields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes)(sex, bodySize, extra, body);
        io.List<int32_t>(items);
    }
    void FriendFields(CFieldIo& io) {
        io.Text(name, kMaxNicknameBytes)(sex).Skip(2 + sizeof(int32_t))(body);
        io.List<int32_t>(items);
    }
};

using IntimateInfoReq = EmptyMsg<6514>;

struct IntimateInfoAck {
    static constexpr MsgId kId = 6515;
    static constexpr size_t kMaxTextBytes = 99;
    int32_t result = 0;
    int32_t value = 0;  ///< How close the two are.
    uint8_t title = 0;  ///< 1 to 5.
    uint8_t level = 0;
    std::string text;
    std::vector<int32_t> values;  ///< Read past.
    BondPartner partner;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        std::string unused;
        io(value).Skip(1)(title).Skip(sizeof(int32_t))(level).Text(text, kMaxTextBytes).Text(unused, kMaxTextBytes);
        io.Skip(3 + 5 * sizeof(int32_t)).List<int32_t>(values);
        partner.FriendFields(io);
    }
};

struct IntimateTitleReq {
    static constexpr MsgId kId = 6516;
    uint8_t title = 1;  ///< 1 to 5.

    void Fields(CFieldIo& io) { io(title); }
};

struct IntimateTitleAck {
    static constexpr MsgId kId = 6517;
    int32_t result = 0;
    uint8_t title = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(title);
    }
};

struct CertificateAck {
    static constexpr MsgId kId = 6519;
    static constexpr size_t kMaxNameBytes = 19, kMaxContentBytes = 299;
    int32_t result = 0;
    int32_t number = 0;
    int32_t item = 0;
    uint8_t ring = 0;  ///< 1 to 22.
    std::string name;
    std::string content;
    BondPartner first, second;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(number, item, ring).Text(name, kMaxNameBytes).Text(content, kMaxContentBytes);
        first.CertificateFields(io);
        second.CertificateFields(io);
    }
};

using CertificateTextAck = ResultMsg<6521>;
