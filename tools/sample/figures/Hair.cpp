/*
 * Builds the hair or hat that belongs to a code. MakeHair looks up the style, joins the shell from
 * Crown with the pieces from Extras into one shape, skins it between head and chest and paints it
 * with PaintHair or PaintHat. Parts in other colours, such as a beak or hair ties, are added
 * afterwards as pieces with their own small swatch. The painters rely on how Crown lays its
 * texture: the middle of the picture is the front, and its left and right edges meet at the back.
 */
#include <algorithm>

#include "sample/figures/Garments.h"

namespace {

// None does not mean bare: the default case of Extras gives it one thin lock on top.
enum class Extra { None, Spikes, Sweep, LowTail, TwinTails, Ponytail, Brim, RoundEars, Chick, Curls };

/// Hats are worn for hair: a shell that ends above the ears, with a brim, ears or a chick's face.
constexpr bool IsHat(Extra extra) {
    return extra == Extra::Brim || extra == Extra::RoundEars || extra == Extra::Chick;
}

// The fringe has no height here, as Crown ends it alike for every style. A row with Extra::Curls
// has to give a curlEnd, or its back locks would reach down to 0.
constexpr struct HairStyle {
    int32_t code;
    Color color;
    float sideEnd, backEnd;  ///< Heights.
    Extra extra;
    float curlEnd = 0;  ///< Where the ringlets of curly hair end.
} kStyles[] = {
    {900002, 0xFF6A4630, 55.2f, 53, Extra::Sweep},
    {30101, 0xFFE85A2A, 55.5f, 53, Extra::Spikes},
    {30102, 0xFFC4CCE0, 53.5f, 52, Extra::Sweep},
    {30103, 0xFF2C3C78, 54, 53, Extra::LowTail},
    {900008, 0xFF8A5236, 50.8f, 50.6f, Extra::None},
    {31101, 0xFFFF86B8, 51.5f, 52.5f, Extra::TwinTails},
    {31102, 0xFFF6C850, 51.5f, 53, Extra::Ponytail},
    {31103, 0xFF8458CC, 51, 50, Extra::Curls, 42},
    // The hair of the full heads.
    {29201, 0xFF30D0A0, 55.5f, 53, Extra::Spikes},
    {29202, 0xFFFF5070, 51.5f, 52.5f, Extra::TwinTails},
    // The awards', each as its name says.
    {14046, 0xFF8C1C3C, 49.5f, 42, Extra::None},
    {15615, 0xFFF4CC38, 53.5f, 52, Extra::Sweep},
    {14068, 0xFFC8785C, 52, 51, Extra::Curls, 45},
    {15524, 0xFF3C2A24, 57, 56, Extra::Brim},
    {15433, 0xFF8C8C94, 57, 56, Extra::RoundEars},
    {15434, 0xFF8C8C94, 57, 56, Extra::RoundEars},
    {15435, 0xFFFFD840, 57, 56, Extra::Chick},
    {15436, 0xFFFFD840, 57, 56, Extra::Chick},
    {9295, 0xFF2A2434, 54, 52, Extra::Sweep},
    {12967, 0xFFB07848, 55.5f, 53, Extra::Spikes},
    {12973, 0xFF9A6038, 51.5f, 52.5f, Extra::TwinTails},
    {15476, 0xFFA0522D, 51, 50, Extra::Curls, 44},
    {15627, 0xFFF2C030, 51.5f, 53, Extra::Ponytail},
};

/// A shell whose hem is cut into points: a fringe in front, and locks that fall from the temples round the back.
Shape Crown(const HairStyle& style) {
    // `rows` below needs kRows + 1 heights. An even kColumns puts a column on the middle of the
    // face and lets points and notches alternate across the seam.
    constexpr int kColumns = 24, kRows = 5;
    constexpr float kTop = 64, kWidest = 57.6f, kRadius = 6.1f;
    return Wrap(kColumns, kRows,
                [&](Vec2 uv) {
                    // Counts columns from 0 at the middle of the face, where uv.x is 0.5, to 12 at
                    // the back.
                    const auto fromFront = std::abs(std::lround(uv.x * kColumns) - kColumns / 2);
                    // The hem passes from sideEnd to backEnd between columns 6 and 9. For style
                    // 14046, from 49.5 to 42, column 8 ends at 44.5. Column 7 would end at 47, but
                    // odd columns are notches and stop 1.9 higher, at 48.9.
                    const float backness = std::clamp(static_cast<float>(fromFront - 6) / 3, 0.0f, 1.0f);
                    const bool fringe = fromFront < 4;
                    const float end =
                        (fringe ? 57.1f : Lerp(style.sideEnd, style.backEnd, backness)) + (fromFront % 2 ? 1.9f : 0);

                    // Outside the fringe the last row but one stops at 52.5 at the lowest, so in
                    // long hair the final row spans the rest of the length.
                    const float rows[] = {kTop,
                                          63.2f,
                                          61.4f,
                                          fringe ? 59.8f : 58.4f,
                                          fringe ? Lerp(59.8f, end, 0.5f) : std::max(Lerp(58.4f, end, 0.55f), 52.5f),
                                          end};
                    const float y = rows[std::lround(uv.y * kRows)];
                    // Above kWidest the outline is a quarter ellipse that closes to a point at
                    // kTop: at 61.4 `above` is 0.59 and the radius 4.9. Below, it narrows to 0.86
                    // of the full radius at 51.2 and stays there.
                    const float above = (y - kWidest) / (kTop - kWidest);
                    const float radius = kRadius * (above > 0 ? std::sqrt(std::max(1 - above * above, 0.0f))
                                                              : std::max(1 - 0.14f * above * above, 0.86f));
                    return Vec3{-std::sin(2 * kPi * uv.x) * radius, y, 0.1f + std::cos(2 * kPi * uv.x) * radius};
                })
        .Mapped({0, 0.02f}, {1, 0.98f});
}

/// A lock that winds down from `top` to `end` around a line that hangs from it, thinning as it goes.
Shape Ringlet(const Vec3& top, float end, float radius) {
    // Eight rows to a turn, so that more turns don't make the winding coarser.
    constexpr int kTurns = 3, kRows = 8 * kTurns;
    constexpr float kSwing = 0.55f;
    return Wrap(6, kRows,
                [&](Vec2 uv) {
                    const float along = uv.y, angle = 2 * kPi * kTurns * along;
                    const Vec3 centre =
                        top + Vec3{std::cos(angle) * kSwing, (end - top.y) * along, std::sin(angle) * kSwing};
                    const float thickness = radius * Lerp(1.0f, 0.55f, along);
                    // Each ring lies level, with no thickness added to y, so the last one is
                    // exactly at `end`.
                    return centre + Vec3{std::cos(2 * kPi * uv.x), 0, std::sin(2 * kPi * uv.x)} * thickness;
                })
        .Mapped({0, 0.05f}, {1, 0.95f});
}

/// Ringlets round the sides and the back, longest at the back; the face stays clear.
Shape Curls(const HairStyle& style) {
    constexpr int kLocks = 11;
    constexpr float kAround = 5.9f, kTop = 55;
    Shape shape;
    for (int i = 0; i < kLocks; ++i) {
        // 0 is the back of the head; the locks reach a little past the ears on either side.
        const float turn = 2 * kPi * Lerp(-0.33f, 0.33f, static_cast<float>(i) / (kLocks - 1));
        // 1 at the back and about 0.26 at the outermost locks. For style 31103 the back lock ends
        // at 42 and the outermost ones at about 47.2.
        const float backness = std::cos(turn) * 0.5f + 0.5f;
        const Vec3 top{-std::sin(turn) * kAround, kTop, 0.1f + std::cos(turn) * kAround};
        shape += Ringlet(top, Lerp(style.sideEnd - 2, style.curlEnd, backness), 1.15f);
    }
    return shape;
}

Shape Extras(const HairStyle& style) {
    Shape shape;
    switch (style.extra) {
    case Extra::Spikes:
        for (int i = 0; i < 9; ++i) {
            // 2.4 radians is close to the golden angle, so the nine spikes spread round the head
            // without lining up. The upward part falls from 2.2 to 0.36, which turns them from
            // nearly upright to mostly outward.
            const float angle = 2.4f * static_cast<float>(i);
            const Vec3 out =
                Normalize(Vec3{std::sin(angle), 2.2f - 0.23f * static_cast<float>(i), std::cos(angle) + 0.15f});
            shape += Tuft(Rig::kHeadCentre + out * 5, Rig::kHeadCentre + out * 8,
                          Rig::kHeadCentre + out * 10 + Vec3{0, 1, 1}, 2, 2, 4);
        }
        return shape;
    case Extra::Sweep:
        shape = Tuft({1.5f, 63, -2}, {-1.5f, 63.5f, -7}, {-5, 57.5f, -5}, 1.7f, 3);
        return shape += Tuft({0, 63, 1}, {0.5f, 66, 1}, {3, 66, 3}, 1, 3, 4);
    case Extra::LowTail: return Tuft({0, 57, 5}, {0, 56, 10}, {0, 46, 7}, 1.6f);
    // Modelled on the +x side only; WithTwin supplies the other tail.
    case Extra::TwinTails: return WithTwin(Tuft({4, 61.5f, 1.5f}, {12, 65, 3}, {9, 44, 4}, 2.5f, 6));
    case Extra::Ponytail: return Tuft({0, 62, 4}, {0, 68, 13}, {0.5f, 46, 9.5f}, 2.9f, 6, 6);
    case Extra::Brim: return Blob({0, 59.2f, -6.8f}, {5.6f, 0.5f, 4.2f});
    case Extra::RoundEars: return WithTwin(Blob({4, 63.6f, 0.6f}, {1.9f, 1.9f, 0.9f}));
    case Extra::Chick: return Tuft({0, 63.8f, 0}, {0, 66, -1}, {0, 66.5f, 1.5f}, 1, 3, 4);
    case Extra::Curls: return Curls(style);
    default: return Tuft({0, 63.4f, -1}, {0, 67, -1}, {2.5f, 65.5f, -2.5f}, 0.45f, 3, 3);
    }
}

CCanvas PaintHair(Color color) {
    CCanvas canvas = Swatch(64, Lighter(color, 0.1), Darker(color, 0.22));
    for (int lock = 0; lock <= 12; ++lock) {
        // Light streaks fall on the even columns of Crown, its points, and dark partings on the
        // odd ones, its notches. Lock 6 is at 50, the middle of the face; locks 0 and 12 each show
        // one half, which meet at the back.
        const double x = lock * 100.0 / 12, parting = x + 100.0 / 24;
        canvas.Polygon({{x, 28}, {x + 3.5, 38}, {x, 52}, {x - 3.5, 38}}).Fill(WithAlpha(Lighter(color, 0.6), 150));
        canvas.Polygon({{parting, 30}, {parting + 1.3, 100}, {parting - 1.3, 100}})
            .Fill(WithAlpha(Darker(color, 0.5), 130));
    }
    return canvas;
}

/// A raccoon's grey with dark rings, a chick's down, or leather with its seams.
CCanvas PaintHat(const HairStyle& style) {
    CCanvas canvas = Swatch(64, Lighter(style.color, 0.1), Darker(style.color, 0.15));
    const auto band = [&](double y, double height, Color color) {
        canvas.RoundRect({0, y, 100, height}, 0).Fill(color);
    };
    // A chick takes neither branch and keeps the plain gradient. The ears or brim are part of the
    // same shape as the shell, so they show this picture too.
    if (style.extra == Extra::RoundEars) {
        for (const double y : {30.0, 58.0}) band(y, 12, 0xFF302C34);
        band(86, 14, 0xFFF0F0F0);
    } else if (style.extra == Extra::Brim) {
        // Each seam is 2 wide, so they are centred on 25, 50 and 75, with the middle one at the
        // front. The band comes after them and covers their lower ends.
        for (const double x : {24.0, 49.0, 74.0}) canvas.RoundRect({x, 0, 2, 100}, 0).Fill(Darker(style.color, 0.45));
        band(88, 12, Darker(style.color, 0.35));
    }
    return canvas;
}

}  // namespace

// The code has to be in kStyles, as the result of the search is used as it is.
FigurePart MakeHair(int32_t code) {
    const HairStyle& style = *std::ranges::find(kStyles, code, &HairStyle::code);
    Shape hair = Crown(style);
    hair += Extras(style);
    // Long ends lie on the back.
    FigurePart part;
    // Vertices at 52 and above follow the head alone and those at 38 and below the chest alone; at
    // 45 they share equally. Short hair therefore moves rigidly with the head, while tails bend.
    part.Add(SkinnedByHeight(hair, Rig::kHead, {{45, 7, Rig::kChest}}),
             IsHat(style.extra) ? PaintHat(style) : PaintHair(style.color));
    if (style.extra == Extra::Chick) {
        // A beak over the brow and two eyes above it.
        part.Add(Blob({0, 60.8f, -5.8f}, {1.3f, 0.7f, 1.2f}, 6).BoundTo(Rig::kHead), Swatch(8, 0xFFFF9020, 0xFFE06810));
        // The twin is made before the binding, so both eyes end up on the head.
        part.Add(WithTwin(Blob({2, 62, -4.1f}, {0.6f, 0.7f, 0.4f}, 6)).BoundTo(Rig::kHead),
                 Swatch(8, 0xFF181820, 0xFF181820));
    }
    if (style.extra == Extra::TwinTails) {
        part.Add(WithTwin(Blob({5, 62.2f, 1.4f}, {1.3f, 1.9f, 1.9f}, 6)).BoundTo(Rig::kHead),
                 Swatch(8, kWhite, 0xFF70E0F0));
    }
    return part;
}
