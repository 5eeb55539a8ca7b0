#include "system/config/SongInfo.h"

#include <algorithm>

namespace {

template <class T, class Matches>
const T* FindFirst(const std::vector<const T*>& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found != list.end() ? *found : nullptr;
}

}  // namespace

const CSongInfo* FindSongByCode(int32_t code, const SongList& songs) {
    return FindFirst(songs, [&](const CSongInfo* song) { return song->GetCode() == code; });
}

const CSongInfo* FindSongByCodeAndVariant(int32_t code, const SongList& songs, uint32_t variant) {
    return FindFirst(songs, [&](const CSongInfo* song) { return song->GetCode() == code && song->variant == variant; });
}

const CMusicInfo* FindMusicInfo(int32_t id, const MusicList& rows) {
    return FindFirst(rows, [&](const CMusicInfo* row) { return row->id == id; });
}
