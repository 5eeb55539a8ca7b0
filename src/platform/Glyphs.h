#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

/// One typeface at one size, drawing characters into cells of a fixed size. A character is given as its one or two GBK
/// bytes. Any thread may create and use one.
class CGlyphFace {
public:
    /// `height` is the em size in pixels and a `weight` of 600 or more is bold. "SimSun" is WenQuanYi Zen Hei Mono;
    /// so is a face that is not installed or has no Chinese. Throws if the height is senseless or no font can be
    /// opened.
    CGlyphFace(std::string_view face, int height, int weight, bool italic);
    ~CGlyphFace();

    /// Wide enough for any character.
    int CellWidth() const;
    /// Also the distance between lines.
    int CellHeight() const;
    /// How far the pen moves, in pixels: 6 for Latin and 12 for Chinese in regular "SimSun" at height 12.
    int Advance(std::string_view character) const;
    /// Fills CellWidth() x CellHeight() bytes, top row first, with the character's coverage (0..255), the pen at the
    /// left edge.
    void Render(std::string_view character, std::span<uint8_t> cell) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
