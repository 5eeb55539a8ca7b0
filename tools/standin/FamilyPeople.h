#pragma once

#include "standin/Clans.h"

class CSession;

// What the family handlers share.

StandInClans& ClansOf(CSession& session);
/// The directory's players of the family and its own roster: the members, or the applicants.
std::vector<FamilyMember> PeopleOf(CSession& session, int32_t familyId, bool members);
/// As 7546 gives it: the count of members and the head as they are now.
FamilyRecord DetailOf(CSession& session, const FamilyRecord& family);
/// A purchase paid from the family's treasury, for its ledger; without a time it is now (FamilyTreasury.cpp).
void NoteFamilyPurchase(CSession& session, int32_t familyId, FamilyPurchase purchase);
/// "家族长", "副族长", "管理员" or none.
std::string_view DutyTitle(uint8_t duty);
