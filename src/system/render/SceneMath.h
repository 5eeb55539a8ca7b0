#pragma once

#include "base/Geometry.h"
#include "base/Math.h"

/// Component by component.
constexpr Vec3 MultiplyVec3(const Vec3& a, const Vec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr float DistanceSquared(const Vec3& a, const Vec3& b) {
    return Dot(a - b, a - b);
}

/// False, with `rotation` left as it was, if the matrix flattens an axis.
inline bool DecomposeMatrix(Vec3& scale, Quat& rotation, Vec3& translation, const Matrix& matrix) {
    scale = {Length(matrix.Row(0)), Length(matrix.Row(1)), Length(matrix.Row(2))};
    translation = matrix.Position();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;

    Matrix axes;
    for (int row = 0; row < 3; ++row) axes.SetRow(row, Normalize(matrix.Row(row)));
    rotation = Quat::RotationMatrix(axes);
    return true;
}

/// Where a point of the world lies on the screen, in pixels; z is its depth.
inline Vec3 ProjectToScreen(const Vec3& point, const Matrix& view, const Matrix& projection) {
    const Vec3 clip = TransformCoord(point, view * projection);
    return {(clip.x + 1) * (kScreenWidth / 2.0f), (1 - clip.y) * (kScreenHeight / 2.0f), clip.z};
}
