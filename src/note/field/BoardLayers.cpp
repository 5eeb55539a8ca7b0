/*
 * Draws the boards that lie under the notes, the things shown on them (held items, lane flashes,
 * pressed keys, bubbles) and the two gem fields. DrawBoard chooses a path from the room, the play
 * mode and the tilt; apart from the drum board, the paths end in Slices of picture rows that go to
 * one board, to the lean panels or to the battle panels. Later calls paint over earlier ones, so
 * the order of drawing matters. CTiltedScroll holds the only state kept here between frames:
 * Update moves its rows and DrawTiltedBoard reads them.
 */
#include "note/field/BoardLayers.h"

#include "note/field/NotePictures.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderSysD3D.h"

namespace {

constexpr Rect kBoardRect{0, 0, 315, kNotePlaneHeight};
constexpr Color kFlashColor = 0xB2FFFFFF;
constexpr int kLaneStep = 69;

int Transparence() {
    return CClientConfig::Get().GetTransparence();
}

Color BoardColor() {
    return WithAlpha(kWhite, Transparence());
}

// The pulse is timed from the start of show time, so whatever is tinted through here in one frame
// pulses in step.
Color Pulsed(const FieldFrame& frame, Color color) {
    return frame.play.showTime ? ShowTimePulse(frame.now - frame.play.showTimeStart, color) : color;
}

bool HasDegreeBoard(const NoteSetup& setup) {
    return setup.specialMode == RoomSpecialMode::SkyDance || setup.specialMode == RoomSpecialMode::AngelCertification;
}

/// Rows of a board picture, and where they go.
struct Slice {
    // Slices of one loop are laid end to end: each must begin at the y where the rows of its
    // neighbour stop, or a gap or an overlap shows.
    int y;
    Rect source;
    CornerColors colors;

    void Draw(const FieldFrame& frame, float x, TextureHandle picture, const Matrix& corners = {}) const {
        frame.sprite.DrawPictureTransformed(x, static_cast<float>(y), picture, source, colors, corners);
    }
};

// The lean state names a picture for each of the three panels, so the picture that a caller would
// use on a plain board plays no part. A shadow picture is laid over a side that is not lit, and
// over the centre until the lean has settled.
void DrawLeanPanels(const FieldFrame& frame, const Slice& slice) {
    const LeanState& lean = frame.play.lean.State();
    const auto& boards = frame.pictures.boards;
    const auto panel = [&](int side, float x, bool shadow, const Matrix& corners) {
        slice.Draw(frame, x, boards.at(lean.picture[side]), corners);
        if (shadow) slice.Draw(frame, x, boards[Board::kShadow], corners);
    };

    // While the lean is animating, the centre is shifted and widened and has no shadow. Otherwise
    // it rests at its own panel place on the tilted board, and at the setup's BoardX on the
    // upright one.
    const float centreX = lean.panelX[LeanState::kCentre];
    if (lean.animating)
        panel(LeanState::kCentre, lean.shiftX + centreX, false, Matrix::Scaling({1 + lean.scale, 1, 1}));
    else if (frame.setup.IsTilted()) panel(LeanState::kCentre, centreX, !lean.settled, {});
    else panel(LeanState::kCentre, static_cast<float>(frame.setup.BoardX()), !lean.settled, {});

    const Matrix narrow = Matrix::Scaling({0.25f, 1, 1});
    panel(LeanState::kLeft, lean.panelX[LeanState::kLeft], !lean.IsLeftLit(), narrow);
    panel(LeanState::kRight, lean.panelX[LeanState::kRight], !lean.IsRightLit(), narrow);
}

/// How the active item moves the board of a battle room.
Matrix BattleMotion(const FieldFrame& frame) {
    // Sway is asked first, so it wins over zoom. The result must stay an exact identity when
    // nothing moves, because DrawBattleSlice compares against that to tell whether the board is
    // still.
    if (frame.item.Sways()) return MoveBy(frame.item.SwayOffset(), 0);
    if (frame.item.kind == Attack::kZoom) return About({0, 300}, Matrix::Scaling({1, frame.item.ZoomScale(), 1}));
    return {};
}

/// A battle room on the lean board has three plain boards for panels.
void DrawBattleSlice(const FieldFrame& frame, const Slice& slice, TextureHandle picture) {
    const Matrix motion = BattleMotion(frame);
    const bool still = motion == Matrix{};
    // One board is drawn without the lean setting, and also on an upright lean board while an item
    // moves it. A tilted lean board keeps its three panels even in motion.
    if (!frame.setup.IsLean() || (!still && !frame.setup.IsTilted()))
        return slice.Draw(frame, frame.setup.IsTilted() ? 0 : static_cast<float>(frame.setup.BoardX()), picture,
                          motion);

    const auto& x = frame.play.lean.State().panelX;
    // At rest on the tilted board the side panels have pictures of their own; once an item moves
    // it, or on the upright board, all three share one picture.
    const bool ownSides = still && frame.setup.IsTilted();
    slice.Draw(frame, x[LeanState::kCentre], picture, motion);
    slice.Draw(frame, x[LeanState::kLeft], ownSides ? frame.pictures.boards[Board::kUp].Get() : picture, motion);
    slice.Draw(frame, x[LeanState::kRight], ownSides ? frame.pictures.boards[Board::kItemUp].Get() : picture, motion);
}

/// A picture as a loop that is cut at `row`, fading out over the far 200 units.
std::array<Slice, 3> SliceLoop(int row, int width) {
    // Plane row y shows picture row (row + y) modulo the height, so the picture starts again at y
    // = rest. A further cut at y = 200 ends the fade, which makes three slices in all.
    const int rest = kNotePlaneHeight - row;
    const Color full = WithAlpha(kWhite, Transparence() * 255 >> 8), clear = WithAlpha(kWhite, 0);
    const auto slice = [&](int y, int first, int last, Color top, Color bottom) {
        return Slice{y, {0, first, width, last}, {top, top, bottom, bottom}};
    };
    // The restart lies beyond the faded part. With a height of 600 and row 100, picture rows 100
    // to 300 fade in at y 0, rows 300 to 600 follow at y 200 and rows 0 to 100 at y 500.
    if (rest >= 200) {
        return {slice(rest, 0, row, full, full), slice(200, row + 200, kNotePlaneHeight, full, full),
                slice(0, row, row + 200, clear, full)};
    }
    // The restart falls inside the faded part, so the ramp is split there and both slices must
    // meet in the same alpha. With rest 100 that is 100 * 255 / 200 = 127, before the transparency
    // is applied.
    const Color fade = WithAlpha(kWhite, rest * 255 / 200 * Transparence() >> 8);
    // The 400 is the plane height less the 200 faded units, so these slices meet only at a height
    // of 600. Row 500 then puts rows 500 to 600 at y 0, rows 0 to 100 at y 100 and rows 100 to 500
    // at y 200.
    return {slice(200, row - 400, row, full, full), slice(rest, 0, row - 400, fade, full),
            slice(0, row, kNotePlaneHeight, clear, fade)};
}

// Two loops are painted one over the other, the chosen board first and the second layer on top. On
// a lean board outside battle, `index` is not used, since the panels bring their own pictures.
void DrawTiltedBoard(const FieldFrame& frame, const CTiltedScroll& scroll, Board::Index index) {
    const auto& boards = frame.pictures.boards;
    const bool battle = frame.setup.roomKind == RoomMode::Battle;
    const std::array<Board::Index, 2> pictures = {index, Board::kTiltedLayer2};
    // The slice width is measured on these pictures, which need not be the one that is drawn.
    const std::array<Board::Index, 2> widths = {battle ? Board::kItemDown : Board::kTilted, Board::kTiltedLayer2};
    for (size_t layer = 0; layer < pictures.size(); ++layer) {
        for (const Slice& slice : SliceLoop(scroll.RowOf(layer), SizeOf(boards[widths[layer]]).width)) {
            // A cut at the very edge of the loop leaves a slice without rows: row 0, for example,
            // empties the one that starts at picture row 0.
            if (slice.source.IsEmpty()) continue;
            if (battle) DrawBattleSlice(frame, slice, boards[pictures[layer]]);
            else if (frame.setup.IsLean()) DrawLeanPanels(frame, slice);
            else slice.Draw(frame, 0, boards[pictures[layer]]);
        }
    }
}

void DrawLaneFlashes(const FieldFrame& frame, const Matrix& motion = {}) {
    // A miss lights all four lanes with the miss picture, whatever their own stamps say. Without
    // one, a lane shows its key picture only while it has a stamp.
    const bool missed = frame.play.missStamp.has_value();
    for (int lane = 0; lane < 4; ++lane) {
        if (!missed && !frame.play.lanes[lane].flashStamp) continue;
        frame.Draw({frame.setup.BoardX() + 15 + kLaneStep * lane, frame.IsUp() ? 42 : 0},
                   missed ? frame.pictures.boards[Board::kMiss] : frame.pictures.keyPress[lane], Rect{0, 0, 67, 558},
                   kFlashColor, motion);
    }
}

/// An item blinks for the last five seconds before it is lost.
void DrawHeldItems(const FieldFrame& frame, Point at, Point step, const Matrix& motion = {}) {
    constexpr uint32_t kBlinkFromMs = 15'000;
    for (const ItemSlot& slot : frame.play.items.Slots()) {
        // Kind 0 is an empty slot, and the size check keeps an unknown kind from indexing past the
        // pictures.
        if (slot.enabled && slot.kind != 0 && slot.kind < frame.pictures.items.size()) {
            const uint32_t age = frame.now - slot.obtained;
            frame.Draw(at, frame.pictures.items[slot.kind], Rect{0, 0, 50, 50},
                       age < kBlinkFromMs ? kWhite : WithAlpha(kWhite, SlowPulse(age)), motion);
        }
        // The place moves on for empty slots too, so an item stays where its slot is when others
        // are used up.
        at = at + step;
    }
}

void DrawBattleBoard(const FieldFrame& frame) {
    const bool hunt = frame.setup.specialMode == RoomSpecialMode::MonsterHunt;
    const Board::Index up = hunt ? Board::kUp : Board::kItemUp, down = hunt ? Board::kDown : Board::kItemDown;
    const TextureHandle picture = frame.pictures.boards[frame.IsUp() ? up : down];
    // The source is cut to the picture's real size, so a smaller picture is not read beyond its
    // edge.
    const Rect source = Rect{0, 0, 500, kNotePlaneHeight}.Intersect(WholeOf(picture));
    DrawBattleSlice(frame, {0, source, AllCorners(BoardColor())}, picture);

    const int kind = frame.item.kind;
    // During these three attacks the board is drawn bare, without items and flashes. Otherwise
    // both get the board's own motion and so stay fixed to it.
    if (kind == Attack::kSwayVariant || kind == Attack::kDiagonalSway || kind == Attack::kZoom) return;
    DrawHeldItems(frame, {frame.setup.BoardX() + 292, frame.IsUp() ? 45 : 407}, {0, 49}, BattleMotion(frame));
    DrawLaneFlashes(frame, BattleMotion(frame));
}

// The two indices count only without the lean setting.
void DrawFlatBoard(const FieldFrame& frame, Board::Index up, Board::Index down) {
    const Slice whole{0, kBoardRect, AllCorners(Pulsed(frame, BoardColor()))};
    if (frame.setup.IsLean()) DrawLeanPanels(frame, whole);
    else whole.Draw(frame, static_cast<float>(frame.setup.BoardX()), frame.pictures.boards[frame.IsUp() ? up : down]);
}

void DrawArrowBoard(const FieldFrame& frame) {
    if (HasDegreeBoard(frame.setup)) DrawFlatBoard(frame, Board::kDegreeUp, Board::kDegreeDown);
    else if (frame.setup.specialMode == RoomSpecialMode::MonsterHunt)
        DrawFlatBoard(frame, Board::kHuntUp, Board::kHuntDown);
    else DrawFlatBoard(frame, Board::kUp, Board::kDown);
    if (!frame.play.inEventWindow) DrawLaneFlashes(frame);
}

void DrawKelpoLayer(const FieldFrame& frame, Board::Index layer) {
    frame.Draw({frame.setup.BoardX(), 0}, frame.pictures.boards[layer], Rect{0, 0, 236, kNotePlaneHeight},
               Pulsed(frame, kWhite));
}

/// The rows stack up from the end of the board where the notes come in.
Point GemPlace(const FieldFrame& frame, size_t row, int y) {
    // The y runs along the board from its entry end and is mirrored when the notes run down: a gem
    // with y 0 lands at -13 on an upward board and at 546 - 13 = 533 on a downward one.
    return {kLaneStep * static_cast<int>(row) - 1, (frame.IsUp() ? y : 546 - y) - 13};
}

}  // namespace

void CTiltedScroll::Update(const NotePlay& play) {
    // The timer is asked last, so it is left alone while there is no chart or the board is not
    // tilted.
    if (!play.chart || !play.setup.IsTilted() || !LocalTime().CheckElapsed(m_nStamp, 30, true)) return;
    // At 200 beats per minute and factor 1 the step is 2.5, cut to 2 rows; below 80 the board
    // stands still. The clamp rules out a step backwards or one of more than a whole loop, either
    // of which could carry a row out of its range.
    const int step =
        std::clamp(TruncToInt(play.chart->GetHeader().bpm * play.speed.GetFactor() * 0.0125f), 0, kNotePlaneHeight);
    // A falling row makes the picture slide towards larger y, the player's end, and a rising row
    // makes it slide away. The first row wraps within 1 to the height, the second within 0 to the
    // height less 1.
    m_rows[0] = m_rows[0] - step < 1 ? kNotePlaneHeight : m_rows[0] - step;
    m_rows[1] = m_rows[1] + step >= kNotePlaneHeight ? 0 : m_rows[1] + step;
}

void DrawBoard(const FieldFrame& frame, const CTiltedScroll& scroll) {
    const NoteSetup& setup = frame.setup;
    // The battle room is tested first, so it overrides the play mode.
    if (setup.roomKind == RoomMode::Battle) {
        if (setup.IsTilted()) DrawTiltedBoard(frame, scroll, Board::kTilted);
        else DrawBattleBoard(frame);
    } else if (setup.playMode == PlayMode::Drum) {
        const TextureHandle picture = frame.pictures.drumBoards[frame.play.bigDrum];
        const Size size = SizeOf(picture);
        // A picture without a size would make the stretch below divide by zero.
        if (size.width == 0 || size.height == 0) return;
        const Vec3 stretch{100.0f / static_cast<float>(size.width), 900.0f / static_cast<float>(size.height), 1};
        // The order of the product counts: the picture is stretched to 100 by 900, then moved to
        // its place on the flat board, and only then put through the drum view.
        frame.Draw({}, picture, {}, BoardColor(),
                   Matrix::Scaling(stretch) * MoveBy(static_cast<float>(setup.BoardX()), 69) * DrumMatrix());
    } else if (setup.playMode == PlayMode::SixKey || setup.playMode == PlayMode::Kelpo) {
        if (setup.IsTilted()) DrawTiltedBoard(frame, scroll, Board::kSixKey);
        else DrawFlatBoard(frame, Board::kSixKey, Board::kDown);
    } else if (setup.IsTilted()) {
        DrawTiltedBoard(frame, scroll, HasDegreeBoard(setup) ? Board::kDegreeTilted : Board::kTilted);
    } else {
        DrawArrowBoard(frame);
    }
}

void DrawMoveUpBoard(const FieldFrame& frame) {
    frame.Draw({275, 339}, frame.pictures.boards[Board::kMoveUp], {}, BoardColor());
    frame.Draw({275, 328}, frame.skin.Notes()[NotePicture::kMoveUpLine + frame.NotePhase()]);
    for (int lane = 0; lane < kMoveUpLineLane; ++lane) {
        if (frame.play.lanes[lane].down) frame.Draw({278 + 35 * lane, 347}, frame.pictures.moveUpKeyDown[lane]);
    }
}

void DrawKelpoBack(const FieldFrame& frame) {
    DrawKelpoLayer(frame, Board::kKelpoBack);
    frame.Draw({7, 427}, frame.pictures.boards.at(Board::kKelpoLine + frame.Phase(200, 2)), Rect{0, 0, 192, 64});
}

void DrawKelpoFront(const FieldFrame& frame) {
    DrawKelpoLayer(frame, Board::kKelpoFront);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!frame.play.lanes[lane].down) continue;
        frame.Draw({frame.setup.LaneX()[lane], 0}, frame.pictures.keyPress[lane],
                   Rect{0, 0, kKelpoLaneWidth[lane], 492}, kFlashColor);
    }
    // Bubbles stack downwards 31 units apart, so the third one is at y 3 + 62 = 65.
    for (int bubble = 0; bubble < frame.play.bubbles; ++bubble)
        frame.Draw({203, 3 + 31 * bubble}, frame.pictures.medicine, Rect{0, 0, 28, 28});
}

void DrawItemSlots(const FieldFrame& frame) {
    frame.Draw({596, 476}, frame.pictures.itemBack, Rect{0, 0, 200, 200});
    DrawHeldItems(frame, {610, 488}, {47, 0});
}

void DrawGemBoard(const FieldFrame& frame) {
    const CFrameList& pictures = frame.skin.Notes();
    const Point origin{frame.setup.IsPadCentred() && !frame.setup.IsTilted() ? 243 : 0, 0};
    for (size_t row = 0; row < CGemRows::kRowCount; ++row) {
        for (const Gem& gem : frame.play.gems.GetDrawList(row)) {
            // The kind less 1 is an index into the gem pictures, so a kind outside 1 to kBombKind
            // must not get past here.
            if (gem.kind < 1 || gem.kind > CGemRows::kBombKind) continue;
            const bool shot = gem.flags & (GemFlag::kShot | GemFlag::kBomb), bursting = gem.flags & GemFlag::kRemoving;
            // The age is capped at kBurstMs, so the alpha falls from 255 to 0 and stays there if
            // the gem is still listed after its burst. The glow fades with the same colour.
            const uint32_t faded = bursting ? std::min(frame.now - gem.removalStamp, CGemRows::kBurstMs) : 0;
            const Color color = WithAlpha(kWhite, static_cast<int>(255 - faded * 255 / CGemRows::kBurstMs));
            const Point at = origin + GemPlace(frame, row, gem.y);
            frame.Draw(at, pictures[(shot ? NotePicture::kShotGem : NotePicture::kGem) + gem.kind - 1], {}, color);

            // The glow adds light to what lies under it. Alpha blending must be set again
            // afterwards, or the next gem and whatever is drawn later would be added as well.
            CRenderSysD3D::Get().SetBlendMode(kBlendAdditive);
            frame.Draw(at - Point{14, 24}, pictures[NotePicture::kGemGlow + frame.Phase(100, 7)], {}, color);
            CRenderSysD3D::Get().SetBlendMode(kBlendAlpha);
        }
    }
}

void DrawGemOverlay(const FieldFrame& frame) {
    const float x = frame.setup.IsTilted() ? 100 : frame.setup.IsPadCentred() ? 143 : 310;
    // All parts below are placed in full-size board units and shrunk by this one matrix, so gems,
    // keys and board keep their places relative to each other.
    const Matrix small = Matrix::Scaling({0.3f, 0.3f, 1}) * MoveBy(x, frame.IsUp() ? 70 : 400);
    frame.Draw({}, frame.pictures.boards[Board::kUp], {}, kWhite, small);

    const CFrameList& keys = frame.skin.IdleKeys();
    const int keyY = LayOutKeys(frame.setup, SizeOf(keys[0]).height).y;
    for (size_t row = 0; row < CGemRows::kRowCount; ++row) {
        const int key = static_cast<int>(row);
        // The idle keys come in pairs of animation pictures: row 2 switches between 4 and 5.
        frame.Draw({kLaneStep * key - 1, keyY}, keys[2 * key + frame.Phase(300, 2)], {}, kWhite, small);
        int y = CGemRows::kBottomY;
        for (const uint8_t kind : frame.play.gems.GetPeerRow(row)) {
            if (kind >= 1 && kind <= CGemRows::kBombKind)
                frame.Draw(GemPlace(frame, row, y), frame.skin.Notes()[NotePicture::kGem + kind - 1], {}, kWhite,
                           small);
            // An empty cell takes up its height too, so the gems above a hole keep their level.
            y -= CGemRows::kGemHeight;
        }
    }
}
