#pragma once

#include <gtest/gtest.h>

#include "net/msg/Login.h"
#include "platform/Clock.h"
#include "standin/StandIn.h"
#include "support/TestPaths.h"

/// The scenarios' clock, which passes only as it is stepped; a base of a test's fixture, before its server.
class SteppedTime {
protected:
    SteppedTime() { Clock::UseSteppedTime(); }
    ~SteppedTime() { Clock::UseRealTime(); }
};

/// A client of a stand-in server of its own, logged in as a new account, "leo" unless told, whose player is called
/// after the account.
class CStandInClientTest : public testing::Test {
protected:
    explicit CStandInClientTest(const std::string& account = "leo") { LogIn(account); }

    /// Connects the client's link and logs in as `account`.
    void LogIn(const std::string& account) {
        m_pClient->Handlers().Add([this](const CMsg& msg) { m_answer = msg; });
        m_pClient->Connect("127.0.0.1", m_server.Port(), m_server.CertificatePem());
        while (m_pClient->State() == LinkState::Connecting) m_server.Poll(1);
        Ask<LoginAck>(LoginReq{account, "secret"});
    }

    /// CTest's time limit ends the wait for an answer that never comes.
    template <class Answer>
    Answer Ask(const CMsg& request) {
        m_answer.reset();
        m_pClient->Send(request);
        while (!m_answer || m_answer->Id() != Answer::kId) {
            m_server.Poll(1);
            m_pClient->Poll();
        }
        return m_answer->As<Answer>();
    }

    std::unique_ptr<INormalTimer> m_pTimer = CreateNormalTimer();
    std::unique_ptr<INetHandler> m_pClient = CreateNC(*m_pTimer);
    // Goes first, so that the client need not wait for an answer to its goodbye.
    CStandIn m_server{SampleGameDir(), 0};
    std::optional<CMsg> m_answer;
};
