#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

// Left-handed space, row vectors, depth from 0 to 1. `a * b`, of matrices or quaternions, applies a first and then b.

constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Truncates like a cast, but is defined for every value: too large a one is clamped and NaN gives 0.
constexpr int TruncToInt(double value) {
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return value == value ? static_cast<int>(value) : 0;
}

/// The sum of two int32 values from the wire; at the end of the range it stays there.
constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = int64_t{a} + b;
    return sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

/// The difference of two int32 values from the wire; at the end of the range it stays there.
constexpr int32_t SaturatingSub(int32_t a, int32_t b) {
    const int64_t difference = int64_t{a} - b;
    return difference > INT32_MAX ? INT32_MAX : difference < INT32_MIN ? INT32_MIN : static_cast<int32_t>(difference);
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
    constexpr Vec3& operator-=(const Vec3& o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec3&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

constexpr float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
inline float Length(const Vec3& v) {
    return std::sqrt(Dot(v, v));
}
/// The zero vector stays zero.
Vec3 Normalize(const Vec3& v);

struct Matrix;

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static Quat RotationAxis(const Vec3& axis, float angle);
    /// Roll about z, then pitch about x, then yaw about y.
    static Quat RotationYawPitchRoll(float yaw, float pitch, float roll);
    static Quat RotationMatrix(const Matrix& rotation);

    Quat operator*(const Quat& then) const;
    constexpr Quat Conjugate() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quat&) const = default;
};

Quat Normalize(const Quat& q);
/// Along the shorter arc.
Quat Slerp(const Quat& from, const Quat& to, float t);
Vec3 Rotate(const Vec3& v, const Quat& rotation);

/// m[row][column]; the translation is row 3. The default is the identity.
struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix Translation(const Vec3& by);
    static Matrix Scaling(const Vec3& by);
    static Matrix RotationX(float angle);
    static Matrix RotationY(float angle);
    static Matrix RotationZ(float angle);
    static Matrix Rotation(const Quat& rotation);
    /// Scale, then rotate, then translate.
    static Matrix Compose(const Vec3& scale, const Quat& rotation, const Vec3& translation);

    static Matrix LookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    static Matrix PerspectiveFov(float fovY, float aspect, float zNear, float zFar);
    /// `width` and `height` are those of the view at the near plane.
    static Matrix Perspective(float width, float height, float zNear, float zFar);
    static Matrix Ortho(float width, float height, float zNear, float zFar);
    static Matrix OrthoOffCenter(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix operator*(const Matrix& then) const;
    Matrix& operator*=(const Matrix& then) { return *this = *this * then; }
    bool operator==(const Matrix&) const = default;

    /// The identity if there is no inverse.
    Matrix Inverse() const;
    Matrix Transposed() const;
    constexpr Vec3 Row(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
    constexpr void SetRow(int row, const Vec3& v) { m[row][0] = v.x, m[row][1] = v.y, m[row][2] = v.z; }
    constexpr Vec3 Position() const { return Row(3); }
};

Vec4 Transform(const Vec4& v, const Matrix& by);
/// A point, divided by its w.
Vec3 TransformCoord(const Vec3& point, const Matrix& by);
/// A direction: no translation.
Vec3 TransformNormal(const Vec3& direction, const Matrix& by);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// How far along the ray, in lengths of its direction, it meets either side of the triangle.
std::optional<float> IntersectTriangle(const Ray& ray, const Vec3& a, const Vec3& b, const Vec3& c);
