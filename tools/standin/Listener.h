#pragma once

#include <asio/io_context.hpp>

#include "net/TlsLink.h"

/// Accepts TLS connections on loopback, under a self-signed certificate whose key never leaves memory.
class CListener {
public:
    using OnLink = std::function<void(std::shared_ptr<CTlsLink>)>;

    CListener(uint16_t port, OnLink onLink);

    uint16_t Port() const { return m_acceptor.local_endpoint().port(); }
    const std::string& CertificatePem() const { return m_strCertificate; }
    void Poll(uint32_t waitMs);

private:
    void MakeCertificate();
    void Accept();

    asio::ssl::context m_tls{asio::ssl::context::tlsv13_server};
    asio::io_context m_io;
    asio::ip::tcp::acceptor m_acceptor;
    OnLink m_onLink;
    std::string m_strCertificate;
};
