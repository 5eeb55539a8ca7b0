/*
 * Chooses which output new voices are heard on: the default device, a capture's loopback, or none.
 */
#include "platform/audio/Audio.h"

#include "base/Error.h"
#include "platform/Clock.h"
#include "platform/audio/AudioOutput.h"

namespace {

// Does not keep the device open; lock() gives null once its last holder lets go.
std::weak_ptr<CAudioOutput> g_device;

}  // namespace

namespace Audio {

bool Open() {
    if (Clock::IsStepped() || CAudioOutput::Current()) return true;
    const auto device = CAudioOutput::OpenDevice();
    g_device = device;
    CAudioOutput::SetCurrent(device);
    return device != nullptr;
}

void Close() {
    // A capture that is current stays in place.
    if (CAudioOutput::Current() == g_device.lock()) CAudioOutput::SetCurrent(nullptr);
}

}  // namespace Audio

CAudioCapture::CAudioCapture() : m_pOutput(CAudioOutput::OpenLoopback()) {
    if (!m_pOutput) ThrowError("CAudioCapture::CAudioCapture", "no loopback device");
    CAudioOutput::SetCurrent(m_pOutput);
}

CAudioCapture::~CAudioCapture() {
    CAudioOutput::SetCurrent(g_device.lock());
}

std::vector<CAudioCapture::Frame> CAudioCapture::Take() {
    // On a loopback output, Enter first mixes up to the present, so the result is complete.
    const auto lock = m_pOutput->Enter();
    return m_pOutput->TakeMixed();
}
