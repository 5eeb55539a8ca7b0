#include "state/common/Screen.h"

#include "2DControl/QelUIMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/Room.h"
#include "state/common/BGSceneMgr.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"

void CScreen::LoadLayout(std::string_view path) {
    SelectPack(kUiPack);
    CQelUIMgr::Get().LoadScreenLayout(path);
}

void CScreen::EnterLobby() {
    CRoomData::Get().ResetRoom();
    CPlayerInfoMgr::Get().ClearPlayers();
    CPlayerInfoMgr::Get().LoadTables();
    CQelUIMgr::Get().FadeBack();
}

namespace {

struct ScreenName {
    StateId id;
    std::string_view name;
};

constexpr ScreenName kScreenNames[] = {
    {StateId::MatchLobby, "match lobby"},  {StateId::Room, "game room"},
    {StateId::Shop, "item mall"},          {StateId::MyHouse, "house"},
    {StateId::Web, "web pages"},           {StateId::FamilyCenter, "family centre"},
    {StateId::FamilyRoom, "family room"},  {StateId::FamilyShop, "family shop"},
    {StateId::CohabitHouse, "love house"}, {StateId::SuperStar, "star agency"},
};

std::string_view NameOf(StateId id) {
    const auto row = std::ranges::find(kScreenNames, id, &ScreenName::id);
    return row != std::end(kScreenNames) ? row->name : "screen";
}

}  // namespace

void CScreen::LeaveTo(StateId next, Departure departure) {
    if (m_bLeaving) return;
    // A request for an id that has no screen would leave the client with none.
    if (!IScreens::Get().HasScreen(next)) return NotBuiltYet(NameOf(next));
    m_bLeaving = true;
    if (departure.waitText) ShowWaiting(*departure.waitText);
    if (departure.fadeMs > 0) CQelUIMgr::Get().FadeOut(departure.fadeMs);
    RequestWhenReady(next, departure);
}

void CScreen::EnterStarAgency() {
    LeaveTo(StateId::SuperStar, {.fadeMs = 1000});
}

void CScreen::EnterJoinedRoom(Departure departure) {
    if (IScreens::Get().HasScreen(StateId::Room)) return LeaveTo(StateId::Room, std::move(departure));
    // With no screen to show the room on, the seat is given back.
    Send(LeaveRoomReq{});
    CRoomData::Get().ResetRoom();
    NotBuiltYet("game room");
}

void CScreen::RequestWhenReady(StateId next, const Departure& departure) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    const bool fading = departure.fadeMs > 0 && ui.IsFading() && !ui.IsFadeDone();
    if (fading || !departure.exitEffect.HasEnded()) {
        return After(0, [this, next, departure] { RequestWhenReady(next, departure); });
    }
    if (departure.lastStep) departure.lastStep();
    if (departure.changeBackground) RequestScreen(next);
    else IScreens::Get().RequestState(next);
}
