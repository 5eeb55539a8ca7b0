#pragma once

#include <array>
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
    /// Per button, when the first click of a pair was, while the next one may still make it double.
    std::array<std::optional<uint32_t>, 3> m_firstClicks;
    Point m_ptMouse;
    bool m_bFocus = true;
};
