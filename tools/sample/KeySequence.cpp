#include "base/Format.h"
#include "base/Random.h"
#include "sample/DomWriter.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/music/Catalogue.h"

namespace {

constexpr const char* kPack = "Datas.bin";
constexpr int kStepsPerSet = 30;
constexpr int kLevels = 11;

/// The songs of the key-sequence mode: every sample song, played from bar 2 (after "ready") to its second-last
/// measure.
Bytes MusicTable() {
    CDomWriter table({{"id", "int"},
                      {"artist", "string"},
                      {"title", "string"},
                      {"music", "string"},
                      {"first_bar", "int"},
                      {"level", "int"},
                      {"bpm", "float"},
                      {"offset", "float"},
                      {"note", "string"},
                      {"value1", "int"},
                      {"value2", "int"},
                      {"value3", "int"},
                      {"value4", "int"},
                      {"value5", "int"},
                      {"last_bar", "int"},
                      {"value6", "int"},
                      {"value7", "int"},
                      {"value8", "int"}});
    for (const SampleSong& song : kSampleSongs) {
        table.AddRow({Format("%d", song.id), "Tarvio", std::string(song.title), std::string(song.stem), "2", "1",
                      Format("%d", song.bpm), "0", "", "0", "0", "0", "0", "0", Format("%d", song.measures - 1), "0",
                      "0", "0"});
    }
    return table.Take();
}

/// Thirty steps a level in each direction set, their keys drawn from a fixed seed; the dance motions cycle through
/// the four lists of the mode's motion names.
Bytes StepTable() {
    constexpr std::string_view kFour = "2468", kEight = "12346789";
    CDomWriter table({{"key_count", "int"},
                      {"keys", "string"},
                      {"dance", "string"},
                      {"motion", "string"},
                      {"direction", "int"},
                      {"remark", "string"},
                      {"sound", "string"},
                      {"value1", "int"},
                      {"value2", "int"}});
    CRand random(2468);
    int motion = 0;
    for (int level = 1; level <= kLevels; ++level) {
        for (const std::string_view set : {kFour, kEight}) {
            for (int step = 0; step < kStepsPerSet; ++step, ++motion) {
                std::string keys;
                for (int key = 0; key < level; ++key) keys += set[static_cast<size_t>(random.Next()) % set.size()];
                const std::string name = Format("%03d_2_Game_%03d", motion % 4 + 1, motion / 4 % 102 + 1);
                table.AddRow({Format("%d", level), keys, Format("Step %d-%d", level, motion), name,
                              Format("%d", set.size() == 4 ? 4 : 8), "", "", "0", "0"});
            }
        }
    }
    return table.Take();
}

}  // namespace

void AddKeySequenceTables(CInstallation& game) {
    game.AddToPack(kPack, "music.dom", MusicTable());
    game.AddToPack(kPack, "Step_Info.dom", StepTable());
}
