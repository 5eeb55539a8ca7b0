#include <algorithm>
#include <map>

#include "base/Format.h"
#include "base/Gbk.h"

#include "net/msg/BagSpace.h"
#include "net/msg/Couple.h"
#include "net/msg/Mail.h"
#include "standin/Families.h"
#include "standin/Mailboxes.h"
#include "standin/MallStore.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

// Everyone's mailbox. A mail sent to a player lands in that box. When a player first opens the mailbox, the post
// brings a mail of every kind: plain, on letter paper, with clothes, a tool or a pet, a bill, a couple request, a
// break-up request and a ring change. (Before that the screens find nothing new, and ask nothing.)
namespace {

constexpr int32_t kNotFound = -1, kNoSuchMail = -5, kNoAttachment = -6, kBadPetName = -7;
constexpr int32_t kWrongReceiver = 1, kNotHead = -1, kDatabaseError = 1, kTooFewCoins = 4;
constexpr int32_t kFameOfBill = 5;
constexpr int32_t kSpaceCost = 1000;
constexpr uint16_t kSpaceStep = 9;
constexpr uint16_t kItemSpaceStep = 8;  ///< The item bag's space grows by a page.
constexpr uint8_t kFamilyHead = 255;
constexpr int32_t kBoyClothes = 30201, kGirlClothes = 31202, kLetterPaper = 100731, kPet = 1000001;
/// The newcomer's bills ask for the mall's price of the clothes for this long.
constexpr int16_t kBilledDays = 30;
constexpr uint8_t kPaper = 3;
constexpr uint8_t kRequestedRing = 2;
constexpr int32_t kChangedRing = 101;

/// The mall's row that sells `code` in M coins for `days`.
std::optional<ItemOffer> MallOffer(int32_t code, int16_t days) {
    for (const ItemOffer& offer : CatalogueOffers())
        if (offer.listed && offer.code == code && offer.currency == Currency::MCoins && offer.days == days)
            return offer;
    return std::nullopt;
}

void FillNewcomersBox(Mailbox& box, const StandInPlayer& player) {
    const bool boy = player.sheet.IsMale();
    const std::string suitor = boy ? "小月" : "阿峰";
    box.Add("小月", "欢迎来到Tarvio", "欢迎你！有空一起来跳舞吧。");
    box.Add("阿峰", "一封信纸上的信", "这是写在信纸上的信。", static_cast<uint8_t>(kPaper + 2));
    box.Add("小月", "送你一件衣服", "希望你喜欢。", 0,
            {boy ? kBoyClothes : kGirlClothes, boy ? "运动夹克" : "星星露脐衫", std::string(kForever)});
    box.Add("阿峰", "送你一张信纸", "用它写信吧。", 0, {kLetterPaper, "粉色信纸", std::string(kForever)});
    box.Add("小月", "送你一只伙伴", "给它起个名字吧。", 0, {kPet, "小狐狸", std::string(kForever)});
    if (const auto top = MallOffer(kGirlClothes, kBilledDays)) box.AddBill("小月", "小月请你为她支付一件衣服", *top);
    if (const auto jacket = MallOffer(kBoyClothes, kBilledDays))
        box.AddBill("阿峰", "阿峰请你为他支付一件衣服", *jacket);
    box.Add(suitor, suitor + "的情侣的宣言", "我们在一起吧！", MailKind::kFirstCouple + kRequestedRing);
    box.Add(suitor, suitor + "的解除情侣请求", "我们还是分开吧。", MailKind::kBreakUp);
    box.Add(suitor, "更换戒指的请求", "换一对新戒指吧。", static_cast<uint8_t>(kChangedRing + MailKind::kRingOffset));
}

Mailbox& BoxOf(CSession& session, const StandInPlayer& player) {
    return session.Server().State<MailOffice>().boxes[&player];
}

Mailbox& OwnBox(CSession& session) {
    return BoxOf(session, PlayerOf(session));
}

void SendList(CSession& session, const MailListReq& request) {
    Mailbox& box = OwnBox(session);
    // Only the mailbox itself asks without the zero byte.
    if (!request.zero && !std::exchange(box.welcomed, true)) FillNewcomersBox(box, PlayerOf(session));
    MailListAck ack;
    ack.mails = box.mails;
    session.Send(ack);
}

void Save(CSession& session, const MailSaveReq& request) {
    StandInPlayer& player = PlayerOf(session);
    Mailbox& box = OwnBox(session);
    MailRecord* mail = box.Find(request.id);
    if (!mail) return session.Send(MailSaveAck{request.id, kNoSuchMail});
    if (mail->attachedItem == kNoItem) return session.Send(MailSaveAck{request.id, kNoAttachment});
    const int32_t code = mail->attachedItem;
    // Kept until the save succeeds: a pet refused for its name is saved again later.
    const auto kept = box.attachments.find(request.id);
    const MailAttachment attachment = kept != box.attachments.end() ? kept->second : MailAttachment{};
    if (IsPetCode(code)) {
        if (!request.petName || request.petName->empty()) return session.Send(MailSaveAck{request.id, kBadPetName});
        AddPet(player, code, *request.petName).m_szExpiry = attachment.period;
    } else {
        const bool clothes = code < 100000;
        auto& into = clothes ? player.clothes : player.bag;
        into.push_back({.slot = static_cast<int16_t>(into.size()),
                        .code = code,
                        .count = clothes ? int16_t{1} : attachment.pieces,
                        .expiry = attachment.period,
                        .name = mail->details ? mail->details->attachmentName : ""});
    }
    box.attachments.erase(request.id);
    mail->attachedItem = kNoItem;
    if (mail->details) mail->details->attachedItem = kNoItem;
    session.Send(MailSaveAck{request.id, 0});
}

/// What a paid bill bought goes to the one who asked for it, as if he had bought it: a pet under the name that he gave
/// it, or by mail, to be named as he saves it. The fame of the purchase is the payer's.
void HandOver(CSession& session, StandInPlayer& requester, const Bill& bill) {
    const ItemOffer& offer = bill.offer;
    if (!IsPet(offer)) return PutAway(requester, offer);
    if (!bill.petName.empty()) {
        AddPet(requester, offer.code, bill.petName).m_szExpiry = PeriodOf(offer);
        return;
    }
    PostMail(session, requester, "商城", "帐单的商品", "你的帐单已有人支付，保存时给伙伴起个名字吧。",
             {offer.code, NameOf(offer), PeriodOf(offer)});
}

void AnswerBill(CSession& session, const BillAnswerReq& request) {
    StandInPlayer& player = PlayerOf(session);
    Mailbox& box = OwnBox(session);
    MailRecord* bill = box.Find(request.id);
    if (!bill || bill->Kind() != MailKind::kUnpaidBill) return session.Send(BillAnswerAck{kDatabaseError});
    const auto asked = box.bills.find(request.id);
    if (request.pay) {
        // A bill that does not say what it asks, or for whom, is not paid at all, rather than for nothing.
        StandInPlayer* requester =
            asked != box.bills.end() ? PlayersOf(session).Find(asked->second.requester) : nullptr;
        if (!requester) return session.Send(BillAnswerAck{kDatabaseError});
        const ItemOffer& offer = asked->second.offer;
        if (player.sheet.m_nMCoin < offer.price) return session.Send(BillAnswerAck{kTooFewCoins});
        player.sheet.m_nMCoin -= offer.price;
        HandOver(session, *requester, asked->second);
        player.GainFame(kFameOfBill);
    }
    if (asked != box.bills.end()) box.bills.erase(asked);
    bill->details->kind = request.pay ? MailKind::kPaidBill : MailKind::kRefusedBill;
    session.Send(BillAnswerAck{0, request.pay ? kFameOfBill : 0});
}

/// 6504 and 6510 have two forms: these answer a mail. The screens' forms answer a question that a screen was asked.
using BondAnswerBytes = TwoFormMsg<MailBondAnswerReq::kId>;
using RingAnswerBytes = TwoFormMsg<MailRingAnswerReq::kId>;

void AnswerBond(CSession& session, const BondAnswerBytes& raw) {
    if (AwaitsScreenAnswer(session, BondAnswerBytes::kId)) return;
    CByteReader reader(raw.bytes);
    const auto answer = ReadRecord<MailBondAnswerReq>(reader);
    Mailbox& box = OwnBox(session);
    StandInPlayer& player = PlayerOf(session);
    StandInPlayer* requester = PlayersOf(session).Find(answer.requester);
    if (answer.form == MailBondAnswerReq::kBreakUp) {
        // The refusal keeps the couple as it is.
        std::erase_if(box.mails, [](const MailRecord& mail) { return mail.Kind() == MailKind::kBreakUp; });
        return;
    }
    const MailRecord* mail = box.Find(answer.mailId);
    if (!mail || !requester) return;
    if (answer.accepted) {
        const auto ring = static_cast<uint8_t>(answer.kind - MailKind::kFirstCouple);
        player.sheet.m_byRing = requester->sheet.m_byRing = ring;
        player.sheet.m_szPartnerName = requester->Name();
        requester->sheet.m_szPartnerName = player.Name();
        box.Add(requester->Name(), "情侣礼物", "祝我们幸福！", 0, {kLetterPaper, "粉色信纸", std::string(kForever)});
    }
    std::erase_if(box.mails, [id = answer.mailId](const MailRecord& kept) { return kept.id == id; });
    session.Send(LoverApplyResult{answer.accepted, BondKind::Couple, kBondSuccess, requester->Name()});
}

void AnswerRingChange(CSession& session, const RingAnswerBytes& raw) {
    if (AwaitsScreenAnswer(session, RingAnswerBytes::kId)) return;
    CByteReader reader(raw.bytes);
    const auto answer = ReadRecord<MailRingAnswerReq>(reader);
    Mailbox& box = OwnBox(session);
    if (!box.Find(answer.mailId)) return;
    const bool accepted = answer.answer == MailRingAnswerReq::kAccept;
    StandInPlayer& player = PlayerOf(session);
    if (accepted) player.sheet.m_byRing = static_cast<uint8_t>(answer.ring);
    std::erase_if(box.mails, [id = answer.mailId](const MailRecord& kept) { return kept.id == id; });
    session.Send(RingChangeResult{BondKind::Couple, accepted, kBondSuccess, player.sheet.m_byRing});
}

void ExpandBag(CSession& session, const ExpandBagReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    if (sheet.m_nGCoin < kSpaceCost) return session.Send(ExpandBagAck{static_cast<int32_t>(request.space), kNotFound});
    sheet.m_nGCoin -= kSpaceCost;
    uint16_t& space = request.space == BagSpace::Items ? sheet.m_wItemSpace : sheet.m_wWardrobeSpace;
    space = static_cast<uint16_t>(space + (request.space == BagSpace::Items ? kItemSpaceStep : kSpaceStep));
    session.Send(ExpandBagAck{static_cast<int32_t>(request.space), 0, kSpaceCost, space});
}

}  // namespace

MailRecord* Mailbox::Find(int32_t id) {
    const auto found = std::ranges::find(mails, id, &MailRecord::id);
    return found == mails.end() ? nullptr : &*found;
}

int32_t Mailbox::Add(std::string sender, std::string title, std::string content, uint8_t kind) {
    return Add(std::move(sender), std::move(title), std::move(content), kind, {});
}

int32_t Mailbox::Add(std::string sender, std::string title, std::string content, uint8_t kind,
                     MailAttachment attachment) {
    const int32_t item = attachment.code;
    MailRecord& mail = mails.emplace_back();
    mail.id = nextId++;
    mail.sender = std::move(sender);
    mail.title = std::move(title);
    mail.listText = Gbk::Cut(content, MailLimit::kListText);
    mail.attachedItem = item;
    mail.details = MailDetails{.content = std::move(content),
                               .attachedItem = item,
                               .attachmentName = attachment.name,
                               .attachmentLevel = 1,
                               .kind = kind};
    if (item != kNoItem) attachments[mail.id] = std::move(attachment);
    return mail.id;
}

void Mailbox::AddBill(const std::string& from, std::string request, const ItemOffer& offer, std::string petName) {
    const std::string name = NameOf(offer);
    const std::string period = PeriodOf(offer);
    const int32_t id = Add(from, from + "的帐单", Format("%s：%s，%s %dM。", request, name, period, offer.price),
                           MailKind::kUnpaidBill, {offer.code, name, period});
    bills[id] = {from, offer, std::move(petName)};
}

void PostMail(CSession& session, StandInPlayer& to, std::string sender, std::string title, std::string content,
              MailAttachment attachment) {
    BoxOf(session, to).Add(std::move(sender), std::move(title), std::move(content), 0, std::move(attachment));
}

void PostBill(CSession& session, StandInPlayer& to, const StandInPlayer& from, const ItemOffer& offer,
              std::string petName) {
    BoxOf(session, to).AddBill(from.Name(), from.Name() + "请你为TA支付一件商品", offer, std::move(petName));
}

void ServeMail(CStandIn& server) {
    server.On<MailListReq>(SendList);
    server.On<MailReadReq>([](CSession& session, const MailReadReq& request) {
        MailRecord* mail = OwnBox(session).Find(request.id);
        if (!mail) return session.Send(MailReadAck{request.id, kNotFound});
        mail->read = true;
        session.Send(MailReadAck{mail->id, 0, mail->details});
    });
    // The mail dialog ends the request in its paper as an i32, the item bag in its card as a byte: one byte is read.
    server.On<CardMailReq>([](CSession& session, const CardMailReq& request) {
        StandInPlayer* receiver = PlayersOf(session).Find(request.receiver);
        if (!receiver) return session.Send(MailSendAck{kWrongReceiver});
        BoxOf(session, *receiver)
            .Add(PlayerOf(session).Name(), request.title, request.text,
                 std::min(request.kind, static_cast<uint8_t>(MailKind::kLastBackground)));
        session.Send(MailSendAck{0});
    });
    server.On<FamilyMailReq>([](CSession& session, const FamilyMailReq& request) {
        // The family shop's form is answered there.
        if (request.payment) return;
        session.Send(FamilyMailAck{PlayerOf(session).sheet.m_byFamilyRole == kFamilyHead ? 0 : kNotHead});
    });
    server.On<MailDeleteReq>([](CSession& session, const MailDeleteReq& request) {
        const bool removed = std::erase_if(OwnBox(session).mails,
                                           [id = request.id](const MailRecord& mail) { return mail.id == id; }) > 0;
        session.Send(MailDeleteAck{request.id, removed ? 0 : kNotFound});
    });
    server.On<MailDeleteAllReq>([](CSession& session) {
        OwnBox(session).mails.clear();
        session.Send(MailDeleteAllAck{0});
    });
    server.On<MailSaveReq>(Save);
    server.On<BillAnswerReq>(AnswerBill);
    server.On<BondAnswerBytes>(AnswerBond);
    server.On<RingAnswerBytes>(AnswerRingChange);
    server.On<ExpandBagReq>(ExpandBag);
}
