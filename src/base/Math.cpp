/*
 * Implements the vector, quaternion, matrix and ray functions, mostly by converting to GLM types,
 * calling GLM and converting back. Matrices are copied bit for bit, so products are handed to GLM
 * with their operands swapped, which keeps the rule that the left one applies first. Some
 * degenerate input gets a fixed answer instead of a division by zero: a zero vector, a singular
 * matrix, a w of 0, or a ray parallel to the triangle.
 */
#include "base/Math.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// A row-major matrix for row vectors and GLM's column-major one for column vectors are the same sixteen floats;
// only the order of products is reversed.
namespace {

glm::vec3 ToGlm(const Vec3& v) {
    return {v.x, v.y, v.z};
}
glm::quat ToGlm(const Quat& q) {
    return {q.w, q.x, q.y, q.z};
}
glm::mat4 ToGlm(const Matrix& m) {
    // Compiles only while both types are trivially copyable and of equal size.
    return std::bit_cast<glm::mat4>(m);
}
Vec3 FromGlm(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
Quat FromGlm(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Matrix FromGlm(const glm::mat4& m) {
    return std::bit_cast<Matrix>(m);
}

}  // namespace

Vec3 Normalize(const Vec3& v) {
    const float length = Length(v);
    // A NaN length fails the test as well and gives the zero vector.
    return length > 0 ? v / length : Vec3{};
}

Quat Quat::RotationAxis(const Vec3& axis, float angle) {
    return FromGlm(glm::angleAxis(angle, ToGlm(Normalize(axis))));
}

Quat Quat::RotationYawPitchRoll(float yaw, float pitch, float roll) {
    return RotationAxis({0, 0, 1}, roll) * RotationAxis({1, 0, 0}, pitch) * RotationAxis({0, 1, 0}, yaw);
}

Quat Quat::RotationMatrix(const Matrix& rotation) {
    return FromGlm(glm::quat_cast(ToGlm(rotation)));
}
Quat Quat::operator*(const Quat& then) const {
    return FromGlm(ToGlm(then) * ToGlm(*this));
}

Quat Normalize(const Quat& q) {
    return FromGlm(glm::normalize(ToGlm(q)));
}
Quat Slerp(const Quat& from, const Quat& to, float t) {
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t));
}
Vec3 Rotate(const Vec3& v, const Quat& rotation) {
    return FromGlm(ToGlm(rotation) * ToGlm(v));
}

Matrix Matrix::Translation(const Vec3& by) {
    Matrix result;
    result.SetRow(3, by);
    return result;
}

Matrix Matrix::Scaling(const Vec3& by) {
    return Compose(by, {}, {});
}
Matrix Matrix::RotationX(float angle) {
    return Rotation(Quat::RotationAxis({1, 0, 0}, angle));
}
Matrix Matrix::RotationY(float angle) {
    return Rotation(Quat::RotationAxis({0, 1, 0}, angle));
}
Matrix Matrix::RotationZ(float angle) {
    return Rotation(Quat::RotationAxis({0, 0, 1}, angle));
}
Matrix Matrix::Rotation(const Quat& rotation) {
    return FromGlm(glm::mat4_cast(ToGlm(rotation)));
}

Matrix Matrix::Compose(const Vec3& scale, const Quat& rotation, const Vec3& translation) {
    Matrix result = Rotation(rotation);
    // Scaling the rows equals multiplying by a scale matrix on the left, so the scale acts along
    // the axes as they are before the rotation. SetRow leaves the fourth column alone, which stays
    // 0, 0, 0, 1.
    result.SetRow(0, result.Row(0) * scale.x);
    result.SetRow(1, result.Row(1) * scale.y);
    result.SetRow(2, result.Row(2) * scale.z);
    result.SetRow(3, translation);
    return result;
}

// Not GLM's, which gives NaN when the eye is at the target or looks along `up`; camera files can ask for both.
Matrix Matrix::LookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    const Vec3 forward = Normalize(target - eye);
    // If the eye is at the target, all three axes become zero; if the view runs along `up`, right
    // and the recomputed up do. The matrix is then flat, but finite.
    const Vec3 right = Normalize(Cross(up, forward));
    Matrix axes;
    axes.SetRow(0, right);
    axes.SetRow(1, Cross(forward, right));
    axes.SetRow(2, forward);
    // The eye moves to the origin first. The transpose then puts the axes in columns, so each view
    // coordinate is the dot product with one axis.
    return Translation(-eye) * axes.Transposed();
}

Matrix Matrix::PerspectiveFov(float fovY, float aspect, float zNear, float zFar) {
    // Half the angle spans half the height: a fovY of 90 degrees, given in radians, with zNear 1
    // makes the view 2 high.
    const float height = 2 * zNear * std::tan(fovY / 2);
    return Perspective(height * aspect, height, zNear, zFar);
}

Matrix Matrix::Perspective(float width, float height, float zNear, float zFar) {
    // The LH_ZO variants fix left-handed space and depth from 0 to 1 by name, whatever GLM's
    // configuration macros say.
    return FromGlm(glm::frustumLH_ZO(-width / 2, width / 2, -height / 2, height / 2, zNear, zFar));
}

Matrix Matrix::Ortho(float width, float height, float zNear, float zFar) {
    return OrthoOffCenter(-width / 2, width / 2, -height / 2, height / 2, zNear, zFar);
}

Matrix Matrix::OrthoOffCenter(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoLH_ZO(left, right, bottom, top, zNear, zFar));
}

Matrix Matrix::operator*(const Matrix& then) const {
    return FromGlm(ToGlm(then) * ToGlm(*this));
}

Matrix Matrix::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // Only a determinant of exactly 0 counts as singular; a nearly flat matrix is still inverted
    // and can give huge values.
    return glm::determinant(matrix) == 0 ? Matrix{} : FromGlm(glm::inverse(matrix));
}

Matrix Matrix::Transposed() const {
    return FromGlm(glm::transpose(ToGlm(*this)));
}

Vec4 Transform(const Vec4& v, const Matrix& by) {
    const glm::vec4 result = ToGlm(by) * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

Vec3 TransformCoord(const Vec3& point, const Matrix& by) {
    const Vec4 v = Transform({point.x, point.y, point.z, 1}, by);
    return v.w == 0 ? Vec3{} : Vec3{v.x, v.y, v.z} / v.w;
}

Vec3 TransformNormal(const Vec3& direction, const Matrix& by) {
    // Row 3 is left out, which drops the translation. The result is not normalized, so a scale in
    // the matrix changes its length.
    return by.Row(0) * direction.x + by.Row(1) * direction.y + by.Row(2) * direction.z;
}

// Solves origin + distance * direction = a + u * ab + v * ac by Cramer's rule. With a (0,0,0), b
// (1,0,0), c (0,1,0) and a ray from (0.25,0.25,-2) along (0,0,1), the determinant is -1, u and v
// are 0.25 and the distance is 2.
std::optional<float> IntersectTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 p = Cross(ray.direction, ac);
    const float determinant = Dot(ab, p);
    // Zero means a ray parallel to the plane or a triangle without area. Either sign is accepted,
    // which is why both sides can be hit.
    if (determinant == 0) return std::nullopt;

    const Vec3 fromA = ray.origin - a;
    const Vec3 q = Cross(fromA, ab);
    const float u = Dot(fromA, p) / determinant;
    const float v = Dot(ray.direction, q) / determinant;
    const float distance = Dot(ac, q) / determinant;
    // Edges and corners count as hits; a negative distance lies behind the origin.
    if (u >= 0 && v >= 0 && u + v <= 1 && distance >= 0) return distance;
    return std::nullopt;
}
