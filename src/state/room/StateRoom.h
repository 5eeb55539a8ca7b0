#pragma once

#include "state/room/RoomScreen.h"

/// The game room: up to six players and their spectators choose a song, a stage, a mode and teams; the master starts
/// once the others are ready.
class CStateRoom final : public CRoomScreen {
public:
    CStateRoom();

private:
    void BindPanel() override;
    void RefreshButtons() override;
    void ShowRoomSettings() override;
    void OnSongSelectButton();
};
