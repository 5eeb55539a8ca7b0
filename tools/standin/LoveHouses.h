#pragma once

#include <array>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>

#include "base/Delegate.h"
#include "net/Msg.h"
#include "net/msg/LoveHouse.h"

class CMsg;
class CSession;
class CStandIn;
struct StandInPlayer;

/// The computer housemate asks the player for something (a hug, a hand with the garden) only once the player has been
/// in the house a while: so long after she has come in, and the garden a little later (see CHousemateQuestions).
constexpr uint32_t kHousemateInvitesMs = 15000;
constexpr uint32_t kHousemateAsksForCareMs = kHousemateInvitesMs + 4000;
/// The computer housemate greets the player so long after she has come in, and sits down on the sofa only once the
/// greeting's bubble, which a client keeps for ten seconds, has gone: over the sofa it would run under the toolbar.
constexpr uint32_t kHousemateGreetsMs = 1500;
constexpr uint32_t kHousemateSitsMs = kHousemateGreetsMs + 10000 + 1000;
/// How long the player must have sent nothing before the housemate asks.
constexpr uint32_t kHousemateWaitsForQuietMs = 2000;
/// How long the housemate waits, at most, over a dialog that the player has opened: one that is left without a word
/// to the server (closed, or looked through) is taken to be over then.
constexpr uint32_t kHousemateWaitsOverDialogMs = 60000;

/// A love house that the stand-in keeps. Every account but the "single-" ones shares one: "x" and "girl-x" share a
/// house, everyone else lives with a computer player.
struct StandInLoveHouse {
    static constexpr std::string_view kComputerHousemate = "美嘉";

    int32_t id = 0;
    uint8_t style = 0;
    uint8_t district = 1;
    std::string date = "2026-12-01", text = "甜蜜小窝";
    HouseDecoration decoration{.type = 1, .wallpaper = 0, .effectItem = 0};
    /// Nicknames by resident number.
    std::array<std::string, kResidentCount> residents;
    PotList garden;
    bool dissolving = false;
    /// The residents who are in the house now, each with the lifetime of the visit, which ends as they go out;
    /// CLoveHouses lets them in and out.
    std::map<std::string, CLifetime> inside;

    /// kNoResident for someone who does not live here.
    uint8_t ResidentOf(std::string_view name) const;
    /// The other resident of one who lives here.
    const std::string& HousemateOf(std::string_view name) const;
};

/// The computer housemate asks one thing at a time, and only while nothing else is asked of the player: once her last
/// question has been answered, while no box of the server's own is up (a harvest's), while no dialog that a request
/// opens is up as far as the server can tell (until the player's next request, or kHousemateWaitsOverDialogMs), and
/// while the player stands still and has sent nothing for kHousemateWaitsForQuietMs (a player who clicks, walks or sits
/// is busy with something, perhaps a question of the game's own, or would have to refuse a hug). A question that waits
/// is asked as soon as that holds. Reach it as `server.State<...>()`.
class CHousemateQuestions {
public:
    explicit CHousemateQuestions(CStandIn& server);

    /// `question` for the session's player, answered by the request `answeredBy`; `stillFits` is asked at the moment
    /// of asking, and a question that no longer fits is dropped. `asked`, if any, runs as the question goes out.
    void Ask(CSession& session, const CMsg& question, MsgId answeredBy, std::function<bool()> stillFits,
             std::function<void()> asked = {});
    /// The server has just put a box of its own before the player, which the player leaves by the request `endedBy`:
    /// nothing is asked until that comes, or the player leaves the house.
    void HoldUntil(CSession& session, MsgId endedBy);
    /// The answer to `request` opens a dialog before the player (a pot's, a care's result): the housemate waits over
    /// it as the class says. The families that serve such requests tell them here as they start.
    void WaitOverDialogsOf(MsgId request) { m_opensDialog.insert(request); }

private:
    void Hear(CSession& session, const CMsg& msg);
    void AskWhenQuiet(CSession& session);

    CStandIn& m_server;
    std::set<MsgId> m_opensDialog;
};

/// The love houses, made on first use. Reach it as `server.State<CLoveHouses>()`.
class CLoveHouses {
public:
    explicit CLoveHouses(CStandIn& server) : m_server(server) {}

    /// Null for a player who lives alone.
    StandInLoveHouse* Of(StandInPlayer& player);
    /// The house of a logged-in session's player.
    StandInLoveHouse* Of(CSession& session);
    /// The house that has the resident of that name inside, if any: the computer housemate, who lives with many
    /// players, is at home in one of their houses at a time.
    const StandInLoveHouse* Hosting(std::string_view name) const;
    /// The only ways into a house and out of it. The computer housemate goes home from the lobby and comes back to it,
    /// so the lobbies see her leave and come back. `GoOut` is false for someone who was not inside.
    void ComeIn(StandInLoveHouse& house, const std::string& name);
    bool GoOut(StandInLoveHouse& house, const std::string& name);
    /// To the housemate of the session's player, if the housemate is a client inside the house.
    void ToHousemate(CSession& from, const CMsg& msg);
    /// Runs `action` `ms` from now if `name` is inside the house then on the visit of now: what a visit has the house
    /// do later is not done once it is over, nor on the next visit. Nothing for one who is not inside.
    void DuringVisit(const StandInLoveHouse& house, const std::string& name, uint32_t ms, std::function<void()> action);

    /// The player is let in, just before the house opens; the families that tell the player more first hook here.
    CDelegateList<CSession&, StandInLoveHouse&> PlayerEntering;
    /// The computer housemate has come in after the player; the families that make it act hook here.
    CDelegateList<CSession&, StandInLoveHouse&> PartnerEntered;
    /// A resident, a player or the computer housemate, has gone out of the house: what he was doing there is over.
    CDelegateList<const StandInLoveHouse&, const std::string&> ResidentLeft;

private:
    CStandIn& m_server;
    std::list<StandInLoveHouse> m_houses;
};
