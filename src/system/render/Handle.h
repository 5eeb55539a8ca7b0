#pragma once

#include <cstdint>

/// Names a slot of a manager's table (low 16 bits) and the generation that the slot had (high 16 bits), so that a
/// handle kept after its object has gone is recognised and refused. The default handle names nothing.
template <class Tag>
struct Handle {
    uint32_t value = 0;

    constexpr explicit operator bool() const { return value != 0; }
    constexpr bool operator==(const Handle&) const = default;
};

/// `{}` is no texture; like a stale handle, it draws nothing.
using TextureHandle = Handle<struct TextureTag>;

/// `{}` is the default font.
using FontHandle = Handle<struct FontTag>;
