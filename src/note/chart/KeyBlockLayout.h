#pragma once

#include "base/FieldIo.h"

/// What a game container holds before its payload; nothing reads it.
constexpr size_t kGameContainerHeadSize = 756;

/// The plain start of a key block.
struct KeyBlockHead {
    static constexpr std::array<char, 4> kMagic = {'q', 'e', 'l', 'm'};
    static constexpr int32_t kVersion = 1;

    std::array<char, 4> magic = kMagic;
    int32_t version = kVersion;
    uint32_t size = 0;  ///< Of the payload and the key block together.
    uint32_t headKey = 0;
    uint32_t headCrc = 0;

    void Fields(CFieldIo& io) { io(magic, version, size, headKey, headCrc).Skip(12); }
};

/// The rest of it, stored scrambled with the head key.
struct SealedKeys {
    /// How many of its stored bytes the head's checksum covers.
    static constexpr size_t kCheckedSize = 32;

    uint32_t payloadKey = 0;
    uint32_t payloadCrc = 0;  ///< Of the payload as stored.

    void Fields(CFieldIo& io) { io.Skip(4)(payloadKey, payloadCrc).Skip(40); }
};
