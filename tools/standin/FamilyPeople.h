#pragma once

#include "standin/Clans.h"

class CSession;

// What the family handlers share.

StandInClans& ClansOf(CSession& session);
/// The directory's players of the family and its own roster: the members, or the applicants.
std::vector<FamilyMember> PeopleOf(CSession& session, int32_t familyId, bool members);
/// As 7546 gives it: the count of members and the head as they are now.
FamilyRecord DetailOf(CSession& session, const FamilyRecord& family);
/// "家族长", "副族长", "管理员" or none.
std::string_view DutyTitle(uint8_t duty);
