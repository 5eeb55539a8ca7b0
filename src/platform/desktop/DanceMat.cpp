/*
 * Holds at most one joystick open, the one at index 0, and queues presses and releases from that
 * device alone. Arrivals and removals both lead back to Open, which does nothing while one is
 * held.
 */
#include "platform/desktop/DanceMat.h"

#include "base/Log.h"
#include "platform/InputQueue.h"

CDanceMat::CDanceMat(CInputQueue& queue) : m_queue(queue) {
    Open();
}

CDanceMat::~CDanceMat() {
    Close();
}

void CDanceMat::Open() {
    if (m_pMat || SDL_NumJoysticks() <= 0) return;
    m_pMat = SDL_JoystickOpen(0);
    if (!m_pMat) LogError("CDanceMat::Open", "不能创建跳舞毯设备");
}

void CDanceMat::Close() {
    if (m_pMat) SDL_JoystickClose(m_pMat);
    m_pMat = nullptr;
    m_queue.ReleaseMat();
}

void CDanceMat::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED: Open(); break;
    case SDL_JOYDEVICEREMOVED:
        if (IsMat(event.jdevice.which)) Close();
        // After the held mat has gone, another controller may have moved up to index 0.
        Open();
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (!IsMat(event.jbutton.which)) break;
        m_queue.Push({.kind = event.type == SDL_JOYBUTTONDOWN ? InputKind::MatDown : InputKind::MatUp,
                      .matButton = event.jbutton.button});
        break;
    default: break;
    }
}
