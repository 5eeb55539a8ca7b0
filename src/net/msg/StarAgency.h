#pragma once

#include "net/msg/Star.h"

// The star agency's company, shelves, productions, studies, research, customers and friends' agencies: the requests
// and replies that its screen reads. A request n is answered by n + 1; the dialogs keep their own pairs elsewhere.

/// The agency's facilities, and the agency itself for an upgrade.
enum class FacilityKind : int32_t { TalentScout, Academy, ResearchRoom, Agency };
constexpr size_t kFacilityCount = 3;

using CompanyInfoReq = EmptyMsg<63001>;

struct CompanyInfoAck {
    static constexpr MsgId kId = 63002;
    int32_t result = 0;
    int32_t takings = 0, level = 0, exp = 0, satisfaction = 0, evaluation = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(takings, level, exp, satisfaction, evaluation);
    }
};

// Studies.

struct StudyRow {
    std::string starName;
    int32_t hours = 0;
    int32_t remaining = 0;  ///< Seconds.
    int32_t kind = 0;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(hours, remaining, kind); }
};

using AcademyListReq = EmptyMsg<63021>;

struct AcademyListAck {
    static constexpr MsgId kId = 63022;
    int32_t result = 0;
    int32_t academyLevel = 0;
    std::vector<StudyRow> studies;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io(academyLevel), studies);
    }
};

/// Shortens a friend's star's study.
struct HelpStudyReq {
    static constexpr MsgId kId = 63025;
    std::string owner, starName;

    void Fields(CFieldIo& io) { io.Text(owner, kMaxNicknameBytes).Text(starName, kMaxStarNameBytes); }
};

struct HelpStudyAck {
    static constexpr MsgId kId = 63026;
    static constexpr int32_t kFinishedAlready = 1;
    int32_t result = 0;
    uint8_t finished = 0;  ///< Only with result 0.
    std::string starName;  ///< With results 0 and 1.

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(finished);
        if (result == 0 || result == kFinishedAlready) io.Text(starName, kMaxStarNameBytes);
    }
};

/// A friend has helped one of the player's studying stars.
struct StudyHelpedPush {
    static constexpr MsgId kId = 63028;
    static constexpr int32_t kShortened = 0, kFinished = 1;
    int32_t kind = 0;
    std::string starName;
    int32_t exp = 0;  ///< Only when the help ended the study.

    void Fields(CFieldIo& io) {
        io(kind);
        if (kind == kShortened || kind == kFinished) io.Text(starName, kMaxStarNameBytes);
        if (kind == kFinished) io(exp);
    }
};

using StudyEndedReq = NameMsg<63043, kMaxStarNameBytes>;

struct StudyEndedAck {
    static constexpr MsgId kId = 63044;
    int32_t result = 0;
    std::string starName;
    int32_t remaining = 0;
    int32_t exp = 0;  ///< Only when nothing remains.

    void Fields(CFieldIo& io) {
        io(result).Text(starName, kMaxStarNameBytes)(remaining);
        if (remaining == 0) io(exp);
    }
};

// Technologies and their research. The levels come one per technology of the technology table, in its order, so
// their number is what the reply holds between the research room's level and the last two values.

using TechnologyReq = EmptyMsg<63029>;

struct TechnologyAck {
    static constexpr MsgId kId = 63030;
    int32_t result = 0;
    int32_t researchRoomLevel = 0;
    std::vector<int32_t> levels;
    int32_t researchTech = 0;  ///< Counted from 1; 0 none.
    int32_t remaining = 0;     ///< Seconds of the research; 0 none.

    void Fields(CFieldIo& io);
};

/// A request of one int32.
template <MsgId Id>
struct IntMsg {
    static constexpr MsgId kId = Id;
    int32_t value = 0;

    void Fields(CFieldIo& io) { io(value); }
};

/// The value is the speed-up panel's row, counted from 1.
using ResearchSpeedUpReq = IntMsg<63033>;

struct ResearchSpeedUpAck {
    static constexpr MsgId kId = 63034;
    int32_t result = 0;
    int32_t mcoins = 0, remaining = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(mcoins, remaining);
    }
};

using ResearchEndedReq = EmptyMsg<63064>;

struct ResearchEndedAck {
    static constexpr MsgId kId = 63065;
    int32_t result = 0;
    int32_t remaining = 0;

    void Fields(CFieldIo& io) { io(result, remaining); }
};

// Shelves and productions. A product is a record, a film or a magazine (ProductKind).

struct ShelfRow {
    int32_t slot = 0;    ///< 0 to 9.
    int32_t starId = 0;  ///< 0: the slot is empty.
    int32_t kind = 0;
    int32_t stock = 0;

    void Fields(CFieldIo& io) { io(slot, starId, kind, stock); }
};

using StarSlotsReq = EmptyMsg<63035>;

struct StarSlotsAck {
    static constexpr MsgId kId = 63036;
    int32_t result = 0;
    std::vector<ShelfRow> shelves;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, shelves);
    }
};

struct ProductionRow {
    int32_t starId = 0;
    std::string text;  ///< Kept; the client has no use for it.
    int32_t kind = 0;
    int32_t amount = 0;
    int32_t minutes = 0;    ///< The production's whole length.
    int32_t remaining = 0;  ///< Seconds.

    void Fields(CFieldIo& io) { io(starId).Text(text, kMaxNicknameBytes)(kind, amount, minutes, remaining); }
};

using ProductionsReq = EmptyMsg<63037>;

struct ProductionsAck {
    static constexpr MsgId kId = 63038;
    int32_t result = 0;
    std::vector<ProductionRow> productions;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, productions);
    }
};

struct ProductionEndedReq {
    static constexpr MsgId kId = 63045;
    std::string owner;
    int32_t starId = 0;

    void Fields(CFieldIo& io) { io.Text(owner, kMaxNicknameBytes)(starId); }
};

struct ProductionEndedAck {
    static constexpr MsgId kId = 63046;
    int32_t result = 0;
    std::string owner;
    int32_t starId = 0, remaining = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(owner, kMaxNicknameBytes)(starId, remaining);
    }
};

/// Collects the own star's products, or steals a friend's.
struct CollectReq : ProductionEndedReq {
    static constexpr MsgId kId = 63047;
};

struct CollectAck {
    static constexpr MsgId kId = 63048;
    static constexpr int32_t kNoSuchPlayer = 1, kCollected = 2, kStolenAlready = 3, kTooFewLeft = 4, kNoShelf = 5,
                             kShelvesFull = 6;
    int32_t result = 0;
    std::string owner;
    int32_t starId = 0;
    int32_t amount = 0;  ///< Only with result 0.

    bool NamesStar() const {
        return result == 0 || result == kNoSuchPlayer || result == kCollected || result == kShelvesFull;
    }
    void Fields(CFieldIo& io) {
        io(result);
        if (NamesStar()) io.Text(owner, kMaxNicknameBytes)(starId);
        if (result == 0) io(amount);
    }
};

/// Collects although the shelves are full, throwing the products away; the value is the star's id.
using CollectAnywayReq = IntMsg<63049>;
using CollectAnywayAck = ResultValueMsg<63050, int32_t>;

/// A star of some company has started producing.
struct ProductionStartedPush {
    static constexpr MsgId kId = 63053;
    std::string owner;
    uint8_t unused = 0;
    int32_t starId = 0;
    std::string starName;
    int32_t kind = 0, amount = 0, remaining = 0;

    void Fields(CFieldIo& io) {
        io.Text(owner, kMaxNicknameBytes)(unused, starId).Text(starName, kMaxStarNameBytes)(kind, amount, remaining);
    }
};

/// `option` is the speed-up row as the manufacture dialog gives it.
struct ProductionSpeedUpReq {
    static constexpr MsgId kId = 63088;
    int32_t starId = 0, option = 0;

    void Fields(CFieldIo& io) { io(starId, option); }
};

struct ProductionSpeedUpAck {
    static constexpr MsgId kId = 63089;
    static constexpr int32_t kFinishedAlready = 3;
    int32_t result = 0;
    int32_t starId = 0, remaining = 0, mcoins = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(starId, remaining, mcoins);
        if (result == kFinishedAlready) io(starId);
    }
};

// Customers and satisfaction.

using CustomerListReq = EmptyMsg<63054>;

enum class CustomerService : int32_t { SatisfactionPoint = 1, Wish = 2 };

struct ServeCustomerReq {
    static constexpr MsgId kId = 63056;
    int32_t index = 0;
    CustomerService service = CustomerService::SatisfactionPoint;

    void Fields(CFieldIo& io) { io(index, service); }
};

struct ServeCustomerAck {
    static constexpr MsgId kId = 63057;
    int32_t result = 0;
    int32_t index = 0, progress = 0, level = 0;
    uint8_t newCustomer = 0;

    void Fields(CFieldIo& io) { io(result, index, progress, level, newCustomer); }
};

/// The company's satisfaction has changed.
struct SatisfactionPush {
    static constexpr MsgId kId = 63090;
    int32_t satisfaction = 0;

    void Fields(CFieldIo& io) { io(satisfaction); }
};

/// `offer` is 0, 1 or 2.
struct BuySatisfactionReq {
    static constexpr MsgId kId = 63092;
    uint8_t offer = 0;

    void Fields(CFieldIo& io) { io(offer); }
};

struct BuySatisfactionAck {
    static constexpr MsgId kId = 63093;
    int32_t result = 0;
    uint8_t unused = 0;
    int32_t mcoins = 0, satisfaction = 0;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(unused, mcoins, satisfaction);
    }
};

// The star list's refresh, the facilities and upgrades.

using StarRefreshReq = EmptyMsg<63058>;

struct StarRefreshAck {
    static constexpr MsgId kId = 63059;
    int32_t result = 0;
    uint8_t levelledUp = 0;
    int32_t popularity = 0, takings = 0, exp = 0;
    std::vector<ShelfRow> shelves;

    /// A refusal may come without the rest: the refresh's clock restarts on any reply.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io(levelledUp, popularity, takings, exp), shelves);
    }
};

struct FacilityRow {
    int32_t level = 0;
    int32_t remaining = 0;  ///< Seconds of the upgrade; 0 none.

    void Fields(CFieldIo& io) { io(level, remaining); }
};

using FacilitiesReq = EmptyMsg<63060>;

struct FacilitiesAck {
    static constexpr MsgId kId = 63061;
    int32_t result = 0;
    std::array<FacilityRow, kFacilityCount> facilities{};

    /// A refusal may come without the facilities: the start-up goes on with the technologies all the same.
    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io(facilities);
    }
};

struct UpgradeReq {
    static constexpr MsgId kId = 63062;
    FacilityKind what = FacilityKind::Agency;

    void Fields(CFieldIo& io) { io(what); }
};

/// The star coins spent, with result 0.
using UpgradeAck = ResultValueMsg<63063, int32_t>;

/// The facility upgrade's countdown has ended on the client's clock; the value is the facility, 0 to 2.
using FacilityEndedReq = IntMsg<63070>;

struct FacilityEndedAck {
    static constexpr MsgId kId = 63071;
    int32_t result = 0;
    int32_t facility = 0, remaining = 0;

    void Fields(CFieldIo& io) { io(result, facility, remaining); }
};

// Friends' agencies.

struct FriendCompaniesReq {
    static constexpr MsgId kId = 63066;
    static constexpr size_t kMaxFriends = 7;
    std::vector<std::string> nicknames;

    void Fields(CFieldIo& io) {
        ListOf<int32_t>(io, nicknames, [](std::string& name, CFieldIo& to) { to.Text(name, kMaxNicknameBytes); });
    }
};

struct FriendCompanyRow {
    std::string owner;
    int32_t level = 0, customerCount = 0;
    int32_t extraB = 0, extraA = 0;
    uint8_t extraC = 0, extraD = 0;
    /// The look's item codes of dress slots 1, 2, 3, 5 and 0, in that order.
    std::array<int32_t, 5> look{};
    /// Further look codes, placed by their dress kind.
    std::vector<int32_t> more;

    void Fields(CFieldIo& io) {
        io.Text(owner, kMaxNicknameBytes)(level, customerCount, extraB, extraA, extraC, extraD, look);
        ListOf<int32_t>(io, more);
    }
};

struct FriendCompaniesAck {
    static constexpr MsgId kId = 63067;
    int32_t result = 0;
    std::vector<FriendCompanyRow> companies;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, companies);
    }
};

using FriendStarsReq = NameMsg<63072>;

struct FriendStarRow {
    struct Item {
        int32_t slot = 0, itemCode = 0;
        void Fields(CFieldIo& io) { io(slot, itemCode); }
    };
    int32_t starId = 0;
    std::string name;
    int32_t level = 0, gender = 0;
    StarState state = StarState::Idle;
    int32_t kind = 0, amount = 0, remaining = 0;
    /// Worn items of dress slots 1, 2, 3, 5 and 0, in that order.
    std::array<int32_t, 5> worn{};
    std::vector<Item> more;

    void Fields(CFieldIo& io) {
        io(starId).Text(name, kMaxStarNameBytes)(level, gender, state, kind, amount, remaining, worn);
        ListOf<int32_t>(io, more);
    }
};

struct FriendStarsAck {
    static constexpr MsgId kId = 63073;
    int32_t result = 0;
    std::vector<FriendStarRow> stars;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) ListOf<int32_t>(io, stars);
    }
};

/// Sends a star to the street to sign, or calls it back.
struct StreetReq {
    static constexpr MsgId kId = 63076;
    std::string starName;
    int32_t onStreet = 0;

    void Fields(CFieldIo& io) { io.Text(starName, kMaxStarNameBytes)(onStreet); }
};

struct StreetAck {
    static constexpr MsgId kId = 63077;
    int32_t result = 0;
    std::string starName;
    StarState state = StarState::Idle;

    void Fields(CFieldIo& io) {
        io(result);
        if (result == 0) io.Text(starName, kMaxStarNameBytes)(state);
    }
};

/// The player leaves the agency's screen; no reply.
using LeaveAgencyNotice = EmptyMsg<63091>;
