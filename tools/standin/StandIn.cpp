/*
 * Runs the server from Poll: due timers first, then the listener's traffic, then the removal of
 * closed sessions. An admitted link gets a session, whose messages go through Serve to the
 * handlers registered for their id. Clock messages use the same timers, each one scheduling the
 * next.
 */
#include "standin/StandIn.h"

#include "net/msg/Link.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "standin/Families.h"
#include "standin/Listener.h"

void CSession::Send(const CMsg& msg) {
    if (!IsOpen() || m_bSilent) return;
    if (msg.Payload().size() > kMaxPayloadSize) ThrowError("CSession::Send", "message %d is too long", msg.Id());
    ++m_counters.sent;
    m_pLink->Send(msg);
}

void CSession::Close() {
    m_pLink->Close();
}
bool CSession::IsOpen() const {
    return m_pLink->IsOpen();
}

CStandIn::CStandIn(std::filesystem::path gameDir, uint16_t port)
    : m_gameDir(std::move(gameDir)),
      m_pListener(
          std::make_unique<CListener>(port, [this](std::shared_ptr<CTlsLink> link) { Admit(std::move(link)); })) {
    ServeAllFamilies(*this);
}

CStandIn::~CStandIn() {
    for (const auto& session : m_sessions) session->Close();
}

uint16_t CStandIn::Port() const {
    return m_pListener->Port();
}
const std::string& CStandIn::CertificatePem() const {
    return m_pListener->CertificatePem();
}

void CStandIn::Poll(uint32_t waitMs) {
    RunTimers();
    m_pListener->Poll(waitMs);
    RemoveClosedSessions();
}

void CStandIn::Mute(MsgId id, bool muted) {
    if (muted) m_muted.insert(id);
    else m_muted.erase(id);
}

void CStandIn::After(uint32_t ms, const CLifetime& owner, std::function<void()> action) {
    // Timers are keyed by due time in microseconds: 1000 ms becomes 1,000,000 added to the
    // present. Only a watch on the owner is kept, which does not prolong its life.
    m_timers.emplace(Clock::NowMicros() + uint64_t{ms} * 1000, Timer{owner.Observe(), std::move(action)});
}

Bytes CStandIn::ReadGameFile(const std::filesystem::path& name) const {
    auto bytes = FileSystem::ReadPath(m_gameDir / name);
    if (!bytes) ThrowError("CStandIn::ReadGameFile", "cannot read %s", (m_gameDir / name).native());
    return std::move(*bytes);
}

void CStandIn::Admit(std::shared_ptr<CTlsLink> link) {
    // The session is held by pointer, so the reference captured below stays valid when the vector
    // grows or shifts.
    CSession& session = *m_sessions.emplace_back(std::make_unique<CSession>(*this, link));
    link->Start({[this, &session](const CMsg& msg) { Serve(session, msg); }, [](const std::string&) {}});
    SendClock(session);
}

void CStandIn::Serve(CSession& from, const CMsg& msg) {
    ++from.m_counters.received;
    Received.Invoke(from, msg);
    // A muted request has already been counted and reported through Received; only its handling is
    // skipped.
    if (m_muted.contains(msg.Id())) return;
    if (from.Account().empty() && !IsLoginRequest(msg.Id())) {
        return LogError("CStandIn::Serve", "message %d before logging in", msg.Id());
    }

    auto [handler, end] = m_handlers.equal_range(msg.Id());
    if (handler == end) Unanswered.Invoke(from, msg);
    try {
        // Handlers for one id run in the order of registration; bad input in one also skips those
        // after it.
        for (; handler != end; ++handler) handler->second(from, msg);
    } catch (const CBadInput& error) {
        LogError("CStandIn::Serve", "message %d dropped: %s", msg.Id(), error.what());
    }
}

void CStandIn::SendClock(CSession& session) {
    session.Send(ServerClock{Clock::Now()});
    After(1000, session.Lifetime(), [this, &session] { SendClock(session); });
}

void CStandIn::RunTimers() {
    const uint64_t now = Clock::NowMicros();
    while (!m_timers.empty() && m_timers.begin()->first <= now) {
        // The timer leaves the map before it runs, because its action may add timers, as SendClock
        // does.
        const Timer timer = std::move(m_timers.extract(m_timers.begin()).mapped());
        if (!timer.owner.expired()) timer.action();
    }
}

void CStandIn::RemoveClosedSessions() {
    // Going backwards, an erase shifts only sessions that have already been checked.
    for (size_t i = m_sessions.size(); i-- > 0;) {
        if (m_sessions[i]->IsOpen()) continue;
        // Left comes before the erase, so its handlers can still use the session and its state.
        Left.Invoke(*m_sessions[i]);
        m_sessions.erase(m_sessions.begin() + static_cast<ptrdiff_t>(i));
    }
}
