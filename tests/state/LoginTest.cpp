#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "support/ClientTest.h"

namespace {

/// An installation whose certificate is gone does not try to log in, and says so in the game's words.
TEST_F(CClientTest, AMissingCertificateIsToldInTheGamesLanguage) {
    Options().prepare = [] { FileSystem::Remove(PlatformIni::Text("network.certificate")); };
    Play(R"(wait-state 1
click account
type "card-ann"
click login
expect-box "无法读取platform.ini指定的服务器证书。"
expect-not-sent 1000
click Dialog-Close
expect-no-box)");
}

}  // namespace
