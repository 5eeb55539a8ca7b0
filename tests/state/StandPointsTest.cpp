// Wherever a figure of a room or a house may stand, the chat panel at the bottom of the screen leaves its legs and its
// pet in sight, whichever of those places the own figure, whom the camera follows, stands on.

#include "base/Format.h"
#include "data/chat/ChatSysMgr.h"
#include "drive/Controls.h"
#include "net/msg/HouseSeats.h"
#include "scene/actor/SceneActor.h"
#include "standin/Rooms.h"
#include "state/StateMgr.h"
#include "state/play/PlayCast.h"
#include "state/play/PlayScreen.h"
#include "state/room/RoomCast.h"
#include "support/ClientTest.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"

namespace {

/// As high as a figure's knees.
constexpr Vec3 kKnee{0, 25, 0};

class StandPoints : public CClientTest {
protected:
    /// The own figure, which the chat bar knows on every screen that has figures.
    static CSceneActor& OwnFigure() {
        const CChatBar* bar = CChatSysMgr::Get().GetBar();
        auto* own = bar ? dynamic_cast<CSceneActor*>(bar->GetOwnActor()) : nullptr;
        if (!own) throw std::runtime_error("no own figure");
        return *own;
    }

    /// Expects the point of the world, seen with the camera of this frame, to lie outside the panel's rectangle.
    void ExpectNotBehind(std::string_view panel, const Vec3& point, std::string_view whose) {
        const Rect covered = ScreenRect(Client().Control(panel));
        const CCameraMgr& cameras = CCameraMgr::Get();
        const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
        const Point shown{TruncToInt(at.x), TruncToInt(at.y)};
        EXPECT_FALSE(covered.Contains(shown)) << Format("%s covers (%d, %d), the point (%g, %g, %g) of %s", panel,
                                                        shown.x, shown.y, point.x, point.y, point.z, whose);
    }

    /// Puts the own figure on `place`, lets the camera follow it there, and expects every one of `places` to show a
    /// figure's feet and knees, and the feet of a pet that stands by it as the own pet does, clear of `panel`.
    void ExpectClearOfPanel(std::string_view panel, const Vec3& place, std::span<const Vec3> places) {
        CSceneActor& own = OwnFigure();
        own.SetPosition(place);
        Play("wait 100");
        const CAvatar* pet = own.GetPetAvatar();
        ASSERT_NE(pet, nullptr) << "the own figure has no pet to stand by it";
        const Vec3 petOffset = pet->GetPosition() - own.GetPosition();
        for (const Vec3& stand : places) {
            const std::string whose = Format("the place (%g, %g, %g), with the own figure at (%g, %g, %g)", stand.x,
                                             stand.y, stand.z, place.x, place.y, place.z);
            for (const Vec3& point : {stand, stand + kKnee, stand + petOffset}) ExpectNotBehind(panel, point, whose);
        }
    }

    /// Every spot of the stage's free layout, for one dancer to six, with the camera where it is when a song begins.
    void ExpectEveryStageSpotClear(std::string_view panel) {
        auto* screen = dynamic_cast<CPlayScreen*>(CStateMgr::Get().GetCurrentState());
        ASSERT_TRUE(screen && screen->Cast());
        for (size_t dancers = 1; dancers <= kSeatCount; ++dancers) {
            const std::string whose = Format("a spot for %d dancers", dancers);
            for (const Vec3& spot : screen->Cast()->FreeSpotsOf(dancers)) {
                for (const Vec3& point : {spot, spot + kKnee}) ExpectNotBehind(panel, point, whose);
            }
        }
    }

    /// Every seat and spectator's place of the game and match rooms, with the own figure on each seat in turn.
    void ExpectEveryRoomPlaceClear() {
        std::vector<Vec3> places;
        for (uint8_t seat = 0; seat < kSeatCount; ++seat) places.push_back(CStandInRooms::SeatPose(seat).position);
        for (size_t place = kSeatCount; place < kPlaceCount; ++place) places.push_back(SpectatorPosition(place));
        for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
            SCOPED_TRACE(Format("own seat %d", seat));
            ExpectClearOfPanel("win4", CStandInRooms::SeatPose(seat).position, places);
        }
    }
};

TEST_F(StandPoints, NoSeatOrSpectatorPlaceOfTheGameRoomStandsBehindItsChatPanel) {
    Play("include to-room.txt\nwait 500");
    ExpectEveryRoomPlaceClear();
}

TEST_F(StandPoints, NoSeatOrSpectatorPlaceOfTheMatchRoomStandsBehindItsChatPanel) {
    Play("include to-match-lobby.txt\nwait 20000\nwait-state 7\nwait 1500");
    ExpectEveryRoomPlaceClear();
}

TEST_F(StandPoints, NoSpotOfTheNoteChartStageStandsBehindItsChatPanel) {
    Play("include to-room.txt\nclick start\nwait-state 10\nwait 3000");
    ExpectEveryStageSpotClear("winchat");
}

TEST_F(StandPoints, NoSpotOfTheKeySequenceStageStandsBehindItsChatPanel) {
    Play(
        "include to-room.txt\nwait 500\nclick songselect\nwait 500\nclick-row modelist 10\nclick Dialog-OK\n"
        "click start\nwait-state 13\nwait 3000");
    ExpectEveryStageSpotClear("winchat");
}

TEST_F(StandPoints, NeitherResidentOfTheLoveHouseStandsBehindItsChatPanel) {
    Play("include to-love-house.txt\nclick helpOk");
    for (const Vec3& entrance : kLoveHouseEntrances) ExpectClearOfPanel("win3", entrance, kLoveHouseEntrances);
}

}  // namespace
