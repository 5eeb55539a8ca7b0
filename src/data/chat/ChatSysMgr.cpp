/*
 * Holds the link between the current screen's chat bar and the chat that outlives it.
 * AttachControls must come before anything can be shown; it refills the lists from the stores, and
 * ReleaseUI cuts the link while the stores remain. Each message goes to the chat handlers first
 * and then to the loudspeaker dialog, if one is registered.
 */
#include "data/chat/ChatSysMgr.h"

#include "2DControl/QelUIMgr.h"
#include "system/InstanceMgr.h"

namespace {

/// As many lines as a list has rows: older ones could never be shown again.
constexpr size_t kMaxStoredLines = 200;

}  // namespace

CChatSysMgr::CChatSysMgr() {
    ListenForChat();
}

void CChatSysMgr::AttachControls(CChatBar& bar) {
    m_pBar = &bar;
    m_history.Restart();
    m_strReplyPrefix.clear();
    RestoreChatLists();
}

void CChatSysMgr::ReleaseUI() {
    m_pBar = nullptr;
    // The pointer is cleared before the dialog closes, so no message or text can reach the dialog
    // through it from then on.
    if (std::exchange(m_pComposer, nullptr)) CQelUIMgr::Get().CloseSpeakerLayout();
}

void CChatSysMgr::OnNetMessage(const CMsg& msg) {
    if (!m_pBar) return;
    m_messages.Dispatch(msg);
    if (m_pComposer) m_pComposer->OnNetMsg(msg);
}

void CChatSysMgr::AddChatLine(std::string text, Color color) {
    Show({std::move(text), color}, {ChatList::Main});
}

void CChatSysMgr::OnLoudSpeakerButton() {
    CQelUIMgr::Get().OpenLoudSpeakerDlg();
    Send(SpeakerPricesReq{});
}

void CChatSysMgr::RegisterLoudSpeakerDlg(IChatComposer& composer) {
    m_pComposer = &composer;
    if (m_pBar) composer.SetContent(m_pBar->GetText());
}

void CChatSysMgr::UnregisterLoudSpeakerDlg(const IChatComposer& composer) {
    // An older dialog that signs off late must not remove a newer one that has registered since.
    if (m_pComposer == &composer) m_pComposer = nullptr;
}

void CChatSysMgr::RestoreChatLists() {
    // A store's index is its ChatList value. Record has no store and is filled from the main one
    // below, tips included, though these went only to the main list when they arrived.
    for (size_t store = 0; store < m_stores.size(); ++store) {
        for (const StoredChatLine& line : m_stores[store]) m_pBar->AddChatLine(static_cast<ChatList>(store), line);
    }
    for (const StoredChatLine& line : m_stores.front()) m_pBar->AddChatLine(ChatList::Record, line);
}

void CChatSysMgr::Show(const StoredChatLine& line, Lists lists, Lists stores) {
    if (!m_pBar) return;
    for (const ChatList list : lists) m_pBar->AddChatLine(list, line);
    for (const ChatList list : stores) {
        // Only Main, Friend and Family have stores; passing Record as a store would make at()
        // throw.
        auto& store = m_stores.at(static_cast<size_t>(list));
        store.push_back(line);
        if (store.size() > kMaxStoredLines) store.pop_front();
    }
}
