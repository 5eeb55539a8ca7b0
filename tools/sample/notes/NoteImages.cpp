// The boards and the skins of the arrow and six-key modes.

#include <numbers>

#include "base/Format.h"
#include "note/field/NotePictures.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/notes/NoteArt.h"
#include "sample/theme/Pictures.h"

using namespace Palette;

namespace {

// Draws the boards, the item icons and the arrow skins, and stores them in the note pack. Boards
// and items are single pictures with fixed names. A skin is built from a plan that gives its
// lanes, arrow size and group offsets; its pictures go into sparse lists by index, and the lists
// are then written under many skin names at once. Four and six lanes share that code and differ
// only in their plans. The pictures of the remaining modes are added from here too.
constexpr int kBoardWidth = 315, kBoardHeight = 600;

CCanvas LaneBoard(int lanes, int step, Color tint, int width = kBoardWidth) {
    constexpr double kFirstEdge = 14;
    CCanvas board({width, kBoardHeight});
    // Four lanes of 69 and six of 46 both make 276, so the field spans 14 to 290 on either board.
    // It overshoots the canvas by 10 at top and bottom, which hides the border there.
    const Box field{kFirstEdge, -10, static_cast<double>(lanes * step), kBoardHeight + 20};
    board.RoundRect(field, 0).Fill(WithAlpha(kNight, 225));
    // Starts at 1 because the outer edges are covered by the border.
    for (int edge = 1; edge < lanes; ++edge)
        board.RoundRect({kFirstEdge + edge * step, 0, 1, kBoardHeight}, 0).Fill(WithAlpha(tint, 80));
    // The wide faint stroke comes first so that the narrow solid one lies on top of it, like a
    // glow around a line.
    board.RoundRect(field, 0).Stroke(WithAlpha(tint, 70), 9).Stroke(tint, 3);
    return board;
}

// At 67 it is 2 narrower than a lane of the four-lane board.
CCanvas Beam(Color color, bool fromTop) {
    CCanvas beam({67, 558});
    const Color clear = WithAlpha(color, 0), lit = WithAlpha(color, 170);
    beam.RoundRect(beam.Bounds(), 0).Fill(fromTop ? lit : clear, fromTop ? clear : lit);
    return beam;
}

void AddBoards(CInstallation& game) {
    const std::pair<const char*, Color> arrowBoards[] = {
        {"", kViolet},         {"1", kViolet},          {"2", kViolet},       {"7", kViolet},
        {"_degree_up", kCyan}, {"_degree_down", kCyan}, {"_hunt", kGreen},    {"_hunt_down", kGreen},
        {"_newleanL", kPink},  {"_newleanC", kViolet},  {"_newleanR", kGold},
    };
    for (const auto& [suffix, tint] : arrowBoards)
        AddNotePicture(game, Format("notes_board%s.png", suffix), LaneBoard(4, 69, tint));
    for (const char* name : {"notes_board6.png", "notes_board6_down.png", "six_notes_board2.png"})
        AddNotePicture(game, name, LaneBoard(6, 46, kViolet));
    for (const auto& [name, slotY] : {std::pair{"notes_board4.png", 45.0}, {"notes_board5.png", 407.0}}) {
        // The slots reach x = 342, beyond the usual width of 315, so these boards need a wider
        // canvas.
        CCanvas board = LaneBoard(4, 69, kRed, 500);
        for (int slot = 0; slot < 3; ++slot)
            board.RoundRect(Box{292, slotY + 49 * slot, 50, 50}.Inset(2), 8).Fill(kPanel).Stroke(kRed, 2);
        AddNotePicture(game, name, board);
    }

    CCanvas rungs({kBoardWidth, kBoardHeight}), shadow({kBoardWidth, kBoardHeight});
    for (double y = 30; y < kBoardHeight; y += 75) rungs.RoundRect({14, y, 276, 2}, 0).Fill(WithAlpha(kCyan, 50));
    AddNotePicture(game, "notes_board3.png", rungs);
    // Spans 10 to 294, which is 4 more on each side than the field of LaneBoard.
    AddNotePicture(game, "notes_board_shadow.png", shadow.RoundRect({10, 0, 284, kBoardHeight}, 0).Fill(0x90000000));
    AddNotePicture(game, "MoveUp_1\\notes_board.png",
                   CCanvas({215, 218}).RoundRect({1, 1, 213, 216}, 6).Fill(kNight).Stroke(kViolet, 2));
    for (const auto& [name, tint] : {std::pair{"notes_board_drum.png", kOrange}, {"notes_board_drum1.png", kRed}})
        AddNotePicture(game, name, CCanvas({100, 900}).RoundRect({2, 0, 96, 910}, 0).Fill(kNight).Stroke(tint, 3));

    AddNotePicture(game, "notes_board_miss.png", Beam(WithAlpha(kRed, 120), true));
    AddNotePicture(game, "notes_board_miss1.png", Beam(WithAlpha(kRed, 120), false));
    for (int lane = 0; lane < 4; ++lane) {
        // A further 1 after the lane number marks the beam lit from below: lane 0 gives click1 and
        // click11. The two miss pictures follow the same pattern.
        AddNotePicture(game, Format("notes_board_click%d.png", lane + 1), Beam(kFourLanes[lane].color, true));
        AddNotePicture(game, Format("notes_board_click%d1.png", lane + 1), Beam(kFourLanes[lane].color, false));
    }
}

void AddItems(CInstallation& game) {
    const char8_t* const symbols[] = {u8"",  u8"☁", u8"↻", u8"↔", u8"≈", u8"☼", u8"●", u8"∿",
                                      u8"▲", u8"▼", u8"⇅", u8"╱", u8"☺", u8"☺", u8"♦", u8"★"};
    // The position in the table becomes the number in the file name, so reordering the symbols
    // changes which item shows them. Kind 0 is a bare disc.
    for (size_t kind = 0; kind < std::size(symbols); ++kind) {
        CCanvas icon({50, 50});
        icon.Circle(25, 25, 20).Fill(kPink, kViolet).Stroke(kWhite, 2);
        if (kind != 0) icon.Text(symbols[kind], icon.Bounds().Inset(10), 26).Fill(kWhite);
        AddNotePicture(game, Format("Items\\Item%d.png", kind), icon);
    }
    // The tray of the three item slots, a socket under each place where an item is drawn.
    CCanvas tray({200, 200});
    tray.RoundRect({5, 3, 162, 68}, 14).Fill(Lighter(kPanel, 0.1), kPanel).Stroke(kRed, 2);
    for (int slot = 0; slot < 3; ++slot)
        tray.Circle(39 + 47 * slot, 37, 21).Fill(kNight).Stroke(WithAlpha(kPink, 140), 1.5);
    AddNotePicture(game, "Items\\ItemBack.png", tray);
}

// What sets one skin apart from another. The name starts the name of every list and picture of the
// skin, so two plans must not share one.
struct SkinPlan {
    std::string name;
    // Held by reference, so the vector has to outlive the plan; the lane tables of NoteArt.h do.
    const std::vector<LaneLook>& lanes;
    double radius;
    size_t body, head, tail;  ///< Where those groups begin.
};

CCanvas NoteArrow(const SkinPlan& plan, const LaneLook& lane, double shine, const char8_t* badge = nullptr) {
    CCanvas note(kNoteSize);
    note.Glow(50, 46, plan.radius * 1.5, WithAlpha(lane.color, 110));
    // Arrow restores the scale before returning, so these stroke widths are in pixels whatever the
    // radius. The order nests the outline: dark 7, white 4 over it, then the fill over the inner
    // half of both.
    Arrow(note, plan.radius, lane.angle)
        .Stroke(kNight, 7)
        .Stroke(kWhite, 4)
        .Fill(Lighter(lane.color, shine), lane.color);
    // Drawn after the arrow's rotation is undone, so the symbol stays upright in every lane.
    if (badge) note.Circle(50, 46, 13).Fill(kNight).Stroke(kGold, 2).Text(badge, {40, 36, 20, 20}, 18).Fill(kGold);
    return note;
}

void AddGems(CSparseList& notes) {
    using namespace NotePicture;
    const Color colors[] = {kRed, kBlue, kGreen, kGray};
    for (size_t kind = 0; kind < std::size(colors); ++kind) {
        CCanvas gem(kNoteSize);
        gem.Polygon({{50, 19}, {77, 46}, {50, 73}, {23, 46}})
            .Stroke(kWhite, 4)
            .Fill(Lighter(colors[kind], 0.6), colors[kind]);
        // A gem that comes as a note needs an entry for each phase, while the two groups below
        // have a single entry for each colour.
        notes.Set(kGemNote + kPhases * kind, gem, kPhases);
        notes.Set(kGem + kind, gem);
        notes.Set(kShotGem + kind, gem);
    }
    for (int phase = 0; phase < 7; ++phase)
        notes.Set(kGemGlow + phase, CCanvas({128, 140}).Glow(64, 70, 30 + 3 * phase, 0x40FFFFFF));
}

// Fills four lists for one plan and writes them under all the given names. Within a group the
// entries run lane by lane with kPhases for each, so a group must have room for kPhases times the
// number of lanes.
void AddSkin(CInstallation& game, const SkinPlan& plan, const std::vector<std::string>& skinNames) {
    using namespace NotePicture;
    const std::pair<int, const char8_t*> roles[] = {
        {kRandomMark, u8"?"},
        {kItemBox, u8"★"},
        {kItemNote, u8"♥"},
        {kItemNote + kGroupSize, u8"♦"},
        {kItemNote + 2 * kGroupSize, u8"♣"},
        {kEventMark, u8"♪"},
        {kChainNote, u8"↔"},
    };
    CSparseList idle(game, plan.name + "_key"), notes(game, plan.name + "_note"), pressed(game, plan.name + "_press");
    for (size_t index = 0; index < plan.lanes.size(); ++index) {
        const LaneLook& lane = plan.lanes[index];
        const auto key = [&](double scale, Color fill) {
            CCanvas canvas(kNoteSize);
            return Arrow(canvas, plan.radius * scale, lane.angle).Stroke(0xFFB9B4DC, 4).Fill(fill);
        };
        for (const int phase : {0, 1}) idle.Set(2 * index + phase, key(1, Lighter(kPanel, 0.12 * phase)));
        // The pressed arrow grows from 0.82 to 0.98 of full size while its colour moves from the
        // lane's towards the panel's, leading back to the idle key.
        for (int step = 0; step < 5; ++step)
            pressed.Set(5 * index + step, key(0.82 + 0.04 * step, Mix(lane.color, kPanel, step / 5.0)));

        const size_t first = kPhases * index;
        for (int phase = 0; phase < kPhases; ++phase)
            notes.Set(first + phase, NoteArrow(plan, lane, 0.3 + 0.12 * phase));
        // An offset of 0 means that the skin has no separate head; 0 can serve for that because
        // the plain notes already begin there.
        if (plan.head != 0) notes.Set(plan.head + first, NoteArrow(plan, lane, 0.6), kPhases);
        CCanvas body(kNoteSize), tail(kNoteSize);
        const double half = plan.radius * 0.55;
        // From -10 to 102 on a canvas 92 high, the end strokes fall outside, so stacked pieces
        // show only the side lines.
        body.RoundRect({50 - half, -10, 2 * half, 112}, 0).Fill(WithAlpha(lane.color, 200)).Stroke(kWhite, 2);
        notes.Set(plan.body + first, body, kPhases);
        notes.Set(plan.tail + first, tail.Circle(50, 46, half + 4).Fill(lane.color).Stroke(kWhite, 3), kPhases);
        for (const auto& [group, badge] : roles) notes.Set(group + first, NoteArrow(plan, lane, 0.5, badge), kPhases);
    }
    AddGems(notes);

    // Markers of the lean board, by the way to the next panel.
    CSparseList markers(game, plan.name + "_lean");
    // Code 2 has no marker of its own; its entries are never set and so repeat the first, which
    // points left.
    for (const auto& [code, angle] : {std::pair{0, 270}, {1, 270}, {3, 90}, {4, 90}, {5, 270}, {6, 90}})
        markers.Set(kPhases * code, NoteArrow(plan, {kRed, static_cast<double>(angle)}, 0.5, u8"!"), kPhases);

    // The order here is the order of the lines in the skin file, so it must not change.
    WriteSkin(game, skinNames, {&idle, &notes, &pressed, &markers});
}

}  // namespace

void AddNoteImages(CInstallation& game) {
    AddBoards(game);
    AddItems(game);
    AddModeImages(game);

    std::vector<std::string> four, six;
    // Every combination of set and direction gets a name, for example note_image5_down.dgn, and
    // for six keys also RQX_Six_note_image5_down.dgn. The showtime names exist for four lanes
    // only.
    for (const char* way : {"", "_down"}) {
        for (const char* set : {"5", "6", "8", "9", "10", "11", "_pet"}) {
            four.push_back(Format("note_image%s%s.dgn", set, way));
            for (const char* device : {"", "RQX_"}) six.push_back(Format("%sSix_note_image%s%s.dgn", device, set, way));
        }
        for (const char* stage : {"", "1"}) four.push_back(Format("note_image_showtime%s%s.dgn", stage, way));
    }
    // The last three numbers are the body, head and tail offsets. With four phases, four lanes
    // fill 16 entries, so the groups follow each other without a gap: notes at 0, body 16, head
    // 32, tail 48.
    AddSkin(game, {"four", kFourLanes, 29, 16, 32, 48}, four);
    // Six lanes fill 24 entries for each group. There is no head, and the tail begins at 72, so
    // this plan sets nothing of its own from 48 to 71.
    AddSkin(game, {"six", kSixLanes, 20, 24, 0, 72}, six);
}
