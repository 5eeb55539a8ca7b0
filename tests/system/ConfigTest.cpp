/*
 * Checks the local settings and the operator's configuration against files in a temporary folder.
 * A test writes its input there, lets the configuration object load it or take it in pieces, then
 * compares the resulting lists, mostly by id, and the bytes on disk. Song lists and the operator's
 * rows come from separate files and meet in Load, so both are saved before it runs. A download
 * takes effect only once its last piece has come and the whole has been accepted.
 */
#include <gtest/gtest.h>

#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "sample/ServerConfigWriter.h"
#include "support/TestPaths.h"
#include "system/config/ClientConfig.h"
#include "system/config/ServerConfig.h"

namespace {

using Ids = std::vector<int32_t>;

class CConfigTest : public testing::Test {
protected:
    // The root and the key are process-wide settings, so both are set before a test body encodes,
    // saves or loads anything. m_dir is a member and therefore already exists here.
    CConfigTest() {
        FileSystem::SetRoot(m_dir.Path());
        PlatformIni::Set("content.server_config_key", "3132333435363738");
    }

    static Bytes Encode(const ServerConfigFile& file) { return EncodeServerConfig(file, AsBytes("12345678")); }
    // Writes a 16-bit count, then one record per song. Only two fields are filled: 452 + 4 + 4 +
    // 296 = 756 bytes, the record size that the offsets test expects, with the variant at 452 and
    // the id at 456.
    static void SaveSongs(const char* name, const std::vector<std::pair<int32_t, uint32_t>>& idsAndVariants) {
        CByteWriter out;
        out.U16(static_cast<uint16_t>(idsAndVariants.size()));
        for (const auto& [id, variant] : idsAndVariants) out.WriteZeros(452).U32(variant).I32(id).WriteZeros(296);
        FileSystem::Save(name, out.Data());
    }
    static Ids IdsOf(const SongList& songs) {
        Ids ids;
        for (const CSongInfo* song : songs) ids.push_back(song->header.songId);
        return ids;
    }
    static Ids IdsOf(const MusicList& rows) {
        Ids ids;
        for (const CMusicInfo* row : rows) ids.push_back(row->id);
        return ids;
    }
    // The total is narrowed to 32 bits, which lets a test send a negative one: SIZE_MAX arrives as
    // -1.
    static FilePiece Piece(bool first, int32_t state, size_t total, ByteView bytes) {
        return {first, state, static_cast<int32_t>(total), {bytes.begin(), bytes.end()}};
    }

    CTempDir m_dir;
    CServerConfig m_server;
};

// The file holds three of the ten bytes. Its 7 is written back as it was, its third byte keeps the
// MoveUp help off, and the bytes it lacks become 1, except the one at index 7, which SetShowsHelp
// clears.
TEST_F(CConfigTest, LocalSettingsAreTenBytesAndAShortFileKeepsTheRest) {
    FileSystem::Save("config.dat", Bytes{1, 7, 0});
    CClientConfig config;
    EXPECT_TRUE(config.IsFullScreen());
    EXPECT_FALSE(config.ShowsHelp(HelpPage::MoveUp));
    config.SetShowsHelp(HelpPage::LoveHouse, false);
    config.Save();
    EXPECT_EQ(*FileSystem::Read("config.dat"), (Bytes{1, 7, 0, 1, 1, 1, 1, 0, 1, 1}));
}

TEST_F(CConfigTest, SongRecordsHaveTheirFieldsAtTheStoredOffsets) {
    CSongInfo song{"f", "d", "i", "l", "p", {true, true, true, true}, 9, 8};
    song.header = {7, "g", 0, 0, {6}, {5}, {4}, {3}, "t", "a", "m", {2}, {1}};
    CByteWriter out;
    WriteRecord(out, song);

    // Only non-zero bytes are kept, so every field has a small value that fills one byte, and its
    // key in the map is the field's offset. A field that moves, or padding that changes, shows up
    // as a different key.
    std::map<size_t, int> nonZero;
    for (size_t i = 0; i < out.Size(); ++i) {
        if (out.Data()[i] != 0) nonZero[i] = out.Data()[i];
    }
    EXPECT_EQ(out.Size(), 756u);
    EXPECT_EQ(nonZero, (std::map<size_t, int>{{0, 'f'},   {32, 'd'},  {64, 'i'}, {96, 'l'}, {160, 'p'}, {196, 1},
                                              {197, 1},   {198, 1},   {204, 9},  {451, 1},  {452, 8},   {456, 7},
                                              {460, 'g'}, {476, 6},   {496, 5},  {508, 4},  {520, 3},   {564, 't'},
                                              {628, 'a'}, {660, 'm'}, {728, 2},  {740, 1}}));
}

TEST_F(CConfigTest, TheOperatorsRowsOpenSongsByCode) {
    SaveSongs("music\\Songlist.dat", {{120034, 1}, {34, 0}, {10007, 1}, {99, 1}});
    SaveSongs("music\\MoveUp\\Songlist.dat", {{10007, 1}});
    SaveSongs("music\\Drum\\Songlist.dat", {{7, 1}, {8, 1}});
    // The count says two records, but three bytes follow it.
    FileSystem::Save("music\\Sixkey\\Songlist.dat", Bytes{2, 0, 1, 2, 3});
    FileSystem::Save("serverconfig.dat", Encode({.version = 12,
                                                 .normal = {{7, 1, 1, 1, 1}, {34, 1, 0, 1, 0, 1}},
                                                 .moveUp = {{7, 1, 1, 1, 1}},
                                                 .drum = {{8, 0, 1}, {7, 1, 1, 1, 1}},
                                                 .scenes = {{3, 0}, {4, 2}, {1, 0}}}));
    // The second Load must replace what the first one built; if it appended, the lists below would
    // hold everything twice.
    m_server.Load();
    m_server.Load();

    EXPECT_EQ(m_server.GetTag(), "ServerConfig0073");
    EXPECT_EQ(m_server.GetVersion(), 12);
    // A scene whose second number is 0 is ordinary and keeps its place in the file's order, hence
    // 3 before 1; scene 4, with a 2, is special.
    EXPECT_EQ(m_server.GetOrdinaryScenes(), (Ids{3, 1}));
    EXPECT_EQ(m_server.GetSpecialScenes(), Ids{4});

    const ModeSongs& normal = m_server.GetSongs(SongMode::Normal);
    // In the normal mode an id is reduced to its song code: 120034 becomes 34 and 10007 becomes 7.
    // The one row for 34 thus opens both variants, variant 1 for the keyboard and variant 0 for
    // the dance mat.
    EXPECT_EQ(IdsOf(normal.listed), (Ids{34, 34, 7, 99}));
    EXPECT_EQ(normal.open.keyboard, SongList{normal.listed[0]});
    EXPECT_EQ(normal.With(SongFlag::Fourth).danceMat, SongList{normal.listed[1]});
    EXPECT_TRUE(normal.With(SongFlag::Normal).all.empty());
    EXPECT_EQ(IdsOf(normal.withheld.all), Ids{7});
    // The row for 7 has its first flag set, yet the song reports no Easy, because the same row
    // withholds it.
    EXPECT_FALSE(normal.listed[2]->Has(SongFlag::Easy));
    EXPECT_EQ(FindSongByCodeAndVariant(34, normal.open.all, 0), normal.listed[1]);
    // Song 99 has no row, so it is listed but never opened.
    EXPECT_EQ(FindSongByCode(99, normal.open.all), nullptr);

    // Here the row for 7 matches as well, but the song keeps its full id.
    EXPECT_EQ(IdsOf(m_server.GetSongs(SongMode::MoveUp).withheld.all), Ids{10007});
    EXPECT_EQ(IdsOf(m_server.GetSongs(SongMode::Drum).With(SongFlag::Normal).all), Ids{8});
    EXPECT_TRUE(m_server.GetSongs(SongMode::Drum).withheld.all.empty());
    EXPECT_TRUE(m_server.GetSongs(SongMode::SixKey).listed.empty()) << "a damaged list is left out whole";
}

TEST_F(CConfigTest, MusicRowsFallIntoTempoGroupsAndBands) {
    ServerConfigFile file;
    std::vector<CMusicInfo> table;
    for (const float bpm : {99.0f, 100.0f, 110.0f, 120.0f, 140.0f, 140.5f, 160.0f, 161.0f, 50.0f}) {
        // The id is the row's index, taken before the push, so the expected lists below can be
        // read straight against the tempos above.
        const auto id = static_cast<int32_t>(table.size());
        table.push_back({.id = id, .bpm = bpm});
        file.music.push_back({.id = id, .hard = id == 3, .withheld = id == 8});
    }
    FileSystem::Save("serverconfig.dat", Encode(file));
    m_server.SetMusicTable(table);
    m_server.Load();

    const MusicRows& music = m_server.GetMusic();
    // The two divisions have different edges. A tempo of 100 (id 1) still belongs to the slowest
    // group but already to the second band; 140 (id 4) closes the middle group, and 140.5 opens
    // the fastest.
    const Ids groups[] = {{0, 1}, {2, 3, 4}, {5, 6, 7}};
    const Ids bands[] = {{0}, {1, 2, 3}, {4}, {5, 6}, {7}};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(IdsOf(music.groups[i].all), groups[i]);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(IdsOf(music.bands[i]), bands[i]);
    EXPECT_EQ(IdsOf(music.groups[1].openOn[2]), Ids{3});
    EXPECT_EQ(m_server.IndexInTempoGroup(FindMusicInfo(4, music.listed)), 2);
    // Row 8 is withheld and so stands in no group, although its tempo of 50 would fit the first.
    EXPECT_EQ(m_server.IndexInTempoGroup(FindMusicInfo(8, music.listed)), -1);
}

// Each transfer collects its own bytes. State 1 marks the last piece, and the total counts only in
// the first, so later pieces pass 0.
TEST_F(CConfigTest, TwoTransfersMayInterleave) {
    const Bytes file = Encode({.version = 2});
    m_server.OnServerConfigDataAck(CMsg(2072, {0, 0, 0, 0}));
    m_server.OnServerConfigDataAck(ServerConfigDataAck{Piece(true, 2, file.size(), ByteView(file).first(9))});
    m_server.OnJudgeScriptPiece(JudgeScriptPiece{Piece(true, 0, 8, AsBytes("retu"))});
    EXPECT_EQ(m_server.GetJudgeScript(), "");
    m_server.OnServerConfigDataAck(ServerConfigDataAck{Piece(false, 1, 0, ByteView(file).subspan(9))});
    m_server.OnJudgeScriptPiece(JudgeScriptPiece{Piece(false, 1, 0, AsBytes("rn 1"))});

    EXPECT_EQ(m_server.GetVersion(), 2);
    EXPECT_EQ(*FileSystem::Read("serverconfig.dat"), file);
    EXPECT_EQ(m_server.GetJudgeScript(), "return 1");

    // A piece may be first and last at once; it replaces the earlier script instead of extending
    // it.
    m_server.OnJudgeScriptPiece(JudgeScriptPiece{Piece(true, 1, 3, AsBytes("new"))});
    EXPECT_EQ(m_server.GetJudgeScript(), "new");
}

TEST_F(CConfigTest, ABadDownloadReplacesNothing) {
    const Bytes old = Encode({.version = 1});
    FileSystem::Save("serverconfig.dat", old);
    m_server.Load();

    const Bytes file = Encode({.version = 2});
    const Bytes otherKey = EncodeServerConfig({.version = 2}, AsBytes("87654321"));
    const ByteView cut = ByteView(file).first(file.size() - 16);
    // In order: more bytes than the total, one byte fewer at the end, a negative total, a huge
    // total, a shortened file whose total agrees with its length, and a file under another key.
    // The last two pass the length check and must fail on their content.
    const FilePiece cases[] = {
        Piece(true, 2, 4, file),         Piece(true, 1, file.size() + 1, file),
        Piece(true, 2, SIZE_MAX, {}),    Piece(true, 2, INT32_MAX, file),
        Piece(true, 1, cut.size(), cut), Piece(true, 1, otherKey.size(), otherKey),
    };
    for (const FilePiece& piece : cases) {
        EXPECT_THROW(m_server.OnServerConfigDataAck(ServerConfigDataAck{piece}), CBadInput);
        EXPECT_EQ(*FileSystem::Read("serverconfig.dat"), old);
        EXPECT_EQ(m_server.GetVersion(), 1);
    }
    // A good file still gets through, so the refused pieces left no half-collected transfer
    // behind.
    m_server.OnServerConfigDataAck(ServerConfigDataAck{Piece(true, 1, file.size(), file)});
    EXPECT_EQ(m_server.GetVersion(), 2);
}

}  // namespace
