/*
 * Passes on events of the chosen device only, with bound keys turned into lane codes and unbound
 * ones dropped; m_events gathers them until ClearEvents.
 */
#include "system/input/KeyMapper.h"

#include "system/input/Lanes.h"

void CKeyMapper::ResetDefaults() {
    constexpr std::array<uint32_t, 6> kMatCodes = {0x8002, 0x8005, 0x8008, 0x800A, 0x8007, 0x8004};
    for (size_t lane = 0; lane < kMatCodes.size(); ++lane) Map(kMatCodes[lane], kLaneCodes[lane]);
}

void CKeyMapper::Map(uint32_t from, uint32_t to) {
    if (to == 0) m_map.erase(from);
    else m_map[from] = to;
}

void CKeyMapper::OnInputEvent(const UIEvent& event) {
    constexpr uint32_t kDeviceBits = 0xFF00;
    // Mouse events carry their flags in `a`, all below 0x100, so they count as Keyboard and are
    // dropped under a DanceMat filter.
    if ((event.a & kDeviceBits) != static_cast<uint32_t>(m_device)) return;

    switch (event.kind) {
    case EventKind::LeftDown:
    case EventKind::LeftUp:
    case EventKind::RightUp:
    case EventKind::LeftDoubleClick: m_events.push_back(event); break;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
        if (const auto lane = m_map.find(event.Code()); lane != m_map.end()) {
            m_events.push_back({event.kind, lane->second, 0, event.Time()});
        }
        break;
    default: break;
    }
}
