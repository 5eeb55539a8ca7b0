#pragma once

#include "base/Singleton.h"
#include "system/input/UIEvent.h"

#include <map>
#include <vector>

/// Turns the keys and mat buttons that the player has bound into the fixed lane codes that the game listens to, and
/// keeps this frame's events from the one device that the player plays with. Main thread.
class CKeyMapper final : public CSingleton<CKeyMapper> {
public:
    /// Adds the dance mat's entries; the others stay.
    void ResetDefaults();
    /// A target of 0 removes the entry.
    void Map(uint32_t from, uint32_t to);
    void ClearMap() { m_map.clear(); }
    void SetDeviceFilter(InputDevice device) { m_device = device; }

    void OnInputEvent(const UIEvent& event);
    /// This frame's events. A reader may add to them, or empty them so that later readers see none.
    std::vector<UIEvent>& GetEvents() { return m_events; }
    void ClearEvents() { m_events.clear(); }

private:
    std::map<uint32_t, uint32_t> m_map;
    std::vector<UIEvent> m_events;
    InputDevice m_device = InputDevice::Keyboard;
};
