#include "net/msg/Card.h"

#include <algorithm>
#include <map>

#include "data/angel/AngelPoints.h"
#include "sample/figures/Wardrobe.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kNotFound = 1;
constexpr int32_t kSampleBoy = 1100000;

/// What only the card shows of a player, and the relations that the card's computer players have among themselves.
struct CardProfile {
    CardValues values;
    std::string spouse, intimate;
};

/// By nickname; a player the card has never been asked about gets an open profile on first use.
class CCardProfiles {
public:
    CCardProfiles() {
        Seed("小月", {.spouse = "夜风"}, 22, "上海", "10001", "双鱼座");
        Seed("夜风", {.spouse = "小月"}, 25, "北京", "10004", "天蝎座");
        Seed("阿峰", {.intimate = "美嘉"}, 19, "广州", "10002", "白羊座");
        Seed("美嘉", {.intimate = "阿峰"}, 18, "成都", "10005", "巨蟹座");
        CardProfile& hidden = Seed("阿乐", {}, 30, "深圳", "10006", "金牛座");
        hidden.values.infoOpen = false;
        hidden.values.billsRefused = hidden.values.invitesRefused = true;
        // The profile page's backgrounds: the couple's own, and the intimate friends' with its stars.
        for (const char* spouse : {"小月", "夜风"}) m_profiles[spouse].values.coupleBackground = 1;
        for (const char* intimate : {"阿峰", "美嘉"}) m_profiles[intimate].values.coupleBackground = 10;
        m_profiles["阿峰"].values.performance = 1;
    }

    CardProfile& Of(const std::string& name) {
        auto [profile, added] = m_profiles.try_emplace(name);
        if (added) profile->second.values.infoOpen = true;
        return profile->second;
    }

private:
    CardProfile& Seed(const std::string& name, CardProfile profile, uint8_t age, std::string city, std::string qq,
                      std::string constellation) {
        profile.values = {.infoOpen = true, .age = age, .city = city, .qq = qq, .constellation = constellation};
        return m_profiles[name] = std::move(profile);
    }

    std::map<std::string, CardProfile> m_profiles;
};

/// The profile and statistics pages' figures that no game changes here, which grow with the level, so that every card
/// has some to show; a beginner's have not begun to.
void AddFigures(const StandInPlayer& player, PlayerSheet& sheet, CardValues& values) {
    if (IsBeginner(player)) return;
    const int32_t level = sheet.m_wLevel;
    sheet.m_wLuck = static_cast<int16_t>(std::min(998, level * 20));
    sheet.m_nWeeklyScore = level * 25;
    // Angel points by the level, at the rank that they reach, for a player whose collection has none.
    if (sheet.m_byStepLevel == 0 && sheet.m_nStepValue == 0) {
        sheet.m_nStepValue = level * 100;
        sheet.m_byStepLevel = AngelRankReachedBy(static_cast<uint32_t>(sheet.m_nStepValue));
    }
    values.energy = {level * 7, level * 11};
    values.rapport = level * 5;
    values.miniDancerTime = level * 150;
}

/// 糖糖 keeps two pets, one of them out, and a baby: the card's view of a player with companions.
void AddCompanions(PlayerSheet& sheet) {
    const std::pair<int32_t, std::string_view> pets[] = {{kSamplePets[0], "小白"}, {kSamplePets[1], "花花"}};
    for (const auto& [kind, name] : pets) {
        CPetInfo& pet = sheet.pets.emplace_back();
        pet.m_nCode = static_cast<int32_t>(sheet.pets.size());
        pet.m_nKind = kind;
        pet.m_szName = name;
        pet.m_byLevel = 12;
        pet.m_state = sheet.pets.size() == 1 ? PetState::Carried : PetState::Resting;
    }
    sheet.m_nBabyCode = 1;
    sheet.baby = {.m_szName = "宝宝", .m_nCode = 1, .m_nKind = kSampleBoy, .m_byLevel = 3};
}

/// 夜风 has a pet out, which his wife's card tells of and his own keeps behind its button beside her.
void AddHusbandsPet(PlayerSheet& sheet) {
    CPetInfo& pet = sheet.pets.emplace_back();
    pet.m_nCode = 1;
    pet.m_nKind = kSamplePets[3];
    pet.m_szName = "闪电";
    pet.m_byLevel = 27;
    pet.m_state = PetState::Carried;
}

}  // namespace

PlayerCardAck CardOf(CSession& session, const StandInPlayer& player) {
    CCardProfiles& profiles = session.Server().State<CCardProfiles>();
    const CardProfile& profile = profiles.Of(player.Name());
    PlayerCardAck ack{.reader = PlayerOf(session).Name(), .sheet = SheetOf(player), .card = profile.values};
    PlayerSheet& sheet = ack.sheet;
    if (!player.IsComputer() || sheet.m_szPartnerName.empty()) sheet.m_szPartnerName = profile.spouse;
    if (sheet.m_szLoverName.empty()) sheet.m_szLoverName = profile.intimate;
    if (player.Name() == "糖糖" && sheet.pets.empty()) AddCompanions(sheet);
    if (player.Name() == "夜风" && sheet.pets.empty()) AddHusbandsPet(sheet);
    AddFigures(player, sheet, ack.card);
    ack.card.sendCount = sheet.m_nFlowersReceived;
    const CharmAndMvp got = CharmAndMvpOf(player);
    ack.card.charm = got.charm;
    ack.card.mvp = got.mvp;
    return ack;
}

namespace {

void SendCard(CSession& session, const PlayerCardReq& request) {
    const StandInPlayer* player = PlayersOf(session).Find(request.name);
    if (!player) return session.Send(PlayerCardAck{.result = kNotFound});
    session.Send(CardOf(session, *player));
}

/// Kept for the next card of the player; the switches say open where the card's answer says refused.
void SaveProfile(CSession& session, const ProfileSaveReq& request) {
    CardValues& values = session.Server().State<CCardProfiles>().Of(PlayerOf(session).Name()).values;
    values.billsRefused = !request.billsOpen;
    values.invitesRefused = !request.invitesOpen;
    values.infoOpen = request.infoOpen;
    values.age = request.age;
    values.city = request.city;
    values.qq = request.qq;
    values.constellation = request.constellation;
}

}  // namespace

void ServeCard(CStandIn& server) {
    server.On<PlayerCardReq>(SendCard);
    server.On<ProfileSaveReq>(SaveProfile);
}
