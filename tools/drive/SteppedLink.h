#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <set>

#include "net/NetHandler.h"

class CSession;
class CStandIn;

/// The real connection to an in-process stand-in, made to move only between frames: what the client sends and what it
/// sees of the link never depend on how fast the machine is.
class CSteppedLink final : public INetHandler {
public:
    explicit CSteppedLink(CStandIn& server) : m_server(server) {}
    ~CSteppedLink() override;

    void Connect(const std::string& host, uint16_t port, const std::string& trustedPem) override;
    void Disconnect() override;
    LinkState State() const override;
    void Send(const CMsg& msg) override;
    void Poll() override;
    CDelegateList<const CMsg&>& Handlers() override { return m_handlers; }
    LinkCounters Counters() const override { return m_pReal ? m_pReal->Counters() : LinkCounters{}; }

    /// Passes on what the client has sent, runs the server, and returns once nothing is under way in either direction.
    void Settle();
    /// For the next Poll, as if from the server.
    void Push(CMsg msg) { m_inbox.push_back(std::move(msg)); }
    /// A muted request counts as sent, but the server never gets it; a message of the server with a muted id never
    /// reaches the client. What a test pushes is delivered all the same.
    void Mute(MsgId id, bool muted);
    /// A held request counts as sent, and the server gets it only when it is released, so that its answer comes late.
    void Hold(MsgId id, bool held);
    /// The server's end of this connection, or null.
    CSession* Session() const;

    /// Takes the oldest sent message that has this id and begins with these bytes, and forgets those before it.
    std::optional<CMsg> TakeSent(MsgId id, ByteView beginning);
    /// What has been sent and not taken, oldest first.
    std::vector<CMsg> Sent() const;
    void ForgetSent();

private:
    void AdoptNewSession();
    bool IsMuted(MsgId id) const;
    bool IsSettled();
    void SetState(LinkState state);

    CStandIn& m_server;
    std::unique_ptr<INetHandler> m_pReal;
    CDelegateList<const CMsg&> m_handlers;
    std::deque<CMsg> m_inbox;
    bool m_bAwaitingSession = false;

    mutable std::mutex m_mutex;  ///< A screen's loader may send.
    LinkState m_state = LinkState::Closed;
    std::vector<CMsg> m_outbox;
    std::vector<CMsg> m_sent;
    std::set<MsgId> m_muted;
    std::set<MsgId> m_held;
    std::vector<CMsg> m_heldRequests;
};
