/*
 * Builds paths on the canvas's cairo context and paints them, each method returning the sketch so
 * that calls can be chained. The current path is the state that they share: a shape replaces it,
 * and the painting calls after it work on that shape until the next one begins.
 */
#include "sample/theme/Things.h"

#include "base/Gbk.h"
#include "base/Math.h"

namespace {

constexpr Color kEdge = 0xF0180C30;

}  // namespace

CSketch& CSketch::Rect(double x, double y, double width, double height, double radius) {
    m_canvas.RoundRect({x, y, width, height}, radius);
    return *this;
}

CSketch& CSketch::Ellipse(double x, double y, double radiusX, double radiusY) {
    cairo_new_path(Cairo());
    cairo_save(Cairo());
    cairo_translate(Cairo(), x, y);
    cairo_scale(Cairo(), radiusX, radiusY);
    cairo_arc(Cairo(), 0, 0, 1, 0, 2 * kPi);
    // Restored before any painting, because cairo would otherwise stretch the line width with the
    // scale; the path keeps its shape. A radius of zero makes the scale impossible to invert and
    // puts the context into an error state.
    cairo_restore(Cairo());
    cairo_close_path(Cairo());
    return *this;
}

CSketch& CSketch::Polygon(std::initializer_list<std::pair<double, double>> points) {
    m_canvas.Polygon(points);
    return *this;
}

CSketch& CSketch::Outline(std::pair<double, double> from, std::initializer_list<std::initializer_list<double>> steps) {
    cairo_new_path(Cairo());
    cairo_move_to(Cairo(), from.first, from.second);
    for (const auto& step : steps) {
        const double* p = step.begin();
        if (step.size() == 6) cairo_curve_to(Cairo(), p[0], p[1], p[2], p[3], p[4], p[5]);
        else if (step.size() == 2) cairo_line_to(Cairo(), p[0], p[1]);
        else ThrowError("Outline", "a step of %d numbers", step.size());
    }
    cairo_close_path(Cairo());
    return *this;
}

CSketch& CSketch::Heart(double x, double y, double size) {
    // All offsets are in half sizes, and the right half mirrors the left. For a size of 40, the
    // notch lies 10 below y and the tip 40 below.
    const double s = size / 2;
    return Outline({x, y + s * 0.5}, {{x - s * 0.2, y - s * 0.5, x - s * 1.3, y - s * 0.3, x - s * 1.0, y + s * 0.8},
                                      {x - s * 0.8, y + s * 1.3, x - s * 0.2, y + s * 1.6, x, y + s * 2.0},
                                      {x + s * 0.2, y + s * 1.6, x + s * 0.8, y + s * 1.3, x + s * 1.0, y + s * 0.8},
                                      {x + s * 1.3, y - s * 0.3, x + s * 0.2, y - s * 0.5, x, y + s * 0.5}});
}

CSketch& CSketch::Star(double x, double y, double radius) {
    cairo_new_path(Cairo());
    for (int point = 0; point < 10; ++point) {
        // Starts straight up, as y grows downwards, and turns 36 degrees a point. Odd points lie
        // on the inner circle: 22.5 for a radius of 50.
        const double angle = -kPi / 2 + point * kPi / 5, r = point % 2 ? radius * 0.45 : radius;
        cairo_line_to(Cairo(), x + r * std::cos(angle), y + r * std::sin(angle));
    }
    cairo_close_path(Cairo());
    return *this;
}

CSketch& CSketch::Body(Color color) {
    // The wide edge goes first, so that the fill covers its inner half and 3 units remain outside
    // the shape.
    m_canvas.Stroke(kEdge, 6).Fill(Lighter(color, 0.3), Darker(color, 0.25)).Stroke(Darker(color, 0.45), 1.2);
    return *this;
}

CSketch& CSketch::Flat(Color color) {
    m_canvas.Fill(color);
    return *this;
}

CSketch& CSketch::Line(Color color, double width) {
    m_canvas.Stroke(color, width);
    return *this;
}

CSketch& CSketch::Shine(double x, double y, double radiusX, double radiusY) {
    // This replaces the current path, so the shape beneath has to be painted before.
    return Ellipse(x, y, radiusX, radiusY).Flat(0x70FFFFFF);
}

CSketch& CSketch::Symbol(const std::string& symbol, const Box& box) {
    m_canvas.Text(symbol, box, box.height).Stroke(kEdge, 5).Fill(kWhite);
    return *this;
}
