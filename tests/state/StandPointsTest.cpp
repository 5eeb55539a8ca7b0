// Wherever a figure of a room or a house may stand, the chat panel at the bottom of the screen leaves its legs and its
// pet in sight, whichever of those places the own figure, whom the camera follows, stands on; and in a full room every
// seated figure's head and card stand clear of the room's panels, inside the window and apart from the neighbours'.

#include <map>
#include <set>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "avatar/Avatar.h"
#include "base/Format.h"
#include "data/chat/ChatSysMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomData.h"
#include "drive/Controls.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Room.h"
#include "sample/stages/Places.h"
#include "scene/actor/SceneActor.h"
#include "scene/stage/SceneIds.h"
#include "standin/Rooms.h"
#include "state/StateMgr.h"
#include "state/play/PlayCast.h"
#include "state/play/PlayScreen.h"
#include "state/room/RoomCast.h"
#include "state/room/RoomScreen.h"
#include "support/ClientTest.h"
#include "system/render/CameraMgr.h"
#include "system/render/HierarchyRes.h"
#include "system/render/SceneMath.h"

namespace {

/// As high as a figure's knees.
constexpr Vec3 kKnee{0, 25, 0};

/// Who fills a room's free seats, in seat order: Chinese names and a Latin one, levels of one and two figures and an S
/// level. All are of a family and have plants that want every tip, so that the match rooms' heads show their emblem
/// and badges too.
constexpr std::pair<std::string_view, uint16_t> kCrowd[] = {{"美嘉", 15}, {"小月", 32},  {"阿峰", 21},
                                                            {"糖糖", 7},  {"夜风", 197}, {"Bea", 5}};
/// Less than two spaces between two cards, and their texts read as one line: "Ann LV: 12 LV: 20 小雪".
constexpr int kCardGap = 12;
constexpr Rect kWindow{0, 0, 800, 600};

/// The panels of the screen: the windows at the top of its layout that show.
std::vector<Rect> Panels() {
    std::vector<Rect> panels;
    const CSpriteWindow* screen = CQelUIMgr::Get().GetLayer(UiLayer::Screen);
    for (CSpriteWindow* window = screen ? screen->GetFirstChild() : nullptr; window;
         window = window->GetNextSibling()) {
        if (IsOnScreen(*window)) panels.push_back(ScreenRect(*window));
    }
    return panels;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Fills a room's free seats with figures from kCrowd, in seat order, until `players` sit in it; a match room's are
/// the wide seats.
class CrowdedTest : public CClientTest {
protected:
    void FillSeats(size_t players = kSeatCount, bool wideSeats = false) {
        const CRoomData& room = CRoomData::Get();
        auto seated = static_cast<size_t>(room.CountPlayers());
        for (uint8_t seat = 0; seat < kSeatCount && seated < players; ++seat) {
            if (room.GetPlayer(seat)) continue;
            ++seated;
            IntoRoomNotice entry{.masterPlace = room.m_byMasterSlot, .place = seat};
            entry.player.m_szName = kCrowd[seat].first;
            entry.player.m_wLevel = kCrowd[seat].second;
            entry.player.m_pose = CStandInRooms::SeatPose(seat, wideSeats);
            entry.player.m_bFamilyMember = true;
            entry.player.m_wFamilyEmblem = 5;
            entry.plantTips = PlantTips{1, 1, 1, 1};
            Client().Push(entry);
        }
        Play("wait 300");
        // The server knows none of them by their record, and says so; the box would hide the stage in a picture.
        if (Client().IsShown("Dialog-Close")) Client().Click("Dialog-Close");
    }
};

class StandPoints : public CrowdedTest {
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

    /// From the go through one whole round of the stage's camera list, every 100 ms, expects every bone of a dancer's
    /// figure, and of its pet while that is on the stage, inside the window and behind none of `panels`. Gives the
    /// samples in which a pet was measured.
    int ExpectClearThroughEveryShot(const std::vector<std::pair<std::string, Rect>>& panels) {
        auto* screen = dynamic_cast<CPlayScreen*>(CStateMgr::Get().GetCurrentState());
        if (!screen || !screen->Cast()) throw std::runtime_error("no stage cast");
        CCameraMgr& cameras = CCameraMgr::Get();
        std::vector<const CCamera*> seen;
        std::map<std::string, int> covered;
        bool round = false;
        int petSamples = 0;
        for (int sample = 0; sample < 1500 && !round; ++sample) {
            Play("wait 100");
            if (CStateMgr::Get().GetCurrentState() != screen) break;
            const CCamera* camera = cameras.GetCurrentCamera();
            const size_t listed = cameras.GetListSize(CameraList::Stage);
            if (!camera || listed == 0) continue;
            auto shot = std::ranges::find(seen, camera);
            round = shot == seen.begin() && seen.size() > 1;
            if (shot == seen.end()) shot = seen.insert(shot, camera);
            const auto number = static_cast<int>(shot - seen.begin() + 1);
            CPlayCast& cast = *screen->Cast();
            for (size_t i = 0; i < cast.Count(); ++i) {
                CStageDancer& dancer = cast.Dancer(i);
                const auto count = [&](CAvatar* model, std::string_view whose) {
                    if (!model || !model->GetParent()) return false;
                    std::set<std::string> behind;
                    for (const Bone& bone : model->GetSkeleton().GetBones()) {
                        const Vec3 point = bone.world.Position();
                        if (TransformCoord(point, cameras.GetViewMatrix()).z <= 0) {
                            behind.insert("out of the picture");
                            continue;
                        }
                        const Vec3 projected = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
                        const Point at{TruncToInt(projected.x), TruncToInt(projected.y)};
                        if (!kWindow.Contains(at)) behind.insert("out of the picture");
                        for (const auto& [name, rect] : panels) {
                            if (rect.Contains(at)) behind.insert("behind " + name);
                        }
                    }
                    for (const std::string& where : behind)
                        ++covered[Format("shot %d: %s of dancer %d %s", number, whose, i + 1, where)];
                    return true;
                };
                count(dancer.m_pAvatar.get(), "the figure");
                petSamples += count(dancer.m_pCompanion.get(), "the pet") ? 1 : 0;
            }
        }
        EXPECT_TRUE(round || seen.size() == cameras.GetListSize(CameraList::Stage))
            << "the game ended after " << seen.size() << " shots";
        EXPECT_EQ(covered, (std::map<std::string, int>{})) << seen.size() << " shots";
        return petSamples;
    }

    /// Every seat and spectator's place of the game and match rooms, with the own figure on each seat in turn; the
    /// match rooms' seats are the wide ones.
    void ExpectEveryRoomPlaceClear(bool wideSeats) {
        std::vector<Vec3> places;
        for (uint8_t seat = 0; seat < kSeatCount; ++seat)
            places.push_back(CStandInRooms::SeatPose(seat, wideSeats).position);
        for (size_t place = kSeatCount; place < kPlaceCount; ++place) places.push_back(SpectatorPosition(place));
        for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
            SCOPED_TRACE(Format("own seat %d", seat));
            ExpectClearOfPanel("win4", CStandInRooms::SeatPose(seat, wideSeats).position, places);
        }
    }
};

/// A room whose free seats are filled by figures from kCrowd.
class FullRoom : public CrowdedTest {
protected:
    /// What hangs over a figure's head but its bubble: the texts of its name, level and title, and the pictures of its
    /// family's emblem and plant tips, as far as they show.
    struct Card {
        std::vector<Rect> texts, marks;
    };
    static Card CardOf(size_t place) {
        Card card;
        const std::function<void(CSpriteWindow&)> collect = [&](CSpriteWindow& window) {
            if (!window.IsVisible()) return;
            if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(&window)) {
                if (!label->IsTextEmpty()) card.texts.push_back(TextBox(*label));
                else if (!ShowsPicture(label, "Room\\empty.an")) card.marks.push_back(ScreenRect(*label));
            }
            for (CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling()) collect(*child);
        };
        if (CSpriteWindow* head = CQelUIMgr::Get().GetSubWindow(static_cast<int>(place))) {
            for (CSpriteWindow* child = head->GetFirstChild(); child; child = child->GetNextSibling()) {
                if (!dynamic_cast<Ctl2D::CChatBubble*>(child)) collect(*child);
            }
        }
        return card;
    }

    /// With the own figure on each seat in turn, and the one who sits there on the own seat, expects every seated
    /// figure's head point and card inside the window and clear of every panel, and the texts of no two cards closer
    /// than two spaces. Pictures the room from the end seats as `shots`-from-seat-N.png, everyone saying a line.
    void ExpectEverySeatInSight(std::string_view shots, bool wideSeats) {
        auto* screen = dynamic_cast<CRoomScreen*>(CStateMgr::Get().GetCurrentState());
        ASSERT_NE(screen, nullptr);
        const uint8_t own = CRoomData::Get().m_byOwnSlot;
        ASSERT_LT(own, kSeatCount);
        const std::vector<Rect> panels = Panels();
        for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
            SCOPED_TRACE(Format("own figure on seat %d", seat + 1));
            const auto poseOf = [&](uint8_t place) {
                const uint8_t standsOn = place == own ? seat : place == seat ? own : place;
                return CStandInRooms::SeatPose(standsOn, wideSeats).position;
            };
            for (uint8_t place = 0; place < kSeatCount; ++place) {
                CSceneActor* actor = screen->Cast().GetActor(place);
                ASSERT_NE(actor, nullptr) << "no figure on seat " << place + 1;
                actor->SetPosition(poseOf(place));
            }
            Play("wait 100");
            if (seat == 0) {
                for (uint8_t place = 0; place < kSeatCount; ++place)
                    screen->Cast().GetActor(place)->ShowChatBubble("大家好，今天一起跳舞吧！");
                Play("wait 600");
            }
            if (seat == 0 || seat + 1 == kSeatCount) Shot(Format("%s-from-seat-%d", shots, seat + 1));
            std::vector<std::pair<int, std::vector<Rect>>> cards;
            for (uint8_t place = 0; place < kSeatCount; ++place) {
                const Vec2 head = screen->Cast().GetActor(place)->GetHeadScreenPosition();
                const Rect headBox = Rect::FromSize(TruncToInt(head.x) - 10, TruncToInt(head.y), 20, 30);
                Card card = CardOf(place);
                ASSERT_FALSE(card.texts.empty()) << "seat " << place + 1 << " has no card";
                std::vector<Rect> shown = card.marks;
                shown.insert(shown.end(), card.texts.begin(), card.texts.end());
                shown.push_back(headBox);
                for (const Rect& box : shown) {
                    const std::string what = Format("(%d, %d)-(%d, %d) of the figure of place %d", box.left, box.top,
                                                    box.right, box.bottom, place + 1);
                    EXPECT_TRUE(box.left >= kWindow.left && box.right <= kWindow.right && box.top >= kWindow.top &&
                                box.bottom <= kWindow.bottom)
                        << what << " leaves the window";
                    for (const Rect& panel : panels) {
                        EXPECT_FALSE(Overlap(box, panel)) << Format("the panel (%d, %d)-(%d, %d) covers ", panel.left,
                                                                    panel.top, panel.right, panel.bottom)
                                                          << what;
                    }
                }
                cards.emplace_back(TruncToInt(head.x), std::move(card.texts));
            }
            std::ranges::sort(cards, {}, &std::pair<int, std::vector<Rect>>::first);
            for (size_t next = 1; next < cards.size(); ++next) {
                for (const Rect& left : cards[next - 1].second) {
                    for (Rect right : cards[next].second) {
                        right.left -= kCardGap;
                        EXPECT_FALSE(Overlap(left, right)) << Format("two cards run together at x %d and %d",
                                                                     cards[next - 1].first, cards[next].first);
                    }
                }
            }
        }
    }
};

TEST_F(FullRoom, EverySeatedFigureOfTheGameRoomIsInSightFromEverySeat) {
    Play("include to-room.txt\nwait 500");
    FillSeats();
    ExpectEverySeatInSight("full-room", false);
}

TEST_F(FullRoom, EverySeatedFigureOfTheMatchRoomIsInSightFromEverySeat) {
    Play("include to-match-lobby.txt\nwait 20000\nwait-state 7\nwait 1500");
    // The match puts its players on the wide seats.
    const CRoomData& room = CRoomData::Get();
    for (uint8_t seat = 0; seat < kSeatCount; ++seat) {
        if (const CPlayerInfo* player = room.GetPlayer(seat)) {
            EXPECT_EQ(player->m_pose.position, CStandInRooms::SeatPose(seat, true).position) << player->m_szName;
        }
    }
    FillSeats(kSeatCount, true);
    ExpectEverySeatInSight("full-match-room", true);
}

// Spectators are not stepped as the seated figures are: each figure still stands on its own place, and the picture
// shows all ten in the room, none behind its back wall or in its furniture.
TEST_F(FullRoom, EverySpectatorsFigureStandsOnItsPlace) {
    Play("include to-room.txt\nwait 500");
    for (size_t place = kSeatCount; place < kPlaceCount; ++place) {
        IntoRoomNotice entry{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = static_cast<uint8_t>(place)};
        entry.player.m_szName = Format("观众%d", place - kSeatCount + 1);
        entry.player.m_wLevel = 3;
        Client().Push(entry);
    }
    Play("wait 2000");
    if (Client().IsShown("Dialog-Close")) Client().Click("Dialog-Close");
    Play("wait 300");
    Shot("room-spectators");
    auto* screen = dynamic_cast<CRoomScreen*>(CStateMgr::Get().GetCurrentState());
    ASSERT_NE(screen, nullptr);
    for (size_t place = kSeatCount; place < kPlaceCount; ++place) {
        const CSceneActor* actor = screen->Cast().GetActor(place);
        ASSERT_TRUE(actor && actor->GetAvatar()) << "no figure on place " << place;
        const Vec3 at = actor->GetAvatar()->GetPosition();
        EXPECT_EQ(at, SpectatorPosition(place))
            << Format("the figure of place %d stands at (%g, %g, %g)", place, at.x, at.y, at.z);
    }
}

// The rooms in which spectators stand: the game and match rooms' scene, and the one they show while the room waits
// for a wedding.
TEST(RoomPlaces, EverySpectatorStandsOnTheRoomsFloorAndClearOfItsFurniture) {
    for (const int32_t scene : {SceneId::kRoom, SceneId::kWeddingStyleRoom}) {
        SCOPED_TRACE(Format("scene %d", scene));
        const std::optional<LoungePlan> plan = RoomPlanOf(scene);
        ASSERT_TRUE(plan) << "the sample's scene is no room";
        for (size_t place = kSeatCount; place < kPlaceCount; ++place) {
            const Vec3 at = SpectatorPosition(place);
            EXPECT_TRUE(plan->floor.Contains(at.x, at.z)) << "place " << place << " stands outside the walls";
            for (const FloorArea& piece : plan->furniture) {
                EXPECT_FALSE(piece.Contains(at.x, at.z))
                    << Format("place %d stands in the furniture (%g, %g)-(%g, %g)", place, piece.left, piece.front,
                              piece.right, piece.back);
            }
        }
    }
}

TEST_F(StandPoints, NoSeatOrSpectatorPlaceOfTheGameRoomStandsBehindItsChatPanel) {
    Play("include to-room.txt\nwait 500");
    ExpectEveryRoomPlaceClear(false);
}

TEST_F(StandPoints, NoSeatOrSpectatorPlaceOfTheMatchRoomStandsBehindItsChatPanel) {
    Play("include to-match-lobby.txt\nwait 20000\nwait-state 7\nwait 1500");
    ExpectEveryRoomPlaceClear(true);
}

TEST_F(StandPoints, NoSpotOfTheNoteChartStageStandsBehindItsChatPanel) {
    Play("include to-room.txt\nclick start\nwait-state 10\nwait 3000");
    ExpectEveryStageSpotClear("winchat");
}

// A note-chart game plays the shots that the key-sequence games play; its chat panel lies at the lower right.
TEST_F(StandPoints, EveryShotOfANoteChartGameShowsAFullRoomClearOfItsChatPanel) {
    Play("include to-room.txt\nwait 500");
    FillSeats();
    Play("click start\nwait-state 10");
    ExpectClearThroughEveryShot({{"the chat panel", ScreenRect(Client().Control("winchat"))}});
}

TEST_F(StandPoints, NoSpotOfTheKeySequenceStageStandsBehindItsChatPanel) {
    Play(
        "include to-room.txt\nwait 500\nclick songselect\nwait 500\nclick-row modelist 10\nclick Dialog-OK\n"
        "click start\nwait-state 13\nwait 3000");
    ExpectEveryStageSpotClear("winchat");
}

// A pet game plays the sets that the other key-sequence games play on its stage, the pets' opening before them; one
// stage plays the sets of one dancer, three and six, and another the stage match's. Through every shot, each figure and
// each pet, which stands to its left, shows above the board's rows and clear of the chat panel.
TEST_F(StandPoints, EveryShotOfAPetGameShowsTheDancersAndThePetsClearOfTheChatPanelAndTheRows) {
    constexpr Rect kRows{244, 371, 760, 523};
    struct Case {
        int32_t scene;
        size_t players;
        int formation = 0;
    };
    Play("include to-room.txt\nwait 500\nclick songselect\nwait 500\nclick-row modelist 15\nclick Dialog-OK\nwait 500");
    CRoomData& room = CRoomData::Get();
    ASSERT_EQ(room.m_byKeySeqKind, 7);
    // Fewest players first, since the crowd stays seated.
    const Case cases[] = {{0, 1}, {19, 1}, {0, 1, 1}, {0, 3}, {0, 6}, {19, 6}, {0, 6, 1}, {0, 6, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("scene %d, %d players, formation %d", c.scene, c.players, c.formation));
        FillSeats(c.players);
        ASSERT_EQ(room.CountPlayers(), static_cast<int>(c.players));
        for (size_t seat = 0; seat < kSeatCount; ++seat) {
            if (CPlayerInfo* player = room.GetPlayer(seat))
                player->CarryPet({.m_nCode = static_cast<int32_t>(seat + 1), .m_nKind = 1000001, .m_byLevel = 0});
        }
        room.m_nScene = c.scene;
        room.m_nFormation = c.formation;
        Client().RequestState(StateId::GamePlayVQ);
        Client().WaitState(StateId::GamePlayVQ);
        std::vector<std::pair<std::string, Rect>> panels{{"the rows", kRows}};
        panels.emplace_back("the chat panel", ScreenRect(Client().Control("winchat")));
        EXPECT_GT(ExpectClearThroughEveryShot(panels), 0);
        Client().RequestState(StateId::Room);
        Client().WaitState(StateId::Room);
    }
}

TEST_F(StandPoints, NeitherResidentOfTheLoveHouseStandsBehindItsChatPanel) {
    Play("include to-love-house.txt\nclick helpOk");
    for (const Vec3& entrance : kLoveHouseEntrances) ExpectClearOfPanel("win3", entrance, kLoveHouseEntrances);
}

}  // namespace
