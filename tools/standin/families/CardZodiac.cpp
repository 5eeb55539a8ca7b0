/*
 * Answers a session's zodiac requests from one book in the server's state, which holds stars,
 * trials and sprites by player name. A sign moves along one path: LightStar lights its stars in
 * order for sprites, AcceptTrial starts its trial once all are lit, a timer turns that trial from
 * Running to Done, and FinishTrial passes the sign and pays a prize. The passed signs then decide
 * in MayCall which guardian CallGuardian accepts. A sign from a request is checked against
 * kZodiacCount before it indexes an array.
 */
#include "net/msg/Zodiac.h"

#include <map>

#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// The zodiac of the player card. Each player keeps his stars, sprites and trials here across logins; a newcomer
// starts with five trials passed, one trial done and waiting to be claimed, a constellation two stars short, and
// sprites to spend; Scorpio's trial under way and Capricorn's lit and waiting to be accepted. An accepted trial is
// done a few seconds later.
namespace {

constexpr int32_t kRefused = 1, kNotAllLit = 2;
constexpr int32_t kNewcomerSprites = 120;
constexpr int32_t kTrialPrize = 10;
constexpr uint32_t kTrialMs = 3000;
constexpr int32_t kTrialGoal = 30;

// The defaults are also the reset value: AcceptTrial assigns {} to a trial that is given up.
struct Trial {
    ZodiacTrialState state = ZodiacTrialState::NotAccepted;
    int32_t progress = 0;
};

struct Zodiac {
    ZodiacStars stars;
    std::array<Trial, kZodiacCount> trials{};

    // `lit` holds the zero-based index of the last star lit, not a count: a sign of seven stars is
    // complete at 6.
    void LightAll(size_t sign) { stars.lit[sign] = static_cast<uint8_t>(kZodiacStarCounts[sign] - 1); }
    void Pass(size_t sign) {
        LightAll(sign);
        stars.passed[sign] = 1;
        trials[sign].state = ZodiacTrialState::Passed;
    }
};

Zodiac Newcomer() {
    Zodiac zodiac;
    for (const size_t sign : {2, 3, 4, 5, 6}) zodiac.Pass(sign);
    // Stars 0 to 5 are lit, so LightStar takes star 6 next.
    zodiac.stars.lit[0] = 5;
    zodiac.LightAll(1);
    zodiac.trials[1] = {ZodiacTrialState::Done, 10};
    zodiac.LightAll(7);
    // SendTrial sends this low byte first: 9, then 2, then 1.
    zodiac.trials[7] = {ZodiacTrialState::Running, 0x00010209};
    zodiac.LightAll(9);
    zodiac.stars.sprites = kNewcomerSprites;
    return zodiac;
}

/// By nickname.
class CZodiacBook {
public:
    // Players entered here are found by Of as they stand and never get the newcomer's zodiac.
    // Their guardians fit the rule of MayCall: the first has passed every sign, the second has
    // passed sign 4.
    CZodiacBook() {
        Zodiac& moon = m_zodiacs["小月"];
        for (size_t sign = 0; sign < kZodiacCount; ++sign) moon.Pass(sign);
        moon.stars.guardian = kBigAngel;
        moon.stars.sprites = 88;
        Zodiac& wind = m_zodiacs["夜风"];
        for (const size_t sign : {0, 4, 8}) wind.Pass(sign);
        wind.stars.lit[1] = 3;
        wind.stars.guardian = 4;
        wind.stars.sprites = 35;
        m_zodiacs["糖糖"].stars.lit[11] = 2;
    }

    /// A player's own the first time: a beginner has lit no star yet, and has only the sprites to begin with.
    Zodiac& Of(const StandInPlayer& player) {
        // The entry is made at the first lookup, even when another player asks for the card. Map
        // entries stay in place as others are added, so the returned reference may be kept.
        auto [zodiac, added] = m_zodiacs.try_emplace(player.Name());
        if (added && IsBeginner(player)) zodiac->second.stars.sprites = kNewcomerSprites;
        else if (added) zodiac->second = Newcomer();
        return zodiac->second;
    }

private:
    std::map<std::string, Zodiac> m_zodiacs;
};

Zodiac& ZodiacOf(CSession& session, const StandInPlayer& player) {
    return session.Server().State<CZodiacBook>().Of(player);
}

Zodiac& OwnZodiac(CSession& session) {
    return ZodiacOf(session, PlayerOf(session));
}

void SendStars(CSession& session, const ZodiacStarsReq& request) {
    const StandInPlayer* player = PlayersOf(session).Find(request.name);
    if (!player) return session.Send(ZodiacStarsAck{.result = kRefused});
    session.Send(ZodiacStarsAck{.name = request.name, .stars = ZodiacOf(session, *player).stars});
}

void SendTrial(CSession& session, const ZodiacTrialReq& request) {
    if (request.sign >= kZodiacCount) return session.Send(ZodiacTrialAck{.result = kRefused});
    const Trial& trial = OwnZodiac(session).trials[request.sign];
    ZodiacTrialAck ack{.sign = request.sign, .state = trial.state};
    // Splits the number into bytes, lowest first, whatever the machine's byte order: a finished
    // trial's 30 goes out as 30 followed by zeros.
    for (size_t at = 0; at < ack.progress.size(); ++at)
        ack.progress[at] = static_cast<uint8_t>(static_cast<uint32_t>(trial.progress) >> (8 * at));
    session.Send(ack);
}

/// Accepting one trial gives up the one under way.
void AcceptTrial(CSession& session, const ZodiacTrialAcceptReq& request) {
    Zodiac& zodiac = OwnZodiac(session);
    if (request.sign >= kZodiacCount) return session.Send(ZodiacTrialAcceptAck{kRefused});
    if (!zodiac.stars.IsComplete(request.sign)) return session.Send(ZodiacTrialAcceptAck{kNotAllLit});
    Trial& accepted = zodiac.trials[request.sign];
    if (accepted.state == ZodiacTrialState::Passed) return session.Send(ZodiacTrialAcceptAck{kRefused});
    // The reset has to come before the new state is set: when the running trial itself is accepted
    // again, the loop would otherwise clear it.
    for (Trial& trial : zodiac.trials)
        if (trial.state == ZodiacTrialState::Running) trial = {};
    accepted = {ZodiacTrialState::Running, 0};
    // The book keeps every zodiac for as long as the server runs.
    session.Server().After(kTrialMs, session.Lifetime(), [&trial = accepted] {
        // A trial given up during the wait is back at NotAccepted, and the timer leaves it so.
        if (trial.state == ZodiacTrialState::Running) trial = {ZodiacTrialState::Done, kTrialGoal};
    });
    session.Send(ZodiacTrialAcceptAck{0});
}

// Pass moves the trial out of Done, so a second claim is refused and the prize is paid once. The
// answer's count includes the sign just passed: a newcomer who claims sign 1 goes from five to six
// and from 120 sprites to 130.
void FinishTrial(CSession& session, const ZodiacTrialFinishReq& request) {
    Zodiac& zodiac = OwnZodiac(session);
    if (request.sign >= kZodiacCount || zodiac.trials[request.sign].state != ZodiacTrialState::Done)
        return session.Send(ZodiacTrialFinishAck{.result = kRefused});
    zodiac.Pass(request.sign);
    zodiac.stars.sprites += kTrialPrize;
    session.Send(ZodiacTrialFinishAck{.value = static_cast<uint8_t>(zodiac.stars.PassedCount())});
}

void LightStar(CSession& session, const StarLightReq& request) {
    ZodiacStars& stars = OwnZodiac(session).stars;
    if (request.sign >= kZodiacCount) return session.Send(StarLightAck{.result = kRefused});
    const uint8_t lit = stars.lit[request.sign];
    // With no star lit the next is 0; with `lit` at 5 it is 6. A complete sign gives its star
    // count, which the bound below refuses.
    const int next = lit == kZodiacNone ? 0 : lit + 1;
    const int32_t cost = StarCostOf(request.sign);
    if (request.star != next || next >= kZodiacStarCounts[request.sign] || stars.sprites < cost)
        return session.Send(StarLightAck{.result = kRefused});
    stars.lit[request.sign] = request.star;
    stars.sprites -= cost;
    session.Send(StarLightAck{.sign = request.sign, .star = request.star});
}

// kZodiacNone is allowed to everyone and leaves the player without a guardian. A newcomer's five
// passed signs are one short of kSmallAngel.
bool MayCall(const ZodiacStars& stars, uint8_t what) {
    if (what == kZodiacNone) return true;
    if (what < kZodiacCount) return stars.passed[what] != 0;
    if (what == kSmallAngel) return stars.PassedCount() >= 6;
    return what == kBigAngel && stars.PassedCount() == static_cast<int>(kZodiacCount);
}

void CallGuardian(CSession& session, const CallGuardianReq& request) {
    ZodiacStars& stars = OwnZodiac(session).stars;
    if (!MayCall(stars, request.what)) return session.Send(CallGuardianAck{.result = kRefused});
    stars.guardian = request.what;
    // The guardian is held both in the book and on the player's sheet, so both are written
    // together.
    PlayerOf(session).sheet.m_byGuardian = request.what;
    session.Send(CallGuardianAck{.guardian = request.what});
}

}  // namespace

void ServeCardZodiac(CStandIn& server) {
    server.On<ZodiacStarsReq>(SendStars);
    server.On<ZodiacTrialReq>(SendTrial);
    server.On<ZodiacTrialAcceptReq>(AcceptTrial);
    server.On<ZodiacTrialFinishReq>(FinishTrial);
    server.On<StarLightReq>(LightStar);
    server.On<CallGuardianReq>(CallGuardian);
}
