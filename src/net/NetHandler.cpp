#include "net/NetHandler.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <deque>
#include <mutex>
#include <thread>

#include "net/TlsLink.h"
#include "net/msg/Link.h"
#include "platform/Clock.h"

namespace {

using asio::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(15);
constexpr size_t kMaxInboxBytes = 16 * 1024 * 1024;
/// The server sends its clock every second, so ten seconds without a byte mean that it is gone: stopped, or stuck in
/// the middle of a message.
constexpr uint32_t kSilenceLimitMs = 10'000;
/// A server that sends a byte at a time never falls silent, but its messages crawl: its 8-byte clock takes 8 s and
/// every answer waits behind it. So a message that has begun must be whole within this long, and a second more for
/// each kSlowestBytesPerSecond of it: a slow but honest link brings even the longest frame at a few KB a second, well
/// inside that.
constexpr uint32_t kMessageGraceMs = 5'000;
constexpr uint32_t kSlowestBytesPerSecond = 1024;
/// A longer gap between two looks at the link is a stall of the client's own (a long frame, a stepped clock's jump),
/// in which the messages that have come may not have been read yet; it counts for no more than this.
constexpr uint32_t kLongestLookMs = 1'000;

/// What has come on a connection so far.
struct LinkProgress {
    LinkCounters counters;
    size_t held = 0;       ///< Of the message on its way, begun and not whole yet.
    size_t frameSize = 0;  ///< Of that message; 0 until its header has come.
};

struct Arrival {
    CMsg msg;
    uint32_t stamp;

    size_t Weight() const { return sizeof(Arrival) + msg.Payload().size(); }
};

/// One connection, from the first attempt to its end. The public half is for any thread; the rest runs on the
/// network thread.
class CConnection : public std::enable_shared_from_this<CConnection> {
public:
    CConnection(asio::io_context& io, std::string host, uint16_t port)
        : m_io(io), m_host(std::move(host)), m_nPort(port), m_resolver(io), m_deadline(io) {}

    void Open(const std::string& trustedPem) {
        asio::post(m_io, [self = shared_from_this(), trustedPem] { self->Resolve(trustedPem); });
    }

    void Close() {
        asio::post(m_io, [self = shared_from_this()] { self->End(LinkState::Closed); });
    }

    void Send(const CMsg& msg) {
        const std::lock_guard lock(m_mutex);
        if (m_state != LinkState::Connected) return;
        ++m_counters.sent;
        asio::post(m_io, [self = shared_from_this(), msg] { self->m_pLink->Send(msg); });
    }

    std::optional<Arrival> Take() {
        const std::lock_guard lock(m_mutex);
        if (m_inbox.empty()) return std::nullopt;
        Arrival arrival = std::move(m_inbox.front());
        m_inbox.pop_front();
        m_nInboxBytes -= arrival.Weight();
        return arrival;
    }

    size_t Waiting() const {
        const std::lock_guard lock(m_mutex);
        return m_inbox.size();
    }

    LinkState State() const {
        const std::lock_guard lock(m_mutex);
        return m_inbox.empty() ? m_state : LinkState::Connected;
    }

    LinkCounters Counters() const {
        const std::lock_guard lock(m_mutex);
        return m_counters;
    }

    LinkProgress Progress() const {
        const std::lock_guard lock(m_mutex);
        return {m_counters, m_nHeld, m_nHeldFrameSize};
    }

    /// Ends the connection as if the server had dropped it; the messages that have come are still delivered.
    void Drop(const std::string& reason) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_state != LinkState::Connected) return;
            m_state = LinkState::Closed;
        }
        asio::post(m_io, [self = shared_from_this(), reason] { self->Fail(LinkState::Closed, reason); });
    }

private:
    void Resolve(const std::string& trustedPem) {
        asio::error_code error;
        if (trustedPem.empty()) m_tls.set_default_verify_paths(error);
        else m_tls.add_certificate_authority(asio::buffer(trustedPem), error);
        if (error) return Fail(LinkState::Untrusted, "the trusted certificate is unreadable");

        m_deadline.expires_after(kConnectTimeout);
        m_deadline.async_wait([self = shared_from_this()](asio::error_code cancelled) {
            if (!cancelled) self->Fail(LinkState::Unreachable, "no answer");
        });
        m_resolver.async_resolve(
            m_host, std::to_string(m_nPort),
            [self = shared_from_this()](asio::error_code failed, const tcp::resolver::results_type& found) {
                if (self->GoesOn(failed)) self->Dial(found);
            });
    }

    void Dial(const tcp::resolver::results_type& endpoints) {
        m_pLink = std::make_shared<CTlsLink>(m_io, m_tls);
        asio::async_connect(m_pLink->GetStream().next_layer(), endpoints,
                            [self = shared_from_this()](asio::error_code error, const tcp::endpoint&) {
                                if (self->GoesOn(error)) self->ShakeHands();
                            });
    }

    void ShakeHands() {
        CTlsLink::Stream& stream = m_pLink->GetStream();
        SSL* ssl = stream.native_handle();
        if (!X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), m_host.c_str())) {
            SSL_set1_host(ssl, m_host.c_str());
            SSL_set_tlsext_host_name(ssl, m_host.c_str());
        }
        stream.set_verify_mode(asio::ssl::verify_peer);
        stream.async_handshake(asio::ssl::stream_base::client,
                               [self = shared_from_this(), ssl](asio::error_code error) {
                                   const long verdict = SSL_get_verify_result(ssl);
                                   if (verdict != X509_V_OK)
                                       self->Fail(LinkState::Untrusted, X509_verify_cert_error_string(verdict));
                                   else if (self->GoesOn(error)) self->Begin();
                               });
    }

    void Begin() {
        m_deadline.cancel();
        SetState(LinkState::Connected);
        // End closes the link before this object can go, and a closed link calls nobody.
        m_pLink->Start(
            {.onMessage = [this](CMsg msg) { Receive(std::move(msg)); },
             .onLost = [this](const std::string& reason) { Fail(LinkState::Closed, reason); },
             .onRead = [this](size_t bytes, size_t held, size_t frameSize) { Read(bytes, held, frameSize); }});
    }

    void Read(size_t bytes, size_t held, size_t frameSize) {
        const std::lock_guard lock(m_mutex);
        m_counters.bytes += bytes;
        m_nHeld = held;
        m_nHeldFrameSize = frameSize;
    }

    void Receive(CMsg msg) {
        std::unique_lock lock(m_mutex);
        m_nInboxBytes += m_inbox.emplace_back(Arrival{std::move(msg), Clock::Now()}).Weight();
        ++m_counters.received;
        const bool flooded = m_nInboxBytes > kMaxInboxBytes;
        lock.unlock();
        if (flooded) m_pLink->Fail("too many messages are waiting");
    }

    bool GoesOn(asio::error_code error) {
        if (error) Fail(LinkState::Unreachable, error.message());
        return !m_bEnded;
    }

    void Fail(LinkState state, const std::string& reason) {
        if (m_bEnded) return;
        LogError("INetHandler", "no connection to %s:%d: %s", m_host, m_nPort, reason);
        End(state);
    }

    void End(LinkState state) {
        m_bEnded = true;
        m_resolver.cancel();
        m_deadline.cancel();
        if (m_pLink) m_pLink->Close();
        SetState(state);
    }

    void SetState(LinkState state) {
        const std::lock_guard lock(m_mutex);
        m_state = state;
    }

    asio::io_context& m_io;
    const std::string m_host;
    const uint16_t m_nPort;
    asio::ssl::context m_tls{asio::ssl::context::tlsv13_client};
    tcp::resolver m_resolver;
    asio::steady_timer m_deadline;
    std::shared_ptr<CTlsLink> m_pLink;
    bool m_bEnded = false;

    mutable std::mutex m_mutex;
    LinkState m_state = LinkState::Connecting;
    std::deque<Arrival> m_inbox;
    size_t m_nInboxBytes = 0;
    LinkCounters m_counters;
    size_t m_nHeld = 0, m_nHeldFrameSize = 0;
};

/// Whether a connection's server is gone, judged on the main thread at each look at the link: by how long no byte has
/// come, and by how long the message on its way has taken.
class CLinkWatch {
public:
    /// Why the server is taken for gone now, or nothing.
    std::optional<std::string> Look(const LinkProgress& seen, uint32_t now) {
        const uint32_t elapsed = m_bWatching ? std::min(now - m_nLastLook, kLongestLookMs) : 0;
        m_nLastLook = now;
        m_bWatching = true;
        m_nQuietMs = seen.counters.bytes == m_nBytes ? m_nQuietMs + elapsed : 0;
        // The same message is on its way as at the last look while no other has become whole meanwhile.
        const bool sameMessage = seen.held > 0 && m_nHeld > 0 && seen.counters.received == m_nReceived;
        m_nMessageMs = sameMessage ? m_nMessageMs + elapsed : 0;
        m_nBytes = seen.counters.bytes;
        m_nReceived = seen.counters.received;
        m_nHeld = seen.held;

        if (m_nQuietMs >= kSilenceLimitMs)
            return Format("nothing has come from the server for %d s", kSilenceLimitMs / 1000);
        const uint64_t allowedMs = kMessageGraceMs + uint64_t{seen.frameSize} * 1000 / kSlowestBytesPerSecond;
        if (m_nMessageMs > allowedMs)
            return Format("a message of the server's has been on its way for %d s", m_nMessageMs / 1000);
        return std::nullopt;
    }
    void Reset() { *this = {}; }

private:
    bool m_bWatching = false;
    uint32_t m_nLastLook = 0;
    uint64_t m_nBytes = 0, m_nReceived = 0;
    size_t m_nHeld = 0;
    uint32_t m_nQuietMs = 0, m_nMessageMs = 0;
};

class CNetHandler final : public INetHandler {
public:
    explicit CNetHandler(INormalTimer& frameClock) : m_frameClock(frameClock), m_thread([this] { m_io.run(); }) {}

    ~CNetHandler() override {
        Replace(nullptr);
        m_work.reset();
        m_thread.join();
    }

    void Connect(const std::string& host, uint16_t port, const std::string& trustedPem) override {
        const auto connection = std::make_shared<CConnection>(m_io, host, port);
        Replace(connection);
        connection->Open(trustedPem);
    }

    void Disconnect() override { Replace(nullptr); }

    LinkState State() const override {
        const auto connection = Current();
        return connection ? connection->State() : LinkState::Closed;
    }

    void Send(const CMsg& msg) override {
        if (msg.Payload().size() > kMaxPayloadSize) LogError("INetHandler::Send", "message %d is too long", msg.Id());
        else if (const auto connection = Current()) connection->Send(msg);
    }

    void Poll() override {
        const auto connection = Current();
        if (connection && connection->State() == LinkState::Connected) {
            if (const auto gone = m_watch.Look(connection->Progress(), Clock::Now())) connection->Drop(*gone);
        }
        // Only what has arrived so far, so that a flood cannot hold up the frame; a handler may also disconnect.
        for (size_t left = connection ? connection->Waiting() : 0; left > 0 && connection == Current(); --left) {
            if (const auto arrival = connection->Take()) Deliver(*arrival);
        }
    }

    CDelegateList<const CMsg&>& Handlers() override { return m_handlers; }

    LinkCounters Counters() const override {
        const auto connection = Current();
        return connection ? connection->Counters() : LinkCounters{};
    }

private:
    void Deliver(const Arrival& arrival) {
        if (arrival.msg.Id() != ServerClock::kId) {
            m_handlers.Invoke(arrival.msg);
        } else if (arrival.msg.Payload().size() >= sizeof(uint32_t)) {
            m_frameClock.FollowServer(arrival.msg.As<ServerClock>().nowMs, arrival.stamp);
        }
    }

    std::shared_ptr<CConnection> Current() const {
        const std::lock_guard lock(m_mutex);
        return m_pConnection;
    }

    void Replace(std::shared_ptr<CConnection> connection) {
        const std::lock_guard lock(m_mutex);
        if (m_pConnection) m_pConnection->Close();
        m_pConnection = std::move(connection);
        m_watch.Reset();
    }

    INormalTimer& m_frameClock;
    CDelegateList<const CMsg&> m_handlers;
    CLinkWatch m_watch;  ///< Main thread.
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(m_io);
    mutable std::mutex m_mutex;
    std::shared_ptr<CConnection> m_pConnection;
    std::thread m_thread;
};

}  // namespace

std::unique_ptr<INetHandler> CreateNC(INormalTimer& frameClock) {
    return std::make_unique<CNetHandler>(frameClock);
}
