#pragma once

#include <epoxy/gl.h>

#include <cstdint>

/// Owns an object of the driver. Any thread may destroy it, at any time: the device's thread does the deleting later.
class CGlObject {
public:
    enum class Kind : uint8_t { Texture, Buffer, Framebuffer, Renderbuffer, Sampler, VertexArray };

    explicit CGlObject(Kind kind) : m_kind(kind) {}
    ~CGlObject();
    CGlObject(const CGlObject&) = delete;
    CGlObject& operator=(const CGlObject&) = delete;

    // The rest is for the device's thread.

    /// False until Name is first called, and again once its context has gone.
    bool Exists() const;
    /// Creates the object if need be.
    GLuint Name();

    /// Deletes the objects whose owners have gone. True if there were any: their names may now be given out again.
    static bool DeleteOrphans();
    /// The context is about to go and takes every object with it.
    static void ForgetAll();

private:
    Kind m_kind;
    GLuint m_nName = 0;
    uint32_t m_nContext = 0;
};
