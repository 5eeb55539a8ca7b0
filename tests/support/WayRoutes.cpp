/*
 * Builds lists of clicks that lead from a starting screen to a place deeper in the game; nothing
 * is clicked here. Longer routes are put together from shorter ones: a shared beginning comes
 * first, and the caller's clicks are appended in their order. A click may carry a condition in
 * `after` and a time in `waitMs`, because screens and dialogs take time to come in. A change to a
 * shared beginning reaches the routes built on it.
 */
#include "support/WayRoutes.h"

WayClick CarnivalSecondPage() {
    WayClick click({570, 300}, kCarnival);
    click.after = kCarnival;
    click.waitMs = kDialogInMs;
    return click;
}

WayClick SummaryClosed() {
    return WayClick::After(kRoomListed, kPanelsInMs, "ComeBack");
}

// `button` is a copy, so setting its condition leaves the caller's click alone; an `after` or
// `waitMs` that it brought is replaced.
std::vector<WayClick> AgencyButton(WayClick button) {
    button.after = "Rank_btn";
    button.waitMs = kDialogInMs;
    return {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"), button};
}

std::vector<WayClick> AtRoomList(const char* button, std::initializer_list<WayClick> more) {
    std::vector<WayClick> clicks{"server0", WayClick(kDancePlace, kLanded), SummaryClosed(),
                                 WayClick::After(kRoomListed, kPanelsInMs, button)};
    clicks.insert(clicks.end(), more);
    return clicks;
}

std::vector<WayClick> OnOwnCard(std::initializer_list<WayClick> more) {
    return AtRoomList("DetailButton", more);
}

std::vector<WayClick> AtWishPool(std::initializer_list<WayClick> more) {
    std::vector<WayClick> clicks{"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "carnieCheck"),
                                 WayClick::After("GiftOK", kDialogInMs, "GiftOK")};
    clicks.insert(clicks.end(), more);
    return clicks;
}

std::vector<WayClick> InMall(std::initializer_list<WayClick> more) {
    std::vector<WayClick> clicks{"hallrank", "Apply_Pop1", WayClick::After("shop1", 3000, "shop1")};
    clicks.insert(clicks.end(), more);
    return clicks;
}

// The `page` clicks come before `button`, which has a fill time of its own because they may have
// changed the goods shown.
std::vector<WayClick> OnMallPage(std::initializer_list<WayClick> page, const char* button,
                                 std::initializer_list<WayClick> then) {
    std::vector<WayClick> clicks = InMall({WayClick::After("Shop_1", kMallFilledMs, "Shop_1")});
    clicks.insert(clicks.end(), page);
    clicks.push_back(WayClick::After("namenormal_1", kMallFilledMs, button));
    clicks.insert(clicks.end(), then);
    return clicks;
}

std::vector<WayClick> IntoFamilyRoom() {
    WayClick firstRow("RankList", 0);
    firstRow.after = "Family1";
    firstRow.waitMs = 1500;
    return {"hallhouse", "Formal_Pop0", firstRow, "EnterFamilyRoom"};
}

std::vector<WayClick> IntoFamilyDialog(const char* button) {
    std::vector<WayClick> clicks = IntoFamilyRoom();
    clicks.push_back(WayClick::After(button, kFamilyRoomInMs, button));
    return clicks;
}

// Ends its own part with `OnOpen`, which IntoLoveHouse leaves out; the two also differ in the
// button clicked after `housepanel`.
std::vector<WayClick> IntoHouse(const std::vector<WayClick>& then) {
    std::vector<WayClick> clicks{"hallrank", "Apply_Pop2", WayClick::After("housepanel", 3000, "MyHouse"),
                                 WayClick::After("Win_help", 1000, "helpColse"), "OnOpen"};
    clicks.insert(clicks.end(), then.begin(), then.end());
    return clicks;
}

std::vector<WayClick> IntoAgencyDialog(const char* button) {
    return {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
            WayClick::After(button, 1000, button)};
}

std::vector<WayClick> PastHousematesAsking(std::initializer_list<WayClick> then) {
    // The housemate asks only once the player has been in the house a while.
    constexpr uint32_t kHousemateAsksMs = 13000;
    // `Dialog-No` is clicked twice, first after the 13 seconds and then after 300 ms more, before
    // the caller's clicks.
    std::vector<WayClick> clicks{WayClick::After("houseexit", kHousemateAsksMs, "Dialog-No"),
                                 WayClick::After("Dialog-No", 300, "Dialog-No")};
    clicks.insert(clicks.end(), then);
    return clicks;
}

std::vector<WayClick> IntoLoveHouse(const std::vector<WayClick>& then) {
    std::vector<WayClick> clicks{"hallrank", "Apply_Pop2", WayClick::After("housepanel", 3000, "Intohouse"),
                                 WayClick::After("Win_help", 1000, "helpColse")};
    clicks.insert(clicks.end(), then.begin(), then.end());
    return clicks;
}

std::vector<WayClick> InFamilyShop(std::initializer_list<WayClick> more) {
    std::vector<WayClick> clicks = IntoFamilyRoom();
    clicks.push_back(WayClick::After("HouseUserShape", kFamilyRoomInMs, "FamilyShop"));
    // The elements of an initializer list are const, so they are copied before the first one gets
    // its condition. That replaces what the caller set on it, while later clicks keep theirs. The
    // check is needed because front() on an empty vector is undefined.
    std::vector<WayClick> inShop(more);
    if (!inShop.empty()) {
        inShop.front().after = "normal_1";
        inShop.front().waitMs = kFamilyShopInMs;
    }
    clicks.insert(clicks.end(), inShop.begin(), inShop.end());
    return clicks;
}

std::vector<WayClick> TreeToCheerUp() {
    // One visit to the plant. With both a choice and a closing button it adds five clicks, as for
    // `CheckPlan2` and `btn_OK`; a null leaves its click out, which makes four.
    const auto care = [](std::vector<WayClick>& clicks, const char* choice, const char* closed) {
        clicks.insert(clicks.end(), {"plant", "plantPlant"});
        if (choice) clicks.push_back(WayClick::After(choice, 500, choice));
        clicks.push_back(WayClick::After("SoloPlant", 300, "SoloPlant"));
        if (closed) clicks.push_back(WayClick::After(closed, 300, closed));
    };
    std::vector<WayClick> clicks{"plant", "plantPlant", WayClick::After("leftarrow", 500, "leftarrow"), "planting"};
    care(clicks, nullptr, "Dialog-Close");
    care(clicks, "CheckPlan2", "btn_OK");
    care(clicks, nullptr, "Dialog-Close");
    // Closes nothing, so whatever this last visit brings up is left to the way.
    care(clicks, "CheckPlan3", nullptr);
    return clicks;
}

// Makes three visits to the plant: the first plants, the second clicks `SoloPlant` with no choice
// made, and the third picks `CheckPlan2` before it.
std::vector<WayClick> FertilisedAfterWatering() {
    return {"plant",
            "plantPlant",
            WayClick::After("planting", 500, "planting"),
            WayClick::After("plant", 1000, "plant"),
            "plantPlant",
            WayClick::After("SoloPlant", 500, "SoloPlant"),
            WayClick::After("Dialog-Close", 300, "Dialog-Close"),
            "plant",
            "plantPlant",
            WayClick::After("CheckPlan2", 500, "CheckPlan2"),
            "SoloPlant"};
}

// `row` picks the member in the list, and `entry` is clicked right after it with no condition of
// its own.
std::vector<WayClick> OnFamilyMember(int row, const char* entry) {
    return {"hallhouse",
            "Formal_Pop0",
            WayClick::After("Family1", 1500, "Button2"),
            WayClick::After("memberadmin", 1200, "memberadmin"),
            WayClick::RightRow("formalmember", row),
            entry};
}

// The list is its own condition: row 0 is clicked once `TvList` is there. `waitMs` keeps its
// default.
WayClick NewestReplay() {
    WayClick row("TvList", 0);
    row.after = "TvList";
    return row;
}
