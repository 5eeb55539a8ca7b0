#include <map>

#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Random.h"
#include "sample/DomWriter.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/music/Catalogue.h"
#include "sample/theme/Pictures.h"

namespace {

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

/// The play board's pictures: arrows turned to their direction, tinted by their state.
void AddBoardPictures(CInstallation& game) {
    constexpr const char* kBoardPack = "Datas\\VQMode.bin";
    const auto add = [&](const std::string& name, std::string style, Size size, std::string caption = "",
                         double angle = 0) {
        AddPictureFile(game, kBoardPack, name,
                       Paint({.style = std::move(style), .size = size, .caption = caption, .angle = angle}));
    };
    // Degrees clockwise from up, by the direction's key on the numeric pad.
    const std::map<int, double> kAngles = {{8, 0}, {9, 45}, {6, 90}, {3, 135}, {2, 180}, {1, 225}, {4, 270}, {7, 315}};
    constexpr Size kArrow{34, 44};  // one to a place, as tall as a row's board
    for (const auto& [key, angle] : kAngles) {
        for (int frame = 1; frame <= 8; ++frame) {
            add(Format("notes\\normal_%d%d.dds", key, frame), "arrow:cyan", kArrow, "", angle);
            add(Format("notes\\normal_c%d%d.dds", key, frame), "arrow:pink", kArrow, "", angle);
            add(Format("notes\\hit_%d%d.dds", key, frame), "arrow:gold", kArrow, "", angle);
            add(Format("notes\\hit_8%d%d.dds", key, frame), "arrow:gold", kArrow, "", angle);
            if (frame > 7) continue;
            add(Format("notes\\push_%d%d.dds", key, frame), "arrow:white", kArrow, "", angle);
            add(Format("notes\\push_8%d%d.dds", key, frame), "arrow:white", kArrow, "", angle);
            add(Format("notes\\push_c%d%d.dds", key, frame), "arrow:red", kArrow, "", angle);
            add(Format("notes\\push_c8%d%d.dds", key, frame), "arrow:red", kArrow, "", angle);
        }
        if (key % 2 != 0) continue;
        for (int frame = 0; frame <= 6; ++frame) {
            add(Format("PetNotes\\PetHardPush%d%d.png", key, frame), "arrow:white", kArrow, "", angle);
            add(Format("PetNotes\\PetNormalPush%d%d.png", key, frame), "arrow:white", kArrow, "", angle);
        }
        add(Format("PetNotes\\PetHardHit%d.png", key), "arrow:orange", kArrow, "", angle);
        add(Format("PetNotes\\PetHardNormal%d.png", key), "arrow:red", kArrow, "", angle);
        add(Format("PetNotes\\PetNormalHit%d.png", key), "arrow:green", kArrow, "", angle);
        add(Format("PetNotes\\PetNormalNormal%d.png", key), "arrow:blue", kArrow, "", angle);
    }
    for (const char* board : {"SkillBoard", "SkillBoard11"}) {
        for (int half = 0; half < 2; ++half) {
            add(Format("%s_Normal%d.dds", board, half), "panel", {256, 48});
            add(Format("%s_Color%d.dds", board, half), "fill:white", {260, 48});
            add(Format("%s_Light%d.dds", board, half), "glow:white", {260, 48});
        }
    }
    // The ball lies at (391 + 102, 356) on the beat, so the light, drawn from (445, 364), has its middle under the
    // ball's then.
    constexpr int kBallSize = 14, kBallOnBeat = 391 + 102, kLightLeft = 445;
    // Dark, so that the light and the gold ball stand out on it.
    add("JudgeBar.dds", "bar:violet", {160, 14});
    add("JudgeLight.dds", "flare:white", {2 * (kBallOnBeat + kBallSize / 2 - kLightLeft), 8});
    add("JudgeBall.dds", "ring:gold", {kBallSize, kBallSize});
    // The banners stand at x 294 in 1.2 times their size, so they end where the timing bar begins, at 391.
    constexpr Size kBanner = {80, 14};
    add("finish move.dds", "text:red", kBanner, "FINISH MOVE");
    add("free_style.dds", "text:pink", kBanner, "FREE STYLE");
    add("Level.dds", "text", {48, 16}, "LV");
    for (int level = 1; level <= 11; ++level) add(Format("Level_%d.dds", level), "text", {24, 24}, Format("%d", level));
    add("PETROUND.png", "text:green", {80, 16}, "PET");
    add("ready.dds", "text", {260, 64}, "READY");
    add("start.dds", "text", {260, 64}, "START");
    for (int count = 1; count <= 3; ++count) {
        add(Format("start_%d.dds", count), "text", {128, 128}, Format("%d", count));
        add(Format("crazy\\level10count_font%d.dds", count), "text:red", {128, 128}, Format("%d", count));
    }
    add("crazy\\level10count_ready.dds", "text:red", {260, 64}, "READY");
    add("crazy\\level10count_start.dds", "text:red", {260, 64}, "GO");
    add("crazy\\crazydancetime.dds", "text:red", {460, 64}, "CRAZY DANCE TIME");
    // The key set: the four directions, or the eight once Insert has switched them on.
    add("4key.png", "badge:cyan", {40, 40}, Gbk::ToUtf8("四向"));
    add("8key.png", "badge:green", {40, 40}, Gbk::ToUtf8("八向"));
    add("chance.png", "badge:gold", {40, 40}, "!");
}

}  // namespace

void AddKeySequenceTables(CInstallation& game) {
    game.AddToPack(kTablePack, "music.dom", MusicTable());
    game.AddToPack(kTablePack, "Step_Info.dom", StepTable());
    AddBoardPictures(game);
}
