/*
 * Keeps two kinds of bond, couples and intimate friends, on the players' sheets; RingOf and
 * PartnerOf pick the fields for a kind, so most steps are written once for both. Apply and
 * ChangeRing settle the matter at once with a computer player, while for a person they store the
 * question in the WeddingOffice and send it on. The reply comes back through Answer, which reads
 * it only while a question is stored, and its handler removes the question before acting. BreakUp
 * clears both sides again. Certificates, the friends' page and badges read the same sheets, with
 * titles and certificate texts kept in the office.
 */
#include <algorithm>
#include <map>

#include "data/item/BondRings.h"
#include "data/player/FriendBadges.h"
#include "net/msg/Couple.h"
#include "net/msg/Player.h"
#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"
#include "standin/Whereabouts.h"

// Lovers and intimate friends. An application to a computer player is accepted at once; one to a person puts the
// question to that person, whose screen answers. Both records change, and the applicant finds a gift in the mailbox.
// The same goes for a new ring. Certificates show the player and the lover; intimate friends have a page of their own.
namespace {

// Both Refusal's go-ahead and the result the asker gets when the question has gone through.
constexpr int32_t kPassedOn = 0;
// These codes belong to applications. BreakUp and ChangeRing reuse small negative numbers with
// other meanings: -2 is no relation in the one and no new ring in the other.
constexpr int32_t kNotSameSex = -2, kNoRing = -4, kHasPartner = -7, kNotOnline = -15, kOtherNotSingle = -17;
/// The other is in a game room: lovers are told so by one code, intimate friends by another.
constexpr int32_t kOtherInGameRoom = -18, kFriendInGameRoom = -8;
constexpr int32_t kNotTwoGirls = -19;
constexpr int32_t kNoPotion = -1, kNoRelation = -2;
constexpr int32_t kNoCertificate = 2;
constexpr int32_t kForgettingPotion = 101060;
constexpr BagPosition kToolPosition{22};
constexpr int32_t kGiftPaper = 100731;
constexpr int32_t kFriendship = 1320;
constexpr uint8_t kFriendLevel = 9, kFriendTitle = 2;

/// What a person has been asked and has yet to answer.
struct Application {
    // Kept by name and looked up again when the answer comes, since the applicant may have left by
    // then.
    std::string applicant;
    uint8_t ring = 0;
    BondKind kind = BondKind::Couple;
};
struct RingOffer {
    std::string proposer;
    uint8_t ring = 0;
    BondKind kind = BondKind::Couple;
};

// These texts stand until the player sends others.
struct Certificate {
    std::string name = "永远在一起";
    std::string content = "我们的故事从舞池开始。";
};

struct WeddingOffice {
    // The key in the first two maps is the person asked, not the one asking, so a later question
    // to the same person replaces the one before. All four maps go by the address of the player's
    // record, which must not change while an entry is in use.
    std::map<const StandInPlayer*, Application> applications;
    std::map<const StandInPlayer*, RingOffer> ringOffers;
    std::map<const StandInPlayer*, Certificate> certificates;
    std::map<const StandInPlayer*, uint8_t> titles;
};

WeddingOffice& OfficeOf(CSession& session) {
    return session.Server().State<WeddingOffice>();
}

// For intimate friends the ring lies in m_byLoverState, in spite of that field's name. A reference
// is returned so that callers can set it.
uint8_t& RingOf(StandInPlayer& player, BondKind kind) {
    return kind == BondKind::Couple ? player.sheet.m_byRing : player.sheet.m_byLoverState;
}

// An empty name means no bond of that kind. m_szLoverName holds the intimate friend; the lover is
// in m_szPartnerName.
std::string& PartnerOf(StandInPlayer& player, BondKind kind) {
    return kind == BondKind::Couple ? player.sheet.m_szPartnerName : player.sheet.m_szLoverName;
}

bool OwnsRing(const StandInPlayer& player, BondKind kind, uint8_t ring) {
    // Items that are no ring of this kind give an empty optional, which equals no number, so they
    // do not pass for ring 0.
    return std::ranges::any_of(player.bag,
                               [&](const CBagItem& item) { return BondRingOfItem(kind, item.code) == ring; });
}

/// Why the application cannot go, or kPassedOn.
int32_t Refusal(CStandIn& server, StandInPlayer& applicant, StandInPlayer* other, const LoverApplyReq& request,
                BondKind kind) {
    // Both must be online and in one channel: not one of them at home.
    if (!other || other == &applicant || !WhereIs(server, *other).InChannel()) return kNotOnline;
    // Nor is a person asked in the middle of a game room. A computer player answers at once, from anywhere.
    if (!other->IsComputer() && WhereIs(server, *other).place == Whereabouts::Place::Room)
        return kind == BondKind::Couple ? kOtherInGameRoom : kFriendInGameRoom;
    // The checks above have ruled out a null other, so both sheets can be read from here on.
    if (kind == BondKind::IntimateFriends && (applicant.sheet.IsMale() || other->sheet.IsMale())) return kNotTwoGirls;
    if (kind == BondKind::Couple && applicant.sheet.IsMale() == other->sheet.IsMale()) return kNotSameSex;
    // Only couples need the requested ring in the bag; for intimate friends Bind picks one itself.
    if (kind == BondKind::Couple && !OwnsRing(applicant, kind, request.ring)) return kNoRing;
    // The applicant's own bond is reported before the other's when both are taken.
    if (!PartnerOf(applicant, kind).empty()) return kHasPartner;
    if (!PartnerOf(*other, kind).empty()) return kOtherNotSingle;
    return kPassedOn;
}

/// The intimate friends' ring is the first of the applicant's.
uint8_t FirstRing(const StandInPlayer& player, BondKind kind) {
    // The order of the bag decides. With just the starting items of AddWeddingItems, a girl's
    // first is 26304, which is added before 26302. Without such a ring the result is 0, and the
    // bond is still made.
    for (const CBagItem& item : player.bag) {
        if (const std::optional<uint8_t> ring = BondRingOfItem(kind, item.code)) return *ring;
    }
    return 0;
}

void Bind(CSession& session, StandInPlayer& applicant, StandInPlayer& other, BondKind kind, uint8_t ring) {
    // Both sides get the same ring. For intimate friends the requested one is ignored.
    RingOf(applicant, kind) = RingOf(other, kind) = kind == BondKind::Couple ? ring : FirstRing(applicant, kind);
    PartnerOf(applicant, kind) = other.Name();
    PartnerOf(other, kind) = applicant.Name();
    // Only the applicant gets the gift, and both callers pass the applicant's session.
    PostMail(session, applicant, other.Name(), kind == BondKind::Couple ? "情侣礼物" : "密友礼物", "祝我们幸福！",
             {kGiftPaper, "粉色信纸", std::string(kForever)});
}

void Apply(CSession& session, const LoverApplyReq& request) {
    StandInPlayer& applicant = PlayerOf(session);
    const auto kind = static_cast<BondKind>(request.kind);
    // The kind comes from the request as a plain number, and a value outside the two is dropped
    // without an answer.
    if (kind != BondKind::Couple && kind != BondKind::IntimateFriends) return;
    StandInPlayer* other = PlayersOf(session).Find(request.name);
    const int32_t refusal = Refusal(session.Server(), applicant, other, request, kind);
    // The applicant hears the outcome of the checks in either case; the other's decision follows
    // later as a LoverApplyResult.
    session.Send(LoverApplyNotice{.kind = kind, .result = refusal});
    if (refusal != kPassedOn) return;
    // Refusal does not pass a null other, so the pointer can be used from here on.
    if (other->IsComputer()) {
        Bind(session, applicant, *other, kind, request.ring);
        return session.Send(LoverApplyResult{true, kind, kBondSuccess, other->Name()});
    }
    // Stored before the question is sent, because AwaitsScreenAnswer accepts an answer only while
    // this entry exists.
    OfficeOf(session).applications[other] = {applicant.Name(), request.ring, kind};
    other->session->Send(LoverApplyNotice{kind, kBondSuccess, applicant.Name(), request.ring, request.vow});
}

void AnswerApplication(CSession& session, const LoverApplyAnswer& answer) {
    StandInPlayer& player = PlayerOf(session);
    auto& applications = OfficeOf(session).applications;
    const auto asked = applications.find(&player);
    if (asked == applications.end()) return;
    // A copy, because the erase below destroys the entry. Erasing first also means that a second
    // answer finds nothing and cannot bind again.
    const Application application = asked->second;
    applications.erase(asked);
    StandInPlayer* applicant = PlayersOf(session).Find(application.applicant);
    // When the applicant has left, the answer is dropped and no bond is made, even if it was a
    // yes.
    if (!applicant || !applicant->session) return;
    // Bind gets the applicant's session and not that of the person answering, as the gift goes to
    // the applicant.
    if (answer.accepted) Bind(*applicant->session, *applicant, player, application.kind, application.ring);
    applicant->session->Send(LoverApplyResult{answer.accepted, application.kind, kBondSuccess, player.Name()});
}

void BreakUp(CSession& session) {
    StandInPlayer& player = PlayerOf(session);
    // A lover goes first; then an intimate friend.
    const BondKind kind = player.sheet.m_szPartnerName.empty() ? BondKind::IntimateFriends : BondKind::Couple;
    // The kind falls back to intimate friends when there is no lover, so an empty name here means
    // that the player has neither bond.
    if (PartnerOf(player, kind).empty()) return session.Send(BreakUpAck{kind, kNoRelation});
    const auto potion = std::ranges::find(player.bag, kForgettingPotion, &CBagItem::code);
    if (potion == player.bag.end()) return session.Send(BreakUpAck{kind, kNoPotion});
    // The potion is spent only after both checks; a refused break-up leaves it in the bag.
    player.bag.erase(potion);
    // The partner is looked up by the name on the player's sheet, so this must come before that
    // name is cleared. If the partner is not found, only the player's own side is cleared.
    if (StandInPlayer* partner = PlayersOf(session).Find(PartnerOf(player, kind))) {
        PartnerOf(*partner, kind).clear();
        RingOf(*partner, kind) = 0;
    }
    PartnerOf(player, kind).clear();
    RingOf(player, kind) = 0;
    session.Send(BreakUpAck{kind, 0});
}

void ChangeRing(CSession& session, const RingChangeReq& request) {
    constexpr int32_t kNoPartner = -1, kNoNewRing = -2, kPartnerAway = -3;
    StandInPlayer& player = PlayerOf(session);
    StandInPlayer* partner = PlayersOf(session).Find(PartnerOf(player, request.kind));
    if (!partner) return session.Send(RingChangeNotice{kNoPartner});
    if (!OwnsRing(player, request.kind, request.ring)) return session.Send(RingChangeNotice{kNoNewRing});
    if (!partner->IsOnline()) return session.Send(RingChangeNotice{kPartnerAway});
    // The asker first learns that the offer has gone through; the decision comes separately as a
    // RingChangeResult, at once from a computer player.
    session.Send(RingChangeNotice{kPassedOn});
    if (partner->IsComputer()) {
        RingOf(player, request.kind) = RingOf(*partner, request.kind) = request.ring;
        return session.Send(RingChangeResult{request.kind, true, kBondSuccess, request.ring});
    }
    // Stored under the partner, whose answer AnswerRingOffer looks up.
    OfficeOf(session).ringOffers[partner] = {player.Name(), request.ring, request.kind};
    partner->session->Send(RingChangeNotice{kBondSuccess, request.kind, request.ring});
}

void AnswerRingOffer(CSession& session, const RingChangeAnswer& answer) {
    StandInPlayer& player = PlayerOf(session);
    auto& offers = OfficeOf(session).ringOffers;
    const auto asked = offers.find(&player);
    if (asked == offers.end()) return;
    // Copied before the erase, as in AnswerApplication.
    const RingOffer offer = asked->second;
    offers.erase(asked);
    StandInPlayer* proposer = PlayersOf(session).Find(offer.proposer);
    if (!proposer || !proposer->session) return;
    // Both rings change together, or neither does on a no; the proposer gets a result in both
    // cases.
    if (answer.accepted) RingOf(player, offer.kind) = RingOf(*proposer, offer.kind) = offer.ring;
    proposer->session->Send(RingChangeResult{offer.kind, answer.accepted, kBondSuccess, offer.ring});
}

BondPartner PartnerBlock(const StandInPlayer& player) {
    BondPartner block{.name = player.Name(), .sex = player.sheet.m_bySex, .bodySize = player.sheet.m_byBodySize};
    const Outfit& base = player.sheet.m_anBasePart;
    // Four chosen parts of the base body, in the order in which they are sent; the clothes worn
    // over them follow as item codes.
    block.body = {base[1], base[2], base[3], base[5]};
    for (const CBagItem& garment : player.clothes) {
        if (garment.equipped) block.items.push_back(garment.code);
    }
    return block;
}

void SendFriendInfo(CSession& session) {
    constexpr int32_t kNoFriend = -1;
    StandInPlayer& player = PlayerOf(session);
    StandInPlayer* other = PlayersOf(session).Find(player.sheet.m_szLoverName);
    if (!other) return session.Send(IntimateInfoAck{.result = kNoFriend});
    // try_emplace adds the starting title 2 on the first look and leaves a title chosen through
    // IntimateTitleReq as it is.
    const auto title = OfficeOf(session).titles.try_emplace(&player, kFriendTitle).first->second;
    session.Send(IntimateInfoAck{.value = kFriendship,
                                 .title = title,
                                 .level = kFriendLevel,
                                 .text = "一起跳舞的好姐妹",
                                 .partner = PartnerBlock(*other)});
}

void SendCertificate(CSession& session, const CertificateReq& request) {
    StandInPlayer* owner = PlayersOf(session).Find(request.name);
    StandInPlayer* lover = owner ? PlayersOf(session).Find(owner->sheet.m_szPartnerName) : nullptr;
    // The name in the request may be anyone's, not just the sender's. A certificate of 0 means
    // that the owner has none, and a lover who cannot be found gives the same refusal.
    if (!owner || !lover || owner->certificate == 0) return session.Send(CertificateAck{.result = kNoCertificate});
    // operator[] creates the entry with the default texts for an owner who has written none.
    const Certificate& texts = OfficeOf(session).certificates[owner];
    // The ring's index is its kind: the first of its two codes.
    session.Send(CertificateAck{.number = 520000 + owner->accountId,
                                .item = owner->certificate,
                                .ring = owner->sheet.m_byRing,
                                .name = texts.name,
                                .content = texts.content,
                                .first = PartnerBlock(*owner),
                                .second = PartnerBlock(*lover)});
}

void WearBadge(CSession& session, const HonourWearReq& request) {
    constexpr int32_t kNotEarned = -1, kWornAlready = -2, kOffAlready = -3, kSlotsFull = -5;
    StandInPlayer& player = PlayerOf(session);
    // The friendship badges take up one run of ids, from kFirstFriendBadge on, one for each title
    // in kFriendTitles; the end is not included.
    const bool isFriendBadge = request.honour >= kFirstFriendBadge &&
                               request.honour < kFirstFriendBadge + static_cast<int32_t>(kFriendTitles.size());
    // Not const, because inserting can move the rows and the iterator must then be replaced by the
    // one that insert returns.
    auto row = std::ranges::find(player.honours, request.honour, &HonourRow::id);
    // Intimate friends have earned every friendship badge; other badges are earned when their progress is full.
    if (isFriendBadge && !player.sheet.m_szLoverName.empty() && row == player.honours.end())
        row = player.honours.insert(row, {request.honour, 100, 0, 1});
    // The test for a positive target keeps a row with progress 0 of 0 from counting as earned.
    const bool earned = row != player.honours.end() && row->target > 0 && row->progress >= row->target;
    // A friendship badge also needs a friend at this moment; a row left from an earlier friendship
    // is not enough.
    if (!earned || (isFriendBadge && player.sheet.m_szLoverName.empty()))
        return session.Send(HonourWearAck{kNotEarned});
    if (request.wear) {
        const auto other = std::ranges::find_if(player.honours, [&](const HonourRow& worn) {
            return worn.equipped && worn.id != request.honour && worn.id >= kFirstFriendBadge &&
                   worn.id < kFirstFriendBadge + static_cast<int32_t>(kFriendTitles.size());
        });
        if (other != player.honours.end()) return session.Send(HonourWearAck{HonourWearAck::kOtherWorn, other->id});
    }
    // Asking for the state the badge is already in changes nothing. Past this line a badge to be
    // put on is known to be off, so the count below does not include it.
    if (row->equipped == request.wear) return session.Send(HonourWearAck{request.wear ? kWornAlready : kOffAlready});
    const auto worn = std::ranges::count_if(player.honours, [](const HonourRow& shown) { return shown.equipped != 0; });
    // With three slots and three badges worn, a fourth is refused; taking one off is not held up
    // by the limit.
    if (request.wear && worn >= player.honourSlots) return session.Send(HonourWearAck{kSlotsFull});
    row->equipped = request.wear;
    session.Send(HonourWearAck{0, request.honour, request.wear});
}

/// The screens' form of an id that the mailbox answers too, read only once it is known to be theirs.
template <class Record>
void Answer(CSession& session, const TwoFormMsg<Record::kId>& raw, void (*handle)(CSession&, const Record&)) {
    // Must come before the bytes are read: the same id can carry the mailbox's form, which would
    // be misread as this record. Record is deduced from the handler that the caller passes.
    if (!AwaitsScreenAnswer(session, Record::kId)) return;
    CByteReader reader(raw.bytes);
    handle(session, ReadRecord<Record>(reader));
}

}  // namespace

// Tells whether a question of this kind is open for the player. It only looks: the entry stays
// until the handler takes it out, so it may be asked any number of times before that. Other ids
// give false.
bool AwaitsScreenAnswer(CSession& session, MsgId id) {
    WeddingOffice& office = OfficeOf(session);
    const StandInPlayer* player = &PlayerOf(session);
    if (id == LoverApplyAnswer::kId) return office.applications.contains(player);
    if (id == RingChangeAnswer::kId) return office.ringOffers.contains(player);
    return false;
}

void AddWeddingItems(StandInPlayer& player) {
    player.bag.push_back(Tool(BagPosition::Ring, 1421, 1, "草戒"));
    player.bag.push_back(Tool(BagPosition::Ring, 1423, 1, "925纯银戒"));
    // Only girls get the intimate friends' rings, as Refusal allows that bond only between two
    // girls.
    if (!player.sheet.IsMale()) {
        player.bag.push_back(Tool(BagPosition::Ring, 26304, 1, "密友草戒"));
        player.bag.push_back(Tool(BagPosition::Ring, 26302, 1, "密友925纯银戒"));
    }
    // BreakUp removes the entry, so this one potion pays for one break-up.
    player.bag.push_back(Tool(kToolPosition, kForgettingPotion, 1, "忘情水"));
}

void ServeWedding(CStandIn& server) {
    server.On<LoverApplyReq>(Apply);
    server.On<BreakUpReq>(BreakUp);
    server.On<RingChangeReq>(ChangeRing);
    server.On<IntimateInfoReq>(SendFriendInfo);
    server.On<IntimateTitleReq>([](CSession& session, const IntimateTitleReq& request) {
        // Titles count from 1, so the last valid one equals the size of the list. Result 3 refuses
        // the rest and keeps the title as it was.
        if (request.title < 1 || request.title > kFriendTitles.size()) return session.Send(IntimateTitleAck{3});
        OfficeOf(session).titles[&PlayerOf(session)] = request.title;
        session.Send(IntimateTitleAck{0, request.title});
    });
    server.On<CertificateReq>(SendCertificate);
    server.On<CertificateTextReq>([](CSession& session, const CertificateTextReq& request) {
        // Both texts are replaced at once and stored under the sender, where SendCertificate finds
        // them when that player's certificate is asked for.
        Certificate& texts = OfficeOf(session).certificates[&PlayerOf(session)];
        texts.name = request.title;
        texts.content = request.content;
        session.Send(CertificateTextAck{0});
    });
    server.On<HonourWearReq>(WearBadge);
    // The screens' answers; the mailbox's forms of the same ids are the mail family's.
    server.On<TwoFormMsg<LoverApplyAnswer::kId>>([](CSession& session, const TwoFormMsg<LoverApplyAnswer::kId>& raw) {
        // An answer to no open question is left alone by Answer, without a reply.
        Answer(session, raw, AnswerApplication);
    });
    server.On<TwoFormMsg<RingChangeAnswer::kId>>(
        [](CSession& session, const TwoFormMsg<RingChangeAnswer::kId>& raw) { Answer(session, raw, AnswerRingOffer); });
}
