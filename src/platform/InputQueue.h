#pragma once

#include <bitset>
#include <mutex>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "platform/InputEvent.h"

/// Carries input from the thread that sees it arrive to the one that acts on it. Real and injected events go through
/// the same rules here. Any thread.
class CInputQueue {
public:
    /// Stamps the event unless it has a time, and completes it from what came before.
    void Push(InputEvent event);
    void Take(std::vector<InputEvent>& events);
    /// The mat has gone: lets go of its buttons.
    void ReleaseMat();

    bool HasFocus() const;
    Point MousePosition() const;

private:
    struct Click {
        MouseButton button;
        uint32_t time;
    };

    void Accept(InputEvent event);
    /// False if the event is to be dropped.
    bool Track(InputEvent& event);
    void TrackMouse(InputEvent& event);
    void ReleaseKeys(uint32_t time);
    void ReleaseMatButtons(uint32_t time);

    mutable std::mutex m_mutex;
    std::vector<InputEvent> m_vecEvents;
    std::bitset<256> m_keys;
    std::bitset<256> m_matButtons;
    std::optional<Click> m_firstClick;
    Point m_ptMouse;
    bool m_bFocus = true;
};
