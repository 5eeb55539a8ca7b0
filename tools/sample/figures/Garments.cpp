/*
 * Builds the parts of small 3D figures in code: body, clothes, hand props, wings and animals, each
 * a FigurePart that pairs shapes with painted pictures or named textures. A code picks a garment
 * entry, its slot picks a maker, and table rows supply colours and measures. Makers cut profiles,
 * stacks of sections running downwards, loft them into shapes and bind them to bones through
 * OnTrunk, OnArms and OnLegs. Clothes and bare skin are cut from the same body profiles, and small
 * overlaps in height and ease keep their edges joined. The tables and measures are constants, so
 * no call depends on an earlier one.
 */
#include "sample/figures/Garments.h"

#include <algorithm>

#include "sample/figures/Faces.h"

using namespace Rig;

namespace {

// The body. Limbs are modelled for the left side, hanging straight down; an arm's heights count from its shoulder.

const Profile kMaleTrunk{{50.3f, 1.6f, 1.5f}, {49.2f, 4.7f, 2.3f}, {46.5f, 4.9f, 3},    {43, 4.4f, 2.9f},
                         {39.3f, 3.9f, 2.6f}, {35, 4.6f, 3},       {32.5f, 4.6f, 2.9f}, {30.8f, 1.5f, 1.5f}};
// A section is its height, half width, half depth and, where given, a shift in z; negative z is
// the front, so the -0.6 at 44.6 pushes the chest forward. Sections stay in falling order, because
// MakeCoat takes the first one's height as the top of the body.
const Profile kFemaleTrunk{{50, 1.3f, 1.3f},        {48.9f, 4.3f, 2},           {46.8f, 4.2f, 2.6f, -0.1f},
                           {44.6f, 4, 3.2f, -0.6f}, {42.4f, 3.4f, 2.4f, -0.1f}, {39.6f, 2.9f, 2.1f},
                           {35, 4.6f, 3},           {32.5f, 4.6f, 2.9f},        {30.8f, 1.5f, 1.5f}};
const Profile kArm{{1.3f, 0.2f, 0.2f},  {0.2f, 1.45f, 1.45f}, {-2.5f, 1.4f, 1.4f},
                   {-7.4f, 1.1f, 1.1f}, {-9.8f, 1.2f, 1.2f},  {-16.6f, 0.75f, 0.85f}};
const Profile kLeg{{35, 1.9f, 2.4f},      {30.5f, 2.4f, 2.55f},    {20.8f, 1.6f, 1.75f},
                   {17.4f, 1.55f, 1.65f}, {14, 1.7f, 1.9f, 0.25f}, {3, 0.95f, 1.05f}};
// These repeat heights of the profiles above: the ends of kArm and kLeg, and the last section of
// the trunks for kCrotch. Change a profile's end and its constant together. kWaist lies inside the
// trunk and is the line where trousers begin.
constexpr float kArmTop = 1.3f, kWrist = -16.6f, kLegTop = 35, kAnkle = 3, kWaist = 38.6f, kCrotch = 30.8f;

// Extra thickness for the male arms, hands, neck and shoes. Garments worn over them add their own
// ease on top of it, so that skin does not come through the cloth.
float Brawn(bool male) {
    return male ? 0.22f : 0;
}

// Binds by height, from the chest at the top through the spine to the pelvis below 38.5. Coat,
// midriff and trouser seat all go through here, so overlapping layers bend together.
Shape OnTrunk(const Profile& profile) {
    return SkinnedByHeight(Loft(profile, 10), kChest, {{43, 2.2f, kSpine}, {38.5f, 2.2f, kPelvis}});
}

Shape OnArms(const Shape& hanging) {
    // Skinning comes before the turn and the move, because the joint heights are those of an arm
    // hanging from its shoulder. Once the arm is spread, a height would no longer tell the forearm
    // from the upper arm.
    const Shape skinned = SkinnedByHeight(
        hanging, Of(kClavicle, 1),
        {{1.2f, 2, Of(kUpperArm, 1)}, {-kUpperArmLength, 1.8f, Of(kForearm, 1)}, {-16.6f, 0.5f, Of(kHand, 1)}});
    // The turn is made about the shoulder while that is still the origin; moving first would swing
    // the arm about the figure's origin instead.
    return WithTwin(skinned.Transformed(Matrix::RotationZ(kArmSpread)).Moved(kShoulder));
}

Shape OnLegs(const Profile& profile) {
    // Leg profiles already use the figure's own heights, unlike the arms, so after skinning only
    // the sideways move to the hip remains. Trousers, stockings, bare legs and shoes share these
    // joints and so bend at the same knee and ankle.
    const Shape leg = SkinnedByHeight(Loft(profile, 7), kPelvis,
                                      {{34, 3, Of(kThigh, 1)}, {19, 2.6f, Of(kCalf, 1)}, {3.9f, 1.2f, Of(kFoot, 1)}});
    return WithTwin(leg.Moved({kHipWidth, 0, 0}));
}

/// The hem follows the thighs, so that a raised knee lifts it.
Shape Skirt(float top, float hem, float flare) {
    // The fixed middle section, 5.4 by 3.9, clears the hips of both trunks, which are 4.6 by 3
    // there. A hem has to lie below 35 to keep the sections in falling order.
    const Profile profile{{top, 3.4f, 2.6f}, {35, 5.4f, 3.9f}, {hem, flare, flare - 1}};
    return Loft(profile, 14).Edited([&](Shape::Vertex& v) {
        // The share taken by the thigh is 0 from 35.5 upwards and grows to 0.75 at the hem. With a
        // hem at 28, a vertex at 31.75 is halfway down and gets 0.375, leaving 0.625 to the
        // pelvis.
        const float follows = 0.75f * std::clamp((35.5f - v.position.y) / (35.5f - hem), 0.0f, 1.0f);
        // The sign of x chooses the left or right thigh. The pelvis keeps at least a quarter of
        // the weight even at the hem, so the skirt is never carried by one leg alone.
        v.skin = {kPelvis, Of(kThigh, v.position.x), 1 - follows};
    });
}

// Patterns that Paint can draw over the base colour. Plain still gets the trim band along the
// bottom edge, as the others do.
enum class Print { Plain, Star, Stripes, Zip, Suit, Sailor, Pleats, Seams, Camouflage };

struct Cloth {
    Color color, trim;
    Print print;
};

/// The middle of the picture is the front.
CCanvas Paint(const Cloth& cloth) {
    // Drawing measures run from 0 to 100 whatever the picture's size, so the size only decides how
    // sharp a pattern is. A plain cloth has no detail but its band and makes do with 32.
    CCanvas canvas =
        Swatch(cloth.print == Print::Plain ? 32 : 96, Lighter(cloth.color, 0.08), Darker(cloth.color, 0.1));
    const auto bar = [&](const Box& box, Color color) { canvas.RoundRect(box, 0).Fill(color); };
    switch (cloth.print) {
    case Print::Plain: break;
    case Print::Star:
        canvas
            .Polygon({{50, 26},
                      {52.4, 44},
                      {60, 44},
                      {54, 55},
                      {56.5, 74},
                      {50, 62},
                      {43.5, 74},
                      {46, 55},
                      {40, 44},
                      {47.6, 44}})
            .Fill(cloth.trim);
        break;
    case Print::Stripes:
        // Gives stripes at 20, 38, 56 and 74. The last ends at 82, which leaves cloth showing
        // before the hem band at 91.
        for (int y = 20; y < 85; y += 18) bar({0, static_cast<double>(y), 100, 8}, cloth.trim);
        break;
    case Print::Zip:
        bar({0, 30, 100, 9}, cloth.trim);
        // Drawn after the chest band so that the zip cuts through it. The two trim lines follow
        // because they overlap the edges of this dark strip.
        bar({45, 0, 10, 100}, Darker(cloth.color, 0.75));
        for (const double x : {44.0, 54.5}) bar({x, 0, 1.5, 100}, cloth.trim);
        break;
    case Print::Suit:
        canvas.Polygon({{36, 0}, {64, 0}, {50, 66}}).Fill(kWhite).Stroke(cloth.trim, 2.5);
        canvas.Polygon({{50, 3}, {52.5, 36}, {50, 46}, {47.5, 36}}).Fill(0xFFE03858);
        break;
    case Print::Sailor:
        canvas.Polygon({{0, 0}, {100, 0}, {100, 26}, {68, 20}, {50, 42}, {32, 20}, {0, 26}}).Fill(cloth.trim);
        // The order of the corners makes two sides cross at (50, 41), which turns the outline into
        // the two triangles of a bow. Listed around the edge, the same corners would fill a plain
        // rectangle.
        canvas.Polygon({{41, 30}, {59, 52}, {59, 30}, {41, 52}}).Fill(0xFFF04060);
        break;
    case Print::Pleats:
        // Fourteen lines for the fourteen sides of the skirt's loft. The colour is mostly
        // transparent, so it shades the cloth rather than covering it, and the lines start at 12,
        // under the waistband.
        for (int i = 0; i < 14; ++i) bar({i * 100.0 / 14, 12, 3, 88}, 0x38100830);
        bar({0, 0, 100, 12}, cloth.trim);
        break;
    case Print::Seams:
        // With the front in the middle of the picture, 25 and 75 are the figure's sides, and the
        // two bars are centred on them.
        for (const double x : {22.0, 72.0}) bar({x, 0, 6, 100}, cloth.trim);
        break;
    case Print::Camouflage:
        for (int i = 0; i < 18; ++i) {
            // The multipliers scatter the patches while giving the same picture every time: the
            // second patch lands at (37, 53), the third at (74, 16), the fourth at (11, 69).
            const double x = (i * 37) % 100, y = (i * 53) % 90;
            canvas.RoundRect({x, y, 16.0 + (i % 3) * 6, 10.0 + (i % 2) * 6}, 5)
                .Fill(i % 3 == 0   ? Darker(cloth.trim, 0.3)
                      : i % 3 == 1 ? cloth.trim
                                   : Lighter(cloth.color, 0.3));
        }
        break;
    }
    // Comes last so that it covers the lower ends of zips, seams and pleats. On a sleeve the same
    // band becomes the cuff.
    bar({0, 91, 100, 9}, cloth.trim);
    return canvas;
}

constexpr struct Coat {
    // A one-piece dress needs a row with the same code here and in kPants, since MakeGarment looks
    // it up in both.
    int32_t code;
    Cloth cloth;
    // The hem is a height on the trunk, the cuff a height on the hanging arm. A cuff of -15.8 is a
    // long sleeve, -5 a short one, and 0.2 ends almost at the shoulder. A hem above kWaist bares
    // the midriff.
    float hem, cuff;
} kCoats[] = {
    {900003, {0xFF48A8E8, kWhite, Print::Star}, 35.5f, -5},
    {30201, {0xFFE03C48, kWhite, Print::Zip}, 35.5f, -15.8f},
    {30202, {0xFF38306C, 0xFFF0C860, Print::Suit}, 34.5f, -15.8f},
    {30203, {0xFFF8F8FF, 0xFF2858B0, Print::Stripes}, 35.5f, -5},
    {900009, {0xFFFFD860, kWhite, Print::Stripes}, 38, -3.5f},
    {31201, {0xFFFAFAFF, 0xFF3454A8, Print::Sailor}, 38.4f, -4.5f},
    {31202, {0xFFFF5C9C, 0xFFFFF4B0, Print::Star}, 41.6f, -2.5f},
    {31203, {0xFF58DCB8, kWhite, Print::Zip}, 38, -15.8f},
    {29020, {0xFF1C2A58, 0xFFFFD040, Print::Star}, 34.5f, -15.8f},
    {29043, {0xFF601830, 0xFFE8C8A0, Print::Suit}, 34.5f, -15.8f},
    {29024, {0xFFE8487C, 0xFFFFE0EC, Print::Star}, 36, -3.5f},
    {29040, {0xFF3C3C90, 0xFFD8E0FF, Print::Stripes}, 36, -15.8f},
    // The awards', each as its name says; the camisole has no sleeves.
    {15383, {0xFF3C74D4, 0xFF9CC0F4, Print::Stripes}, 35.5f, -15.8f},
    {15379, {0xFF26222E, 0xFFFFD860, Print::Star}, 41.6f, 0.2f},
    {14080, {0xFF74844A, 0xFF4C5A30, Print::Camouflage}, 38, -4.5f},
    {15367, {0xFFF8F8FF, 0xFFFF7CA8, Print::Stripes}, 35.5f, -5},
    {15370, {0xFFF8F8FF, 0xFFFF7CA8, Print::Stripes}, 38, -3.5f},
    {14443, {0xFF7C48C0, 0xFFFFE0A0, Print::Suit}, 34.5f, -15.8f},
    {14071, {0xFF1E1A2C, 0xFFB02030, Print::Zip}, 34.5f, -15.8f},
    {13731, {0xFFD82830, 0xFFFFE040, Print::Star}, 35.5f, -5},
    {12991, {0xFFFFA0C0, kWhite, Print::Sailor}, 38.4f, -4.5f},
    {13742, {0xFFB8F0D0, 0xFF40A878, Print::Stripes}, 38, -3.5f},
    {14437, {0xFF7C48C0, 0xFFFFE0A0, Print::Suit}, 41.6f, -2.5f},
    // The tops of the one-piece dresses.
    {29101, {0xFF202024, 0xFFE8C040, Print::Zip}, 35.5f, -15.8f},
    {29102, {0xFFFF9CC8, kWhite, Print::Sailor}, 38.4f, -4.5f},
};

FigurePart MakeCoat(const Coat& coat, bool male) {
    const Profile& trunk = male ? kMaleTrunk : kFemaleTrunk;
    // The neck is part of the coat's skin, not of the head, and passes from the head bone to the
    // chest around 51, so that it bends when the head turns.
    Shape skin = SkinnedByHeight(Loft(Slice({{53, 1.2f, 1.2f}, {49, 1.25f, 1.25f}}, 53, 49, Brawn(male)), 6), kHead,
                                 {{51, 2, kChest}});
    // Bare skin starts 0.8 above the cuff, inside the sleeve, so that no gap opens at its edge.
    // Even a long sleeve leaves a short piece of forearm down to the wrist.
    skin += OnArms(Loft(Slice(kArm, coat.cuff + 0.8f, kWrist, Brawn(male)), 6));
    // The midriff reaches under both neighbours: a hem of 41.6 gives skin from 42.1 down to 37.6,
    // while the trousers start at 38.6.
    if (coat.hem > kWaist) skin += OnTrunk(Slice(trunk, coat.hem + 0.5f, kWaist - 1));

    // The ease of 0.15 is more than the 0.05 of the trouser seat, so a long coat lies outside the
    // trousers where the two overlap.
    Profile body = Slice(trunk, trunk[0].y, coat.hem, 0.15f);
    body.back().halfWidth += 0.6f;
    body.back().halfDepth += 0.6f;
    Profile sleeve = Slice(kArm, kArmTop, coat.cuff, Brawn(male) + 0.25f);
    // Easing also widens the narrow section that closes the shoulder. Putting the bare arm's
    // section back keeps the top of the sleeve nearly shut.
    sleeve.front() = kArm.front();
    sleeve.back().halfWidth += 0.2f;
    sleeve.back().halfDepth += 0.2f;
    // A sleeve keeps the colours but not the print; otherwise the picture meant for the chest
    // would wrap around each arm.
    const Cloth sleeveCloth{coat.cloth.color, coat.cloth.trim, Print::Plain};
    return FigurePart()
        .Add(OnTrunk(body), Paint(coat.cloth))
        .Add(OnArms(Loft(sleeve, 6)), Paint(sleeveCloth))
        .Add(skin, SkinTextureName(male));
}

constexpr struct Pants {
    int32_t code;
    Cloth cloth;
    // For trousers this is where the legs end. For a skirt it is the skirt's lower edge, and the
    // briefs under it end at kBriefsHem.
    float hem;
    float ease;       ///< How loose trousers are.
    float flare = 0;  ///< Not 0: a skirt.
    // 0 means bare legs; any other colour replaces the skin from kStockingTop down to the ankle.
    Color stockings = 0;
} kPants[] = {
    {900004, {0xFF38486C, 0xFF586C98, Print::Plain}, 21.5f, 0.6f},
    {30301, {0xFF34548C, 0xFF88A8D8, Print::Seams}, 4.6f, 0.75f},
    {30302, {0xFFF0F0F8, 0xFFF0C860, Print::Seams}, 4.6f, 0.55f},
    {30303, {0xFFB89858, 0xFF806838, Print::Seams}, 15.5f, 0.9f},
    {900010, {0xFF58A0E8, kWhite, Print::Pleats}, 27.5f, 0, 7.2f},
    {31301, {0xFF3454A8, kWhite, Print::Pleats}, 28, 0, 7.4f, 0xFF2C2848},
    {31302, {0xFFFF78B0, kWhite, Print::Pleats}, 28.5f, 0, 8.8f, 0xFFFFF0F8},
    {31303, {0xFF342C58, 0xFFFF70C0, Print::Seams}, 8, 0.08f},
    // The lower halves of the one-piece dresses, in the colours of their tops.
    {29101, {0xFF202024, 0xFFE8C040, Print::Seams}, 4.6f, 0.7f},
    {29102, {0xFFFF9CC8, kWhite, Print::Pleats}, 28, 0, 8.2f, 0xFFFFF0F8},
};

FigurePart MakePants(const Pants& pants, bool male) {
    constexpr float kStockingTop = 23.5f, kBriefsHem = 29.5f;
    FigurePart part;
    const bool skirt = pants.flare > 0;
    const float hem = skirt ? kBriefsHem : pants.hem;
    Profile legs = Slice(kLeg, kLegTop, hem, 0.1f);
    for (Section& section : legs) {
        // Ease is 0 at the top, where the legs meet the snug seat, and grows downwards until it is
        // capped at 1.2 times the row's value, from 18.2 down. With an ease of 0.6, a section at
        // 21.5 widens by about 0.58.
        const float ease = pants.ease * std::min((kLegTop - section.y) / 14, 1.2f);
        section.halfWidth += ease;
        section.halfDepth += ease;
    }
    // The seat takes the plain top of the legs' picture.
    Shape trousers =
        OnTrunk(Slice(male ? kMaleTrunk : kFemaleTrunk, kWaist, kCrotch, 0.05f)).Mapped({0.4f, 0.05f}, {0.6f, 0.1f});
    trousers += OnLegs(legs);
    // Under a skirt this is the pair of briefs. Using the cloth colour as trim as well leaves them
    // without a contrasting band.
    part.Add(trousers, Paint(skirt ? Cloth{pants.cloth.color, pants.cloth.color, Print::Plain} : pants.cloth));
    // Starting 0.2 above the waist hides the upper edge of the briefs.
    if (skirt) part.Add(Skirt(kWaist + 0.2f, pants.hem, pants.flare), Paint(pants.cloth));
    // The skin begins 0.5 inside the leg of the trousers or briefs. With stockings it stops
    // exactly where they start, since both are cut from the same profile without ease.
    part.Add(OnLegs(Slice(kLeg, hem + 0.5f, pants.stockings ? kStockingTop : kAnkle)), SkinTextureName(male));
    if (pants.stockings)
        part.Add(OnLegs(Slice(kLeg, kStockingTop, kAnkle)), Swatch(8, pants.stockings, pants.stockings));
    return part;
}

Shape Hands(bool male) {
    // The palm starts at -16.2, above the wrist at -16.6, and is 0.05 fuller than the arm, so it
    // closes over the arm's end. The tuft added below is the thumb, which points forward.
    const Profile palm{{-16.2f, 0.75f, 0.85f}, {-18, 0.75f, 1.35f}, {-19.8f, 0.55f, 1.15f}, {-20.7f, 0, 0.3f}};
    Shape hand = Loft(Slice(palm, palm.front().y, palm.back().y, Brawn(male) + 0.05f), 6);
    hand += Tuft({0, -17, -0.6f}, {-0.2f, -17.8f, -2}, {-0.6f, -19.4f, -2.1f}, 0.55f, 2, 4);
    return OnArms(hand);
}

constexpr struct Shoes {
    int32_t code;
    Color color, sole;
    // A height on the leg: 5 is a low shoe, 15 a boot. It has to stay above 4.4, where Feet stops
    // following the leg's profile.
    float top;
} kShoes[] = {
    {900006, 0xFFF4F4F8, 0xFF48A8E8, 5}, {30501, 0xFFE03C48, kWhite, 5.5f},   {30502, 0xFF302838, 0xFFF0C860, 6},
    {900012, 0xFFF4F4F8, 0xFFFFC040, 5}, {31501, 0xFFFAFAFF, 0xFFFF5C9C, 15}, {31502, 0xFFFF80B0, kWhite, 5},
    {25868, 0xFF6048C8, 0xFFFFD060, 6},  {20768, 0xFF6048C8, 0xFFFFD060, 13},
};

Shape Feet(float top, float ease) {
    Profile shoe = Slice(kLeg, top, 4.4f, ease);
    // These sections carry on from the ankle to the ground. Their growing negative shift pushes
    // the toes forward while the heel stays under the leg, and the last one, of no size, closes
    // the sole.
    shoe.insert(shoe.end(), {{2.6f, 1.3f + ease, 2.1f + ease, -0.7f},
                             {1.5f, 1.5f + ease, 3.4f + ease, -1.7f},
                             {0.05f, 1.5f + ease, 3.6f + ease, -1.8f},
                             {0, 0, 0, -1.8f}});
    return OnLegs(shoe);
}

FigurePart MakeShoes(const Shoes& shoes, bool male) {
    CCanvas picture = Swatch(64, shoes.color, shoes.color);
    // Keeps the sole equally thick on low and high shoes: a top of 5 gives 18 hundredths and a top
    // of 15 gives 6, both 0.9 of the leg's units.
    const double soleHeight = 90 / shoes.top;
    picture.RoundRect({0, 100 - soleHeight, 100, soleHeight}, 0)
        .Fill(shoes.sole)
        .RoundRect({0, 0, 100, 10}, 0)
        .Fill(shoes.sole);
    return FigurePart().Add(Feet(shoes.top, 0.25f + Brawn(male)), picture);
}

// Codes whose glasses get heart lenses; other codes in that slot get oval ones.
constexpr int32_t kHeartEyes[] = {8496, 8493};

/// Heart eyes have a lens of two lobes and a point, in a heart's red.
FigurePart MakeGlasses(bool male, bool hearts) {
    Shape lens;
    if (hearts) {
        for (const float side : kSides) lens += Blob({side * 0.75f, 0.35f, 0}, {1.05f, 1, 0.25f});
        lens += Blob({0, -0.75f, 0}, {0.9f, 0.9f, 0.25f});
    } else {
        lens = Blob({0, 0, 0}, {1.9f, 1.45f, 0.25f});
    }
    // The lens is tilted about its own centre and only then moved in front of the eye. In the
    // other order the turn would also swing it around the head.
    Shape half = lens.Transformed(Matrix::RotationY(-0.3f)).Moved({2.25f, 56, -5.2f});
    // Half of the bridge. It reaches past the middle of the face, so it joins its mirrored twin.
    half += Shape::Box({0.8f, 0.3f, 0.2f}).Moved({0.3f, 56.4f, -5.7f});
    const CCanvas tint = hearts ? Swatch(16, 0xFFFF4878, 0xFFC01848)
                         : male ? Swatch(16, 0xFF101020, 0xFF4060A0)
                                : Swatch(16, 0xFFA02060, 0xFFFFA0C8);
    return FigurePart().Add(WithTwin(half).BoundTo(kHead), tint);
}

struct Dot {
    double x, y, r;
};

/// What a hand holds or wears besides the bare hands: on the left, in the hanging arm's measures.
enum class Held { Bracelet, Hammer, Fan, Bouquet, Wand };

constexpr struct HandProp {
    int32_t code;
    Held held;
    // Tints only the part that tells one prop from another: gem, hammer ends, fan, roses or heart.
    // Handles, paper and the bracelet's ring have fixed colours.
    Color color;
} kHandProps[] = {
    {12829, Held::Bracelet, 0xFFE02848}, {12828, Held::Bracelet, 0xFF30A8F0}, {11104, Held::Hammer, 0xFFFF88B8},
    {11105, Held::Hammer, 0xFFFF88B8},   {14448, Held::Fan, 0xFFFFA8C8},      {14452, Held::Fan, 0xFFFFA8C8},
    {12839, Held::Bouquet, 0xFFE0203C},  {12837, Held::Bouquet, 0xFF3060E8},  {15320, Held::Wand, 0xFFFF4C8C},
};

/// Where the left fist closes, in the hanging arm's measures.
constexpr float kFist = -18.6f;

/// Bound to the left hand.
Shape InLeftHand(const Shape& hanging) {
    // The whole prop follows the hand bone; binding by height would let parts far from the wrist
    // bend with the arm. The turn and move match those in OnArms, which puts the prop where the
    // hand ends up.
    return hanging.BoundTo(Of(kHand, 1)).Transformed(Matrix::RotationZ(kArmSpread)).Moved(kShoulder);
}

/// What the fist holds is drawn at full size here and then shrunk about the fist and slid back through it, so that a
/// long handle stands out behind the hand: item views frame a small space around the hands, and a wand's heart or a
/// fan's disc held at the end of its full length stood outside it.
constexpr float kHeldScale = 0.75f, kHeldSlide = 0.5f;

/// Bound to the left hand, held in its fist.
Shape InLeftFist(const Shape& hanging) {
    // Moving the fist to the origin first makes it the fixed point of the scaling. A point at z
    // -5.5 ends at -3.625, and one at 1 ends at 1.25, further behind the hand.
    return InLeftHand(
        hanging.Moved({0, -kFist, 0}).Scaled({kHeldScale, kHeldScale, kHeldScale}).Moved({0, kFist, kHeldSlide}));
}

/// A stick through the fist that points forward, from `from` to `to` in z.
Shape Grip(float from, float to, float radius) {
    // The length is from - to, so `from` has to be the larger, rear end. Grip(1.5, -3.5) is 5 long
    // and centred on z -1.
    return Shape::Cylinder(radius, radius, from - to, 6)
        .Transformed(Matrix::RotationX(kPi / 2))
        .Moved({0, kFist, (from + to) / 2});
}

FigurePart MakeHandProp(const HandProp& prop, bool male) {
    FigurePart part = FigurePart().Add(Hands(male), SkinTextureName(male));
    const CCanvas tint = Swatch(8, Lighter(prop.color, 0.15), Darker(prop.color, 0.15));
    switch (prop.held) {
    case Held::Bracelet:
        // Worn rather than held, so it skips the fist's shrinking and keeps a radius wide enough
        // to clear the wrist.
        part.Add(InLeftHand(Shape::Cylinder(1.45f, 1.45f, 0.7f, 10).Moved({0, -16.3f, 0})),
                 Swatch(16, 0xFFFFE080, 0xFFD09820));
        part.Add(InLeftHand(Blob({0, -16.3f, -1.6f}, {0.6f, 0.6f, 0.4f}, 6)), tint);
        break;
    case Held::Hammer: {
        // An inflated white head with a cow's black patches and pink ends.
        CCanvas cow = Swatch(32, kWhite, 0xFFE8E8EC);
        for (const Dot dot : {Dot{20, 30, 12}, {64, 22, 10}, {44, 70, 14}, {84, 64, 9}})
            cow.Circle(dot.x, dot.y, dot.r).Fill(0xFF24202A);
        part.Add(InLeftFist(Grip(1.5f, -3.5f, 0.4f)), Swatch(8, 0xFFFFD040, 0xFFE0A020));
        // Laid across the handle, the head reaches 2.75 to each side, and the coloured pads at 2.8
        // cover its flat ends.
        const Shape head = Shape::Cylinder(1.8f, 1.8f, 5.5f, 10).Transformed(Matrix::RotationZ(kPi / 2));
        part.Add(InLeftFist(head.Moved({0, kFist, -5.2f})), cow);
        for (const float side : kSides)
            part.Add(InLeftFist(Blob({side * 2.8f, kFist, -5.2f}, {0.5f, 1.8f, 1.8f})), tint);
        break;
    }
    case Held::Fan: {
        // A round fan with cherry blossoms on it, upright at the end of its handle.
        CCanvas fan = Swatch(32, Lighter(prop.color, 0.3), prop.color);
        for (const Dot dot : {Dot{30, 36, 9}, {68, 28, 7}, {52, 66, 10}, {80, 70, 6}})
            fan.Circle(dot.x, dot.y, dot.r).Fill(kWhite).Circle(dot.x, dot.y, dot.r / 3).Fill(0xFFFF5C8C);
        part.Add(InLeftFist(Grip(1, -3, 0.3f)), Swatch(8, 0xFF8A5030, 0xFF6A3820));
        // Thin in x, so the disc stands upright along the handle. Its near edge at -2.4 overlaps
        // the stick, which ends at -3.
        part.Add(InLeftFist(Blob({0, kFist + 1.5f, -5.6f}, {0.25f, 3.2f, 3.2f}, 10)), fan);
        break;
    }
    case Held::Bouquet: {
        // Roses of the bouquet's colour in green paper.
        Shape roses;
        for (int i = 0; i < 5; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / 5;
            // Five roses stand 72 degrees apart around the fist's axis, and a sixth in the centre
            // is set further forward, which rounds the bunch.
            roses += Blob({1.3f * std::cos(angle), kFist + 1.3f * std::sin(angle), -4.6f}, {1.2f, 1.2f, 1.1f}, 6);
        }
        roses += Blob({0, kFist, -5.2f}, {1.2f, 1.2f, 1.1f}, 6);
        part.Add(InLeftFist(roses), tint);
        const Shape paper = Shape::Cylinder(0.5f, 2.2f, 4, 8).Transformed(Matrix::RotationX(kPi / 2));
        // The paper spans z from 0.2 to -3.8 and the ring of roses begins at -3.5, so the flowers
        // sit in its mouth.
        part.Add(InLeftFist(paper.Moved({0, kFist, -1.8f})), Swatch(8, 0xFF70D890, 0xFF3FA860));
        break;
    }
    case Held::Wand: {
        // A heart at the end of a stick, flat along it and its point towards the hand, so that it shows its face to
        // whoever the hand offers it to.
        Shape heart = Blob({0, kFist, -5.8f}, {0.5f, 0.9f, 0.9f}, 6);
        for (const float side : kSides) heart += Blob({0, kFist + side * 0.9f, -7.4f}, {0.5f, 1.2f, 1.2f}, 6);
        part.Add(InLeftFist(heart), tint);
        // The stick ends at -5.5, inside the heart's point, which reaches back to -4.9.
        part.Add(InLeftFist(Grip(1, -5.5f, 0.3f)), Swatch(8, 0xFFFFE080, 0xFFD09820));
        break;
    }
    }
    return part;
}

FigurePart MakeWings(bool male) {
    Shape wing;
    for (const Vec2 tip : {Vec2{21, 15}, {22, 7}, {19, 0}, {15, -6}, {9, -10}}) {
        // Each feather runs from the root near the spine through a raised middle point, which
        // arches it, to its tip. It is flattened while it still lies in the plane of the wing,
        // then swept back and moved behind the chest.
        const Shape feather = Tuft({1, 0, 0}, {tip.x * 0.45f, tip.y * 0.4f + 5, 0}, {tip.x, tip.y, 0}, 2.4f, 4, 4);
        wing += feather.Scaled({1, 1, 0.25f}).Transformed(Matrix::RotationY(-0.35f)).Moved({0, 45, 3});
    }
    return FigurePart().Add(WithTwin(wing).BoundTo(kChest), Swatch(32, kWhite, male ? 0xFF60C0FF : 0xFFFFC0E0));
}

/// Wider and warmer in colour with every level.
FigurePart MakeGrowthWings(int32_t code) {
    constexpr Color kTips[kSampleGrowthWingLevels] = {0xFFA0E0FF, 0xFF80FFB0, 0xFFFFE060, 0xFFFF9040, 0xFFFF4080};
    // Indexes kTips, so the code has to lie in the growth wings' range; MakeGarment checks that
    // before calling.
    const int level = code - kSampleGrowthWings;
    // Level 0 gives 0.8 and level 4 gives 1.4, so the longest feather's tip goes from 16.8 to 29.4
    // sideways. Root, thickness and arch stay the same.
    const float span = 0.8f + 0.15f * static_cast<float>(level);
    Shape wing;
    for (const Vec2 tip : {Vec2{21, 15}, {22, 7}, {19, 0}, {15, -6}, {9, -10}}) {
        const Vec2 reach{tip.x * span, tip.y * span};
        const Shape feather =
            Tuft({1, 0, 0}, {reach.x * 0.45f, reach.y * 0.4f + 5, 0}, {reach.x, reach.y, 0}, 2.4f, 4, 4);
        wing += feather.Scaled({1, 1, 0.25f}).Transformed(Matrix::RotationY(-0.35f)).Moved({0, 45, 3});
    }
    return FigurePart().Add(WithTwin(wing).BoundTo(kChest), Swatch(32, kWhite, kTips[level]));
}

FigurePart MakeTail() {
    CCanvas fur = Swatch(32, 0xFFE07828, 0xFFFFA850);
    fur.RoundRect({0, 68, 100, 32}, 0).Fill(kWhite);
    return FigurePart().Add(Tuft({0, 35, 2}, {0, 28, 13}, {0, 42, 18}, 3.2f, 6, 6).BoundTo(kChest), fur);
}

constexpr struct Animal {
    int32_t kind;
    Color fur, limbs, patches;
    // The middle point and the tip of the left ear; the right one is mirrored. A tip below the
    // middle point, as in the second row, makes the ear hang.
    Vec3 earVia, earTip;
    float earRadius, tailLength;
} kAnimals[] = {
    {1000001, 0xFFFFB860, 0xFFFFCC88, 0, {4.4f, 63, 0}, {4.8f, 66, 0}, 2.1f, 14},
    {1000003, 0xFFF0DCB8, 0xFFA87040, 0, {9, 63, 0}, {7, 53, 0}, 1.9f, 8},
    {1000006, 0xFFFAFAFA, 0xFF383444, 0xFF383444, {4.8f, 63, 0}, {5.2f, 64, 0}, 2.3f, 4},
    {1000008, 0xFFFFF4F8, 0xFFFFD0E0, 0, {2.4f, 68, 0}, {5, 74, 0}, 1.7f, 4},
};

template <class Row, size_t N>
const Row& RowOf(const Row (&rows)[N], int32_t Row::*key, int32_t code) {
    // The first row with the code wins, so a repeated code would hide the later row. An unknown
    // code ends in ThrowError, before the end of the table could be read as a row.
    const Row* row = std::ranges::find(rows, code, key);
    if (row == rows + N) ThrowError("MakeGarment", "no model for %d", code);
    return *row;
}

const SampleGarment& SampleGarmentOf(int32_t code) {
    const auto given = std::ranges::find(kSampleGivenGarments, code, &SampleGarment::code);
    // The given garments are searched first and take precedence over a row of the same code in
    // kSampleGarments. A code in neither table throws.
    return given != std::end(kSampleGivenGarments) ? *given : RowOf(kSampleGarments, &SampleGarment::code, code);
}

FigurePart AnimalHead(const Animal& animal) {
    const Shape ear = Tuft({2.8f, 60.5f, 0}, animal.earVia, animal.earTip, animal.earRadius).Scaled({1, 1, 0.6f});
    const Shape head = HeadShape().Scaled({1.22f, 1, 1.1f});
    return FigurePart()
        .Add(head, PaintAnimalFace(animal.fur, animal.patches))
        .Add(WithTwin(ear).BoundTo(kHead), Swatch(8, animal.limbs, animal.limbs));
}

FigurePart AnimalBody(const Animal& animal) {
    CCanvas belly = Swatch(32, animal.fur, animal.fur);
    belly.RoundRect({38, 25, 24, 55}, 12).Fill(Lighter(animal.fur, 0.75));
    // Animals have trunks and limbs of their own instead of the human profiles. The limbs run on
    // to closed ends at the paws, so no separate hands or shoes are needed.
    const Shape trunk = OnTrunk({{54, 2, 2}, {48, 4.4f, 3.6f}, {41, 5.4f, 4.8f}, {34, 5.2f, 4.6f}, {29.5f, 0, 0}});
    Shape limbs =
        OnArms(Loft({{1.3f, 0, 0}, {0, 1.7f, 1.7f}, {-8.6f, 1.7f, 1.7f}, {-17.2f, 1.7f, 1.7f}, {-18.6f, 0, 0}}, 6));
    limbs += OnLegs({{35, 2.2f, 2.4f}, {19, 2.2f, 2.3f}, {8, 2.1f, 2.4f, -0.3f}, {0.1f, 2.2f, 3, -0.9f}, {0, 0, 0}});
    // One length sets both how far back and how high the tail goes: 14 puts the tip at height 57
    // and z 12, 4 puts it at 42 and 7.
    limbs += Tuft({0, 36, 3}, {0, 34, 4 + animal.tailLength / 2},
                  {0, 36 + 1.5f * animal.tailLength, 5 + animal.tailLength / 2}, 1.6f)
                 .BoundTo(kPelvis);
    return FigurePart().Add(trunk, belly).Add(limbs, Swatch(8, animal.limbs, animal.limbs));
}

}  // namespace

FigurePart MakeGarment(int32_t code) {
    const SampleGarment& garment = SampleGarmentOf(code);
    const bool male = garment.male;
    switch (garment.slot) {
    case 0: return FigurePart().Add(HeadShape(), FaceTextureName(male));
    case 1: return MakeHair(code);
    case 2: return MakeCoat(RowOf(kCoats, &Coat::code, code), male);
    case 3: return MakePants(RowOf(kPants, &Pants::code, code), male);
    case 4:
        // The order matters: a prop's code is tried first, then the codes of the first outfits,
        // which mean bare hands, and whatever is left becomes gloves.
        if (const auto* prop = std::ranges::find(kHandProps, code, &HandProp::code); prop != std::end(kHandProps))
            return MakeHandProp(*prop, male);
        if (code == kSampleMaleOutfits[0][4] || code == kSampleFemaleOutfits[0][4])
            return FigurePart().Add(Hands(male), SkinTextureName(male));
        return FigurePart().Add(Hands(male), male ? Swatch(8, 0xFF484058, 0xFF282030) : Swatch(8, kWhite, kWhite));
    case 5: return MakeShoes(RowOf(kShoes, &Shoes::code, code), male);
    case kSampleOnePieceSlot:
        // Both lookups have to succeed. A dress with a row in only one of the tables throws
        // instead of appearing as half a garment.
        return MakeCoat(RowOf(kCoats, &Coat::code, code), male) += MakePants(RowOf(kPants, &Pants::code, code), male);
    case kSampleFullHeadSlot: return FigurePart().Add(HeadShape(), FaceTextureName(male)) += MakeHair(code);
    case 7: return MakeGlasses(male, std::ranges::find(kHeartEyes, code) != std::end(kHeartEyes));
    case 8:
        // Growth wings share the slot with the ordinary ones, and this range is what keeps the
        // level within the table of tip colours.
        if (code >= kSampleGrowthWings && code < kSampleGrowthWings + kSampleGrowthWingLevels)
            return MakeGrowthWings(code);
        return MakeWings(male);
    // Slots not named above end up here as well, so a new slot shows a tail until it gets a case.
    default: return MakeTail();
    }
}

FigurePart MakePetHead(int32_t kind) {
    // Head and body are made by separate calls, and both throw for a kind without a row in
    // kAnimals.
    return AnimalHead(RowOf(kAnimals, &Animal::kind, kind));
}

FigurePart MakePetBody(int32_t kind) {
    return AnimalBody(RowOf(kAnimals, &Animal::kind, kind));
}

FigurePart MakeMonsterPet(int32_t kind) {
    // The hunt's monsters are the sample's animals in coats of their own: the ears and tail of one of the four, the
    // colours of the monster's row.
    constexpr Color kFurs[kMonsterPetCount] = {0xFFD8A060, 0xFFE05040, 0xFFFFB0C0, 0xFFE04848, 0xFFFFD040, 0xFF9098B0,
                                               0xFFFFE0F0, 0xFFB0D8FF, 0xFFB08050, 0xFFC08858, 0xFF383848, 0xFFF8F8F0,
                                               0xFF907058, 0xFF70C070, 0xFF987050, 0xFFE8D840, 0xFFE86050, 0xFFA08878,
                                               0xFFD04838, 0xFF40A8A0, 0xFFD03030, 0xFFC0C8D0, 0xFF707880};
    const int32_t index = kind - kFirstMonsterPet;
    if (index < 0 || index >= kMonsterPetCount) ThrowError("MakeMonsterPet", "no model for %d", kind);
    // A copy, so recolouring leaves the shared table alone. Shapes repeat in turn: index 5 takes
    // the second animal's ears and tail with the sixth fur colour.
    Animal animal = kAnimals[static_cast<size_t>(index) % std::size(kAnimals)];
    animal.kind = kind;
    animal.fur = kFurs[index];
    animal.limbs = Lighter(animal.fur, 0.5);
    animal.patches = 0xFF282030;
    return AnimalHead(animal) += AnimalBody(animal);
}
