/*
 * Holds the walking limits of the scenes and moves a position that lies outside them to the
 * nearest edge.
 */
#include "scene/dancer/StageBounds.h"

#include <algorithm>

namespace {
struct WalkArea {
    float minX, minZ, maxX, maxZ;
};

// The row's position is its meaning: RowOf turns the scene number into an index, so a row put in
// between would shift the scenes after it.
constexpr WalkArea kWalkAreas[] = {
    {-130, -6, 130, 220},   // 0
    {-160, 5, 160, 310},    // 1
    {-122, 18, 125, 144},   // 2
    {-105, 0, 168, 120},    // 3
    {-168, -2, 168, 255},   // 4
    {-130, -5, 125, 240},   // 5
    {-150, 15, 150, 130},   // 6
    {-160, 18, 185, 144},   // 7
    {-160, 10, 160, 90},    // 8
    {-130, 10, 130, 120},   // 9
    {-122, 10, 103, 100},   // 10
    {-150, 12, 160, 148},   // 11
    {-150, 12, 160, 148},   // 12
    {-489, 0, 440, 484},    // 13
    {-489, 0, 440, 484},    // 14
    {-126, 64, 126, 148},   // 15
    {-251, 0, 184, 264},    // 16
    {-200, 200, 160, 270},  // 17
    {-132, 177, 135, 223},  // 18
    {-114, 194, 112, 314},  // 19
    {-100, 100, 70, 174},   // 20
    {-131, 188, 191, 260},  // 21
    {-113, 110, 62, 178},   // 22
    {-127, 113, 110, 174},  // 23
    {-150, 170, 110, 225},  // 24
    {-184, 81, 116, 197},   // 25
    {-184, 81, 116, 197},   // 26
    {-141, 114, 136, 201},  // 27
    {-200, 84, 198, 200},   // 28
    {-186, 160, 136, 270},  // 29
    {62, 278, 250, 442},    // 30
    {-177, 110, 155, -43},  // 31
    {-148, 334, 218, 199},  // 32
    {-100, 110, 98, 152},   // 33
};

// Scenes 256 and 257 take rows 32 and 33; other numbers are used as they are.
int32_t RowOf(int32_t scene) {
    return scene == 256 ? 32 : scene == 257 ? 33 : scene;
}
}  // namespace

void ClampToScene(Vec3& position, int32_t scene) {
    const int32_t row = RowOf(scene);
    // Scene -1 or 258, for instance, has no row, and the position stays as it came.
    if (row < 0 || row >= std::ssize(kWalkAreas)) return;
    // Two areas have their z limits crossed, which pins dancers to the maximum.
    const WalkArea& area = kWalkAreas[row];
    // In scene 0, x = 150 becomes 130, and z = -20 becomes -6. The minimum is applied first and
    // the maximum last; std::clamp would not do here, as it requires limits in ascending order.
    position.x = std::min(std::max(position.x, area.minX), area.maxX);
    position.z = std::min(std::max(position.z, area.minZ), area.maxZ);
}
