/*
 * Turns camera views into the bytes of path files, and lists of camera files into sets. A still
 * view and a sampled path share one layout, which WriteKeys sets down.
 */
#include "sample/model/CameraWriter.h"

#include <algorithm>

namespace {

constexpr int kDefaultKeyMs = 5;

Bytes WriteKeys(const std::vector<CameraKey>& keys, int durationMs, bool still) {
    CByteWriter out;
    out.WriteBytes(AsBytes("CV0000000004")).I32(durationMs).U8(still).U8(still).U32(static_cast<uint32_t>(keys.size()));
    // The keys are split into three runs, not stored one by one; eyes and targets have a zero word
    // after each, ups have none.
    for (const CameraKey& key : keys) out.Write(key.eye).U32(0);
    for (const CameraKey& key : keys) out.Write(key.up);
    for (const CameraKey& key : keys) out.Write(key.target).U32(0);
    return out.Take();
}

}  // namespace

Bytes WriteStillCamera(const CameraKey& key, int durationMs) {
    return WriteKeys({key}, durationMs, true);
}

Bytes WriteCameraPath(int durationMs, const std::function<CameraKey(float)>& keyAt, int keyCount) {
    // At least two, since the phase divides by count - 1. By default 1000 ms gives 200 keys at i /
    // 199, so the last is at phase 1.
    const int count = std::max(keyCount > 0 ? keyCount : durationMs / kDefaultKeyMs, 2);
    std::vector<CameraKey> keys;
    for (int i = 0; i < count; ++i) keys.push_back(keyAt(static_cast<float>(i) / static_cast<float>(count - 1)));
    return WriteKeys(keys, durationMs, false);
}

Bytes WriteCameraSet(const std::vector<CameraSetEntry>& cameras) {
    CByteWriter out;
    out.U32(static_cast<uint32_t>(cameras.size()));
    for (const CameraSetEntry& camera : cameras) out.WriteText(camera.file + (camera.relative ? ":1" : ":0"));
    return out.Take();
}
