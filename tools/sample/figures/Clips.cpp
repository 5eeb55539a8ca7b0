/*
 * Builds the key poses for the figures' dances and everyday acts, as Clips that hold a list of
 * poses and the number of beats they are spread over. Two entry points pick among the builders in
 * the unnamed namespace: ActClip by act and build, DanceClip by number. Many builders write out
 * one side only and get the other from Mirrored and Then, so an edit to such a half changes both
 * sides. No state is kept between calls. Some acts borrow single keys from Stand and Lose, so the
 * key order of those two matters beyond their own clips.
 */
#include "sample/figures/Clips.h"

#include "sample/figures/Wardrobe.h"

namespace {

// Places for a hand.
constexpr Vec3 kHang{0.2f, -0.94f, 0.1f};
// A constant serves the left hand as well as the right, so x counts outwards from the body on
// either side, y upwards and z forwards. None of these vectors is longer than 1; kSky comes
// closest with about 0.99.
constexpr Vec3 kOnHip{0.03f, -0.66f, 0.06f};
constexpr Vec3 kLowOut{0.62f, -0.74f, 0.1f};
constexpr Vec3 kBack{0.2f, -0.8f, -0.3f};
constexpr Vec3 kOut{0.97f, 0.05f, 0.12f};
constexpr Vec3 kHighOut{0.62f, 0.76f, 0.1f};
constexpr Vec3 kSky{0.25f, 0.95f, 0.12f};
constexpr Vec3 kOverhead{-0.08f, 0.9f, 0.3f};
constexpr Vec3 kGuard{0.08f, -0.12f, 0.45f};
constexpr Vec3 kCarry{0.15f, -0.5f, 0.5f};
constexpr Vec3 kReach{0, 0.08f, 0.97f};
// A negative x takes the hand past the middle, so giving kClap to both hands brings them together
// in front of the chest. kAcross and kLap cross over in the same way.
constexpr Vec3 kClap{-0.24f, -0.08f, 0.58f};
constexpr Vec3 kOpen{0.4f, -0.12f, 0.6f};
constexpr Vec3 kAcross{-0.45f, -0.55f, 0.5f};
constexpr Vec3 kCheek{0.12f, 0.22f, 0.36f};
constexpr Vec3 kFlex{0.5f, 0.42f, 0.2f};
constexpr Vec3 kLap{-0.16f, -0.8f, 0.36f};

// Places for a foot.
constexpr Vec3 kUnder{0.6f, 0, 0};
// Feet also count x outwards on either side, but on a much larger scale than hands: 3.5 here
// against 0.97 for an outstretched arm. Values of the two groups can't be swapped.
constexpr Vec3 kApart{3.5f, 0, 0};
constexpr Vec3 kWide{6, 0, 0};
constexpr Vec3 kKneeUp{0.5f, 12, 4};
constexpr Vec3 kHeelUp{1.5f, 10, -10};

// The columns of a pose: left hand, right hand, hips, pelvis, chest, head, left foot, right foot, turn.

/// Two beats, and the same to the other side.
Clip BothWays(float bounce, std::vector<Pose> keys) {
    // Pass four keys: spread over two beats they lie half a beat apart, and with the mirrored copy
    // they make the eight keys over four beats that DanceClip promises. Another number of keys
    // would break that spacing.
    const Clip half{std::move(keys), 2, bounce};
    return half.Then(half.Mirrored());
}

// The hips travel 0, 4, 6, 4 over the planted left foot while the right foot is drawn in to -5.
// The clap is the third key, so it falls one full beat into each half.
Clip StepAndClap() {
    return BothWays(1.6f, {
                              {kOpen, kOpen, {0, -2, 0}, {}, {4, 0, 0}, {}, kWide, kWide},
                              {kOut, kOut, {4, -1, 0}, {0, 0, 5}, {0, -8, 3}, {0, -8, 0}, kWide, {0, 3, -1}},
                              {kClap, kClap, {6, -1, 0}, {0, -10, 7}, {4, -20, -7}, {0, -10, -10}, kWide, {-5, 1, -2}},
                              {kOpen, kOpen, {4, -0.5f, 0}, {0, 0, 4}, {0, -8, 0}, {}, kWide, {0, 3, 0}},
                          });
}

// The left arm goes from across the body to high out by way of a guard, with the right hand on the
// hip. The last key takes that hand off the hip again, since the mirrored half begins with the
// hands' roles exchanged.
Clip DiscoPoint() {
    const Pose up{kHighOut, kOnHip, {-3, -1, 0}, {0, 0, -10}, {-5, -8, 8}, {-14, -25, 6}, kWide, kApart};
    const Pose down{kAcross, kOnHip, {2.5f, -3, 0}, {0, 10, 8}, {12, 22, -4}, {14, 18, 0}, kWide, kApart};
    const Pose between{kGuard, kOnHip, {0, -0.5f, 0}, {}, {}, {}, kWide, kApart};
    return BothWays(1.2f, {down, between, up, {kFlex, kCarry, {0, -0.5f, 0}, {}, {}, {}, kWide, kApart}});
}

// A step here takes one beat and two keys, so BothWays with its two-beat half doesn't fit. The
// first key has the feet slid apart, z 7 and -8; the second has one foot under the body and the
// other knee raised.
Clip RunningMan() {
    const Clip half{{{kBack, kGuard, {0, -3, 0}, {0, 10, 0}, {10, -14, 0}, {}, {1, 0, 7}, {1, 1, -8}},
                     {kCarry, kCarry, {0, 0, 0}, {0, 0, -4}, {3, 0, 0}, {-4, 0, 4}, kUnder, kKneeUp}},
                    1,
                    0.8f};
    // Left and right step together give four keys in two beats; playing the pair twice fills the
    // four beats of a dance.
    const Clip both = half.Then(half.Mirrored());
    return both.Then(both);
}

// The hips sway 0, 2, 4, 2, so the widest lean is the third key. The second and fourth keys are
// nearly alike because they are the way there and the way back.
Clip SkyWave() {
    return BothWays(1.5f,
                    {
                        {kSky, kSky, {0, -2, 0}, {}, {}, {-6, 0, 0}, kApart, kApart},
                        {kHighOut, kOverhead, {2, -0.5f, 0}, {0, 0, 6}, {0, 0, -10}, {-6, 0, -10}, kApart, kApart},
                        {{0.85f, 0.45f, 0.1f},
                         kOverhead,
                         {4, -1, 0},
                         {0, -8, 9},
                         {0, -10, -17},
                         {-4, -12, -18},
                         kApart,
                         {3.5f, 1.5f, 0}},
                        {kHighOut, kSky, {2, -0.5f, 0}, {0, 0, 5}, {0, 0, -7}, {-6, 0, -8}, kApart, kApart},
                    });
}

// Guard, knee up, kick and return, all with the left leg. The kick puts the foot at height 13 and
// 21 forward while the right hand punches, and the hips shift to -4, over the standing right foot.
Clip KickAndPunch() {
    return BothWays(1,
                    {
                        {kGuard, kGuard, {0, -3, 0}, {}, {8, 0, 0}, {}, kApart, kApart},
                        {kCarry, kGuard, {-3, -1, 0}, {0, 0, 4}, {4, 0, 0}, {}, kKneeUp, kApart},
                        {kLowOut, kReach, {-4, -0.5f, -1}, {-10, 8, 6}, {-6, -24, 0}, {0, -6, -6}, {1, 13, 21}, kApart},
                        {kGuard, kGuard, {-2, -0.5f, 0}, {}, {}, {}, {2, 6, 3}, kApart},
                    });
}

// The hip goes out twice on the same side, then a symmetrical crouch serves as the passage to the
// mirrored half.
Clip HipSwing() {
    const Pose out{kCheek, kOnHip, {3.5f, -1, 0}, {0, -12, 13}, {0, 8, -9}, {0, 8, 12}, kApart, kApart};
    const Pose in{kFlex, kOnHip, {0.5f, -1.5f, 0}, {0, 0, 2}, {}, {0, 0, 4}, kApart, kApart};
    return BothWays(0.8f, {out, in, out, {kOpen, kOpen, {0, -4, -1}, {8, 0, 0}, {8, 0, 0}, {}, kApart, kApart}});
}

// The eight keys are written out instead of mirrored as a half, because the depth runs on across
// the whole clip: 2, 3, 5, 7, 9, 7, 4, 2, lowest at the fifth key.
Clip Twist() {
    // `depth` lowers the hips, moves them back by a third of that and bends the chest further. A
    // depth of 9 gives hips of -9 and -3 and a chest bend of 15.
    const auto twist = [](float way, float depth) {
        const Pose pose{kOpen,
                        {0.5f, -0.5f, 0.2f},
                        {1.5f, -depth, -depth / 3},
                        {10, 32, 4},
                        {6 + depth, -18, -4},
                        {0, 0, 6},
                        {2, 0, 0},
                        {2, 0, 0}};
        // Only the sign of `way` counts; its size is ignored.
        return way > 0 ? pose : pose.Mirrored();
    };
    return {
        {twist(1, 2), twist(-1, 3), twist(1, 5), twist(-1, 7), twist(1, 9), twist(-1, 7), twist(1, 4), twist(-1, 2)}};
}

// The hips go from -6 in the crouch to +6 in the air and -4 on landing. The deep key before the
// jump and the one after it give the leap its weight, so change the three together.
Clip StarJump() {
    return BothWays(0.5f, {
                              {kLap, kLap, {0, -6, -2}, {12, 0, 0}, {20, 0, 0}, {8, 0, 0}, kUnder, kUnder},
                              {kHighOut, kHighOut, {0, 6, 0}, {}, {-8, 0, 0}, {-12, 0, 0}, {7, 7, 0}, {7, 7, 0}},
                              {kOut, kOut, {0, -4, 0}, {}, {6, 0, 0}, {}, kWide, kWide},
                              {kSky, kOnHip, {-2, 2, 0}, {0, 0, -5}, {0, 0, 8}, {-6, 0, 10}, kHeelUp, {1, 2.5f, 0}},
                          });
}

// A full turn has no mirrored half, so all eight keys over four beats are given here.
Clip Spin() {
    // The turning keys differ only in hands and turn. The left foot stays raised at 8 and the
    // right one is drawn in under the body, so the figure goes round on one leg.
    const auto turning = [](const Vec3& hand, float turn) {
        return Pose{hand, hand, {-1, 0, 0}, {}, {-4, 0, 0}, {-6, 0, 0}, {-1, 8, -2}, {-1, 0.8f, 0}, turn};
    };
    const Pose finish{kHighOut, kLowOut, {-2.5f, -2, 0}, {0, 0, -8}, {-4, 0, 8}, {-8, -12, 8}, kWide, kApart};
    // The keys turn through -80, -180 and -280, and the others leave `turn` at its default.
    // `finish` stands twice in a row so that the pose is held for half a beat before the arms
    // open.
    return {{{kAcross, kOut, {0, -4, 0}, {0, 12, 0}, {8, 30, 0}, {}, kApart, kApart},
             turning(kOut, -80),
             turning(kHighOut, -180),
             turning(kOut, -280),
             {kGuard, kGuard, {0, -4, 0}, {}, {10, 0, 0}, {6, 0, 0}, kWide, kApart},
             finish,
             finish,
             {kOpen, kOut, {0, -1, 0}, {}, {}, {}, kApart, kApart}},
            4,
            0.8f};
}

// The left foot goes out in two stages, 7 and then 11, and is lifted by 3 on the way so that it
// steps instead of sliding. The hips follow to 7 and sink to -6 at the widest point.
Clip SideLunge() {
    return BothWays(
        0.8f, {
                  {kGuard, kGuard, {0, -2, 0}, {}, {4, 0, 0}, {}, kApart, kApart},
                  {kOpen, kGuard, {2, -1, 0}, {}, {0, -8, 0}, {0, -15, 0}, {7, 3, 0}, kApart},
                  {kOut, {-0.1f, 0, 0.4f}, {7, -6, 0}, {0, -15, 0}, {6, -14, -12}, {0, -40, -6}, {11, 0, 0}, kApart},
                  {kFlex, kCarry, {2, -1, 0}, {}, {0, 0, 4}, {0, -10, 0}, {6, 3, 0}, kApart},
              });
}

// The right foot rises 4, 13, 3 behind the body while the hips move over the left foot, which
// stays put.
Clip HeelFlick() {
    return BothWays(
        1, {
               {kClap, kClap, {0, -2.5f, 0}, {}, {8, 0, 0}, {}, {2, 0, 0}, {2, 0, 0}},
               {kFlex, kOpen, {2.5f, 0, 0}, {0, 0, 4}, {0, 0, -4}, {}, {2, 0, 0}, {2, 4, -4}},
               {kCheek, kLowOut, {4, -0.5f, 0}, {5, -15, 6}, {4, -10, -12}, {0, 0, -16}, {2, 0, 0}, {7, 13, -9}},
               {kOpen, kOpen, {2, 0, 0}, {}, {}, {}, {2, 0, 0}, {2, 3, -2}},
           });
}

// Two low and two high keys make a half, so the arms go up on every off-beat, twice to one side
// and then twice to the other.
Clip RaiseTheRoof() {
    const Pose low{kFlex, kFlex, {1.5f, -3.5f, 0}, {0, -15, 3}, {8, -20, 0}, {4, -14, 0}, {4, 0, -1}, {4, 0, 1}, -15};
    const Pose high{kSky,           kSky,       {2.5f, 0, 1}, {0, -15, 6}, {-8, -20, -5},
                    {-14, -14, -5}, {4, 0, -1}, {4, 1.5f, 1}, -15};
    return BothWays(0.6f, {low, high, low, high});
}

// Two keys six beats long, for a slow sway. ActClip takes the first key as the resting stance from
// which other acts start, so that key has to stay the neutral one.
Clip Stand(bool male) {
    Pose a = male ? Pose{kHang, kHang, {0.4f, 0, 0}, {0, 0, 1}, {-2, 0, -1}, {}, {2.2f, 0, 0}, {2.2f, 0, 1}}
                  : Pose{{0.36f, -0.9f, 0.05f}, kOnHip,       {-1.3f, 0, 0}, {0, 0, -5}, {-2, 0, 3}, {0, 0, -5},
                         {0.4f, 0, 2},          {-0.2f, 0, 0}};
    // The second key is given as offsets from the first, so both builds sway by the same amount:
    // the male hips go from 0.4 to -0.2, the female ones from -1.3 to -1.9.
    Pose b = a;
    b.hips += {-0.6f, -0.4f, 0};
    b.chest += {3, 3, 0};
    b.head += {2, -4, 3};
    return {{a, b}, 6};
}

// `beats` is the time for a left and a right step together, so Walk with 1.4 spends 0.7 on a step.
// `step` is how far the feet reach to the front and back, and `lift` the height of the foot that
// passes.
Clip Stride(float step, float lift, float lean, const Vec3& forwardHand, float beats) {
    // The first key has the left foot in front and the left hand behind, so arms and legs swing
    // against each other. In the second key both hands are halfway and the right foot passes under
    // the body; the mirrored half then sets it down in front.
    const Clip half{
        {{kBack, forwardHand, {0, -1, 0}, {0, 8, 0}, {lean, -8, 0}, {}, {-0.3f, 0, step}, {-0.3f, 1.5f, -step}},
         {Lerp(kBack, forwardHand, 0.5f),
          Lerp(kBack, forwardHand, 0.5f),
          {0.6f, 0, 0},
          {0, 0, 3},
          {lean, 0, -1},
          {},
          {-0.3f, 0, 0},
          {-0.3f, lift, -2}}},
        beats / 2,
        0,
        true};
    return half.Then(half.Mirrored());
}

// The crouch stands on both sides of the leap, as run-up and as landing: the hips go -6, 8, -6.
// Eight keys over six beats give each 0.75 of a beat.
Clip Win(bool male) {
    const Pose crouch{kGuard, kGuard, {0, -6, -1}, {10, 0, 0}, {18, 0, 0}, {8, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    const Pose leap{kSky, male ? kCarry : kSky, {0, 8, 0}, {}, {-10, 0, 5}, {-16, 0, 0}, {2, 9, -1}, {2, 17, -9}};
    const Pose proud{male ? kFlex : kCheek, kOnHip,    {-2, -0.5f, 0}, {0, 0, -7}, {-5, 0, 5},
                     {-4, 0, -9},           {2, 0, 0}, {2, 0, 0}};
    Pose cheer = proud;
    cheer.leftHand = kHighOut;
    return {{proud, crouch, leap, crouch, cheer, proud, cheer, proud}, 6};
}

// The feet are left at the pose's defaults. Act::Stumble ends with the first two keys of this
// clip, so keep at least two.
Clip Lose(bool male) {
    const Vec3 hand = male ? Vec3{0.1f, -0.85f, 0.45f} : Vec3{-0.16f, 0.12f, 0.42f};
    const Pose slump{hand, hand, {0, -2, -2}, {8, 0, 0}, {24, 5, 0}, {38, 14, 0}};
    return {{slump, slump.Mirrored(), slump, slump.Mirrored()}, 6};
}

// The hands, hips and feet float between two keys. A greater lean trails the feet further back: 3
// puts them at -3 and -8, 25 at about -10.3 and -15.3.
Clip Aloft(const Vec3& hand, float lean) {
    const Pose low{
        hand, hand, {0, 3, 0}, {lean, 0, 0}, {lean, 0, 0}, {}, {0, 5, -2 - lean / 3}, {0, 11, -7 - lean / 3}};
    Pose high = low;
    // Hips and feet rise by the same 2 units, so the legs keep their shape while the body bobs.
    for (Vec3* part : {&high.hips, &high.leftFoot, &high.rightFoot}) part->y += 2;
    // Hands are on their own small scale, so they get 0.15 and not the 2 units of the body.
    high.leftHand.y = high.rightHand.y = hand.y + 0.15f;
    return {{low, high}, 4, 0, true};
}

}  // namespace

Clip ActClip(Act act, bool male) {
    const Pose stand = Stand(male).keys[0];
    // Hips, pelvis and feet come from the resting stance, so an act built with this moves the
    // upper body only and the feet don't slide when it starts or ends.
    const auto standing = [&](const Vec3& left, const Vec3& right, const Vec3& chest, const Vec3& head) {
        return Pose{left, right, stand.hips, stand.pelvis, chest, head, stand.leftFoot, stand.rightFoot};
    };
    switch (act) {
    case Act::Groove: {
        const Pose left{kCarry,   {0.25f, -0.7f, 0.3f}, {1.6f, -0.4f, 0}, {0, -5, 5}, {2, 6, -3}, {0, 0, 4}, {2, 0, 0},
                        {2, 0, 0}};
        const Pose middle{kCarry, kCarry, {0, -0.2f, 0}, {}, {}, {}, {2, 0, 0}, {2, 0, 0}};
        return {{left, middle, left.Mirrored(), middle}, 2, 1};
    }
    case Act::LookAround:
        return {{stand, standing(kOnHip, kOnHip, {0, -14, 0}, {-4, -38, 0}),
                 standing(kOnHip, kOnHip, {0, 14, 0}, {-4, 38, 0}), stand},
                8};
    case Act::Walk: return Stride(10, 4.5f, 3, {0.15f, -0.8f, 0.42f}, 1.4f);
    case Act::Run: return Stride(14, 11, 12, kGuard, 1.15f);
    case Act::Win: return Win(male);
    case Act::Lose: return Lose(male);
    case Act::Stumble: {
        const Pose trip{kOut, kFlex, {-2, -3, -2}, {0, 0, 6}, {-14, 10, 14}, {-10, 0, 16}, {3, 6, 7}, kUnder};
        // The stumble runs into the slump of Lose, so that a Lose clip can follow it without a
        // jump.
        return {{stand, trip, Lose(male).keys[0], Lose(male).keys[1]}, 4};
    }
    case Act::Wave: {
        const Pose out = standing({0.68f, 0.5f, 0.2f}, kHang, {0, 0, 6}, {0, 0, 8});
        const Pose in = standing({0.28f, 0.6f, 0.25f}, kHang, {0, 0, 4}, {0, 0, 5});
        // Stance at both ends lets the wave start from and return to Stand; the five keys between
        // them swing the hand out and in.
        return {{stand, out, in, out, in, out, stand}, 4};
    }
    case Act::Bow: {
        const Pose bow{kAcross,    kLowOut,    {0, -2, -3},    {22, 0, 0},
                       {42, 0, 0}, {48, 0, 0}, stand.leftFoot, stand.rightFoot};
        // The bow stands twice to be held: four keys over five beats are 1.25 beats apart.
        return {{stand, bow, bow, stand}, 5};
    }
    case Act::Clap: {
        const Pose open = standing(kOpen, kOpen, {}, {-4, 0, 4});
        const Pose shut = standing(kClap, kClap, {4, 0, 0}, {2, 0, 4});
        // Eight keys over four beats put a clap on every second key, so there is one clap per
        // beat.
        return {{open, shut, open, shut, open, shut, open, shut}, 4, 0.5f};
    }
    case Act::Hover: return Aloft(kLowOut, 3);
    case Act::Fly: return Aloft({0.55f, -0.75f, -0.1f}, 25);
    case Act::Sit: {
        const Pose sit{kLap, kLap, {0, -14, 0}, {-6, 0, 0}, {4, 0, 0}, {0, 6, 4}, {0.4f, 0, 14}, {0.4f, 0, 14}};
        // The head is the only part of the sitting pose that isn't symmetrical, so mirroring it
        // just turns and tilts the head from side to side.
        return {{sit, sit.Mirrored()}, 8};
    }
    case Act::Strike: {
        const Pose pose{kCheek, kOnHip, {-2.5f, -0.5f, 0}, {0, 10, -9}, {0, -8, 7}, {0, 0, -12}, {4, 0, 2}, kUnder};
        Pose breath = pose;
        breath.chest.x += 3;
        return {{pose, breath}, 6};
    }
    // Act::Stand has no case of its own and arrives here, as would Act::Count.
    default: return Stand(male);
    }
}

Clip DanceClip(int move) {
    constexpr Clip (*kMoves[])() = {StepAndClap, DiscoPoint, RunningMan, SkyWave,   KickAndPunch, HipSwing,
                                    Twist,       StarJump,   SideLunge,  HeelFlick, RaiseTheRoof, Spin};
    // A new dance must be added to the table and to kSampleDanceCount together, or this stops the
    // build. With twelve dances, move 13 gives 13 % 12 = 1, DiscoPoint.
    static_assert(std::size(kMoves) == kSampleDanceCount);
    return kMoves[move % kSampleDanceCount]();
}
