#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/FangChenMiDlg.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "base/Log.h"

#include <algorithm>

CNoticeDlg& CQelUIMgr::ShowMessageBox(MessageKind kind, bool mainPanel, bool silent) {
    return ShowMessageBoxEx(kind, 0, mainPanel, silent);
}

CNoticeDlg& CQelUIMgr::ShowMessageBoxEx(MessageKind kind, int badge, bool mainPanel, bool silent) {
    const Lock lock(m_mutex);
    auto box = std::make_unique<CNoticeDlg>(kind, badge, mainPanel, silent);
    // Whatever asks for a box meanwhile (the server mostly) must not take the answer or the result from the player.
    // A newer word of the server takes the place of an older notice; but no question is lost, nor does a question
    // take the place of a result before the player has seen it.
    const bool awaits = m_pMessageBox && m_pMessageBox->AwaitsAnswer() &&
                        (IsQuestion(m_pMessageBox->GetKind()) || IsQuestion(box->GetKind()));
    if (awaits && m_nServerMessages > 0) return *m_waitingBoxes.emplace_back(std::move(box));
    Discard(std::move(m_pMessageBox));
    m_pMessageBox = std::move(box);
    m_pMessageBox->Tick();
    return *m_pMessageBox;
}

void CQelUIMgr::CloseMessageBox() {
    const Lock lock(m_mutex);
    if (!m_pMessageBox) return CloseLayout(UiLayer::Message);  // Screens rely on this to enable the layers below.
    Discard(std::move(m_pMessageBox));
    ShowNextWaitingBox();
}

void CQelUIMgr::CloseMessageBox(const CNoticeDlg& box) {
    const Lock lock(m_mutex);
    if (m_pMessageBox.get() == &box) return CloseMessageBox();
    const auto waiting = std::ranges::find_if(m_waitingBoxes, [&box](const auto& next) { return next.get() == &box; });
    if (waiting == m_waitingBoxes.end()) return;
    Discard(std::move(*waiting));
    m_waitingBoxes.erase(waiting);
}

void CQelUIMgr::ShowNextWaitingBox() {
    while (!m_pMessageBox && !m_waitingBoxes.empty()) {
        std::unique_ptr<CNoticeDlg> next = std::move(m_waitingBoxes.front());
        m_waitingBoxes.pop_front();
        // A question whose screen has gone meanwhile would take an answer that nobody hears.
        if (next->HasLostItsListener()) {
            Discard(std::move(next));
            continue;
        }
        m_pMessageBox = std::move(next);
        m_pMessageBox->Tick();
    }
}

void CQelUIMgr::SetMessageText(std::string_view text) {
    const Lock lock(m_mutex);
    // A caller words the box that it has just asked for, and that one may be waiting.
    CNoticeDlg* newest = m_waitingBoxes.empty() ? m_pMessageBox.get() : m_waitingBoxes.back().get();
    if (newest) newest->SetText(text);
}

void CQelUIMgr::OpenOwned(OwnedDialog kind, const std::function<std::unique_ptr<CDlgBase>()>& make,
                          const char* feature) {
    // The application plugs every maker in; a client without one logs it and opens nothing.
    if (!make) return LogWarning("CQelUIMgr::OpenOwned", "no maker for the %s dialog", feature);
    std::unique_ptr<CDlgBase>& slot = m_ownedDialogs[static_cast<size_t>(kind)];
    Discard(std::move(slot));
    slot = make();
}

void CQelUIMgr::ShowPlayTimeNotice(std::string_view text) {
    OpenOwned(
        OwnedDialog::PlayTimeNotice, [text] { return std::make_unique<CFangChenMiDlg>(text); }, "play-time notice");
}

void CQelUIMgr::OpenLoudSpeakerDlg() {
    OpenOwned(OwnedDialog::LoudSpeaker, m_services.makeLoudSpeakerDlg, "loudspeaker");
}

void CQelUIMgr::OpenRankRewardDlg() {
    OpenOwned(OwnedDialog::RankReward, m_services.makeRankRewardDlg, "rank reward");
}

void CQelUIMgr::OpenSecurityPasswordDlg() {
    OpenOwned(OwnedDialog::SecurityPassword, m_services.makeSecurityPasswordDlg, "security password");
}

void CQelUIMgr::CloseSpeakerLayout() {
    Discard(std::move(m_ownedDialogs[static_cast<size_t>(OwnedDialog::LoudSpeaker)]));
    CloseLayout(UiLayer::Speaker);
}

void CQelUIMgr::PushDialog(CDlgBase& dialog) {
    const Lock lock(m_mutex);
    m_dialogStack.push_back(&dialog);
}

void CQelUIMgr::PopDialog(const CDlgBase& dialog) {
    const Lock lock(m_mutex);
    std::erase(m_dialogStack, &dialog);
}

void CQelUIMgr::Discard(std::unique_ptr<CDlgBase> dialog) {
    if (!dialog) return;
    const Lock lock(m_mutex);
    dialog->Dismiss();
    m_discardedDialogs.push_back(std::move(dialog));
}

void CQelUIMgr::TickOwnedDialogs() {
    const auto tick = [this](auto& slot) {
        CDlgBase* dialog = slot.get();
        if (!dialog) return;
        dialog->Tick();
        if (slot.get() != dialog || !dialog->IsClosed()) return;
        Discard(std::move(slot));
        dialog->OnClosed.Invoke();
    };
    tick(m_pMessageBox);
    ShowNextWaitingBox();
    for (auto& slot : m_ownedDialogs) tick(slot);
}

void CQelUIMgr::DeleteDiscarded() {
    // Destructors may discard more, so the lists are taken first.
    std::exchange(m_discardedDialogs, {});
    std::exchange(m_discardedLayers, {});
}
