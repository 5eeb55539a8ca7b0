#pragma once

#include <deque>
#include <optional>

/// The oldest request still unanswered, taken off the queue; nothing if there is none.
template <class T>
std::optional<T> TakeOldest(std::deque<T>& pending) {
    if (pending.empty()) return std::nullopt;
    T oldest = std::move(pending.front());
    pending.pop_front();
    return oldest;
}
