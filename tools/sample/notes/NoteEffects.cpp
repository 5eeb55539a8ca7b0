// The effect sets of the note boards.

#include "base/Format.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/notes/NoteArt.h"
#include "sample/theme/Pictures.h"

using namespace Palette;
using Frames = std::vector<CCanvas>;

namespace {

// Draws the effect animations and writes the set files that name them. A set is a text of 30
// lines, and the position of a line decides which effect it stands for. One writer object holds
// the current lines; sets are written from it at several points, with a few lines replaced in
// between, so the order of calls decides what each set contains. A few animations are stored under
// fixed names of their own, outside the sets.
const std::string kPack = "Datas\\Effect.bin";

/// A ring that widens and dims, for each lane in turn. It is added to what lies under it, so its ground is black.
Frames Hits(const std::vector<LaneLook>& lanes) {
    constexpr int kSteps = 6;
    return PaintFrames(kSteps * static_cast<int>(lanes.size()), {128, 128}, [&](CCanvas& canvas, int frame) {
        // Frames run lane by lane, six to a lane: frame 7 is step 1 of lane 1. By step 5 the alpha
        // is 255 - 190 = 65 and the radius 56, which still fits the 128 square with its stroke.
        const int step = frame % kSteps;
        const Color color = WithAlpha(Lighter(lanes[frame / kSteps].color, 0.4), 255 - 38 * step);
        canvas.RoundRect(canvas.Bounds(), 0)
            .Fill(kBlack)
            .Glow(64, 64, 60, color)
            .Circle(64, 64, 26 + 6 * step)
            .Stroke(color, 4);
    });
}

// The glow grows from 30 to 48, exactly half the canvas, while its alpha falls from 200 to 50.
Frames Flash() {
    return PaintFrames(4, {96, 96}, [](CCanvas& canvas, int frame) {
        canvas.Glow(48, 48, 30 + 6 * frame, WithAlpha(kWhite, 200 - 50 * frame));
    });
}

// The frame index equals the digit it shows, so the order must stay 0 to 9.
Frames Digits(Size size, Color color) {
    Frames digits;
    for (int digit = 0; digit < 10; ++digit) digits.push_back(Lettering(size, std::to_string(digit), color));
    return digits;
}

// One frame for each text; repeating a text holds it for longer.
Frames Titles(std::initializer_list<const char*> texts, Size size = {400, 96}) {
    Frames titles;
    for (const char* text : texts) titles.push_back(Lettering(size, text, kGold));
    return titles;
}

// Pictures go into the pack as soon as a line is set, but the lines reach it only through
// WriteSet. Changing a line later leaves sets already written as they were.
class CSetWriter {
public:
    explicit CSetWriter(CInstallation& game) : m_game(game) { m_lines.fill(Write("flash", Flash())); }

    // A line of 30 or more makes at() throw. Replacing a line needs a fresh name if sets already
    // written are to keep their own animation.
    void Set(size_t line, const std::string& name, const Frames& frames) { m_lines.at(line) = Write(name, frames); }
    /// One picture that is shown for `count` frames.
    void SetWord(size_t line, const std::string& name, const CCanvas& picture, int count) {
        // The picture is stored once and the list repeats its file name, which spares storing a
        // copy for each frame.
        AddPictureFile(m_game, kPack, name + ".png", {picture});
        std::string list;
        for (int frame = 0; frame < count; ++frame) list += name + ".png\r\n";
        // The assignment inside the argument records the list's name in the line and passes it on
        // as the entry to write.
        m_game.AddToPack(kPack, m_lines.at(line) = name + ".an", ToBytes(list));
    }
    void WriteSet(const std::string& name) const {
        std::string set;
        for (const std::string& line : m_lines) set += line + "\r\n";
        m_game.AddToPack(kPack, name, ToBytes(set));
    }
    // Writes the same lines under eleven names, such as six_game_eft_pet.dge for the prefix
    // "six_".
    void WriteSets(const char* prefix) const {
        for (const char* skin : {"0", "2", "5", "8", "9", "10", "11", "12", "13", "14", "pet"})
            WriteSet(Format("%sgame_eft_%s.dge", prefix, skin));
    }

private:
    std::string Write(const std::string& name, const Frames& frames) const {
        AddPictureFile(m_game, kPack, name + ".an", frames);
        return name + ".an";
    }

    CInstallation& m_game;
    std::array<std::string, 30> m_lines;
};

}  // namespace

void AddNoteEffects(CInstallation& game) {
    constexpr int kWordFrames = 21;
    CSetWriter set(game);
    set.SetWord(4, "smoke", CCanvas({220, 220}).Glow(110, 110, 110, 0xFFB9B4DC).Glow(110, 110, 100, kWhite), 5);
    set.Set(5, "clown", PaintFrames(15, {420, 200}, [](CCanvas& canvas, int frame) {
                // The face rises and drops back: its top is at 48 in frame 0, 20 in frame 7 and 48
                // again in frame 14.
                const Box face{240, 20.0 + 4 * std::abs(frame - 7), 140, 140};
                canvas.Circle(face.MidX(), face.MidY(), 68).Fill(kGold, kOrange).Text(u8"☺", face, 130).Fill(kNight);
            }));

    const std::tuple<size_t, const char*, Color> words[] = {
        {6, "PERFECT", kGold}, {7, "COOL", kCyan}, {8, "BAD", kViolet}, {9, "MISS", kRed}, {22, "GREAT", kGreen}};
    for (const auto& [line, word, color] : words)
        set.SetWord(line, word, Lettering({260, 68}, word, color), kWordFrames);
    set.SetWord(11, "combo", Lettering({170, 48}, "COMBO", kPink), kWordFrames);
    set.Set(12, "digit", Digits({60, 76}, kPink));
    // Centred on the screen, the word ends short of the heads-up display at its right.
    set.SetWord(14, "ready", Lettering({400, 90}, "READY", kCyan), 14);
    set.SetWord(15, "go", Lettering({300, 130}, "GO!", kGold), 7);
    set.Set(16, "end", Titles({"FINISH", "FINISH", "FINISH", "FINISH"}));
    const Frames rounds = Titles({"ROUND 1", "ROUND 2", "ROUND 3", "ROUND 4", "ROUND 5"});
    set.Set(17, "round", rounds);
    AddPictureFile(game, kPack, "matchroundstage.an", rounds);
    // The knock-out of both kinds of match: the words come in one by one. They are drawn under the heads-up display,
    // and centred on the screen they end short of its panels at the right.
    AddPictureFile(game, kPack, "GAMEOVERMATCH\\gameover.an",
                   Titles({"GAME", "GAME OVER", "GAME OVER", "GAME OVER", "GAME OVER", "GAME OVER"}, {270, 68}));

    size_t line = 18;
    for (const char* banner : {"SPEED", "BLINK", "SMOKE", "LUCKY"})
        set.SetWord(line++, banner + std::string("_banner"), Lettering({110, 44}, banner, kOrange), 1);
    for (int burst = 0; burst < 3; ++burst) {
        const Color color = kFourLanes[burst + 1].color;
        // Each burst takes a pair of lines, word then digits: 24 and 25, 26 and 27, 28 and 29. The
        // last pair ends exactly at the set's final line.
        set.SetWord(24 + 2 * burst, Format("burst%d", burst), Lettering({150 + 20 * burst, 48}, "BURST", color), 30);
        set.Set(25 + 2 * burst, Format("burst%d_digit", burst), Digits({32 + 6 * burst, 42 + 8 * burst}, color));
    }

    AddPictureFile(game, kPack, "Eft_SHOWTIME\\Eft_Hit.an", Hits(std::vector<LaneLook>(4, {kGold, 0})));
    set.Set(2, "hit", Hits(kFourLanes));
    set.WriteSets("");
    // Replaces the four-lane hits only after their sets are written. The MoveUp set below also
    // gets these six-lane hits.
    set.Set(2, "six_hit", Hits(kSixLanes));
    set.WriteSets("six_");
    set.WriteSet("game_eft_moveup.dge");

    AddPictureFile(game, kPack, "EFT_DRUM\\Eft_Hit.an", Hits(std::vector<LaneLook>(4, {kOrange, 0})));
    AddPictureFile(game, kPack, "EFT_DRUM\\Eft_Hit_Bn.an", Hits(std::vector<LaneLook>(4, {kRed, 0})));
    set.Set(2, "kelpo_hit", Hits(kSevenLanes));
    set.Set(13, "kelpo_hold", Hits(kSevenLanes));
    for (int skin = 1; skin <= 24; ++skin) set.WriteSet(Format("KELPO_game_eft_%d.dge", skin));
}
