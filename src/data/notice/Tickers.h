#pragma once

#include "base/Singleton.h"
#include "data/notice/ScrollingText.h"
#include "net/MessageTable.h"

/// A notice that crosses a dark band once, over every screen. A new one replaces it. Main thread.
class CTicker {
public:
    void OnNetMsg(const CMsg& msg) { m_messages.Dispatch(msg); }
    void Render();
    bool IsActive() const { return m_bActive; }

protected:
    /// It shows the notices that have links, or those that have none.
    CTicker(int top, bool withLinks);
    virtual ~CTicker() = default;
    virtual void SetText(const std::string& text) { m_bActive |= m_text.Start(text); }

    CScrollingText m_text{kScreenWidth};

private:
    int m_nTop;
    bool m_bActive = false;
    CMessageTable m_messages;
};

class CNoticeTicker final : public CTicker, public CSingleton<CNoticeTicker> {
public:
    CNoticeTicker() : CTicker(0, false) {}
};

/// The words of its notice that are web addresses can be clicked.
class CLinkNoticeTicker final : public CTicker, public CSingleton<CLinkNoticeTicker> {
public:
    CLinkNoticeTicker() : CTicker(kTop, true) {}

    /// Before the screens read the frame's input; a click that opens a link goes no further.
    void HandleClick();

private:
    static constexpr int kTop = 37;

    struct Link {
        int start, width;
        std::string address;
    };

    void SetText(const std::string& text) override;
    const Link* HitTest(Point point) const;

    std::vector<Link> m_links;
};
