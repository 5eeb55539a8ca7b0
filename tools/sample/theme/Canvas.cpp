/*
 * Draws pictures with cairo and encodes them as image files. A shape or a text replaces the
 * current path, Fill and Stroke paint that path and keep it, and the calls return the canvas so
 * that they can be chained. Glow brings a path of its own and uses it up. Encode turns cairo's
 * pixels into plain RGBA first and then picks the writer by the name's extension. Canvases can be
 * drawn on different threads, but text takes turns under one lock.
 */
#include "sample/theme/Canvas.h"

#include <stb_image_write.h>

#include <mutex>
#include <stdexcept>

#include "base/Gbk.h"
#include "base/Math.h"

namespace {

void AddStop(cairo_pattern_t* pattern, double offset, Color color) {
    const ColorF c = ColorF::From(color);
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

void UseColor(cairo_t* cairo, Color color) {
    const ColorF c = ColorF::From(color);
    cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a);
}

// Takes over the pattern: cairo holds its own reference once it is the source, and the caller's is
// given up here. Stops between the ends must therefore be added before this call; cairo sorts them
// by offset.
void UseGradient(cairo_t* cairo, cairo_pattern_t* pattern, Color first, Color last) {
    AddStop(pattern, 0, first);
    AddStop(pattern, 1, last);
    cairo_set_source(cairo, pattern);
    cairo_pattern_destroy(pattern);
}

/// The font library shares a font between the threads that draw in it and does not guard every use of it: the
/// content's modules, which draw side by side, take turns at text, and a canvas keeps no font once its text is laid.
std::mutex g_textTurn;

// In UTF-8 these bytes begin the characters from U+3000 to U+FFFF, and bytes inside a character
// stay below 0xC0, so none is mistaken for a start. An arrow such as "↔" begins with 0xE2 and
// keeps the Latin font.
bool HasChinese(const std::string& utf8) {
    return std::ranges::any_of(utf8, [](uint8_t byte) { return byte >= 0xE3 && byte <= 0xEF; });
}

Bytes EncodeDds(Size size, Bytes rgba) {
    // The masks in the header below put blue in the lowest byte, so red and blue change places.
    // The pixels come by value, which leaves the caller's untouched.
    for (size_t i = 0; i < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
    CByteWriter out;
    out.WriteBytes(AsBytes("DDS "))
        .U32(124)
        .U32(0x100F)
        .I32(size.height)
        .I32(size.width)
        .I32(size.width * 4)
        .WriteZeros(52);
    // The pixel format: its own size of 32, then flags, bit count and the masks for red, green,
    // blue and alpha. The header has to add up to the 124 announced above: 20 bytes of fields, 52
    // zeros, these 32, and 20 more.
    out.U32(32).U32(0x41).U32(0).U32(32).U32(0xFF0000).U32(0xFF00).U32(0xFF).U32(0xFF000000);
    return out.U32(0x1000).WriteZeros(16).WriteBytes(rgba).Take();
}

}  // namespace

Color Mix(Color from, Color to, double amount) {
    const auto channel = [&](int (*of)(Color)) {
        // Adding 0.5 before the cut rounds to the nearest value: from 200 to 100 at 0.25 gives
        // 175. The amount is not clamped, so it must lie between 0 and 1 for the channel to stay
        // in range.
        return static_cast<int>(of(from) + (of(to) - of(from)) * amount + 0.5);
    };
    return Argb(channel(AlphaOf), channel(RedOf), channel(GreenOf), channel(BlueOf));
}

// The surface has to be declared before the context, which is created from it. Both are shared
// pointers, so a copied canvas draws on the same pixels as the first. A new surface starts out
// fully transparent.
CCanvas::CCanvas(Size size)
    : m_size(size),
      m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy),
      m_pCairo(cairo_create(m_pSurface.get()), cairo_destroy) {
    cairo_set_line_join(Cairo(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(Cairo(), CAIRO_LINE_CAP_ROUND);
}

CCanvas& CCanvas::RoundRect(const Box& box, double radius) {
    // The radius is held to half the shorter side, so that the corners never overlap: a box of 100
    // by 20 with radius 30 gets 10. With 0 the arcs shrink to points and the corners are sharp.
    const double r = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Box centres = box.Inset(r);
    cairo_new_path(Cairo());
    cairo_arc(Cairo(), centres.x + centres.width, centres.y, r, -kPi / 2, 0);
    cairo_arc(Cairo(), centres.x + centres.width, centres.y + centres.height, r, 0, kPi / 2);
    cairo_arc(Cairo(), centres.x, centres.y + centres.height, r, kPi / 2, kPi);
    cairo_arc(Cairo(), centres.x, centres.y, r, kPi, 1.5 * kPi);
    cairo_close_path(Cairo());
    return *this;
}

CCanvas& CCanvas::Circle(double x, double y, double radius) {
    // With the radius at half of both sides, the four corner arcs share one centre and close into
    // a circle.
    return RoundRect({x - radius, y - radius, 2 * radius, 2 * radius}, radius);
}

CCanvas& CCanvas::Polygon(std::initializer_list<std::pair<double, double>> points) {
    cairo_new_path(Cairo());
    // After cairo_new_path there is no current point, so the first cairo_line_to only sets the
    // start.
    for (const auto& [x, y] : points) cairo_line_to(Cairo(), x, y);
    cairo_close_path(Cairo());
    return *this;
}

CCanvas& CCanvas::Text(const std::string& text, const Box& box, double height, double align) {
    cairo_t* const cairo = Cairo();
    // The old path goes even when the text is empty; otherwise the Fill that follows would paint
    // the previous shape once more.
    cairo_new_path(cairo);
    if (text.empty()) return *this;
    const std::scoped_lock turn(g_textTurn);
    cairo_select_font_face(cairo, HasChinese(text) ? "WenQuanYi Zen Hei" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);

    // Measured large, where hinting does not matter, then scaled: first narrowed a little, then made smaller.
    constexpr double kSize = 100;
    constexpr double kCapitalHeight = 73;
    constexpr double kNarrowest = 0.8;
    cairo_set_font_size(cairo, kSize);
    cairo_text_extents_t ink;
    cairo_text_extents(cairo, text.c_str(), &ink);
    // Neither a string of the game's own (GBK) nor a plain literal is UTF-8, and one given as it stands would leave the
    // canvas in cairo's error state: nothing more would be drawn on it, and the picture would lack its text unnoticed.
    if (cairo_status(cairo) == CAIRO_STATUS_INVALID_STRING)
        throw std::invalid_argument("the text of a picture must be UTF-8 (Gbk::ToUtf8): " + Gbk::ToUtf8(text));
    // Take height 40 and a box 180 wide. Ink of 500 gives scaleX 0.36 and scaleY 0.4: narrower,
    // but full height. Ink of 900 gives 0.2 and 0.25: smaller too, as the width never drops below
    // 0.8 of the height's scale. The inner max avoids a division by zero for text without ink,
    // such as a space.
    const double scaleX = std::min(height / kSize, std::max(box.width, 1.0) / std::max(ink.width, 1.0));
    const double scaleY = std::min(height / kSize, scaleX / kNarrowest);
    const bool isSymbol = (text[0] & 0x80) != 0 && text.size() <= 4;
    // Measured from the baseline, where up is negative. A short symbol is centred by its own ink;
    // other text by the height of capitals, so that letters reaching below the line do not shift
    // it.
    const double middle = isSymbol ? ink.y_bearing + ink.height / 2 : -kCapitalHeight / 2;

    cairo_save(cairo);
    cairo_translate(cairo, box.x + (box.width - ink.width * scaleX) * align, std::round(box.MidY() - middle * scaleY));
    cairo_scale(cairo, scaleX, scaleY);
    // Starts the ink itself at the left edge, without the gap that the first letter brings along.
    cairo_move_to(cairo, -ink.x_bearing, 0);
    cairo_text_path(cairo, text.c_str());
    // The path keeps its place on the canvas when the scaling is undone, so a later Stroke has its
    // width in pixels of the canvas.
    cairo_restore(cairo);
    // Lets go of the font while g_textTurn is still held.
    cairo_set_font_face(cairo, nullptr);
    return *this;
}

CCanvas& CCanvas::Fill(Color color) {
    UseColor(Cairo(), color);
    cairo_fill_preserve(Cairo());
    return *this;
}

CCanvas& CCanvas::Fill(Color top, Color bottom) {
    double left, upper, right, lower;
    // The gradient spans the path, not the canvas, so a small shape also shows both colours in
    // full.
    cairo_path_extents(Cairo(), &left, &upper, &right, &lower);
    UseGradient(Cairo(), cairo_pattern_create_linear(0, upper, 0, lower), top, bottom);
    cairo_fill_preserve(Cairo());
    return *this;
}

CCanvas& CCanvas::Stroke(Color color, double width) {
    UseColor(Cairo(), color);
    cairo_set_line_width(Cairo(), width);
    cairo_stroke_preserve(Cairo());
    return *this;
}

CCanvas& CCanvas::Glow(double x, double y, double radius, Color color) {
    Circle(x, y, radius);
    cairo_pattern_t* const light = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    // The light falls off faster than a straight line: alpha 170 is down to 68 at 45 percent of
    // the radius.
    AddStop(light, 0.45, WithAlpha(color, AlphaOf(color) * 2 / 5));
    UseGradient(Cairo(), light, color, WithAlpha(color, 0));
    cairo_fill(Cairo());
    return *this;
}

CCanvas& CCanvas::Glow(const Box& box, Color color) {
    cairo_t* const cairo = Cairo();
    cairo_save(cairo);
    cairo_translate(cairo, box.MidX(), box.MidY());
    // A unit circle stretched to the box gives an ellipse that touches its sides. Width and height
    // must not be zero, since cairo cannot invert such a scale and the canvas would stay in an
    // error state. The pattern is set before the restore, so that it is stretched as well.
    cairo_scale(cairo, box.width / 2, box.height / 2);
    cairo_new_path(cairo);
    cairo_arc(cairo, 0, 0, 1, 0, 2 * kPi);
    cairo_pattern_t* const light = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(light, 0.3, WithAlpha(color, AlphaOf(color) * 3 / 5));
    UseGradient(cairo, light, color, WithAlpha(color, 0));
    cairo_fill(cairo);
    cairo_restore(cairo);
    return *this;
}

CCanvas& CCanvas::Draw(const CCanvas& other, Point at, double opacity) {
    cairo_set_source_surface(Cairo(), other.m_pSurface.get(), at.x, at.y);
    cairo_paint_with_alpha(Cairo(), opacity);
    return *this;
}

Bytes CCanvas::StraightRgba() const {
    cairo_surface_flush(m_pSurface.get());
    const uint8_t* pixel = cairo_image_surface_get_data(m_pSurface.get());
    Bytes rgba(static_cast<size_t>(m_size.width * m_size.height) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4, pixel += 4) {
        const int alpha = rgba[i + 3] = pixel[3];
        // On a little-endian machine cairo stores blue, green, red, alpha, with the colours
        // already multiplied by alpha. Dividing undoes that: 64 at alpha 128 becomes 127. At alpha
        // 0 there is nothing to divide by, and the colour stays 0. Rows of this format have no
        // padding, so one pointer can run through them all.
        for (size_t c = 0; alpha > 0 && c < 3; ++c) rgba[i + c] = static_cast<uint8_t>(pixel[2 - c] * 255 / alpha);
    }
    return rgba;
}

Bytes CCanvas::Encode(std::string_view name) const {
    const Bytes rgba = StraightRgba();
    if (Gbk::EndsWithNoCase(name, ".dds")) return EncodeDds(m_size, rgba);

    CByteWriter out;
    // Captures nothing, so that it converts to the plain function pointer that stb expects; the
    // writer comes through the first argument. The library may call it several times for one
    // image, and the pieces are joined in order.
    const auto append = [](void* writer, void* data, int size) {
        static_cast<CByteWriter*>(writer)->WriteBytes({static_cast<const uint8_t*>(data), static_cast<size_t>(size)});
    };
    const auto [width, height] = m_size;
    if (Gbk::EndsWithNoCase(name, ".bmp")) {
        stbi_write_bmp_to_func(append, &out, width, height, 4, rgba.data());
    } else if (Gbk::EndsWithNoCase(name, ".tga")) {
        stbi_write_tga_to_func(append, &out, width, height, 4, rgba.data());
    } else if (Gbk::EndsWithNoCase(name, ".jpg")) {
        stbi_write_jpg_to_func(append, &out, width, height, 4, rgba.data(), 90);
    } else {
        // One fixed filter in place of trying all five on every row: several times faster.
        [[maybe_unused]] static const int s_filter = stbi_write_force_png_filter = 2;
        // The last 0 is the stride and tells stb that the rows follow one another without gaps.
        stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), 0);
    }
    return out.Take();
}
