/*
 * Turns an item's age, or a running time, into the offsets, scales, colours and matrices that move
 * a board; results follow from the arguments alone.
 */
#include "note/field/Distortion.h"

namespace {

// Takes 0 to 510; 511 would already wrap to -1.
int Fold(uint32_t value) {
    return static_cast<int>(value > 255 ? 510 - value : value);
}

}  // namespace

float ActiveItem::SwayOffset(bool centred) const {
    return 20 * std::sin(static_cast<float>(age % 250) * (2 * kPi / 250) - kPi / 6) + (centred ? 0.0f : 10.0f);
}

float ActiveItem::ZoomScale() const {
    // At 7000 the second cycle is 3000 ms in and back at full size, so stopping here makes no
    // jump.
    if (age >= 7000) return 1;
    const auto time = static_cast<float>(age % 4000);
    if (time < 1000) return 1 - time / 2000;
    // The lower clamp holds one half until 2000 ms; 2500 gives 0.75.
    return std::clamp((time - 1000) / 2000, 0.5f, 1.0f);
}

Matrix ActiveItem::ZoomAbout(float x) const {
    return About({x, 300}, Matrix::Scaling(Vec3{1, 1, 1} * ZoomScale()));
}

Matrix MoveBy(float x, float y) {
    return Matrix::Translation({x, y, 0});
}

Matrix About(Vec2 centre, const Matrix& transform) {
    return MoveBy(-centre.x, -centre.y) * transform * MoveBy(centre.x, centre.y);
}

const Matrix& DrumMatrix() {
    static const Matrix matrix = Matrix::RotationZ(-kPi / 2) * MoveBy(-20, 500);
    return matrix;
}

int SlowPulse(uint32_t time) {
    return Fold(time % 1020 / 2);
}

Color ShowTimePulse(uint32_t age, Color otherwise) {
    return age <= 3000 ? WithAlpha(kWhite, Fold(2 * (age % 256))) : otherwise;
}
