#include "state/common/DrawOrder.h"

#include <utility>

void SortByDepth(std::span<int> order, const std::function<std::optional<float>(int)>& depthOf,
                 UnplacedWindows unplaced) {
    const auto goesBefore = [&](int window, int predecessor) {
        const std::optional<float> own = depthOf(window), other = depthOf(predecessor);
        if (own && other) return *own > *other;
        return unplaced == UnplacedWindows::Last ? own && !other : !own && other;
    };
    // An insertion sort: from one frame to the next the order has hardly changed.
    for (size_t i = 1; i < order.size(); ++i) {
        for (size_t j = i; j > 0 && goesBefore(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
    }
}
