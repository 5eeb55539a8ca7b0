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

}  // namespace
