#pragma once

#include "base/Singleton.h"
#include "system/input/UIEvent.h"

#include <map>
#include <utility>
#include <vector>

/// Turns the keys and mat buttons that the player has bound into the fixed lane codes that the game listens to, and
/// keeps this frame's events from the one device that the player plays with. Main thread.
class CKeyMapper final : public CSingleton<CKeyMapper> {
public:
    /// Key or button to lane code.
    using Mapping = std::map<uint32_t, uint32_t>;

    /// Adds the dance mat's entries; the others stay.
    void ResetDefaults();
    /// A target of 0 removes the entry.
    void Map(uint32_t from, uint32_t to);
    void ClearMap() { m_map.clear(); }
    /// For a screen or dialog that binds keys of its own for a while and puts the others back after.
    const Mapping& GetMap() const { return m_map; }
    void SetMap(Mapping map) { m_map = std::move(map); }
    void SetDeviceFilter(InputDevice device) { m_device = device; }

    void OnInputEvent(const UIEvent& event);
    /// This frame's events. A reader may add to them, or empty them so that later readers see none.
    std::vector<UIEvent>& GetEvents() { return m_events; }
    void ClearEvents() { m_events.clear(); }

private:
    Mapping m_map;
    std::vector<UIEvent> m_events;
    InputDevice m_device = InputDevice::Keyboard;
};
