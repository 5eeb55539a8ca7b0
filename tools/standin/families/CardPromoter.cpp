/*
 * Runs the card's promoter system: becoming a promoter or resigning, recruiting and dismissing
 * students, joining and leaving a promoter, and spending study points. The state is one
 * PromoterRecord per nickname, kept in the server's CPromoters, and the handlers reach the asking
 * player's record through RecordOf. Refused requests are answered before anything is changed.
 * SendRoles copies the record's roles into the player's sheet and tells the client, so it has to
 * run after the record has been updated.
 */
#include "net/msg/Lobby.h"
#include "net/msg/Promoter.h"

#include <map>

#include "standin/Families.h"
#include "standin/Players.h"
#include "standin/StandIn.h"

namespace {

constexpr int32_t kFailed = 1;
// The refusals of an application or a recruitment, as the card tells them.
constexpr int32_t kNotPromoter = 2, kNotEligible = 5, kHasPromoter = 6, kRecruitedBefore = 7;
constexpr int32_t kPointsPerStep = 500;

/// One player's place in the promoter system.
struct PromoterRecord {
    // Never true while teacher is set: BecomePromoter refuses a player who has a promoter, and
    // ApplyToPromoter refuses one who is a promoter himself.
    bool promoter = false;
    std::string teacher;  ///< The own promoter, empty for none.
    std::vector<StudentListAck::Student> students;
    // Enough for six steps of 500, with 200 left over.
    int32_t studyPoints = 3200;
};

/// By nickname. 夜风 is a promoter with a student; 小月 and 阿峰 wait to be enlisted by whoever becomes one, and
/// 美嘉 is a player still to be recruited.
class CPromoters {
public:
    CPromoters() {
        m_records["夜风"] = {.promoter = true, .students = {{"糖糖", "本周在线12小时"}}};
        // The other half of the student entry above: LeavePromoter needs the name here to find the
        // list from which to strike her. As her record exists from the start, Of does not give her
        // the two waiting students.
        m_records["糖糖"].teacher = "夜风";
    }

    // Creates the record on first use, even when the caller only wants to read it. References stay
    // valid when later calls add records, since a std::map does not move its elements;
    // ApplyToPromoter and LeavePromoter hold one record while they look up another.
    PromoterRecord& Of(const std::string& name) {
        auto [record, added] = m_records.try_emplace(name);
        // Whoever becomes a promoter finds two students waiting, so that the list has rows.
        if (added) record->second.students = {{"小月", "本周在线8小时"}, {"阿峰", "本周在线3小时"}};
        return record->second;
    }

private:
    std::map<std::string, PromoterRecord> m_records;
};

PromoterRecord& RecordOf(CSession& session) {
    return session.Server().State<CPromoters>().Of(PlayerOf(session).Name());
}

/// The sheet keeps the two bytes that the player lists show; the client hears of the change.
void SendRoles(CSession& session, const PromoterRecord& record) {
    StandInPlayer& own = PlayerOf(session);
    own.sheet.m_byPromoter = record.promoter;
    own.sheet.m_byStudent = !record.teacher.empty();
    session.Send(PromoterFlagsNotice{own.Name(), own.sheet.m_byStudent, own.sheet.m_byPromoter});
}

void BecomePromoter(CSession& session) {
    PromoterRecord& record = RecordOf(session);
    if (record.promoter || !record.teacher.empty()) return session.Send(BecomePromoterAck{kFailed});
    record.promoter = true;
    session.Send(BecomePromoterAck{});
    SendRoles(session, record);
}

// Only the role is dropped. The students stay in the record, so a player who becomes a promoter
// again finds the same list.
void ResignPromoter(CSession& session) {
    PromoterRecord& record = RecordOf(session);
    if (!record.promoter) return session.Send(ResignPromoterAck{kFailed});
    record.promoter = false;
    session.Send(ResignPromoterAck{});
    SendRoles(session, record);
}

/// The computer players answer at once: yes.
void InviteStudent(CSession& session, const InviteStudentReq& request) {
    PromoterRecord& record = RecordOf(session);
    const StandInPlayer* student = PlayersOf(session).Find(request.name);
    // The list is searched before the player is looked up, so a name already on it gets
    // kRecruitedBefore whoever it belongs to. In a fresh record that is the answer for 小月 and 阿峰,
    // who are there from the start.
    const auto known = std::ranges::find(record.students, request.name, &StudentListAck::Student::name);
    if (known != record.students.end()) return session.Send(InviteStudentAck{kRecruitedBefore});
    if (!student || student->Name() == PlayerOf(session).Name()) return session.Send(InviteStudentAck{kNotEligible});
    session.Send(InviteStudentAck{});
    record.students.push_back({student->Name(), "新学员"});
    session.Send(InviteStudentResult{.name = student->Name()});
}

void DismissStudent(CSession& session, const DismissStudentReq& request) {
    PromoterRecord& record = RecordOf(session);
    // The number of entries removed decides the answer: none means that the name was not a
    // student's, and the request fails.
    const size_t erased =
        std::erase_if(record.students, [&](const auto& student) { return student.name == request.name; });
    session.Send(DismissStudentAck{erased ? 0 : kFailed});
}

/// A promoter takes every applicant at once.
void ApplyToPromoter(CSession& session, const ApplyStudentReq& request) {
    PromoterRecord& own = RecordOf(session);
    CPromoters& promoters = session.Server().State<CPromoters>();
    if (!own.teacher.empty()) return session.Send(ApplyStudentAck{kHasPromoter});
    const StandInPlayer* promoter = PlayersOf(session).Find(request.name);
    // A player who was never asked about gets a record here with the role unset, and so counts as
    // no promoter. Applying to oneself fails too: here without the role, on the next line with it.
    if (!promoter || !promoters.Of(promoter->Name()).promoter) return session.Send(ApplyStudentAck{kNotPromoter});
    if (own.promoter) return session.Send(ApplyStudentAck{kNotEligible});
    session.Send(ApplyStudentAck{});
    own.teacher = promoter->Name();
    promoters.Of(promoter->Name()).students.push_back({PlayerOf(session).Name(), "新学员"});
    session.Send(ApplyStudentResult{.name = promoter->Name()});
}

void LeavePromoter(CSession& session) {
    PromoterRecord& record = RecordOf(session);
    if (record.teacher.empty()) return session.Send(LeavePromoterAck{kFailed});
    // The teacher's name is the key to his list, so the student is struck from it before the name
    // is cleared. The other way round, the lookup would go to a record under the empty name and
    // the old promoter would keep the student.
    std::erase_if(session.Server().State<CPromoters>().Of(record.teacher).students,
                  [&](const auto& student) { return student.name == PlayerOf(session).Name(); });
    record.teacher.clear();
    session.Send(LeavePromoterAck{});
    SendRoles(session, record);
}

void SendStudents(CSession& session) {
    const PromoterRecord& record = RecordOf(session);
    // The role decides, not the list: a fresh record already holds two students, which stay hidden
    // until the player becomes a promoter.
    if (!record.promoter) return session.Send(StudentListAck{.result = kFailed});
    session.Send(StudentListAck{.mcount = static_cast<int32_t>(record.students.size()), .students = record.students});
}

void SendOwnPromoter(CSession& session) {
    const PromoterRecord& record = RecordOf(session);
    if (record.teacher.empty()) return session.Send(OwnPromoterAck{.result = kFailed});
    // Only the promoter's name comes from the record; the figures are the same for every student.
    session.Send(OwnPromoterAck{.yesterdayPoints = 60,
                                .yesterdayHours = 3,
                                .totalPoints = 860,
                                .promoter = record.teacher,
                                .pointsFromMe = 240});
}

void ExchangePoints(CSession& session, const PointExchangeReq& request) {
    PromoterRecord& record = RecordOf(session);
    // The request counts cost in steps, not points: 3 steps take 1500, which leaves 1700 of the
    // first 3200. A second such exchange leaves 200, and then even one step is refused. The kind
    // is only checked to be 1 to 4 and does not change the price.
    const int32_t cost = request.cost * kPointsPerStep;
    if (request.kind < 1 || request.kind > 4 || request.cost < 1 || request.cost > 4 || record.studyPoints < cost)
        return session.Send(PointExchangeAck{.result = kFailed});
    record.studyPoints -= cost;
    // Answers with the balance that is left, not with the points spent.
    session.Send(PointExchangeAck{.value = record.studyPoints});
}

}  // namespace

void ServeCardPromoter(CStandIn& server) {
    server.On<BecomePromoterReq>(BecomePromoter);
    server.On<InviteStudentReq>(InviteStudent);
    server.On<DismissStudentReq>(DismissStudent);
    server.On<ResignPromoterReq>(ResignPromoter);
    server.On<ApplyStudentReq>(ApplyToPromoter);
    server.On<LeavePromoterReq>(LeavePromoter);
    server.On<StudentListReq>(SendStudents);
    server.On<OwnPromoterReq>(SendOwnPromoter);
    server.On<PointExchangeReq>(ExchangePoints);
    server.On<StudyPointsReq>(
        [](CSession& session) { session.Send(StudyPointsAck{.value = RecordOf(session).studyPoints}); });
}
