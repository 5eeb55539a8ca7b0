#include <algorithm>

#include "sample/stages/Places.h"

// The wedding rooms' sparkles twinkle at places that the client's scene table fixes. The rooms' decorations are built
// round those places, so that each sparkle sits on a blossom: a blossom low over the floor stands on a flower stand, a
// wide row of them hangs as a garland between two posts, and a narrow cluster hangs on strings from the ceiling.

namespace {

/// Below this a blossom stands on a stand of its own.
constexpr float kStandTop = 70;
/// Blossoms at about the same depth belong to one garland or cluster.
constexpr float kSameDepth = 30;
/// A row at least this wide is a garland on posts; a narrower one hangs on strings.
constexpr float kGarlandWidth = 100;
constexpr float kCeiling = 300;
/// A blossom hangs just under its sparkle, which would be lost inside it.
constexpr float kBlossomRadius = 5;
constexpr Vec3 kUnderSparkle{0, -kBlossomRadius - 2, 0};
/// Leaves along a garland, one in so many units.
constexpr float kLeafStep = 10;

constexpr Color kPost = 0xFFF6EEF2, kGold = 0xFFE8C46A, kLeaves = 0xFF5FAE6E;
constexpr Color kBlossoms[] = {0xFFF4A6C0, 0xFFFFF4F8, 0xFFF7C8D8, 0xFFE886A8};

std::vector<Vec3> SparklesOf(const SceneRow& row) {
    std::vector<Vec3> places;
    for (const SceneEffectRow& effect : row.effects) places.push_back(effect.placement.position);
    return places;
}

/// The blossoms above the stands, in rows of about the same depth, each row from left to right.
std::vector<std::vector<Vec3>> HangingRows(std::vector<Vec3> places) {
    std::erase_if(places, [](const Vec3& at) { return at.y < kStandTop; });
    std::ranges::sort(places, {}, &Vec3::z);
    std::vector<std::vector<Vec3>> rows;
    for (const Vec3& at : places) {
        if (rows.empty() || at.z - rows.back().back().z > kSameDepth) rows.emplace_back();
        rows.back().push_back(at);
    }
    for (std::vector<Vec3>& row : rows) std::ranges::sort(row, {}, &Vec3::x);
    return rows;
}

Shape Leaf(const Vec3& at) {
    return Ball({}, 3.5f, 6).Scaled({1, 0.5f, 1}).Moved(at);
}

void AddGarland(CScenery& scenery, const Vec3& from, const Vec3& to) {
    scenery.Solid(Strut(from, to, 3), kLeaves);
    const int leaves = std::max(1, static_cast<int>(Length(to - from) / kLeafStep));
    for (int i = 1; i < leaves; ++i) scenery.Solid(Leaf(Lerp(from, to, static_cast<float>(i) / leaves)), kLeaves);
}

void AddFrame(CScenery& scenery, const std::vector<Vec3>& places) {
    for (const Vec3& at : places) {
        if (at.y >= kStandTop) continue;
        const Vec3 foot{at.x, 0, at.z};
        const float bowl = at.y + kUnderSparkle.y - kBlossomRadius;
        scenery.Solid(Column(foot, 9, 5, 4), kGold)
            .Solid(Column(foot, 2.5f, 2.5f, bowl), kPost)
            .Solid(Column({at.x, bowl - 3, at.z}, 3, 9, 5), kGold);
    }
    for (const std::vector<Vec3>& row : HangingRows(places)) {
        if (row.back().x - row.front().x >= kGarlandWidth) {
            for (const Vec3& end : {row.front(), row.back()}) {
                const Vec3 foot{end.x, 0, end.z};
                scenery.Solid(Column(foot, 8, 6, 6), kGold).Solid(Strut(foot, end + kUnderSparkle, 5), kPost);
            }
            for (size_t i = 1; i < row.size(); ++i)
                AddGarland(scenery, row[i - 1] + kUnderSparkle, row[i] + kUnderSparkle);
        } else {
            for (const Vec3& at : row) scenery.Solid(Strut(at + kUnderSparkle, {at.x, kCeiling, at.z}, 0.8f), kGold);
        }
    }
}

void AddBlossoms(CScenery& scenery, const std::vector<Vec3>& places) {
    for (size_t i = 0; i < places.size(); ++i) {
        const Vec3 at = places[i] + kUnderSparkle;
        scenery.Solid(Ball(at, kBlossomRadius, 8), kBlossoms[i % std::size(kBlossoms)]);
        for (const float side : {-1.0f, 1.0f}) scenery.Solid(Leaf(at + Vec3{5 * side, -3, 1}), kLeaves);
    }
}

}  // namespace

SampleProp WeddingDecor(const SceneRow& row, bool frame, bool blossoms) {
    const std::vector<Vec3> places = SparklesOf(row);
    SampleProp prop;
    if (frame) AddFrame(prop.scenery, places);
    if (blossoms) AddBlossoms(prop.scenery, places);
    return prop;
}
