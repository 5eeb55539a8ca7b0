#include "platform/gl/Uploads.h"

namespace {

// Each device uploads on its own thread and takes the counts there.
thread_local DeviceStats g_counted;

}  // namespace

void Uploads::Count(Kind kind, size_t bytes) {
    switch (kind) {
    case Kind::Buffer: g_counted.bufferBytes += bytes; break;
    case Kind::Stream: g_counted.streamBytes += bytes; break;
    case Kind::Texture: g_counted.textureBytes += bytes; break;
    }
}

void Uploads::TakeInto(DeviceStats& stats) {
    stats.bufferBytes += g_counted.bufferBytes;
    stats.streamBytes += g_counted.streamBytes;
    stats.textureBytes += g_counted.textureBytes;
    g_counted = {};
}
