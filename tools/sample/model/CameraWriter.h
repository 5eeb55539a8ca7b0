#pragma once

#include <functional>

#include "base/Bytes.h"
#include "base/Math.h"

struct CameraKey {
    Vec3 eye;
    Vec3 target;
    Vec3 up{0, 1, 0};
};

/// A path file that holds one view.
Bytes WriteStillCamera(const CameraKey& key, int durationMs);
/// A path file of `keyCount` samples of `keyAt`, for phases from 0 to 1. The client does not interpolate and drops what
/// is left of a key's time, so give it many: by default one for every 5 ms.
Bytes WriteCameraPath(int durationMs, const std::function<CameraKey(float phase)>& keyAt, int keyCount = 0);

struct CameraSetEntry {
    std::string file;
    bool relative = false;  ///< To the camera offset, which is the dancer being followed.
};
/// A ".cdt" file.
Bytes WriteCameraSet(const std::vector<CameraSetEntry>& cameras);
