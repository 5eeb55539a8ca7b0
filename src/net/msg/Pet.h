#pragma once

#include "base/FieldIo.h"
#include "net/Msg.h"
#include "net/msg/Shapes.h"

// The own pet: how it is, and how its outings end.

/// Asks for the pet's status (11019); the rooms also send it to keep the pet with its owner.
using PetStatusReq = EmptyMsg<11018>;

/// The own pet's level, experience, satiety, mood and action points.
struct PetStatusAck {
    static constexpr MsgId kId = 11019;
    uint8_t level = 0;
    int32_t exp = 0;
    int16_t satiety = 0, mood = 0, actionPoints = 0;

    void Fields(CFieldIo& io) { io(level, exp, satiety, mood, actionPoints); }
};

/// What a pet brought home from an outing: something that happened to it, or what it found.
struct PetOutingNotice {
    static constexpr MsgId kId = 11013;
    static constexpr int32_t kHappening = 0, kFinds = 1;
    int32_t result = 0;
    int32_t kind = kHappening;
    int32_t happening = 0;
    std::vector<int32_t> items;
    int32_t money = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result != 0) return;
        io(kind);
        if (kind == kHappening) io(happening);
        else if (kind == kFinds) io.List<int32_t>(items)(money);
    }
};
