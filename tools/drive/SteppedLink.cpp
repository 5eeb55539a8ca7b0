/*
 * Puts a queue on each side of a real connection, so that messages and state changes reach either
 * end at fixed points. Send files messages in the outbox; Settle passes them to the real link and
 * polls both ends until their message counters agree. What comes back lands in the inbox, and Poll
 * hands it to the client's handlers. State answers from a stored copy, not from the real link. The
 * mutex covers that copy, the outgoing lists and the id sets, but not the inbox or the real link,
 * so only Send and the other locking methods suit a second thread.
 */
#include "drive/SteppedLink.h"

#include <algorithm>
#include <chrono>

#include "standin/StandIn.h"
#include "system/InstanceMgr.h"

namespace {

/// Kept with each session: a test may connect other clients to the same server.
struct SessionMark {
    bool seen = false;
    bool own = false;
};

}  // namespace

CSteppedLink::~CSteppedLink() {
    if (!m_pReal) return;
    // A closing link waits for the server to end its side too, and this server only runs when polled.
    m_pReal->Disconnect();
    // Session() turns null once the server has closed its end; the deadline keeps a stuck server
    // from blocking destruction for more than about five seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Session() && std::chrono::steady_clock::now() < deadline) m_server.Poll(1);
}

void CSteppedLink::Connect(const std::string& host, uint16_t port, const std::string& trustedPem) {
    Disconnect();
    if (!m_pReal) {
        m_pReal = CreateNC(NormalTimer());
        // The filter applies on arrival: a message dropped while its id is muted does not come
        // back when the id is unmuted.
        m_pReal->Handlers().Add([this](const CMsg& msg) {
            if (!IsMuted(msg.Id())) Push(msg);
        });
    }
    // Sessions that exist already, such as those of other clients, must not pass for the one this
    // call is about to open.
    for (const auto& session : m_server.Sessions()) session->State<SessionMark>().seen = true;
    m_bAwaitingSession = true;
    m_pReal->Connect(host, port, trustedPem);
    SetState(LinkState::Connecting);
}

void CSteppedLink::Disconnect() {
    if (m_pReal) {
        // Requests sent just before the disconnect still reach the server. Messages that arrive in
        // return are dropped with the inbox below.
        Settle();
        // Fetched while the session is still open, since Session() skips closed ones.
        CSession* session = Session();
        m_pReal->Disconnect();
        if (session) session->Close();
    }
    m_inbox.clear();
    SetState(LinkState::Closed);
}

LinkState CSteppedLink::State() const {
    const std::lock_guard lock(m_mutex);
    return m_state;
}

void CSteppedLink::SetState(LinkState state) {
    const std::lock_guard lock(m_mutex);
    m_state = state;
}

void CSteppedLink::Send(const CMsg& msg) {
    const std::lock_guard lock(m_mutex);
    // Outside Connected a message is dropped and does not show in Sent() either.
    if (m_state != LinkState::Connected) return;
    m_sent.push_back(msg);
    // Hold wins over Mute: a request with an id in both sets is kept, and on release goes to the
    // server although muted.
    if (m_held.contains(msg.Id())) m_heldRequests.push_back(msg);
    else if (!m_muted.contains(msg.Id())) m_outbox.push_back(msg);
}

void CSteppedLink::Poll() {
    // A handler may disconnect, which empties the inbox.
    for (size_t left = m_inbox.size(); left > 0 && !m_inbox.empty(); --left) {
        const CMsg msg = std::move(m_inbox.front());
        m_inbox.pop_front();
        m_handlers.Invoke(msg);
    }
}

// The lock ends before the loop because the real link's handler calls IsMuted, which takes the
// same non-recursive mutex. If the real link has closed while messages wait in the inbox, the
// shown state stays Connected until a later call finds the inbox empty.
void CSteppedLink::Settle() {
    // Only a fault takes this long, however busy the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);

    m_server.Poll();
    if (!m_pReal) return;
    {
        const std::lock_guard lock(m_mutex);
        for (const CMsg& msg : std::exchange(m_outbox, {})) m_pReal->Send(msg);
    }
    while (!IsSettled()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the connection does not settle");
        m_server.Poll(1);
    }
    m_pReal->Poll();

    // As on the real link, the last messages are delivered before the end shows.
    if (State() != LinkState::Connected || m_inbox.empty()) SetState(m_pReal->State());
}

bool CSteppedLink::IsSettled() {
    m_pReal->Poll();
    AdoptNewSession();
    const LinkState state = m_pReal->State();
    // A link that failed or closed counts as settled, as no counters need to match any more.
    if (state != LinkState::Connected) return state != LinkState::Connecting;

    const CSession* session = Session();
    if (!session) return false;
    const LinkCounters client = m_pReal->Counters();
    // With 3 messages sent by the client and 2 received by the server, one is still on its way and
    // polling goes on.
    return client.sent == session->Counters().received && client.received == session->Counters().sent;
}

void CSteppedLink::AdoptNewSession() {
    for (const auto& session : m_server.Sessions()) {
        SessionMark& mark = session->State<SessionMark>();
        // The first unseen session takes the awaiting flag and clears it, so a second newcomer in
        // the same pass is marked as not own.
        if (!std::exchange(mark.seen, true)) mark.own = std::exchange(m_bAwaitingSession, false);
    }
}

CSession* CSteppedLink::Session() const {
    for (const auto& session : m_server.Sessions()) {
        if (session->IsOpen() && session->State<SessionMark>().own) return session.get();
    }
    return nullptr;
}

void CSteppedLink::Mute(MsgId id, bool muted) {
    const std::lock_guard lock(m_mutex);
    if (muted) m_muted.insert(id);
    else m_muted.erase(id);
}

bool CSteppedLink::IsMuted(MsgId id) const {
    const std::lock_guard lock(m_mutex);
    return m_muted.contains(id);
}

void CSteppedLink::Hold(MsgId id, bool held) {
    const std::lock_guard lock(m_mutex);
    if (held) return void(m_held.insert(id));
    m_held.erase(id);
    // The partition keeps the order within both groups: with A1 B1 A2 held, releasing A leaves B1
    // and appends A1 A2 to the outbox for the next Settle.
    const auto released =
        std::ranges::stable_partition(m_heldRequests, [id](const CMsg& msg) { return msg.Id() != id; });
    m_outbox.insert(m_outbox.end(), released.begin(), released.end());
    m_heldRequests.erase(released.begin(), released.end());
}

std::optional<CMsg> CSteppedLink::TakeSent(MsgId id, ByteView beginning) {
    const std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_sent.begin(), m_sent.end(), [&](const CMsg& msg) {
        return msg.Id() == id && AsText(msg.Payload()).starts_with(AsText(beginning));
    });
    if (found == m_sent.end()) return std::nullopt;
    CMsg msg = std::move(*found);
    // With ids 5 7 5 9 sent, taking 7 leaves 5 9. Without a match nothing is forgotten.
    m_sent.erase(m_sent.begin(), found + 1);
    return msg;
}

std::vector<CMsg> CSteppedLink::Sent() const {
    const std::lock_guard lock(m_mutex);
    return m_sent;
}

void CSteppedLink::ForgetSent() {
    const std::lock_guard lock(m_mutex);
    m_sent.clear();
}
