// The puzzle-pieces dialog's puzzles: for each gender a picture of each puzzle, cut into shards, with the pictures
// and hit masks of every shard. They are image files of their own, listed in a picture folder of each gender.

#include <cairo.h>

#include <cmath>

#include "base/Format.h"
#include "base/Gbk.h"
#include "sample/Installation.h"
#include "sample/Modules.h"
#include "sample/theme/Looks.h"
#include "sample/theme/Pictures.h"
#include "system/render/PictureLists.h"

namespace {

constexpr int kPuzzles = 7;
constexpr int kSide = 196;  ///< Of the puzzle and of every piece button.
constexpr int kShowSide = 150, kNormalSide = 120;
/// One puzzle has a piece fewer, so that the dialog's count of pieces is in use.
constexpr int kShortPuzzle = 4;

// Every loop over pieces takes its limit from here. It must not exceed the seven points of kBase.
int PieceCountOf(int puzzle) {
    return puzzle == kShortPuzzle ? 6 : 7;
}

struct Seed {
    double x, y;
};

/// Where the shards lie: a point for each, jittered by the puzzle's number.
std::vector<Seed> SeedsOf(int puzzle) {
    static constexpr Seed kBase[] = {{40, 42}, {118, 30}, {168, 84}, {98, 100}, {30, 130}, {124, 164}, {176, 170}};
    std::vector<Seed> seeds;
    for (int piece = 0; piece < PieceCountOf(puzzle); ++piece) {
        // Moves each point by 14 pixels in a direction that depends on puzzle and piece alone, so
        // every run gives the same cut. For puzzle 1, piece 0, the turn is 1.7 and (40, 42)
        // becomes about (53.9, 40.2). The points of kBase lie far enough inside that no seed
        // leaves the picture.
        const double turn = puzzle * 1.7 + piece * 2.3;
        seeds.push_back({kBase[piece].x + 14 * std::sin(turn), kBase[piece].y + 14 * std::cos(turn)});
    }
    return seeds;
}

/// The piece, from 0, that each pixel belongs to: the nearest seed.
std::vector<int> RegionsOf(int puzzle) {
    const std::vector<Seed> seeds = SeedsOf(puzzle);
    std::vector<int> regions(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            double best = 1e9;
            for (size_t piece = 0; piece < seeds.size(); ++piece) {
                const double distance = std::hypot(seeds[piece].x - x, seeds[piece].y - y);
                // A pixel at equal distance from two seeds stays with the lower piece, so each
                // pixel has exactly one owner.
                if (distance < best)
                    best = distance, regions[static_cast<size_t>(y * kSide + x)] = static_cast<int>(piece);
            }
        }
    }
    return regions;
}

// Pixels on the picture's border count as edges. Where two pieces meet, the pixels on both sides
// do, so each piece has an outline made of its own pixels.
bool IsEdge(const std::vector<int>& regions, int x, int y) {
    const int own = regions[static_cast<size_t>(y * kSide + x)];
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) return true;
        if (regions[static_cast<size_t>(ny * kSide + nx)] != own) return true;
    }
    return false;
}

const Color kTints[] = {Palette::kPink,   Palette::kCyan,   Palette::kGold, Palette::kGreen,
                        Palette::kViolet, Palette::kOrange, Palette::kBlue};
// One for each puzzle, indexed by its number less one without wrapping, so a larger kPuzzles needs
// more symbols here.
const char* const kSymbols[] = {"★", "◆", "●", "▲", "■", "◎", "※"};

CCanvas PaintPuzzle(bool male, int puzzle) {
    // Puzzle 1 takes the first tint for female and the fourth for male. With as many tints as
    // puzzles, no entry comes twice within a gender.
    const Color tint = kTints[(puzzle - 1 + (male ? 3 : 0)) % std::size(kTints)];
    CCanvas canvas({kSide, kSide});
    const Box all = canvas.Bounds();
    canvas.RoundRect(all, 0).Fill(Lighter(tint, 0.35), Darker(tint, 0.45));
    for (int ring = 0; ring < 5; ++ring) {
        canvas.Circle(30 + ring * 36, 160 - ring * 22, 16 + ring * 3).Fill(WithAlpha(kWhite, 40 + ring * 10));
    }
    canvas.Glow(all.MidX(), all.MidY(), 90, WithAlpha(kWhite, 140));
    canvas.Text(Gbk::ToUtf8(kSymbols[puzzle - 1]), all.Inset(30), 120)
        .Fill(Lighter(tint, 0.8))
        .Stroke(Darker(tint, 0.6), 3);
    canvas.Text(Gbk::ToUtf8(male ? "♂" : "♀"), {8, 6, 30, 30}, 24, 0).Fill(WithAlpha(kWhite, 200));
    return canvas;
}

// Direct access to a canvas's pixels, taken as 32 bits each. It owns nothing, so the canvas must
// outlive it.
struct Pixels {
    uint8_t* data;
    int stride;

    explicit Pixels(const CCanvas& canvas) {
        cairo_surface_t* surface = cairo_get_target(canvas.Cairo());
        // Finishes any pending drawing, so that the memory holds what was painted.
        cairo_surface_flush(surface);
        data = cairo_image_surface_get_data(surface);
        stride = cairo_image_surface_get_stride(surface);
    }
    // The stride counts bytes and may be larger than four times the width, so rows must be reached
    // through it. The reference is writable even from a const Pixels; call MarkDirty after
    // writing.
    uint32_t& At(int x, int y) const { return *reinterpret_cast<uint32_t*>(data + y * stride + x * 4); }
};

// Tells cairo that the pixels were changed behind its back. Without it, later drawing from the
// canvas may use stale contents.
void MarkDirty(const CCanvas& canvas) {
    cairo_surface_mark_dirty(cairo_get_target(canvas.Cairo()));
}

/// A premultiplied pixel `amount` of the way to white, or to grey.
uint32_t Brighter(uint32_t argb, double amount) {
    const uint32_t alpha = argb >> 24;
    uint32_t out = alpha << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const double c = (argb >> shift) & 0xFF;
        // In premultiplied form white is the alpha value itself, so each channel moves towards
        // alpha and cannot pass it. With alpha 255 and amount 0.3, a channel of 100 becomes 146;
        // amount 0 leaves it as it was.
        out |= static_cast<uint32_t>(c + (alpha - c) * amount) << shift;
    }
    return out;
}
uint32_t Greyed(uint32_t argb) {
    const double luma = 0.3 * ((argb >> 16) & 0xFF) + 0.59 * ((argb >> 8) & 0xFF) + 0.11 * (argb & 0xFF);
    // Darkens as well as greys: opaque white comes out as 140. Alpha is kept.
    const auto grey = static_cast<uint32_t>(luma * 0.55);
    return (argb & 0xFF000000) | grey << 16 | grey << 8 | grey;
}

/// The piece alone, at the puzzle's size, lit by `light` (0 to 1), with its outline in `edge`.
CCanvas CutPiece(const CCanvas& whole, const std::vector<int>& regions, int piece, double light, uint32_t edge) {
    CCanvas cut({kSide, kSide});
    const Pixels from(whole), to(cut);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (regions[static_cast<size_t>(y * kSide + x)] != piece) continue;
            // The outline replaces the piece's own pixels, so it neither widens the piece nor
            // leaves the area of its hit mask.
            to.At(x, y) = IsEdge(regions, x, y) ? edge : Brighter(from.At(x, y), light);
        }
    }
    // ShowPiece uses this canvas as a cairo source, so the direct writes must be announced first.
    MarkDirty(cut);
    return cut;
}

/// The piece on its own, as large as it fits into the picture that shows one piece.
CCanvas ShowPiece(const CCanvas& piece, const std::vector<int>& regions, int number) {
    // Starts as an inside-out box that the first pixel found sets right. Right and bottom are
    // exclusive, so their differences are the width and height.
    int left = kSide, top = kSide, right = 0, bottom = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (regions[static_cast<size_t>(y * kSide + x)] != number) continue;
            left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1),
            bottom = std::max(bottom, y + 1);
        }
    }
    constexpr double kMargin = 6;
    // The longer side fills 138 of the 150 pixels. A piece of 69 by 46 is doubled to 138 by 92 and
    // stands at (6, 29).
    const double factor = (kShowSide - 2 * kMargin) / std::max(right - left, bottom - top);
    CCanvas shown({kShowSide, kShowSide});
    cairo_t* cairo = shown.Cairo();
    cairo_save(cairo);
    // The translation comes before the scaling, so it is in pixels of the finished picture, while
    // the offset of the source below is in pixels of the piece.
    cairo_translate(cairo, (kShowSide - (right - left) * factor) / 2, (kShowSide - (bottom - top) * factor) / 2);
    cairo_scale(cairo, factor, factor);
    cairo_set_source_surface(cairo, cairo_get_target(piece.Cairo()), -left, -top);
    cairo_paint(cairo);
    cairo_restore(cairo);
    return shown;
}

CCanvas Scaled(const CCanvas& picture, int side) {
    CCanvas scaled({side, side});
    cairo_t* cairo = scaled.Cairo();
    cairo_save(cairo);
    // Expects a picture of kSide pixels a side. The cast avoids an integer division, which would
    // give 0 for 120 / 196.
    const double factor = static_cast<double>(side) / kSide;
    cairo_scale(cairo, factor, factor);
    cairo_set_source_surface(cairo, cairo_get_target(picture.Cairo()), 0, 0);
    cairo_paint(cairo);
    cairo_restore(cairo);
    return scaled;
}

// One bit a pixel, row by row, the lowest bit of a word first. The pixel (5, 1) is number 201 and
// so bit 9 of word 6.
Bytes HitMask(const std::vector<int>& regions, int piece) {
    constexpr int kPixels = kSide * kSide;
    // Rounded up: 38416 pixels fill 1200 and a half words, so there are 1201, and the unused bits
    // stay 0.
    std::vector<uint32_t> words((kPixels + 31) / 32);
    for (int i = 0; i < kPixels; ++i) {
        if (regions[static_cast<size_t>(i)] == piece) words[static_cast<size_t>(i / 32)] |= 1u << i % 32;
    }
    CByteWriter file;
    file.I32(kPixels).I32(static_cast<int32_t>(words.size())).I32(0);
    for (const uint32_t word : words) file.U32(word);
    return file.Take();
}

// Puts one gender's files into the UI pack and keeps the picture lists that name them. Files go in
// at once, the lists only with Write.
class CGenderFolder {
public:
    CGenderFolder(CInstallation& game, bool male)
        : m_game(game), m_strFolder(Format("PiecesDlg\\%s\\", male ? "male" : "female")) {}

    void Add(const std::string& name, const CCanvas& picture) {
        const std::string file = m_strFolder + name;
        m_game.AddToPack(kUiPack, file, picture.Encode(file));
        // The index is the number of textures so far, so this line must come before the texture is
        // appended. The picture's name is in lower case, while the texture keeps the spelling of
        // the file.
        m_lists.pictures.push_back({Gbk::ToLower(file), {{static_cast<uint32_t>(m_lists.textures.size()), {}, false}}});
        m_lists.textures.push_back(file);
    }
    // Masks go into the pack only; the picture lists do not mention them.
    void AddMask(const std::string& name, Bytes mask) {
        m_game.AddToPack(kUiPack, m_strFolder + name, std::move(mask));
    }

    // Call it once, after the last Add: pictures added later would be missing from the lists, and
    // a second call would fail on the duplicate names.
    void Write() {
        PictureListFiles files = WritePictureLists(m_lists);
        m_game.AddToPack(kUiPack, m_strFolder + "pid.dat", std::move(files.pid));
        m_game.AddToPack(kUiPack, m_strFolder + "ani.dat", std::move(files.ani));
        m_game.AddToPack(kUiPack, m_strFolder + "ann.dat", std::move(files.ann));
    }

private:
    CInstallation& m_game;
    std::string m_strFolder;
    PictureLists m_lists;
};

void AddGender(CInstallation& game, bool male) {
    CGenderFolder folder(game, male);
    constexpr uint32_t kOutline = 0xFF1A1030, kLitOutline = 0xFFFFC233;
    for (int puzzle = 1; puzzle <= kPuzzles; ++puzzle) {
        const CCanvas whole = PaintPuzzle(male, puzzle);
        // The grey picture, the pieces and the masks all use these regions, so their shapes agree
        // to the pixel. Gender plays no part in them, so both genders share one cut.
        const std::vector<int> regions = RegionsOf(puzzle);
        folder.Add(Format("normal\\%d.png", puzzle), Scaled(whole, kNormalSide));

        CCanvas grey({kSide, kSide});
        const Pixels from(whole), to(grey);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) to.At(x, y) = IsEdge(regions, x, y) ? 0xFF000000 : Greyed(from.At(x, y));
        }
        MarkDirty(grey);
        folder.Add(Format("grey\\%d.png", puzzle), grey);

        for (int piece = 0; piece < PieceCountOf(puzzle); ++piece) {
            // File names count pieces from 1, the regions from 0; the functions below take
            // `piece`, the names `number`.
            const int number = piece + 1;
            // Light 0 keeps the puzzle's own colours. The canvas is kept because the enlarged
            // picture is made from it as well.
            const CCanvas unchecked = CutPiece(whole, regions, piece, 0, kOutline);
            folder.Add(Format("unchecked\\%d\\%d.png", puzzle, number), unchecked);
            folder.Add(Format("checked\\%d\\%d.png", puzzle, number),
                       CutPiece(whole, regions, piece, 0.3, kLitOutline));
            folder.Add(Format("show\\%d\\%d.png", puzzle, number), ShowPiece(unchecked, regions, piece));
            folder.AddMask(Format("mask\\%d\\%d.msk", puzzle, number), HitMask(regions, piece));
        }
    }
    folder.Write();
}

}  // namespace

void AddPuzzlePictures(CInstallation& game) {
    // Each gender has a folder of its own, so the equal file names do not collide in the pack.
    for (const bool male : {false, true}) AddGender(game, male);
}
