/*
 * Maps each screen id to a function that builds its screen. HasState and CreateState search the
 * same constant table, so an id that one accepts is an id that the other can build. Nothing is
 * cached: each successful CreateState returns a new screen, which the caller owns.
 */
#include "app/StateTable.h"

#include <algorithm>

#include "state/debug/StateAvatarView.h"
#include "state/debug/StateDbgMenu.h"
#include "state/debug/StateNote.h"
#include "state/debug/StateSceneTest.h"
#include "state/entry/StateLobbySel.h"
#include "state/entry/StateLogin.h"
#include "state/family/StateFamilyCenter.h"
#include "state/family/StateFamilyRoom.h"
#include "state/family/StateFamilyShop.h"
#include "state/hall/StateCommunityHall.h"
#include "state/house/StateCohabitHouse.h"
#include "state/house/StateMyHouse.h"
#include "state/lobby/StateLobby.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "state/play/StateGamePlayVQ.h"
#include "state/play/StateGameplay.h"
#include "state/play/StateGameplayMatch.h"
#include "state/play/StateGameplayMatchStage.h"
#include "state/play/StateReplay.h"
#include "state/play/StateReplayVQ.h"
#include "state/play/StateTeaching.h"
#include "state/room/StateMatchRoom.h"
#include "state/room/StateRoom.h"
#include "state/shop/StateShop.h"
#include "state/star/StateSuperStar.h"
#include "state/web/StateWeb.h"

namespace {

// Gives every screen class a function of one and the same type, whose address fits in a Row. The
// return converts the pointer to the base class, so State must derive from IState and have a
// default constructor.
template <class State>
std::unique_ptr<IState> Make() {
    return std::make_unique<State>();
}

// Holds a plain function pointer, so the table can be constexpr and no screen exists until `make`
// is called. Two ids may share a function, as Shop and ShopSecondEntry do: they stay distinct ids
// but build the same class.
struct Row {
    StateId id;
    std::unique_ptr<IState> (*make)();
};

// clang-format off
constexpr Row kStates[] = {
    {StateId::Login, Make<CStateLogin>},
    {StateId::LobbySel, Make<CStateLobbySel>},
    {StateId::Lobby, Make<CStateLobby>},
    {StateId::Room, Make<CStateRoom>},
    {StateId::Teaching, Make<CStateTeaching>},
    {StateId::Gameplay, Make<CStateGameplay>},
    {StateId::GameplayMatch, Make<CStateGameplayMatch>},
    {StateId::GameplayMatchStage, Make<CStateGameplayMatchStage>},
    {StateId::Replay, Make<CStateReplay>},
    {StateId::ReplayVQ, Make<CStateReplay_VQ>},
    {StateId::GamePlayVQ, Make<CStateGamePlay_VQ>},
    {StateId::MatchLobby, Make<CStateMatchLobby>},
    {StateId::MatchRoom, Make<CStateMatchRoom>},
    {StateId::MatchRoomStage, Make<CStateMatchRoom_Stage>},
    {StateId::CommunityHall, Make<CStateCommunityHall>},
    {StateId::Shop, Make<CStateShop>},
    {StateId::MyHouse, Make<CStateMyHouse>},
    {StateId::Web, Make<CStateWeb>},
    {StateId::CohabitHouse, Make<CStateCohabitHouse>},
    {StateId::ShopSecondEntry, Make<CStateShop>},
    {StateId::FamilyCenter, Make<CStateFamilyCenter>},
    {StateId::FamilyShop, Make<CStateFamilyShop>},
    {StateId::FamilyRoom, Make<CStateFamilyRoom>},
    {StateId::SuperStar, Make<CStateSuperStar>},
    {StateId::DbgMenu, Make<CStateDbgMenu>},
    {StateId::AvatarView, Make<CStateAvatarView>},
    {StateId::Note, Make<CStateNote>},
    {StateId::SceneTest, Make<CStateSceneTest>},
};
// clang-format on

}  // namespace

// Answers without building anything, which matters to a caller that only wants to know whether a
// change of screen is possible.
bool HasState(StateId id) {
    return std::ranges::any_of(kStates, [id](const Row& row) { return row.id == id; });
}

// The first matching row wins, so a second row with the same id would never be reached. A new
// screen needs a row in the table and no change here.
std::unique_ptr<IState> CreateState(StateId id) {
    for (const Row& row : kStates) {
        if (row.id == id) return row.make();
    }
    return nullptr;
}
