#pragma once

#include "base/Singleton.h"
#include "data/notice/ScrollingText.h"
#include "net/MessageTable.h"
#include "net/msg/Chat.h"

/// The decorated strip in which a player's greeting passes three times. The server keeps the queue. Main thread.
class CBannerMgr final : public CSingleton<CBannerMgr> {
public:
    CBannerMgr() { m_messages.On(this, &CBannerMgr::OnBanner); }

    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    /// During play it draws nothing, but its time runs.
    void Render();
    bool IsShowing() const { return m_nPassesLeft > 0; }
    /// The player has sent one: the server is told when the next banner has ended.
    void SetOwnBannerPending() { m_bOwnPending = true; }

private:
    static constexpr int kWidth = 336;

    void OnBanner(const BannerNotice& banner);
    void Draw() const;
    void DrawAnimation(std::string_view format, const Rect& place, uint32_t depth) const;

    CScrollingText m_text{kWidth};
    int m_nKind = 1;
    int m_nPassesLeft = 0;
    uint32_t m_nStart = 0;
    bool m_bOwnPending = false;
    CMessageTable m_messages;
};
