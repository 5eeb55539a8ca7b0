#pragma once

#include <functional>

#include "net/Msg.h"

// Layouts that many messages share.

constexpr size_t kMaxNicknameBytes = 16;

/// The item or part code that stands for none.
constexpr int32_t kNoItem = std::numeric_limits<int32_t>::max();

template <size_t N, class T>
constexpr std::array<T, N> Filled(T value) {
    std::array<T, N> items{};
    items.fill(value);
    return items;
}

/// A count, then the fields `between`, then that many elements, each laid out by `layout(element, io)`. A negative
/// count means none.
template <class Count, class T, class Layout, class... Between>
void ListOf(CFieldIo& io, std::vector<T>& items, Layout layout, Between&... between) {
    auto count = static_cast<Count>(std::min<size_t>(items.size(), std::numeric_limits<Count>::max()));
    io(count, between...);
    if (io.IsReading()) items.clear();
    // Grown one at a time, so that a false count runs into the end of the data before it costs any memory.
    for (int64_t i = 0; i < count; ++i) {
        std::invoke(layout, io.IsReading() ? items.emplace_back() : items[static_cast<size_t>(i)], io);
    }
}

template <class Count, class T>
void ListOf(CFieldIo& io, std::vector<T>& items) {
    ListOf<Count>(io, items, [](T& item, CFieldIo& to) { to(item); });
}

template <MsgId Id>
struct EmptyMsg {
    static constexpr MsgId kId = Id;
};

/// A reply that carries only its result; 0 is success.
template <MsgId Id>
struct ResultMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;

    void Fields(CFieldIo& io) { io(result); }
};

/// A reply whose value follows only a result of 0.
template <MsgId Id, class T>
struct ResultValueMsg {
    static constexpr MsgId kId = Id;
    int32_t result = 0;
    T value{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(value);
    }
};

template <MsgId Id, size_t MaxBytes = kMaxNicknameBytes>
struct NameMsg {
    static constexpr MsgId kId = Id;
    std::string name;

    void Fields(CFieldIo& io) { io.Text(name, MaxBytes); }
};
