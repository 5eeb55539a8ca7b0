// The pictures that only MoveUp, the drum and the Kelpo board use.

#include "base/Format.h"
#include "note/field/NotePictures.h"
#include "sample/notes/NoteArt.h"

using namespace Palette;
using namespace NotePicture;

namespace {

// Draws the pictures of three modes and stores them in the note pack, with one further picture
// going to a gameplay pack. Each mode has its own function, which fills local sparse lists by
// index and then has WriteSkin store the lists and the skin that names them. An index is the only
// link between a picture and its meaning, so the offsets must agree with the shared picture
// constants. Lists have to be filled before WriteSkin runs, because it writes them out as they
// stand. Small helpers supply the tiles, beams and bars that the modes share.
CCanvas Tile(Size size, Color color, double radius = 3) {
    CCanvas tile(size);
    return tile.RoundRect(tile.Bounds().Inset(0.5), radius).Fill(Lighter(color, 0.4), color);
}

// Clear at the top and full at the bottom. Only the alpha of the upper colour is replaced, so a
// colour passed in with alpha 150 runs from 0 to 150.
CCanvas Rising(Size size, Color color) {
    CCanvas beam(size);
    return beam.RoundRect(beam.Bounds(), 0).Fill(WithAlpha(color, 0), color);
}

/// A note of the Kelpo board: a bar across its lane with a light that moves along it from one phase to the next.
CCanvas KelpoNote(int width, Color color, int phase) {
    constexpr int kHeight = 12;
    CCanvas note({width, kHeight});
    note.RoundRect(note.Bounds().Inset(0.5), 3).Fill(Lighter(color, 0.55), Darker(color, 0.15)).Stroke(kWhite, 1);
    note.RoundRect({3, 3, width - 6.0, 2}, 1).Fill(WithAlpha(kWhite, 210));
    // The light sits in the middle of one of kPhases equal parts, so it never starts or ends on
    // the bar's edge. If kPhases is 4, a bar 28 wide has it at 3.5, 10.5, 17.5 and 24.5.
    return note.Glow(width * (1 + 2 * phase) / (2.0 * kPhases), kHeight / 2.0, kHeight * 0.6, WithAlpha(kWhite, 150));
}

// The board behind these pictures is not drawn here but in AddBoards of NoteImages.cpp.
void AddMoveUp(CInstallation& game) {
    for (int key = 0; key < 6; ++key) {
        for (const int down : {0, 1}) {
            // Keys 1 and 4 are cyan and the other four pink; the same tile is darkened while the
            // key is up.
            AddNotePicture(game, Format("MoveUp_1\\Key_%d_%d.png", key, down),
                           Tile({31, 36}, Darker(key % 3 == 1 ? kCyan : kPink, down ? 0 : 0.55), 6));
        }
    }
    for (int i = 0; i < 3; ++i) {
        AddNotePicture(game, Format("MoveUp_1\\Key%d.png", i), Tile({3, 36}, kViolet, 1));
        for (const int phase : {0, 1}) {
            AddNotePicture(game, Format("MoveUp_1\\level%d%d.png", i + 1, phase),
                           Lettering({76, 36}, Format("Lv %d", i + 1), phase ? kGold : kOrange));
        }
    }
    AddNotePicture(game, "MoveUp_1\\KeyDown0.png", Rising({33, 210}, WithAlpha(kPink, 150)));
    AddNotePicture(game, "MoveUp_1\\KeyDown1.png", Rising({33, 210}, WithAlpha(kCyan, 150)));
    AddNotePicture(game, "MoveUp_1\\MoveUpJudgeLine.png",
                   CCanvas({215, 220}).RoundRect({2, 0, 211, 220}, 0).Fill(0x507B5CF0, 0x007B5CF0));

    CSparseList idle(game, "moveup_key"), notes(game, "moveup_note");
    // Entry 0 is deliberately a blank picture: entries 1 to 16 are never set and so repeat it.
    idle.Set(0, CCanvas(kNoteSize));
    idle.Set(17, CCanvas({215, 92}).RoundRect({0, 43, 215, 6}, 3).Fill(kWhite), 3);
    // The first kPhases entries are pink and the next kPhases cyan. Any gap before kMoveUpLine
    // falls back to the pink note.
    notes.Set(0, CCanvas(kNoteSize).RoundRect({34, 40, 32, 12}, 5).Fill(kPink).Stroke(kWhite, 1.5), kPhases);
    notes.Set(kPhases, CCanvas(kNoteSize).RoundRect({34, 40, 32, 12}, 5).Fill(kCyan).Stroke(kWhite, 1.5), kPhases);
    notes.Set(kMoveUpLine, Tile({215, 14}, kGold, 7), kPhases);
    WriteSkin(game, {"note_image_moveup_1.dgn"}, {&idle, &notes});
}

void AddDrum(CInstallation& game) {
    CSparseList idle(game, "drum_key"), notes(game, "drum_note"), pressed(game, "drum_press");
    for (const int big : {0, 1}) {
        const auto drum = [&](Color skin) {
            return CCanvas({200, 200}).Circle(100, 100, 38 + 8 * big).Fill(skin).Stroke(kGold, 5);
        };
        idle.Set(2 * big, drum(kPanel), 2);
        // The second colour's share goes 0, 0.2, 0.4, 0.6, 0.8, so the last step still differs
        // from the idle drum.
        for (int step = 0; step < 5; ++step) pressed.Set(5 * big + step, drum(Mix(kWhite, kPanel, step / 5.0)));
    }
    const Color pads[] = {kRed, kBlue, kGold};
    for (size_t pad = 0; pad < std::size(pads); ++pad) {
        const CCanvas beat = CCanvas({100, 100}).Circle(50, 50, pad == 2 ? 38 : 28).Fill(pads[pad]).Stroke(kWhite, 4);
        notes.Set(kPhases * pad, beat, kPhases);
        // The gold pad has no held form. With kPhases at 4, its ends would start at 12 + 8 = 20
        // and overwrite the first pad's body.
        if (pad == 2) continue;
        for (const size_t end : {12, 28}) notes.Set(end + kPhases * pad, beat, kPhases);
        // The strip overshoots the canvas above and below, so bodies placed end to end join
        // without a gap.
        notes.Set(20 + kPhases * pad, CCanvas({100, 100}).RoundRect({28, -5, 44, 110}, 0).Fill(pads[pad]), kPhases);
    }
    WriteSkin(game, {"note_image_drum_1.dgn"}, {&idle, &notes, &pressed});
}

void AddKelpo(CInstallation& game) {
    constexpr int kWidths[] = {28, 22, 28, 32, 28, 22, 28};
    // Both tables are indexed by lane and need an entry for each element of kSevenLanes.
    constexpr int kKeyIndent[] = {2, 0, 11, 0, 1, 0, 11};  // from a key's picture to its lane
    CSparseList idle(game, "kelpo_key"), notes(game, "kelpo_note"), pressed(game, "kelpo_press");
    CCanvas back({236, 600});
    back.RoundRect({4, 0, 196, 600}, 0).Fill(kNight);
    double x = 8;
    // x is the left edge of the current lane: 8, 36, 58, 86, 118, 146, 168. The widths add up to
    // 188, so the last lane ends at 196.
    for (size_t lane = 0; lane < kSevenLanes.size(); x += kWidths[lane++]) {
        const int width = kWidths[lane];
        const Color color = kSevenLanes[lane].color;
        back.RoundRect({x, 0, 1, 497}, 0).Fill(WithAlpha(kViolet, 90));
        const auto key = [&](Color fill) {
            return CCanvas({44, 56}).Draw(Tile({width - 1, 52}, fill), {kKeyIndent[lane], 3});
        };
        idle.Set(2 * lane, key(Darker(color, 0.6)), 2);
        pressed.Set(5 * lane, key(color), 5);
        // The whole width of the lane, and tall enough to be read at speed; the shine runs along it with the phases.
        for (int phase = 0; phase < kPhases; ++phase) {
            const CCanvas note = KelpoNote(width, color, phase);
            // Both groups get the same moving pictures, one entry for each phase, whereas the
            // calls below repeat one picture for all phases.
            for (const size_t end : {0, 84}) notes.Set(end + kPhases * lane + phase, note);
        }
        notes.Set(28 + kPhases * lane,
                  CCanvas({width, 8}).RoundRect({3, 0, width - 6.0, 8}, 0).Fill(WithAlpha(color, 210)), kPhases);
        notes.Set(kCapMark + kPhases * lane, Tile({2, 6}, kWhite, 0), kPhases);
        // These groups are green in every lane and use phase 0 throughout, so their light stands
        // still.
        for (const int group :
             {kRandomMark, kItemBox, kItemNote, kItemNote + kGroupSize, kItemNote + 2 * kGroupSize, kEventMark})
            notes.Set(group + kPhases * lane, KelpoNote(width, kGreen, 0), kPhases);
    }
    notes.Set(kBarLine, Tile({187, 2}, kGray, 0), kPhases);
    WriteSkin(game, {"KPO_note_image.dgn", "KPO_note_image_1.dgn", "RQX_KPO_note_image.dgn"},
              {&idle, &notes, &pressed});

    // Stored only now, because the loop above was still drawing the lane edges on it.
    AddNotePicture(game, "KPO_notes_board.png", back);
    CCanvas front({236, 600});
    // The frame runs from -9 to 609, which puts its top and bottom strokes outside the canvas and
    // leaves just the two sides.
    front.RoundRect({4, 499, 196, 101}, 0).Fill(kPanel).RoundRect({4, -9, 196, 618}, 0).Stroke(kViolet, 4);
    AddNotePicture(game, "KPO_notes_board2.png", front);
    AddNotePicture(game, "KPOline1.png", Rising({192, 64}, WithAlpha(kPink, 130)));
    AddNotePicture(game, "KPOline2.png", Rising({192, 64}, WithAlpha(kPink, 100)));
    // One beam for each distinct lane look: lanes 0, 2, 4 and 6 are pink and 28 wide, 1 and 5 cyan
    // and 22 wide, 3 gold and 32 wide.
    for (const auto& [name, lane] : {std::pair{"06.png", 0}, {"07.png", 1}, {"08.png", 3}})
        AddNotePicture(game, name, Rising({kWidths[lane], 492}, WithAlpha(kSevenLanes[lane].color, 170)));
    AddPictureFile(game, "Datas\\UI\\GamePlay\\PlayKpo.bin", "Medicine.png",
                   {CCanvas({28, 28}).Circle(14, 14, 11).Fill(kCyan, kBlue).Stroke(kWhite, 2)});
}

}  // namespace

void AddModeImages(CInstallation& game) {
    AddMoveUp(game);
    AddDrum(game);
    AddKelpo(game);
}
