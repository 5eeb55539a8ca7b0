#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/State.h"

/// How a screen takes its leave.
struct Departure {
    /// The text of the box that blocks the screen meanwhile; empty for a box without a panel, nothing for no box.
    std::optional<std::string> waitText = "";
    /// 0 leaves without a fade.
    uint32_t fadeMs = 1000;
    /// Ask for the next screen's background too.
    bool changeBackground = true;
    /// An effect that must have finished as well as the fade. The screen starts it.
    EffectRef<> exitEffect = {};
    /// Runs just before the request.
    std::function<void()> lastStep = {};
};

/// The base of the game's screens: a state that has a layout and leaves through a fade.
class CScreen : public IState {
public:
    /// Leaves for the star agency through the usual fade.
    void EnterStarAgency() override;
    bool IsLeaving() const override { return m_bLeaving; }

protected:
    /// Selects the UI pack for the calling thread and replaces the screen's layout.
    void LoadLayout(std::string_view path);

    /// Blocks the screen, fades to black and then asks for `next`. Only the first call counts. The next screen closes
    /// the box and fades back. Should the box give up before `next` has been asked for, the screen stays and may leave
    /// again.
    void LeaveTo(StateId next, Departure departure = {});
    /// Leaves for the web-page screen, which shows that kind of page with that query and comes back here.
    void OpenWebPage(uint8_t kind, std::string query = {}, Departure departure = {});
    /// The server has seated the player in a room, which the room data describes: on to the game room.
    void EnterJoinedRoom(Departure departure);

    /// A lobby begins in no room, knowing none of the channel's players, and fades in.
    static void EnterLobby();

private:
    void RequestWhenReady(StateId next, const Departure& departure, uint32_t serial);
    void CancelDeparture(uint32_t serial);

    bool m_bLeaving = false;
    /// Tells a departure's steps from those of one that has been given up or has asked for its screen.
    uint32_t m_nDeparture = 0;
};
