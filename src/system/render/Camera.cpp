/*
 * Holds a view as lists of eyes, ups and targets, and picks from each by the current key. Parse
 * fills the lists from a file, Restart sets the clock, and Update turns elapsed time into whole
 * keys and fires onEnd at the end. The getters add the offset for relative cameras only.
 */
#include "system/render/Camera.h"

#include <algorithm>

#include "base/Bytes.h"
#include "base/Gbk.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/ModelTag.h"

namespace {

std::vector<Vec3> ReadPoints(CByteReader& in, int32_t count) {
    std::vector<Vec3> points;
    for (const Vec4& point : in.ReadArray<Vec4>(count)) points.push_back({point.x, point.y, point.z});
    return points;
}

}  // namespace

// The key rate stays 0, so Update never steps such a camera or fires onEnd.
CCamera::CCamera(const Vec3& eye, const Vec3& target) : m_eyes{eye}, m_ups{{0, 1, 0}}, m_targets{target} {}

CCamera::CCamera(std::string_view entry) {
    const size_t colon = Gbk::Find(entry, ':');
    const std::string_view name = entry.substr(0, colon);
    m_bRelative = LeadingInt(colon == Gbk::npos ? entry : entry.substr(colon + 1)) != 0;

    const auto bytes = ReadPackFile(name);
    if (!bytes) ThrowError("CCamera::CCamera", "Camera create fail! Can't open file %s", name);
    try {
        Parse(*bytes);
    } catch (const CBadInput& error) {
        ThrowError("CCamera::CCamera", "Camera create fail! %s: %s", name, error.what());
    }
    Restart();
}

CCamera::~CCamera() {
    if (auto* manager = CCameraMgr::TryGet()) manager->Forget(*this);
}

void CCamera::Parse(ByteView bytes) {
    CByteReader in(bytes);
    const std::string_view tag = AsText(in.ReadBytes(kModelTagSize));
    const bool canFixEye = tag == "CV0000000003" || tag == "CV0000000004";
    Require(canFixEye || tag == "CV0000000002", "unknown version");

    const int32_t duration = in.I32();
    // The order of the test matters: version 2 has no such byte, and reading one would shift all
    // that follows.
    const bool fixedEye = canFixEye && in.U8() != 0;
    const bool fixedTarget = in.U8() != 0;
    const int32_t keys = in.I32();
    m_bStill = fixedEye && fixedTarget;
    // A still camera reads one entry from each list whatever `keys` says; for others a count of 0
    // would make m_nKeyCount - 1 wrap in Update.
    Require(duration >= 0 && (keys > 0 || m_bStill), "no keys or a negative duration");

    m_eyes = ReadPoints(in, fixedEye ? 1 : keys);
    // Ups have one entry per key even if the eye or the target is fixed, so their number serves as
    // the key count.
    m_ups = in.ReadArray<Vec3>(m_bStill ? 1 : keys);
    m_targets = ReadPoints(in, fixedTarget ? 1 : keys);
    m_nKeyCount = static_cast<uint32_t>(m_ups.size());
    m_nDuration = static_cast<uint32_t>(duration);
    m_fKeyRate = static_cast<float>(keys) / static_cast<float>(std::max(duration, 1));
}

void CCamera::Restart() {
    m_nKey = 0;
    m_nStartTime = LocalTime().Now();
}

void CCamera::Update() {
    const uint32_t now = LocalTime().Now();
    const uint32_t elapsed = now - m_nStartTime;
    if (m_bStill) {
        // The start time is left alone, so this fires on every Update from then on until Restart.
        if (elapsed >= m_nDuration) onEnd.Invoke(*this);
        return;
    }
    const int steps = TruncToInt(static_cast<float>(elapsed) * m_fKeyRate);
    // Leaving the start time as it is lets short frames add up: at 0.03 keys per millisecond, 16
    // ms gives 0.48 and no step, 48 ms gives 1.44 and one step.
    if (steps <= 0) return;

    const uint32_t key = m_nKey + static_cast<uint32_t>(steps);
    m_nKey = std::min(key, m_nKeyCount - 1);
    m_nStartTime = now;
    // Tests the key before clamping: of 300 keys, one step from 299 gives 300, which shows 299
    // again and fires. It comes last so that a handler may call Restart without its values being
    // overwritten.
    if (key >= m_nKeyCount) onEnd.Invoke(*this);
}

size_t CCamera::IndexIn(const std::vector<Vec3>& keys) const {
    return keys.size() == 1 ? 0 : m_nKey;
}

Vec3 CCamera::GetEye() const {
    return m_eyes[IndexIn(m_eyes)] + (m_bRelative ? m_offset : Vec3{});
}

Vec3 CCamera::GetTarget() const {
    return m_targets[IndexIn(m_targets)] + (m_bRelative ? m_offset : Vec3{});
}

Vec3 CCamera::GetUp() const {
    return m_ups[IndexIn(m_ups)];
}

Matrix CCamera::GetViewMatrix() const {
    return Matrix::LookAt(GetEye(), GetTarget(), GetUp());
}

void CCamera::SetEye(const Vec3& eye) {
    // Stored without the offset, which GetEye still adds for a relative camera. If the list has
    // one entry, this changes the eye for all keys.
    m_eyes[IndexIn(m_eyes)] = eye;
}

void CCamera::SetTarget(const Vec3& target) {
    m_targets[IndexIn(m_targets)] = target;
}

void CCamera::SetUp(const Vec3& up) {
    m_ups[IndexIn(m_ups)] = up;
}
