#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Ends subscriptions. Whoever subscribes holds one as a member, and its delegates are never called after it has gone.
class CLifetime {
public:
    using Watch = std::weak_ptr<const void>;

    CLifetime() = default;
    CLifetime(const CLifetime&) = delete;
    CLifetime& operator=(const CLifetime&) = delete;

    /// Expires when this lifetime ends or is reset.
    Watch Observe() const {
        if (!m_token) m_token = std::make_shared<char>();
        return m_token;
    }
    /// Ends every subscription made so far.
    void Reset() { m_token.reset(); }

private:
    mutable std::shared_ptr<const void> m_token;
};

template <class... Args>
using CDelegate = std::function<void(Args...)>;

template <class T, class Base, class Result, class... Args>
CDelegate<Args...> MakeDelegate(T* object, Result (Base::*method)(Args...)) {
    return [object, method](Args... args) { (object->*method)(args...); };
}

/// An event: delegates, called in the order in which they were added. A delegate may add to, remove from, clear or
/// destroy the list that is calling it; those added meanwhile wait for the next Invoke. One thread at a time.
template <class... Args>
class CDelegateList {
public:
    CDelegateList() = default;
    CDelegateList(const CDelegateList&) = delete;
    CDelegateList& operator=(const CDelegateList&) = delete;
    CDelegateList(CDelegateList&&) noexcept = default;
    ~CDelegateList() { Clear(); }

    /// For a subscriber that outlives the list.
    void Add(CDelegate<Args...> delegate) { m_entries.push_back(std::make_shared<Entry>(std::move(delegate))); }

    /// Subscribes for as long as `owner` lasts.
    void Add(const CLifetime& owner, CDelegate<Args...> delegate) {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->IsLive(); });
        Add(std::move(delegate));
        m_entries.back()->owned = true;
        m_entries.back()->owner = owner.Observe();
    }

    /// Removes the first delegate that `owner` added and that is still live; the rest stay, in their order.
    void RemoveDelegate(const CLifetime& owner) {
        const auto token = owner.Observe().lock();
        const auto first = std::ranges::find_if(
            m_entries, [&](const auto& entry) { return entry->IsLive() && entry->owner.lock() == token; });
        if (first == m_entries.end()) return;
        (*first)->removed = true;
        m_entries.erase(first);
    }

    void Clear() {
        for (const auto& entry : m_entries) entry->removed = true;
        m_entries.clear();
    }

    bool IsEmpty() const {
        for (const auto& entry : m_entries) {
            if (entry->IsLive()) return false;
        }
        return true;
    }

    void Invoke(Args... args) const {
        // The copies keep each delegate alive while it runs; nothing of `this` is touched after the first call.
        if (m_entries.size() == 1) {
            const auto only = m_entries.front();
            if (only->IsLive()) only->delegate(args...);
            return;
        }
        const auto entries = m_entries;
        for (const auto& entry : entries) {
            if (entry->IsLive()) entry->delegate(args...);
        }
    }

private:
    struct Entry {
        explicit Entry(CDelegate<Args...> delegate) : delegate(std::move(delegate)) {}
        bool IsLive() const { return !removed && !(owned && owner.expired()); }

        CDelegate<Args...> delegate;
        CLifetime::Watch owner;
        bool owned = false;
        bool removed = false;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
};
