#pragma once

#include "base/Math.h"
#include "net/msg/Shapes.h"

// Walking in the love house, and resting on its bed and sofa.

/// Where each resident first stands, by resident number: nothing that the house's messages carry says where.
inline constexpr Vec3 kLoveHouseEntrances[] = {{-148, 1, -33}, {-30, 1, 1}};

/// The places of the furniture where a resident rests: 0 to 2 on the bed, 3 to 7 on the sofa.
inline constexpr uint8_t kHousePlaceCount = 8;
/// The place of a resident who is not resting.
inline constexpr uint8_t kStandingPlace = 255;

/// A resident's step: 0 starts walking from the position, 1 has stopped at it.
struct LoveHouseMove {
    static constexpr MsgId kId = 13025;
    static constexpr uint8_t kStart = 0, kStop = 1;
    uint8_t direction = 0;  ///< 0 up, 1 left, 2 down, 3 right.
    uint8_t mode = kStart;
    Vec3 position;

    void Fields(CFieldIo& io) { io(direction, mode, position); }
};

/// The housemate's step.
struct LoveHouseMoveNotice {
    static constexpr MsgId kId = 13026;
    uint8_t seat = 0;
    LoveHouseMove move;

    void Fields(CFieldIo& io) { io(seat, move); }
};

/// Where the own figure wants to rest.
enum class RestKind : int32_t { Bed = 0, Sofa = 1 };

struct LoveHouseRest {
    static constexpr MsgId kId = 13075;
    RestKind kind = RestKind::Sofa;

    void Fields(CFieldIo& io) { io.As<int32_t>(kind); }
};

struct LoveHouseRestReply {
    static constexpr MsgId kId = 13076;
    static constexpr int32_t kNotWaiting = -1, kNoFreePlace = -2;
    int32_t result = 0;
    uint8_t place = 0;  ///< Below kHousePlaceCount.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(place);
    }
};

using LoveHouseStandUp = EmptyMsg<13077>;
/// Carries a value that nothing reads.
using LoveHouseRestStatus = ResultMsg<13078>;

/// The housemate has sat down or lain down.
struct LoveHouseRestNotice {
    static constexpr MsgId kId = 13079;
    std::string nickname;
    uint8_t place = 0;

    void Fields(CFieldIo& io) { io.Text(nickname, kMaxNicknameBytes)(place); }
};

struct LoveHouseStandUpNotice : NameMsg<13080> {};
