#pragma once

#include <SDL.h>

class CInputQueue;

/// Keeps the first game controller open as controllers come and go, and queues its buttons. For the event thread.
class CDanceMat {
public:
    explicit CDanceMat(CInputQueue& queue);
    ~CDanceMat();
    CDanceMat(const CDanceMat&) = delete;
    CDanceMat& operator=(const CDanceMat&) = delete;

    void OnEvent(const SDL_Event& event);

private:
    void Open();
    void Close();
    bool IsMat(SDL_JoystickID id) const { return m_pMat && SDL_JoystickInstanceID(m_pMat) == id; }

    CInputQueue& m_queue;
    SDL_Joystick* m_pMat = nullptr;
};
