/*
 * Checks that a glyph face keeps the same cell and advances whatever font name is asked for, and
 * that characters fall in the right part of their cells. Ink reduces a rendered cell, or its lower
 * or right part, to one sum that the tests compare.
 */
#include "platform/Glyphs.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/Error.h"

namespace {

/// The coverage of a character's cell from that row and column on.
int Ink(const CGlyphFace& face, std::string_view character, int firstRow = 0, int firstColumn = 0) {
    // The cell starts out filled with a non-zero value, so pixels that Render left untouched would
    // count as ink, even for a blank.
    std::vector<uint8_t> cell(face.CellWidth() * face.CellHeight(), 0xAA);
    face.Render(character, cell);
    int sum = 0;
    for (int y = firstRow; y < face.CellHeight(); ++y)
        for (int x = firstColumn; x < face.CellWidth(); ++x) sum += cell[y * face.CellWidth() + x];
    return sum;
}

TEST(Glyphs, TheStandardFaceHasTheMetricsThatLayoutsAssume) {
    for (const char* name : {"SimSun", "宋体", "No Such Face", "DejaVu Sans"}) {
        const CGlyphFace face(name, 12, 400, false);
        EXPECT_EQ(face.CellWidth(), 12);
        EXPECT_EQ(face.CellHeight(), 12);
        EXPECT_EQ(face.Advance("i"), 6);
        EXPECT_EQ(face.Advance("舞"), 12);
    }
    EXPECT_THROW(CGlyphFace("SimSun", 0, 400, false), CQelException);
}

TEST(Glyphs, CharactersAreDrawnInTheirCells) {
    const CGlyphFace face("SimSun", 12, 400, false);
    EXPECT_EQ(Ink(face, " "), 0);
    EXPECT_GT(Ink(face, "W"), 0);
    // Half-width characters advance by 6, so W must leave the columns from 7 on empty, while a
    // full-width character reaches them.
    EXPECT_EQ(Ink(face, "W", 0, 7), 0);
    EXPECT_EQ(Ink(face, "x", 10), 0);
    EXPECT_GT(Ink(face, "g", 10), 0);
    EXPECT_GT(Ink(face, "舞", 0, 7), 0);
    EXPECT_NE(Ink(face, "舞"), Ink(face, "蹈")) << "both are the box that stands for a missing glyph";
    EXPECT_GT(Ink(CGlyphFace("SimSun", 12, 700, false), "舞"), Ink(face, "舞"));
}

}  // namespace
