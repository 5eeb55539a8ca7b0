/*
 * Answers the client's requests to found, join, run and leave families; each handler sends its ack
 * on the session that asked. A person's standing is kept either on the sheet of a directory player
 * or as an entry in the family record's members or applicants, and FindPerson hides which behind a
 * PersonRef. On a sheet, an empty family name means no family, a name without m_bFamilyMember a
 * pending application, and both together membership. Apply, AnswerApplication and LeaveFamily move
 * a sheet between these states. Handlers that change a family first resolve the sender with
 * OwnFamily and test the duty, and alter nothing when they refuse.
 */
#include "base/Gbk.h"
#include "standin/Families.h"
#include "standin/FamilyPeople.h"
#include "standin/StandIn.h"

// What the family centre asks of the server: founding, joining and leaving families, their data, duties and titles.

namespace {

// Expel compares these as numbers, so a higher duty must keep the larger value.
constexpr uint8_t kHead = 255, kVice = 2, kManager = 1, kMember = 0;
constexpr size_t kMaxTitleBytes = 12;
constexpr int32_t kDefaultCapacity = 20;

/// One person of a family: a player of the directory, or one of the family's own roster.
struct PersonRef {
    // At most one pointer is set; both null means that nobody was found. They point into the live
    // directory or roster, so an outsider must not be used once its roster has had entries added
    // or erased.
    PlayerSheet* sheet = nullptr;
    FamilyMember* outsider = nullptr;

    explicit operator bool() const { return sheet || outsider; }
    // Needs a reference that was found: with both pointers null this would dereference the null
    // outsider.
    uint8_t Duty() const { return sheet ? sheet->m_byFamilyRole : outsider->duty; }
    void SetDuty(uint8_t duty) const {
        if (sheet) sheet->m_byFamilyRole = duty;
        else outsider->duty = duty;
    }
};

// The directory is searched before the roster, so a player hides a roster entry of the same name.
// The member flag picks formal members or applicants in both places, and a person in the other
// state is not found.
PersonRef FindPerson(CSession& session, FamilyRecord& family, std::string_view name, bool member) {
    for (StandInPlayer& player : PlayersOf(session).All()) {
        PlayerSheet& sheet = player.sheet;
        if (sheet.m_nFamilyId == family.id && !sheet.m_szFamilyName.empty() && sheet.m_bFamilyMember == member &&
            sheet.m_szName == name) {
            return {&sheet, nullptr};
        }
    }
    auto& roster = member ? family.members : family.applicants;
    const auto found = std::ranges::find(roster, name, &FamilyMember::name);
    return found != roster.end() ? PersonRef{nullptr, &*found} : PersonRef{};
}

// Serves quitting, expulsion, a refused application and a cancelled one alike. It resets the sheet
// only; the family record is left to the caller.
void LeaveFamily(PlayerSheet& sheet) {
    sheet.m_szFamilyName.clear();
    sheet.m_nFamilyId = 0;
    sheet.m_byFamilyRole = kMember;
    sheet.m_bFamilyMember = false;
    sheet.m_wFamilyEmblem = -1;
}

/// The sender's family, when they are a formal member of one.
FamilyRecord* OwnFamily(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    // An applicant's sheet already carries the family's name and id, so the flag must be tested
    // too, or applicants would count as members.
    if (sheet.m_szFamilyName.empty() || !sheet.m_bFamilyMember) return nullptr;
    return ClansOf(session).Find(sheet.m_nFamilyId);
}

// Means something only beside a non-null OwnFamily, since applicants and players without a family
// have duty 0 as well, the same as kMember.
uint8_t OwnDuty(CSession& session) {
    return PlayerOf(session).sheet.m_byFamilyRole;
}

void Found(CSession& session, const FamilyFoundReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    StandInClans& clans = ClansOf(session);
    // Badges from 50 up are refused: 49 passes, 50 gives -1.
    if (request.name.empty() || request.badge >= 50) return session.Send(FamilyFoundAck{-1});
    if (clans.FindByName(request.name)) return session.Send(FamilyFoundAck{-2});
    const int32_t id = clans.NextId();
    clans.families.push_back({.name = request.name,
                              .leader = sheet.m_szName,
                              .slogan = request.slogan,
                              .introduction = request.introduction,
                              .emblem = request.badge,
                              .capacity = kDefaultCapacity,
                              .id = id,
                              .level = 1});
    // The founder is its head.
    sheet.m_szFamilyName = request.name;
    sheet.m_nFamilyId = id;
    sheet.m_byFamilyRole = kHead;
    sheet.m_bFamilyMember = true;
    sheet.m_wFamilyEmblem = static_cast<int16_t>(request.badge);
    session.Send(FamilyFoundAck{0});
}

void Quit(CSession& session) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    FamilyRecord* family = OwnFamily(session);
    if (!family) return session.Send(FamilyQuitAck{-3});
    if (sheet.m_byFamilyRole == kHead) {
        // The head dismisses the family, which must have nobody else left.
        if (PeopleOf(session, family->id, true).size() > 1) return session.Send(FamilyQuitAck{-4});
        // The id is copied into the lambda because erase_if moves records while it runs, so
        // reading it through the family pointer could give another family's id. The pointer is not
        // to be used after this.
        std::erase_if(ClansOf(session).families, [id = family->id](const FamilyRecord& f) { return f.id == id; });
    }
    LeaveFamily(sheet);
    session.Send(FamilyQuitAck{0});
}

void Apply(CSession& session, const FamilyApplyReq& request) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    // A pending application fills the family name too, so a player can't apply to a second family
    // before the first application is settled.
    if (!sheet.m_szFamilyName.empty()) return session.Send(FamilyApplyAck{1});
    const FamilyRecord* family = ClansOf(session).FindByName(request.name);
    if (!family) return session.Send(FamilyApplyAck{2});
    sheet.m_szFamilyName = family->name;
    sheet.m_nFamilyId = family->id;
    sheet.m_byFamilyRole = kMember;
    sheet.m_bFamilyMember = false;
    session.Send(FamilyApplyAck{0});
}

void CancelApplication(CSession& session) {
    PlayerSheet& sheet = PlayerOf(session).sheet;
    if (sheet.m_szFamilyName.empty()) return session.Send(FamilyCancelApplyAck{2});
    if (sheet.m_bFamilyMember) return session.Send(FamilyCancelApplyAck{1});
    LeaveFamily(sheet);
    session.Send(FamilyCancelApplyAck{0});
}

void Expel(CSession& session, const FamilyExpelReq& request) {
    FamilyRecord* family = OwnFamily(session);
    const uint8_t own = OwnDuty(session);
    if (!family || own == kMember) return session.Send(FamilyExpelAck{-1});
    const PersonRef target = FindPerson(session, *family, request.name, true);
    if (!target) return session.Send(FamilyExpelAck{-2});
    // Only someone of a lower duty; the head outranks everyone.
    if (own != kHead && target.Duty() >= own) return session.Send(FamilyExpelAck{-1});
    if (target.sheet) LeaveFamily(*target.sheet);
    else std::erase_if(family->members, [&](const FamilyMember& m) { return m.name == request.name; });
    session.Send(FamilyExpelAck{0, request.name});
}

void AnswerApplication(CSession& session, const FamilyApplicationReq& request) {
    FamilyRecord* family = OwnFamily(session);
    if (!family || OwnDuty(session) == kMember) return session.Send(FamilyApplicationAck{-1});
    const PersonRef applicant = FindPerson(session, *family, request.name, false);
    if (!applicant) return session.Send(FamilyApplicationAck{0, request.approve});
    // Only approval needs a free place. With a capacity of 20 and 20 people in, approval gives -3
    // and the application stays pending, while a refusal still goes through.
    if (request.approve && PeopleOf(session, family->id, true).size() >= family->capacity) {
        return session.Send(FamilyApplicationAck{-3});
    }
    if (applicant.sheet) {
        // Apply has already written the name, id and duty, so the flag alone completes the
        // membership.
        if (request.approve) applicant.sheet->m_bFamilyMember = true;
        else LeaveFamily(*applicant.sheet);
    } else {
        // Copied before the erase, as the outsider points into the very list that loses the entry.
        FamilyMember person = *applicant.outsider;
        std::erase_if(family->applicants, [&](const FamilyMember& m) { return m.name == request.name; });
        if (request.approve) family->members.push_back(person);
    }
    session.Send(FamilyApplicationAck{1, request.approve});
}

// Reserves nothing, so Found looks the name up again.
void NameCheck(CSession& session, const FamilyNameCheckReq& request) {
    const bool free = !request.name.empty() && !ClansOf(session).FindByName(request.name);
    session.Send(FamilyNameCheckAck{free ? 0 : -1});
}

void FoundCheck(CSession& session) {
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    if (sheet.m_szFamilyName.empty()) return session.Send(FamilyFoundCheckAck{0});
    session.Send(FamilyFoundCheckAck{sheet.m_bFamilyMember ? -3 : -5});
}

// Only gives the answer. The handler of the same request in FamilyRoom.cpp records the player in
// the room under the same condition, open or own family, so the two must change together.
void EnterRoom(CSession& session, const FamilyEnterRoomReq& request) {
    const FamilyRecord* family = ClansOf(session).Find(request.familyId);
    if (!family) return session.Send(FamilyEnterRoomAck{-3});
    const PlayerSheet& sheet = PlayerOf(session).sheet;
    const bool own = sheet.m_bFamilyMember && sheet.m_nFamilyId == family->id;
    session.Send(FamilyEnterRoomAck{family->open || own ? 0 : -5});
}

void SaveInfo(CSession& session, const FamilySaveInfoReq& request) {
    FamilyRecord* family = OwnFamily(session);
    if (!family || (OwnDuty(session) != kHead && OwnDuty(session) != kVice)) return session.Send(FamilySaveInfoAck{-1});
    // All three fields are overwritten together, so an empty slogan or introduction in the request
    // clears the stored one.
    family->open = request.open;
    family->introduction = request.introduction;
    family->slogan = request.slogan;
    session.Send(FamilySaveInfoAck{0});
}

void SaveNotice(CSession& session, const FamilyNoticeReq& request) {
    FamilyRecord* family = OwnFamily(session);
    if (!family || (OwnDuty(session) != kHead && OwnDuty(session) != kVice)) return session.Send(FamilyNoticeAck{-1});
    // The text of the notice arrives in the request's name field.
    family->notice = request.name;
    session.Send(FamilyNoticeAck{0});
}

/// A manager is made or unmade by the head and the vice head; a vice head only by the head.
template <class Ack>
void ChangeDuty(CSession& session, bool appoint, const std::string& name, bool viceHead) {
    FamilyRecord* family = OwnFamily(session);
    const uint8_t own = OwnDuty(session);
    const bool allowed = own == kHead || (!viceHead && own == kVice);
    const PersonRef target = family ? FindPerson(session, *family, name, true) : PersonRef{};
    if (!allowed || !target) return session.Send(Ack{-2});
    // Duties move one step at a time. Appointing a vice head takes a manager from 1 to 2, so a
    // plain member must become manager first; dismissing one goes from 2 back to 1. A target with
    // any other duty gives -2.
    const uint8_t from = viceHead ? (appoint ? kManager : kVice) : (appoint ? kMember : kManager);
    const uint8_t to = viceHead ? (appoint ? kVice : kManager) : (appoint ? kManager : kMember);
    if (target.Duty() != from) return session.Send(Ack{-2});
    target.SetDuty(to);
    if (target.outsider) target.outsider->title = DutyTitle(to);
    session.Send(Ack{0});
}

void ChangeTitle(CSession& session, const FamilyTitleReq& request) {
    FamilyRecord* family = OwnFamily(session);
    if (!family || OwnDuty(session) != kHead) return session.Send(FamilyTitleAck{-2});
    if (request.title.size() > kMaxTitleBytes) return session.Send(FamilyTitleAck{-1});
    const PersonRef target = FindPerson(session, *family, request.name, true);
    if (target.outsider) target.outsider->title = request.title;
    session.Send(FamilyTitleAck{0, request.title});
}

void TransferHead(CSession& session, const FamilyHeadTransferReq& request) {
    FamilyRecord* family = OwnFamily(session);
    if (!family || OwnDuty(session) != kHead) return session.Send(FamilyHeadTransferAck{-2});
    const PersonRef heir = FindPerson(session, *family, request.name, true);
    // This also stops heads from naming themselves, since their own duty is 255 and not 2; the two
    // duty changes below thus fall on different people.
    if (!heir || heir.Duty() != kVice) return session.Send(FamilyHeadTransferAck{-3});
    heir.SetDuty(kHead);
    if (heir.outsider) heir.outsider->title = DutyTitle(kHead);
    PlayerOf(session).sheet.m_byFamilyRole = kMember;
    // The record keeps the leader's name apart from the duties, so both have to change together.
    family->leader = request.name;
    session.Send(FamilyHeadTransferAck{0});
}

}  // namespace

void ServeFamilyCentre(CStandIn& server) {
    server.On<FamilyFoundCheckReq>(FoundCheck);
    server.On<FamilyFoundReq>(Found);
    server.On<FamilyQuitReq>(Quit);
    server.On<FamilyApplyReq>(Apply);
    server.On<FamilyCancelApplyReq>(CancelApplication);
    server.On<FamilyExpelReq>(Expel);
    server.On<FamilyApplicationReq>(AnswerApplication);
    server.On<FamilyNameCheckReq>(NameCheck);
    server.On<FamilyEnterRoomReq>(EnterRoom);
    server.On<FamilySaveInfoReq>(SaveInfo);
    server.On<FamilyNoticeReq>(SaveNotice);
    // Manager and vice head requests share ChangeDuty; the template argument picks the ack that
    // the client waits for, and the last argument the pair of duties.
    server.On<FamilyManagerReq>([](CSession& session, const FamilyManagerReq& request) {
        ChangeDuty<FamilyManagerAck>(session, request.appoint, request.name, false);
    });
    server.On<FamilyViceHeadReq>([](CSession& session, const FamilyViceHeadReq& request) {
        ChangeDuty<FamilyViceHeadAck>(session, request.appoint, request.name, true);
    });
    server.On<FamilyTitleReq>(ChangeTitle);
    server.On<FamilyHeadTransferReq>(TransferHead);
}
