/*
 * Draws each piece of furniture, and the fireworks and dressed figure beside them, as vector
 * shapes on a sketch whose picture runs from about 0 to 100 both ways with y growing downwards.
 * Every drawing function has the same signature, so one table can pair it with a name, and
 * FurnitureThings hands that table out. Shapes are painted back to front: a later call covers an
 * earlier one, so the order of the lines is part of the picture. Where the sketch's own shapes are
 * not enough, a function builds a path on the cairo context and then lets the sketch paint it. The
 * string argument is read by Outfit alone.
 */
#include <sstream>

#include "base/Gbk.h"
#include "base/Math.h"
#include "sample/theme/Things.h"

namespace {

// Colours carry their alpha in the top byte, so a literal beginning with FF is opaque.
constexpr Color kPaper = 0xFFFFF6E4, kWood = 0xFFB87840, kMetal = 0xFFD8DCE8, kGoldLeaf = 0xFFFFC233;
constexpr Color kDark = 0xFF2A2040;

using S = CSketch;

/// The sign-in stand: a lectern with the day's ticks on its board.
void SignInStand(S& s, const std::string&) {
    s.Polygon({{36, 50}, {64, 50}, {70, 90}, {30, 90}}).Body(kWood);
    s.Rect(22, 86, 56, 8, 3).Body(Darker(kWood, 0.2));
    s.Polygon({{12, 16}, {88, 16}, {82, 54}, {18, 54}}).Body();
    s.Polygon({{20, 22}, {80, 22}, {76, 48}, {24, 48}}).Body(kPaper);
    for (int tick = 0; tick < 3; ++tick) {
        const double x = 30 + tick * 15;
        // The ticks start at x 30, 45 and 60 and are 11 wide, which leaves gaps of 4. The first
        // two are green and the third grey, as a day still to come.
        s.Polygon({{x, 34}, {x + 4, 40}, {x + 11, 28}}).Line(tick < 2 ? 0xFF30A050 : 0xFFC0B8B0, 3.5);
    }
}

/// A cork board on its easel, with pinned notes.
void MessageBoard(S& s, const std::string&) {
    // The legs come first because the board, which reaches down to y 74, has to hide their tops at
    // y 70.
    for (const auto& [from, to] : std::initializer_list<std::pair<double, double>>{{30.0, 20.0}, {70.0, 80.0}})
        s.Polygon({{from, 70}, {to, 94}}).Line(kWood, 5);
    s.Rect(10, 12, 80, 62, 4).Body();
    s.Rect(16, 18, 68, 50, 2).Body(0xFFD8A868);
    const struct {
        // The corner about which the note turns, and its turn in radians; a negative turn is
        // anticlockwise.
        double x, y, turn;
        Color paper;
    } notes[] = {{22, 22, -0.1, 0xFFFFF490}, {50, 24, 0.12, 0xFFFFC8E0}, {34, 44, 0.06, 0xFFC8F0FF}};
    for (const auto& note : notes) {
        // Each note gets its own saved state. Without the restore the moves would add up, and the
        // second note would start from the first one's turned corner instead of from the sketch's
        // origin.
        cairo_save(s.Cairo());
        cairo_translate(s.Cairo(), note.x, note.y);
        cairo_rotate(s.Cairo(), note.turn);
        s.Rect(0, 0, 24, 20, 1).Body(note.paper);
        for (const double y : {8.0, 13.0}) s.Rect(4, y, 16, 1.5).Flat(0xFF8080A0);
        s.Circle(12, 2, 3).Body(0xFFE03850);
        cairo_restore(s.Cairo());
    }
}

/// A notice board on a post, with its heading and lines.
void NoticeBoard(S& s, const std::string&) {
    s.Rect(46, 60, 8, 34).Body(kWood);
    s.Rect(10, 10, 80, 56, 5).Body();
    s.Rect(16, 22, 68, 38, 2).Body(kPaper);
    s.Rect(30, 6, 40, 12, 4).Body(kGoldLeaf);
    for (double y = 30; y < 56; y += 8) s.Rect(22, y, 56, 2).Flat(0xFF9890B0);
}

/// A wall clock.
void Clock(S& s, const std::string&) {
    s.Circle(50, 50, 42).Body();
    s.Circle(50, 50, 33).Body(kPaper);
    for (int hour = 0; hour < 12; ++hour) {
        // Every third hour gets a mark 5 long instead of 3, measured inwards from radius 28. Hour
        // 0 lies at the right, not at the top, which makes no difference as the marks repeat every
        // quarter turn.
        const double a = hour * kPi / 6, r = hour % 3 ? 3 : 5;
        s.Polygon({{50 + 28 * std::cos(a), 50 + 28 * std::sin(a)},
                   {50 + (28 - r) * std::cos(a), 50 + (28 - r) * std::sin(a)}})
            .Line(kDark, 2.5);
    }
    // The long hand, 22 units, points straight up, and the short one, about 16 units, points some
    // 30 degrees below the right: the clock shows four.
    s.Polygon({{50, 50}, {50, 28}}).Line(kDark, 4);
    s.Polygon({{50, 50}, {64, 58}}).Line(kDark, 4);
    s.Circle(50, 50, 4).Flat(0xFFE03850);
}

/// The treasury: a strongbox with its dial and a heap of coins.
void Strongbox(S& s, const std::string&) {
    s.Rect(14, 18, 72, 70, 6).Body();
    s.Rect(20, 24, 60, 58, 4).Line(Lighter(s.Tint(), 0.4), 2);
    s.Circle(50, 52, 14).Body(kMetal);
    for (int spoke = 0; spoke < 4; ++spoke) {
        // The added 0.4 radians tilts the cross of spokes by about 23 degrees. Their length of 12
        // keeps them inside the dial's radius of 14.
        const double a = spoke * kPi / 2 + 0.4;
        s.Polygon({{50, 52}, {50 + 12 * std::cos(a), 52 + 12 * std::sin(a)}}).Line(kDark, 2.5);
    }
    for (const double x : {20.0, 80.0}) s.Rect(x - 4, 88, 8, 6, 2).Body(kDark);
    // The coins climb to the left, from (72, 86) through (66, 80) to (60, 74), each lying over the
    // one before.
    for (int coin = 0; coin < 3; ++coin) s.Ellipse(72 - coin * 6, 86 - coin * 6, 12, 5).Body(kGoldLeaf);
}

/// A string of coloured bulbs.
void Lights(S& s, const std::string&) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    cairo_move_to(c, 6, 30);
    cairo_curve_to(c, 30, 60, 70, 60, 94, 30);
    s.Line(kDark, 3);
    constexpr Color kBulbs[] = {0xFFFF5C9C, 0xFFFFD040, 0xFF40D0F0, 0xFF60E080, 0xFFB070FF};
    for (int bulb = 0; bulb < 5; ++bulb) {
        // The bulbs must follow the wire above. The height is exactly that of the curve, since its
        // ends are at 30 and both control points at 60; x is a close straight-line estimate. Bulb
        // 0 has t = 0.1 and hangs from (14.8, 38.1), bulb 2 has t = 0.5 and hangs from (50, 52.5).
        // Change the curve and this line together.
        const double t = (bulb + 0.5) / 5, x = 6 + 88 * t, y = 30 + 90 * t * (1 - t);
        const Color color = Mix(kBulbs[bulb], s.Tint(), 0.25);
        // The glow goes under the bulb. Both sit 12 below the wire, so the bulb's top, 10 above
        // its centre, just clears it.
        s.Canvas().Glow(x, y + 12, 14, WithAlpha(color, 150));
        s.Ellipse(x, y + 12, 7, 10).Body(color);
    }
}

/// A square of lit floor tiles, seen from above at a slant.
void DanceFloor(S& s, const std::string&) {
    // Maps the floor's unit square to a flat diamond: (0, 0) is the far corner at (50, 30), (1, 0)
    // the right one at (92, 58), (0, 1) the left one at (8, 58) and (1, 1) the near one at (50,
    // 86).
    const auto corner = [](double u, double v) { return std::pair{50 + (u - v) * 42, 30 + (u + v) * 28}; };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double u = column / 3.0, v = row / 3.0, step = 1 / 3.0;
            cairo_new_path(s.Cairo());
            for (const auto& [du, dv] :
                 std::initializer_list<std::pair<double, double>>{{0.0, 0.0}, {step, 0.0}, {step, step}, {0.0, step}}) {
                const auto [x, y] = corner(u + du, v + dv);
                // After cairo_new_path there is no current point, so the first cairo_line_to acts
                // as a move and needs no case of its own.
                cairo_line_to(s.Cairo(), x, y);
            }
            cairo_close_path(s.Cairo());
            // Neighbouring tiles differ in the parity of row plus column, which gives a
            // chequerboard with the lighter shade at all four corners.
            s.Body((row + column) % 2 ? s.Tint() : Lighter(s.Tint(), 0.55));
        }
    }
}

void Speaker(S& s, const std::string&) {
    s.Rect(22, 8, 56, 84, 6).Body(kDark);
    s.Circle(50, 30, 12).Body(s.Tint());
    s.Circle(50, 30, 5).Flat(kDark);
    s.Circle(50, 66, 20).Body(s.Tint());
    s.Circle(50, 66, 8).Flat(kDark);
}

void Fireworks(S& s, const std::string&) {
    const struct {
        double x, y, r;
        Color color;
    } bursts[] = {{36, 36, 24, s.Tint()}, {70, 58, 18, 0xFFFFD040}, {66, 22, 12, 0xFF40D0F0}};
    for (const auto& burst : bursts) {
        cairo_new_path(s.Cairo());
        for (int ray = 0; ray < 12; ++ray) {
            const double a = ray * kPi / 6;
            // Each ray starts at 0.3 of the radius, which leaves the middle open: for the first
            // burst it runs from 7.2 to 24 units out. The moves keep the rays apart in one path,
            // so a single stroke paints all twelve.
            cairo_move_to(s.Cairo(), burst.x + burst.r * 0.3 * std::cos(a), burst.y + burst.r * 0.3 * std::sin(a));
            cairo_line_to(s.Cairo(), burst.x + burst.r * std::cos(a), burst.y + burst.r * std::sin(a));
        }
        s.Line(Lighter(burst.color, 0.4), 3.5);
        s.Canvas().Glow(burst.x, burst.y, burst.r * 0.6, WithAlpha(burst.color, 200));
    }
    s.Polygon({{30, 94}, {34, 70}}).Line(0xFFFF8A3D, 3);
}

/// A figure in an outfit. The caption gives its colours, as eight hexadecimal digits each: hair, top, bottom, shoes,
/// and "m" or "f" first for its build; the top is also the tint.
void Outfit(S& s, const std::string& caption) {
    std::istringstream words(caption);
    std::string build;
    words >> build;
    // The colours for a caption that leaves some out, in the caption's order: hair, top, bottom,
    // shoes.
    Color colors[4] = {0xFF6A4028, s.Tint(), 0xFF3050A0, kWhite};
    for (Color& color : colors) {
        std::string hex;
        // Running out of words is no error. With "f" and two colours, hair and top are replaced
        // while bottom and shoes keep their defaults. A word that is there but does not parse is
        // refused below.
        if (!(words >> hex)) break;
        const auto argb = ParseInt(hex, 16);
        if (!argb) ThrowError("Paint", "an outfit has no colour \"%s\"", hex);
        color = static_cast<Color>(*argb);
    }
    const auto [hair, top, bottom, shoes] = colors;
    // Anything but "m", an empty caption included, draws the other build.
    const bool male = build == "m";
    constexpr Color kSkin = 0xFFFFE0CC;
    // Drawn from 0 to 100 and shrunk a little, so that its edges stay inside.
    cairo_translate(s.Cairo(), 50, 50);
    // Scaling about the centre (50, 50) takes 0 to 4 and 100 to 96. It holds for all that is drawn
    // below.
    cairo_scale(s.Cairo(), 0.92, 0.92);
    cairo_translate(s.Cairo(), -50, -50);
    // Legs and shoes.
    if (male) {
        for (const double x : {40.0, 52.0}) s.Rect(x, 56, 9, 33, 3).Body(bottom);
    } else {
        for (const double x : {42.0, 51.0}) s.Rect(x, 64, 7, 26, 3).Body(kSkin);
        // The skirt is painted after the legs to cover their tops, from y 64 to 72.
        s.Polygon({{38, 52}, {62, 52}, {70, 72}, {30, 72}}).Body(bottom);
    }
    for (const double x : {44.5, 56.5}) s.Ellipse(x - (male ? 0 : 1), 91, 7, 3.5).Body(shoes);
    // Arms, body, head.
    for (const double side : {-1.0, 1.0}) s.Rect(50 + side * 17 - 4, 30, 8, 26, 4).Body(top);
    s.Polygon({{36, 28}, {64, 28}, {62, male ? 58.0 : 54.0}, {38, male ? 58.0 : 54.0}}).Body(top);
    s.Rect(46, 22, 8, 8).Flat(kSkin);
    s.Circle(50, 16, 10).Body(kSkin);
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    // cairo_arc runs towards growing angles, so from pi to 0 it passes over the crown and not
    // under the chin. Closed at once, this is a short cap of hair.
    cairo_arc(c, 50, 14, 11, kPi, 0);
    if (!male) {
        // Long hair goes on from the arc's right end: down the outside to y 34, up the inside,
        // across the forehead at y 16 and down the left side, so that the face stays free.
        cairo_line_to(c, 62, 34);
        cairo_line_to(c, 57, 34);
        cairo_line_to(c, 57, 16);
        cairo_line_to(c, 43, 16);
        cairo_line_to(c, 43, 34);
        cairo_line_to(c, 38, 34);
    }
    cairo_close_path(c);
    s.Body(hair);
    for (const double x : {46.0, 54.0}) s.Circle(x, 18, 1.3).Flat(kDark);
}

// The third member is set for the one function here that reads its string.
constexpr ThingKind kThings[] = {
    {"signin", SignInStand},    {"messageboard", MessageBoard}, {"noticeboard", NoticeBoard},
    {"clock", Clock},           {"strongbox", Strongbox},       {"lights", Lights},
    {"dancefloor", DanceFloor}, {"speaker", Speaker},           {"fireworks", Fireworks},
    {"outfit", Outfit, true},
};

}  // namespace

// The span points into a constant table of static storage, so it stays valid as long as the
// program runs.
std::span<const ThingKind> FurnitureThings() {
    return kThings;
}
