#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/star/SuperStarCompanyMgr.h"

class CSuperStarData;

// The star agency's tables in the table pack, which its screen reads as it starts.

/// Its star slots.
constexpr size_t kAgencySlots = 10;

/// MingXingExpLst.txt: the experience each star level needs.
void LoadStarExpTable(CSuperStarData& data);
/// DianPuExpLst.txt: the academy's row of each star level, read into a fresh list.
void LoadShopExpTable(CSuperStarData& data);
/// CustomerName.txt.
void LoadCustomerNames(CSuperStarData& data);
/// CompanyInfo.txt, one row a line.
std::vector<CompanyLevelRow> ReadCompanyLevels();

/// TechnologyEffect.txt: per technology, the effect text of each of its levels, from level 1.
using TechnologyTexts = std::vector<std::vector<std::string>>;
TechnologyTexts ReadTechnologyEffects();
/// The entries of technologies at those levels; a level beyond a technology's texts counts as its last.
std::vector<TechEntry> TechEntriesAt(const TechnologyTexts& texts, const std::vector<int32_t>& levels);
/// The entry of technology `index` once the research of its next level has ended; nothing for a technology that the
/// texts lack.
std::optional<TechEntry> TechEntryAfterResearch(const TechnologyTexts& texts, size_t index, const TechEntry& entry);
