/*
 * Draws the pictures of the scenes with cairo: a sky, floor tiles, moving shows, glows, signs and
 * the strips of the sun's glare. A public function makes a canvas, paints it from back to front
 * and returns it for the caller to encode, so the order of the calls decides what covers what. The
 * helpers above them paint one layer or one show onto a canvas that they are given. Nothing is
 * kept between calls: a moving picture is drawn one frame at a time from the frame or phase passed
 * in.
 */
#include "sample/stages/Scenery.h"

#include "base/Gbk.h"

namespace {

constexpr double kTurn = 2 * kPi;

void PaintCity(CCanvas& canvas, const ScenePalette& palette, int layer) {
    const Box all = canvas.Bounds();
    constexpr int kHouses = 24;
    const double width = all.width / kHouses;
    const Color wall = Mix(palette.horizon, palette.ground, layer == 0 ? 0.45 : 0.85);
    // A house is a box as tall as the canvas, so its foot runs off the lower edge and only the top
    // varies. The top of layer 1 starts 0.16 of the height lower than that of layer 0.
    for (int i = 0; i < kHouses; ++i) {
        const double top = all.height * (0.58 + 0.16 * layer + 0.2 * Scatter(i, layer));
        canvas.RoundRect({i * width + layer * 3, top, width - 4, all.height}, 0).Fill(wall);
        for (int window = 0; window < 60; ++window) {
            if (Scatter(i * 60 + window, layer + 5) > 0.3) continue;
            // Integer division comes before the multiplication here, so the 60 windows form 4
            // columns and 15 rows: window 6 lies in column 2, row 1, at 21 from the left of its
            // house and 16 below the top.
            const Box pane{i * width + 5 + window % 4 * 8, top + 6 + window / 4 * 10, 4, 4};
            canvas.RoundRect(pane, 0).Fill(WithAlpha(palette.Light(i), 110 + 90 * layer));
        }
    }
}

void PaintHills(CCanvas& canvas, const ScenePalette& palette, int layer) {
    const Box all = canvas.Bounds();
    cairo_new_path(canvas.Cairo());
    cairo_move_to(canvas.Cairo(), 0, all.height);
    for (double x = 0; x <= all.width; x += 8) {
        const double angle = kTurn * x / all.width;
        // Both waves make a whole number of turns across the width, so the ridge ends at the
        // height where it began and the picture's sides meet without a step. The factors of angle
        // must stay whole for that. The swell lies within 1.5 either way, which keeps layer 0
        // between 0.77 and 0.89 of the height.
        const double swell = std::sin(angle * (3 + layer) + layer) + 0.5 * std::sin(angle * (7 + 2 * layer));
        cairo_line_to(canvas.Cairo(), x, all.height * (0.83 + 0.09 * layer + 0.04 * swell));
    }
    cairo_line_to(canvas.Cairo(), all.width, all.height);
    canvas.Fill(Mix(palette.horizon, palette.ground, layer == 0 ? 0.35 : 0.7));
}

void PaintLevels(CCanvas& canvas, const ScenePalette& palette, double phase) {
    constexpr int kBars = 16, kSteps = 12;
    const Box all = canvas.Bounds();
    const double width = all.width / kBars, height = all.height / kSteps;
    for (int bar = 0; bar < kBars; ++bar) {
        // The phase counts in whole turns, so 0 and 1 give the same picture. The level runs from
        // 0.2 to 1: at 0.2 the loop below draws 3 cells (steps 0 to 2 are under 2.4), at 1 all 12.
        const double level = 0.6 + 0.4 * std::sin(kTurn * (phase + Scatter(bar)));
        for (int step = 0; step < level * kSteps; ++step) {
            const Box cell{bar * width, all.height - (step + 1) * height, width, height};
            canvas.RoundRect(cell.Inset(height * 0.12), 1).Fill(Mix(palette.Light(1), palette.Light(0), step / 11.0));
        }
    }
}

void PaintRays(CCanvas& canvas, const ScenePalette& palette, double phase) {
    constexpr int kRays = 12;
    const Box all = canvas.Bounds();
    const auto rim = [&all](double angle) {
        return std::pair{all.MidX() + all.width * std::cos(angle), all.MidY() + all.width * std::sin(angle)};
    };
    for (int ray = 0; ray < kRays; ++ray) {
        // A phase of 1 moves a ray by a twelfth of a turn into the place of the next, so the
        // picture repeats there. The ray fills half of its twelfth, 15 degrees, and the other half
        // stays background.
        const double angle = kTurn * (ray + phase) / kRays;
        canvas.Polygon({{all.MidX(), all.MidY()}, rim(angle), rim(angle + kTurn / kRays / 2)}).Fill(palette.Light(0));
    }
    canvas.Glow(all.MidX(), all.MidY(), all.height * 0.9, palette.Light(2));
    canvas.Circle(all.MidX(), all.MidY(), all.height * 0.24).Fill(Lighter(palette.Light(2), 0.6), palette.Light(2));
}

void PaintRipples(CCanvas& canvas, const ScenePalette& palette, double phase) {
    constexpr int kRings = 6;
    const Box all = canvas.Bounds();
    canvas.Glow(all.MidX(), all.MidY(), all.height, palette.Light(1));
    for (int ring = 0; ring < kRings; ++ring) {
        // Radius, colour and line width all follow this one value. Ring 2 at phase 0.5 has 2.5 /
        // 6, a radius of a quarter of the width; at phase 1 it stands where ring 3 stood at phase
        // 0.
        const double part = (ring + phase) / kRings;
        canvas.Circle(all.MidX(), all.MidY(), all.width * 0.6 * part)
            .Stroke(Mix(Lighter(palette.Light(0), 0.5), palette.Light(2), part), all.height * (0.015 + 0.06 * part));
    }
}

}  // namespace

CCanvas PaintSky(const ScenePalette& palette, bool city) {
    CCanvas canvas({1024, 512});
    const Box all = canvas.Bounds();
    canvas.RoundRect(all, 0).Fill(palette.zenith, palette.horizon);
    for (int star = 0; star < 140; ++star) {
        canvas.Circle(all.width * Scatter(star, 1), 10 + all.height * 0.6 * Scatter(star, 2), 0.6 + Scatter(star, 3))
            .Fill(WithAlpha(kWhite, 190));
    }
    // The stars are down already, so hills or houses hide those behind them, and layer 1 goes over
    // layer 0. Both painters need the same signature for this choice between them.
    for (int layer = 0; layer < 2; ++layer) (city ? PaintCity : PaintHills)(canvas, palette, layer);
    return canvas;
}

CCanvas PaintTiles(const ScenePalette& palette, int frame) {
    constexpr int kSide = 8;
    constexpr double kTile = 32;
    // The side must stay kSide times kTile, 8 * 32, for the tiles to fill the picture exactly.
    CCanvas canvas({256, 256});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(Darker(palette.body, 0.6));
    for (int i = 0; i < kSide * kSide; ++i) {
        const int column = i % kSide, row = i / kSide;
        const Box tile{column * kTile, row * kTile, kTile, kTile};
        // Lit tiles form diagonals that move one column to the left with each frame and are back
        // after four: in row 0, frame 0 lights columns 0 and 4, frame 1 columns 3 and 7.
        const bool lit = (column + row + frame) % 4 == 0;
        const Color light = palette.Light(column + 2 * row);
        canvas.RoundRect(tile.Inset(1.2), 3).Fill(Mix(palette.body, light, lit ? 0.65 : 0.12));
        canvas.Glow(tile.MidX(), tile.MidY(), kTile / 2, WithAlpha(Lighter(light, 0.4), lit ? 220 : 45));
    }
    return canvas;
}

CCanvas PaintShow(const ScenePalette& palette, int show, double phase, Size size) {
    constexpr decltype(&PaintLevels) kShows[] = {PaintLevels, PaintRays, PaintRipples};
    CCanvas canvas(size);
    canvas.RoundRect(canvas.Bounds(), 0).Fill(Darker(palette.body, 0.6), palette.body);
    // The number wraps round the table, so show 4 is the rays again. A new show needs only the
    // signature of PaintLevels and an entry in the table.
    kShows[show % std::size(kShows)](canvas, palette, phase);
    return canvas;
}

CCanvas PaintGlow(Color color) {
    CCanvas canvas({64, 64});
    // The radius of 31 leaves a pixel free at the sides, and the background is never filled, so
    // the light ends before the picture's edge. The small white core goes on last, over the
    // colour.
    canvas.Glow(32, 32, 31, WithAlpha(color, 170)).Glow(32, 32, 10, kWhite);
    return canvas;
}

CCanvas PaintSign(const std::string& text, Color color) {
    CCanvas canvas({192, 56});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(Darker(color, 0.55), Darker(color, 0.8));
    // The text comes in as GBK, while CCanvas::Text throws on anything but UTF-8, hence the
    // conversion.
    canvas.Text(Gbk::ToUtf8(text), canvas.Bounds().Inset(6), 40).Fill(kWhite);
    return canvas;
}

CCanvas PaintFlare() {
    // Eight strips one above the other, one sprite of the glare each, squeezed to an eighth of the height: the client
    // stretches a strip over a square. Even strips are soft lights, odd ones rings around a dimmer middle.
    constexpr double kSide = 128, kStrip = kSide / 8;
    CCanvas canvas({static_cast<int>(kSide), static_cast<int>(kSide)});
    canvas.RoundRect(canvas.Bounds(), 0).Fill(kBlack);
    for (int strip = 0; strip < 8; ++strip) {
        const Box box{0, strip * kStrip, kSide, kStrip};
        canvas.Glow(box, 0xFFFFF0D8);
        // The dark patch covers the middle 70 percent of the strip both ways. Strip 3 starts at y
        // 48, so its patch runs from 50.4 to 61.6 and leaves a bright rim around it.
        const Box middle{box.x + box.width * 0.15, box.y + box.height * 0.15, box.width * 0.7, box.height * 0.7};
        if (strip % 2 == 1) canvas.Glow(middle, 0xB0000000);
    }
    return canvas;
}
