#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlNumLabel.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlTextList.h"
#include "2DControl/effects/AnimationEffect.h"
#include "avatar/AvatarBuilder.h"
#include "avatar/AvatarPacks.h"
#include "avatar/dress/DressTables.h"
#include "avatar/motion/MotionDb.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Gbk.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "dialog/item/ItemDlg.h"
#include "dialog/options/OptionDlg.h"
#include "dialog/room/MusicSelDlg.h"
#include "drive/Controls.h"
#include "net/msg/Hall.h"
#include "net/msg/Lobby.h"
#include "net/msg/Room.h"
#include "net/msg/RoomGame.h"
#include "note/play/ScrollSpeed.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "scene/actor/SceneActor.h"
#include "sound/PlaySE.h"
#include "sound/SoundEffectMgr.h"
#include "sound/SoundTables.h"
#include "sound/SysMusic.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "state/StateMgr.h"
#include "state/room/RoomCast.h"
#include "state/room/RoomScreen.h"
#include "state/room/StateMatchRoom.h"
#include "support/ClientTest.h"
#include "support/TestPaths.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"
#include "system/render/CameraMgr.h"
#include "system/render/ModelInstance.h"
#include "system/render/MotionPlayer.h"
#include "system/render/MotionRes.h"
#include "system/render/UIPicMgr.h"

namespace {

TEST(MatchCountdown, ShowsMinutesAndSecondsAndBeepsTheLastNineOnce) {
    int beep = 9;
    EXPECT_FALSE(FaceOfCountdown(1000, 1000, beep));
    EXPECT_FALSE(FaceOfCountdown(1000, 5000, beep));
    const auto face = FaceOfCountdown(80'000, 5'000, beep);
    EXPECT_EQ(face->minutes, 1u);
    EXPECT_EQ(face->seconds, 15u);
    EXPECT_FALSE(face->sound);

    std::vector<int> sounds;
    for (uint32_t now = 0; now < 10'000; now += 100) {
        if (const auto second = FaceOfCountdown(10'000, now, beep); second && second->sound)
            sounds.push_back(*second->sound);
    }
    EXPECT_EQ(sounds, (std::vector<int>{16, 16, 16, 16, 16, 16, 16, 16, 16, 17}));
    EXPECT_EQ(beep, -1);
}

TEST(MatchCountdown, NoteSpeedsAreTheRoomsNine) {
    EXPECT_FLOAT_EQ(CScrollSpeed::FactorOf(0), 1.0f);
    EXPECT_FLOAT_EQ(CScrollSpeed::FactorOf(8), 8.0f);
    EXPECT_FLOAT_EQ(CScrollSpeed::FactorOf(200), 8.0f);
}

// The marks of the stages carry their names in their pictures, which the sample draws from the layout's captions: they
// name each stage as the room's panel and the song dialog do.
TEST(MatchRoomSceneMarks, NameEveryStageAsTheRoomDoes) {
    const Bytes bytes = FileSystem::ReadPath(SourceDir() / "sample/packs/Datas/UI.bin/Room/QelMatchRoom.xml").value();
    const std::string layout(bytes.begin(), bytes.end());
    for (int32_t scene = CMusicSelDlg::kFirstScene; scene <= CMusicSelDlg::kLastScene; ++scene) {
        SCOPED_TRACE(scene);
        const size_t mark = layout.find(Format("name=\"scene%d\"", scene));
        ASSERT_NE(mark, std::string::npos);
        const std::string_view key = "caption=\"";
        const size_t caption = layout.find(key, mark) + key.size();
        const size_t end = layout.find_first_of("\"\n", caption);
        EXPECT_EQ(Gbk::FromUtf8(layout.substr(caption, end - caption)), SceneLabel(scene));
    }
}

TEST(MatchRoomHeads, TheEmblemIsTheFamilysAndEachPlantTipHasAFrameOfItsOwn) {
    // The last of the seven frames stands for no emblem.
    EXPECT_EQ(EmblemFrameOf(true, 3, 7), 3u);
    EXPECT_EQ(EmblemFrameOf(true, -1, 7), 6u);
    EXPECT_EQ(EmblemFrameOf(false, 3, 7), 6u);
    EXPECT_EQ(EmblemFrameOf(true, 7, 7), 6u) << "an emblem that the list lacks";
    EXPECT_EQ(EmblemFrameOf(true, 0, 0), 0u);
    // Badge 0 shows frame 1, badge 1 frame 0, badge 2 frame 3 and badge 3 frame 2; a clear tip shows none.
    EXPECT_EQ(PlantTipFrameOf(0, {1, 1, 1, 1}), 1u);
    EXPECT_EQ(PlantTipFrameOf(1, {1, 1, 1, 1}), 0u);
    EXPECT_EQ(PlantTipFrameOf(2, {1, 1, 1, 1}), 3u);
    EXPECT_EQ(PlantTipFrameOf(3, {0, 0, 0, 7}), 2u);
    EXPECT_EQ(PlantTipFrameOf(0, {0, 1, 1, 1}), std::nullopt);
    EXPECT_EQ(PlantTipFrameOf(4, {1, 1, 1, 1}), std::nullopt);
}

// Both match rooms bind these by name; the room reads or writes each without asking whether it is there.
void ExpectEveryBoundControl() {
    using namespace Ctl2D;
    enum class Kind { Any, Label, Button, Combo, NumLabel, TextList, ReportList, Edit, Effect };
    struct Bound {
        std::string_view name;
        Kind kind;
        int count = 0;  ///< For a name with a number: how many, from `first`.
        int first = 0;
    };
    constexpr Bound kBound[] = {
        {"AvatarView%d", Kind::Any, 6, 1},
        {"AvatarName%d", Kind::Label, 6},
        {"AvatarDatoutie%d", Kind::Label, 6, 1},
        {"Pop_Menu", Kind::Any},
        {"Pop_Button", Kind::Combo},
        {"dongzuoxuanze", Kind::Any},
        {"combo", Kind::Any},
        {"dongzuobody", Kind::ReportList},
        {"shortcut", Kind::Any},
        {"MusicName", Kind::Label},
        {"AlphaTran", Kind::Effect},
        {"tranwin52", Kind::Effect},
        {"chose", Kind::Button},
        {"chose_list", Kind::Combo},
        {"CurChose", Kind::Label},
        {"servername", Kind::Label},
        {"channelnum", Kind::Label},
        {"roomid", Kind::Label},
        {"chatmode", Kind::Button},
        {"friendchatmode", Kind::Button},
        {"Familychatmode", Kind::Button},
        {"dancemode1", Kind::Label},
        {"hiteftname", Kind::Label},
        {"songid", Kind::Label},
        {"songname", Kind::Label},
        {"songspeed", Kind::Label},
        {"songlevel", Kind::Label},
        {"matchmode%d", Kind::Label, 4},
        {"hiteft%d", Kind::Any, 12, 1},
        {"disabble", Kind::Any},
        {"revdis", Kind::Any},
        {"Lean", Kind::Button},
        {"Normal", Kind::Button},
        {"RoomPet", Kind::Button},
        {"havepet%d", Kind::Any, 6},
        {"teamA", Kind::Button},
        {"teamB", Kind::Button},
        {"teamC", Kind::Button},
        {"teamFreedom", Kind::Button},
        {"time_minute", Kind::NumLabel},
        {"time_second", Kind::NumLabel},
        {"randomscene", Kind::Any},
        {"scene%d", Kind::Any, 37},
        {"songpre", Kind::Button},
        {"songnext", Kind::Button},
        {"eftpre", Kind::Button},
        {"eftnext", Kind::Button},
        {"expression1", Kind::Button},
        {"roomangel", Kind::Button},
        {"setting", Kind::Button},
        {"tools", Kind::Button},
        {"invite", Kind::Button},
        {"roomname", Kind::Label},
        {"close%d", Kind::Any, 6},
        {"AvatarCtl%d", Kind::Button, 6, 1},
        {"ChatEdit", Kind::Edit},
        {"ChatList", Kind::TextList},
        {"FriendChatList", Kind::TextList},
        {"FamilyChatList", Kind::TextList},
        {"ChatSendButton", Kind::Button},
        {"changeroomname", Kind::Button},
        {"leaveroom", Kind::Button},
        {"songselect", Kind::Button},
        {"ready", Kind::Button},
        {"start", Kind::Button},
        {"look", Kind::Button},
        {"play", Kind::Button},
        {"master%d", Kind::Any, 6},
        {"charready%d", Kind::Any, 6},
        {"win4", Kind::Any},
        {"tranwin11", Kind::Effect},
        {"tranwin12", Kind::Effect},
        {"tranwin21", Kind::Effect},
        {"tranwin22", Kind::Effect},
        {"tranwin31", Kind::Effect},
        {"tranwin32", Kind::Effect},
        {"CheerbandAmount", Kind::Label},
        {"Cheerband%d", Kind::Any, 6},
        {"Cairen", Kind::Any},
    };
    const auto isOfKind = [](const CCtlBase* control, Kind kind) {
        switch (kind) {
        case Kind::Label: return dynamic_cast<const CCtlLabel*>(control) != nullptr;
        case Kind::Button: return dynamic_cast<const CCtlButton*>(control) != nullptr;
        case Kind::Combo: return dynamic_cast<const CCtlComboButton*>(control) != nullptr;
        case Kind::NumLabel: return dynamic_cast<const CCtlNumLabel*>(control) != nullptr;
        case Kind::TextList: return dynamic_cast<const CCtlTextList*>(control) != nullptr;
        case Kind::ReportList: return dynamic_cast<const CCtlReportList*>(control) != nullptr;
        case Kind::Edit: return dynamic_cast<const CCtlEdit*>(control) != nullptr;
        case Kind::Any:
        case Kind::Effect: return control != nullptr;
        }
        return false;
    };
    {
        // The pet's action menu comes from a file of its own, which the room loads as the menu opens.
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu("Room\\motionpop.xml");
    }
    for (const Bound& bound : kBound) {
        for (int i = 0; i < std::max(bound.count, 1); ++i) {
            const std::string name = bound.count ? Format(bound.name, bound.first + i) : std::string(bound.name);
            if (bound.kind == Kind::Effect) {
                EXPECT_NE(CQelUIMgr::Get().FindEffect(name), nullptr) << name;
                continue;
            }
            const CCtlBase* control = CQelUIMgr::Get().FindControl(name);
            if (!control) ADD_FAILURE() << name << " is missing";
            else EXPECT_TRUE(isOfKind(control, bound.kind)) << name << " is of another kind";
        }
    }
}

class MatchRooms : public CClientTest {
protected:
    /// Seated by the stand-in in one of its rooms, as a match lobby would have it, and then on `screen`.
    /// `seated` runs once the room has seated the player, before the screen opens.
    void EnterMatchRoom(StateId screen, const IntoRoomReq& request, const std::function<void()>& seated = {}) {
        StartOnBlankScreen(StateId::MatchLobby);
        Send(request);
        Client().Expect("the room", [] { return CRoomData::Get().m_byRoomNumber != kNoRoom; });
        if (seated) seated();
        Client().RequestState(screen);
        Client().WaitState(screen);
    }

    /// Lets a player of each name and motion style into each place.
    void LetIn(std::initializer_list<std::tuple<uint8_t, std::string_view, uint8_t>> players) {
        for (const auto& [place, name, style] : players) {
            IntoRoomNotice enter{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = place};
            enter.player.m_szName = name;
            enter.player.m_byMotionStyle = style;
            Client().Push(enter);
        }
    }
    static CRoomCast& Cast() {
        return const_cast<CRoomCast&>(dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState()).Cast());
    }
    static CMotionPlayer& MotionAt(size_t place) {
        const CSceneActor* actor = Cast().GetActor(place);
        if (!actor || !actor->GetAvatar()) throw std::runtime_error(Format("no figure in place %zu", place));
        return actor->GetAvatar()->GetMotionPlayer();
    }
    static bool IsOfList(const std::shared_ptr<const CMotionRes>& motion, int list, bool male = false) {
        const CMotionDb& motions = CMotionDb::Get();
        for (size_t index = 0; index < motions.GetListSize(list, male); ++index) {
            if (motions.GetMotion(list, index, male) == motion) return true;
        }
        return false;
    }

    /// What the head of `place` shows as the family's emblem (first) and the four plant tips' badges.
    static std::vector<PictureRecord> HeadMarks(size_t place) {
        constexpr Vec2 kSpots[] = {{-50, -20}, {-32, -84}, {-16, -84}, {0, -84}, {16, -84}};
        std::vector<PictureRecord> shown(std::size(kSpots));
        const CSpriteWindow* window = CQelUIMgr::Get().GetSubWindow(static_cast<int>(place));
        for (const CSpriteWindow* anchor = window ? window->GetFirstChild() : nullptr; anchor;
             anchor = anchor->GetNextSibling()) {
            for (const CSpriteWindow* child = anchor->GetFirstChild(); child; child = child->GetNextSibling()) {
                const auto* label = dynamic_cast<const Ctl2D::CCtlLabel*>(child);
                const auto* spot = std::ranges::find(kSpots, child->GetPosition());
                if (label && spot != std::end(kSpots) && label->GetBackground())
                    shown[static_cast<size_t>(spot - kSpots)] = label->GetBackground()->GetFrames().at(0);
            }
        }
        return shown;
    }
    static PictureRecord Frame(std::string_view picture, size_t frame) {
        PictureFrames frames;
        CUIPicMgr::Get().GetPic(picture, &frames);
        return frames.at(frame);
    }

    /// Expects every shown button of the open chooser to lie under no other control of its panel that shows, so that
    /// each direction can be read and clicked. The windows that follow a window in its parent's list are drawn over it.
    static void ExpectNoteDirectionsUncovered() {
        const auto* list = dynamic_cast<const Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl("chose_list"));
        ASSERT_TRUE(list && list->GetParent());
        for (int index = 0; index < list->GetButtonCount(); ++index) {
            const Rect button = ScreenRect(*list->GetButton(index));
            for (const CSpriteWindow* over = list->GetNextSibling(); over; over = over->GetNextSibling()) {
                const Rect covers = ScreenRect(*over);
                EXPECT_FALSE(IsOnScreen(*over) && covers.left < button.right && button.left < covers.right &&
                             covers.top < button.bottom && button.top < covers.bottom)
                    << Format("(%d, %d)-(%d, %d) lies over the direction %d", covers.left, covers.top, covers.right,
                              covers.bottom, index);
            }
        }
    }

    /// The chooser's buttons have no names of their own.
    void ChooseNoteDirection(int index) {
        const auto* list = dynamic_cast<const Ctl2D::CCtlComboButton*>(CQelUIMgr::Get().FindControl("chose_list"));
        ASSERT_TRUE(list && list->GetButton(index));
        Client().ClickAt(ScreenRect(*list->GetButton(index)).Center());
    }
};

TEST_F(MatchRooms, TheServerCountsDownAndStartsTheMatch) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    EXPECT_FALSE(Client().ExpectSent<MatchSignalReq>().signal);
    Play("expect-sent 4039\nexpect-sent 2500");
    Play(
        "expect-hidden start\nexpect-hidden ready\nexpect-hidden tools\nexpect-disabled leaveroom\nexpect-disabled "
        "teamA");
    Play("expect-text matchmode0 \"普通模式\"\nexpect-hidden matchmode3\nexpect-text songname \"赛事指定歌曲\"");
    Play("expect-text AvatarName0 \"小月\"\nexpect-text AvatarName2 \"tester\"");
    // Everyone who is there is marked, the master too, and nobody as master.
    Play("expect-shown charready0\nexpect-shown charready2\nexpect-hidden master0\nexpect-hidden charready3");

    // The speed is the player's own choice.
    Play("expect-text songspeed \"2.5\"\nclick songnext\nexpect-text songspeed \"3.0\"\nclick eftpre");
    EXPECT_EQ(CRoomData::Get().m_byNoteSpeed, 4);
    EXPECT_EQ(CRoomData::Get().m_nHitEffect, 10);
    Play("expect-shown hiteft11\nexpect-hidden hiteft1");

    Play("expect-text CurChose \"向上\"\nexpect-hidden chose_list\nclick chose\nexpect-shown chose_list");
    ExpectNoteDirectionsUncovered();
    // Notes that come down scroll down in play.
    ChooseNoteDirection(2);
    Play("expect-text CurChose \"向下\"\nexpect-hidden chose_list");
    EXPECT_TRUE(CClientConfig::Get().Session().downScroll);
    Play("click chose");
    ChooseNoteDirection(1);
    Play("expect-text CurChose \"倾斜\"");
    EXPECT_FALSE(CClientConfig::Get().Session().downScroll);

    // A stage or a team that the room has no mark for is passed over.
    Play("expect-shown scene0");
    Client().Push(SceneNotice{38, 0});
    Client().Push(TeamNotice{2, static_cast<Team>(7)});
    Play("expect-hidden scene0\nexpect-hidden randomscene");
    Client().Push(SceneNotice{5, 1});
    Play("expect-shown randomscene\nexpect-hidden scene5");

    Play("wait 5000\nexpect-text time_minute \"0\"\nexpect-text time_second \"24\"\nshot match-room.png");
    Play("wait 25000\nwait-state 11");
}

TEST_F(MatchRooms, TheLayoutHasEveryControlThatTheMatchRoomBindsAndEachIsOfItsKind) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    ExpectEveryBoundControl();
}

TEST_F(MatchRooms, TheStageMatchRoomFindsTheSameControlsInItsLayout) {
    EnterMatchRoom(StateId::MatchRoomStage, {2, "1234"});
    ExpectEveryBoundControl();
}

// Nothing in a match shows the song's level, the covers, the two views of the board or the cheer bands' marks; a
// click on one of the two views, were they shown, chooses it and unchooses the other.
TEST_F(MatchRooms, TheHiddenControlsStayHiddenAndAViewClickChoosesOnlyThatView) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    Play(
        "expect-hidden songlevel\nexpect-hidden disabble\nexpect-hidden revdis\nexpect-hidden Lean\nexpect-hidden "
        "Normal");
    for (int seat = 0; seat < 6; ++seat) EXPECT_FALSE(Client().IsShown(Format("Cheerband%d", seat))) << seat;

    const auto chosen = [](const char* name) {
        const auto* button = dynamic_cast<const Ctl2D::CCtlButton*>(CQelUIMgr::Get().FindControl(name));
        return button && button->IsChecked();
    };
    for (const char* view : {"Lean", "Normal"}) CQelUIMgr::Get().FindControl(view)->SetVisible(true);
    Play("click Lean");
    EXPECT_TRUE(chosen("Lean"));
    EXPECT_FALSE(chosen("Normal"));
    Play("click Normal");
    EXPECT_FALSE(chosen("Lean"));
    EXPECT_TRUE(chosen("Normal"));
    Play("click Normal");
    EXPECT_TRUE(chosen("Normal"));
}

/// Whether the effect `door` has been started.
bool DoorStarted(std::string_view door) {
    const Ctl2D::CCtlEffect* effect = CQelUIMgr::Get().FindEffect(door);
    return effect && effect->IsRunning();
}

// The room's three doors open on its first frame; the way back to the lobby closes them, whether the server grants the
// own leave or sends the player out, and the lobby comes once the first has closed, even when the doors were still
// opening.
class MatchRoomDoors : public MatchRooms, public testing::WithParamInterface<bool> {};

TEST_P(MatchRoomDoors, OpenAsTheRoomComesInAndCloseOnTheWayOut) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    Play("wait 100");
    for (const char* door : {"tranwin11", "tranwin21", "tranwin31"}) EXPECT_TRUE(DoorStarted(door)) << door;
    for (const char* door : {"tranwin12", "tranwin22", "tranwin32"}) EXPECT_FALSE(DoorStarted(door)) << door;
    if (GetParam()) Client().Push(LeaveRoomAck{.result = 0});
    else Client().Push(PutOutNotice{});
    Play("wait 100");
    ASSERT_EQ(IScreens::Get().GetCurrentId(), StateId::MatchRoom);
    for (const char* door : {"tranwin12", "tranwin22", "tranwin32"}) EXPECT_TRUE(DoorStarted(door)) << door;
    Client().WaitState(StateId::MatchLobby);
}

INSTANTIATE_TEST_SUITE_P(GrantedOrSentOut, MatchRoomDoors, testing::Bool());

// Put out of the room before it has come in, as a player is whom the server sends back from the match's end: the room
// leaves for the lobby as it comes in and builds nothing of itself meanwhile, and its doors, which then never open, do
// not hold the way out. Both rooms with doors do so; the match room leaves in silence, the stage-match room with its
// own leaving sound. Each still sounds its opening on its first frame, once.
struct EarlyPutOut {
    StateId screen;
    IntoRoomReq request;
    bool leaveSound;
    int openingSound;
};

class PutOutBeforeTheRoomCameIn : public MatchRooms, public testing::WithParamInterface<EarlyPutOut> {};

TEST_P(PutOutBeforeTheRoomCameIn, ItGoesBackToTheLobbyWithNothingOfTheRoomShown) {
    const auto& [screen, request, leaveSound, openingSound] = GetParam();
    EnterMatchRoom(screen, request, [this] {
        Client().Push(PutOutNotice{});
        Client().Expect("the own place given up", [] {
            const CRoomData& room = CRoomData::Get();
            return room.m_aSlotState[room.m_byOwnSlot] == SlotState::Removed;
        });
        // The lobby's own way into the room sounds too.
        StopSE(StopScope::All);
    });
    constexpr int kStageLeaveSound = 3;
    bool heardLeaveSound = false;
    int openings = 0;
    bool opening = false;
    for (int frame = 0; frame < 20 && IScreens::Get().GetCurrentId() == screen; ++frame) {
        for (const char* control : {"leaveroom", "AvatarName0"})
            ASSERT_EQ(CQelUIMgr::Get().FindControl(control), nullptr) << control << " on frame " << frame;
        ASSERT_EQ(CQelUIMgr::Get().FindEffect("tranwin12"), nullptr) << "frame " << frame;
        ASSERT_FALSE(CSoundEffectMgr::Get().IsEffectPlaying(Se::kInterfaceOut)) << "frame " << frame;
        heardLeaveSound = heardLeaveSound || CSoundEffectMgr::Get().IsEffectPlaying(kStageLeaveSound);
        const bool playing = CSoundEffectMgr::Get().IsEffectPlaying(openingSound);
        openings += playing && !opening;
        opening = playing;
        Client().Step();
    }
    EXPECT_EQ(heardLeaveSound, leaveSound);
    EXPECT_EQ(openings, 1) << "the opening sound " << openingSound;
    Client().WaitState(StateId::MatchLobby);
}

INSTANTIATE_TEST_SUITE_P(DoorRooms, PutOutBeforeTheRoomCameIn,
                         testing::Values(EarlyPutOut{StateId::MatchRoom, {1}, false, 231},
                                         EarlyPutOut{StateId::MatchRoomStage, {2, "1234"}, true, 3}));

// Each match room shows its small loading picture as soon as it is made, before anything of it loads.
TEST_F(MatchRooms, EachShowsItsLoadingPictureAsSoonAsItIsMade) {
    StartOnBlankScreen(StateId::MatchLobby);
    CDevice& device = CDevice::Get();
    for (const bool stage : {false, true}) {
        device.KeepShownFrames();
        {
            const std::unique_ptr<IState> room =
                stage ? std::unique_ptr<IState>(std::make_unique<CStateMatchRoom_Stage>())
                      : std::make_unique<CStateMatchRoom>();
        }
        device.StopKeepingShownFrames();
        EXPECT_EQ(device.CountShownFrames(), 1) << (stage ? "the stage-match room" : "the match room");
    }
}

TEST_F(MatchRooms, TheStageMatchSignalsFromTheSecondSeatAndKeepsTheRounds) {
    EnterMatchRoom(StateId::MatchRoomStage, {2, "1234"});
    Play("expect-sent 4039\nexpect-sent 2500\nexpect-not-sent 2048");
    Play("expect-shown master0\nexpect-hidden charready0\nexpect-text AvatarName1 \"tester\"");
    EXPECT_EQ(Client().TextOf("matchmode0"), "") << "a stage match names no mode";

    // Five seconds in, and with twenty seconds left of the thirty.
    Play("wait 4000\nexpect-not-sent 2048\nwait 1500\nexpect-sent 2048 u8:0");
    Play("wait 3000\nexpect-not-sent 2048\nwait 2000\nexpect-sent 2048 u8:1");

    MatchStartAck start{.roundValues = std::array<int32_t, kMatchRounds>{1, 2, 3, 4, 5}};
    start.menPrizes = {11, 12, 13, 14, 15};
    start.womenPrizes = {21, 22, 23, 24, 25};
    Client().Push(start);
    Play("expect-box \"游戏开始……\"");
    const CRoomData& room = CRoomData::Get();
    EXPECT_EQ(room.m_nStageRoundValue, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(room.m_nStageRewardItem[1][4], 15);
    EXPECT_EQ(room.m_nStageRewardItem[0][0], 21);
    EXPECT_EQ(room.m_aRoster[1].name, "tester");
}

TEST_F(MatchRooms, TheStartsGroupsGoToThePlayersAndTheSecondGroupRanksAfterTheFirst) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    // In a match of men against women the stand-in makes the women the second group: 小月 in the first seat, beside
    // 阿峰 and the player.
    Client().Server().State<CStandInRooms>().Find(1)->settings.roomKind = RoomMode::MaleFemalePK;
    Play("wait 30000\nwait-state 11");
    const CRoomData& room = CRoomData::Get();
    ASSERT_EQ(room.GetPlayer(0)->m_szName, "小月");
    EXPECT_EQ(room.GetPlayer(0)->m_byGroup, 1);
    EXPECT_EQ(room.GetPlayer(1)->m_byGroup, 0);
    EXPECT_EQ(room.GetPlayer(2)->m_byGroup, 0);
    // Nobody has scored: within a group the earlier dancer ranks first, and the second group after the first.
    Client().Expect("the standings", [this] { return !Client().TextOf("nick2").empty(); });
    EXPECT_EQ(Client().TextOf("nick0"), "阿峰");
    EXPECT_EQ(Client().TextOf("nick1"), "tester");
    EXPECT_EQ(Client().TextOf("nick2"), "小月");
}

TEST_F(MatchRooms, EachHeadShowsTheFamilysEmblemAndThePlantTipsThatTheRoomWasToldOf) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    const PictureRecord empty = CUIPicMgr::Get().GetPic("Room\\empty.an");
    const auto tip = [](size_t frame) { return Frame("PlantTip\\planttip.an", frame); };
    const auto emblem = [](size_t frame) { return Frame("Emblem\\Emblem_Small.an", frame); };
    // 小月's plants want tips 0 and 3, 阿峰's 1 and 2, the player's none; all three are of the home family, whose
    // emblem is the sixth.
    EXPECT_EQ(HeadMarks(0), (std::vector{emblem(5), tip(1), empty, empty, tip(2)}));
    EXPECT_EQ(HeadMarks(1), (std::vector{emblem(5), empty, tip(0), tip(3), empty}));
    EXPECT_EQ(HeadMarks(2), (std::vector{emblem(5), empty, empty, empty, empty}));
    Play("wait 500\nshot match-room-heads.png");

    // A newcomer's tips come with the entry; one who comes after into the same seat without any shows none. Neither
    // is a family's member.
    const auto enter = [this](std::string name, std::optional<PlantTips> tips) {
        IntoRoomNotice entry{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = 3, .plantTips = tips};
        entry.player.m_szName = std::move(name);
        entry.player.m_wLevel = 5;
        Client().Push(entry);
        Play("wait 100");
    };
    enter("Ann", PlantTips{0, 0, 1, 0});
    EXPECT_EQ(HeadMarks(3), (std::vector{emblem(6), empty, empty, tip(3), empty}));
    Client().Push(PlayerLeftNotice{.place = 3, .masterPlace = CRoomData::Get().m_byMasterSlot});
    Play("wait 100");
    enter("Bea", std::nullopt);
    EXPECT_EQ(HeadMarks(3), (std::vector{emblem(6), empty, empty, empty, empty}));
}

TEST_F(MatchRooms, ASeatMarksAPlayersPetAndShowsTheirPhotoSticker) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    // 小月 in the first seat, 阿峰 in the second, the player in the third; none has a pet with them or a sticker.
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_FALSE(Client().IsShown(Format("havepet%d", seat))) << seat;
        EXPECT_FALSE(Client().IsShown(Format("AvatarDatoutie%d", seat + 1))) << seat;
    }
    constexpr int32_t kSticker = 399001;
    CDressTables::Get().dress.Set(kSticker, {.preview = "hongbao.an"});
    CPlayerInfo& second = *CRoomData::Get().GetPlayer(1);
    second.m_apPet[0] = CPetInfo{.m_nCode = 7, .m_nKind = 1000001};
    second.SetCurPet(0);
    const std::vector<int32_t> worn(second.m_anEquip.begin(), second.m_anEquip.end());
    Client().Push(OutfitNotice{.place = 1, .photoSticker = kSticker, .items = worn});
    Client().Push(ReadyNotice{.place = 1, .ready = true});
    Play("wait 100");
    EXPECT_TRUE(Client().IsShown("havepet1"));
    EXPECT_FALSE(Client().IsShown("havepet0"));
    ASSERT_TRUE(Client().IsShown("AvatarDatoutie2"));
    const auto* sticker = dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl("AvatarDatoutie2"));
    ASSERT_TRUE(sticker && sticker->GetBackground());
    EXPECT_EQ(sticker->GetBackground()->GetFrames().at(0), CUIPicMgr::Get().GetPic("Item2D_Pack\\hongbao.an"));
    EXPECT_FALSE(Client().IsShown("AvatarDatoutie1"));

    // Whoever leaves takes both marks away.
    Client().Push(PlayerLeftNotice{.place = 1, .masterPlace = CRoomData::Get().m_byMasterSlot});
    Play("wait 100");
    EXPECT_FALSE(Client().IsShown("havepet1"));
    EXPECT_FALSE(Client().IsShown("AvatarDatoutie2"));
}

// The match rooms share the game room's chat bar but not its names: their list is named as the play screens' is, and
// they have neither a record of it nor the loudspeaker.
TEST_F(MatchRooms, AChatLineGoesIntoTheListOfThePlayScreensName) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    Play("click ChatEdit\ntype \"hello\"\nkey Enter\nexpect-sent 3011 str:\"hello\"\nexpect-text ChatList \":hello\"");
    for (const char* absent : {"AllChatList", "RecordChatList", "LoudSpeaker"})
        EXPECT_EQ(CQelUIMgr::Get().FindControl(absent), nullptr) << absent;
}

TEST_F(MatchRooms, TheTuneThatPlaysIsNamedOverTheStageOnEntry) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    const std::string tune(TuneName(CSysMusic::Get().GetNowPlaying().tune));
    ASSERT_FALSE(tune.empty());
    Play(Format("expect-text MusicName \"%s\"\nwait 800\nshot match-room-tune.png", tune));
}

TEST_F(MatchRooms, TheOwnFigureShowsTheCurrentPetWhenItOrItsStateChangesElsewhere) {
    EnterMatchRoom(StateId::MatchRoomStage, {2, "1234"});
    CPlayerInfo& own = FetchOwnRecord();
    ASSERT_EQ(&own, CRoomData::Get().GetPlayer(CRoomData::Get().m_byOwnSlot));
    const auto ownFigure = [] {
        const auto& room = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
        return room.Cast().GetActor(CRoomData::Get().m_byOwnSlot);
    };
    const auto petShown = [&] { return ownFigure() && ownFigure()->GetPetAvatar(); };
    // The current pet is the second record; the ninth record is not looked at.
    ASSERT_NE(ownFigure(), nullptr);
    own.m_apPet.fill(std::nullopt);
    ownFigure()->ReleasePet();
    own.m_apPet[0] = CPetInfo{.m_nCode = 5, .m_nKind = 1000001, .m_state = PetState::Resting};
    own.m_apPet[1] = CPetInfo{.m_nCode = 7, .m_nKind = 1000001, .m_state = PetState::Carried};
    own.m_apPet[8] = CPetInfo{.m_nCode = 9, .m_nKind = 1000001, .m_state = PetState::Resting};
    own.SetCurPet(1);
    ASSERT_FALSE(petShown());

    // Another pet's new state, a refusal and a pet beyond the eighth leave the figure as it is.
    Client().Push(PetUpdateAck{0, 5, 2});
    Client().Push(PetUpdateAck{-1, 7, 2});
    Client().Push(PetUpdateAck{0, 9, 2});
    Play("wait 100");
    EXPECT_EQ(own.m_apPet[0]->m_state, PetState::Away);
    EXPECT_EQ(own.m_apPet[1]->m_state, PetState::Carried);
    EXPECT_EQ(own.m_apPet[8]->m_state, PetState::Resting);
    EXPECT_FALSE(petShown());
    // The current pet's new state shows it.
    Client().Push(PetUpdateAck{0, 7, 1});
    Play("wait 100");
    EXPECT_TRUE(petShown());

    // So does the word that the own pets were changed elsewhere, while there is a current pet.
    ownFigure()->ReleasePet();
    ASSERT_FALSE(petShown());
    Client().Push(PetChangedNotice{});
    Play("wait 100");
    EXPECT_TRUE(petShown());
}

// Unlike the game room, a match room leaves its figures' timed action effects to themselves.
TEST_F(MatchRooms, AFireworkSetOffInAMatchRoomIsNotPutOut) {
    constexpr int kFireworkEffect = 237;
    EnterMatchRoom(StateId::MatchRoom, {1});
    const auto& room = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    CSceneActor* own = room.Cast().GetActor(CRoomData::Get().m_byOwnSlot);
    ASSERT_NE(own, nullptr);
    own->PlayAction(16, CRoomData::Get().GetPlayerInOwnPlace()->IsMale());
    EXPECT_EQ(own->GetEffects().GetActionEffect().GetKind(), kFireworkEffect);
    Play("wait 7500");
    EXPECT_EQ(own->GetEffects().GetActionEffect().GetKind(), kFireworkEffect);
}

TEST_F(MatchRooms, ASpectatorsArrowsMoveTheViewAndNotAFigure) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    // The server moves the player from the third seat to a spectator's place.
    Client().Push(PlayerMovedNotice{{2, 9, 0, 0}, {}});
    Play("wait 200");
    EXPECT_TRUE(CRoomData::Get().IsSpectator());
    const float eyeX = CCameraMgr::Get().GetActiveCamera().GetEye().x;
    EXPECT_FLOAT_EQ(eyeX, -37);
    Play("forget-sent\nkey Right down\nwait 1000\nkey Right up\nexpect-not-sent 4033");
    EXPECT_NEAR(CCameraMgr::Get().GetActiveCamera().GetEye().x, eyeX + 60, 1);
    Play("key Right down\nwait 10000\nkey Right up");
    EXPECT_FLOAT_EQ(CCameraMgr::Get().GetActiveCamera().GetEye().x, 258);
    Play("expect-hidden AvatarName2\nshot spectator.png");

    // Any key let go stops the view, not only the arrow that moves it.
    Play("key Left down\nwait 500\nkey Z\nwait 100");
    const float stopped = CCameraMgr::Get().GetActiveCamera().GetEye().x;
    EXPECT_LT(stopped, 258);
    Play("wait 1000");
    EXPECT_FLOAT_EQ(CCameraMgr::Get().GetActiveCamera().GetEye().x, stopped);
    Play("key Left up");

    // An arrow let go over a dialog leaves the view moving while the dialog stays, and no longer once it has closed.
    auto& room = dynamic_cast<CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    Play("key Left down\nwait 100");
    room.Open<COptionDlg>();
    Play("wait 100\nkey Left up\nwait 100");
    const float overDialog = CCameraMgr::Get().GetActiveCamera().GetEye().x;
    EXPECT_LT(overDialog, stopped);
    room.Dialogs().Dismiss<COptionDlg>();
    Play("wait 100");
    const float closed = CCameraMgr::Get().GetActiveCamera().GetEye().x;
    Play("wait 1000");
    EXPECT_FLOAT_EQ(CCameraMgr::Get().GetActiveCamera().GetEye().x, closed);
}

// A spectator loops an idle motion: one of the plain list, or, in a preset outfit, one of that outfit's list, worn on
// the outfit's own figure. Dressed anew, the figure stays and its motion runs on, where a new figure would start
// another.
TEST_F(MatchRooms, ASpectatorLoopsAnIdleMotionOfItsOutfitAndKeepsItWhenDressedAnew) {
    constexpr uint8_t kPlain = 7, kPreset = 8;
    constexpr int kPlainIdle = 3, kPresetIdle = 17;
    EnterMatchRoom(StateId::MatchRoom, {1});
    IntoRoomNotice plain{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = kPlain};
    plain.player.m_szName = "观众";
    IntoRoomNotice preset{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = kPreset};
    preset.player.m_szName = "舞者";
    preset.player.m_byMotionStyle = 1;
    Client().Push(plain);
    Client().Push(preset);
    Play("wait 500");
    const auto& room = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    const auto figureAt = [&room](size_t place) {
        const CSceneActor* actor = room.Cast().GetActor(place);
        return actor ? actor->GetAvatar() : nullptr;
    };
    for (const auto& [place, list] : {std::pair{kPlain, kPlainIdle}, std::pair{kPreset, kPresetIdle}}) {
        SCOPED_TRACE(place);
        CAvatar* figure = figureAt(place);
        ASSERT_NE(figure, nullptr);
        const CMotionPlayer& motion = figure->GetMotionPlayer();
        EXPECT_TRUE(motion.IsPlaying() && motion.IsLooping());
        EXPECT_TRUE(IsOfList(motion.GetMotion(), list));
    }
    const std::unique_ptr<CAvatar> outfit = [] {
        const CPackScope pack(AvatarPack::kPlayers);
        return CreatePresetAvatar(1, false);
    }();
    ASSERT_NE(outfit, nullptr);
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const CModelInstance* worn = figureAt(kPreset)->GetPart(slot);
        const CModelInstance* meant = outfit->GetPart(slot);
        EXPECT_EQ(worn ? worn->GetMesh() : nullptr, meant ? meant->GetMesh() : nullptr) << slot;
    }

    CAvatar* before = figureAt(kPlain);
    const std::shared_ptr<const CMotionRes> playing = before->GetMotionPlayer().GetMotion();
    const float time = before->GetMotionPlayer().GetTime();
    Client().Push(RedressNotice{kPlain, 0});
    Play("wait 200");
    ASSERT_EQ(figureAt(kPlain), before);
    EXPECT_EQ(before->GetMotionPlayer().GetMotion(), playing);
    EXPECT_GT(before->GetMotionPlayer().GetTime(), time);
    EXPECT_EQ(before->GetPosition(), SpectatorPosition(kPlain));
}

// A change of dress keeps what it says of the record and dresses anew only a figure without a preset outfit (255; a
// 254 is built from the record but not dressed again), which takes the dress's switches, in the stage match none. A
// new look is kept and dresses the figure without touching its switches; with no figure it builds none.
TEST_F(MatchRooms, ADressChangeAndANewLookDressOnlyTheFigureThatIsThere) {
    constexpr uint8_t kPlain = 3, kBuiltFromRecord = 4;
    constexpr size_t kDressSwitch = 21, kOtherSwitch = 22, kNotASwitch = 10;
    for (const auto& [screen, request] :
         {std::pair{StateId::MatchRoom, IntoRoomReq{1}}, std::pair{StateId::MatchRoomStage, IntoRoomReq{2, "1234"}}}) {
        SCOPED_TRACE(static_cast<int>(screen));
        EnterMatchRoom(screen, request);
        LetIn({{kPlain, "舞者", 255}, {kBuiltFromRecord, "观众", 254}});
        Play("wait 200");
        auto& cast =
            const_cast<CRoomCast&>(dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState()).Cast());
        for (const uint8_t place : {kPlain, kBuiltFromRecord})
            Client().Push(OutfitNotice{.place = place,
                                       .beforeTeam = 7,
                                       .bodySize = 2,
                                       .firstOutfit = 11,
                                       .photoSticker = kNoItem,
                                       .secondOutfit = 22,
                                       .thirdOutfit = 33,
                                       .items = {25247, 17697}});
        Play("wait 200");
        CPlayerInfo* plain = CRoomData::Get().GetPlayer(kPlain);
        ASSERT_TRUE(plain && cast.GetActor(kPlain) && cast.GetActor(kBuiltFromRecord));
        EXPECT_EQ(plain->m_byBeforeTeam, 7);
        EXPECT_EQ(plain->m_anOutfitValue, (std::array<int32_t, 3>{11, 22, 33}));
        ASSERT_TRUE(plain->m_abyFeature[kDressSwitch] && plain->m_abyFeature[kNotASwitch]);
        const Features& switches = cast.GetActor(kPlain)->m_styles.flags;
        EXPECT_EQ(switches[kDressSwitch], screen == StateId::MatchRoom);
        EXPECT_FALSE(switches[kNotASwitch]);
        EXPECT_FALSE(cast.GetActor(kBuiltFromRecord)->m_styles.flags[kDressSwitch]);

        plain->m_abyFeature.set(kOtherSwitch);
        Client().Push(RedressNotice{kPlain, 42});
        Play("wait 100");
        EXPECT_EQ(plain->m_nLook, 42);
        EXPECT_FALSE(cast.GetActor(kPlain)->m_styles.flags[kOtherSwitch]);
        cast.Remove(kPlain);
        Client().Push(RedressNotice{kPlain, 43});
        Play("wait 100");
        EXPECT_EQ(plain->m_nLook, 43);
        EXPECT_EQ(cast.GetActor(kPlain), nullptr);
    }
}

// The stage match's spectator without a preset outfit plays one plain stand once, where the match room loops its own;
// its mascot in the first seat stands in the mascot's idle motions, each once, and a pet's owner greets it with a
// plain stand whatever the pose.
TEST_F(MatchRooms, TheStageMatchsFiguresStandInTheirOwnMotions) {
    constexpr uint8_t kPlain = 7, kPreset = 8, kMascot = 0;
    EnterMatchRoom(StateId::MatchRoomStage, {2, "1234"});
    LetIn({{kPlain, "观众", 255}, {kPreset, "舞者", 1}});
    Play("wait 600\nshot stage-match-spectators.png");
    const auto& cast = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState()).Cast();
    for (const auto& [place, list, loops] : {std::tuple{kPlain, 0, false}, std::tuple{kPreset, 17, true}}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(cast.GetActor(place) && cast.GetActor(place)->GetAvatar());
        const CMotionPlayer& motion = cast.GetActor(place)->GetAvatar()->GetMotionPlayer();
        EXPECT_TRUE(IsOfList(motion.GetMotion(), list));
        EXPECT_EQ(motion.IsLooping(), loops);
    }

    const CPlayerInfo* mascot = CRoomData::Get().GetPlayer(kMascot);
    ASSERT_TRUE(mascot && cast.GetActor(kMascot));
    CMotionDb::Get().LoadMascotMotions(mascot->m_szName);
    CAvatar& figure = *cast.GetActor(kMascot)->GetAvatar();
    const MotionPtr idle = CMotionDb::Get().GetRandomMascotIdleMotion();
    ASSERT_NE(idle, nullptr);
    figure.PlayMotion(idle, false, false);
    Play("wait 100");
    // Ended now: waiting its whole length would run into the room's countdown and its way out.
    figure.GetMotionPlayer().Stop();
    Play("wait 60");
    const CMotionPlayer& next = figure.GetMotionPlayer();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_FALSE(next.IsLooping());
    bool mascotIdle = false;
    for (size_t tries = 0; tries < 20 && !mascotIdle; ++tries)
        mascotIdle = next.GetMotion() == CMotionDb::Get().GetRandomMascotIdleMotion();
    EXPECT_TRUE(mascotIdle);

    Client().Push(
        RoomPetNotice{.place = kPreset, .pet = {.m_nCode = 5, .m_nKind = 1000001, .m_state = PetState::Carried}});
    Play("wait 100");
    const CMotionPlayer& greeting = cast.GetActor(kPreset)->GetAvatar()->GetMotionPlayer();
    EXPECT_TRUE(IsOfList(greeting.GetMotion(), 0));
    EXPECT_FALSE(greeting.IsLooping());
}

// A seat's figure whose idle motion has ended plays another of its style's list, once, time after time: the figure
// itself turns to standing only after a variation of its own. In the stage match seats 1 to 5 as in the match room.
TEST_F(MatchRooms, ASeatsIdleMotionsAreThoseOfItsStyleOneAfterAnother) {
    constexpr uint8_t kSeat = 3, kStyle = 10;
    constexpr int kStyleList = 64;
    for (const auto& [screen, request] :
         {std::pair{StateId::MatchRoom, IntoRoomReq{1}}, std::pair{StateId::MatchRoomStage, IntoRoomReq{2, "1234"}}}) {
        SCOPED_TRACE(static_cast<int>(screen));
        EnterMatchRoom(screen, request);
        ASSERT_GT(CMotionDb::Get().GetListSize(kStyleList, false), 0u);
        LetIn({{kSeat, "舞者", kStyle}});
        Play("wait 200");
        for (int motion = 0; motion < 3; ++motion) {
            SCOPED_TRACE(motion);
            MotionAt(kSeat).Stop();
            Play("wait 60");
            const CMotionPlayer& next = MotionAt(kSeat);
            EXPECT_TRUE(next.IsPlaying());
            EXPECT_FALSE(next.IsLooping());
            EXPECT_TRUE(IsOfList(next.GetMotion(), kStyleList));
        }
    }
}

// Once the game has started and the room is on its way out, a motion that ends is followed by none.
TEST_F(MatchRooms, NoIdleMotionStartsWhileTheRoomLeaves) {
    constexpr uint8_t kMaster = 0;
    EnterMatchRoom(StateId::MatchRoom, {1});
    Play("wait 200");
    Client().Push(StartGameAck{});
    Play("wait 60");
    ASSERT_TRUE(CStateMgr::Get().GetCurrentState()->IsLeaving());
    ASSERT_NE(CRoomData::Get().GetPlayer(kMaster), nullptr);
    MotionAt(kMaster).Stop();
    Play("wait 100");
    EXPECT_FALSE(MotionAt(kMaster).IsPlaying());
}

// The match room's seats see to their motions and then to their pet's face; the stage match's the other way round, and
// its mascot only to its pet's face, leaving the end of each motion to its idle motions.
TEST(RoomSeatSteps, FollowEachRoomsOrder) {
    using enum SeatStep;
    const struct {
        bool stageMatch;
        size_t seat;
        std::vector<SeatStep> steps;
    } cases[] = {
        {false, 0, {Motions, PetExpression}}, {false, 5, {Motions, PetExpression}}, {true, 0, {PetExpression}},
        {true, 1, {PetExpression, Motions}},  {true, 5, {PetExpression, Motions}},
    };
    for (const auto& c : cases) {
        const std::span<const SeatStep> steps = SeatStepsOf({.stageMatch = c.stageMatch}, c.seat);
        EXPECT_EQ(std::vector(steps.begin(), steps.end()), c.steps) << c.stageMatch << " " << c.seat;
    }
}

// A new figure takes the switches of eight of its player's display flags, the stage match's of nine (that of 17592
// too); the others, some of which would choose its motions, stay off.
TEST_F(MatchRooms, ANewFigureTakesOnlyTheRoomsSwitches) {
    constexpr uint8_t kSeat = 4;
    constexpr size_t kOf11106 = 1, kOf16569 = 7, kOf17592 = 8, kOf17697 = 10, kOf27737 = 15;
    for (const auto& [screen, request] :
         {std::pair{StateId::MatchRoom, IntoRoomReq{1}}, std::pair{StateId::MatchRoomStage, IntoRoomReq{2, "1234"}}}) {
        SCOPED_TRACE(static_cast<int>(screen));
        EnterMatchRoom(screen, request);
        IntoRoomNotice enter{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = kSeat};
        enter.player.m_szName = "舞者";
        enter.player.worn = {11106, 16569, 17592, 17697, 27737};
        Client().Push(enter);
        Play("wait 100");
        const CPlayerInfo* player = CRoomData::Get().GetPlayer(kSeat);
        ASSERT_TRUE(player && Cast().GetActor(kSeat));
        ASSERT_EQ(player->m_abyFeature,
                  Features().set(kOf11106).set(kOf16569).set(kOf17592).set(kOf17697).set(kOf27737));
        Features taken = Features().set(kOf11106).set(kOf16569);
        if (screen == StateId::MatchRoomStage) taken.set(kOf17592);
        EXPECT_EQ(Cast().GetActor(kSeat)->m_styles.flags, taken);
    }
}

// In the stage match a change of dress marks 22964 as 23877 and 23878 are marked, and 27737 and 27738 so too in
// place of their own mark; the match room marks each as its own.
TEST_F(MatchRooms, TheStageMatchMarksAFewItemsOfAChangeOfDressAsItsOwn) {
    constexpr uint8_t kSeat = 3;
    constexpr size_t kOf22434 = 11, kOf23877 = 12, kOf27737 = 15;
    const struct {
        StateId screen;
        int32_t item;
        Features marks;
    } cases[] = {
        {StateId::MatchRoom, 22964, Features().set(kOf22434)},
        {StateId::MatchRoom, 27737, Features().set(kOf27737)},
        {StateId::MatchRoomStage, 22964, Features().set(kOf23877)},
        {StateId::MatchRoomStage, 27738, Features().set(kOf23877)},
        {StateId::MatchRoomStage, 22965, Features().set(kOf22434)},
    };
    std::optional<StateId> entered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        if (entered != c.screen) {
            EnterMatchRoom(c.screen, c.screen == StateId::MatchRoom ? IntoRoomReq{1} : IntoRoomReq{2, "1234"});
            LetIn({{kSeat, "舞者", 255}});
            entered = c.screen;
        }
        Client().Push(OutfitNotice{.place = kSeat, .photoSticker = kNoItem, .items = {c.item}});
        Play("wait 100");
        ASSERT_NE(CRoomData::Get().GetPlayer(kSeat), nullptr);
        EXPECT_EQ(CRoomData::Get().GetPlayer(kSeat)->m_abyFeature, c.marks);
    }
}

// A mascot who takes the first seat after the room has opened idles in its own motions too.
TEST_F(MatchRooms, AMascotWhoComesLaterIdlesInItsOwnMotions) {
    constexpr uint8_t kMascot = 0;
    EnterMatchRoom(StateId::MatchRoomStage, {2, "1234"}, [this] {
        Client().Push(PlayerLeftNotice{.place = kMascot, .masterPlace = CRoomData::Get().m_byOwnSlot});
        Client().Expect("an empty first seat", [] { return CRoomData::Get().GetPlayer(kMascot) == nullptr; });
    });
    Play("wait 100");
    ASSERT_EQ(CMotionDb::Get().GetRandomMascotIdleMotion(), nullptr);
    LetIn({{kMascot, "夜风", 255}});
    Play("wait 100");
    MotionAt(kMascot).Stop();
    Play("wait 60");
    const CMotionPlayer& next = MotionAt(kMascot);
    ASSERT_TRUE(next.IsPlaying());
    bool mascotIdle = false;
    for (size_t tries = 0; tries < 20 && !mascotIdle; ++tries)
        mascotIdle = next.GetMotion() == CMotionDb::Get().GetRandomMascotIdleMotion();
    EXPECT_TRUE(mascotIdle);
}

// A seat's portrait shows the player as the stage does: in a preset outfit, the outfit's own figure and not the
// record's clothes.
TEST_F(MatchRooms, ASeatsPortraitWearsWhatItsFigureWears) {
    constexpr uint8_t kSeat = 3;
    EnterMatchRoom(StateId::MatchRoom, {1});
    IntoRoomNotice preset{.masterPlace = CRoomData::Get().m_byMasterSlot, .place = kSeat};
    preset.player.m_szName = "舞者";
    preset.player.m_byMotionStyle = 1;
    Client().Push(preset);
    Play("wait 200\nexpect-shown AvatarView4");
    const auto& room = dynamic_cast<const CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    const CSceneActor* actor = room.Cast().GetActor(kSeat);
    const auto* portrait = dynamic_cast<const Ctl2D::CCtlAvtShow*>(CQelUIMgr::Get().FindControl("AvatarView4"));
    ASSERT_TRUE(actor && actor->GetAvatar() && portrait && portrait->GetModel());
    for (size_t slot = 0; slot < PartSlot::kCount; ++slot) {
        const CModelInstance* onStage = actor->GetAvatar()->GetPart(slot);
        const CModelInstance* inPortrait = portrait->GetModel()->GetPart(slot);
        EXPECT_EQ(inPortrait ? inPortrait->GetMesh() : nullptr, onStage ? onStage->GetMesh() : nullptr) << slot;
    }
}

// The room hears its keys through its key catcher. A dialog over it has them instead: one that opens while the player
// walks leaves the walk going, and the arrow let go over it is not heard while it stays. Once it has closed, the walk
// goes on only while the arrow is still held.
TEST_F(MatchRooms, ADialogNeitherStopsTheWalkNorHearsTheArrowLetGoButTheWalkEndsWithTheArrowLetGo) {
    EnterMatchRoom(StateId::MatchRoom, {1});
    auto& room = dynamic_cast<CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    const CSceneActor* own = room.Cast().GetOwnActor();
    ASSERT_NE(own, nullptr);
    Play("forget-sent\nkey Left down\nwait 100\nexpect-sent 4033 u8:1 u8:0");
    room.Open<COptionDlg>();
    Play("wait 100\nkey Left up\nwait 100\nexpect-not-sent 4033");
    EXPECT_TRUE(own->IsWalking());
    room.Dialogs().Dismiss<COptionDlg>();
    Play("wait 100\nexpect-sent 4033 u8:1 u8:1");
    EXPECT_FALSE(own->IsWalking());

    // An arrow still held when the dialog closes walks on, and stops when it is let go.
    Play("forget-sent\nkey Left down\nwait 100\nexpect-sent 4033 u8:1 u8:0");
    room.Open<COptionDlg>();
    Play("wait 100");
    room.Dialogs().Dismiss<COptionDlg>();
    Play("wait 300\nexpect-not-sent 4033");
    EXPECT_TRUE(own->IsWalking());
    Play("key Left up\nwait 100\nexpect-sent 4033 u8:1 u8:1");
    EXPECT_FALSE(own->IsWalking());
}

// Over a room's dialog the back key closes that dialog and leaves the player in the room; the match rooms hear it
// themselves and hand it on to the first of their dialogs that is open.
class RoomEscapes : public MatchRooms, public testing::WithParamInterface<std::pair<StateId, IntoRoomReq>> {};

TEST_P(RoomEscapes, CloseTheDialogOverTheRoom) {
    EnterMatchRoom(GetParam().first, GetParam().second);
    auto& room = dynamic_cast<CRoomScreen&>(*CStateMgr::Get().GetCurrentState());
    room.Open<CItemDlg>();
    Play("wait 300\nforget-sent\nkey Escape\nwait 1000\nexpect-not-sent 3005");
    EXPECT_TRUE(room.Dialogs().IsEmpty());
    EXPECT_EQ(IScreens::Get().GetCurrentId(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomEscapes,
                         testing::Values(std::pair{StateId::MatchRoom, IntoRoomReq{1}},
                                         std::pair{StateId::MatchRoomStage, IntoRoomReq{2, "1234"}},
                                         std::pair{StateId::Room, IntoRoomReq{1}}));

}  // namespace
