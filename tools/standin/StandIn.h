#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "base/Delegate.h"
#include "net/NetHandler.h"

class CListener;
class CStandIn;
class CTlsLink;

/// One object of each type, made on first use, so that a message family keeps its state in a type of its own.
class CTypeMap {
public:
    template <class T, class Owner>
    T& Get(Owner& owner) {
        std::shared_ptr<void>& slot = m_objects[typeid(T)];
        if (!slot) {
            if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Owner&>)
                slot = std::make_shared<T>(owner);
            else slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_objects;
};

/// One connected client. It lives until the server's Left event for it has been handled.
class CSession {
public:
    CSession(CStandIn& server, std::shared_ptr<CTlsLink> link) : m_server(server), m_pLink(std::move(link)) {}

    CStandIn& Server() const { return m_server; }
    void Send(const CMsg& msg);
    /// Drops the connection, as a failing server would.
    void Close();
    /// Sends nothing more, its clock neither, but keeps the connection open and reads on, as a hung server would.
    void FallSilent() { m_bSilent = true; }
    bool IsOpen() const;
    LinkCounters Counters() const { return m_counters; }

    /// Empty until the client has logged in.
    const std::string& Account() const { return m_strAccount; }
    void SetAccount(std::string account) { m_strAccount = std::move(account); }

    template <class T>
    T& State() {
        return m_state.Get<T>(*this);
    }
    /// For timers that must not outlive the session.
    const CLifetime& Lifetime() const { return m_lifetime; }

private:
    friend class CStandIn;

    CStandIn& m_server;
    std::shared_ptr<CTlsLink> m_pLink;
    LinkCounters m_counters;
    std::string m_strAccount;
    bool m_bSilent = false;
    CTypeMap m_state;
    CLifetime m_lifetime;
};

/// A small in-memory game server on loopback. It has no thread: everything happens inside Poll, on Clock's time.
class CStandIn {
public:
    /// Port 0 picks a free one.
    CStandIn(std::filesystem::path gameDir, uint16_t port);
    ~CStandIn();

    uint16_t Port() const;
    /// The public half of the certificate that this server made for itself.
    const std::string& CertificatePem() const;
    /// Serves what has arrived and runs the timers that are due. Waits up to `waitMs` of real time for traffic.
    void Poll(uint32_t waitMs = 0);

    /// `On<RoomEnterReq>([](CSession& from, const RoomEnterReq& request) { ... })`; the record may be left out.
    template <MsgRecord Record, class Function>
    void On(Function handler) {
        m_handlers.emplace(Record::kId,
                           [handler = std::move(handler)](CSession& from, [[maybe_unused]] const CMsg& msg) {
                               if constexpr (std::is_invocable_v<Function, CSession&>) handler(from);
                               else handler(from, msg.As<Record>());
                           });
    }
    /// Requests that need no answer.
    template <MsgRecord... Records>
    void Accept() {
        (On<Records>([](CSession&) {}), ...);
    }
    /// Stops answering one request, or starts again.
    void Mute(MsgId id, bool muted = true);

    /// Runs `action` once, `ms` from now, unless `owner` has gone by then.
    void After(uint32_t ms, const CLifetime& owner, std::function<void()> action);

    template <class T>
    T& State() {
        return m_state.Get<T>(*this);
    }
    const std::vector<std::unique_ptr<CSession>>& Sessions() const { return m_sessions; }
    /// A file of the installation, such as "standin/judge.lua". A missing one is a fatal error.
    Bytes ReadGameFile(const std::filesystem::path& name) const;

    /// Every request, before it is answered.
    CDelegateList<CSession&, const CMsg&> Received;
    /// A request that no family handles.
    CDelegateList<CSession&, const CMsg&> Unanswered;
    CDelegateList<CSession&> LoggedIn;
    CDelegateList<CSession&> Left;

private:
    struct Timer {
        CLifetime::Watch owner;
        std::function<void()> action;
    };

    void Admit(std::shared_ptr<CTlsLink> link);
    void Serve(CSession& from, const CMsg& msg);
    void SendClock(CSession& session);
    void RunTimers();
    void RemoveClosedSessions();

    std::filesystem::path m_gameDir;
    std::unique_ptr<CListener> m_pListener;
    std::vector<std::unique_ptr<CSession>> m_sessions;
    std::multimap<MsgId, std::function<void(CSession&, const CMsg&)>> m_handlers;
    std::set<MsgId> m_muted;
    std::multimap<uint64_t, Timer> m_timers;
    CTypeMap m_state;
};
