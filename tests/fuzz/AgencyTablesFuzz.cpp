// The star agency's tables that its screen reads, each given the input: the company levels, the star and academy
// levels, the customer names and the technology effects, with what the screen makes of them.
#include <array>
#include <string_view>

#include "FuzzSupport.h"
#include "data/star/AgencyTables.h"
#include "data/star/SuperStarData.h"

namespace {

constexpr std::array<std::string_view, 5> kFiles = {
    "Datas\\CompanyInfo.txt",  "Datas\\MingXingExpLst.txt",   "Datas\\DianPuExpLst.txt",
    "Datas\\CustomerName.txt", "Datas\\TechnologyEffect.txt",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    Fuzz::PutFiles(kFiles, input);
    Fuzz::Refusable([&] {
        CSuperStarCompanyMgr companies;
        companies.SetCompanyLevels(ReadCompanyLevels());
        for (const int32_t level : {0, 1, 9, 41, INT32_MAX, INT32_MIN}) {
            companies.MakeCompany().level = level;
            (void)companies.GetShelfCapacity();
            (void)companies.GetExpToLevelUp();
        }
        (void)ReadStarLevelExp();
        (void)ReadShopLevels();
        (void)ReadCustomerNames();

        const TechnologyTexts texts = ReadTechnologyEffects();
        const std::vector<int32_t> levels = {0, 1, 2, 3, -1, INT32_MAX, 1, 1, 1, 1};
        std::vector<TechEntry> entries = TechEntriesAt(texts, levels);
        for (size_t index = 0; index < entries.size(); ++index) {
            companies.AddTech(entries[index]);
            (void)companies.GetTechValue(index, 1);
            if (const std::optional<TechEntry> after = TechEntryAfterResearch(texts, index, entries[index])) {
                (void)TechEntryAfterResearch(texts, index, *after);
            }
        }
    });
    return 0;
}
