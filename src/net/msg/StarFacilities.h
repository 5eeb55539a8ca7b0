#pragma once

#include "net/msg/StarAgency.h"

// The agency's three facilities: the academy's studies, the research room's technologies, the talent scout's
// candidates, and speeding up a facility's upgrade. A request n is answered by n + 1.

// Talent scouting.

/// A candidate that the scouts report. Attributes and growth are singing, acting and dancing.
struct ReportStar {
    std::string name;
    int32_t gender = 0;  ///< 1 male, otherwise female.
    std::array<float, 3> attr{}, growth{};
    std::array<int32_t, 4> wear{};  ///< Of head, upper clothes, lower clothes and shoes.

    void Fields(CFieldIo& io) {
        io.Text(name, kMaxStarNameBytes)(gender);
        for (size_t kind = 0; kind < attr.size(); ++kind) io(attr[kind], growth[kind]);
        io(wear);
    }
};

constexpr size_t kReportCount = 4;
using ReportStars = std::array<ReportStar, kReportCount>;

using ScoutReportsReq = EmptyMsg<63007>;

struct ScoutReportsAck {
    static constexpr MsgId kId = 63008;
    int32_t result = 0;
    int32_t batchValue = 0;  ///< Kept; the client has no use for it.
    int32_t nextBatchSeconds = 0;
    ReportStars reports{};

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(batchValue, nextBatchSeconds, reports);
    }
};

struct SignStarReq {
    static constexpr MsgId kId = 63009;
    std::string name;

    void Fields(CFieldIo& io) { io.Text(name, kMaxStarNameBytes); }
};

struct SignStarAck {
    static constexpr MsgId kId = 63010;
    int32_t result = 0;
    ReportStar star;
    int32_t id = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(star, id);
    }
};

/// The value is 1 when the player pays for the batch, 0 when the batch timer has run out.
using NewBatchReq = IntMsg<63011>;

struct NewBatchAck {
    static constexpr MsgId kId = 63012;
    static constexpr int32_t kNotYet = 2;
    int32_t result = 0;
    ReportStars reports{};         ///< With result 0.
    int32_t nextBatchSeconds = 0;  ///< With kNotYet.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(reports);
        if (result == kNotYet) io(nextBatchSeconds);
    }
};

// Studies.

enum class StudyKind : int32_t { Normal, Efficient };

struct StudyReq {
    static constexpr MsgId kId = 63023;
    StudyKind kind = StudyKind::Normal;
    int32_t hours = 0;
    std::vector<std::string> starNames;

    void Fields(CFieldIo& io) {
        io(kind, hours);
        ListOf<int32_t>(io, starNames, [](std::string& name, CFieldIo& to) { to.Text(name, kMaxStarNameBytes); });
    }
};

struct StudyAck {
    static constexpr MsgId kId = 63024;
    static constexpr int32_t kWrongKind = 1, kTooLittleMoney = 2;
    int32_t result = 0;
    StudyKind kind = StudyKind::Normal;
    int32_t starCoinsSpent = 0, mcoins = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(kind, starCoinsSpent, mcoins);
    }
};

/// A star whose study has stopped, with its experience now.
struct StoppedStudy {
    std::string starName;
    int32_t exp = 0;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(exp); }
};

struct StopStudyReq {
    static constexpr MsgId kId = 63039;
    std::string starName;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes); }
};

struct StopStudyAck {
    static constexpr MsgId kId = 63040;
    int32_t result = 0;
    StoppedStudy stopped;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(stopped);
    }
};

using StopAllStudiesReq = EmptyMsg<63041>;

struct StopAllStudiesAck {
    static constexpr MsgId kId = 63042;
    int32_t result = 0;
    std::vector<StoppedStudy> stopped;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, stopped);
    }
};

// Research.

struct ResearchReq {
    static constexpr MsgId kId = 63031;
    int32_t technology = 0;  ///< Counted from 1.
    int32_t value = 0;       ///< The first number of the technology's next level's name.

    void Fields(CFieldIo& io) { io(technology, value); }
};

struct ResearchAck {
    static constexpr MsgId kId = 63032;
    int32_t result = 0;
    int32_t technology = 0;  ///< Counted from 1.
    int32_t mcoins = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(technology, mcoins);
    }
};

using CancelResearchReq = EmptyMsg<63078>;
using CancelResearchAck = ResultMsg<63079>;

// Speeding up a facility's upgrade.

struct FacilitySpeedUpReq {
    static constexpr MsgId kId = 63068;
    FacilityKind facility = FacilityKind::TalentScout;
    int32_t option = 0;  ///< The speed-up panel's row, counted from 1.

    void Fields(CFieldIo& io) { io(facility, option); }
};

struct FacilitySpeedUpAck {
    static constexpr MsgId kId = 63069;
    static constexpr int32_t kEndedAlready = 1, kTooLittleMoney = 2;
    int32_t result = 0;
    int32_t mcoins = 0;
    int32_t remaining = 0;  ///< Seconds; 0 when the upgrade is complete.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(mcoins, remaining);
    }
};
