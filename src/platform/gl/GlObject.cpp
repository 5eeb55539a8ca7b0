/*
 * Creates driver names on first use and leaves their deletion to one thread. A destructor only
 * queues its name under a mutex, and DeleteOrphans empties the queue later. A global context
 * number tells live names from those of an earlier context: once ForgetAll raises it, objects made
 * before count as absent and get a new name from the next call to Name.
 */
#include "platform/gl/GlObject.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace {

using Kind = CGlObject::Kind;

struct Orphanage {
    std::mutex mutex;
    std::vector<std::pair<Kind, GLuint>> objects;
};

/// Never destroyed, since a texture in a static variable may outlive everything else.
Orphanage& Orphans() {
    static Orphanage& orphans = *new Orphanage;
    return orphans;
}

// Starts at 1 so that a new object, whose number is 0, belongs to no context.
std::atomic<uint32_t> g_nContext = 1;

GLuint Generate(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Sampler: glGenSamplers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Sampler: glDeleteSamplers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
}

}  // namespace

CGlObject::~CGlObject() {
    if (m_nName == 0) return;
    const std::lock_guard lock(Orphans().mutex);
    // Tested under the lock that ForgetAll also holds. Otherwise a name could join the queue just
    // after it was cleared, and later delete an unrelated object of the next context.
    if (Exists()) Orphans().objects.emplace_back(m_kind, m_nName);
}

bool CGlObject::Exists() const {
    return m_nContext == g_nContext;
}

GLuint CGlObject::Name() {
    if (!Exists()) {
        m_nName = Generate(m_kind);
        m_nContext = g_nContext;
    }
    return m_nName;
}

bool CGlObject::DeleteOrphans() {
    const std::lock_guard lock(Orphans().mutex);
    auto& objects = Orphans().objects;
    const bool any = !objects.empty();
    for (const auto& [kind, name] : objects) Delete(kind, name);
    objects.clear();
    return any;
}

void CGlObject::ForgetAll() {
    const std::lock_guard lock(Orphans().mutex);
    Orphans().objects.clear();
    ++g_nContext;
}
