#pragma once

#include <span>
#include <string>
#include <string_view>

#include "sample/theme/Canvas.h"

// Pictures of things that a player owns, buys or places: tools, materials, food, furniture. Each kind is drawn in
// its tint on a square of 100 units, which the look scales to its picture.

/// Draws in the 100-unit square. Every shape starts a new path, which Body, Flat and Line paint; Shine and Symbol draw
/// their own.
class CSketch {
public:
    CSketch(CCanvas& canvas, Color tint) : m_canvas(canvas), m_tint(tint) {}

    CCanvas& Canvas() const { return m_canvas; }
    cairo_t* Cairo() const { return m_canvas.Cairo(); }
    Color Tint() const { return m_tint; }

    CSketch& Rect(double x, double y, double width, double height, double radius = 0);
    CSketch& Ellipse(double x, double y, double radiusX, double radiusY);
    CSketch& Circle(double x, double y, double radius) { return Ellipse(x, y, radius, radius); }
    CSketch& Polygon(std::initializer_list<std::pair<double, double>> points);
    /// A closed outline from `from`: each step is a line to its end point (two numbers) or a curve through two
    /// control points to its end (six).
    CSketch& Outline(std::pair<double, double> from, std::initializer_list<std::initializer_list<double>> steps);
    /// A heart whose top middle is at (x, y).
    CSketch& Heart(double x, double y, double size);
    /// A star of five points.
    CSketch& Star(double x, double y, double radius);

    /// A dark edge round the path, then the colour shaded from light at the top to dark at the bottom.
    CSketch& Body(Color color);
    CSketch& Body() { return Body(m_tint); }
    /// The colour alone, flat.
    CSketch& Flat(Color color);
    CSketch& Line(Color color, double width);
    /// A soft highlight in the upper left of an ellipse.
    CSketch& Shine(double x, double y, double radiusX, double radiusY);
    /// A symbol of DejaVu Sans in white with a dark edge, centred in the box.
    CSketch& Symbol(const std::string& symbol, const Box& box);

private:
    CCanvas& m_canvas;
    Color m_tint;
};

/// `caption` is the symbol that some kinds carry (a card's mark, a bag's character); the others leave it alone.
using ThingDrawing = void (*)(CSketch& sketch, const std::string& caption);

struct ThingKind {
    std::string_view name;
    ThingDrawing draw;
    bool carriesCaption = false;  ///< Otherwise a caption is the thing's nameplate, below it.
};

/// The bag's and the mall's things.
std::span<const ThingKind> ItemThings();
/// What a family places in its room, and the boutique's figures.
std::span<const ThingKind> FurnitureThings();
