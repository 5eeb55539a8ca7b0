/*
 * Fills the item tables from the text files of a pack and answers look-ups on star costumes. Load
 * goes through each file line by line, has a maker function turn the line into a record and stores
 * it under its code. BuildStarCostumeLists then joins the star table with the item catalogue, so
 * both must be filled before it runs. The look-ups at the end search only the two lists that it
 * makes, and find nothing until then.
 */
#include "avatar/dress/DressTables.h"

#include "base/Gbk.h"
#include "data/DataTables.h"
#include "data/shop/ItemInfoMgr.h"
#include "system/files/Pack.h"

namespace {

/// In the order of the costume slots.
constexpr std::string_view kCostumeWords[] = {"hair", "coat", "pant", "shoes", "face", "hand"};

template <class ReadLine>
bool ReadTable(std::string_view file, ReadLine readLine) {
    // A missing file and one that cannot be read end the same way, with false. Lines that readLine
    // turns down do not count as a failure.
    const auto lines = PackFileExists(file) ? ReadPackLines(file) : std::nullopt;
    if (!lines) return false;
    for (const std::string& line : *lines) readLine(line);
    return true;
}

/// A line that is not a code and a name is a comment.
template <class Record, class MakeRecord>
bool LoadDressTable(std::string_view file, CDressTable<Record>& table, MakeRecord makeRecord) {
    return ReadTable(file, [&](std::string_view line) {
        const std::vector<std::string_view> words = Gbk::Tokens(line);
        const auto number = words.size() < 2 ? std::nullopt : ParseInt(words[0]);
        // A number too big for 32 bits is dropped here, as the cast below would turn it into some
        // other code.
        if (!number || !std::in_range<int32_t>(*number)) return;
        const auto code = static_cast<int32_t>(*number);
        // MakeDressRecord needs the code as well as the name, so it takes the second branch. If a
        // code is listed twice, the later line replaces the earlier one.
        if constexpr (std::is_invocable_v<MakeRecord, std::string_view>) table.Set(code, makeRecord(words[1]));
        else table.Set(code, makeRecord(code, words[1]));
    });
}

template <class Matches>
StarCostume FindStarCostume(Matches matches) {
    for (const auto* list : {&GetMaleStarCostumes(), &GetFemaleStarCostumes()}) {
        // The men's list is searched first, and within a list the first match wins.
        if (const auto found = std::find_if(list->begin(), list->end(), matches); found != list->end()) return *found;
    }
    return {};
}

}  // namespace

bool CDressTables::Load() {
    const CPackScope pack(kTablePack);
    // The &= below does not short-circuit, so one missing file does not keep the rest from being
    // read.
    bool complete = LoadDressTable("dress.txt", dress, MakeDressRecord);
    complete &= LoadDressTable("petdress.txt", pet, MakePetDressRecord);
    complete &= LoadDressTable("SuperStar.txt", star, MakeStarDressRecord);
    complete &= LoadDressTable("Baby\\babydress.txt", baby, MakeCompanionDressRecord);
    complete &= LoadDressTable("Baby\\ZodiacAngel\\angeldress.txt", angel, MakeCompanionDressRecord);
    complete &= ReadTable("petheadear.txt", [this](std::string_view line) {
        if (const auto record = ParsePetHeadEarRecord(line)) petHeadEar.Set(record->key, *record);
    });
    return complete;
}

void BuildStarCostumeLists() {
    CDressTables& tables = CDressTables::Get();
    // Without this, a second call would list every costume twice.
    tables.maleStarCostumes.clear();
    tables.femaleStarCostumes.clear();
    for (const auto& entry : tables.star.GetRecords()) {
        const auto isInName = [&](std::string_view word) { return Gbk::Contains(entry.second.model, word); };
        const auto word = std::find_if(std::begin(kCostumeWords), std::end(kCostumeWords), isInName);
        // "woman" contains "man", so this test lets both through, and only the test for "woman"
        // further down tells them apart. A model name with "woman" and "coat" ends up in the
        // women's list with slot 1.
        if (word == std::end(kCostumeWords) || !isInName("man")) continue;
        const CItemInfo* offer = CItemInfoMgr::Get().FindItemByCode(entry.first);
        if (!offer) continue;

        const auto slot = static_cast<int32_t>(word - std::begin(kCostumeWords));
        auto& list = isInName("woman") ? tables.femaleStarCostumes : tables.maleStarCostumes;
        list.push_back({entry.first, offer->name, slot, offer->price, offer->rowId});
    }
}

int32_t FindStarCostumeCode(int32_t catalogueId) {
    return FindStarCostume([=](const StarCostume& costume) { return costume.catalogueId == catalogueId; }).code;
}

int32_t CDressTables::GetStarCostumeCode(int32_t productId) const {
    return FindStarCostumeCode(productId);
}

int32_t FindStarCostumeCatalogueId(int32_t code) {
    return FindStarCostume([=](const StarCostume& costume) { return costume.code == code; }).catalogueId;
}

std::string GetStarCostumeName(int32_t number) {
    const auto matches = [=](const StarCostume& costume) {
        return costume.code == number || costume.catalogueId == number;
    };
    return FindStarCostume(matches).name;
}
