#pragma once

#include "net/msg/HouseBlock.h"

// The love house's photo booth: the invitation, each resident's changes to their own figure, passed on to the other,
// and the host's photo. A reply goes to the resident who asked, a notice to the other one.

using BoothInviteReq = EmptyMsg<13101>;

struct BoothInviteAck {
    static constexpr MsgId kId = 13102;
    static constexpr int32_t kSent = 0, kPartnerPlaying = -1;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(result); }
};

/// To the invited resident.
using BoothInvitation = NameMsg<13103>;

struct BoothInviteAnswer {
    static constexpr MsgId kId = 13104;
    uint8_t accepted = 0;

    void Fields(CFieldIo& io) { io(accepted); }
};

/// To the invited resident, once their answer has been taken: 0 opens the booth.
using BoothOpenAck = ResultMsg<13105>;

/// To the inviter.
struct BoothAnswered {
    static constexpr MsgId kId = 13106;
    std::string partner;
    uint8_t accepted = 0;

    void Fields(CFieldIo& io) { io.Text(partner, kMaxNicknameBytes)(accepted); }
};

/// An item tried on in one part slot.
template <MsgId Id>
struct BoothDressMsg {
    static constexpr MsgId kId = Id;
    int32_t slot = 0;
    int32_t itemCode = 0;

    void Fields(CFieldIo& io) { io(slot, itemCode); }
};
using BoothDressReq = BoothDressMsg<13107>;
using BoothDressAck = ResultMsg<13108>;
using BoothPartnerDress = BoothDressMsg<13109>;

/// A pose, a background, a place, a turn or the mirroring of a figure.
template <MsgId Id, class T>
struct BoothValueMsg {
    static constexpr MsgId kId = Id;
    T value{};

    void Fields(CFieldIo& io) { io(value); }
};
template <MsgId Id>
using BoothNumberMsg = BoothValueMsg<Id, int32_t>;
template <MsgId Id>
using BoothVectorMsg = BoothValueMsg<Id, Vec3>;

using BoothPoseReq = BoothNumberMsg<13110>;
using BoothPoseAck = ResultMsg<13111>;
using BoothPartnerPose = BoothNumberMsg<13112>;

using BoothBackgroundReq = BoothNumberMsg<13113>;
using BoothBackgroundAck = ResultMsg<13114>;
using BoothPartnerBackground = BoothNumberMsg<13115>;

/// The host's photo: the house photo without its leading byte.
struct BoothPhotoReq {
    static constexpr MsgId kId = 13116;
    static constexpr int32_t kPriceMCoins = 100;
    HousePhoto photo;

    void Fields(CFieldIo& io) { photo.PictureFields(io); }
};

struct BoothPhotoAck {
    static constexpr MsgId kId = 13117;
    static constexpr int32_t kTaken = 0, kTooPoor = 1;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(result); }
};

/// To the other resident: the host has taken the photo.
using BoothPhotoTaken = EmptyMsg<13118>;

/// Where the figure stands in its view.
using BoothMoveReq = BoothVectorMsg<13119>;
using BoothMoveAck = ResultMsg<13120>;
using BoothPartnerMove = BoothVectorMsg<13121>;

/// 1 mirrored.
using BoothMirrorReq = BoothValueMsg<13125, uint8_t>;
using BoothMirrorAck = ResultMsg<13126>;
using BoothPartnerMirror = BoothValueMsg<13127, uint8_t>;

/// Degrees about x and y, and the scale.
using BoothTurnReq = BoothVectorMsg<13128>;
using BoothTurnAck = ResultMsg<13129>;
using BoothPartnerTurn = BoothVectorMsg<13130>;

using BoothLeaveReq = EmptyMsg<13131>;
using BoothLeaveAck = EmptyMsg<13132>;
/// To the other resident.
using BoothPartnerLeft = EmptyMsg<13133>;
