#pragma once

#include <memory>
#include <vector>

/// Owns objects of any types and deletes them newest first, so each may use the earlier ones for all of its life.
class CManagerList {
public:
    CManagerList() = default;
    ~CManagerList() { Clear(); }
    CManagerList(const CManagerList&) = delete;
    CManagerList& operator=(const CManagerList&) = delete;

    template <class Manager, class... Args>
    Manager& Create(Args&&... args) {
        const auto manager = std::make_shared<Manager>(std::forward<Args>(args)...);
        m_managers.push_back(manager);
        return *manager;
    }

    void Clear() {
        while (!m_managers.empty()) m_managers.pop_back();
    }

private:
    std::vector<std::shared_ptr<void>> m_managers;
};
