#pragma once

#include <memory>
#include <optional>

#include "base/Geometry.h"

/// An OpenGL 3.3 core context, current on the thread that created it.
class IGlContext {
public:
    virtual ~IGlContext() = default;

    /// The window's size in pixels; nothing if there is no window.
    virtual std::optional<Size> SurfaceSize() const = 0;
    virtual void Swap() = 0;
};

/// Needs no display. Throws if the driver cannot make one.
std::unique_ptr<IGlContext> CreateOffscreenContext();
