#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/Singleton.h"

/// An outside service that knows which items go together.
class IRecommendService {
public:
    virtual ~IRecommendService() = default;

    /// May be slow: it has a thread of its own.
    virtual void LogIn(const std::string& userId) = 0;
    virtual void LogOut() = 0;
    /// Up to `count` item codes in decimal, with blanks between them.
    virtual std::string Recommend(const std::string& userId, bool male, std::string_view itemCode, int count) = 0;
};

/// Gets the item mall its recommendations. Without a service there are none. Main thread.
class CRecommendMgr final : public CSingleton<CRecommendMgr> {
public:
    explicit CRecommendMgr(std::unique_ptr<IRecommendService> service = nullptr) : m_pService(std::move(service)) {}
    ~CRecommendMgr();

    /// Only the first call of a run has any effect.
    void StartLogin(std::string userId);
    bool IsLoggedIn() const { return m_bLoggedIn; }
    /// Empty until the login has finished.
    std::vector<int32_t> GetRecommendations(int32_t itemCode, bool male) const;

private:
    std::unique_ptr<IRecommendService> m_pService;
    std::string m_strUserId;
    std::atomic<bool> m_bLoggedIn = false;
    std::thread m_login;
};
