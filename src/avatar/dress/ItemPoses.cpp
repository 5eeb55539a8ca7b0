/*
 * Works out which pose flags an avatar has after an item is put on. Each pose is judged by itself:
 * the pose's own item list comes first, then the exceptions for whoever is dressing, then the wing
 * slot. Flags change in place, so the order in which items go on matters.
 */
#include "avatar/dress/ItemPoses.h"

#include "avatar/CodeList.h"

namespace {

struct PoseRow {
    size_t flag;
    CodeList codes;
};

// Flag 2 has no row, so neither updating nor clearing touches it.
const PoseRow kPoses[] = {
    {0, {17697, 17698, 21141, 21142, 27683, 27684}},
    {1, {17379, 17380, 17537, 17538, 21743, 21744}},
    {3, {22434, 22435, 22964, 22965}},
    {4,
     {25348,
      26394,
      26844,
      27031,
      27910,
      27911,
      28198,
      28199,
      {28349, 28354},
      {28463, 28466},
      28479,
      28480,
      {28932, 28945}}},
    {5, {{28355, 28358}, 28473, 28474, 28948, 28949}},
    {6, {28196, 28197, 28946, 28947}},
    {7, {28345, 28346}},
    {8, {28475, 28476}},
    {9, {28477, 28478}},
    {10, {27737, 27738}},
    {11, {23982, 23983}},
    {12, {26393}},
    {13, {25247, 25248}},
    {14, {25249, 25250}},
    {15, {25347, 26843, 27030}},
    {16, {910100, 910101}},
    {17, {26207, 26208}},
    {18, {23268, 23269}},
    {19, {23314, 23315}},
};

// Keep leaves the flag as earlier items made it.
enum class Outcome { Set, Keep, Clear };

struct ExceptionRow {
    Dresser dresser;
    size_t flag;
    CodeRun codes;
    Outcome outcome;
};

// Looked at only for a code that is not in the pose's own list. A Keep row matters where the flag
// would otherwise be cleared, as for an item in the wing slot.
constexpr ExceptionRow kExceptions[] = {
    {Dresser::CreateAvatar, 4, {23877, 23878}, Outcome::Set}, {Dresser::CreateAvatar, 4, 23548, Outcome::Keep},
    {Dresser::DressAvatar, 4, {23877, 23878}, Outcome::Keep}, {Dresser::AvatarShow, 4, {23877, 23878}, Outcome::Set},
    {Dresser::AvatarShow, 7, {28383, 28384}, Outcome::Keep},  {Dresser::AvatarShow, 15, 27693, Outcome::Set},
};

Outcome OutcomeOf(const PoseRow& pose, size_t slot, int32_t code, Dresser dresser) {
    if (IsListed(pose.codes, code)) return Outcome::Set;
    for (const ExceptionRow& row : kExceptions) {
        if (row.dresser == dresser && row.flag == pose.flag && row.codes.Has(code)) return row.outcome;
    }
    // In a fitting, these two poses last only until anything else is tried on.
    const bool fleeting = dresser == Dresser::AvatarShow && (pose.flag == 0 || pose.flag == 15);
    // In AvatarShow, 27693 sets flag 15 through its exception but clears flag 0 here. For the
    // other dressers it leaves both alone, unless it goes into the wing slot.
    return slot == PartSlot::kWings || fleeting ? Outcome::Clear : Outcome::Keep;
}

}  // namespace

void UpdatePoseFlags(PoseFlags& flags, size_t slot, int32_t code, Dresser dresser) {
    for (const PoseRow& pose : kPoses) {
        const Outcome outcome = OutcomeOf(pose, slot, code, dresser);
        if (outcome != Outcome::Keep) flags[pose.flag] = outcome == Outcome::Set;
    }
}

void ClearPoseFlags(PoseFlags& flags) {
    for (const PoseRow& pose : kPoses) flags.reset(pose.flag);
}
