#include <algorithm>
#include <cstdio>

#include "base/Bytes.h"
#include "base/Error.h"
#include "bench/Figures.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "drive/Script.h"
#include "net/msg/Lobby.h"
#include "net/msg/Play.h"
#include "net/msg/Player.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/PlatformIni.h"
#include "sample/figures/Wardrobe.h"
#include "sample/music/Catalogue.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "state/common/BGSceneMgr.h"
#include "system/InstanceMgr.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAccount = "Ann";
constexpr int32_t kSong = 1;
/// Of each kind, drawn and not, in the middle of the song.
constexpr int kPlayFrames = 600;
constexpr uint32_t kIntroMs = 3000;
constexpr uint32_t kNominalFrameMs = 10;
/// Presses and releases of every lane, as a player who hits every beat.
constexpr uint32_t kPressMs = 250, kHoldMs = 60;

/// The own seat counts, though the room's own screen would fill it.
int SeatedPlayers() {
    const CRoomData& room = CRoomData::Get();
    int seated = 0;
    for (size_t seat = 0; seat < kSeatCount; ++seat) seated += room.GetPlayer(seat) || seat == room.m_byOwnSlot;
    return seated;
}

/// Logs in, opens a room on a screen that stands for the room's, and fills its seats with the computer players.
void FillRoom(CHarness& client) {
    // The selection screen fetches the player's keys and the judge script.
    TypeLogIn(client, kAccount);
    client.RequestState(StateId::Room);
    client.WaitState(StateId::Room);
    // The hall, which this way leaves out, would have asked for the own record.
    Send(OwnRecordReq{});
    client.Expect("the own record", [] { return OwnPlayer() != nullptr; });
    Send(CreateRoomReq{.name = "bench"});
    client.Expect("a seat", [] { return CRoomData::Get().m_byOwnSlot < kSeatCount; });

    SeatComputerPlayers(client, kAccount);
}

/// Asks for a play screen as the room does once the server has started, and measures the time until it is ready.
double StartGame(CHarness& client, StateId screen) {
    CRoomData& room = CRoomData::Get();
    if (screen == StateId::GamePlayVQ) {
        room.m_byKeySeqKind = 0;
        room.m_nKeySeqSongId = kSong;
    } else {
        room.m_playMode = PlayMode::Normal;
        room.m_byDevice = InputDeviceMode::Keyboard;
        room.m_byDifficulty = 0;
        const auto key = FileSystem::Read(StandInKeyFile(ChartFamily::Normal, kSong, KeyBlockOf::KeyboardChart));
        room.m_aGameSong[0] = {.chartKey = CByteReader(key.value()).Read<KeyBlockBytes>(), .songId = kSong};
    }
    client.Wait(0);
    client.Link().ForgetSent();
    const uint64_t start = Clock::NowMicros();
    RequestScreen(screen);
    client.Expect(
        "the ready", [&] { return client.Link().TakeSent(GameReadyReq::kId, {}).has_value(); }, 30'000);
    return static_cast<double>(Clock::NowMicros() - start) / 1000;
}

struct PlayFigures {
    const char* mode;
    double roomToPlayMs;
    DrawnFrames drawn;
    std::vector<double> logic;
};

/// Keys that the mode takes, pressed together on every beat.
std::vector<ScanCode> KeysOf(StateId screen) {
    if (screen == StateId::GamePlayVQ) return {kKeyPad4, kKeyPad8, kKeyPad6, kKeyPad2, kKeySpace};
    return {kKeyLeft, kKeyDown, kKeyUp, kKeyRight};
}

/// Runs frames, pressing the mode's keys together on every beat and letting go soon after.
class CPresser {
public:
    CPresser(CHarness& client, StateId screen) : m_client(client), m_keys(KeysOf(screen)) {}

    void Frame() {
        if (static_cast<int32_t>(Clock::Now() - m_nNext) >= 0) {
            for (const ScanCode key : m_keys)
                m_client.Inject({.kind = m_bHeld ? InputKind::KeyUp : InputKind::KeyDown, .key = key});
            m_nNext += m_bHeld ? kPressMs - kHoldMs : kHoldMs;
            m_bHeld = !m_bHeld;
        }
        m_client.Step();
    }

private:
    CHarness& m_client;
    std::vector<ScanCode> m_keys;
    uint32_t m_nNext = Clock::Now();
    bool m_bHeld = false;
};

/// Frames of the song as it plays: drawn ones for their length, then ones whose draws go no further than the device,
/// for the main thread's own work.
void MeasurePlay(CHarness& client, StateId screen, PlayFigures& figures) {
    client.Expect(
        "the go", [&] { return !client.TextOf("nick2").empty(); }, 30'000);
    CPresser presser(client, screen);
    const auto frame = [&] { presser.Frame(); };
    // Past the intro, into the dance.
    for (const uint32_t start = Clock::Now(); Clock::Now() - start < kIntroMs;) frame();
    const int frames = CountFor(kPlayFrames, kShortRunFrames);
    figures.drawn = MeasureDrawnFrames(client, figures.mode, frames, frame);
    // At the nominal rate, since the effects and some animations step by time: frames that follow each other at
    // once would mostly find nothing to do.
    for (int i = 0; i < frames; ++i) {
        Clock::Sleep(kNominalFrameMs);
        frame();
        figures.logic.push_back(static_cast<double>(client.LastFrame().cpuMicros) / 1000);
    }
}

void ReportPlay(const PlayFigures& play) {
    ReportFigure(Format("%s: room to play", play.mode), play.roomToPlayMs, "ms");
    ReportDrawnFrames(play.mode, play.drawn);
    ReportSpread(Format("%s: main thread without drawing", play.mode), play.logic, "ms");
    ReportFigure(Format("%s: main thread without drawing, mean", play.mode), Mean(play.logic), "ms");
}

/// The room's screen stands in for it: a play screen is asked for as the room asks once the server has started.
void UseBlankRoom(CScript& script) {
    script.Setup().makeState = [](StateId id) { return id == StateId::Room ? std::make_unique<IState>() : nullptr; };
}

}  // namespace

/// Everyone wears wings, a tail, and gloves and shoes with item effects.
void DressEveryone(CStandIn& server, std::string_view account) {
    CPlayerDirectory& players = server.State<CPlayerDirectory>();
    players.OfAccount(std::string(account));
    constexpr int kWings = 8, kTail = 11;
    for (StandInPlayer& player : players.All()) {
        player.sheet.worn.clear();
        for (const SampleGarment& garment : kSampleGarments) {
            const bool hasEffects = garment.name.starts_with("星尘");
            // One pair of wings each, as before the growth wings came.
            if (garment.code >= kSampleGrowthWings && garment.code < kSampleGrowthWings + kSampleGrowthWingLevels)
                continue;
            if (garment.male == player.sheet.IsMale() &&
                (garment.slot == kWings || garment.slot == kTail || hasEffects))
                player.sheet.worn.push_back(garment.code);
        }
    }
}

void SeatComputerPlayers(CHarness& client, std::string_view account) {
    CStandIn& server = client.Server();
    auto& rooms = server.State<CStandInRooms>();
    StandInRoom& room = *rooms.RoomOf(server.State<CPlayerDirectory>().OfAccount(std::string(account)));
    for (StandInPlayer& player : server.State<CPlayerDirectory>().All()) {
        if (!player.IsComputer() || !room.FreeSeat()) continue;
        rooms.Unseat(player);
        rooms.Seat(room, player, *room.FreeSeat());
    }
    client.Expect("six players", [] { return SeatedPlayers() == static_cast<int>(kSeatCount); });
}

void TypeLogIn(CHarness& client, std::string_view account) {
    client.WaitState(StateId::Login);
    client.Type(account);
    client.Key(kKeyEnter);
    client.Type("secret");
    client.Key(kKeyEnter);
    client.WaitState(StateId::LobbySel);
}

void MeasurePlayFigures() {
    // On the real clock: one game in each dance mode. The sound is mixed as for a sound card, which
    // this machine may not have.
    setenv("ALSOFT_DRIVERS", "null", 0);
    CScript script(BuiltGame());
    script.Setup().realTime = true;
    UseBlankRoom(script);
    script.Setup().prepare = [] { PlatformIni::Set("client.max_fps", "0"); };
    CHarness& client = script.Client();
    DressEveryone(client.Server(), kAccount);
    FillRoom(client);

    PlayFigures chart{.mode = "note chart"};
    chart.roomToPlayMs = StartGame(client, StateId::Gameplay);
    MeasurePlay(client, StateId::Gameplay, chart);
    client.Expect(
        "the results", [&] { return client.IsShown("st_ok"); }, 60'000);
    client.Click("st_ok");
    client.WaitState(StateId::Room);

    PlayFigures keySeq{.mode = "key sequence"};
    keySeq.roomToPlayMs = StartGame(client, StateId::GamePlayVQ);
    MeasurePlay(client, StateId::GamePlayVQ, keySeq);
    client.Finish();

    ReportPlay(chart);
    ReportPlay(keySeq);
    const PlayFigures& slower = Median(chart.drawn.frames) >= Median(keySeq.drawn.frames) ? chart : keySeq;
    std::printf("  the slower mode: %s\n", slower.mode);

    PrintFigure("floor_frame_ms", Median(slower.drawn.fill));
    PrintFrameFigures("play", "geometry", slower.drawn);
    PrintFigure("play_logic_ms", Mean(slower.logic));
    PrintFigure("play_draw_calls", slower.drawn.drawCalls);
    PrintFigure("room_to_play_ms", std::max(chart.roomToPlayMs, keySeq.roomToPlayMs));
}
