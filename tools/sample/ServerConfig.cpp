/*
 * Builds the table of opened songs from the song lists that the installation already holds,
 * enciphers it and adds it back as a loose file. The lists therefore have to be in the
 * installation before AddServerConfig runs. The same key goes into a setting as hex text, so the
 * file and the setting have to change together.
 */
#include "sample/Installation.h"
#include "sample/Keys.h"
#include "sample/Modules.h"
#include "sample/ServerConfigWriter.h"
#include "sample/music/Catalogue.h"
#include "system/config/SongInfo.h"

namespace {

/// Opens every song of a list on every difficulty.
std::vector<ServerSongRow> OpenAll(const CInstallation& game, const std::string& songList) {
    const auto file = game.LooseFiles().find(songList);
    // A mode without a song list gets an empty table and not an error.
    if (file == game.LooseFiles().end()) return {};
    std::vector<CSongInfo> songs;
    CByteReader reader(file->second);
    CFieldIo(reader).List<uint16_t>(songs);

    std::vector<ServerSongRow> rows;
    for (const CSongInfo& song : songs) {
        // One row opens all the variants of a song.
        const auto sameSong = [&](const ServerSongRow& row) { return row.id == song.GetCode(); };
        // Rows keep the order in which codes first appear: codes 7, 7, 9 give rows 7, 9.
        if (std::none_of(rows.begin(), rows.end(), sameSong)) rows.push_back({song.GetCode(), 1, 1, 1});
    }
    return rows;
}

/// Every sample song is also a song of the key-sequence mode.
std::vector<ServerSongRow> OpenKeySequenceSongs() {
    std::vector<ServerSongRow> rows;
    for (const SampleSong& song : kSampleSongs) rows.push_back({song.id, 1, 1, 1});
    return rows;
}

}  // namespace

void AddServerConfig(CInstallation& game) {
    const ServerConfigFile file{
        .version = 1,
        .normal = OpenAll(game, "music\\Songlist.dat"),
        .music = OpenKeySequenceSongs(),
        .moveUp = OpenAll(game, "music\\MoveUp\\Songlist.dat"),
        .drum = OpenAll(game, "music\\Drum\\Songlist.dat"),
        .sixKey = OpenAll(game, "music\\Sixkey\\Songlist.dat"),
        .kelpo = OpenAll(game, "music\\Kelpo\\Songlist.dat"),
        .newLean = OpenAll(game, "music\\NewLean\\Songlist.dat"),
    };
    game.AddLoose(ServerConfigFile::kName, EncodeServerConfig(file, kServerConfigKey));

    std::string key;
    // Two digits for each byte keep leading zeros, so 0x0A becomes "0A" and the text is twice as
    // long as the key.
    for (const uint8_t byte : kServerConfigKey) key += Format("%02X", byte);
    game.AddSetting("content.server_config_key", key);
}
