#include "net/TlsLink.h"

#include <asio/write.hpp>

namespace {

constexpr size_t kMaxWaitingBytes = 4 * 1024 * 1024;

}  // namespace

void CTlsLink::Start(Listener listener) {
    m_listener = std::move(listener);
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
    m_bOpen = false;
    asio::error_code ignored;
    m_stream.next_layer().close(ignored);
}

void CTlsLink::Fail(const std::string& reason) {
    if (!m_bOpen) return;
    Close();
    m_listener.onLost(reason);
}

void CTlsLink::Read() {
    m_stream.async_read_some(asio::buffer(m_chunk), [self = shared_from_this()](asio::error_code error, size_t size) {
        if (error) self->Fail(error.message());
        else self->Deliver(size);
    });
}

void CTlsLink::Deliver(size_t size) {
    m_frames.Feed(ByteView(m_chunk).first(size));
    while (m_bOpen) {
        std::optional<CMsg> msg;
        try {
            msg = m_frames.Next();
        } catch (const CBadInput& error) {
            return Fail(error.what());
        }
        if (!msg) return Read();
        m_listener.onMessage(std::move(*msg));
    }
}

void CTlsLink::Write() {
    m_writing = m_waiting.Take();
    asio::async_write(m_stream, asio::buffer(m_writing), [self = shared_from_this()](asio::error_code error, size_t) {
        self->m_writing.clear();
        if (error) self->Fail(error.message());
        else if (self->m_waiting.Size() > 0) self->Write();
    });
}
