// The content's smaller tables, each given the input: the dress tables (clothes, pets, stars, companions, pet ears),
// the item descriptions, the partner prizes, the chat's word list, the love house's decorations and the family shop.
#include <array>
#include <string_view>

#include "FuzzSupport.h"
#include "avatar/dress/DressTables.h"
#include "data/chat/WordFilter.h"
#include "data/family/FamilyShop.h"
#include "data/house/HouseStyles.h"
#include "data/item/ProInfoTable.h"
#include "data/partner/PartnerPrizeTable.h"
#include "system/files/Pack.h"

namespace {

constexpr std::array<std::string_view, 11> kFiles = {
    "Datas\\dress.txt",
    "Datas\\petdress.txt",
    "Datas\\SuperStar.txt",
    "Datas\\Baby\\babydress.txt",
    "Datas\\Baby\\ZodiacAngel\\angeldress.txt",
    "Datas\\petheadear.txt",
    "Datas\\proifo.idx",
    "Datas\\proifo.dat",
    "Datas\\partner_prize.txt",
    "Datas\\shitfiter.txt",
    "Datas\\CohabitHouseSet.dat",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::PrepareInstallation();
    const ByteView input(data, size);
    Fuzz::PutFiles(kFiles, input);
    Fuzz::Refusable([&] {
        CDressTables dress;
        (void)dress.Load();
        for (const int32_t code : {0, 1, -1, 1000000}) {
            (void)dress.GetPartKind(code);
            (void)dress.GetPetPart(code);
        }
        CProInfoTable descriptions;
        descriptions.Load();
        (void)descriptions.FindText(1);

        const CPackScope pack("Datas.bin");
        CPartnerPrizeTable prizes;
        (void)prizes.Load("partner_prize.txt");
        for (const CPartnerPrize& prize : prizes.GetPrizes()) (void)prize.CheckRequirements({});

        CWordFilter::LoadWordList();
        (void)CWordFilter().Filter(AsText(input));

        CHouseStyles styles;
        LoadCohabitHouseSet();
        FamilyShopCatalogue shop;
        (void)ParseFamilyShop(input, shop);
        // What the family shop makes of a catalogue: every page's locks, and the articles that codes name.
        const std::vector<int32_t> owned = {606, 607, 608, 609, 610};
        for (size_t section = 0; section < kFamilyShopSectionCount; ++section) {
            const auto kind = static_cast<FamilyShopSection>(section);
            for (int page = 0; page <= FamilyShopLastPage(shop[section].size()) && page < 64; ++page) {
                (void)FamilyShopBuyLocks(shop, kind, page, {.inFamily = true, .familyLevel = 255, .ownedProps = owned});
            }
            for (size_t index = 0; index < shop[section].size() && index < 64; ++index) {
                (void)FindFamilyShopItem(shop, FamilyItemCode(kind, index));
            }
        }
    });
    return 0;
}
