#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "base/Math.h"

struct CBoneAttachInfo {
    int32_t number = -1;
    std::string_view bone;
    Vec3 offset{0, 0, 0};
    Vec3 rotation{0, 0, 0};  ///< In degrees.
    Vec3 scale{1, 1, 1};

    bool IsSeparator() const { return number == -1 && bone.empty(); }
};

/// The built-in attachments, by the keys 300000 and 300001.
std::map<int32_t, std::vector<CBoneAttachInfo>> GroupBoneAttachments();
