#include "support/ScreenWays.h"

#include "drive/Harness.h"

std::span<const ScreenWay> ScreenWays() {
    static const ScreenWay ways[] = {
        {"the own room", StateId::Lobby, {"createroom", "Dialog-OK"}, StateId::Room},
        {"the song choice", StateId::Lobby, {"createroom", "Dialog-OK", "songselect"}, StateId::Room},
        {"the invitation", StateId::Lobby, {"createroom", "Dialog-OK", "invite"}, StateId::Room},
        {"the results", StateId::Lobby, {"createroom", "Dialog-OK", "start"}, StateId::Gameplay, "st_ok"},
    };
    return ways;
}

bool FollowWay(CHarness& client, const ScreenWay& way) {
    client.RequestState(way.from);
    for (const char* control : way.clicks) {
        client.Wait(500);
        client.Click(control);
    }
    const auto isThere = [&] { return IScreens::Get().GetCurrentId() == way.screen && !IScreens::Get().IsLoading(); };
    if (!client.WaitUntil(isThere, 3000)) return false;
    // A song is played to its end in about a minute of the stepped clock.
    return !way.awaited || client.WaitUntil([&] { return client.IsShown(way.awaited); }, 200000);
}
