#include "system/config/ServerConfig.h"

#include <algorithm>

#include "base/Cipher.h"
#include "net/msg/Options.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "system/InstanceMgr.h"

namespace {

struct ModeSource {
    const char* songList;
    std::vector<ServerSongRow> ServerConfigFile::*rows;
    bool listsWithheld;
};

/// In the order of SongMode.
constexpr std::array<ModeSource, kSongModeCount> kModeSources = {{
    {"music\\Songlist.dat", &ServerConfigFile::normal, true},
    {"music\\MoveUp\\Songlist.dat", &ServerConfigFile::moveUp, true},
    {"music\\Drum\\Songlist.dat", &ServerConfigFile::drum, false},
    {"music\\Sixkey\\Songlist.dat", &ServerConfigFile::sixKey, false},
    {"music\\Kelpo\\Songlist.dat", &ServerConfigFile::kelpo, false},
    {"music\\NewLean\\Songlist.dat", &ServerConfigFile::newLean, false},
}};

/// Throws CBadInput unless the bytes are a whole file under this installation's key.
ServerConfigFile DecodeFile(ByteView stored) {
    constexpr size_t kBlockSize = 8;
    CByteReader file(stored);
    file.Skip(ServerConfigFile::kPrefixSize);
    const Bytes body = DesCrypt(file.ReadBytes(file.Remaining() / kBlockSize * kBlockSize),
                                PlatformIni::HexBytes("content.server_config_key"), DesDirection::Decrypt);
    CByteReader reader(body);
    Require(AsText(reader.ReadBytes(ServerConfigFile::kTag.size())) == ServerConfigFile::kTag, "the tag is wrong");
    return ReadRecord<ServerConfigFile>(reader);
}

std::vector<CSongInfo> ReadSongList(const char* name) {
    const auto bytes = FileSystem::Read(name);
    if (!bytes) return {};
    try {
        std::vector<CSongInfo> songs;
        CByteReader reader(*bytes);
        CFieldIo(reader).List<uint16_t>(songs);
        return songs;
    } catch (const CBadInput& error) {
        LogError("CServerConfig::Load", "%s: %s", name, error.what());
        return {};
    }
}

void Add(SongGroup& group, const CSongInfo& song) {
    group.all.push_back(&song);
    (song.variant == CSongInfo::kKeyboardVariant ? group.keyboard : group.danceMat).push_back(&song);
}

size_t TempoGroupOf(float bpm) {
    return size_t{bpm >= 110} + (bpm > 140);
}

size_t TempoBandOf(float bpm) {
    return size_t{bpm >= 100} + (bpm > 120) + (bpm > 140) + (bpm > 160);
}

template <class T>
int IndexOf(const T* record, const std::vector<const T*>& list) {
    const auto found = std::find(list.begin(), list.end(), record);
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}  // namespace

void CServerConfig::Load() {
    if (m_bLoaded) return;
    const auto stored = FileSystem::Read(ServerConfigFile::kName);
    if (!stored) return;
    try {
        Use(DecodeFile(*stored));
    } catch (const CBadInput& error) {
        // Not an error: without a tag, the server sends a new file.
        LogWarning("CServerConfig::Load", "%s: %s", ServerConfigFile::kName, error.what());
        m_strTag.clear();
    }
}

void CServerConfig::Use(ServerConfigFile file) {
    Clear();
    m_file = std::move(file);
    m_strTag = ServerConfigFile::kTag;
    for (const ServerSceneRow& scene : m_file.scenes) {
        (scene.special ? m_specialScenes : m_ordinaryScenes).push_back(scene.id);
    }
    for (size_t mode = 0; mode < kSongModeCount; ++mode) LoadMode(static_cast<SongMode>(mode));
    LoadMusic();
    m_bLoaded = true;
}

void CServerConfig::Clear() {
    m_bLoaded = false;
    m_file = {.version = m_file.version};
    m_ordinaryScenes.clear();
    m_specialScenes.clear();
    m_modes = {};
    m_records = {};
    m_music = {};
    m_musicRecords.clear();
}

void CServerConfig::LoadMode(SongMode mode) {
    const auto index = static_cast<size_t>(mode);
    const ModeSource& source = kModeSources[index];
    std::vector<CSongInfo>& records = m_records[index] = ReadSongList(source.songList);
    ModeSongs& songs = m_modes[index];

    for (const CSongInfo& song : records) songs.listed.push_back(&song);
    for (const ServerSongRow& row : m_file.*source.rows) {
        for (CSongInfo& song : records) {
            if (song.GetCode() != row.id) continue;
            if (!row.withheld || mode == SongMode::Normal) song.header.songId = row.id;
            if (!row.withheld) {
                song.flags = {row.easy != 0, row.normal != 0, row.hard != 0, row.fourth != 0};
                Add(songs.open, song);
            } else if (source.listsWithheld) {
                Add(songs.withheld, song);
            }
        }
    }
    for (const CSongInfo* song : songs.open.all) {
        for (size_t flag = 0; flag < kSongFlagCount; ++flag) {
            if (song->flags[flag]) Add(songs.flagged[flag], *song);
        }
    }
}

void CServerConfig::LoadMusic() {
    m_musicRecords = m_musicTable;
    for (const CMusicInfo& music : m_musicRecords) m_music.listed.push_back(&music);
    for (const ServerSongRow& row : m_file.music) {
        for (CMusicInfo& music : m_musicRecords) {
            if (music.id != row.id || row.withheld) continue;
            music.open = {row.easy != 0, row.normal != 0, row.hard != 0};
            m_music.open.push_back(&music);
        }
    }
    for (const CMusicInfo* music : m_music.open) {
        TempoGroup& group = m_music.groups[TempoGroupOf(music->bpm)];
        for (size_t difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            if (music->open[difficulty]) group.openOn[difficulty].push_back(music);
        }
        group.all.push_back(music);
        m_music.bands[TempoBandOf(music->bpm)].push_back(music);
    }
}

int CServerConfig::IndexInTempoGroup(const CMusicInfo* row) const {
    return row ? IndexOf(row, m_music.groups[TempoGroupOf(row->bpm)].all) : -1;
}

int CServerConfig::IndexOfSong(const CSongInfo* song, const SongList& songs) {
    return IndexOf(song, songs);
}

void CServerConfig::RequestUpdate() const {
    Send(ServerConfigReq{m_strTag, m_file.version});
}

void CServerConfig::OnNetMsg(const CMsg& msg) {
    if (msg.Id() == ServerConfigDataAck::kId) OnServerConfigDataAck(msg);
}

void CServerConfig::OnServerConfigDataAck(const CMsg& msg) {
    if (msg.Reader().I32() == ServerConfigDataAck::kUpToDate) return;
    if (const auto stored = m_configTransfer.Append(msg.Payload())) SaveTransfer(*stored);
}

void CServerConfig::SaveTransfer(ByteView stored) {
    ServerConfigFile file = DecodeFile(stored);
    // A read-only installation still plays with the new configuration; it is only sent again next time.
    if (!FileSystem::Save(ServerConfigFile::kName, stored)) {
        LogError("CServerConfig::SaveTransfer", "cannot save %s", ServerConfigFile::kName);
    }
    Use(std::move(file));
}

void CServerConfig::OnJudgeScriptPiece(const CMsg& msg) {
    if (const auto script = m_scriptTransfer.Append(msg.Payload())) {
        const std::string_view text = AsText(*script);
        m_strJudgeScript = text.substr(0, text.find('\0'));
    }
}

void CServerConfig::AbandonTransfers() {
    m_configTransfer.Abandon();
    m_scriptTransfer.Abandon();
}
