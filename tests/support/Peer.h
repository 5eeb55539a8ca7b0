#pragma once

#include <deque>
#include <optional>

#include <gtest/gtest.h>

#include "net/NetHandler.h"
#include "net/msg/Channel.h"
#include "net/msg/Login.h"
#include "platform/Clock.h"
#include "standin/Channels.h"
#include "standin/StandIn.h"

/// A second player on the client's stand-in, who speaks to it by hand over a connection of its own.
class CPeer {
public:
    CPeer(CStandIn& server, const std::string& account) : m_server(server) {
        m_pLink->Handlers().Add([this](const CMsg& msg) { m_inbox.push_back(msg); });
        m_pLink->Connect("127.0.0.1", server.Port(), server.CertificatePem());
        while (m_pLink->State() == LinkState::Connecting) Pump();
        Send(LoginReq{account, "secret"});
        EXPECT_EQ(Expect<LoginAck>().result, LoginResult::Ok);
        const ServerEntry& channel = server.State<StandInChannels>().channels.front();
        Send(EnterChannelReq{channel.areaId, channel.serverIndex});
        Expect<EnterChannelAck>();
    }

    void Send(const CMsg& msg) { m_pLink->Send(msg); }
    /// The first such message since the last one expected. Fails after some seconds of waiting in vain.
    template <MsgRecord Record>
    Record Expect() {
        constexpr int kPatience = 3000;
        for (int pumps = 0; pumps < kPatience; ++pumps) {
            while (!m_inbox.empty()) {
                const CMsg msg = m_inbox.front();
                m_inbox.pop_front();
                if (msg.Id() == Record::kId) return msg.As<Record>();
            }
            Pump();
        }
        ADD_FAILURE() << "no message " << Record::kId;
        return {};
    }
    /// The first such message that has come, without waiting.
    template <MsgRecord Record>
    std::optional<Record> Take() {
        for (auto msg = m_inbox.begin(); msg != m_inbox.end(); ++msg) {
            if (msg->Id() != Record::kId) continue;
            Record record = msg->As<Record>();
            m_inbox.erase(msg);
            return record;
        }
        return std::nullopt;
    }
    void Pump() {
        m_server.Poll(1);
        m_pLink->Poll();
    }

private:
    CStandIn& m_server;
    std::unique_ptr<INormalTimer> m_pTimer = CreateNormalTimer();
    std::unique_ptr<INetHandler> m_pLink = CreateNC(*m_pTimer);
    std::deque<CMsg> m_inbox;
};
