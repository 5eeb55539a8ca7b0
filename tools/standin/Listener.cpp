/*
 * Runs a TLS server from the caller's own loop: construction puts a fresh certificate into the
 * shared context and starts the first accept. After that, handlers run only inside Poll, so
 * m_onLink is called on the polling thread. A link reaches it only once its handshake has
 * succeeded.
 */
#include "standin/Listener.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

constexpr long kSecondsPerDay = 24 * 60 * 60;

}  // namespace

CListener::CListener(uint16_t port, OnLink onLink)
    : m_acceptor(m_io, {asio::ip::address_v4::loopback(), port}), m_onLink(std::move(onLink)) {
    // Must precede Accept(): a link's TLS stream takes its certificate from the context when it is
    // created.
    MakeCertificate();
    Accept();
}

void CListener::Poll(uint32_t waitMs) {
    // Sleeps until one handler has run or the time is up; with 0 nothing waits.
    if (waitMs > 0) m_io.run_one_for(std::chrono::milliseconds(waitMs));
    m_io.poll();
}

void CListener::MakeCertificate() {
    const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509* const x509 = certificate.get();
    X509_set_version(x509, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    X509_gmtime_adj(X509_getm_notBefore(x509), -kSecondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(x509), 365 * kSecondsPerDay);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, AsBytes("Tarvio stand-in").data(), -1,
                               -1, 0);
    X509_set_issuer_name(x509, X509_get_subject_name(x509));
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"), X509_EXTENSION_free);

    const Owned<BIO> pem(BIO_new(BIO_s_mem()), BIO_vfree);
    // The signature covers the extension and the public key, so both go in before it.
    const bool made = key && X509_add_ext(x509, names.get(), -1) && X509_set_pubkey(x509, key.get()) &&
                      X509_sign(x509, key.get(), EVP_sha256()) &&
                      SSL_CTX_use_certificate(m_tls.native_handle(), x509) &&
                      SSL_CTX_use_PrivateKey(m_tls.native_handle(), key.get()) && PEM_write_bio_X509(pem.get(), x509);
    if (!made) ThrowError("CListener::MakeCertificate", "cannot make a certificate");

    char* text = nullptr;
    // `text` points into the BIO's own memory, hence the copy before `pem` is freed.
    const long size = BIO_get_mem_data(pem.get(), &text);
    m_strCertificate.assign(text, static_cast<size_t>(size));
}

void CListener::Accept() {
    const auto link = std::make_shared<CTlsLink>(m_io, m_tls);
    m_acceptor.async_accept(link->GetStream().next_layer(), [this, link](asio::error_code error) {
        // Renewed first, even after an error, so m_io never runs out of work, which would stop it.
        Accept();
        if (error) return;
        // The captured `link` keeps the connection alive until the handshake ends.
        link->GetStream().async_handshake(asio::ssl::stream_base::server, [this, link](asio::error_code refused) {
            if (!refused) m_onLink(link);
        });
    });
}
