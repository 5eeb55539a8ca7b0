#pragma once

#include <array>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <functional>
#include <memory>

#include "net/Frames.h"

/// Messages over one TLS stream, for either end. All of it runs on the thread of its io_context.
class CTlsLink : public std::enable_shared_from_this<CTlsLink> {
public:
    using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

    struct Listener {
        std::function<void(CMsg)> onMessage;
        /// At most once, and not after Close.
        std::function<void(const std::string& reason)> onLost;
        /// After the messages of each piece that the peer's bytes came in: its size, and the frame not yet whole (the
        /// bytes held of it and its size, 0 until its header has come). May be left empty.
        std::function<void(size_t bytes, size_t held, size_t frameSize)> onRead;
    };

    CTlsLink(asio::io_context& io, asio::ssl::context& tls) : m_stream(io, tls), m_closing(io) {}

    /// To connect or accept, and to shake hands, before Start.
    Stream& GetStream() { return m_stream; }
    void Start(Listener listener);
    void Send(const CMsg& msg);
    /// Delivers nothing more, but still sends what Send has accepted, unless the peer takes too long.
    void Close();
    /// Ends the link at once and tells the listener why.
    void Fail(const std::string& reason);
    bool IsOpen() const { return m_bOpen; }

private:
    void Read();
    void Deliver(size_t size);
    void Write();
    void FinishClosing();
    void Shut();

    Stream m_stream;
    Listener m_listener;
    bool m_bOpen = true;
    bool m_bStarted = false;
    asio::steady_timer m_closing;
    std::array<uint8_t, 16 * 1024> m_chunk{};
    CFrameReader m_frames;
    CByteWriter m_waiting;
    Bytes m_writing;
};
