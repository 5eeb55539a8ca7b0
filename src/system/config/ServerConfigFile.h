#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/FieldIo.h"

/// The operator's word on one song.
struct ServerSongRow {
    int32_t id = 0;
    uint8_t easy = 0;
    uint8_t normal = 0;
    uint8_t hard = 0;
    uint8_t withheld = 0;
    uint8_t fourth = 0;

    void Fields(CFieldIo& io) { io(id, easy, normal, hard, withheld, fourth).Skip(3); }
};

struct ServerSceneRow {
    int32_t id = 0;
    uint32_t special = 0;

    void Fields(CFieldIo& io) { io(id, special); }
};

/// The contents of serverconfig.dat (docs/formats/configuration.md).
struct ServerConfigFile {
    static constexpr const char* kName = "serverconfig.dat";
    static constexpr std::string_view kTag = "ServerConfig0073";
    /// Bytes before the enciphered body.
    static constexpr size_t kPrefixSize = 4;

    int32_t version = -1;
    std::array<std::vector<int32_t>, 8> idLists;
    std::array<uint16_t, 20> flags{};
    std::vector<ServerSongRow> normal;
    std::vector<ServerSongRow> music;
    std::vector<ServerSongRow> moveUp;
    std::vector<ServerSongRow> drum;
    std::vector<ServerSongRow> sixKey;
    std::vector<ServerSongRow> kelpo;
    std::vector<ServerSongRow> newLean;
    std::vector<ServerSceneRow> scenes;

    /// The plain body after the tag.
    void Fields(CFieldIo& io) {
        io(version);
        for (auto& ids : idLists) io.List<uint32_t>(ids);
        io(flags);
        for (auto* rows : {&normal, &music, &moveUp, &drum, &sixKey, &kelpo, &newLean}) io.List<uint32_t>(*rows);
        io.List<uint32_t>(scenes);
    }
};
