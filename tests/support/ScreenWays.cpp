#include "support/ScreenWays.h"

#include "dialog/refine/RefineDlg.h"
#include "drive/Harness.h"
#include "state/State.h"
#include "state/StateMgr.h"

namespace {

/// The first key-sequence mode in the song dialog's list of modes.
constexpr int kKeySequenceRow = 10;
constexpr uint32_t kMatchMs = 70'000;

/// What the player card's alchemy request will do on the screen that owns the card.
void OpenRefine() {
    CStateMgr::Get().GetCurrentState()->Open<CRefineDlg>();
}

}  // namespace

std::span<const ScreenWay> ScreenWays() {
    static const ScreenWay ways[] = {
        {"the own room", StateId::Lobby, {"createroom", "Dialog-OK"}, StateId::Room},
        {"the song choice", StateId::Lobby, {"createroom", "Dialog-OK", "songselect"}, StateId::Room},
        {"the invitation", StateId::Lobby, {"createroom", "Dialog-OK", "invite"}, StateId::Room},
        {"the results", StateId::Lobby, {"createroom", "Dialog-OK", "start"}, StateId::Gameplay, "st_ok"},
        {"the key-sequence results",
         StateId::Lobby,
         {"createroom", "Dialog-OK", "songselect", {"modelist", kKeySequenceRow}, "Dialog-OK", "start"},
         StateId::GamePlayVQ,
         "ok"},
        // The lobby's match seats the player after 20 s, and the room's countdown starts the game after 30 more.
        {"the match results", StateId::LobbySel, {"area3", "server0"}, StateId::GameplayMatch, "st_ok", kMatchMs},
        {"the stage match results",
         StateId::LobbySel,
         {"area4", "server0"},
         StateId::GameplayMatchStage,
         "ok",
         kMatchMs},
        {"the alchemy", StateId::CommunityHall, {}, StateId::CommunityHall, "win_refine", 3000, OpenRefine},
    };
    return ways;
}

bool FollowWay(CHarness& client, const ScreenWay& way) {
    client.RequestState(way.from);
    for (const WayClick& click : way.clicks) {
        client.Wait(500);
        if (click.row >= 0) client.ClickRow(click.control, click.row);
        else client.Click(click.control);
    }
    const auto isThere = [&] { return IScreens::Get().GetCurrentId() == way.screen && !IScreens::Get().IsLoading(); };
    if (!client.WaitUntil(isThere, way.reachMs)) return false;
    if (way.open) way.open();
    // A song is played to its end in about a minute of the stepped clock.
    return !way.awaited || client.WaitUntil([&] { return client.IsShown(way.awaited); }, 200000);
}
