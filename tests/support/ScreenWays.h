#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "system/Screens.h"

class CHarness;

/// A click on a control or, with a row, on that row of a list; or on a place that is no control, such as the hall's
/// dance place, once a control has come; or on a control that the screen keeps hidden, which is shown for the click.
struct WayClick {
    WayClick(const char* control, int row = -1) : control(control), row(row) {}
    WayClick(Point at, const char* once) : control(once), at(at) {}
    static WayClick Hidden(const char* control) {
        WayClick click(control);
        click.hidden = true;
        return click;
    }
    /// A right click on a row of a list, which opens a menu.
    static WayClick RightRow(const char* control, int row) {
        WayClick click(control, row);
        click.right = true;
        return click;
    }
    /// A right click on a control, or a double click.
    static WayClick Right(const char* control) {
        WayClick click(control);
        click.right = true;
        return click;
    }
    static WayClick Double(const char* control) {
        WayClick click(control);
        click.twice = true;
        return click;
    }
    /// A click on an edit box, then the text typed into it in place of what it held.
    static WayClick Typed(const char* control, const char* text) {
        WayClick click(control);
        click.typed = text;
        return click;
    }
    /// A click once another control has come and what slides in with it has had its time.
    static WayClick After(const char* shown, uint32_t waitMs, const char* control) {
        WayClick click(control);
        click.after = shown;
        click.waitMs = waitMs;
        return click;
    }

    const char* control = nullptr;
    int row = -1;
    std::optional<Point> at;
    bool hidden = false;
    bool right = false;
    bool twice = false;
    const char* typed = nullptr;
    const char* after = nullptr;
    uint32_t waitMs = 500;
};

/// A screen, or a dialog of it, that a request alone does not give as a player meets it: where the way begins, the
/// controls clicked on the way, the screen it ends on, how long it may take to get there (a match's countdown is half
/// a minute), a control that comes in time there and, for a dialog that no control of the game opens yet, what opens it
/// on the screen that the way ends on. The tests that try every screen under bad input also take these ways. A way that
/// only some players can take names an account of theirs.
struct ScreenWay {
    const char* name;
    StateId from;
    std::vector<WayClick> clicks;
    StateId screen;
    const char* awaited = nullptr;
    uint32_t reachMs = 3000;
    void (*open)() = nullptr;
    const char* account = nullptr;
    /// Files that the way needs in the client's installation, written before it sets out, as an earlier game would
    /// have left them.
    void (*prepare)() = nullptr;
};

/// The account that takes the way: its own, else the test's `usual` one.
inline const char* AccountFor(const ScreenWay* way, const char* usual) {
    return way && way->account ? way->account : usual;
}

/// The own room, made in the lobby, where the master's controls are enabled; the dialogs that only they open; the
/// mailbox at the hall's dance place, past the reward notice that greets a newcomer there; the
/// results of a game played to its end, of a key-sequence game, and of the games that the matches of the match
/// channels and of the stage match start; the puzzle pieces and the item bag, open over the hall's room list; the
/// alchemy from the own card's button; the rights game, from the hall's hidden button;
/// the carnival of the hall's play zone, and the angels' gift showcase, angel dialog and wish list that it leads to;
/// the hall's first daily task and its award exchange; the rank reward, on the hall until the web screen opens it; the
/// baby dialog from the own entry of the lobby's player menu; the player card from the lobby's player menu, with its
/// rights page, its outfit bag or its statistics open, and the own card from the hall's room list, with its point
/// exchange, its achievements, its skills, its student application or its promoter window open; the zodiac board of the
/// own card and its trial window; the cheer band of the own room's item button; the wedding hall's two dialogs and the
/// couple certificate; the item mall from the hall's shop panel, and each of its purchase and gift dialogs by what
/// opens it on a page of the grid. Also the rainbow tasks that the carnival asks for; the own house's growth wings,
/// wardrobe, television, music player and plant choice by its buttons, its plant care once the player has sown, and its
/// harvest and harvest draw, opened there as a ripe plant would; the love house from the hall's home panel, and its
/// decoration dialog, information and photo booth by its buttons. Also the world boss's notice as the hall's first
/// entry shows it and as the server's news of the boss opens it, the own card's monster handbook, the partner team that
/// a newcomer founds from the hall's room list, and the love-house choice of the hall's home panel, as a player who
/// lives alone; the family shop's room preview, pay window and family mail, reached from the family room; the family
/// room, entered from the family centre's list, the notice editor that its button opens there for the head and the vice
/// head, and the sign-in board, treasury and message board that its placed pieces open and the badge exchange of its
/// button; the event enquiry of the hall's room list. Also the star agency's academy, research room and talent scout,
/// by their buttons on the agency's screen. Also the lobby's room creation, quick way in, room password, room
/// information, options, friend adding and friend notice; the security password that a purchase of the mall asks for; a
/// care's result in the own house; a call card. Also a member's title, from the roster's menu of a family's head; the
/// result of a friend's plant watered from the own house's grow panel; the photo frame of a partner game's replay, from
/// the house's television; the parting dialog of a garment split in the wardrobe; the own house's flower game, which a
/// tree grown until it wants cheering up leads to, and the love house's worm game, by the care dialog of its young
/// plant. Also the angels' wish pool and wish gift list, the loudspeaker of the hall's chat, a pet
/// outing's finds, the play-time notice, the star academy's upgrade sped up, and the login's token and matrix card.
std::span<const ScreenWay> ScreenWays();

/// The screens that a request alone gives, then every way, for the tests that try them all under bad input. With
/// TARVIO_WAYS set to names of ways, joined by commas, only the ways whose names contain one of them.
std::vector<std::pair<StateId, const ScreenWay*>> BadInputRuns();
/// Letters and digits of `text`, with one '_' for each run of anything else: a name that a parameterised test can take.
std::string TestNameOf(std::string_view text);
/// The test name of the run at `index` of BadInputRuns: the way's, or the screen's number.
std::string BadInputRunName(size_t index);

/// On a client that has logged in: requests the first screen and takes the way. False if it did not end on its screen.
bool FollowWay(CHarness& client, const ScreenWay& way);
