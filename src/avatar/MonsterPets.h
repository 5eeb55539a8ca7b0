#pragma once

#include <cstdint>
#include <string_view>

// The hunt's monsters as pets, kinds 1000145 to 1000167: each is one piece on a skeleton named after its word, and the
// piece is the pet dress item of its kind plus kMonsterPetBodyOffset.

inline constexpr int32_t kFirstMonsterPet = 1000145;
inline constexpr int32_t kMonsterPetCount = 23;
inline constexpr int32_t kMonsterPetBodyOffset = 50891;
inline constexpr std::string_view kMonsterPetWords[kMonsterPetCount] = {
    "aijiaotuo",        "shitoupangxie",    "xiaozhu",         "fuguicaored",     "fuguicaogold",   "aijiaoxiang",
    "tubaobaowoman",    "tubaobaoman",      "soujiuquan",      "xiaopanghou",     "heilingmao",     "xiaomianyang",
    "changbihou",       "xiaoxianrenlv",    "xiaoxianrenhe",   "bianselonghuang", "bianselonghong", "shamohema",
    "fanshurenzhehong", "fanshurenzheqing", "xiaoliebinghong", "xiaoliebingyin",  "jiqiboss",
};
