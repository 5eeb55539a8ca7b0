/*
 * Shapes the head and paints the pictures that go onto it, for people and for animals. HeadShape
 * maps its front flatly onto a picture, and PaintFace and PaintAnimalFace draw on a canvas 100
 * units wide and high to match, whatever its size in pixels. Paired features are drawn once for
 * the side at x = 71 and repeated in a mirror by OnBothSides; features on the middle line are
 * drawn outside it. Oval and Curve only lay a path, which the caller then fills or strokes.
 */
#include "sample/figures/Faces.h"

namespace {

constexpr Color kInk = 0xFF3A2030;
// The centre of the eye on the unmirrored side; the other eye lands at 100 - 71 = 29.
constexpr double kEyeX = 71, kEyeY = 59;

void Oval(CCanvas& canvas, double x, double y, double halfWidth, double halfHeight) {
    cairo_t* cairo = canvas.Cairo();
    cairo_new_path(cairo);
    cairo_save(cairo);
    cairo_translate(cairo, x, y);
    cairo_scale(cairo, halfWidth, halfHeight);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * kPi);
    // Restoring before the caller strokes keeps the line equally thick all round, since the scale
    // would stretch the pen too. The path itself survives cairo_restore.
    cairo_restore(cairo);
}

/// From one point to another, sagging by `sag`.
CCanvas& Curve(CCanvas& canvas, double x0, double y0, double x1, double y1, double sag) {
    cairo_t* cairo = canvas.Cairo();
    cairo_new_path(cairo);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cairo, x0, y0);
    // Both control points are moved by `sag`, so between ends of equal height the curve reaches
    // three quarters of it: 8 gives a depth of 6. A negative value arches upwards. The path stays
    // open at the end point, which PaintEye uses to continue it.
    cairo_curve_to(cairo, x0 + (x1 - x0) / 4, y0 + sag, x1 - (x1 - x0) / 4, y1 + sag, x1, y1);
    return canvas;
}

void OnBothSides(CCanvas& canvas, const std::function<void(double side)>& paint) {
    // Each flip maps x to 100 - x, so the second one undoes the first and the canvas is left as it
    // was found. `side` tells `paint` which pass it is in, for details that must not be mirrored.
    for (const double side : {1.0, -1.0}) {
        paint(side);
        cairo_translate(canvas.Cairo(), 100, 0);
        cairo_scale(canvas.Cairo(), -1, 1);
    }
}

void PaintEye(CCanvas& canvas, bool male, Eyes eyes, double side) {
    const double left = kEyeX - 11, right = kEyeX + 12;
    if (eyes == Eyes::Shut) {
        Curve(canvas, left, kEyeY + 3, right, kEyeY + 2, 5).Stroke(kInk, 2.6);
        return;
    }
    if (eyes == Eyes::Dizzy) {
        for (const double radius : {2.0, 5.5, 9.0}) canvas.Circle(kEyeX, kEyeY, radius).Stroke(kInk, 1.7);
        return;
    }
    // The height of the upper lid, which also places the lash further down. Half shut is the same
    // for both sexes.
    const double lid = eyes == Eyes::HalfShut ? 2 : male ? 9 : 13.5;
    const double depth = male ? 10 : 13;
    cairo_t* cairo = canvas.Cairo();
    cairo_save(cairo);
    Curve(canvas, left, kEyeY - 1, right, kEyeY - 2, -lid);
    cairo_curve_to(cairo, right - 1, kEyeY + depth, left + 1, kEyeY + depth, left, kEyeY - 1);
    canvas.Fill(0xFFD8D8EE, kWhite);
    // The white's outline is still the current path here and becomes the clip, so the lid cuts off
    // the iris. Don't begin another path before this line.
    cairo_clip(cairo);
    Oval(canvas, kEyeX - 0.5, kEyeY - 1, male ? 6.6 : 7.8, male ? 9 : 11);
    canvas.Fill(male ? 0xFF16305E : 0xFF42207A, male ? 0xFF58C0F0 : 0xFFE08CF4).Stroke(kInk, 0.9);
    Oval(canvas, kEyeX - 0.5, kEyeY - 2, 3.2, 5);
    canvas.Fill(0xFF1C1030);
    // `side` cancels the mirroring, so the light falls from the same direction in both eyes: 68 is
    // 3 left of 71, and on the other side 74 is flipped to 26, 3 left of 29.
    canvas.Circle(kEyeX - 3 * side, kEyeY - 4.5, male ? 2.2 : 2.9).Fill(kWhite);
    canvas.Circle(kEyeX + 2.6 * side, kEyeY + 3.6, 1.3).Fill(0xD0FFFFFF);
    cairo_restore(cairo);
    // Drawn after the clip is gone, or only the lower half of the lid's thickness would show.
    Curve(canvas, left, kEyeY - 1, right, kEyeY - 2, -lid).Stroke(kInk, male ? 2.4 : 3);
    if (!male) Curve(canvas, right - 3, kEyeY - 1 - lid / 2.5, right + 2.5, kEyeY - 3 - lid / 2.5, 1).Stroke(kInk, 1.8);
}

}  // namespace

Shape HeadShape() {
    const Profile skull{{62.8f, 0, 0},
                        {61.6f, 3.4f, 3.4f},
                        {59, 5.1f, 5},
                        {56.4f, 5.2f, 5.1f},
                        {54.2f, 4.7f, 4.7f, -0.2f},
                        {52.6f, 3.4f, 3.6f, -0.8f},
                        {51.5f, 1.5f, 1.9f, -1.8f},
                        {51.2f, 0, 0, -2.4f}};
    const auto project = [](Shape::Vertex& v) {
        // Slightly more than half of the way round counts as front. There the picture is laid on
        // by x alone: the widest point, 5.2, gives 0.5 + 5.2 / 10.8 = 0.98. The back takes the
        // picture's outermost columns, so features must stay clear of the edges, where there is
        // plain skin or fur.
        const bool front = std::abs(v.uv.x - 0.5f) < 0.26f;
        v.uv = {front ? 0.5f + v.position.x / 10.8f : v.uv.x < 0.5f ? 0.01f : 0.99f, (63 - v.position.y) / 12};
    };
    return Loft(skull, 12).Edited(project).BoundTo(Rig::kHead);
}

CCanvas PaintFace(int pixels, Color skin, bool male, Eyes eyes) {
    CCanvas canvas = Swatch(pixels, skin, skin);
    OnBothSides(canvas, [&](double side) {
        canvas.Glow(76, 74, 12, male ? 0x30FF7070 : 0x70FF7080);
        PaintEye(canvas, male, eyes, side);
        Curve(canvas, 61, male ? 46 : 42, 82, 43, -2.5).Stroke(0xFF6A4438, male ? 2.4 : 1.3);
    });
    // Nose and mouth cross the middle line; inside OnBothSides they would be painted twice, and
    // the man's slanted mouth would become a cross.
    Curve(canvas, 49.3, 73, 50.7, 73, 0.6).Stroke(Darker(skin, 0.25), 1.2);
    if (male) Curve(canvas, 43, 82, 58, 81, 3.5).Stroke(0xFF9A4A48, 1.5);
    else Curve(canvas, 43.5, 80.5, 56.5, 80.5, 8).Fill(0xFFB83850, 0xFFFF8C98);
    return canvas;
}

CCanvas PaintAnimalFace(Color fur, Color patches) {
    CCanvas canvas = Swatch(128, fur, fur);
    Oval(canvas, 50, 78, 22, 15);
    canvas.Fill(Lighter(fur, 0.75));
    OnBothSides(canvas, [&](double side) {
        Oval(canvas, kEyeX + 1, kEyeY - 1, 13, 14);
        // A colour of 0 has no opacity, so filling with it leaves the fur as it is.
        canvas.Fill(patches).Glow(80, 73, 11, 0x80FF7080);
        Oval(canvas, kEyeX - 1, kEyeY - 3, 7, 8.5);
        canvas.Fill(0xFF140C1C, 0xFF604060).Stroke(0xC0FFFFFF, 1);
        canvas.Circle(kEyeX - 1 - 2.5 * side, kEyeY - 6, 2.7).Fill(kWhite);
        Curve(canvas, 50, 74, 61, 77, 6).Stroke(kInk, 1.6);
    });
    Oval(canvas, 50, 71, 4.5, 3);
    canvas.Fill(kInk);
    return canvas;
}
