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
