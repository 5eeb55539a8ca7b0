#pragma once

#include "2DControl/dialog/DlgBase.h"
#include "2DControl/dialog/DropDown.h"
#include "net/msg/RoomTypes.h"

/// The kind of room that a player wants to be put into.
struct QuickEnterChoice {
    struct Modes {
        RoomMode room;
        PlayMode play;
    };

    std::optional<ModeFamily> game = {};  ///< Nothing for any room at all.
    std::optional<Modes> modes = {};      ///< Nothing for any room of the game.
};

/// Asks for a game and a mode within it. The screen looks for the room.
class CQuickEnterDlg final : public CDlgBase {
public:
    CQuickEnterDlg();

    bool IsConfirmed() const { return m_bConfirmed; }
    const QuickEnterChoice& GetChoice() const { return m_choice; }

private:
    void Load() override;
    void Update() override;
    void OnGameModeChosen(int index);
    void OnNotesModeChosen(int index);

    CDropDown m_games{*this}, m_notes{*this};
    QuickEnterChoice m_choice;
    /// The notes list picks among the chart games' modes; before any game is picked its one entry stands for them all.
    bool m_bChartModes = true;
    bool m_bConfirmed = false;
};
