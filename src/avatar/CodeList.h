#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// One item code, or a run of them with both ends included.
struct CodeRun {
    constexpr CodeRun(int32_t code) : first(code), last(code) {}
    constexpr CodeRun(int32_t first, int32_t last) : first(first), last(last) {}

    constexpr bool Has(int32_t code) const { return code >= first && code <= last; }

    int32_t first, last;
};

/// What kind of thing an item is, by the run that its code lies in.
namespace ItemRun {
constexpr CodeRun kClothes{0, 99999};
constexpr CodeRun kPets{1000000, 1009999};
constexpr CodeRun kPetHeadPieces{1030000, 1039999};
constexpr CodeRun kPetOutfits{1040000, 1049999};
constexpr CodeRun kPetFaces{1050000, 1059999};
constexpr CodeRun kPetTools{1090000, 1099999};
}  // namespace ItemRun

/// `{7002, {7004, 7009}}`
using CodeList = std::vector<CodeRun>;

inline bool IsListed(const CodeList& list, int32_t code) {
    return std::any_of(list.begin(), list.end(), [code](CodeRun run) { return run.Has(code); });
}

template <class Visit>
void ForEachCode(const CodeList& list, Visit visit) {
    for (CodeRun run : list) {
        for (int32_t code = run.first; code <= run.last; ++code) visit(code);
    }
}
