/*
 * Draws the many small items, from tools, cards and sweets to materials and prizes, as layered
 * vector shapes on a sketch of about 100 by 100 units with y growing downwards. Each item is a
 * function of the sketch and a mark, and ItemThings hands out the table that pairs these functions
 * with their names. The sketch's tint gives an item its own colour, often lightened or darkened
 * for the details, so one shape can serve for several items. Shapes are painted from back to
 * front, which makes the order of calls matter. Tilted items are drawn upright round the origin
 * inside a cairo_save and cairo_restore pair, so that the turn ends with them.
 */
#include "base/Math.h"
#include "sample/theme/Things.h"

namespace {

// The unnamed namespace keeps these constants and functions to this file, so kWood can have
// another shade here than in the furniture's file.
constexpr Color kPaper = 0xFFFFF6E4, kWood = 0xFFC8884C, kMetal = 0xFFD8DCE8, kGoldLeaf = 0xFFFFC233;
constexpr Color kLeaf = 0xFF3FB860, kBrown = 0xFF8A5030, kDark = 0xFF2A2040;

using S = CSketch;

// A centre and a size, for the items that scatter circles or stars from a list.
struct Dot {
    double x, y, r;
};

// Tools.

void Horn(S& s, const std::string&) {
    // The handle is painted before the cone, whose lower edge hides its top.
    s.Rect(26, 58, 12, 26, 5).Body(kDark);
    s.Polygon({{14, 42}, {28, 40}, {78, 14}, {78, 86}, {28, 60}, {14, 58}}).Body();
    s.Ellipse(78, 50, 9, 36).Body(Lighter(s.Tint(), 0.45));
    s.Ellipse(78, 50, 4, 24).Flat(Darker(s.Tint(), 0.5));
    s.Shine(46, 38, 12, 4);
}

// The pencil lies along the x axis with its point to the right, and an eighth of a turn
// anticlockwise lifts the point to the upper right.
void Pencil(S& s, const std::string&) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), -kPi / 4);
    s.Rect(-34, -10, 56, 20, 2).Body();
    s.Rect(-44, -10, 12, 20, 4).Body(0xFFFF9CB8);
    s.Polygon({{22, -10}, {42, 0}, {22, 10}}).Body(0xFFF0C890);
    // The lead fits the wooden cone exactly: the cone narrows from 10 to 0 between x 22 and 42, so
    // at x 35 its half-width is 10 * 7 / 20 = 3.5. Move one and the other must follow.
    s.Polygon({{35, -3.5}, {42, 0}, {35, 3.5}}).Flat(Darker(s.Tint(), 0.3));
    s.Rect(-30, -6, 50, 4, 2).Flat(0x50FFFFFF);
    cairo_restore(s.Cairo());
}

/// A card with its mark: the many cards of the bag differ by colour and mark.
void Card(S& s, const std::string& mark) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), -0.12);
    s.Rect(-38, -28, 76, 56, 8).Body();
    s.Rect(-32, -22, 64, 44, 5).Line(Lighter(s.Tint(), 0.6), 2);
    s.Rect(-38, -28, 76, 14, 8).Flat(0x38FFFFFF);
    // The mark is drawn before the restore, so it tilts with the card.
    s.Symbol(mark, {-26, -18, 52, 36});
    cairo_restore(s.Cairo());
}

void Ticket(S& s, const std::string& mark) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    cairo_move_to(c, 10, 26);
    cairo_line_to(c, 90, 26);
    // The notch needs the negative arc: from the upper point (90, 42) it passes through (82, 50)
    // inside the ticket to (90, 58). A plain cairo_arc would bulge outwards instead. The left edge
    // does the same in mirror image.
    cairo_arc_negative(c, 90, 50, 8, -kPi / 2, kPi / 2);
    cairo_line_to(c, 90, 74);
    cairo_line_to(c, 10, 74);
    cairo_arc_negative(c, 10, 50, 8, kPi / 2, -kPi / 2);
    cairo_close_path(c);
    s.Body();
    // Five short dashes mark the tear line at x 66, just right of the mark's box, which ends at x
    // 62.
    for (double y = 32; y < 72; y += 8) s.Rect(66, y, 2.5, 4).Flat(0x90FFFFFF);
    s.Symbol(mark, {18, 32, 44, 36});
}

/// A piece of a picture puzzle: a square with a knob at its top and right, a socket at its left, and its mark.
void Jigsaw(S& s, const std::string& mark) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    cairo_move_to(c, 18, 26);
    // The angles grow from 135 degrees over the top to 45, three quarters of a circle. Its ends
    // lie almost on the top edge at y 26, so the knob joins the edge without a visible step.
    cairo_arc(c, 50, 19, 10, kPi * 0.75, kPi * 0.25);
    cairo_line_to(c, 80, 26);
    cairo_arc(c, 86, 55, 9, -kPi * 0.75, kPi * 0.75);
    cairo_line_to(c, 80, 88);
    cairo_line_to(c, 18, 88);
    // The socket runs backwards through angle 0, so it cuts into the piece as far as x 24. This
    // arc's centre lies outside the left edge.
    cairo_arc_negative(c, 14, 57, 10, kPi / 3, -kPi / 3);
    cairo_close_path(c);
    s.Body();
    s.Rect(24, 32, 24, 8, 4).Flat(0x48FFFFFF);
    s.Symbol(mark, {26, 42, 48, 40});
}

void Radar(S& s, const std::string&) {
    s.Polygon({{40, 80}, {60, 80}, {66, 92}, {34, 92}}).Body(kMetal);
    s.Circle(50, 44, 36).Body(Darker(s.Tint(), 0.55));
    // The rings stand at one and two thirds of the dish's radius of 36.
    for (const double r : {12.0, 24.0}) s.Circle(50, 44, r).Line(WithAlpha(s.Tint(), 200), 2);
    // The sweep starts at the centre and has its other two corners at the rim. The larger blip
    // below lies inside it, the smaller one outside.
    s.Polygon({{50, 44}, {50, 8}, {78, 22}}).Flat(WithAlpha(Lighter(s.Tint(), 0.3), 150));
    s.Circle(64, 30, 4).Flat(Lighter(s.Tint(), 0.7));
    s.Circle(36, 58, 3).Flat(Lighter(s.Tint(), 0.7));
}

void Banner(S& s, const std::string& mark) {
    for (const double x : {14.0, 86.0}) s.Rect(x - 3, 14, 6, 76, 3).Body(kWood);
    // An entry of six numbers is a curve, two control points and an end; one of two numbers is a
    // straight line. The lower edge repeats the upper one's wave 38 units further down, in the
    // opposite direction, so the cloth keeps its height.
    s.Outline({17, 22}, {{40, 14, 60, 30, 83, 22}, {83, 60}, {60, 68, 40, 52, 17, 60}}).Body();
    // Without a mark the banner still gets a decoration, three stars.
    if (mark.empty()) {
        for (const double x : {32.0, 50.0, 68.0}) s.Star(x, 41, 7).Flat(kGoldLeaf);
    } else {
        s.Symbol(mark, {30, 26, 40, 30});
    }
}

void Letter(S& s, const std::string& mark) {
    s.Rect(12, 26, 76, 52, 5).Body();
    s.Polygon({{12, 28}, {50, 58}, {88, 28}}).Line(Darker(s.Tint(), 0.4), 2.5);
    s.Polygon({{12, 78}, {40, 52}}).Line(Darker(s.Tint(), 0.3), 1.5);
    s.Polygon({{88, 78}, {60, 52}}).Line(Darker(s.Tint(), 0.3), 1.5);
    // The seal is there only to carry the mark, so a letter without one ends here.
    if (mark.empty()) return;
    s.Circle(50, 56, 17).Body(kGoldLeaf);
    s.Symbol(mark, {38, 45, 24, 22});
}

void Paper(S& s, const std::string&) {
    // A second sheet, 6 to the right and 4 down, is drawn first so that it shows as an edge behind
    // the upper one.
    s.Rect(24, 16, 56, 70, 3).Body(Darker(kPaper, 0.1));
    s.Rect(18, 12, 56, 70, 3).Body(kPaper);
    for (double y = 28; y < 76; y += 9) s.Rect(26, y, 40, 1.6).Flat(WithAlpha(s.Tint(), 200));
    s.Heart(60, 64, 12).Body();
}

void LuckyBag(S& s, const std::string& mark) {
    s.Outline({36, 30}, {{6, 46, 10, 90, 50, 90}, {90, 90, 94, 46, 64, 30}}).Body();
    s.Polygon({{34, 30}, {28, 12}, {50, 22}, {72, 12}, {66, 30}}).Body();
    // The gold tie covers the seam at y 30, where the bag and its gathered neck meet.
    s.Rect(32, 26, 36, 8, 4).Body(kGoldLeaf);
    s.Circle(50, 62, 17).Body(kGoldLeaf);
    // The mark is set as text here, not as a symbol. Its box has the same centre as the gold disc,
    // (50, 62).
    s.Canvas().Text(mark, {38, 50, 24, 24}, 24).Fill(Darker(s.Tint(), 0.3));
}

void Gift(S& s, const std::string&) {
    s.Rect(16, 44, 68, 44, 4).Body();
    s.Rect(12, 32, 76, 16, 4).Body(Lighter(s.Tint(), 0.2));
    // The ribbon comes after box and lid because it runs over both; the bow's loops follow, and
    // the knot covers the place where they meet.
    s.Rect(44, 32, 12, 56).Body(kGoldLeaf);
    s.Ellipse(38, 26, 12, 8).Body(kGoldLeaf);
    s.Ellipse(62, 26, 12, 8).Body(kGoldLeaf);
    s.Circle(50, 28, 5).Body(kGoldLeaf);
}

void Chest(S& s, const std::string&) {
    s.Rect(14, 46, 72, 40, 4).Body(kWood);
    // One curve makes the lid. With its control points at y 18 it rises to about y 25.5, not to
    // 18.
    s.Outline({14, 48}, {{14, 18, 86, 18, 86, 48}}).Body(Lighter(kWood, 0.1));
    for (const double x : {24.0, 70.0}) s.Rect(x, 26, 6, 60).Body(s.Tint());
    // The rim is painted over the straps and the joint of lid and box, and the lock over the rim.
    s.Rect(14, 44, 72, 6).Body(s.Tint());
    s.Rect(43, 46, 14, 16, 3).Body(kGoldLeaf);
    s.Circle(50, 53, 2.5).Flat(kDark);
}

void Snowflake(S& s, const std::string&) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    for (int arm = 0; arm < 6; ++arm) {
        const double a = arm * kPi / 3, ca = std::cos(a), sa = std::sin(a);
        // Turns a place given along and beside an arm into picture coordinates. For arm 0, which
        // points right, at(32, 10) is (82, 60); the other arms repeat it at steps of 60 degrees.
        const auto at = [&](double along, double side) {
            return std::pair{50 + along * ca - side * sa, 50 + along * sa + side * ca};
        };
        const auto line = [&](std::pair<double, double> from, std::pair<double, double> to) {
            cairo_move_to(c, from.first, from.second);
            cairo_line_to(c, to.first, to.second);
        };
        line(at(0, 0), at(40, 0));
        line(at(22, 0), at(32, 10));
        line(at(22, 0), at(32, -10));
    }
    // The same path is stroked twice, dark at 11 and light at 6, which leaves a dark rim of 2.5 on
    // either side. In the other order the dark stroke would cover the light one.
    s.Line(0xF0180C30, 11).Line(Lighter(s.Tint(), 0.5), 6);
    s.Circle(50, 50, 7).Body();
}

void Certificate(S& s, const std::string& mark) {
    s.Rect(16, 16, 68, 60, 4).Body(kPaper);
    s.Rect(22, 22, 56, 48, 2).Line(s.Tint(), 2);
    for (double y = 32; y < 56; y += 8) s.Rect(30, y, 40, 1.8).Flat(0xFFB0A090);
    // The ribbon's tails come before the round seal, which hides their upper end. The mark's box
    // is centred on the seal at (64, 70).
    s.Polygon({{58, 72}, {56, 94}, {64, 88}, {72, 94}, {70, 72}}).Body();
    s.Circle(64, 70, 12).Body();
    s.Symbol(mark, {56, 62, 16, 16});
}

void Shield(S& s, const std::string&) {
    // The outline runs clockwise from the top point, and its left half mirrors the right one about
    // x 50: a control point at 86 has its partner at 14. Change them in pairs.
    s.Outline({50, 10},
              {{64, 18, 76, 18, 84, 18}, {86, 58, 74, 80, 50, 92}, {26, 80, 14, 58, 16, 18}, {24, 18, 36, 18, 50, 10}})
        .Body();
    s.Star(50, 48, 18).Body(kGoldLeaf);
}

void Wardrobe(S& s, const std::string&) {
    s.Rect(18, 10, 64, 80, 4).Body(kWood);
    // The doors end at x 49 and begin again at 51, and the darker wood between them is the gap.
    s.Rect(23, 16, 26, 64, 2).Body(Lighter(kWood, 0.2));
    s.Rect(51, 16, 26, 64, 2).Body(Lighter(kWood, 0.2));
    for (const double x : {44.0, 56.0}) s.Circle(x, 48, 3).Body(kGoldLeaf);
    s.Circle(74, 76, 13).Body();
    // The two bars cross at (74, 76), the centre of the round badge, and make its plus sign.
    s.Rect(67, 74.5, 14, 3).Flat(kWhite);
    s.Rect(72.5, 69, 3, 14).Flat(kWhite);
}

void Cheer(S& s, const std::string&) {
    // The glow is painted before the turn, so its place is given in picture coordinates, near the
    // upper right half of the stick where the light is.
    s.Canvas().Glow(62, 38, 34, WithAlpha(Lighter(s.Tint(), 0.4), 170));
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), kPi / 4);
    s.Rect(-9, -40, 18, 56, 9).Body(Lighter(s.Tint(), 0.3));
    // The grip begins at y 14, two units before the light ends, and covers its lower end.
    s.Rect(-7, 14, 14, 28, 4).Body(kDark);
    s.Rect(-4, -34, 4, 40, 2).Flat(0x90FFFFFF);
    cairo_restore(s.Cairo());
}

// Food and flowers.

void Fruit(S& s, const std::string&) {
    s.Circle(50, 58, 30).Body();
    s.Polygon({{50, 30}, {54, 14}}).Line(kBrown, 5);
    s.Ellipse(64, 20, 12, 6).Body(kLeaf);
    s.Shine(38, 46, 9, 6);
}

/// Petals round a heart, in the colours given in turn.
void Flower(S& s, int petals, double length, double width, std::initializer_list<Color> colors,
            Color heart = 0xFFFFD23C) {
    // The colours repeat when there are more petals than colours. The list must not be empty, as
    // its size is the divisor.
    const auto color = [&](int petal) { return colors.begin()[static_cast<size_t>(petal) % colors.size()]; };
    for (int petal = 0; petal < petals; ++petal) {
        // Petal 0 points straight up and the others follow clockwise, so the order of the colours
        // decides where each one lands.
        const double angle = -kPi / 2 + 2 * kPi * petal / petals;
        cairo_save(s.Cairo());
        // The petal's centre lies at 0.55 of the length and its half-length is 0.62, so it reaches
        // from just behind the middle to 1.17 times the length. A length of 34 ends 39.8 from the
        // centre, and one above about 42 would leave the picture.
        cairo_translate(s.Cairo(), 50 + std::cos(angle) * length * 0.55, 50 + std::sin(angle) * length * 0.55);
        cairo_rotate(s.Cairo(), angle);
        s.Ellipse(0, 0, length * 0.62, width).Body(color(petal));
        cairo_restore(s.Cairo());
    }
    // Painted after the petals, the heart hides their inner ends, which overlap at the middle.
    s.Circle(50, 50, 10).Body(heart);
    for (int dot = 0; dot < 6; ++dot) {
        const double angle = 2 * kPi * dot / 6;
        s.Circle(50 + 5 * std::cos(angle), 50 + 5 * std::sin(angle), 1.6).Flat(0xFFB86A10);
    }
}

/// A plum blossom: five round petals in its tint.
void Blossom(S& s, const std::string&) {
    Flower(s, 5, 34, 15, {s.Tint()});
}

/// A pansy's three colours: the top petal yellow, the two beside it pale and the two below in the tint.
void Pansy(S& s, const std::string&) {
    // Clockwise from the top: yellow, pale, tint, tint, pale. The two pale petals are therefore
    // the second and the last in the list.
    Flower(s, 5, 36, 14, {0xFFFFE048, Lighter(s.Tint(), 0.7), s.Tint(), s.Tint(), Lighter(s.Tint(), 0.7)});
}

/// A daisy of many narrow petals in five colours, the tint's the first.
void Daisy(S& s, const std::string&) {
    // Fifteen petals take the five colours exactly three times. With sixteen, the last would have
    // the tint and stand beside the first in the same colour.
    Flower(s, 15, 38, 6, {s.Tint(), 0xFFFFD040, 0xFFFF5C9C, 0xFF58B0FF, 0xFFFFFFFF});
}

/// Seven petals in the seven colours of the rainbow, round a heart in the tint.
void RainbowFlower(S& s, const std::string&) {
    Flower(s, 7, 36, 12, {0xFFFF4050, 0xFFFF9830, 0xFFFFE040, 0xFF50D060, 0xFF40C8E8, 0xFF4060F0, 0xFFA050E0},
           s.Tint());
}

void Juice(S& s, const std::string&) {
    // The straw is painted first, so it shows through the translucent glass. It ends at y 40,
    // where the juice begins.
    s.Polygon({{58, 8}, {64, 8}, {56, 40}}).Line(0xFFFF5C9C, 4);
    s.Polygon({{24, 22}, {76, 22}, {70, 88}, {30, 88}}).Body(0xC0E8F4FF);
    s.Polygon({{27, 40}, {73, 40}, {70, 86}, {30, 86}}).Flat(s.Tint());
    s.Circle(74, 24, 10).Body(0xFF6CD070);
    s.Rect(32, 26, 6, 56, 3).Flat(0x60FFFFFF);
}

void RiceBall(S& s, const std::string&) {
    s.Outline({50, 12}, {{62, 12, 90, 66, 84, 80}, {78, 90, 22, 90, 16, 80}, {10, 66, 38, 12, 50, 12}})
        .Body(0xFFFFFCF4);
    s.Rect(34, 58, 32, 30, 3).Body(0xFF1C3028);
    s.Circle(50, 44, 7).Body();
}

void Rose(S& s, const std::string&) {
    s.Polygon({{50, 48}, {46, 92}}).Line(0xFF2C8040, 5);
    s.Ellipse(34, 72, 12, 6).Body(kLeaf);
    s.Ellipse(62, 66, 12, 6).Body(kLeaf);
    // The bloom reaches down to y 58 and so covers the top of the stem, which starts at y 48.
    s.Circle(50, 34, 24).Body();
    s.Ellipse(50, 32, 14, 11).Line(Darker(s.Tint(), 0.4), 2.5);
    s.Ellipse(51, 31, 6, 5).Line(Darker(s.Tint(), 0.4), 2.5);
}

void Chocolate(S& s, const std::string&) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), -0.35);
    cairo_scale(s.Cairo(), 0.9, 0.9);
    s.Rect(-26, -38, 52, 76, 4).Body(0xFF6A3A20);
    // Two rows of two pieces are enough, since the wrapper drawn next covers the bar from y 0
    // downwards.
    for (double y = -32; y < 0; y += 16)
        for (const double x : {-21.0, 2.0}) s.Rect(x, y, 19, 13, 2).Body(0xFF7C4628);
    s.Rect(-28, 0, 56, 40, 3).Body();
    s.Rect(-28, 8, 56, 8).Flat(kGoldLeaf);
    s.Heart(0, 20, 14).Body(0xFFFFE0EC);
    cairo_restore(s.Cairo());
}

void Candy(S& s, const std::string&) {
    s.Polygon({{30, 50}, {8, 34}, {8, 66}}).Body(Lighter(s.Tint(), 0.3));
    s.Polygon({{70, 50}, {92, 34}, {92, 66}}).Body(Lighter(s.Tint(), 0.3));
    // The sweet spans x 26 to 74 and hides the inner tips of the two wrapper ends, at x 30 and 70.
    s.Ellipse(50, 50, 24, 20).Body();
    for (const double x : {42.0, 56.0}) s.Rect(x, 32, 4, 36, 2).Flat(0x80FFFFFF);
}

void Zongzi(S& s, const std::string&) {
    s.Polygon({{50, 10}, {88, 84}, {12, 84}}).Body(0xFF58B860);
    s.Polygon({{50, 10}, {50, 84}}).Line(Darker(0xFF58B860, 0.3), 2.5);
    s.Rect(18, 52, 64, 6, 2).Body(s.Tint());
}

void Cake(S& s, const std::string&) {
    s.Ellipse(50, 80, 40, 10).Body(kMetal);
    s.Rect(18, 44, 64, 34, 6).Body(0xFFF8E0B0);
    s.Rect(18, 40, 64, 16, 7).Body(s.Tint());
    // The drips are circles centred on the icing's lower edge at y 56, so their upper halves merge
    // with it and the lower ones hang down.
    for (const double x : {26.0, 42.0, 58.0, 74.0}) s.Circle(x, 56, 5).Flat(s.Tint());
    s.Circle(50, 30, 8).Body(0xFFE02840);
    s.Polygon({{50, 22}, {56, 12}}).Line(kLeaf, 3);
}

void Bone(S& s, const std::string&) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), -0.5);
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    for (const double side : {-1.0, 1.0}) {
        for (const double up : {-1.0, 1.0}) {
            // Starts each circle on its own. Otherwise cairo_arc would draw a line from the end of
            // the last circle to the start of this one.
            cairo_new_sub_path(c);
            cairo_arc(c, side * 30, up * 9, 11, 0, 2 * kPi);
        }
    }
    cairo_new_sub_path(c);
    cairo_rectangle(c, -30, -9, 60, 18);
    // The four knobs and the shaft overlap and run in the same direction, so the winding rule
    // fills their union; the even-odd rule would leave holes where two of them meet. The rule
    // belongs to the saved state and goes with the restore.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    s.Body();
    for (const double x : {-12.0, 0.0, 12.0}) s.Circle(x, 0, 2.2).Flat(Darker(s.Tint(), 0.35));
    cairo_restore(s.Cairo());
}

/// A round biscuit with a crinkled rim and chocolate chips.
void Cookie(S& s, const std::string&) {
    s.Circle(50, 52, 34).Body();
    s.Circle(50, 52, 27).Line(Lighter(s.Tint(), 0.35), 2);
    for (const auto& [x, y, r] : std::initializer_list<Dot>{
             {38.0, 40.0, 4.5}, {60.0, 38.0, 4.0}, {50.0, 56.0, 5.0}, {34.0, 62.0, 4.0}, {66.0, 62.0, 4.5}})
        s.Circle(x, y, r).Flat(0xFF4A2818);
}

void Cheese(S& s, const std::string&) {
    s.Polygon({{12, 72}, {88, 72}, {88, 46}, {30, 22}, {12, 46}}).Body();
    // This line parts the sloping top from the front face. Three of the holes lie on the front and
    // the last one on the top.
    s.Polygon({{12, 46}, {88, 46}}).Line(Darker(s.Tint(), 0.3), 2);
    for (const auto& [x, y, r] :
         std::initializer_list<Dot>{{32.0, 58.0, 6.0}, {56.0, 62.0, 4.0}, {72.0, 56.0, 5.0}, {44.0, 38.0, 4.0}})
        s.Circle(x, y, r).Flat(Darker(s.Tint(), 0.3));
}

// The alchemy's materials.

void Wheat(S& s, const std::string&) {
    for (const double lean : {-14.0, 0.0, 14.0}) {
        s.Polygon({{50, 90}, {50 + lean, 40}}).Line(Darker(s.Tint(), 0.35), 4);
        for (int grain = 0; grain < 4; ++grain) {
            // The grains climb from y 46 to 19 while the ear leans further out: with a lean of 14
            // the pairs stand at x 64, 66.1, 68.2 and 70.3.
            const double y = 46 - grain * 9, x = 50 + lean * (1 + grain * 0.15);
            s.Ellipse(x - 5, y, 5, 7).Body();
            s.Ellipse(x + 5, y, 5, 7).Body();
        }
    }
}

void Jar(S& s, const std::string&) {
    s.Rect(22, 32, 56, 58, 14).Body(0xC8F0F4FF);
    s.Rect(25, 44, 50, 44, 12).Flat(s.Tint());
    s.Rect(26, 18, 48, 16, 4).Body(kWood);
    s.Rect(30, 56, 40, 18, 3).Body(kPaper);
    s.Heart(50, 58, 12).Flat(Darker(s.Tint(), 0.2));
    // The sheen is painted last, so it passes over the label as well as the glass.
    s.Rect(30, 40, 6, 40, 3).Flat(0x60FFFFFF);
}

void MilkBottle(S& s, const std::string&) {
    s.Polygon({{38, 24}, {62, 24}, {62, 34}, {74, 48}, {74, 88}, {26, 88}, {26, 48}, {38, 34}}).Body(kWhite);
    s.Rect(36, 12, 28, 14, 4).Body();
    s.Rect(32, 56, 36, 18, 3).Body(Lighter(s.Tint(), 0.4));
    s.Rect(30, 46, 5, 38, 2).Flat(0x50000000);
}

void Truffle(S& s, const std::string&) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    for (int bump = 0; bump < 9; ++bump) {
        // Corners alternate between 36 and 30 units out. As nine is odd, the last and the first
        // are both long ones and stand side by side, which keeps the lump uneven.
        const double a = bump * 2 * kPi / 9, r = bump % 2 ? 30 : 36;
        cairo_line_to(c, 50 + r * std::cos(a), 54 + r * 0.86 * std::sin(a));
    }
    cairo_close_path(c);
    s.Body();
    for (const auto& [x, y] : std::initializer_list<std::pair<double, double>>{
             {38.0, 44.0}, {58.0, 40.0}, {50.0, 62.0}, {66.0, 60.0}, {34.0, 64.0}})
        s.Circle(x, y, 2.5).Flat(Lighter(s.Tint(), 0.3));
}

void Hide(S& s, const std::string&) {
    // The points mirror each other about x 50, as 24 and 76 or 10 and 90 do, so a change on one
    // side needs its partner on the other.
    s.Polygon({{30, 14},
               {50, 22},
               {70, 14},
               {76, 34},
               {90, 44},
               {78, 60},
               {80, 86},
               {50, 78},
               {20, 86},
               {22, 60},
               {10, 44},
               {24, 34}})
        .Body();
    s.Rect(36, 36, 28, 28, 14).Line(Lighter(s.Tint(), 0.4), 2);
}

void Pane(S& s, const std::string&) {
    // An alpha of 190 lets the background show through the glass.
    s.Polygon({{24, 14}, {84, 22}, {76, 86}, {16, 78}}).Body(WithAlpha(s.Tint(), 190));
    s.Polygon({{36, 30}, {50, 26}, {30, 62}}).Flat(0x90FFFFFF);
    s.Polygon({{60, 60}, {66, 58}, {56, 74}}).Flat(0x70FFFFFF);
}

void Plate(S& s, const std::string&) {
    // The same ellipse 6 units lower and darker gives the plate its thickness.
    s.Ellipse(50, 56, 38, 24).Body(Darker(s.Tint(), 0.2));
    s.Ellipse(50, 50, 38, 24).Body();
    s.Ellipse(50, 50, 26, 15).Line(Lighter(s.Tint(), 0.4), 2);
    s.Shine(38, 42, 12, 4);
}

void Keg(S& s, const std::string&) {
    s.Polygon({{58, 22}, {66, 10}, {74, 12}}).Line(kDark, 3);
    s.Circle(74, 12, 5).Flat(0xFFFFD040);
    s.Rect(22, 24, 56, 66, 14).Body(kWood);
    // The hoops are 2 units wider than the keg on both sides, so they stand out from it.
    for (const double y : {34.0, 76.0}) s.Rect(20, y, 60, 6, 2).Body(kMetal);
    s.Star(50, 56, 12).Body();
}

void Cloud(S& s, const std::string&) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    for (const auto& [x, y, r] :
         std::initializer_list<Dot>{{30.0, 60.0, 16.0}, {48.0, 46.0, 20.0}, {68.0, 54.0, 17.0}, {50.0, 66.0, 16.0}}) {
        // Keeps the circles from being joined by lines. They form one path with one direction,
        // which cairo's default winding rule fills as a single cloud without inner edges.
        cairo_new_sub_path(c);
        cairo_arc(c, x, y, r, 0, 2 * kPi);
    }
    s.Body();
    s.Shine(44, 38, 10, 5);
}

void Cloth(S& s, const std::string&) {
    // The lower fold is the upper one moved by (2, 10), corner by corner.
    s.Polygon({{14, 40}, {70, 30}, {88, 58}, {32, 70}}).Body(Darker(s.Tint(), 0.15));
    s.Polygon({{12, 30}, {68, 20}, {86, 48}, {30, 60}}).Body();
    s.Polygon({{20, 32}, {66, 24}, {80, 46}, {34, 54}}).Line(Lighter(s.Tint(), 0.5), 1.5);
}

void Spool(S& s, const std::string&) {
    s.Rect(20, 12, 60, 12, 4).Body(kWood);
    s.Rect(20, 76, 60, 12, 4).Body(kWood);
    s.Rect(28, 24, 44, 52).Body();
    // Each thread drops by 4 from left to right. The last starts at y 70 and ends at 74, short of
    // the lower rim at 76.
    for (double y = 30; y < 74; y += 8) s.Polygon({{28, y}, {72, y + 4}}).Line(Lighter(s.Tint(), 0.45), 1.5);
    s.Polygon({{72, 60}, {88, 70}, {84, 92}}).Line(s.Tint(), 2.5);
}

void Powder(S& s, const std::string&) {
    s.Ellipse(50, 76, 36, 12).Body();
    // The heap stands on the ellipse drawn before it, which rounds off its foot.
    s.Outline({16, 76}, {{30, 40, 70, 40, 84, 76}}).Body();
    for (const auto& [x, y, r] : std::initializer_list<Dot>{{30.0, 28.0, 7.0}, {60.0, 18.0, 9.0}, {76.0, 40.0, 6.0}}) {
        s.Star(x, y, r).Flat(Lighter(s.Tint(), 0.7));
    }
}

void Gem(S& s, const std::string&) {
    s.Polygon({{30, 22}, {70, 22}, {88, 40}, {50, 88}, {12, 40}}).Body();
    s.Polygon({{12, 40}, {88, 40}}).Line(Lighter(s.Tint(), 0.5), 2);
    s.Polygon({{30, 22}, {38, 40}, {50, 88}, {62, 40}, {70, 22}}).Line(Lighter(s.Tint(), 0.35), 1.5);
    s.Polygon({{34, 26}, {44, 26}, {38, 36}}).Flat(0xB0FFFFFF);
}

void Pill(S& s, const std::string&) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), -kPi / 4);
    s.Rect(-36, -15, 72, 30, 15).Body(kWhite);
    // The tinted half is laid over a white capsule of full length and begins at the same left end.
    s.Rect(-36, -15, 36, 30, 15).Body();
    s.Rect(-28, -10, 50, 5, 2.5).Flat(0x80FFFFFF);
    cairo_restore(s.Cairo());
}

void Bottle(S& s, const std::string& mark) {
    s.Rect(40, 8, 20, 12, 3).Body(kWood);
    s.Rect(42, 18, 16, 20).Body(0xC8E8F4FF);
    s.Circle(50, 62, 30).Body(0xC8E8F4FF);
    cairo_save(s.Cairo());
    // Only lays down the path for the clip. The circle is 3 units smaller than the glass, so a rim
    // stays free round the liquid.
    s.Circle(50, 62, 27);
    cairo_clip(s.Cairo());
    // A plain rectangle is enough for the liquid: the clip gives it the round sides, and its top
    // edge at y 56 is the level.
    s.Rect(10, 56, 80, 40).Flat(s.Tint());
    // A clip can only be narrowed, so restoring the state is the way to remove it before the shine
    // and the mark are drawn.
    cairo_restore(s.Cairo());
    s.Shine(38, 50, 7, 10);
    if (!mark.empty()) s.Symbol(mark, {38, 58, 24, 24});
}

void Shell(S& s, const std::string& mark) {
    cairo_save(s.Cairo());
    cairo_translate(s.Cairo(), 50, 50);
    cairo_rotate(s.Cairo(), kPi / 4);
    s.Outline({-16, 34}, {{-16, -8}, {-16, -30, 0, -42, 0, -42}, {0, -42, 16, -30, 16, -8}, {16, 34}}).Body();
    s.Rect(-18, 26, 36, 12, 2).Body(kGoldLeaf);
    // Takes back the turn but keeps the origin at (50, 50), so the mark stands upright in the
    // middle of the tilted shell.
    cairo_rotate(s.Cairo(), -kPi / 4);
    s.Symbol(mark, {-11, -11, 22, 22});
    cairo_restore(s.Cairo());
}

void Purse(S& s, const std::string&) {
    s.Rect(14, 38, 72, 48, 16).Body();
    s.Rect(34, 22, 14, 20, 7).Line(kGoldLeaf, 5);
    s.Rect(52, 22, 14, 20, 7).Line(kGoldLeaf, 5);
    s.Rect(14, 44, 72, 6).Flat(Darker(s.Tint(), 0.2));
}

void Handbag(S& s, const std::string&) {
    // The handle reaches down to y 52, and the bag painted after it covers the part below y 38.
    s.Rect(32, 12, 36, 40, 18).Line(kDark, 5);
    s.Polygon({{20, 38}, {80, 38}, {88, 88}, {12, 88}}).Body();
    s.Rect(42, 48, 16, 10, 3).Body(kGoldLeaf);
}

// Prizes.

void Book(S& s, const std::string&) {
    s.Polygon({{20, 20}, {74, 12}, {80, 78}, {26, 88}}).Body();
    // The page edges continue the cover's lower edge, moved by (2, 6).
    s.Polygon({{26, 88}, {80, 78}, {82, 84}, {28, 94}}).Body(kPaper);
    s.Polygon({{20, 20}, {26, 88}}).Line(Darker(s.Tint(), 0.4), 5);
    s.Star(52, 48, 14).Body(kGoldLeaf);
}

void Necklace(S& s, const std::string&) {
    cairo_t* const c = s.Cairo();
    cairo_new_path(c);
    cairo_move_to(c, 22, 16);
    cairo_curve_to(c, 18, 74, 82, 74, 78, 16);
    // A dark stroke under a gold one of half its width outlines the chain. The chain's lowest
    // point is at about y 59.5, and the pendant, whose tip is at y 56, hides it.
    s.Line(0xF0180C30, 7).Line(kGoldLeaf, 3.5);
    s.Polygon({{50, 56}, {64, 72}, {50, 92}, {36, 72}}).Body();
    s.Polygon({{44, 64}, {50, 60}, {50, 72}}).Flat(0xA0FFFFFF);
}

void GemRing(S& s, const std::string&) {
    s.Ellipse(50, 62, 28, 26).Line(0xF0180C30, 12).Line(kGoldLeaf, 7);
    // Comes after the ring so that the stone's lower edge overlaps the band.
    s.Polygon({{38, 34}, {62, 34}, {68, 24}, {50, 8}, {32, 24}}).Body();
    s.Polygon({{40, 24}, {50, 14}, {48, 28}}).Flat(0xB0FFFFFF);
}

void Trophy(S& s, const std::string&) {
    // The handles are whole ellipses; the cup drawn next covers their inner parts and leaves the
    // outer ones as loops.
    for (const double side : {-1.0, 1.0}) s.Ellipse(50 + side * 30, 34, 12, 14).Line(0xF0180C30, 8).Line(s.Tint(), 4);
    s.Outline({24, 14}, {{76, 14}, {76, 50, 62, 60, 50, 60}, {38, 60, 24, 50, 24, 14}}).Body();
    s.Rect(44, 58, 12, 16).Body(s.Tint());
    s.Rect(28, 74, 44, 14, 3).Body(kWood);
    s.Star(50, 34, 10).Flat(Lighter(s.Tint(), 0.7));
}

void Medal(S& s, const std::string&) {
    s.Polygon({{30, 8}, {46, 8}, {56, 44}, {42, 48}}).Body(0xFF3F7DF5);
    s.Polygon({{70, 8}, {54, 8}, {44, 44}, {58, 48}}).Body(0xFFF2495C);
    // The disc comes last of the large parts, as it has to hide the lower ends of the crossed
    // ribbons.
    s.Circle(50, 64, 26).Body();
    s.Circle(50, 64, 18).Line(Lighter(s.Tint(), 0.5), 2);
    s.Star(50, 64, 12).Flat(Lighter(s.Tint(), 0.6));
}

/// The treasure house's jar.
void Vase(S& s, const std::string&) {
    s.Outline({36, 14}, {{64, 14},
                         {64, 26, 88, 36, 86, 60},
                         {84, 84, 70, 92, 50, 92},
                         {30, 92, 16, 84, 14, 60},
                         {12, 36, 36, 26, 36, 14}})
        .Body();
    // The lip covers the straight top edge of the outline at y 14.
    s.Rect(32, 8, 36, 10, 4).Body(Lighter(s.Tint(), 0.2));
    s.Rect(16, 52, 68, 8).Flat(WithAlpha(Darker(s.Tint(), 0.4), 200));
    s.Shine(34, 46, 6, 12);
}

void Wings(S& s, const std::string&) {
    // The factor of -1 or 1 mirrors all x offsets about 50, so both wings come from the same
    // numbers.
    for (const double side : {-1.0, 1.0}) {
        s.Outline({50, 50}, {{50 + side * 20, 14, 50 + side * 40, 12, 50 + side * 42, 24},
                             {50 + side * 38, 42, 50 + side * 32, 70, 50 + side * 8, 66}})
            .Body();
        // Three feather lines fan out from near the root. With a larger t they end further out and
        // lower: for the right wing at (68, 36), (78, 46) and (88, 56).
        for (const double t : {0.3, 0.55, 0.8})
            s.Polygon({{50 + side * 10, 56}, {50 + side * 40 * t + side * 6, 24 + 40 * t}})
                .Line(Lighter(s.Tint(), 0.6), 2);
    }
}

// The third member is set for exactly those functions that use their mark. Keep it in step when a
// function begins or ceases to read its string.
constexpr ThingKind kThings[] = {
    {"horn", Horn},
    {"pencil", Pencil},
    {"card", Card, true},
    {"ticket", Ticket, true},
    {"jigsaw", Jigsaw, true},
    {"radar", Radar},
    {"banner", Banner, true},
    {"letter", Letter, true},
    {"paper", Paper},
    {"luckybag", LuckyBag, true},
    {"gift", Gift},
    {"chest", Chest},
    {"snowflake", Snowflake},
    {"certificate", Certificate, true},
    {"shield", Shield},
    {"wardrobe", Wardrobe},
    {"cheer", Cheer},
    {"fruit", Fruit},
    {"juice", Juice},
    {"riceball", RiceBall},
    {"rose", Rose},
    {"blossom", Blossom},
    {"pansy", Pansy},
    {"daisy", Daisy},
    {"rainbowflower", RainbowFlower},
    {"chocolate", Chocolate},
    {"candy", Candy},
    {"zongzi", Zongzi},
    {"cake", Cake},
    {"bone", Bone},
    {"cheese", Cheese},
    {"cookie", Cookie},
    {"wheat", Wheat},
    {"jar", Jar},
    {"milk", MilkBottle},
    {"truffle", Truffle},
    {"hide", Hide},
    {"pane", Pane},
    {"plate", Plate},
    {"keg", Keg},
    {"cloud", Cloud},
    {"cloth", Cloth},
    {"spool", Spool},
    {"powder", Powder},
    {"gem", Gem},
    {"pill", Pill},
    {"bottle", Bottle, true},
    {"shell", Shell, true},
    {"purse", Purse},
    {"handbag", Handbag},
    {"book", Book},
    {"necklace", Necklace},
    {"gemring", GemRing},
    {"trophy", Trophy},
    {"medal", Medal},
    {"vase", Vase},
    {"wings", Wings},
};

}  // namespace

// Like the furniture's, this span refers to a constant table of static storage and stays valid
// after the call.
std::span<const ThingKind> ItemThings() {
    return kThings;
}
