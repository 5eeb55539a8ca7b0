/*
 * Turns two tab-separated tables into the game's binary files: item descriptions, packed as an
 * index and a text file, and the family shop's catalogue, added as a loose file. Both read their
 * rows through ReadRows and fetch cells with at(), so a row with too few cells throws.
 */
#include "base/Gbk.h"
#include "data/family/FamilyShop.h"
#include "data/item/ProInfoTable.h"
#include "sample/Installation.h"
#include "sample/Modules.h"

namespace {

/// The tab-separated rows of a file in sample/tables/.
std::vector<std::vector<std::string>> ReadRows(const CInstallation& game, const char* name) {
    const std::string text = ReadSourceText(game.Sources() / "tables" / name);
    std::vector<std::vector<std::string>> rows;
    for (const std::string_view line : Gbk::Lines(text)) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto cells = Gbk::Split(line, '\t');
        rows.emplace_back(cells.begin(), cells.end());
    }
    return rows;
}

void AddDescriptions(CInstallation& game) {
    const auto rows = ReadRows(game, "item-descriptions.txt");
    CByteWriter index, texts;
    index.I32(static_cast<int32_t>(rows.size()));
    // One pass fills both files, which keeps them in step: the id at position n of the index
    // belongs to the fixed-size text at position n.
    for (const auto& row : rows) {
        index.I32(LeadingInt(row.at(0)));
        texts.WriteFixedText(row.at(1), CProInfoTable::kTextSize);
    }
    game.AddToPack(kTablePack, "proifo.idx", index.Take());
    game.AddToPack(kTablePack, "proifo.dat", texts.Take());
}

void AddFamilyShop(CInstallation& game) {
    FamilyShopCatalogue catalogue;
    for (const auto& row : ReadRows(game, "family-shop.txt")) {
        // Sections count from 1 in the table. A 0 wraps round to a huge index, which at() rejects.
        const auto section = static_cast<size_t>(LeadingInt(row.at(0)) - 1);
        catalogue.at(section).push_back({row.at(1), LeadingInt(row.at(2)), LeadingInt(row.at(3)), row.at(4)});
    }
    CByteWriter file;
    file.I32(kFamilyShopVersion);
    int32_t sectionId = 0;
    // Empty sections are written too, so that the ids follow the positions.
    for (auto& section : catalogue) {
        file.I32(++sectionId);
        CFieldIo(file).List<int32_t>(section);
    }
    game.AddLoose("FamilyShop.dat", file.Take());
}

}  // namespace

void AddItemTexts(CInstallation& game) {
    AddDescriptions(game);
    AddFamilyShop(game);
}
