#pragma once

#include "state/room/RoomScreen.h"
#include "system/config/SongInfo.h"

/// The game room: up to six players and their spectators choose a song, a stage, a mode and teams; the master starts
/// once the others are ready.
class CStateRoom final : public CRoomScreen {
public:
    CStateRoom();

private:
    void BindPanel() override;
    void RefreshButtons() override;
    void ShowRoomSettings() override;
    void OpenSongDialog();
};

/// The songs that a game of men against women draws from: those of the room's list that last no longer than
/// 150 seconds at its difficulty.
std::vector<int32_t> PairSongCandidates(const SongList& songs, uint8_t difficulty);
