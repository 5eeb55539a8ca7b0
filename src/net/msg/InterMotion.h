#pragma once

#include "net/msg/Shapes.h"

// Two-person motions that a motion card starts: the invitation, its answer and the start that both figures play.

/// The card that an invitation is about, sent back unchanged with its answer.
struct InterMotionCard {
    uint8_t interaction = 0;
    int32_t code = 0;
    uint8_t subIndex = 0;  ///< Which motion of the card.

    void Fields(CFieldIo& io) { io(interaction, code, subIndex); }
};

/// To the invited resident.
struct InterMotionInvite {
    static constexpr MsgId kId = 2131;
    std::string inviter;
    InterMotionCard card;

    void Fields(CFieldIo& io) { io.Text(inviter, kMaxNicknameBytes)(card); }
};

/// Also sent by the client itself when the invited figure cannot take part.
struct InterMotionAnswer {
    static constexpr MsgId kId = 2130;
    bool accepted = false;
    InterMotionCard card;
    uint8_t resident = 0;  ///< The answering player's resident number.

    void Fields(CFieldIo& io) { io(accepted, card, resident); }
};

/// To the inviter: what became of the invitation.
struct InterMotionResult {
    static constexpr MsgId kId = 2129;
    static constexpr int32_t kAnswered = 0, kCardNotWorn = -1, kNoSuchPlayer = -2, kWrongNickname = -3;
    int32_t result = 0;
    std::string name;
    bool accepted = false;
    InterMotionCard card;
    uint8_t resident = 0;  ///< The answering player's.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == kAnswered) io.Text(name, kMaxNicknameBytes)(accepted, card.code, card.subIndex, resident);
    }
};

/// To both residents: play the motion.
struct InterMotionStart {
    static constexpr MsgId kId = 2132;
    std::string initiator, partner;
    int32_t code = 0;
    uint8_t variant = 0;

    void Fields(CFieldIo& io) { io.Text(initiator, kMaxNicknameBytes).Text(partner, kMaxNicknameBytes)(code, variant); }
};
