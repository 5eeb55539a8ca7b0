#pragma once

#include <map>
#include <vector>

#include "avatar/dress/DressRecords.h"
#include "data/player/DressInfo.h"

/// Records by item code. Looking one up never changes the table, so any thread may.
template <class Record>
class CDressTable {
public:
    /// An empty record for a code that is not listed.
    const Record& operator[](int32_t code) const {
        const Record* record = Find(code);
        return record ? *record : m_absent;
    }
    const Record* Find(int32_t code) const {
        const auto found = m_records.find(code);
        return found == m_records.end() ? nullptr : &found->second;
    }
    const std::map<int32_t, Record>& GetRecords() const { return m_records; }
    void Set(int32_t code, Record record) { m_records[code] = std::move(record); }

private:
    std::map<int32_t, Record> m_records;
    Record m_absent;
};

/// A star costume that is on sale.
struct StarCostume {
    int32_t code = 0;
    std::string name;
    int32_t slot = 0;  ///< 0 hair, 1 coat, 2 pants, 3 shoes, 4 face, 5 hand.
    int32_t price = 0;
    int32_t catalogueId = 0;
};

/// Owns the tables that say which files draw an item. They are filled once, at start-up, and only read after that.
struct CDressTables final : CSingleton<CDressTables>, IDressInfo {
    using CSingleton<CDressTables>::Get;
    using CSingleton<CDressTables>::TryGet;

    /// Reads all six files. One that is missing leaves its table empty, and the result is then false.
    bool Load();
    int32_t GetPartKind(int32_t code) const override { return dress[code].partKind; }
    PetPart GetPetPart(int32_t code) const override { return {pet[code].partKind, pet[code].petKind}; }
    int32_t GetStarCostumeCode(int32_t productId) const override;

    CDressTable<DressRecord> dress;
    CDressTable<CompanionDressRecord> pet, baby, angel;
    CDressTable<StarDressRecord> star;
    CDressTable<PetHeadEarRecord> petHeadEar;
    std::vector<StarCostume> maleStarCostumes, femaleStarCostumes;  ///< Main thread, or a screen's loader.
};

inline const CDressTable<DressRecord>& GetDressTable() {
    return CDressTables::Get().dress;
}
inline const CDressTable<CompanionDressRecord>& GetPetDressTable() {
    return CDressTables::Get().pet;
}
inline const CDressTable<CompanionDressRecord>& GetBabyDressTable() {
    return CDressTables::Get().baby;
}
inline const CDressTable<CompanionDressRecord>& GetAngelDressTable() {
    return CDressTables::Get().angel;
}
inline const CDressTable<StarDressRecord>& GetStarDressTable() {
    return CDressTables::Get().star;
}
inline const CDressTable<PetHeadEarRecord>& GetPetHeadEarTable() {
    return CDressTables::Get().petHeadEar;
}

/// Lists anew, by code, the star costumes that the item catalogue has.
void BuildStarCostumeLists();
inline const std::vector<StarCostume>& GetMaleStarCostumes() {
    return CDressTables::Get().maleStarCostumes;
}
inline const std::vector<StarCostume>& GetFemaleStarCostumes() {
    return CDressTables::Get().femaleStarCostumes;
}
/// These two give 0 if there is no such costume.
int32_t FindStarCostumeCode(int32_t catalogueId);
int32_t FindStarCostumeCatalogueId(int32_t code);
/// By item code or catalogue id; empty if there is none.
std::string GetStarCostumeName(int32_t number);
