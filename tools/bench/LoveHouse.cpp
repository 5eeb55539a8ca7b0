#include <cstdio>

#include "base/Error.h"
#include "bench/Figures.h"
#include "data/house/CohabitHouseData.h"
#include "drive/Script.h"
#include "net/msg/HouseResidents.h"
#include "scene/actor/SceneActor.h"
#include "state/StateMgr.h"

namespace {

/// The largest house, whose six pots the stand-in has planted; the computer housemate comes in after the player.
constexpr std::string_view kAccount = "house3-bench";
constexpr int kHouseFrames = 600;
constexpr uint32_t kSettledMs = 1500;

/// Into the love house from the hall's home panel, as a player goes, and until the housemate has come in and her
/// two questions are answered.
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
    // The hug, then the care together.
    for (int question = 0; question < 2; ++question) {
        client.Expect(
            "the housemate's question", [&] { return client.IsShown("Dialog-No"); }, 15'000);
        client.Click("Dialog-No");
        client.Wait(300);
    }
}

/// Each resident with a pet and a baby out and an elf called.
void CallCompanions(CHarness& client) {
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        const CPetInfo pet{.m_szName = "豆豆", .m_nKind = 1000122, .m_state = PetState::Carried, .m_byLevel = 5};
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
    CallCompanions(client);
    ShotIfAsked(client);

    MeasureScreenFrames(client, kHouseFrames, "love house", "love_house");
}
