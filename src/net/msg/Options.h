#pragma once

#include "net/Msg.h"

// The account's key bindings and options, and the files that the server sends to keep the client up to date.

/// Scan codes, in lane order.
using FourKeys = std::array<uint8_t, 8>;  ///< Two sets for the same four lanes.
using SixKeys = std::array<uint8_t, 6>;
using SevenKeys = std::array<uint8_t, 7>;
using DrumKeys = std::array<uint8_t, 4>;  ///< Two sets for the same two lanes.

/// Starts with the values of a new account.
struct PlayerOptions {
    SixKeys sixKeys = {31, 32, 33, 36, 37, 38};                // S D F J K L
    FourKeys fourKeys = {30, 31, 17, 32, 203, 208, 200, 205};  // A S W D and the arrows
    uint8_t bgVolume = 127;
    uint8_t seVolume = 127;
    uint8_t gameMusicVolume = 127;
    uint8_t fourthVolume = 127;
    uint8_t serverByte = 0;  ///< The client only hands it back.
    uint8_t notesPadLeft = 0;
    uint8_t transparence = 255;
    uint8_t screenLight = 1;
    uint8_t sceneEffect = 1;
    uint8_t playerEffect = 1;
    uint8_t viewDefault = 0;
    uint8_t fullScreen = 0;
    DrumKeys drumKeys = {203, 205, 42, 54};              // Left, Right and the shift keys
    SevenKeys sevenKeys = {31, 32, 33, 57, 36, 37, 38};  // S D F Space J K L
    uint8_t callClose = 0;

    void Fields(CFieldIo& io) {
        io(sixKeys, fourKeys, bgVolume, seVolume, gameMusicVolume, fourthVolume, serverByte);
        io(notesPadLeft, transparence, screenLight, sceneEffect, playerEffect, viewDefault, fullScreen);
        io.Skip(6)(drumKeys, sevenKeys, callClose);
    }
};

struct SaveOptionsReq {
    static constexpr MsgId kId = 2039;
    PlayerOptions options;

    void Fields(CFieldIo& io) { io(options); }
};

struct OptionsAck {
    static constexpr MsgId kId = 2042;
    int32_t result = 0;
    PlayerOptions options;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(options);
    }
};

/// Says which server configuration the client has.
struct ServerConfigReq {
    static constexpr MsgId kId = 2071;
    std::string tag;
    int32_t version = -1;

    void Fields(CFieldIo& io) { io(tag, version); }
};

/// One piece of a file. Only the first piece of a transfer carries the total size, and nothing in it says that it is
/// the first: a reader sets `first` from what it has received so far.
struct FilePiece {
    static constexpr int32_t kLast = 1;
    static constexpr int32_t kMore = 2;

    bool first = true;
    int32_t state = kLast;
    int32_t totalSize = 0;
    Bytes bytes;

    void Fields(CFieldIo& io) {
        io(state);
        if (first) io(totalSize);
        io.List<int32_t>(bytes);
    }
};

/// A piece of serverconfig.dat; or just the state kUpToDate.
struct ServerConfigDataAck : FilePiece {
    static constexpr MsgId kId = 2072;
    static constexpr int32_t kUpToDate = 0;
};

/// A piece of the judge script. The id means this on the selection screen only.
struct JudgeScriptPiece : FilePiece {
    static constexpr MsgId kId = 2074;
};
