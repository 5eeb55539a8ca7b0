#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Geometry.h"

struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    Box Inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    double MidX() const { return x + width / 2; }
    double MidY() const { return y + height / 2; }
};

/// `amount` 0 gives `from`, 1 gives `to`.
Color Mix(Color from, Color to, double amount);
inline Color Lighter(Color color, double amount) {
    return Mix(color, WithAlpha(kWhite, AlphaOf(color)), amount);
}
inline Color Darker(Color color, double amount) {
    return Mix(color, WithAlpha(0x0A0620, AlphaOf(color)), amount);
}

/// A picture being drawn. Shapes make the current path; Fill and Stroke paint it and leave it in place.
class CCanvas {
public:
    explicit CCanvas(Size size);

    Size GetSize() const { return m_size; }
    Box Bounds() const { return {0, 0, static_cast<double>(m_size.width), static_cast<double>(m_size.height)}; }
    cairo_t* Cairo() const { return m_pCairo.get(); }

    CCanvas& RoundRect(const Box& box, double radius);
    CCanvas& Circle(double x, double y, double radius);
    CCanvas& Polygon(std::initializer_list<std::pair<double, double>> points);
    /// UTF-8 text of about `height` pixels, shrunk to fit the box. `align` runs from 0 (left) to 1 (right).
    CCanvas& Text(const std::string& text, const Box& box, double height, double align = 0.5);
    /// A literal written as UTF-8, for a sign that the game's own character set lacks, such as "↔".
    CCanvas& Text(std::u8string_view text, const Box& box, double height, double align = 0.5) {
        return Text(std::string(text.begin(), text.end()), box, height, align);
    }

    CCanvas& Fill(Color color);
    /// A gradient from the top of the path to its bottom.
    CCanvas& Fill(Color top, Color bottom);
    CCanvas& Stroke(Color color, double width);
    /// A round light that fades to nothing at `radius`.
    CCanvas& Glow(double x, double y, double radius, Color color);
    /// A light that fills the box, fading from its middle to its edges.
    CCanvas& Glow(const Box& box, Color color);
    CCanvas& Draw(const CCanvas& other, Point at, double opacity = 1);

    /// An image file of the kind that the name's extension says: bmp, jpg, tga, dds, or else png.
    Bytes Encode(std::string_view name) const;

private:
    Bytes StraightRgba() const;

    Size m_size;
    std::shared_ptr<cairo_surface_t> m_pSurface;
    std::shared_ptr<cairo_t> m_pCairo;
};
