#include <cstdio>

#include "base/Error.h"
#include "bench/Figures.h"
#include "data/house/CohabitHouseData.h"
#include "drive/Script.h"
#include "net/msg/HouseResidents.h"
#include "platform/Clock.h"
#include "scene/actor/SceneActor.h"
#include "standin/LoveHouses.h"
#include "state/StateMgr.h"

namespace {

/// The largest house, whose six pots the stand-in has planted; the computer housemate comes in after the player.
constexpr std::string_view kAccount = "house3-bench";
constexpr int kHouseFrames = 600;
constexpr uint32_t kSettledMs = 1500;

/// Into the love house from the hall's home panel, as a player goes, past its help.
void EnterLoveHouse(CHarness& client) {
    EnterHall(client, kAccount);
    client.Click("hallrank");
    client.Expect("the home entry", [&] { return client.IsShown("Apply_Pop2"); });
    client.Click("Apply_Pop2");
    client.Expect(
        "the home panel", [&] { return client.IsShown("Intohouse"); }, 10'000);
    client.Click("Intohouse");
    client.WaitState(StateId::CohabitHouse);
    client.Expect("the help", [&] { return client.IsShown("helpColse"); });
    client.Click("helpColse");
}

/// The housemate comes in a little after the player, and later may ask for a hug and for care together: the player
/// declines what she asks. A full run waits her questions out, so that no box stands over the measured frames; a
/// question that comes later still is declined in the frame that shows it.
void WaitForHousemate(CHarness& client) {
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    const uint32_t entered = Clock::Now();
    const auto stay = static_cast<uint32_t>(CountFor(kHousemateAsksForCareMs + kHousemateComesMs, 0));
    const auto bothIn = [&] { return house.m_apResident[0] && house.m_apResident[1]; };
    while (!bothIn() || Clock::Now() - entered < stay) {
        if (Clock::Now() - entered >= kHousemateComesMs && !bothIn())
            ThrowError("MeasureLoveHouse", "The housemate did not come in");
        if (!DeclineQuestion(client)) client.Step();
    }
}

/// Each resident with a pet and a baby out and an elf called.
void CallCompanions(CHarness& client) {
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        const CPetInfo pet{.m_szName = "毛球", .m_nKind = 1000122, .m_state = PetState::Carried, .m_byLevel = 5};
        client.Push(ResidentPetNotice{.resident = resident, .id = 880001 + resident, .record = pet});
        client.Push(ResidentBabyNotice{
            .resident = resident, .id = 880011 + resident, .record = {.m_szName = "小米", .m_nKind = 1100001}});
        client.Push(ResidentElfNotice{.resident = resident, .kind = static_cast<uint8_t>(12 + resident)});
    }
    client.Wait(kSettledMs);
    const CCohabitHouseData& house = CCohabitHouseData::Get();
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        if (!house.m_apResident[resident]) ThrowError("MeasureLoveHouse", "Resident %d is not in", resident);
    }
}

}  // namespace

void MeasureLoveHouse() {
    const std::unique_ptr<CScript> script = RealClockScript();
    CHarness& client = script->Client();
    EnterLoveHouse(client);
    WaitForHousemate(client);
    CallCompanions(client);
    ShotIfAsked(client);

    MeasureScreenFrames(client, CountFor(kHouseFrames, kShortRunFrames), "love house", "love_house", [&] {
        if (!DeclineQuestion(client)) client.Step();
    });
}
