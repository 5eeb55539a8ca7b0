#include "standin/LoveHouses.h"

#include "base/Error.h"
#include "net/msg/Baby.h"
#include "net/msg/HouseSeats.h"
#include "net/msg/Link.h"
#include "net/msg/Lobby.h"
#include "net/msg/Pet.h"
#include "platform/Clock.h"
#include "standin/PlantGrowth.h"
#include "standin/Players.h"
#include "standin/Rooms.h"
#include "standin/StandIn.h"

#include <deque>

namespace {

/// The two accounts that share a house; everyone else lives with the computer housemate.
constexpr std::string_view kPairedAccounts[] = {"x", "girl-x"};

/// How often a question that waits looks whether it may be asked.
constexpr uint32_t kQuestionPollMs = 250;

/// What the love house, and every screen after the login, asks every minute, whatever the player does.
constexpr MsgId kAskedOnATimer[] = {PetStatusReq::kId, BabyStatusReq::kId, KeepAlive::kId};

/// What the housemate knows of one session's player.
struct Asking {
    struct Question {
        CMsg question;
        MsgId answeredBy;
        std::function<bool()> stillFits;
        std::function<void()> asked;
    };
    std::deque<Question> waiting;
    /// The answer to the last question, while it has not come.
    std::optional<MsgId> awaited;
    /// The request that ends a box of the server's own, while it is up.
    std::optional<MsgId> heldUntil;
    /// When a request last opened a dialog, while the player has sent nothing since.
    std::optional<uint32_t> dialogOpened;
    uint32_t lastHeard = 0;
    bool heardAny = false;
    bool walking = false;
    bool resting = false;
    bool polling = false;
};

}  // namespace

uint8_t StandInLoveHouse::ResidentOf(std::string_view name) const {
    for (uint8_t i = 0; i < kResidentCount; ++i) {
        if (residents[i] == name) return i;
    }
    return kNoResident;
}

const std::string& StandInLoveHouse::HousemateOf(std::string_view name) const {
    return residents[0] == name ? residents[1] : residents[0];
}

CHousemateQuestions::CHousemateQuestions(CStandIn& server) : m_server(server) {
    server.Received.Add([this](CSession& session, const CMsg& msg) { Hear(session, msg); });
}

void CHousemateQuestions::Hear(CSession& session, const CMsg& msg) {
    Asking& asking = session.State<Asking>();
    asking.lastHeard = Clock::Now();
    asking.heardAny = true;
    if (asking.awaited == msg.Id()) asking.awaited.reset();
    if (asking.heldUntil == msg.Id()) asking.heldUntil.reset();
    // A dialog's answer, or whatever the player does next, is the end of the dialog that the last request opened; what
    // the client asks by itself on a timer is not.
    if (std::ranges::find(kAskedOnATimer, msg.Id()) == std::end(kAskedOnATimer)) asking.dialogOpened.reset();
    if (m_opensDialog.contains(msg.Id())) asking.dialogOpened = asking.lastHeard;
    // A question of an earlier visit is answered no more: the client closed it with the house.
    if (msg.Id() == LoveHouseEnter::kId || msg.Id() == LoveHouseLeave::kId) {
        asking.awaited.reset();
        asking.heldUntil.reset();
        asking.waiting.clear();
    }
    if (msg.Id() == LoveHouseMove::kId) {
        try {
            asking.walking = msg.As<LoveHouseMove>().mode == LoveHouseMove::kStart;
        } catch (const CBadInput&) {
            asking.walking = false;
        }
        asking.resting = false;
    } else if (msg.Id() == LoveHouseRest::kId) {
        asking.resting = true;
    } else if (msg.Id() == LoveHouseStandUp::kId) {
        asking.resting = false;
    }
}

void CHousemateQuestions::Ask(CSession& session, const CMsg& question, MsgId answeredBy,
                              std::function<bool()> stillFits, std::function<void()> asked) {
    session.State<Asking>().waiting.push_back({question, answeredBy, std::move(stillFits), std::move(asked)});
    AskWhenQuiet(session);
}

void CHousemateQuestions::HoldUntil(CSession& session, MsgId endedBy) {
    session.State<Asking>().heldUntil = endedBy;
}

void CHousemateQuestions::AskWhenQuiet(CSession& session) {
    Asking& asking = session.State<Asking>();
    const uint32_t now = Clock::Now();
    const bool quiet = !asking.heardAny || now - asking.lastHeard >= kHousemateWaitsForQuietMs;
    const bool overDialog = asking.dialogOpened && now - *asking.dialogOpened < kHousemateWaitsOverDialogMs;
    const auto free = [&asking, overDialog] {
        return !asking.awaited && !asking.heldUntil && !overDialog && !asking.walking && !asking.resting;
    };
    while (!asking.waiting.empty() && quiet && free()) {
        Asking::Question next = std::move(asking.waiting.front());
        asking.waiting.pop_front();
        if (!next.stillFits()) continue;
        session.Send(next.question);
        asking.awaited = next.answeredBy;
        if (next.asked) next.asked();
    }
    if (asking.waiting.empty() || std::exchange(asking.polling, true)) return;
    m_server.After(kQuestionPollMs, session.Lifetime(), [this, &session] {
        session.State<Asking>().polling = false;
        AskWhenQuiet(session);
    });
}

StandInLoveHouse* CLoveHouses::Of(StandInPlayer& player) {
    if (player.IsComputer() || player.account.starts_with("single-")) return nullptr;
    for (StandInLoveHouse& house : m_houses) {
        if (house.ResidentOf(player.Name()) != kNoResident) return &house;
    }
    std::string housemate(StandInLoveHouse::kComputerHousemate);
    if (player.account == kPairedAccounts[0] || player.account == kPairedAccounts[1]) {
        const std::string_view other = player.account == kPairedAccounts[0] ? kPairedAccounts[1] : kPairedAccounts[0];
        housemate = m_server.State<CPlayerDirectory>().OfAccount(std::string(other)).Name();
    }
    StandInLoveHouse& house = m_houses.emplace_back();
    house.id = static_cast<int32_t>(m_houses.size()) + 500;
    // A partner of a pair who logs in first is resident 0.
    house.residents = {player.Name(), housemate};
    // Two plants to care for together, one of them ripe, and empty pots to sow. The young one is watered, sad and
    // has insects: killing them is the worm game.
    const auto setUp = [&house](size_t pot, uint8_t kind, uint8_t stage, std::array<uint8_t, 4> conditions) {
        house.garden.pots[pot] = {.kind = kind,
                                  .stage = stage,
                                  .growth = PlantGrowth::PointsOfStage(kind, house.style, stage),
                                  .conditions = conditions};
    };
    setUp(0, 3, PlantGrowth::kGrowing, {1, 1, 0, 0});
    setUp(1, 5, PlantGrowth::kRipe, {0, 0, 0, 0});
    // The largest houses have a full garden: all six pots grow something.
    if (player.account.starts_with("house3-")) {
        for (uint8_t pot = 2; pot < house.garden.pots.size(); ++pot)
            setUp(pot, static_cast<uint8_t>(pot + 4), static_cast<uint8_t>(1 + pot % 3), {0, 0, 0, 1});
    }
    return &house;
}

StandInLoveHouse* CLoveHouses::Of(CSession& session) {
    return Of(PlayerOf(session));
}

const StandInLoveHouse* CLoveHouses::Hosting(std::string_view name) const {
    const auto found = std::ranges::find_if(
        m_houses, [key = std::string(name)](const StandInLoveHouse& house) { return house.inside.contains(key); });
    return found == m_houses.end() ? nullptr : &*found;
}

void CLoveHouses::ComeIn(StandInLoveHouse& house, const std::string& name) {
    if (!house.inside.try_emplace(name).second) return;
    const StandInPlayer* player = m_server.State<CPlayerDirectory>().Find(name);
    if (player && player->IsComputer()) m_server.State<CStandInRooms>().TellLobbies(ChannelLeaveNotice{name});
}

bool CLoveHouses::GoOut(StandInLoveHouse& house, const std::string& name) {
    if (!house.inside.erase(name)) return false;
    ResidentLeft.Invoke(house, name);
    const StandInPlayer* player = m_server.State<CPlayerDirectory>().Find(name);
    if (player && player->IsComputer())
        m_server.State<CStandInRooms>().TellLobbies(ChannelArrivalNotice{player->sheet});
    return true;
}

void CLoveHouses::ToHousemate(CSession& from, const CMsg& msg) {
    StandInLoveHouse* house = Of(from);
    if (!house) return;
    StandInPlayer* housemate = PlayersOf(from).Find(house->HousemateOf(PlayerOf(from).Name()));
    if (housemate && housemate->session && house->inside.contains(housemate->Name())) housemate->session->Send(msg);
}

void CLoveHouses::DuringVisit(const StandInLoveHouse& house, const std::string& name, uint32_t ms,
                              std::function<void()> action) {
    const auto visit = house.inside.find(name);
    if (visit != house.inside.end()) m_server.After(ms, visit->second, std::move(action));
}
