/*
 * Decides by scene whether a point can be walked on and holds a camera's eye and target within
 * that scene's limits. Apart from two scenes with a fixed rectangle, a point needs both a cell in
 * the scene's grid and that cell set in the mask.
 */
#include "scene/actor/ActorFloor.h"

#include <algorithm>
#include <vector>

#include "scene/stage/WalkGrid.h"
#include "scene/stage/WalkMask.h"

namespace {

/// The two candy rooms are a plain rectangle.
constexpr int32_t kCandyByDay = 44, kCandyByNight = 45;
constexpr WalkGrid kCandyFloor{{564.4f, 247}, {307, 200}, {796, 589}, 0};

struct CameraRange {
    float left, right, front;

    void Clamp(Vec3& point) const {
        point.x = std::clamp(point.x, left, right);
        point.z = std::max(point.z, front);
    }
};

// The eye and the target have separate limits. In scene 39 an eye at x = 200 moves to 115 and a
// target there to 120. A scene in no row is not limited.
const struct {
    std::vector<int32_t> scenes;
    CameraRange eye, target;
} kCameraRanges[] = {
    {{38, 41}, {-250, 265, -432}, {-255, 270, -103}},
    {{39}, {-300, 115, -482}, {-305, 120, -103}},
    {{40}, {-270, 195, -492}, {-275, 200, -103}},
    {{44, 45}, {-215, 195, -421}, {-215, 195, -181}},
    {{46, 47, 48, 52, 53, 60, 61}, {-340, 180, -300}, {-340, 180, -201}},
    {{50}, {-6, 659, -502}, {-6, 659, -115}},
};

}  // namespace

bool ActorFloor::IsWalkable(const Vec3& point) const {
    if (scene == kCandyByDay || scene == kCandyByNight) return kCandyFloor.CellAt(point.x, point.z).has_value();
    const auto grid = WalkGridOf(scene);
    const auto cell = grid ? grid->CellAt(point.x, point.z) : std::nullopt;
    return cell && mask && mask->Test(*cell);
}

void ActorFloor::ClampCamera(Vec3& eye, Vec3& target) const {
    for (const auto& row : kCameraRanges) {
        if (std::ranges::count(row.scenes, scene) == 0) continue;
        row.eye.Clamp(eye);
        row.target.Clamp(target);
    }
}
