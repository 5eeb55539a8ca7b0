#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/AwaitedReply.h"
#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "system/InstanceMgr.h"

/// A dialog that locks some of its controls while a request is unanswered. The reply to a request has the next id.
/// `Base` is CDlgBase or a dialog base derived from it.
///
/// Its requests are awaited together, as one CAwaitedAnswer that each reply restarts: when nothing that it waits for
/// has come for kWaitingBoxMs (not counting the time that the security password is asked for, before which nothing has
/// gone), it gives up: the controls come back, a notice says that the server did not answer, and the replies that were
/// awaited are dropped if they come after all. A reply that comes while the same request is awaited again is taken for
/// it (they ask the same); the one given up on is then owed no longer than CAwaitedAnswer::kOwedAnswerGraceMs, as the
/// reply behind a late one is awaited, so that a reply lost for good does not drop an unawaited one much later.
template <class Base>
class CReplyWaitOn : public Base {
public:
    using Base::Base;

    void OnNetMsg(const CMsg& msg) override {
        std::erase_if(m_late, [](const Owed& owed) {
            return owed.since && LocalTime().HasElapsed(*owed.since, CAwaitedAnswer::kOwedAnswerGraceMs);
        });
        if (!IsAwaited(msg.Id())) {
            if (const auto late = std::ranges::find(m_late, msg.Id(), &Owed::reply); late != m_late.end()) {
                m_late.erase(late);
                return;
            }
        }
        Base::OnNetMsg(msg);
        if (this->HandlesMessage(msg.Id())) TakeAwaited(msg.Id());
    }
    bool IsAwaitingReply() const final { return !m_awaited.empty(); }
    /// For a reply's handler, which runs before the reply is taken: false for a repeated or late one.
    bool IsAwaited(MsgId reply) const { return std::ranges::find(m_awaited, reply) != m_awaited.end(); }

protected:
    /// Gives each reply its OnMessage handler (one without is never taken as the answer) and calls LockWhileWaiting.
    virtual void RegisterReplies() = 0;
    /// Finds the controls and subscribes to them.
    virtual void LoadLayout() = 0;

    void LockWhileWaiting(std::vector<std::string> controlNames) { m_lockList = std::move(controlNames); }
    /// Disables the visible controls of the lock list until every request has been answered.
    void SendRequest(const CMsg& request) {
        SendRequest(request, [](const CMsg& message) { ::Send(message); });
    }
    /// The same, through `send`, which may hold the request back (the security password).
    void SendRequest(const CMsg& request, const std::function<void(const CMsg&)>& send) {
        if (!IsAwaitingReply()) m_wait.Begin();
        m_awaited.push_back(static_cast<MsgId>(request.Id() + 1));
        for (const std::string& name : m_lockList) {
            const CtlHandle<> control = this->Find(name);
            if (control.IsVisible()) control.Disable();
        }
        send(request);
    }
    /// A request that was held back and will never go out: its answer is not awaited any more.
    void StopAwaiting(MsgId request) { TakeAwaited(static_cast<MsgId>(request + 1)); }

private:
    void TakeAwaited(MsgId reply) {
        const auto awaited = std::ranges::find(m_awaited, reply);
        if (awaited == m_awaited.end()) return;
        m_awaited.erase(awaited);
        // The reply taken may have been the one given up on; the request's own then comes right behind it.
        const auto owed =
            std::ranges::find_if(m_late, [reply](const Owed& late) { return late.reply == reply && !late.since; });
        if (owed != m_late.end()) owed->since = LocalTime().Now();
        m_wait.Heard();
        if (IsAwaitingReply()) return;
        m_wait.Forget();
        for (const std::string& name : m_lockList) this->EnableCtrl(name);
    }

    void WatchWait() {
        if (!IsAwaitingReply()) return;
        if (CQelUIMgr::Get().HasContent(UiLayer::Password)) m_wait.Heard();
        if (!m_wait.HasGivenUp()) return;
        m_wait.Forget();
        for (const MsgId reply : m_awaited) m_late.push_back({reply});
        m_awaited.clear();
        for (const std::string& name : m_lockList) this->EnableCtrl(name);
        TellNoAnswer(*this);
    }

    void Load() final {
        constexpr uint32_t kWatchMs = 100;
        this->Every(kWatchMs, [this] { WatchWait(); });
        RegisterReplies();
        LoadLayout();
    }

    std::vector<std::string> m_lockList;
    std::vector<MsgId> m_awaited;
    /// A reply given up on, which is dropped when it comes after all; `since` once a reply of its id was taken for the
    /// request sent again.
    struct Owed {
        MsgId reply;
        std::optional<uint32_t> since = {};
    };
    std::vector<Owed> m_late;
    CAwaitedAnswer m_wait;
};

using CReplyWaitDlg = CReplyWaitOn<CDlgBase>;

/// Whether the reply begins with a 32-bit result code of 0.
bool IsReplyOk(const CMsg& reply);
