// What the room's panel shows of the settings that the server announces.
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "net/msg/Room.h"
#include "support/ClientTest.h"

namespace {

// A scene number is shown counted from one, and any number that the server sends can be.
TEST_F(CClientTest, TheRoomShowsAnyAnnouncedSceneCountedFromOne) {
    Play("include to-room.txt");
    const std::pair<int32_t, const char*> cases[] = {
        {0, "舞台 1"},
        {0x02000004, "舞台 5"},
        {INT32_MAX, "舞台 2147483648"},
        {-1, "舞台 0"},
    };
    for (const auto& [scene, shown] : cases) {
        Client().Push(SceneNotice{.scene = scene});
        Client().ExpectText("scenename", shown);
    }
}

}  // namespace
