// A replay file cut short after its header is listed on the house's television, refused by the replay screen by its
// name, and the player is back in the house with the television open. Whole games kept and watched from the house are
// the scenario house-tv.txt.

#include <cstring>

#include "platform/FileSystem.h"
#include "support/ClientTest.h"

namespace {

class HouseReplayTest : public CClientTest {};

TEST_F(HouseReplayTest, AReplayCutShortIsRefusedByNameAndTheHouseComesBackWithItsTelevision) {
    Play("include to-house.txt\nclick helpOk");
    // A header whole enough to be listed, and nothing after it.
    Bytes cut(12 + 376, 0);
    std::memcpy(cut.data(), "REPLAY000013", 12);
    cut[12 + 24] = 1;  // a song that is offered
    ASSERT_TRUE(FileSystem::Save("record\\cut.rec", cut));
    Play(R"(
        click OnOpen
        click dianshi
        expect-text lblPage "1 / 1"
        expect-enabled Avi
        click Play
        wait-state 18
        expect-box "录像文件 cut.rec 已损坏"
        click Dialog-Close
        wait-state 15
        expect-shown TvList
        expect-enabled Play
    )");
}

}  // namespace
