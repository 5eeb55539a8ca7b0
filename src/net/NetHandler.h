#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "net/Msg.h"

class INormalTimer;

enum class LinkState {
    Closed,  ///< Never opened, closed by us, or dropped.
    Connecting,
    Connected,
    Unreachable,  ///< The last attempt found no server.
    Untrusted,    ///< The last attempt met a server whose certificate is not trusted.
};

/// Frames of the current connection, the server's clock included.
struct LinkCounters {
    uint64_t sent = 0;      ///< Accepted by Send.
    uint64_t received = 0;  ///< Arrived, whether or not Poll has delivered them.
    uint64_t bytes = 0;     ///< Of the frames that have arrived, and of one that has begun.
};

/// The connection to the game server. No call blocks. Send and the queries are for any thread, the rest for the main
/// one.
class INetHandler {
public:
    virtual ~INetHandler() = default;

    /// Drops any connection and starts another; State tells how it went. The server's certificate must name `host` and
    /// be, or be signed by, one of those in `trustedPem`; with none given, the system's authorities are trusted.
    virtual void Connect(const std::string& host, uint16_t port, const std::string& trustedPem) = 0;
    virtual void Disconnect() = 0;
    /// A dropped connection counts as connected until Poll has delivered its last messages.
    virtual LinkState State() const = 0;
    bool IsConnected() const { return State() == LinkState::Connected; }

    /// Does nothing while there is no connection.
    virtual void Send(const CMsg& msg) = 0;
    /// Hands the messages that have arrived to the handlers, in order.
    virtual void Poll() = 0;
    virtual CDelegateList<const CMsg&>& Handlers() = 0;
    virtual LinkCounters Counters() const = 0;
};

/// The client keeps `frameClock` in step with the server.
std::unique_ptr<INetHandler> CreateNC(INormalTimer& frameClock);
