/*
 * Draws notices that cross the screen and makes the web addresses in one of the two tickers
 * clickable. A notice reaches the ticker whose link flag matches, and both drawing and hit testing
 * use the same text offset, so the links move with the line.
 */
#include "data/notice/Tickers.h"

#include "base/Gbk.h"
#include "net/msg/Chat.h"
#include "platform/Desktop.h"
#include "system/input/KeyMapper.h"
#include "system/render/Sprite2D.h"

namespace {

constexpr int kBandHeight = 20;

}  // namespace

CTicker::CTicker(int top, bool withLinks) : m_nTop(top) {
    // The handler runs on dispatch, after construction, so the call reaches the derived class's
    // `SetText`.
    m_messages.On<TickerNotice>([this, withLinks](const TickerNotice& notice) {
        if (notice.hasLinks == withLinks) SetText(notice.text);
    });
}

void CTicker::Render() {
    if (!m_bActive) return;
    const CPicSprite band;
    band.FillRect({0, m_nTop, kScreenWidth, m_nTop + kBandHeight}, 0x7F000000);
    band.DrawTextPlain(CScrollingText::Font(), m_text.GetText(),
                       {kScreenWidth - m_text.GetOffset(), m_nTop + 1, kScreenWidth, m_nTop + kBandHeight},
                       TextFlags::SingleLine | TextFlags::VCenter, kWhite);
    m_bActive = !m_text.HasPassed();
}

void CLinkNoticeTicker::SetText(const std::string& text) {
    // The old links go first, since their positions belong to the previous text.
    m_links.clear();
    CTicker::SetText(text);
    for (const std::string_view word : Gbk::Tokens(text, " ")) {
        const bool bare = word.starts_with("www.");
        // A notice that consists of one word alone gets no link.
        if (word == text || !(bare || word.starts_with("http"))) continue;
        // Measures the text before the word, which requires the word to be a view into `text`
        // itself.
        const int start = CScrollingText::WidthOf({text.data(), word.data()});
        m_links.push_back({start, CScrollingText::WidthOf(word), Format(bare ? "http://%s" : "%s", word)});
    }
}

const CLinkNoticeTicker::Link* CLinkNoticeTicker::HitTest(Point point) const {
    constexpr int kLinkHeight = 17;
    for (const Link& link : m_links) {
        if (Rect::FromSize(link.start - m_text.GetOffset() + kScreenWidth, kTop + 1, link.width, kLinkHeight)
                .Contains(point))
            return &link;
    }
    return nullptr;
}

void CLinkNoticeTicker::HandleClick() {
    if (!IsActive()) return;
    for (const UIEvent& event : CKeyMapper::Get().GetEvents()) {
        const Link* link = event.kind == EventKind::LeftDown ? HitTest({event.X(), event.Y()}) : nullptr;
        if (!link) continue;
        OpenLink(link->address);
        // Returning at once also matters because the events being looped over have just been
        // cleared.
        return CKeyMapper::Get().ClearEvents();
    }
}
