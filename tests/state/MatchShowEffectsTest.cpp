#include <gtest/gtest.h>

#include "state/play/MatchItems.h"
#include "state/play/MatchShowEffects.h"

namespace {

std::array<int, 5> KindsOf(const CMatchShowEffects& effects) {
    return {effects.Handle(0).GetKind(), effects.Handle(1).GetKind(), effects.Handle(2).GetKind(),
            effects.Handle(3).GetKind(), effects.Mark().GetKind()};
}

TEST(MatchShowEffects, EachSelfItemShowsItsKindsOnTheFirstTwoHandlesAroundTheOwnDancer) {
    const struct {
        uint8_t item;
        std::array<int, 5> kinds;
    } kCases[] = {
        {MatchItem::kShield, {47, 50, -1, -1, -1}},
        {MatchItem::kPassOn, {48, 48, -1, -1, -1}},
        {MatchItem::kSendBack, {49, 49, -1, -1, -1}},
        {MatchItem::kOwnBoard, {46, 46, -1, -1, -1}},
        // An attack is no self item: the handles only stop.
        {3, {-1, -1, -1, -1, -1}},
    };
    const Vec3 dancer{-25, 0, 50};
    for (const auto& [item, kinds] : kCases) {
        CMatchShowEffects effects;
        effects.PlayShowTime(NoteDirection::Up, true);
        effects.PlaySelfItem(item, NoteDirection::Up, dancer);
        // The ShowTime lights make way; the fifth handle is not the item's.
        EXPECT_EQ(KindsOf(effects), (std::array{kinds[0], kinds[1], -1, -1, CMatchShowEffects::kShowTimeMark}))
            << int{item};
    }

    // The body's effect stands at the chest, the other at the feet, or over the head behind a tilted board; both go
    // with the dancer.
    for (const NoteDirection direction : {NoteDirection::Up, NoteDirection::Tilted, NoteDirection::Down}) {
        CMatchShowEffects effects;
        effects.PlaySelfItem(MatchItem::kShield, direction, dancer);
        const float lower = direction == NoteDirection::Tilted ? 78 : 1;
        EXPECT_EQ(effects.Handle(0).GetPlacement().position, (Vec3{-25, 35, 50}));
        EXPECT_EQ(effects.Handle(1).GetPlacement().position, (Vec3{-25, lower, 50}));
        EXPECT_EQ(effects.Handle(1).GetPlacement().scale, (Vec3{20, 20, 20}));
        effects.Follow({10, 0, 0});
        EXPECT_EQ(effects.Handle(0).GetPlacement().position, (Vec3{10, 35, 0}));
        EXPECT_EQ(effects.Handle(1).GetPlacement().position, (Vec3{10, lower, 0}));
    }
}

TEST(MatchShowEffects, AShowTimeDanceLightsTheBoardByItsDirectionAndOnlyInThePlainPlayMode) {
    const struct {
        NoteDirection direction;
        bool plain;
        std::array<int, 5> kinds;
        Vec3 first, second, secondRotation, scale;
    } kCases[] = {
        {NoteDirection::Up, true, {39, 39, -1, -1, 45}, {-490, -400, 0}, {-130, -400, 0}, {}, {70, 70, 70}},
        {NoteDirection::Down, true, {39, 39, -1, -1, 45}, {-490, -400, 0}, {-130, -400, 0}, {}, {70, 70, 70}},
        {NoteDirection::Tilted,
         true,
         {39, 39, -1, -1, -1},
         {220, -500, 0},
         {-250, -500, 0},
         {90, 0, -1.2f},
         {100, 210, 150}},
        {NoteDirection::Up, false, {-1, -1, -1, -1, 45}, {}, {}, {}, {1, 1, 1}},
        {NoteDirection::Tilted, false, {-1, -1, -1, -1, -1}, {}, {}, {}, {1, 1, 1}},
    };
    for (const auto& row : kCases) {
        CMatchShowEffects effects;
        // A self item's effects that still run make way.
        effects.PlaySelfItem(MatchItem::kPassOn, row.direction, {});
        effects.PlayShowTime(row.direction, row.plain);
        EXPECT_EQ(KindsOf(effects), row.kinds) << static_cast<int>(row.direction) << row.plain;
        EXPECT_EQ(effects.Handle(0).GetPlacement().position, row.first);
        EXPECT_EQ(effects.Handle(1).GetPlacement().position, row.second);
        EXPECT_EQ(effects.Handle(1).GetPlacement().rotation, row.secondRotation);
        EXPECT_EQ(effects.Handle(1).GetPlacement().scale, row.scale);
        // The lights stay where they were put, whatever the dancer does.
        effects.Follow({5, 5, 5});
        EXPECT_EQ(effects.Handle(0).GetPlacement().position, row.first);
        if (row.kinds[4] == 45) {
            EXPECT_EQ(effects.Mark().GetPlacement().position, (Vec3{-90, 333, 0}));
            EXPECT_EQ(effects.Mark().GetPlacement().rotation, (Vec3{90, 0, 0}));
        }
        // The four stop on their own; the end of the dance stops the fifth too.
        effects.Stop();
        EXPECT_EQ(KindsOf(effects), (std::array{-1, -1, -1, -1, row.kinds[4]}));
        effects.StopAll();
        EXPECT_EQ(KindsOf(effects), (std::array{-1, -1, -1, -1, -1}));
    }
}

/// Where a point falls on the 800 x 600 screen through a camera, with its depth from 0 at the near plane to 1 at the
/// far one; none if it lies at or behind the eye.
std::optional<Vec3> OnScreen(const EffectCamera& camera, const Vec3& point) {
    const Vec4 clip = Transform({point.x, point.y, point.z, 1}, camera.view * camera.projection);
    if (clip.w <= 0) return std::nullopt;
    return Vec3{(clip.x / clip.w + 1) * 400, (1 - clip.y / clip.w) * 300, clip.z / clip.w};
}

TEST(MatchShowEffects, TheShowTimeEffectsAreSeenBesideTheBoardThroughTheirCameras) {
    // The upright board stands on the left: the mark comes in over its right-hand edge and the lights rise from below
    // both its edges. The tilted board lies in the middle, with a light along each side.
    const struct {
        NoteDirection direction;
        size_t handle;
        Vec3 screen;
    } kCases[] = {
        {NoteDirection::Up, ShowEffect::kHandleCount, {328, 33.6f, 0.6f}},
        {NoteDirection::Up, 0, {8, 620, 0.6f}},
        {NoteDirection::Up, 1, {296, 620, 0.6f}},
        {NoteDirection::Tilted, 0, {244.8f, 544.8f, 0.539f}},
        {NoteDirection::Tilted, 1, {542.5f, 544.8f, 0.539f}},
    };
    for (const auto& [direction, handle, screen] : kCases) {
        CMatchShowEffects effects;
        effects.PlayShowTime(direction, true);
        const EffectCamera camera =
            direction == NoteDirection::Tilted ? ShowEffect::TiltedCamera() : ShowEffect::UprightCamera();
        const std::optional<Vec3> seen = OnScreen(camera, effects.Handle(handle).GetPlacement().position);
        ASSERT_TRUE(seen) << handle;
        EXPECT_NEAR(seen->x, screen.x, 0.5f) << handle;
        EXPECT_NEAR(seen->y, screen.y, 0.5f) << handle;
        EXPECT_NEAR(seen->z, screen.z, 0.005f) << handle;
    }
}

}  // namespace
