/*
 * Runs the service's login on a thread of its own and lets queries through once an atomic flag
 * says that it has returned. The destructor joins that thread first, so LogOut never overlaps
 * LogIn; without a started login it calls neither.
 */
#include "data/player/RecommendMgr.h"

#include "base/Gbk.h"

CRecommendMgr::~CRecommendMgr() {
    if (!m_login.joinable()) return;
    m_login.join();
    m_pService->LogOut();
}

void CRecommendMgr::StartLogin(std::string userId) {
    if (!m_pService || m_login.joinable()) return;
    m_strUserId = std::move(userId);
    m_login = std::thread([this] {
        m_pService->LogIn(m_strUserId);
        m_bLoggedIn = true;
    });
}

std::vector<int32_t> CRecommendMgr::GetRecommendations(int32_t itemCode, bool male) const {
    constexpr int kCount = 6;
    if (!m_bLoggedIn) return {};
    const std::string reply = m_pService->Recommend(m_strUserId, male, std::to_string(itemCode), kCount);
    std::vector<int32_t> codes;
    for (const std::string_view code : Gbk::Tokens(reply, " ")) codes.push_back(LeadingInt(code));
    return codes;
}
