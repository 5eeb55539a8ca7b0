#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/Geometry.h"
#include "support/ScreenWays.h"

/// Where the ways click and how long they give what comes in: the routes that lead a player to a screen or a dialog.

/// The first key-sequence mode in the song dialog's list of modes.
inline constexpr int kKeySequenceRow = 10;
inline constexpr uint32_t kMatchMs = 70'000;
/// A plain match lasts its five songs: even a player who is alone in it dances against a computer dancer. What a way
/// awaits may take as long.
inline constexpr uint32_t kFiveSongMatchMs = 360'000;
/// The hall's dance place, which opens its room list once the opening flight has landed and the halos have come on.
inline constexpr Point kDancePlace = {440, 300};
inline constexpr const char* kLanded = "guangyun0";
/// The room list's first room, once the list has come; its panels slide in after it.
inline constexpr const char* kRoomListed = "roomname0";
inline constexpr uint32_t kPanelsInMs = 1000;
/// The carnival, which the play zone opens; its dialogs open with effects that take their time.
inline constexpr const char* kCarnival = "wincarnieCheck";
inline constexpr uint32_t kDialogInMs = 800;
/// On the carnival's scroll bar, below its thumb, once the carnival has come in: the next page of features.
WayClick CarnivalSecondPage();
/// The activity summary greets every arrival at the dance place; its way back to the game closes it.
WayClick SummaryClosed();
/// The ranking page's button that opens the rank reward, once the ranking has come.
inline constexpr Point kRankRewardButton = {86, 555};
/// The hall's figure of the first daily task, an ice cream stall in the square.
inline constexpr Point kFirstTaskFigure = {300, 535};
/// The family room's panels slide in as its furniture comes.
inline constexpr uint32_t kFamilyRoomInMs = 1500;
/// The family shop's panels slide in as its first page fills.
inline constexpr uint32_t kFamilyShopInMs = 1000;
/// The star agency, which the carnival leads to, and one of its dialog buttons once the screen has come.
inline constexpr uint32_t kAgencyInMs = 5000;
inline constexpr const char* kAgencyAccount = "starsWays";
std::vector<WayClick> AgencyButton(WayClick button);
/// From the channel selection to the hall's dance place, past the activity summary: a button of its room list once
/// the list's panels have slid in, then `more`.
std::vector<WayClick> AtRoomList(const char* button, std::initializer_list<WayClick> more = {});
/// The own card, from the hall's room list, then `more`.
std::vector<WayClick> OnOwnCard(std::initializer_list<WayClick> more);
/// The angels' wish pool, from the carnival past the gift showcase, then `more`.
std::vector<WayClick> AtWishPool(std::initializer_list<WayClick> more);
/// The item mall, from the hall's shop panel once the hall has landed, and what is clicked in it once its pages
/// have filled.
inline constexpr uint32_t kMallFilledMs = 1500;
std::vector<WayClick> InMall(std::initializer_list<WayClick> more);
/// A page of the mall's grid, then a button of its first slot once the page has filled, then `then`.
std::vector<WayClick> OnMallPage(std::initializer_list<WayClick> page, const char* button,
                                 std::initializer_list<WayClick> then = {});
/// The home family's room, from the family centre's list once it has come: its first row, then the way in.
std::vector<WayClick> IntoFamilyRoom();
/// The home family's room, then a click on what opens a dialog there once the room's furniture has come in.
std::vector<WayClick> IntoFamilyDialog(const char* button);
/// The own house, from the hall's home panel once it has slid in, past its help and with its dialog buttons out, and
/// what is clicked there.
std::vector<WayClick> IntoHouse(const std::vector<WayClick>& then);
/// The star agency's dialog of that button, from the carnival of the hall's play zone once the screen has enabled it.
std::vector<WayClick> IntoAgencyDialog(const char* button);
/// The computer housemate comes home a while after the player and, later still, asks for a hug, then to care for a
/// plant together; the player declines both, then does `then`.
std::vector<WayClick> PastHousematesAsking(std::initializer_list<WayClick> then);
/// The love house, from the hall's home panel once it has slid in, past its help, and what is clicked there.
std::vector<WayClick> IntoLoveHouse(const std::vector<WayClick>& then);
/// The own family's shop, from its room once the room has come in, and what is clicked there once its first page
/// has filled: the shop locks its screen until the family's replies have come.
std::vector<WayClick> InFamilyShop(std::initializer_list<WayClick> more);
/// The love house's young plant, which has insects.
inline constexpr Point kLoveHousePot = {325, 400};
/// In the own house: a tree sown for coins in the empty pot and grown by water, fertiliser and water again, until it
/// wants cheering up; the care dialog's cheer-up is chosen.
std::vector<WayClick> TreeToCheerUp();
/// In the own house: a flower sown from the seed in the empty pot, watered, and, wet, fertilised; its result is open.
std::vector<WayClick> FertilisedAfterWatering();

/// A member's row of the own family's roster in the family centre, as its head opens the row's menu.
std::vector<WayClick> OnFamilyMember(int row, const char* entry);
/// The television's first row, the newest recording, once its list has come.
WayClick NewestReplay();
