#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "bench/Figures.h"
#include "drive/Script.h"
#include "standin/LoveHouses.h"
#include "state/StateMgr.h"

namespace {

/// Ann shares a love house with the computer housemate, and has the sample agency.
constexpr std::string_view kAccount = "Ann";
/// Without TARVIO_BENCH_WALK_MINUTES, this many walks.
constexpr int kWalks = 4;
/// A long wait goes by in frames of this length, each drawn.
constexpr uint32_t kLongFrameMs = 50;
constexpr uint32_t kSongMs = 70'000, kKeySequenceMs = 44'000;

/// Resident and peak memory, in MB.
double StatusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    ThrowError("StatusMb", "No %s in /proc/self/status", field);
}

/// What the heap holds in use, in MB: the allocator's arenas and its blocks of their own pages.
double HeapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

struct Sample {
    double residentMb, heapMb;
};

/// The main thread's time in the slowest frame of each screen's first second, the frames that decode the pictures it
/// draws first; in ms, by the screen's name, for the first walk and for the last.
struct FirstFrames {
    std::vector<std::pair<std::string, double>> slowest;

    double Worst() const {
        double worst = 0;
        for (const auto& [screen, ms] : slowest) worst = std::max(worst, ms);
        return worst;
    }
};
FirstFrames* g_pFirstFrames = nullptr;

/// Waits for the screen, and times its first second of frames if the walk asks for that.
void EnterScreen(CHarness& client, StateId id, std::string_view screen) {
    client.WaitState(id);
    if (!g_pFirstFrames) return;
    double slowest = static_cast<double>(client.LastFrame().cpuMicros) / 1000;
    for (int frame = 0; frame < 100; ++frame) {
        client.Step();
        slowest = std::max(slowest, static_cast<double>(client.LastFrame().cpuMicros) / 1000);
    }
    g_pFirstFrames->slowest.emplace_back(screen, slowest);
}

/// Waits until the frame shows it, and clicks it if it came.
void ClickIfShown(CHarness& client, std::string_view control, uint32_t ms) {
    if (client.WaitUntil([&] { return client.IsShown(control); }, ms)) client.Click(control);
}

/// Game time goes by in long frames, every one drawn.
void Pass(CHarness& client, uint32_t ms) {
    client.SetFrameLength(kLongFrameMs);
    client.Wait(ms);
    client.SetFrameLength(10);
}

/// From the channels, which leaving the lobby leads to.
void BackToHall(CHarness& client) {
    client.Click("server0");
    EnterScreen(client, StateId::CommunityHall, "the hall from the channels");
    client.Expect(
        "the hall", [&] { return client.IsShown("guangyun0"); }, 30'000);
    ClickIfShown(client, "TheBossDlg_Btn_OK", 500);
}

void VisitMall(CHarness& client) {
    client.Click("hallrank");
    client.Click("Apply_Pop1");
    client.Wait(3000);
    client.Click("shop1");
    EnterScreen(client, StateId::Shop, "the mall");
    client.Wait(1500);
    client.Click("Shop_1");
    client.Click("upper");
    client.Wait(1500);
    client.Click("fitnormal_1");
    client.Click("Shop_5");
    client.Wait(1500);
    client.Click("shopexit");
    EnterScreen(client, StateId::CommunityHall, "the hall from the mall");
}

void VisitLoveHouse(CHarness& client) {
    client.Click("hallrank");
    client.Click("Apply_Pop2");
    client.Expect(
        "the home panel", [&] { return client.IsShown("Intohouse"); }, 10'000);
    client.Click("Intohouse");
    EnterScreen(client, StateId::CohabitHouse, "the love house");
    ClickIfShown(client, "helpColse", 1000);
    // The housemate comes in and, a while later, may ask for a hug and for care together: the player stays for that
    // while and declines what she asks, also on the way out.
    PassDeclining(client, kHousemateAsksForCareMs + kHousemateComesMs, kLongFrameMs);
    LeaveBy(client, "houseexit", StateId::CommunityHall);
    EnterScreen(client, StateId::CommunityHall, "the hall from the love house");
}

void VisitStarAgency(CHarness& client) {
    client.Click("hallrank");
    client.Click("Apply_Pop3");
    client.Click("SuperStarCheck");
    EnterScreen(client, StateId::SuperStar, "the star agency");
    // Long enough for the customers to reach the shop and buy.
    Pass(client, 60'000);
    client.Click("Close_btn");
    EnterScreen(client, StateId::CommunityHall, "the hall from the star agency");
}

/// Starts the room's game, lets it play to the results and goes back to the room by their button.
void PlayGame(CHarness& client, StateId screen, std::string_view name, uint32_t ms, std::string_view back) {
    client.Click("start");
    EnterScreen(client, screen, name);
    Pass(client, ms);
    client.Click(back);
    client.WaitState(StateId::Room);
}

/// Into a room of the dance place's, a game of each dance mode, and back to the hall through the channels.
void PlayGames(CHarness& client) {
    client.RequestState(StateId::Lobby);
    EnterScreen(client, StateId::Lobby, "the lobby");
    ClickIfShown(client, "ComeBack", 1000);
    client.Click("createroom");
    client.Wait(500);
    client.Click("Dialog-OK");
    EnterScreen(client, StateId::Room, "the room");
    SeatComputerPlayers(client, kAccount);
    client.Wait(1200);
    PlayGame(client, StateId::Gameplay, "the note-chart game", kSongMs, "st_ok");

    client.Wait(1200);
    client.Click("songselect");
    client.Wait(500);
    client.ClickRow("modelist", 10);
    client.Click("Dialog-OK");
    client.Wait(500);
    PlayGame(client, StateId::GamePlayVQ, "the key-sequence game", kKeySequenceMs, "ok");

    client.Click("leaveroom");
    client.WaitState(StateId::Lobby);
    client.Click("returnlubbysel");
    client.WaitState(StateId::LobbySel);
    BackToHall(client);
}

void ReportSample(std::string_view when, const Sample& sample) {
    ReportFigure(Format("%s: resident, heap in use", when), sample.residentMb, Format("MB, %.2f MB", sample.heapMb));
    std::fflush(stdout);
}

Sample Measure() {
    return {StatusMb("VmRSS"), HeapMb()};
}

/// One walk over the heaviest screens, from the hall back to it; `report` names what each part leaves behind. Gives
/// how much each part changed the heap in use, in MB, in the walk's words.
std::string Walk(CHarness& client, bool report) {
    constexpr std::pair<const char*, void (*)(CHarness&)> kParts[] = {{"the mall", VisitMall},
                                                                      {"the love house", VisitLoveHouse},
                                                                      {"the star agency", VisitStarAgency},
                                                                      {"two games", PlayGames}};
    std::string changes;
    double heapMb = HeapMb();
    for (const auto& [name, visit] : kParts) {
        visit(client);
        const Sample after = Measure();
        if (report) ReportSample(Format("  back in the hall from %s", name), after);
        changes += Format("%s%s %+.2f", changes.empty() ? "" : ", ", name, after.heapMb - heapMb);
        heapMb = after.heapMb;
    }
    return changes;
}

}  // namespace

void MeasureMemory() {
    const char* minutesSetting = std::getenv("TARVIO_BENCH_WALK_MINUTES");
    const double minutes = minutesSetting ? std::atof(minutesSetting) : 0;
    // Memory does not depend on the clock, so the walks go by on the stepped one, every frame drawn.
    CScript script(BuiltGame());
    CHarness& client = script.Client();
    DressEveryone(client.Server(), kAccount);
    client.SetDrawing(true);
    EnterHall(client, kAccount);
    ReportSample("in the hall after the login", Measure());

    // The walks take the machine's own time, whatever the stepped clock says.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsedMinutes = [&] {
        return std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<Sample> walks;
    FirstFrames firstWalk, lastWalk;
    // At least three walks, so that the second and the last differ; a short run takes one.
    const size_t leastWalks = static_cast<size_t>(CountFor(3, 1)), walkCount = static_cast<size_t>(CountFor(kWalks, 1));
    while (walks.size() < leastWalks || (minutes > 0 ? elapsedMinutes() < minutes : walks.size() < walkCount)) {
        lastWalk = {};
        g_pFirstFrames = walks.empty() ? &firstWalk : &lastWalk;
        const std::string changes = Walk(client, walks.empty());
        // The harness keeps every message that the client sends, for tests to look at; the walks look at none, and
        // what it keeps is not the game's memory.
        client.Link().ForgetSent();
        walks.push_back(Measure());
        ReportSample(Format("walk %zu after %.1f minutes", walks.size(), elapsedMinutes()), walks.back());
        // A step in the heap is put down to the part of the walk that made it.
        std::printf("    the heap's change, in MB: %s\n", changes.c_str());
        std::fflush(stdout);
    }
    g_pFirstFrames = nullptr;
    const double peak = StatusMb("VmHWM");
    client.Finish();
    ReportFigure("walks", static_cast<double>(walks.size()), Format("in %.1f minutes", elapsedMinutes()));
    for (size_t i = 0; i < firstWalk.slowest.size() && i < lastWalk.slowest.size(); ++i) {
        ReportFigure(Format("  first second of %s: slowest frame, first walk", firstWalk.slowest[i].first),
                     firstWalk.slowest[i].second, Format("ms, %.2f ms in the last", lastWalk.slowest[i].second));
    }
    PrintFigure("rss_mb", peak);
    // A short run has one walk, which is set against itself.
    const Sample& second = walks.size() > 1 ? walks[1] : walks[0];
    PrintFigure("rss_growth_mb", walks.back().residentMb - second.residentMb);
    PrintFigure("heap_mb", walks.back().heapMb);
    PrintFigure("heap_growth_mb", walks.back().heapMb - second.heapMb);
    PrintFigure("first_frame_ms", firstWalk.Worst());
}
