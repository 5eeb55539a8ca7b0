#pragma once

#include "2DControl/CtlHandle.h"
#include "2DControl/UiLayer.h"

#include <map>
#include <optional>

/// Controls or effects by name. A name means the newest of them that still exists, so what a dialog's layout hid
/// is found again when the dialog has gone.
template <class T>
class CNameMap {
public:
    void Add(std::string_view name, T& object, LayoutId layout) {
        std::vector<Entry>& entries = m_entries[std::string(name)];
        // Nameless objects are many and never looked for, so only the last is remembered.
        std::erase_if(entries, [&](const Entry& entry) { return !entry.handle || name.empty(); });
        entries.push_back({&object, layout});
    }

    /// With a `viewer`, the layouts of other dialogs than that one are passed over.
    T* Find(std::string_view name, std::optional<LayoutId> viewer = {}) const {
        const auto found = m_entries.find(name);
        if (found == m_entries.end()) return nullptr;
        for (auto entry = found->second.rbegin(); entry != found->second.rend(); ++entry) {
            const bool inView = !viewer || entry->layout == *viewer || entry->layout == LayoutId::Shared;
            if (inView && entry->handle) return entry->handle.Get();
        }
        return nullptr;
    }

    void Remove(std::string_view name) { m_entries.erase(std::string(name)); }

    /// Forgets all but the layouts of dialogs that are still open.
    void ClearShared() {
        for (auto& named : m_entries) {
            std::erase_if(named.second, [](const Entry& e) { return !e.handle || e.layout == LayoutId::Shared; });
        }
        std::erase_if(m_entries, [](const auto& named) { return named.second.empty(); });
    }

private:
    struct Entry {
        UiHandle<T> handle;
        LayoutId layout;
    };

    std::map<std::string, std::vector<Entry>, std::less<>> m_entries;
};
