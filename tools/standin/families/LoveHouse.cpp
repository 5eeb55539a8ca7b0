#include "net/msg/LoveHouse.h"
#include "net/msg/Chat.h"
#include "standin/Families.h"
#include "standin/HousePhotos.h"
#include "standin/LoveHouses.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// Coming into the love house and leaving it, its facts, its disbanding and its decoration, and the housemate's chat.
// The computer housemate comes in a little after the player, greets them, and goes when the player says goodbye. She
// lives with many players but is at home with one at a time: while she is in another house she does not come.

namespace {

constexpr int32_t kNoHouse = -1;
constexpr int32_t kAlreadyApplied = -3, kNoneApplied = -2;
constexpr int32_t kStyleTaken = -2;
constexpr uint32_t kHousemateArrivesMs = 3000;
/// What makes the computer housemate leave.
constexpr std::string_view kFarewells[] = {"再见", "bye"};

/// The house's type by the account: "house2-" and "house3-" accounts have the larger houses.
uint8_t HouseTypeOf(const StandInPlayer& player) {
    if (player.account.starts_with("house2-")) return 2;
    if (player.account.starts_with("house3-")) return 3;
    return 1;
}

StandInLoveHouse* HouseOf(CSession& session) {
    StandInLoveHouse* house = session.Server().State<CLoveHouses>().Of(session);
    if (house) house->decoration.type = HouseTypeOf(PlayerOf(session));
    return house;
}

/// The photo that the booth took last, or the one that the house came with.
HousePhoto PhotoOf(CSession& session) {
    if (const HousePhoto* kept = session.Server().State<CHousePhotos>().Find(PlayerOf(session))) return *kept;
    HousePhoto photo;
    photo.present = 1;
    photo.host.position = {-12, 0, 0};
    photo.partner.position = {12, 0, 0};
    photo.partner.mirrored = true;
    photo.host.sex = PlayerOf(session).sheet.m_bySex;
    photo.partner.sex = photo.host.sex == kFemale ? kMale : kFemale;
    return photo;
}

void Housemate(CSession& session, StandInLoveHouse& house, const std::string& name) {
    StandInPlayer* housemate = PlayersOf(session).Find(name);
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    if (!housemate || houses.Hosting(name)) return;
    houses.ComeIn(house, name);
    session.Send(LoveHousePartnerEnter{house.ResidentOf(name), SheetOf(*housemate)});
    houses.PartnerEntered.Invoke(session, house);
    // A line of the house is for those inside: one who went out meanwhile would read it in another place's chat. Her
    // visit ends with the player's, so one greeting is said on each.
    houses.DuringVisit(house, name, kHousemateGreetsMs, [&session, name] {
        session.Send(HouseChatNotice{{name, "欢迎回家！今天也一起照顾小屋吧。"}});
    });
}

void Enter(CSession& session) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return session.Send(LoveHouseEnterReply{.result = kNoHouse});
    const StandInPlayer& player = PlayerOf(session);
    const std::string& mateName = house->HousemateOf(player.Name());
    StandInPlayer* mate = PlayersOf(session).Find(mateName);

    LoveHouseEnterReply reply{.style = house->style,
                              .text = house->text,
                              .decoration = house->decoration,
                              .district = house->district,
                              .ownIndex = house->ResidentOf(player.Name()),
                              .garden = house->garden};
    const bool mateInside = mate && !mate->IsComputer() && house->inside.contains(mateName);
    if (mateInside) {
        reply.partnerPresent = true;
        reply.partnerIndex = house->ResidentOf(mateName);
        reply.partner = SheetOf(*mate);
    }
    // The computer housemate is never inside before the player.
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    houses.GoOut(*house, std::string(StandInLoveHouse::kComputerHousemate));
    houses.ComeIn(*house, player.Name());
    session.Server().State<CLoveHouses>().PlayerEntering.Invoke(session, *house);
    session.Send(reply);
    if (mateInside) {
        mate->session->Send(LoveHousePartnerEnter{house->ResidentOf(player.Name()), SheetOf(player)});
        return;
    }
    if (!mate || !mate->IsComputer()) return;
    houses.DuringVisit(*house, player.Name(), kHousemateArrivesMs,
                       [&session, house, mateName] { Housemate(session, *house, mateName); });
}

void Inform(CSession& session) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return session.Send(LoveHouseInfoReply{});
    const StandInPlayer& player = PlayerOf(session);
    LoveHouseInfoReply reply{.houseId = house->id,
                             .information = {.district = house->district,
                                             .type = house->decoration.type,
                                             .date = house->date,
                                             .text = house->text,
                                             .roommate = house->HousemateOf(player.Name()),
                                             .closed = 0,
                                             .word = 0},
                             .photo = PhotoOf(session)};
    session.Send(reply);
}

/// The one who goes, out of the house; the one who stays is told.
void GoOut(CSession& session) {
    if (session.Account().empty()) return;
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return;
    const std::string& name = PlayerOf(session).Name();
    CLoveHouses& houses = session.Server().State<CLoveHouses>();
    if (!houses.GoOut(*house, name)) return;
    houses.ToHousemate(session, LoveHousePartnerLeave{house->ResidentOf(name)});
    houses.GoOut(*house, std::string(StandInLoveHouse::kComputerHousemate));
}

void Leave(CSession& session) {
    GoOut(session);
    session.Send(LoveHouseLeaveReply{0});
}

void Dissolve(CSession& session) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return session.Send(LoveHouseDissolveReply{kNoHouse});
    session.Send(LoveHouseDissolveReply{std::exchange(house->dissolving, true) ? kAlreadyApplied : 0});
}

void CancelDissolve(CSession& session) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return session.Send(LoveHouseCancelDissolveReply{kNoHouse});
    session.Send(LoveHouseCancelDissolveReply{std::exchange(house->dissolving, false) ? 0 : kNoneApplied});
}

/// The style ids are the items' codes; the house's type stays as the account has it.
void Decorate(CSession& session, const LoveHouseDecorate& request) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return session.Send(LoveHouseDecorateReply{kNoHouse});
    HouseDecoration decoration = house->decoration;
    if (request.styleIds[1] != 0) decoration.wallpaper = request.styleIds[1];
    if (request.styleIds[2] != 0) decoration.effectItem = request.styleIds[2];
    if (decoration.wallpaper == house->decoration.wallpaper && decoration.effectItem == house->decoration.effectItem)
        return session.Send(LoveHouseDecorateReply{kStyleTaken});
    house->decoration = decoration;
    session.Send(LoveHouseDecorateReply{0, decoration});
    LoveHouseDecorateNotice notice;
    static_cast<HouseDecoration&>(notice) = decoration;
    session.Server().State<CLoveHouses>().ToHousemate(session, notice);
}

void Chat(CSession& session, const HouseChatReq& request) {
    StandInLoveHouse* house = HouseOf(session);
    if (!house) return;
    const HouseChatNotice line{{PlayerOf(session).Name(), request.line}};
    session.Send(line);
    session.Server().State<CLoveHouses>().ToHousemate(session, line);

    const std::string computer(StandInLoveHouse::kComputerHousemate);
    const bool farewell = std::ranges::any_of(
        kFarewells, [&](std::string_view word) { return request.line.find(word) != std::string::npos; });
    if (!farewell || !house->inside.contains(computer)) return;
    session.Send(HouseChatNotice{{computer, "那我先出去一下，待会儿见！"}});
    session.Server().State<CLoveHouses>().GoOut(*house, computer);
    session.Send(LoveHousePartnerLeave{house->ResidentOf(computer)});
}

}  // namespace

void ServeLoveHouse(CStandIn& server) {
    server.On<LoveHouseEnter>(Enter);
    server.On<LoveHouseInfo>(Inform);
    server.On<LoveHouseLeave>(Leave);
    server.On<LoveHouseDissolve>(Dissolve);
    server.On<LoveHouseCancelDissolve>(CancelDissolve);
    server.On<LoveHouseDecorate>(Decorate);
    server.On<HouseChatReq>(Chat);
    server.Left.Add(GoOut);
}
