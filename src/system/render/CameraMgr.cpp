/*
 * Chooses the camera that shows and derives the frame's matrices, eye and frustum from it. Update
 * hands over the offset, steps the active camera, whose end may bring in another, and then calls
 * BuildMatrices, so the stored results hold until the next Update. Changes of camera and offset
 * take the mutex. The interface's projections depend only on its screen size.
 */
#include "system/render/CameraMgr.h"

#include <algorithm>

#include "base/Error.h"

namespace {

constexpr Vec3 kDefaultEye{-3, 46, -181};
constexpr Vec3 kDefaultTarget{-2, 38, 21};
constexpr Vec3 kUp{0, 1, 0};
constexpr float kNearPlane = 5;
constexpr float kFarPlane = 75000;
constexpr float kUIFarPlane = 1000;
constexpr float kUIEyeDistance = 115;
constexpr float kUINearEyeDistance = 42;
constexpr Vec3 kLoweredEye{0, 0, -5};
constexpr Vec3 kLoweredTarget{0, -15, 0};

}  // namespace

CCameraMgr::CCameraMgr()
    : m_default(kDefaultEye, kDefaultTarget), m_pBackup(std::make_unique<CCamera>(kDefaultEye, kDefaultTarget)) {
    // Gives the getters valid matrices before the first Update.
    BuildMatrices();
}

CCameraMgr::~CCameraMgr() = default;

void CCameraMgr::Forget(CCamera& camera) {
    const std::lock_guard lock(m_mutex);
    // Clearing the pointer makes the default camera show, so a destroyed camera is not used by the
    // next Update.
    if (m_pCurrent == &camera) m_pCurrent = nullptr;
}

void CCameraMgr::ChangeCamera(CCamera* camera) {
    if (!camera) ThrowError("CCameraMgr::ChangeCamera", "ChangeCamera error!");
    const std::lock_guard lock(m_mutex);
    m_pCurrent = camera;
}

void CCameraMgr::UseDefaultCamera() {
    const std::lock_guard lock(m_mutex);
    m_pCurrent = nullptr;
}

void CCameraMgr::ClearCamera() {
    const std::lock_guard lock(m_mutex);
    m_offset = {};
    m_bStagePlaying = false;
    m_pCurrent = nullptr;
    m_bStageHold = true;
}

CCamera& CCameraMgr::GetActiveCamera() {
    // Read once, because another thread may set the pointer to null between the test and the use.
    CCamera* current = m_pCurrent;
    return current ? *current : m_default;
}

void CCameraMgr::ReleaseBackupCamera() {
    // GetBackupCamera dereferences this pointer, so it must not be called afterwards.
    m_pBackup.reset();
}

void CCameraMgr::SetCameraOffset(const Vec3& offset) {
    const std::lock_guard lock(m_mutex);
    m_offset = offset;
}

Vec3 CCameraMgr::GetCameraOffset() const {
    const std::lock_guard lock(m_mutex);
    return m_offset;
}

void CCameraMgr::Update() {
    // The mutex has to be recursive: onEnd fires inside this lock, and a handler that changes the
    // camera takes it again.
    const std::lock_guard lock(m_mutex);
    if (m_bApplyOffset || m_bOffsetLock) GetActiveCamera().SetOffset(m_offset);
    // Cleared before the step, so that finding it set afterwards means the step itself asked for
    // the offset.
    m_bApplyOffset = false;

    GetActiveCamera().Update();
    // A list has moved on. Its new camera shows at once, so it needs its offset at once.
    if (m_bApplyOffset) GetActiveCamera().SetOffset(m_offset);
    BuildMatrices();
}

void CCameraMgr::BuildMatrices() {
    const CCamera& camera = GetActiveCamera();
    m_eye = camera.GetEye();
    // The lowering goes into the view only; m_eye, by which billboards are sorted, stays the
    // camera's own.
    const Vec3 eye = m_eye + (m_bLoweredView ? kLoweredEye : Vec3{});
    const Vec3 target = camera.GetTarget() + (m_bLoweredView ? kLoweredTarget : Vec3{});

    m_view = Matrix::LookAt(eye, target, camera.GetUp());
    m_viewDirection = Normalize(target - eye);
    m_billboard = m_view.Inverse();
    // Row 3 holds the translation; without it the matrix turns billboards but does not move them.
    m_billboard.SetRow(3, {});

    // Transposing makes each clip coordinate's factors a row. The planes are then w - x, w + x, w
    // - y and so on, each positive inside. They are not normalized, so only the sign of a distance
    // means anything.
    const Matrix columns = (m_view * GetProjMatrix()).Transposed();
    for (size_t i = 0; i < m_frustum.size(); ++i) {
        const int axis = static_cast<int>(i / 2);
        const float side = i % 2 ? 1 : -1;
        m_frustum[i] = {columns.Row(3) + columns.Row(axis) * side, columns.m[3][3] + columns.m[axis][3] * side};
    }
}

bool CCameraMgr::IsBoxVisible(const Vec3& corner, const Vec3& opposite) const {
    const Vec3& a = corner;
    const Vec3& b = opposite;
    return std::all_of(m_frustum.begin(), m_frustum.end(), [&](const Plane& plane) {
        // The distance of the corner that lies farthest inside.
        const Vec3& n = plane.normal;
        // Taking the larger product on each axis lets the two corners come in any order: for n.x =
        // -1 and x of 2 and 5 it picks -2.
        return std::max(n.x * a.x, n.x * b.x) + std::max(n.y * a.y, n.y * b.y) + std::max(n.z * a.z, n.z * b.z) +
                   plane.distance >
               0;
    });
}

void CCameraMgr::SetUIScreenSize(float width, float height) {
    m_fUIWidth = width;
    m_fUIHeight = height;
}

Matrix CCameraMgr::GetProjMatrix() const {
    // Computed on each call, so a new field of view shows here at once but reaches the frustum
    // with the next Update.
    return Matrix::PerspectiveFov(m_fFov, m_fAspect, kNearPlane, kFarPlane);
}

Matrix CCameraMgr::GetUICamera() {
    return Matrix::LookAt({0, 0, -kUIEyeDistance}, {}, kUp);
}

Matrix CCameraMgr::GetUICameraNear() {
    return Matrix::LookAt({0, -25, -30}, {0, -25, 0}, kUp);
}

Matrix CCameraMgr::GetUIOrthoCamera() {
    return Matrix::LookAt({0, 0, -110}, {}, kUp);
}

Matrix CCameraMgr::UIPerspective(float eyeDistance) const {
    // Scales the screen size back to the near plane, so that at eyeDistance one unit is one
    // interface unit: 800 * 5 / 115 is about 34.8 wide at the near plane and 800 at 115.
    const float shrink = kNearPlane / eyeDistance;
    return Matrix::Perspective(m_fUIWidth * shrink, m_fUIHeight * shrink, kNearPlane, kUIFarPlane);
}

Matrix CCameraMgr::GetUIProjMatrix() const {
    return UIPerspective(kUIEyeDistance);
}

Matrix CCameraMgr::GetUIProjMatrixNear() const {
    return UIPerspective(kUINearEyeDistance);
}

Matrix CCameraMgr::GetUIOrthoMatrix() const {
    return Matrix::Ortho(m_fUIWidth, m_fUIHeight, kNearPlane, kUIFarPlane);
}
