#pragma once

#include "base/Delegate.h"
#include "base/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// A view of the world: fixed, or a path of keys that is stepped through without interpolation.
class CCamera {
public:
    CCamera(const Vec3& eye, const Vec3& target);
    /// A path from the calling thread's pack. `entry` is "file:mode"; any mode but 0 makes the path relative to the
    /// camera offset. Fatal if the file is absent or damaged.
    explicit CCamera(std::string_view entry);
    CCamera(const CCamera&) = delete;
    CCamera& operator=(const CCamera&) = delete;
    /// A camera that is current stops being so.
    virtual ~CCamera();

    virtual void Update();
    void Restart();

    Vec3 GetEye() const;
    Vec3 GetTarget() const;
    Vec3 GetUp() const;
    Matrix GetViewMatrix() const;
    /// These move the current key: a fixed camera has no other.
    void SetEye(const Vec3& eye);
    void SetTarget(const Vec3& target);
    void SetOffset(const Vec3& offset) { m_offset = offset; }

    /// Fired on reaching the end, and again for every further step.
    CDelegateList<CCamera&> onEnd;

protected:
    void SetUp(const Vec3& up);

private:
    void Parse(std::span<const uint8_t> bytes);
    size_t IndexIn(const std::vector<Vec3>& keys) const;

    // Each holds one entry for all keys, or one for each key.
    std::vector<Vec3> m_eyes;
    std::vector<Vec3> m_ups;
    std::vector<Vec3> m_targets;
    bool m_bRelative = false;
    bool m_bStill = false;  ///< Shows one view for m_nDuration.
    uint32_t m_nKeyCount = 1;
    uint32_t m_nKey = 0;
    float m_fKeyRate = 0;  ///< Keys per millisecond.
    uint32_t m_nStartTime = 0;
    uint32_t m_nDuration = 0;
    Vec3 m_offset{0, 0, 0};
};
