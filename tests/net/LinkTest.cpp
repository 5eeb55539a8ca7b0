#include <gtest/gtest.h>

#include <algorithm>
#include <asio/write.hpp>
#include <functional>
#include <optional>
#include <thread>

#include "base/Log.h"
#include "net/Frames.h"
#include "net/MessageTable.h"
#include "net/msg/Link.h"
#include "net/msg/Login.h"
#include "platform/Clock.h"
#include "standin/Listener.h"
#include "standin/StandIn.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace {

TEST(Frames, SurviveBeingSplitAtAnyByte) {
    const Bytes wire{7, 0, 0xE8, 3, 'a', 'b', 0, /**/ 4, 0, 0x34, 8, /**/ 5, 0, 1, 0, 9};
    for (size_t first = 0; first <= wire.size(); ++first) {
        for (size_t second = first; second <= wire.size(); ++second) {
            CFrameReader reader;
            CByteWriter again;
            std::vector<MsgId> ids;
            const ByteView all(wire);
            for (const ByteView piece : {all.first(first), all.subspan(first, second - first), all.subspan(second)}) {
                reader.Feed(piece);
                while (const auto msg = reader.Next()) {
                    ids.push_back(msg->Id());
                    WriteFrame(again, *msg);
                }
            }
            ASSERT_EQ(ids, (std::vector<MsgId>{1000, 2100, 1}));
            ASSERT_EQ(again.Data(), wire);
        }
    }
}

TEST(MessageTable, DropsShortMessagesAndIgnoresTrailingBytes) {
    CMessageTable table;
    std::vector<std::string> accounts;
    table.On<LoginReq>([&](const LoginReq& request) { accounts.push_back(request.account); });
    EXPECT_TRUE(table.Dispatch(CMsg(1000, {'a', 0, 'p'})));
    EXPECT_TRUE(table.Dispatch(CMsg(1000, {'b', 0, 'p', 0, 1, 2})));
    EXPECT_FALSE(table.Dispatch(CMsg(1002)));
    EXPECT_EQ(accounts, std::vector<std::string>{"b"});
}

/// The texts of the errors logged while it lives.
struct LoggedErrors {
    LoggedErrors() { logger.AddTarget(std::make_unique<CLogCapture>(texts, LogLevel::Easy)); }

    std::vector<std::string> texts;
    CLogger logger;
};

/// A server that is only the other end of the link, which the test drives by hand; it is not started.
struct BareServer {
    // The link goes before the listener, whose io_context its socket uses.
    ~BareServer() { link.reset(); }

    std::shared_ptr<CTlsLink> link;
    CListener listener{0, [this](std::shared_ptr<CTlsLink> accepted) { link = std::move(accepted); }};
};

class Link : public testing::Test {
protected:
    Link() {
        Clock::UseSteppedTime();
        timer = CreateNormalTimer();
        client = CreateNC(*timer);
        client->Handlers().Add([this](const CMsg& msg) { heard.push_back(msg); });
    }

    /// Serves until the condition holds; CTest's time limit ends a wait that never does.
    template <class Server, class Condition>
    void ServeUntil(Server& server, Condition done) {
        while (!done()) server.Poll(1);
    }

    template <class Server>
    LinkState ConnectTo(Server& server, const std::string& trusted) {
        client->Connect("127.0.0.1", server.Port(), trusted);
        ServeUntil(server, [&] { return client->State() != LinkState::Connecting; });
        return client->State();
    }

    void ConnectTo(BareServer& server) {
        ASSERT_EQ(ConnectTo(server.listener, server.listener.CertificatePem()), LinkState::Connected);
        ServeUntil(server.listener, [&] { return server.link != nullptr; });
    }

    std::unique_ptr<INormalTimer> timer;
    std::unique_ptr<INetHandler> client;
    std::vector<CMsg> heard;
};

TEST_F(Link, CarriesMessagesAndTheServersClock) {
    CStandIn server(SampleGameDir(), 0);
    Clock::Advance(5000);
    timer->Reset();
    ASSERT_EQ(ConnectTo(server, server.CertificatePem()), LinkState::Connected);
    client->Send(LoginReq{"ann", "secret"});
    ServeUntil(server, [&] { return client->Poll(), !heard.empty(); });

    EXPECT_EQ(heard[0].As<LoginAck>().account, "ann");
    EXPECT_EQ(timer->Now(), Clock::kStartMs + 5000);
}

TEST_F(Link, DeliversTheLastMessagesOfADroppedConnection) {
    CStandIn server(SampleGameDir(), 0);
    ConnectTo(server, server.CertificatePem());
    ServeUntil(server, [&] { return !server.Sessions().empty(); });
    server.Sessions()[0]->Send(CMsg(77, Bytes(kMaxPayloadSize, 5)));
    ServeUntil(server, [&] { return client->Counters().received == 2; });
    server.Sessions()[0]->Close();

    EXPECT_TRUE(client->IsConnected());
    ServeUntil(server, [&] { return client->Poll(), !client->IsConnected(); });
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Payload().size(), kMaxPayloadSize);
}

TEST_F(Link, SendsWhatWasAcceptedBeforeDisconnecting) {
    std::shared_ptr<CTlsLink> link;
    CListener server(0, [&](std::shared_ptr<CTlsLink> accepted) { link = std::move(accepted); });
    ASSERT_EQ(ConnectTo(server, server.CertificatePem()), LinkState::Connected);
    ServeUntil(server, [&] { return link != nullptr; });
    std::vector<MsgId> arrived;
    bool ended = false;
    link->Start({[&](CMsg msg) { arrived.push_back(msg.Id()); }, [&](const std::string&) { ended = true; }});

    // More than the sockets hold, so that most of it is still queued when the client lets go.
    std::vector<MsgId> sent;
    for (MsgId id = 100; id < 116; ++id) {
        client->Send(CMsg(id, Bytes(kMaxPayloadSize, 7)));
        sent.push_back(id);
    }
    client->Disconnect();
    EXPECT_EQ(client->State(), LinkState::Closed);
    ServeUntil(server, [&] { return ended; });
    EXPECT_EQ(arrived, sent);
    link.reset();
}

TEST_F(Link, TellsWhyAServerIsNotUsed) {
    CStandIn server(SampleGameDir(), 0);
    auto other = std::make_unique<CStandIn>(SampleGameDir(), 0);
    const std::string otherCertificate = other->CertificatePem();
    for (const std::string& trusted : {otherCertificate, std::string(), std::string("not a certificate")}) {
        EXPECT_EQ(ConnectTo(server, trusted), LinkState::Untrusted);
    }

    const uint16_t closedPort = std::exchange(other, nullptr)->Port();
    client->Connect("127.0.0.1", closedPort, otherCertificate);
    ServeUntil(server, [&] { return client->State() != LinkState::Connecting; });
    EXPECT_EQ(client->State(), LinkState::Unreachable);
}

TEST_F(Link, RefusesATrustedCertificateThatNamesAnotherHost) {
    CListener server(0, [](std::shared_ptr<CTlsLink>) {});
    // The resolver reads this as 127.0.0.1, but it is none of the certificate's names.
    client->Connect("127.1", server.Port(), server.CertificatePem());
    ServeUntil(server, [&] { return client->State() != LinkState::Connecting; });
    EXPECT_EQ(client->State(), LinkState::Untrusted);
}

TEST_F(Link, EndsWhenTooManyMessagesAreWaiting) {
    constexpr uint64_t kFlood = 512;  // 32 MB
    std::shared_ptr<CTlsLink> link;
    CListener server(0, [&](std::shared_ptr<CTlsLink> accepted) { link = std::move(accepted); });
    ASSERT_EQ(ConnectTo(server, server.CertificatePem()), LinkState::Connected);
    ServeUntil(server, [&] { return link != nullptr; });
    link->Start({[](CMsg) {}, [](const std::string&) {}});

    // One at a time, so that it is not the sender's queue that overflows.
    for (uint64_t sent = 1; sent <= kFlood && link->IsOpen(); ++sent) {
        link->Send(CMsg(77, Bytes(kMaxPayloadSize)));
        ServeUntil(server, [&] { return client->Counters().received == sent || !link->IsOpen(); });
    }
    // The link ends on the network thread, a moment after the last message has been counted.
    ServeUntil(server, [&] { return client->Poll(), !client->IsConnected(); });
    EXPECT_EQ(client->State(), LinkState::Closed);
    EXPECT_EQ(heard.size(), 256u);
    link.reset();
}

TEST_F(Link, EndsWhenTheServerStopsReadingAndSaysWhy) {
    const LoggedErrors logged;
    BareServer server;
    ConnectTo(server);

    // The server's end is never started, so it reads nothing; the sockets hold far less than this.
    for (int sent = 0; sent < 500 && client->IsConnected(); ++sent) client->Send(CMsg(77, Bytes(kMaxPayloadSize)));
    while (client->IsConnected()) std::this_thread::yield();
    EXPECT_EQ(client->State(), LinkState::Closed);
    ASSERT_EQ(logged.texts.size(), 1u);
    EXPECT_TRUE(logged.texts[0].ends_with(": the peer has stopped reading")) << logged.texts[0];
}

TEST_F(Link, EndsOnAMalformedFrame) {
    std::shared_ptr<CTlsLink> link;
    CListener server(0, [&](std::shared_ptr<CTlsLink> accepted) { link = std::move(accepted); });
    ASSERT_EQ(ConnectTo(server, server.CertificatePem()), LinkState::Connected);
    ServeUntil(server, [&] { return link != nullptr; });
    link->GetStream().write_some(asio::buffer(Bytes{3, 0, 1, 0}));
    ServeUntil(server, [&] { return client->State() == LinkState::Closed; });
    link.reset();
}

// The server's clock comes every second. A link on which no byte has come for ten seconds is gone, and so is one on
// which a message takes longer than five seconds and one more for each KB of it, however many bytes trickle in; a
// slow but honest link stays. Time passes in looks of 100 ms, and each case says what the server writes at each second.
TEST_F(Link, IsTakenForGoneWhenItFallsSilentOrTrickles) {
    const auto frame = [](const CMsg& msg) {
        CByteWriter writer;
        WriteFrame(writer, msg);
        return writer.Take();
    };
    const Bytes clock = frame(ServerClock{Clock::kStartMs});
    const Bytes longFrame = frame(CMsg(77, Bytes(100, 7)));
    // Clocks, and the longest message there is behind the first; what a trickle draws from, a piece each second.
    Bytes backlog = clock;
    const Bytes longest = frame(CMsg(78, Bytes(kMaxPayloadSize, 8)));
    backlog.insert(backlog.end(), longest.begin(), longest.end());
    while (backlog.size() < 200'000) backlog.insert(backlog.end(), clock.begin(), clock.end());
    const auto trickle = [&](size_t bytesPerSecond) {
        return [&, bytesPerSecond](int second) {
            const auto from = backlog.begin() + static_cast<ptrdiff_t>(second * bytesPerSecond);
            return Bytes(from, from + static_cast<ptrdiff_t>(bytesPerSecond));
        };
    };
    struct Case {
        const char* name;
        std::function<Bytes(int second)> write;
        std::optional<uint32_t> goneAtMs;  ///< Nothing if it stays.
        std::string_view reason;
        bool bringsTheLongest = false;
    };
    constexpr std::string_view kSilent = "nothing has come from the server for 10 s";
    const std::vector<Case> cases = {
        {"its clock every second", [&](int) { return clock; }, std::nullopt, {}},
        {"a clock, then nothing", [&](int second) { return second == 0 ? clock : Bytes{}; }, 10'000, kSilent},
        {"half a frame after a clock, then nothing",
         [&](int second) {
             Bytes bytes = clock;
             bytes.insert(bytes.end(), longFrame.begin(), longFrame.begin() + 50);
             return second == 0 ? bytes : Bytes{};
         },
         5'200, "a message of the server's has been on its way for 5 s"},
        // Its clock becomes whole every eight seconds, and its answers wait behind.
        {"a byte a second", trickle(1), 5'100, "a message of the server's has been on its way for 5 s"},
        // The longest message takes 16 s.
        {"4 KB a second", trickle(4096), std::nullopt, {}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const LoggedErrors logged;
        BareServer server;
        ConnectTo(server);
        heard.clear();

        std::optional<uint32_t> goneAt;
        for (uint32_t now = 0; now <= 30'000 && !goneAt; now += 100) {
            if (now % 1000 == 0) {
                const Bytes bytes = test.write(static_cast<int>(now / 1000));
                const uint64_t expected = client->Counters().bytes + bytes.size();
                if (!bytes.empty()) asio::write(server.link->GetStream(), asio::buffer(bytes));
                // What was written is awaited before the next look, so that the machine's speed does not count.
                while (client->Counters().bytes < expected) std::this_thread::yield();
            }
            client->Poll();
            if (client->State() != LinkState::Connected) goneAt = now;
            Clock::Advance(100);
        }
        // Let go first, so that the server's end going does not count against the next case.
        client->Disconnect();
        EXPECT_EQ(goneAt, test.goneAtMs);
        EXPECT_EQ(std::ranges::any_of(heard, [](const CMsg& msg) { return msg.Id() == 78; }), test.bringsTheLongest);
        if (!test.goneAtMs) continue;
        // It ends as a dropped link does, and says why.
        while (logged.texts.empty()) std::this_thread::yield();
        EXPECT_TRUE(logged.texts[0].ends_with(Format(": %s", test.reason))) << logged.texts[0];
    }
}

// A long frame or a jump of the stepped clock is a stall of the client's, not the server's silence: the clock that
// the server sent meanwhile is still read.
TEST_F(Link, OutlastsALongStallOfTheClient) {
    CStandIn server(SampleGameDir(), 0);
    ASSERT_EQ(ConnectTo(server, server.CertificatePem()), LinkState::Connected);
    for (int stall = 0; stall < 3; ++stall) {
        const uint64_t before = client->Counters().received;
        Clock::Advance(60'000);
        client->Poll();
        EXPECT_TRUE(client->IsConnected());
        ServeUntil(server, [&] { return client->Counters().received > before; });
    }
    client->Poll();
    EXPECT_TRUE(client->IsConnected());
}

}  // namespace
