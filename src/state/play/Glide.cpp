#include "state/play/Glide.h"

#include "system/InstanceMgr.h"

namespace {

constexpr uint32_t kGlideMs = 1000;
constexpr float kGlideShare = 0.1f;

}  // namespace

StageGlide StageGlide::To(const Vec3& target) {
    return {target, LocalTime().Now()};
}

bool StageGlide::HasArrived() const {
    return LocalTime().HasElapsed(stamp, kGlideMs);
}

Vec3 StageGlide::PositionAfter(const Vec3& position, bool arrived) const {
    return arrived ? target : position * (1 - kGlideShare) + target * kGlideShare;
}
