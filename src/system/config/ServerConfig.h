#pragma once

#include "base/Singleton.h"
#include "system/config/ServerConfigFile.h"
#include "system/config/SongInfo.h"
#include "system/config/Transfer.h"

class CMsg;

enum class SongMode { Normal, MoveUp, Drum, SixKey, Kelpo, NewLean };
constexpr size_t kSongModeCount = 6;

/// Some songs, and the same songs split by the device that they are for.
struct SongGroup {
    SongList all;
    SongList keyboard;
    SongList danceMat;
};

struct ModeSongs {
    SongList listed;  ///< Everything in the mode's song list, open or not.
    SongGroup open;
    SongGroup withheld;  ///< Only the normal and MoveUp modes have any.
    std::array<SongGroup, kSongFlagCount> flagged;

    const SongGroup& With(SongFlag flag) const { return flagged[static_cast<size_t>(flag)]; }
};

struct TempoGroup {
    MusicList all;
    std::array<MusicList, kDifficultyCount> openOn;
};

/// The songs of the key-sequence mode.
struct MusicRows {
    MusicList listed;
    MusicList open;
    std::array<TempoGroup, 3> groups;  ///< Below 110, up to 140 and above 140 beats a minute.
    std::array<MusicList, 5> bands;    ///< Below 100, up to 120, 140 and 160, and above: for random picks.
};

/// Which songs and scenes the operator has opened, and the judge script that the server sends. The lists and their
/// records live until the next Clear, which a new configuration from the server brings about: keep codes, not
/// pointers. Main thread, or a screen's loader.
class CServerConfig final : public CSingleton<CServerConfig> {
public:
    /// The rows of the music table, from which the next Load picks.
    void SetMusicTable(std::vector<CMusicInfo> rows) { m_musicTable = std::move(rows); }

    /// Reads serverconfig.dat and the song lists, unless they are loaded. Without a valid file every list stays empty.
    void Load();
    void Clear();

    /// Empty and -1 until a valid file has been loaded. The server compares them with its own.
    const std::string& GetTag() const { return m_strTag; }
    int32_t GetVersion() const { return m_file.version; }

    const ModeSongs& GetSongs(SongMode mode) const { return m_modes[static_cast<size_t>(mode)]; }
    const MusicRows& GetMusic() const { return m_music; }
    const std::vector<int32_t>& GetOrdinaryScenes() const { return m_ordinaryScenes; }
    const std::vector<int32_t>& GetSpecialScenes() const { return m_specialScenes; }

    /// The position of that very record, or -1.
    int IndexInTempoGroup(const CMusicInfo* row) const;
    static int IndexOfSong(const CSongInfo* song, const SongList& songs);

    // The lobby, the hall and the match lobby keep the configuration current: each asks when it opens and hands
    // every message to OnNetMsg.
    /// Tells the server which file the client has (message 2071); it sends a newer one in pieces.
    void RequestUpdate() const;
    /// Takes the pieces of a newer file and ignores every other message.
    void OnNetMsg(const CMsg& msg);

    // Handlers for a CMessageTable: a senseless piece or file throws CBadInput and changes nothing.
    /// A piece of a new serverconfig.dat (message 2072). With the last, the file is replaced and loaded, if it is
    /// valid.
    void OnServerConfigDataAck(const CMsg& msg);
    /// A piece of the judge script (message 2074, on the selection screen only).
    void OnJudgeScriptPiece(const CMsg& msg);
    /// Empty until a whole script has arrived.
    const std::string& GetJudgeScript() const { return m_strJudgeScript; }
    void SetJudgeScript(std::string script) { m_strJudgeScript = std::move(script); }
    /// Forgets half-received files; for a new connection.
    void AbandonTransfers();

private:
    void Use(ServerConfigFile file);
    void LoadMode(SongMode mode);
    void LoadMusic();
    void SaveTransfer(ByteView stored);

    bool m_bLoaded = false;
    std::string m_strTag;
    ServerConfigFile m_file;
    std::vector<int32_t> m_ordinaryScenes;
    std::vector<int32_t> m_specialScenes;
    std::array<std::vector<CSongInfo>, kSongModeCount> m_records;
    std::array<ModeSongs, kSongModeCount> m_modes;
    std::vector<CMusicInfo> m_musicTable;
    std::vector<CMusicInfo> m_musicRecords;
    MusicRows m_music;
    CTransfer m_configTransfer;
    CTransfer m_scriptTransfer;
    std::string m_strJudgeScript;
};
