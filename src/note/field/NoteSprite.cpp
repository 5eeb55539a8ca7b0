/*
 * Draws one picture of a note for the player's scroll direction, with whatever the active item or
 * the room's ring does to it. DrawNoteSprite settles the position and colour, draws drum notes
 * directly and hands the others to a short-lived CNotePainter. The painter cuts the picture into
 * bands on the tilted board, then offers each band to the item, the leaning board, the ring and
 * the plain drawing, in an order that the scroll direction can change. The level of the cap marks
 * is a global that outlives the painters.
 */
#include "note/field/NoteSprite.h"

#include "data/room/Rings.h"
#include "system/render/PictureStrips.h"

namespace {

constexpr int kFadeRows = 200;

int g_capMarkLevel = 0;

/// Rows of a note's picture. The tilted board cuts a note in two where its fade ends.
struct Band {
    float y;
    Rect source;
    CornerColors colors;
    // True if the band has all the rows of the note's source. FitBody may change only such a band.
    bool whole;
};

// Keeps references to the frame and the note, so both must outlive it. It is made for a single
// Draw.
class CNotePainter {
public:
    CNotePainter(const FieldFrame& frame, const NoteSprite& note) : m_frame(frame), m_note(note) {
        const Size size = SizeOf(note.picture);
        m_nPictureHeight = size.height;
        // The centre comes from the full picture, while m_fHeight is the height of the source
        // rows, which for a long body can differ.
        m_centre = {note.x + static_cast<float>(size.width) / 2, note.y + static_cast<float>(size.height) / 2};
        m_fHeight = static_cast<float>(note.source.Height());
        // Lanes are 69 apart and start at -1, so 1.5 is added before the division: x = -1 gives 0,
        // 68 gives 1, 137 gives 2 and 206 gives 3.
        m_nLane = static_cast<int>((note.x - (frame.setup.IsPadCentred() ? 243.0f : 0.0f) + 1.5f) / 69);
    }

    void Draw() const {
        // FitBody divides by this height, so a picture without rows must stop here.
        if (m_nPictureHeight == 0) return;
        if (m_frame.setup.IsTilted() && m_note.y < kFadeRows) DrawFading();
        else DrawBand(Whole());
    }

private:
    Band Whole() const { return {m_note.y, m_note.source, AllCorners(m_note.color), true}; }
    bool IsBody() const { return m_note.piece == NotePiece::Body; }
    uint32_t SecondRing() const { return m_frame.play.ringOptions & 0xFFFF0000; }
    PictureStrips Strips(const Band& band) const { return {0, m_note.x, band.y, m_note.picture, band.source}; }

    void Put(const Band& band, const Matrix& corners = {}) const {
        m_frame.sprite.DrawPictureTransformed(m_note.x, band.y, m_note.picture, band.source, band.colors, corners);
    }

    // Splits the note at row 200, because a band's colours run evenly from its top to its bottom
    // and one band couldn't fade and then stay solid. A note of 100 rows at y = 150 gives an upper
    // band of source rows 0 to 50, with alpha from 191 to full, and a lower band of rows 50 to 100
    // at y = 200.
    void DrawFading() const {
        const int top = static_cast<int>(m_note.y), bottom = static_cast<int>(m_note.y + m_fHeight);
        if (bottom < 0) return;

        const auto fade = [&](int row) {
            return row >= kFadeRows ? m_note.color : WithAlpha(m_note.color, std::max(row, 0) * 255 / kFadeRows);
        };
        // The source row that falls on screen row 0. For a note at y = -40 whose source starts at
        // 0 it is 40, so the 40 rows above the screen are cut off.
        const int rowZero = m_note.source.top - top;
        Band upper = Whole(), lower = Whole();
        upper.y = std::max(m_note.y, 0.0f);
        upper.source.top = std::max(m_note.source.top, rowZero);
        upper.source.bottom = std::min(m_note.source.bottom, rowZero + kFadeRows);
        upper.colors = {fade(top), fade(top), fade(bottom), fade(bottom)};
        upper.whole = upper.source == m_note.source;
        // After false the ring has drawn the whole note, and a lower band would draw part of it
        // again.
        if (!DrawBand(upper) || bottom <= kFadeRows) return;

        lower.y = kFadeRows;
        lower.source.top = rowZero + kFadeRows;
        lower.whole = false;
        DrawBand(lower);
    }

    /// False if it has dealt with the whole note.
    bool DrawBand(const Band& band) const {
        const bool down = m_frame.setup.direction == NoteDirection::Down;
        const bool ringFirst = down && SecondRing() != 0;
        // When notes fall and a second ring is set, the ring comes before the item kinds from
        // kSwayVariant on; lower kinds still go first.
        if (!(ringFirst && m_frame.item.kind >= Attack::kSwayVariant) && DrawAttacked(band)) return true;

        if (m_frame.setup.IsLean() && !ringFirst) {
            DrawLeaning(band);
        } else if (SecondRing() != 0) {
            // The ring works from the whole note rather than this band, hence the false for
            // DrawFading.
            DrawThroughRing();
            return false;
        } else {
            Put(band, down && m_note.capMark ? CapStretch() : Matrix{});
        }
        return true;
    }

    /// False if the active item leaves this picture alone.
    bool DrawAttacked(Band band) const {
        // The band is a copy, since some effects give it new colours or source rows before it is
        // drawn.
        const ActiveItem& item = m_frame.item;
        const bool plain = m_note.piece == NotePiece::Plain;
        const uint32_t inSecond = item.age % 1000;
        // Goes from 0 up to 1 at 500 and back to 0 at 1000, then starts again.
        const auto pulse = [&] { return std::sin(static_cast<float>(inSecond) * kPi / 1000); };
        const auto sway = [&] { return item.SwayOffset(m_frame.setup.IsPadCentred()); };

        Matrix corners;
        switch (item.kind) {
        case Attack::kRock:
            // With false, DrawBand goes on to draw the piece as if there were no item.
            if (!plain) return false;
            // A triangle wave of an eighth of a turn either way, twice a second.
            corners = About(m_centre,
                            Matrix::RotationZ(std::asin(std::sin(static_cast<float>(inSecond) * 4 * kPi / 1000)) / 2));
            break;
        case Attack::kSway:
        case Attack::kSwayVariant: corners = MoveBy(sway(), 0); break;
        case Attack::kDiagonalSway: corners = MoveBy(sway(), sway()); break;
        case Attack::kVariableSpeed: corners = VarySpeed(band); break;
        case Attack::kPulse:
            // A body pulses in width alone, so that its ends stay with the head and tail.
            // VarySpeed may also change the band's rows, so it has to run before Put.
            corners = About(m_centre, Matrix::Scaling({pulse(), IsBody() ? 1 : pulse(), 1})) * VarySpeed(band);
            break;
        case Attack::kFlicker: {
            const int rise = static_cast<int>(inSecond * 510 / 1000);
            // Alpha climbs to 255 at half a second and falls again: 250 gives 127, 500 gives 255
            // and 750 gives 128. The mask leaves red, green and blue as they are.
            band.colors = AllCorners(m_note.color & WithAlpha(kWhite, std::min(rise, 510 - rise)));
            break;
        }
        case Attack::kWave:
            // A body is long enough to bend, so it is drawn in strips that each get their own
            // shift. Other pieces move as one: at y = 127 the sine is 1 and the shift is 30.
            if (IsBody()) {
                DrawPictureWaveStrips(Strips(band), m_note.color, {30, -67, 200});
                return true;
            }
            corners = MoveBy(30 * std::sin((m_note.y - 27) * kPi / 200), 0);
            break;
        case Attack::kHideUpper:
        case Attack::kHideLower:
            DrawPictureFadeStrips(Strips(band), m_note.color, 300, item.kind == Attack::kHideUpper ? 200 : 400);
            return true;
        case Attack::kUnevenSpeed:
        case Attack::kUnevenVariant: corners = UnevenSpeed(band); break;
        case Attack::kSlant:
            if (m_frame.IsUp() && m_note.y < 27) return false;
            corners = MoveBy(-Slant(), 0);
            break;
        case Attack::kZoom: corners = item.ZoomAbout(m_centre.x); break;
        case Attack::kSqueeze:
            if (!plain) return false;
            corners = About(m_centre, Matrix::Scaling({1, pulse(), 1}));
            break;
        default: return false;
        }
        Put(band, corners);
        return true;
    }

    /// Gives a body a new length and keeps its pattern anchored at its lower end.
    void FitBody(Band& band, float top, float bottom) const {
        // A band cut by the fade has just part of the body's rows, and the full length would be
        // wrong for it.
        if (!band.whole) return;
        const auto rest =
            static_cast<uint32_t>(static_cast<int>(bottom - top)) % static_cast<uint32_t>(m_nPictureHeight);
        band.source.top = m_nPictureHeight - static_cast<int>(rest);
        band.source.bottom = band.source.top + static_cast<int>(bottom) - static_cast<int>(top);
    }

    // Shifts a note by up to 20 rows in a wave 200 rows long, so that it seems to hurry and then
    // linger: at y = 77 it is 20 lower, at y = 177 it is 20 higher. The ends of a body shift
    // separately, which changes its length.
    Matrix VarySpeed(Band& band) const {
        const auto lag = [](float row) { return 20 * std::sin(row * kPi / 100); };
        if (!IsBody()) return MoveBy(0, lag(m_note.y - 27));
        const float shift = lag(m_note.y - 67), bottom = m_note.y + m_fHeight;
        FitBody(band, m_note.y + shift, bottom + lag(bottom - 67));
        return MoveBy(0, shift);
    }

    // Past a set row a note runs ahead by a share that depends on its lane. In lane 0 a plain note
    // at y = 180 is 80 past row 100 and is drawn 40 lower; lane 1 has no gain and keeps its speed.
    Matrix UnevenSpeed(Band& band) const {
        constexpr float kGain[] = {0.5f, 0, 0.3f, 1};
        const bool known = m_nLane >= 0 && m_nLane <= 3;
        const float gain = known ? kGain[m_nLane] : 1;
        const auto lead = [&](float past) { return gain * std::max(past, 0.0f); };
        if (!IsBody()) return MoveBy(0, lead(m_note.y - 100));
        const float shift = lead(m_note.y - 140), bottom = m_note.y + m_fHeight;
        FitBody(band, m_note.y + shift, bottom + (known ? lead(bottom - 139) : 0));
        return MoveBy(0, shift);
    }

    /// How far left of its lane the note is.
    float Slant() const {
        constexpr float kBodyLead[] = {0, 10, 13, 15};
        // Tails stay in their lane. The range check also guards the kBodyLead lookup below.
        if (m_note.piece == NotePiece::Tail || m_nLane < 0 || m_nLane > 3) return 0;
        const float slope = static_cast<float>(m_nLane) / 7;
        // The shift grows with the distance from the judge end: in lane 2, a plain note at y = 167
        // is 140 rows past 27 and lies 40 to the left. Lane 0 has slope 0 and stays straight.
        if (m_frame.IsUp()) return slope * std::max(m_note.y - 27 - (IsBody() ? 79.0f : 0.0f), 0.0f);
        const float offset = slope * (kNotePlaneHeight - m_fHeight - m_note.y);
        return IsBody() ? std::max(offset - kBodyLead[m_nLane], 0.0f) : offset;
    }

    void DrawLeaning(const Band& band) const {
        const LeanState& lean = m_frame.play.lean.State();
        // Until the lean has settled, notes are drawn at half size, but a lean body keeps its full
        // height.
        if (!lean.settled) return Put(band, About(m_centre, Matrix::Scaling({0.5f, m_note.leanBody ? 1 : 0.5f, 1})));
        if (!lean.animating || lean.phase != 1) return Put(band);

        // The notes grow out of the middle of the panel that has just arrived.
        const int x = static_cast<int>(m_note.x);
        // These are the exact x positions of the four lanes, cut to whole numbers. A note at any
        // other x grows without moving inwards.
        const float inwards = x == -1 || x == 68 ? 60.0f : x == 137 || x == 206 ? -40.0f : 0.0f;
        Put(band, About(m_centre, Matrix::Scaling({1 + lean.scale, 1 + lean.scale, 1})) * MoveBy(inwards, 0));
    }

    // Scales about the centre: level 0 flattens the mark to nothing, 1 is its own height and 5 is
    // five times that.
    Matrix CapStretch() const { return About(m_centre, Matrix::Scaling({1, static_cast<float>(g_capMarkLevel), 1})); }

    void DrawThroughRing() const {
        using Rows = std::array<Vec2, 3>;  // first and last row, by direction: up, tilted, down
        const auto line = static_cast<float>(m_frame.setup.JudgeLineY());
        Rows rows;
        // A second ring with any other value leaves the note undrawn.
        if (SecondRing() == Ring::kSecondA) rows = {{{250, 600}, {0, 425}, {0, 350}}};
        else if (SecondRing() == Ring::kSecondB) rows = {{{0, 300}, {275, 600}, {250, line}}};
        else if (SecondRing() == Ring::kSecondC) rows = {{{200, 450}, {225, 425}, {150, 350}}};
        else return;

        // The direction is used as the index, so the columns above must keep the order of
        // NoteDirection.
        const Vec2 visible = rows.at(static_cast<size_t>(m_frame.setup.direction));
        const Matrix stretch = CapStretch();
        DrawPictureRangeStrips(Strips(Whole()), m_note.color, visible.x, visible.y,
                               m_note.capMark ? &stretch : nullptr);
    }

    const FieldFrame& m_frame;
    const NoteSprite& m_note;
    Vec2 m_centre;
    float m_fHeight;
    int m_nPictureHeight;
    int m_nLane;
};

}  // namespace

// Body, head and tail groups follow each other in the list, in the order of NotePiece, which the
// cast relies on. With four lanes, 16 to 31 is Body, 32 to 47 Head and 48 to 63 Tail, and the rest
// is Plain; the drum has 12 to 19, 20 to 27 and 28 to 35.
NotePiece PieceOf(PlayMode mode, int pictureIndex) {
    const bool wide = mode == PlayMode::SixKey || mode == PlayMode::Kelpo;
    const int first = mode == PlayMode::Drum ? 12 : wide ? 24 : 16;
    const int size = mode == PlayMode::Drum ? 8 : first;
    if (pictureIndex < first || pictureIndex >= first + 3 * size) return NotePiece::Plain;
    return static_cast<NotePiece>(1 + (pictureIndex - first) / size);
}

void DrawNoteSprite(const FieldFrame& frame, NoteSprite note) {
    constexpr Color kGrey = 0xFF808080;
    // Mirrors the top edge for rising notes. This has to come before the painter, whose fades and
    // shifts work on the final row.
    if (frame.IsUp()) note.y = static_cast<float>(kNotePlaneHeight - note.source.Height()) - note.y;
    // The mask removes blue and lets green rise and fall, so a white note goes between red and
    // yellow.
    if (frame.play.noteBlink) note.color &= Argb(255, 255, SlowPulse(frame.now), 0);
    if (frame.setup.playMode == PlayMode::Drum) {
        frame.sprite.DrawPictureTransformed(note.x, note.y, note.picture, note.source, AllCorners(note.color),
                                            DrumMatrix());
        return;
    }
    // Replaces the colour outright, so a grey note doesn't blink. Drum notes have left before this
    // point.
    if (!note.bright) note.color = kGrey;
    CNotePainter(frame, note).Draw();
}

void StepCapMarkLevel(bool up) {
    g_capMarkLevel = std::clamp(g_capMarkLevel + (up ? 1 : -1), 0, 5);
}

int CapMarkLevel() {
    return g_capMarkLevel;
}
