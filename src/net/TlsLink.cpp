#include "net/TlsLink.h"

#include <asio/write.hpp>

namespace {

constexpr size_t kMaxWaitingBytes = 4 * 1024 * 1024;
/// How long a closing link waits for its last messages to go and for the peer to end too.
constexpr auto kClosingTime = std::chrono::seconds(2);

}  // namespace

void CTlsLink::Start(Listener listener) {
    m_listener = std::move(listener);
    m_bStarted = true;
    asio::error_code ignored;
    m_stream.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
    Read();
}

void CTlsLink::Send(const CMsg& msg) {
    if (!m_bOpen) return;
    if (m_waiting.Size() > kMaxWaitingBytes) return Fail("the peer has stopped reading");
    WriteFrame(m_waiting, msg);
    if (m_writing.empty()) Write();
}

void CTlsLink::Close() {
    if (!std::exchange(m_bOpen, false)) return;
    if (!m_bStarted) return Shut();
    m_closing.expires_after(kClosingTime);
    m_closing.async_wait([self = shared_from_this()](asio::error_code cancelled) {
        if (!cancelled) self->Shut();
    });
    if (m_writing.empty()) FinishClosing();
}

void CTlsLink::Fail(const std::string& reason) {
    const bool wasOpen = std::exchange(m_bOpen, false);
    Shut();
    if (wasOpen) m_listener.onLost(reason);
}

void CTlsLink::FinishClosing() {
    // Closing a socket that still holds unread bytes resets the connection, and the peer may then lose what was sent
    // last. So say that nothing more comes, and read on until the peer ends as well.
    asio::error_code ignored;
    m_stream.next_layer().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
}

void CTlsLink::Shut() {
    m_closing.cancel();
    asio::error_code ignored;
    m_stream.next_layer().close(ignored);
}

void CTlsLink::Read() {
    m_stream.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
        if (error) self->Fail(error.message());
        else self->Deliver(size);
    });
}

void CTlsLink::Deliver(size_t size) {
    if (m_bOpen) m_frames.Feed(ByteView(m_chunk).first(size));
    while (m_bOpen) {
        std::optional<CMsg> msg;
        try {
            msg = m_frames.Next();
        } catch (const CBadInput& error) {
            return Fail(error.what());
        }
        if (!msg) break;
        m_listener.onMessage(std::move(*msg));
    }
    if (m_bOpen && m_listener.onRead) m_listener.onRead(size, m_frames.Held(), m_frames.HeldFrameSize());
    // A closing link reads on and drops what comes.
    if (m_stream.next_layer().is_open()) Read();
}

void CTlsLink::Write() {
    m_writing = m_waiting.Take();
    asio::async_write(m_stream, asio::buffer(m_writing), [self = shared_from_this()](asio::error_code error, size_t) {
        self->m_writing.clear();
        if (error) self->Fail(error.message());
        else if (self->m_waiting.Size() > 0) self->Write();
        else if (!self->m_bOpen) self->FinishClosing();
    });
}
