/*
 * Reads a chart family's song list on first request and keeps it for later lookups. Several
 * records of one song become one entry with the longest length.
 */
#include "standin/Songs.h"

#include <algorithm>

#include "standin/StandIn.h"
#include "system/config/SongInfo.h"

namespace {

std::vector<StandInSong> ReadSongs(const CStandIn& server, ChartFamily family) {
    std::string name = Format("%sSonglist.dat", FolderOf(family));
    // std::filesystem takes a backslash as a separator only on Windows, a forward slash
    // everywhere.
    std::ranges::replace(name, '\\', '/');
    const Bytes list = server.ReadGameFile(name);
    std::vector<CSongInfo> records;
    try {
        CByteReader reader(list);
        CFieldIo(reader).List<uint16_t>(records);
    } catch (const CBadInput& error) {
        ThrowError("CStandInSongs", "%s: %s", name, error.what());
    }
    // A song has a record for each variant of its chart.
    std::vector<StandInSong> songs;
    for (const CSongInfo& record : records) {
        const int32_t seconds = std::ranges::max(record.header.durations);
        // A longest duration of 95 gives 96,000 ms; a negative one counts as 0 and gives 1,000 ms.
        const StandInSong song{record.header.songId, static_cast<uint32_t>(std::max(seconds, 0) + 1) * 1000};
        const auto same = std::ranges::find(songs, song.id, &StandInSong::id);
        if (same == songs.end()) songs.push_back(song);
        else same->lengthMs = std::max(same->lengthMs, song.lengthMs);
    }
    if (songs.empty()) ThrowError("CStandInSongs", "%s lists no song", name);
    return songs;
}

}  // namespace

const std::vector<StandInSong>& CStandInSongs::Of(ChartFamily family) {
    auto list = m_lists.find(family);
    // A failed read throws before anything is stored. Map entries stay put, so references handed
    // out earlier survive the loading of another family.
    if (list == m_lists.end()) list = m_lists.emplace(family, ReadSongs(m_server, family)).first;
    return list->second;
}

const StandInSong& CStandInSongs::Pick(ChartFamily family, int32_t id) {
    const std::vector<StandInSong>& songs = Of(family);
    const auto found = std::ranges::find(songs, id, &StandInSong::id);
    return found == songs.end() ? songs.front() : *found;
}
