// What the room's panel shows of the settings that the server announces.
#include <gtest/gtest.h>

#include "drive/Harness.h"
#include "net/msg/Room.h"
#include "support/ClientTest.h"

namespace {

// The room's panel and the song dialog name a stage alike: the room's stages by their numbers counted from one, the
// hunt's room by its mode, and any other number that the server can send as no stage of the list.
TEST_F(CClientTest, TheRoomAndTheSongDialogNameEveryAnnouncedScene) {
    Play("include to-room.txt");
    const std::pair<int32_t, const char*> cases[] = {
        {0, "舞台 1"},    {0x02000004, "舞台 5"},  {36, "舞台 37"},
        {37, "未知舞台"}, {38, "怪物狩猎舞台"},    {0x02000026, "怪物狩猎舞台"},
        {39, "未知舞台"}, {INT32_MAX, "未知舞台"}, {-1, "未知舞台"},
    };
    for (const auto& [scene, shown] : cases) {
        SCOPED_TRACE(scene);
        Client().Push(SceneNotice{.scene = scene});
        Client().ExpectExactText("scenename", shown);
        Client().Click("songselect");
        Client().Wait(500);
        Client().ExpectExactText("scenename", shown);
        Client().Click("Dialog-Cancel");
        Client().Wait(500);
    }
}

}  // namespace
