/*
 * Opens a surfaceless EGL display and makes an OpenGL 3.3 core context current on the calling
 * thread, with no surface to draw to. A step that fails throws, so a context that is returned is
 * ready for use. As there is no default framebuffer, drawing needs a framebuffer object, and a
 * swap comes down to a flush.
 */
#include "platform/gl/GlContext.h"

#include <epoxy/egl.h>

#include "base/Error.h"

namespace {

/// The display is never terminated: that would unload the driver, which is slow to load again and whose caches would
/// then look like leaks.
EGLDisplay OpenDisplay() {
    if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
        ThrowError("CreateOffscreenContext", "Drawing without a display needs Mesa's EGL");
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // A display that could not be had makes eglInitialize fail too, so one check covers both. EGL
    // would create an OpenGL ES context unless the thread is first bound to OpenGL.
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
        ThrowError("CreateOffscreenContext", "Cannot start EGL (error 0x%x)", eglGetError());
    return display;
}

class COffscreenContext final : public IGlContext {
public:
    COffscreenContext() : m_display(OpenDisplay()) {
        // clang-format off
        constexpr EGLint kAttributes[] = {
            EGL_CONTEXT_MAJOR_VERSION, 3,
            EGL_CONTEXT_MINOR_VERSION, 3,
            EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
            EGL_NONE};
        // clang-format on
        m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
        if (!m_context || !eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context))
            ThrowError("CreateOffscreenContext", "Cannot create an OpenGL 3.3 context (error 0x%x)", eglGetError());
    }

    ~COffscreenContext() override {
        // EGL puts off destroying a context while it is current, so it is let go first.
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
        eglReleaseThread();
    }

    std::optional<Size> SurfaceSize() const override { return std::nullopt; }
    void Swap() override { glFlush(); }

private:
    EGLDisplay m_display;
    EGLContext m_context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<IGlContext> CreateOffscreenContext() {
    return std::make_unique<COffscreenContext>();
}
