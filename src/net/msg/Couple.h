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
