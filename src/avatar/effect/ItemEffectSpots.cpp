/*
 * Lists where the effects of items sit on the body and how some of them follow the arrow keys. At
 * and On make a spot; Guarded, OnWings, InViews and Prop each take a copy and add one trait, so
 * they can be nested. The steering functions are only stored here. They run later on a copy of the
 * spot, together with the avatar's own steering state. A spot moves the effect that was started on
 * the same handle number.
 */
#include "avatar/BoneNames.h"
#include "avatar/effect/ItemEffectRows.h"

namespace {

using namespace BoneName;

/// Of several keys, the last of up, left, right and down wins. With none, the value stays.
template <class T>
void FollowArrows(T& value, ArrowKeys keys, const T& up, const T& left, const T& right, const T& down) {
    // These are separate ifs, not a chain, so that a later key overwrites an earlier one.
    if (keys.up) value = up;
    if (keys.left) value = left;
    if (keys.right) value = right;
    if (keys.down) value = down;
}

void Face(EffectSpot& spot, EffectSteering& steering, ArrowKeys keys) {
    // With up and right held, the yaw becomes 180 and then 90. As it is kept in the steering
    // state, the effect still faces the last way after the keys are let go.
    FollowArrows<float>(steering.arrowEffectYaw, keys, 180, 270, 90, 0);
    spot.rotation.y = steering.arrowEffectYaw;
}

/// For a wand, which is held at an angle to the way the body faces.
void PointWand(EffectSpot& spot, EffectSteering& steering, ArrowKeys keys) {
    Face(spot, steering, keys);
    const float facing = steering.arrowEffectYaw;
    // Down, right, up and left give 279, 180, 99 and 0 degrees. Comparing floats with == works
    // because the steering functions store nothing but 0, 90, 180 and 270.
    spot.rotation.y = facing == 0 ? 279.f : facing == 90 ? 180.f : facing == 180 ? 99.f : 0.f;
}

/// For a train, which streams out while a key is held.
void Trail(EffectSpot& spot, EffectSteering& steering, ArrowKeys keys) {
    if (keys.up || keys.left || keys.right || keys.down) {
        // Up beats left and right here, unlike in FollowArrows, while down does not. Up with left
        // gives a yaw of 0, and down with left gives 90.
        const bool sideways = !keys.up && (keys.left || keys.right);
        steering.arrowEffectYaw = sideways ? 90 : 0;
        spot.point.offset = sideways ? Vec3{-54, -2, -29} : Vec3{-54, 0, 0};
    } else {
        // With no key held, the train is drawn in from 54 units to 27, on the side that the
        // remembered yaw tells.
        spot.point.offset = steering.arrowEffectYaw == 90 ? Vec3{-27, -1, -11} : Vec3{-27, 0, 0};
    }
    spot.rotation.y = steering.arrowEffectYaw;
}

void SwingTail(EffectSpot& spot, EffectSteering& steering, ArrowKeys keys) {
    Vec3& tail = steering.tailEffectOffset;
    FollowArrows<Vec3>(tail, keys, {-26, 17, 7}, {-10, 83, -40}, {-22, 2, 7}, {-25, -26, 7});
    // This replaces the offset given in the row. With the down value, which is also the starting
    // one, it comes to -25 + 25 = 0, -1.5 + 26 = 24.5 and 7. With left it is -15, -84.5 and -40.
    spot.point.offset = {-25 - tail.x, -1.5f - tail.y, tail.z};
}

EffectSpot At(size_t handle, std::string_view bone, const Vec3& offset, float scale, const Vec3& rotation = {},
              decltype(EffectSpot::steer) steer = nullptr) {
    // The values are matched to the fields of EffectSpot by position, so reordering those fields
    // changes what this fills in.
    return {handle, {bone, offset}, EvenScale(scale), rotation, steer};
}

/// For an item of which only the bone is known.
EffectSpot On(size_t handle, std::string_view bone) {
    // The effect sits right on the bone, without an offset, at a scale of 5.
    return {handle, {bone}, kUsualEffectScale};
}

/// Only while the effect slot of its own number holds an item.
EffectSpot Guarded(EffectSpot spot) {
    // The handle number doubles as the slot number, so this suits only handles that share their
    // number with the slot to be checked. For 27386, the spot on handle 4 needs an item in slot 4
    // and the one on handle 13 needs one in slot 13.
    spot.guard = spot.handle;
    return spot;
}

EffectSpot OnWings(EffectSpot spot) {
    // PlaceEffect then looks for the bone in the wing model, and leaves the effect where it is if
    // there is no such model.
    spot.onWings = true;
    return spot;
}

EffectSpot InViews(float scale, EffectSpot spot) {
    // Used only in a UI view; elsewhere the spot keeps its own scale.
    spot.uiScale = EvenScale(scale);
    return spot;
}

EffectSpot Prop(EffectSpot spot, const BonePoint& swung = {kProp}) {
    // Unless a point is given, the effect moves to the prop bone itself, with no offset.
    spot.withProp = swung;
    return spot;
}

std::vector<EffectSpot> InBothHands(const Vec3& offset, float scale, float uiScale) {
    // The left hand gets the same offset with y turned round, so 10.011 becomes -10.011. Only the
    // right-hand effect has a prop point; the other stays on the left hand while the item is
    // swung.
    return {InViews(uiScale, Prop(At(4, kRightHand, offset, scale))),
            InViews(uiScale, At(24, kLeftHand, {offset.x, -offset.y, offset.z}, scale))};
}

constexpr Vec3 kGrip{5.1870003f, 10.011f, 1.3120003f};
constexpr Vec3 kRolled{0, 0, 90};

}  // namespace

// If a code is in two rows, the later row replaces the spots of the earlier one; they are not
// added together. At can give only an even scale, so a spot with an uneven one, such as 20, 5, 20,
// is written out in braces. An item with two effects needs a different handle for each, as two
// spots on one handle would move the same effect.
std::vector<EffectSpotRow> EffectSpotRows() {
    return {
        // Coats, pants and shoes.
        {{25537, 25541}, {At(2, kUpperSpine, {}, 48.5f, {}, Trail)}},
        {{29040, 29043}, {At(2, kUpperSpine, {5, 0, 0}, 1)}},
        {{20763, 20771}, {On(3, kRightThigh)}},
        {{20768, 25868, 25873, 26841, 26842, 27002, 27007},
         {At(5, kRightFoot, {2.5f, 1, 7.5f}, 6), At(22, kLeftFoot, {2.5f, 1, 7.5f}, 6)}},

        // Held in the hand.
        {{12826, 12844}, {Prop(At(4, kRightHand, kGrip, 10))}},
        {{16424, 16426}, InBothHands(kGrip, 5, 7)},
        {{16425, 16427}, InBothHands({}, 3, 5)},
        {{20239, 20240}, {Prop(At(4, kRightHand, {14, 12.953f, 2.685f}, 10), {kRightHand, {21, 12.953f, 2.685f}})}},
        {{20241, 20242}, {Prop(At(4, kRightHand, {13, 12.953f, 2.685f}, 8), {kRightHand, {17, 8.953f, 2.685f}})}},
        {{23215}, {At(4, kRightHand, {5, 9, 0}, 8), At(24, kRightHand, {5.5f, 11, 0}, 12)}},
        {{23216}, {At(4, kRightHand, {5, 9, 2}, 8), At(24, kRightHand, {5.5f, 11, 2}, 12)}},
        {{23686, 23689}, {On(4, kRightHand), On(24, kRightHand)}},
        {{23952, 23953},
         {At(4, kRightHand, {6.5f, 12, -0.5f}, 6.5f, {0, 0, 270}, Face), At(24, kRightHand, {16, 20, 6}, 6.5f)}},
        {{24027}, {At(4, kRightHand, {7.5f, 16, 0}, 9, {180, 0, 0}, PointWand)}},
        {{24040}, {At(4, kRightHand, {6.5f, 12, 0}, 9, {168, 0, 0}, PointWand)}},
        {{27386, 27387}, {Guarded(At(4, kRightHand, {13, 0, 5}, 3)), Guarded(At(13, kHead, {0, 9, -9}, 4.5f))}},

        // Wings and whatever else is carried on the back.
        {{15100, 15120, 21091, 21092, 21723, 21724, 21729, 21730, 21768, 21770,
          22434, 22435, 22444, 22445, 22906, 22907, 22964, 22965, 23316, 23317},
         {At(8, kUpperSpine, {10.5f, -15, -10}, 11, {0, 90, 0}),
          At(21, kUpperSpine, {10.5f, 15, -10}, 11, {0, 90, 0})}},
        {{21023, 21024}, {OnWings(At(8, "Bone04", {7.5f, 0, 3}, 17)), OnWings(At(21, "Bone08", {7.5f, 0, 3}, 17))}},
        {{23978}, {OnWings(At(8, kRoot, {10.5f, -8, -2}, 3)), OnWings(At(21, kRoot, {10.5f, 10, -2}, 3))}},
        {{23979}, {OnWings(At(8, "Bone04", {-5.5f, -1, 6}, 3)), OnWings(At(21, "Bone08", {-7.5f, 2, -6}, 3))}},
        {{23849, 23850},
         {At(8, kUpperSpine, {0, 0, -15}, 10, {}, Face), At(21, kUpperSpine, {0, 0, -15}, 10, {}, Face)}},
        {{24028, 24029, 24137, 24138}, {At(8, kUpperSpine, {-3.5f, 0, -8}, 7, {}, Face)}},
        {{25908, 25909}, {On(8, kHead)}},
        {{{26845, 26847}, {26849, 26851}}, {On(8, kPelvis), On(21, kPelvis)}},
        {{28196, 28197}, {On(8, kLeftHand)}},
        {{28355, 28356, 28357, 28358}, {{8, {kRoot, {0, -15, 0}}, {20, 5, 20}}, Guarded(At(19, kRoot, {1, 0, 0}, 15))}},
        {{28473, 28474}, {On(8, kRoot)}},

        // Tails.
        {{7002, 7003, 7004, 7005}, {At(11, kPelvis, {}, 27, kRolled, SwingTail)}},
        {{7100, 7101}, {At(11, kPelvis, {7, -1.5f, -18}, 40, kRolled)}},
        {{25916, 25917}, {At(11, kPelvis, {0, -0.5f, 0}, -23, kRolled)}},

        // Other accessories.
        {{20750, 20751}, {On(9, kHead), On(23, kHead)}},
        {{7075, 7076}, {On(12, kNeck)}},
        {{7113, 7114}, {On(13, kNeck), On(26, kNeck)}},
        {{7121, 7122}, {Guarded(At(13, kHead, {-0.5f, 10, 1}, 8.5f, kRolled))}},
        {{7189, 7190}, {On(14, kUpperSpine)}},
        {{7081, 7082, 7126, 7127}, {On(15, kNeck)}},
        {{7083, 7084, 7130, 7131}, {On(15, kNeck), On(19, kNeck)}},
        {{7224, 7225}, {At(15, kPelvis, {-14, 0, 0}, 5), Guarded(At(13, kHead, {0, -8, 0}, 5))}},
        {{{1424, 1426}, {1429, 1431}, 2532, 2533, 12848, 12849}, {At(16, kLeftHand, {4.5f, 1, -1}, 1.5f)}},
        {{13765, 13766, 26395, 26396}, {On(16, kRightHand)}},
        {{27471, 27472}, {On(16, kPelvis)}},
        {{17279, 17282}, {InViews(15, Prop(At(16, kLeftHand, {5, -1, -1}, 9)))}},
        {{17280, 17283}, {InViews(12, Prop(At(16, kLeftHand, {5, 0, -0.5f}, 6)))}},
        {{17281, 17284}, {InViews(6, Prop(At(16, kLeftHand, {5, -1, -1}, 3)))}},

        // The pets that glow by themselves.
        {{1000308, 1000309, 1000310}, {At(19, kRoot, {}, 1)}},
    };
}
