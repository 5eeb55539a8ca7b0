// fuzz-seeds GAME OUT: writes the first inputs of every fuzz target, taken from the sample installation GAME, into
// OUT/<target>/. Containers are opened with the stand-in's key blocks, so that the readers behind them get payloads.
#include <cstdio>
#include <map>

#include "base/Cipher.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfo.h"
#include "data/shop/CatalogueFiles.h"
#include "net/msg/Rankings.h"
#include "note/chart/Container.h"
#include "platform/FileSystem.h"
#include "platform/Image.h"
#include "platform/PlatformIni.h"
#include "sample/music/Catalogue.h"
#include "state/common/PlayRecorder.h"
#include "system/config/ServerConfigFile.h"
#include "system/files/ArcFile.h"
#include "system/files/Pack.h"

namespace {

namespace fs = std::filesystem;

/// Archive members by the end of their name.
constexpr std::pair<std::string_view, std::string_view> kMemberSeeds[] = {
    {".DDS", "dds"},
    {".XML", "layout"},
    {".HRC", "skeleton"},
    {".MOT", "motion"},
    {".MSH", "mesh"},
    {".CV", "camera"},
    {".CDT", "camera"},
    {".DPS", "dancetable"},
    {".EFT", "effect"},
    {".MSK", "mask"},
    {".DOM", "typedtable"},
    // The smaller tables: every dress table ends so.
    {"DRESS.TXT", "tables"},
    {"SUPERSTAR.TXT", "tables"},
    {"PETHEADEAR.TXT", "tables"},
    {"PROIFO.IDX", "tables"},
    {"PROIFO.DAT", "tables"},
    {"PARTNER_PRIZE.TXT", "tables"},
    {"SHITFITER.TXT", "tables"},
    {"COHABITHOUSESET.DAT", "tables"},
    {"TASKINFO.TXT", "taskinfo"},
    {"AVATARDEPART.TXT", "avatardepart"},
    {"EFFORT.TXT", "effort"},
    {"HONOURINFO.TXT", "effort"},
    {"GROWLOTTERYAWARD.TXT", "lottery"},
    {"COMPANYINFO.TXT", "agencytables"},
    {"MINGXINGEXPLST.TXT", "agencytables"},
    {"DIANPUEXPLST.TXT", "agencytables"},
    {"CUSTOMERNAME.TXT", "agencytables"},
    {"TECHNOLOGYEFFECT.TXT", "agencytables"},
};

/// The three picture lists of a folder, as the picture-list target takes them.
struct PictureListSeed {
    Bytes pid, ani, ann;

    Bytes Join() const {
        CByteWriter out;
        out.U32(static_cast<uint32_t>(pid.size())).U32(static_cast<uint32_t>(ani.size()));
        out.WriteBytes(pid).WriteBytes(ani).WriteBytes(ann);
        return out.Take();
    }
};

class CSeeds {
public:
    explicit CSeeds(fs::path out) : m_out(std::move(out)) {}

    void Add(std::string_view target, ByteView bytes) {
        if (bytes.empty()) return;
        const fs::path folder = m_out / target;
        fs::create_directories(folder);
        const fs::path file = folder / std::to_string(m_counts[std::string(target)]++);
        if (!FileSystem::SavePath(file, bytes)) std::fprintf(stderr, "cannot write %s\n", file.c_str());
    }
    void AddFile(std::string_view target, std::string_view name) {
        if (const auto bytes = FileSystem::Read(name)) Add(target, *bytes);
    }
    void Report() const {
        for (const auto& [target, count] : m_counts) std::printf("%-12s %d\n", target.c_str(), count);
    }

private:
    fs::path m_out;
    std::map<std::string, int> m_counts;
};

std::optional<KeyBlockBytes> ReadKey(const std::string& name) {
    const auto bytes = FileSystem::Read(name);
    KeyBlockBytes key{};
    if (!bytes || bytes->size() != key.size()) return std::nullopt;
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

void AddMembers(CSeeds& seeds) {
    std::map<std::string, PictureListSeed> folders;
    for (const std::string& name : CArcFile::MemberNames()) {
        const auto member = CArcFile::LoadMember(*CArcFile::Find(name));
        if (!member) continue;
        for (const auto& [suffix, target] : kMemberSeeds) {
            if (Gbk::EndsWithNoCase(name, suffix)) seeds.Add(target, *member);
        }
        const std::string folder = ExtractDirectory(name);
        const std::string file = Gbk::ToUpper(name.substr(folder.size()));
        if (file == "PID.DAT") folders[folder].pid = *member;
        if (file == "ANI.DAT") folders[folder].ani = *member;
        if (file == "ANN.DAT") folders[folder].ann = *member;
    }
    for (const auto& [folder, lists] : folders) seeds.Add("picturelists", lists.Join());
}

/// Every chart and bank of the song folders, opened; and the tutorial's containers as they are.
void AddSongs(CSeeds& seeds) {
    for (size_t family = 0; family <= static_cast<size_t>(ChartFamily::NewLean); ++family) {
        const std::string_view folder = FolderOf(static_cast<ChartFamily>(family));
        seeds.AddFile("songlist", std::string(folder) + "Songlist.dat");
        for (const SampleSong& song : kSampleSongs) {
            const auto open = [&](std::string_view target, std::string_view name, KeyBlockOf what) {
                const std::string path = std::string(folder) + std::string(song.stem) + std::string(name);
                auto key = ReadKey(StandInKeyFile(static_cast<ChartFamily>(family), song.id, what));
                if (!key || !FileSystem::IsFile(path)) return;
                const auto payload = target == "bank" ? DecodeKPM(path, *key) : DecodeKPN(path, *key);
                if (payload) seeds.Add(target, *payload);
            };
            for (const char* suffix : {"K.gn", "K.newGn"}) open("chart", suffix, KeyBlockOf::KeyboardChart);
            open("chart", "T.gn", KeyBlockOf::MatChart);
            open("bank", "K.gm", KeyBlockOf::Bank);
        }
    }
    for (const std::string& name : FileSystem::List(kTutorialChartFolder, ".gn")) {
        seeds.AddFile("chart", std::string(kTutorialChartFolder) + name);
    }
}

/// The settings and the server's configuration, whose body the configuration target takes deciphered.
void AddConfiguration(CSeeds& seeds) {
    seeds.Add("config", Bytes(10, 0));
    const auto stored = FileSystem::Read(ServerConfigFile::kName);
    if (!stored || stored->size() < ServerConfigFile::kPrefixSize) return;
    seeds.Add("config", *stored);
    seeds.Add("config", DesCrypt(ByteView(*stored).subspan(ServerConfigFile::kPrefixSize),
                                 PlatformIni::HexBytes("content.server_config_key"), DesDirection::Decrypt));
}

/// The caches and the tables of the sample as the client meets them, and a replay of each kind of game.
void AddWrittenFiles(CSeeds& seeds, const fs::path& scratch) {
    seeds.AddFile("cache", "ActAddPrizeFile.dat");
    seeds.AddFile("tables", "FamilyShop.dat");
    seeds.AddFile("tables", "Datas\\dress.txt");
    // The writers save under the installation folder, which must stay the sample's own.
    fs::create_directories(scratch);
    FileSystem::SetRoot(scratch);
    CachedItems items{.version = 3};
    items.rows.resize(2);
    SaveItemInfo(items);
    seeds.AddFile("cache", "iteminfo.dat");
    SaveSetInfo({CItemSetInfo{.code = 7}});
    seeds.AddFile("cache", "setinfo.dat");

    // Every kind of game, with two players, steps, events and, in the key-sequence one, rows.
    for (const uint8_t kind :
         {GameDescription::kNoteCharts, GameDescription::kKeySequence, GameDescription::kKelpoCharts}) {
        CPlayRecorder recorder;
        recorder.StartRecording();
        recorder.SetHeader({.scene = 1,
                            .playerCount = 2,
                            .songId = 1,
                            .songSeconds = 30,
                            .measureCount = 16,
                            .roomName = "seed",
                            .dateTime = {24, 1, 1, 12, 0, 0},
                            .beatMs = 500,
                            .recordKind = kind});
        recorder.AddMusic(0, 1);
        for (size_t slot = 0; slot < 2; ++slot) {
            recorder.AddPlayer(CPlayerInfo(), slot, nullptr);
            recorder.SetPlayerValues(slot, 1, 2, 3);
        }
        recorder.AddInputRecord({});
        recorder.AddEvent(100, 0, 1, 2, 3, 4, 5);
        recorder.AddJudgementEvent(200, 1, 3, 1, 2, 3);
        recorder.EndRecording();
        const std::vector<std::vector<VQKeyRowSnapshot>> groups{{VQKeyRowSnapshot{}, VQKeyRowSnapshot{}}};
        const std::vector<VQKeyRowSnapshot> singles{VQKeyRowSnapshot{}};
        const bool rows = kind == GameDescription::kKeySequence;
        const Bytes replay = recorder.Serialize(rows ? &groups : nullptr, rows ? &singles : nullptr);
        seeds.Add("replay", replay);
        seeds.Add("television", replay);
    }
    // A screenshot as the client saves one, and a head-effect table of two badges.
    seeds.Add("screenshot", EncodeImage(Image::Filled(8, 6, 0xff336699), ImageType::Bmp));
    // Bitmaps of run-length encoded pixels as picture tools write them, 8 and 4 bits each: runs, pixels as they stand,
    // a move, the ends of rows and the end.
    for (const uint16_t bits : {8, 4}) {
        CByteWriter bitmap;
        constexpr uint8_t kRuns[] = {5, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1};
        bitmap.WriteBytes(AsBytes("BM")).U32(54 + 16 + sizeof kRuns).U32(0).U32(54 + 16).U32(40).I32(4).I32(3);
        bitmap.U16(1).U16(bits).U32(bits == 8 ? 1 : 2).WriteZeros(12).U32(4).U32(0);
        bitmap.U32(0x102030).U32(0x405060).U32(0x708090).U32(0xA0B0C0).WriteBytes(kRuns);
        seeds.Add("screenshot", bitmap.Take());
    }
    constexpr std::string_view kHeadEffects = "1 3 16501 0 0\r\n2 7 16502 0 0\r\n";
    seeds.Add("headeffects", AsBytes(kHeadEffects));
    // A page of two places and an own place in each ranking.
    for (uint8_t kind = 0; kind < kRankKinds; ++kind) {
        CByteWriter page;
        page.Write(kind);
        if (kind == static_cast<uint8_t>(RankKind::Intimate)) page.Write(int32_t{2});
        else page.Write(uint8_t{2});
        page.WriteZeros(kind == static_cast<uint8_t>(RankKind::Integrate) ? 120 : 72);
        seeds.Add("rankings", page.Take());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz-seeds GAME OUT\n");
        return 2;
    }
    FileSystem::SetRoot(argv[1]);
    PlatformIni::Load();
    CArcFile::StartArc("Datas");
    SelectDefaultPack();
    CSeeds seeds(argv[2]);
    seeds.AddFile("archive", "Datas.sai");
    // The sample's settings, and a file with CRLF ends, a key given twice, comments after values and a long value.
    seeds.AddFile("platformini", "platform.ini");
    seeds.Add("platformini", AsBytes("[client]\r\nmax_fps = 60 # sixty\r\nmax_fps = 30 ; thirty\r\nno value\r\n"
                                     "[bank]\r\nsubstitution = 00 01 02\r\n  03 04\r\n[web\r\nmain_site = x\r\n"));
    AddMembers(seeds);
    AddSongs(seeds);
    AddConfiguration(seeds);
    AddWrittenFiles(seeds, fs::path(argv[2]) / ".written");
    seeds.Report();
    return 0;
}
