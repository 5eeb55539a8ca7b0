/*
 * Finds a font file through fontconfig, opens it with FreeType and draws single characters as
 * coverage into cells of one size. The constructor settles all measures once, so they are read
 * without a lock. Loading a character overwrites the face's only glyph slot, so Render, and
 * Advance for a font with its own widths, hold the mutex from the load until they are done with
 * the slot. The standard family gets square cells and fixed advances; other fonts use their own
 * metrics.
 */
#include "platform/Glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

#include "base/Error.h"
#include "base/Gbk.h"

namespace {

constexpr const char* kStandardFamily = "WenQuanYi Zen Hei Mono";
constexpr int kMaxHeight = 512;
constexpr int kLeastBoldWeight = 600;
constexpr int kSecondStrikePercent = 60;
constexpr int kUnitsPerPixel = 64;
// Embedded bitmaps are skipped because slanting and FitIntoCell work on outlines.
constexpr FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

struct FontFile {
    std::string path;
    int index = 0;
    bool isFamily = false;  ///< Not just the nearest thing installed.
    bool hasChinese = false;
};

// Fontconfig answers with the nearest font even if the family is not installed, so the caller must
// look at `isFamily`. With no match at all the path stays empty, and opening it fails later.
FontFile MatchFont(const std::string& family) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

    FontFile file;
    FcChar8* text = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &text) != FcResultMatch) return file;
    // Copied, as the text belongs to `match` and goes with it.
    file.path = reinterpret_cast<const char*>(text);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    // A font may list several family names, in different languages for instance; one equal name is
    // enough.
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &text) == FcResultMatch; ++i)
        file.isFamily |= FcStrCmpIgnoreCase(text, name) == 0;
    FcCharSet* characters = nullptr;
    FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &characters);
    file.hasChinese = characters && FcCharSetHasChar(characters, U'中');
    return file;
}

/// Nothing for a face that the standard family stands in for.
std::optional<FontFile> FindOwnFont(std::string_view face) {
    if (Gbk::EqualNoCase(face, "SimSun") || face == "宋体") return std::nullopt;
    FontFile file = MatchFont(Gbk::ToUtf8(face));
    return file.isFamily && file.hasChinese ? std::optional(std::move(file)) : std::nullopt;
}

// FreeType counts in 64ths of a pixel. This rounds to the nearest: 95 units give 1 pixel, 96 give
// 2.
int ToPixels(FT_Pos units) {
    return static_cast<int>((units + kUnitsPerPixel / 2) / kUnitsPerPixel);
}

}  // namespace

struct CGlyphFace::Impl {
    // Also closes the face, which belongs to the library.
    ~Impl() { FT_Done_FreeType(library); }

    // Replaces the glyph loaded before, so the caller holds the mutex.
    bool Load(std::string_view character) const {
        return !character.empty() && FT_Load_Char(face, Gbk::ToCodePoint(character), kLoadFlags) == 0;
    }

    /// Moves a glyph that would stick out of its cell back in, and shrinks it if that is not enough.
    void FitIntoCell(FT_Outline& outline) const {
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        const FT_Pos top = FT_Pos{ascent} * kUnitsPerPixel, room = FT_Pos{cellHeight} * kUnitsPerPixel;
        if (box.yMax - box.yMin > room) {
            constexpr FT_Fixed kOne = 0x10000;
            // Only the height shrinks: an outline of 16 pixels in a cell of 12 is scaled by 0.75,
            // its width kept.
            const FT_Matrix shrink{kOne, 0, 0, kOne * room / (box.yMax - box.yMin)};
            FT_Outline_Transform(&outline, &shrink);
            FT_Outline_Get_CBox(&outline, &box);
        }
        // Heights count upwards from the baseline. At height 12 the cell spans 640 to -128 units:
        // an outline from -192 to 500 moves up by 64, one from 0 to 704 moves down by 64, and one
        // inside stays.
        FT_Outline_Translate(&outline, 0, std::min(top - box.yMax, std::max<FT_Pos>(0, top - room - box.yMin)));
    }

    std::mutex mutex;
    FT_Library library = nullptr;  ///< One each, so that faces on different threads share nothing.
    FT_Face face = nullptr;
    bool fixedPitch = false;
    int height = 0;
    int boldWidth = 0;  ///< Bold is the glyph struck twice, this far apart.
    bool italic = false;
    int ascent = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

CGlyphFace::CGlyphFace(std::string_view face, int height, int weight, bool italic) : m_pImpl(std::make_unique<Impl>()) {
    if (height < 1 || height > kMaxHeight) ThrowError("CGlyphFace::CGlyphFace", "No font is %d pixels high", height);
    const std::optional<FontFile> own = FindOwnFont(face);
    const FontFile file = own ? *own : MatchFont(kStandardFamily);
    Impl& font = *m_pImpl;
    // The order matters: each step needs the one before, and the first failure stops the chain. A
    // width of 0 means the same as the height.
    if (FT_Init_FreeType(&font.library) || FT_New_Face(font.library, file.path.c_str(), file.index, &font.face) ||
        !FT_IS_SCALABLE(font.face) || FT_Set_Pixel_Sizes(font.face, 0, height))
        ThrowError("CGlyphFace::CGlyphFace", "Cannot open a font for %s", face);

    font.fixedPitch = !own;
    font.height = height;
    font.boldWidth = weight >= kLeastBoldWeight ? 1 : 0;
    font.italic = italic;
    if (font.fixedPitch) {
        // Layouts are made for square cells with the baseline six sevenths of the way down.
        font.cellWidth = font.cellHeight = height;
        // Adding 3 rounds to the nearest: 10 at height 12, 14 at height 16.
        font.ascent = (height * 6 + 3) / 7;
    } else {
        const FT_Size_Metrics& metrics = font.face->size->metrics;
        font.cellWidth = std::max(1, ToPixels(metrics.max_advance));
        font.ascent = ToPixels(metrics.ascender);
        // The descender is negative below the baseline, so subtracting it adds its depth.
        font.cellHeight = std::max(1, ToPixels(metrics.ascender - metrics.descender));
    }
    // Room for the second strike and for the slant, a quarter of the height rounded up: bold
    // italic at height 12 in square cells is 12 + 1 + 3 = 16 wide.
    font.cellWidth += font.boldWidth + (italic ? (height + 3) / 4 : 0);
}

CGlyphFace::~CGlyphFace() = default;

int CGlyphFace::CellWidth() const {
    return m_pImpl->cellWidth;
}

int CGlyphFace::CellHeight() const {
    return m_pImpl->cellHeight;
}

int CGlyphFace::Advance(std::string_view character) const {
    Impl& font = *m_pImpl;
    if (character.empty()) return 0;
    // Latin takes half the height, rounded up: 7 at height 13. The slant is not counted in the
    // advance.
    if (font.fixedPitch) return (character.size() > 1 ? font.height : (font.height + 1) / 2) + font.boldWidth;
    const std::lock_guard lock(font.mutex);
    return font.Load(character) ? ToPixels(font.face->glyph->advance.x) + font.boldWidth : 0;
}

void CGlyphFace::Render(std::string_view character, std::span<uint8_t> cell) const {
    Impl& font = *m_pImpl;
    std::fill(cell.begin(), cell.end(), 0);
    const std::lock_guard lock(font.mutex);
    // The cell is already cleared, so it stays blank if it is too small or the character cannot be
    // loaded.
    if (std::ssize(cell) < font.cellWidth * font.cellHeight || !font.Load(character)) return;
    FT_GlyphSlot glyph = font.face->glyph;
    if (font.italic) FT_GlyphSlot_Oblique(glyph);
    font.FitIntoCell(glyph->outline);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_LIGHT)) return;

    const FT_Bitmap& bitmap = glyph->bitmap;
    // Cell row of the bitmap's first row: with ascent 10 and a bitmap reaching 9 above the
    // baseline, row 1.
    const int top = font.ascent - glyph->bitmap_top;
    const int rows = std::min(static_cast<int>(bitmap.rows), font.cellHeight - top);
    // Runs once for regular and twice for bold, one pixel further right the second time.
    for (int left = glyph->bitmap_left; left <= glyph->bitmap_left + font.boldWidth; ++left) {
        // A second strike at full strength would close the gaps of a small Chinese character.
        const int share = left == glyph->bitmap_left ? 100 : kSecondStrikePercent;
        const int columns = std::min(static_cast<int>(bitmap.width), font.cellWidth - left);
        for (int y = std::max(0, -top); y < rows; ++y) {
            // Starts past the columns left of the cell: with `left` at -1, x begins at 1.
            for (int x = std::max(0, -left); x < columns; ++x) {
                uint8_t& coverage = cell[(top + y) * font.cellWidth + left + x];
                // Strikes add up and stop at 255: 200 plus 60 percent of 200 would be 320.
                coverage =
                    static_cast<uint8_t>(std::min(255, coverage + bitmap.buffer[y * bitmap.pitch + x] * share / 100));
            }
        }
    }
}
