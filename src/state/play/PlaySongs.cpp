/*
 * Turns a room's mode and the player's input device into a song list, a record in it, its folder
 * and the lane keys. SongModeOf gives the SongMode that FindGameSong and SongFolderOf take, and a
 * record found can go on to LoadDanceTable and MusicPathOf. Nothing is kept here between calls:
 * the lists come from CServerConfig and the bindings from CClientConfig.
 */
#include "state/play/PlaySongs.h"

#include "avatar/motion/MotionLists.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"

SongMode SongModeOf(PlayMode mode, RoomSpecialMode special, InputDeviceMode device) {
    // Tested before the play mode, so it wins over it: a Colour room set to Drum plays from
    // NewLean.
    if (special == RoomSpecialMode::Colour) return SongMode::NewLean;
    switch (mode) {
    case PlayMode::MoveUp: return SongMode::MoveUp;
    case PlayMode::Drum: return SongMode::Drum;
    case PlayMode::Kelpo: return device == InputDeviceMode::Keyboard ? SongMode::Kelpo : SongMode::SixKey;
    case PlayMode::SixKey: return SongMode::SixKey;
    default: return SongMode::Normal;
    }
}

const CSongInfo* FindGameSong(int32_t code, SongMode mode, InputDeviceMode device) {
    const bool keyboard = device == InputDeviceMode::Keyboard;
    // Only the main and the six-key lists have a chart for each way of playing; the others have one for both.
    const bool byDevice = mode == SongMode::Normal || mode == SongMode::SixKey;
    for (const CSongInfo* song : CServerConfig::Get().GetSongs(mode).listed) {
        // Where the device counts, a keyboard takes kKeyboardVariant and another device the first
        // record of a different variant.
        if (song->GetCode() == code && (!byDevice || (song->variant == CSongInfo::kKeyboardVariant) == keyboard))
            return song;
    }
    return nullptr;
}

const CSongInfo* FindSongByCodeAndVariant(int32_t code, uint32_t variant) {
    for (const CSongInfo* song : CServerConfig::Get().GetSongs(SongMode::Normal).listed) {
        if (song->GetCode() == code && song->variant == variant) return song;
    }
    return nullptr;
}

CMotionTable LoadDanceTable(const CSongInfo& song) {
    CMotionTable table;
    {
        // The block ends this scope before the next opens: the table and its motions are looked up
        // under different packs.
        const CPackScope pack(kDancePack);
        table.LoadFromFile(song.danceFile);
    }
    const CPackScope pack(MotionPack::kPlayer);
    table.ResolveMotions();
    return table;
}

void ApplyLaneKeys(PlayMode mode) {
    const CClientConfig& config = CClientConfig::Get();
    switch (mode) {
    // The MoveUp board has six lanes and the rising line, a seventh: the six lanes' keys, with Space for the line.
    case PlayMode::MoveUp: return config.ApplyFixedSevenKeyBinding();
    case PlayMode::SixKey: return config.ApplySixKeyBinding();
    case PlayMode::Kelpo: return config.ApplySevenKeyBinding();
    case PlayMode::Drum: return config.ApplyDrumBinding();
    default: return config.ApplyFourKeyBinding();
    }
}

std::string_view SongFolderOf(SongMode mode) {
    // In the order of SongMode.
    constexpr std::string_view kFolders[] = {"music\\",         "music\\MoveUp\\", "music\\Drum\\",
                                             "music\\Sixkey\\", "music\\Kelpo\\",  "music\\NewLean\\"};
    // Indexed without a range check, so a mode added to SongMode needs its folder at the same
    // position.
    return kFolders[static_cast<size_t>(mode)];
}

std::string MusicPathOf(std::string_view stem) {
    return std::string(kMusicFolder) + std::string(stem) + ".ogg";
}

std::string MusicPathOf(const CSongInfo& song) {
    constexpr size_t kExtension = 4;
    // Cuts the last four characters whatever they are: "tune.abc" becomes music\tune.ogg.
    return MusicPathOf(std::string_view(song.fileName).substr(0, song.fileName.size() - kExtension));
}
