#include "data/family/FamilyShop.h"
#include "net/msg/Mail.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// The family shop: furniture and props bought from the player's purse or the family's treasury, and the family mail
// that the first prop sends to every member.

namespace {

constexpr uint8_t kHead = 255, kVice = 2;
constexpr int32_t kNoPermission = 1, kWrongFamily = 2, kTooPoor = 3, kLevelTooLow = 4;
constexpr int32_t kMailNoFamily = 1, kMailTooLong = 2, kMailTooPoor = -1, kMailNotManager = -3;
constexpr int32_t kFamilyMail = 601;
/// The two largest props, which a family of a lower level may not buy.
constexpr int32_t kGrandProps[] = {609, 610};
constexpr uint8_t kGrandPropLevel = 3;
constexpr size_t kMaxMailTitle = 40, kMaxMailText = 400;

/// The catalogue that the client is given.
struct ShopCatalogue {
    explicit ShopCatalogue(CStandIn& server) { ParseFamilyShop(server.ReadGameFile("FamilyShop.dat"), items); }
    FamilyShopCatalogue items;
};

/// The sender's family, when they are a formal member of one.
FamilyRecord* OwnFamily(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    if (sheet.m_szFamilyName.empty() || !sheet.m_bFamilyMember) return nullptr;
    return ClansOf(session).Find(sheet.m_nFamilyId);
}

bool MayUseTreasury(CSession& session) {
    const uint8_t duty = PlayerOf(session).sheet.m_byFamilyRole;
    return duty == kHead || duty == kVice;
}

/// Takes `price` from the purse or the treasury; false if it does not hold that much.
bool Pay(CSession& session, FamilyRecord& family, FamilyPayer payer, int32_t price) {
    int32_t& funds = payer == FamilyPayer::Treasury ? family.mCoins : PlayerOf(session).sheet.m_nMCoin;
    if (funds < price) return false;
    funds -= price;
    return true;
}

void Buy(CSession& session, const FamilyBuyReq& request) {
    FamilyRecord* family = OwnFamily(session);
    FamilyShopItem* item = FindFamilyShopItem(session.Server().State<ShopCatalogue>().items, request.code);
    if (!family || !item) return session.Send(FamilyBuyAck{kWrongFamily});
    if (request.payer == FamilyPayer::Treasury && !MayUseTreasury(session))
        return session.Send(FamilyBuyAck{kNoPermission});
    std::vector<int32_t>& owned = ClansOf(session).goods[family->id].owned;
    if (std::ranges::find(owned, request.code) != owned.end()) return session.Send(FamilyBuyAck{kWrongFamily});
    if (std::ranges::find(kGrandProps, request.code) != std::end(kGrandProps) && family->level < kGrandPropLevel) {
        return session.Send(FamilyBuyAck{kLevelTooLow});
    }
    // A sign-in board asks for the family's popularity as well as for its price.
    const bool signInBoard = FamilyArticleOfCode(request.code).section == FamilyShopSection::CheckInBoards;
    if (signInBoard && family->popularity < item->popularity) return session.Send(FamilyBuyAck{kTooPoor});
    if (!Pay(session, *family, request.payer, item->price)) return session.Send(FamilyBuyAck{kTooPoor});
    owned.push_back(request.code);
    session.Send(FamilyBuyAck{0, request.code});
}

/// The shop's form of the family mail: the mail dialog's is answered with the mailboxes.
void SendFamilyMail(CSession& session, const FamilyMailReq& request) {
    if (!request.payment) return;
    FamilyRecord* family = OwnFamily(session);
    const auto& props = session.Server().State<ShopCatalogue>().items[static_cast<size_t>(FamilyShopSection::Props)];
    if (!family || props.empty() || request.payment->prop != kFamilyMail) {
        return session.Send(FamilyMailAck{kMailNoFamily});
    }
    if (request.title.size() > kMaxMailTitle || request.content.size() > kMaxMailText) {
        return session.Send(FamilyMailAck{kMailTooLong});
    }
    const FamilyPayer payer = request.payment->payer;
    if (payer == FamilyPayer::Treasury && !MayUseTreasury(session)) return session.Send(FamilyMailAck{kMailNotManager});
    if (!Pay(session, *family, payer, props.front().price)) return session.Send(FamilyMailAck{kMailTooPoor});
    const std::string sender = PlayerOf(session).Name();
    for (const FamilyMember& member : PeopleOf(session, family->id, true)) {
        if (StandInPlayer* to = PlayersOf(session).Find(member.name)) {
            PostMail(session, *to, sender, request.title, request.content);
        }
    }
    session.Send(FamilyMailAck{0, 0, family->mCoins});
}

}  // namespace

void ServeFamilyShop(CStandIn& server) {
    server.On<FamilyBuyReq>(Buy);
    server.On<FamilyMailReq>(SendFamilyMail);
}
