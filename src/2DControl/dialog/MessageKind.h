#pragma once

#include <cstdint>

/// What the message box shows: a text with these buttons, or a panel of its own.
enum class MessageKind : int32_t {
    Wait = 0,  ///< No buttons and no sound; only the program closes it.
    Close = 1,
    Ok = 2,
    OkCancel = 3,
    OpenClose = 4,
    CreateCancel = 5,
    YesNo = 6,
    AcceptRefuse = 7,
    ItemReceived = 8,
    TreasureBox = 9,
    TreasureAward = 10,
    Badge = 11,
    NewYear = 12,
    No = 13,
    Degree = 14,
    Upgrade = 15,
    Rebate = 16,
    WardrobeFull = 17,
    ItemBagFull = 18,
    Alchemy = 19,
    AsLoaded = 20,
};

enum class Answer : int32_t {
    Close = 0,  ///< Also the close button of every panel.
    Ok = 1,
    Cancel = 2,
    Yes = 3,  ///< Also Open and Create.
    No = 4,   ///< Also the Close beside Open.
    Accept = 5,
    Refuse = 6,
};

/// A box that asks the player to choose, rather than only to take note.
constexpr bool IsQuestion(MessageKind kind) {
    using enum MessageKind;
    return kind == OkCancel || kind == OpenClose || kind == CreateCancel || kind == YesNo || kind == AcceptRefuse ||
           kind == WardrobeFull || kind == ItemBagFull;
}

constexpr bool IsAffirmative(Answer answer) {
    return answer == Answer::Ok || answer == Answer::Yes || answer == Answer::Accept;
}
