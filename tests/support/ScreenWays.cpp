#include "support/ScreenWays.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "2DControl/CtlBase.h"
#include "2DControl/QelUIMgr.h"
#include "app/StateTable.h"
#include "drive/Harness.h"
#include "support/WayOpeners.h"
#include "support/WayRoutes.h"

namespace {

/// Backspaces enough for any name that a way's edit box holds before the way types into it.
constexpr int kClearedLetters = 24;
/// The world boss's notice greets the first entry into the hall of a run, and is in the way until it is closed.
void CloseBossNotice(CHarness& client) {
    constexpr const char* kOk = "TheBossDlg_Btn_OK";
    if (client.IsShown(kOk)) client.Click(kOk);
}
}  // namespace

std::span<const ScreenWay> ScreenWays() {
    static const ScreenWay ways[] = {
        {"the own room", StateId::Lobby, {"createroom", "Dialog-OK"}, StateId::Room},
        {"the song choice", StateId::Lobby, {"createroom", "Dialog-OK", "songselect"}, StateId::Room},
        {"the invitation", StateId::Lobby, {"createroom", "Dialog-OK", "invite"}, StateId::Room},
        {"the mailbox",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop0", "Dialog-No", SummaryClosed(), "NotesButtonFlash"},
         StateId::CommunityHall,
         "MailShowList"},
        {"the results", StateId::Lobby, {"createroom", "Dialog-OK", "start"}, StateId::Gameplay, "st_ok"},
        {"the key-sequence results",
         StateId::Lobby,
         {"createroom", "Dialog-OK", "songselect", {"modelist", kKeySequenceRow}, "Dialog-OK", "start"},
         StateId::GamePlayVQ,
         "ok"},
        // The lobby's match seats the player after 20 s, and the room's countdown starts the game after 30 more.
        {"the match results", StateId::LobbySel, {"area3", "server0"}, StateId::GameplayMatch, "st_ok", kMatchMs},
        {"the stage match results",
         StateId::LobbySel,
         {"area4", "server0"},
         StateId::GameplayMatchStage,
         "ok",
         kMatchMs},
        {"the activity summary",
         StateId::LobbySel,
         {"server0", WayClick(kDancePlace, kLanded)},
         StateId::CommunityHall,
         "ComeBack"},
        {"the love-house tasks",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "WinTaskList",
         3000,
         OpenCohabitTasks},
        {"the rights game",
         StateId::LobbySel,
         {"server0", WayClick::Hidden("lobbyrightsgame")},
         StateId::CommunityHall,
         "WinCapture"},
        {"the carnival", StateId::CommunityHall, {"hallrank", "Apply_Pop3"}, StateId::CommunityHall, kCarnival},
        {"the treasure house",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "carnieCheck2")},
         StateId::CommunityHall,
         "WinMainTH"},
        {"the star agency",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck")},
         StateId::SuperStar,
         "Produce_1"},
        {"the star academy", StateId::CommunityHall, IntoAgencyDialog("School_btn"), StateId::SuperStar,
         "WinAcademyDlg", 8000},
        {"the star research room", StateId::CommunityHall, IntoAgencyDialog("Develop_btn"), StateId::SuperStar,
         "WinResearchRoomDlg", 8000},
        {"the star talent scout", StateId::CommunityHall, IntoAgencyDialog("Detective_btn"), StateId::SuperStar,
         "WinDetectorDlg", 8000},
        {"the rainbow tasks",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "carnieCheck1")},
         StateId::CommunityHall,
         "RainbowTransformBGRoot"},
        {"the star agency's daily grades",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
          WayClick::After("Score_btn", kDialogInMs, "Score_btn")},
         StateId::SuperStar,
         "WinDailyGradeDlg"},
        {"the star agency's manufacture",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck")},
         StateId::SuperStar,
         "WinManufactureDlg",
         3000,
         OpenManufacture},
        {"the growth wings", StateId::CommunityHall, IntoHouse({"wing"}), StateId::MyHouse, "ServerState0"},
        {"the plant choice", StateId::CommunityHall, IntoHouse({"plant", "plantPlant"}), StateId::MyHouse, "planting"},
        // The stand-in's pot is empty until the player sows in it.
        {"the plant care", StateId::CommunityHall,
         IntoHouse({"plant", "plantPlant", WayClick::After("planting", 500, "planting"),
                    WayClick::After("plant", 1000, "plant"), "plantPlant"}),
         StateId::MyHouse, "SoloPlant"},
        {"the harvest", StateId::CommunityHall, IntoHouse({}), StateId::MyHouse, "lingqu", 3000, OpenHarvest},
        {"the harvest draw", StateId::CommunityHall, IntoHouse({}), StateId::MyHouse, "hua", 3000, OpenDraw},
        {"the television", StateId::CommunityHall, IntoHouse({"dianshi"}), StateId::MyHouse, "TvList"},
        {"the love house", StateId::CommunityHall, IntoLoveHouse({}), StateId::CohabitHouse, "houseexit"},
        {"the love house's decoration", StateId::CommunityHall, IntoLoveHouse({"xiaowu"}), StateId::CohabitHouse,
         "wallpaper"},
        {"the music player", StateId::CommunityHall, IntoHouse({"changpianji"}), StateId::MyHouse, "playmusic1"},
        {"the wardrobe", StateId::CommunityHall, IntoHouse({"yigui"}), StateId::MyHouse, "HouseCabinetWin"},
        {"the trojan scan",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "ScanningFilename",
         3000,
         OpenVirusScan},
        // The star agency's dialogs, for a player whose agency has stars in its records; one of them can level up, so
        // the record opens from the button that says so.
        {"the star record", StateId::CommunityHall, AgencyButton("RecordUp_btn"), StateId::SuperStar, "Btn_RecordClose",
         kAgencyInMs, nullptr, kAgencyAccount},
        {"the star rankings", StateId::CommunityHall, AgencyButton("Rank_btn"), StateId::SuperStar, "Btn_RankCancel",
         kAgencyInMs, nullptr, kAgencyAccount},
        {"the star help", StateId::CommunityHall, AgencyButton("Help_btn"), StateId::SuperStar, "Btn_HelpNext",
         kAgencyInMs, nullptr, kAgencyAccount},
        {"the angel gifts",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "carnieCheck")},
         StateId::CommunityHall,
         "GiftOK"},
        {"the angel", StateId::CommunityHall,
         AtWishPool({WayClick::After("WinWish", kDialogInMs, "EnterPool"), "poolwcheck", "wishpoolok"}),
         StateId::CommunityHall, "AngelbgW"},
        {"the wish list", StateId::CommunityHall, AtWishPool({WayClick::After("WinWish", kDialogInMs, "AngelW")}),
         StateId::CommunityHall, "WishReportList"},
        // Dialogs of the hall, the family centre, the star agency and the common ones that no way above reaches: the
        // angels' wish pool and wish gifts, the loudspeaker of the hall's chat, a pet's return from its outing, the
        // play-time notice, a manager's title in the family centre, the academy's upgrade sped up, and the login's
        // second factors.
        {"the wish pool", StateId::CommunityHall, AtWishPool({}), StateId::CommunityHall, "EnterPool"},
        {"the wish gift list", StateId::CommunityHall,
         AtWishPool({WayClick::After("WinWish", kDialogInMs, "WishListB")}), StateId::CommunityHall,
         "WishGiftReportList"},
        {"the loudspeaker", StateId::LobbySel, AtRoomList("LoudSpeaker"), StateId::CommunityHall, "submit"},
        {"the pet outing's finds",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "next",
         3000,
         OpenPetOutingResult},
        {"the play-time notice",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "FangChenMi-OK",
         3000,
         OpenPlayTimeNotice},
        {"the star academy's speed-up", StateId::CommunityHall,
         [] {
             std::vector<WayClick> clicks = IntoAgencyDialog("School_btn");
             clicks.insert(clicks.end(), {WayClick::After("WinAcademyDlg", kDialogInMs, "Upgrade"),
                                          WayClick::After("Dialog-Yes", 300, "Dialog-Yes"),
                                          WayClick::After("UpgradeTimer", 300, "UpgradeSpeedUp")});
             return clicks;
         }(),
         StateId::SuperStar, "SP", 8000},
        {"the token entry",
         StateId::Login,
         {WayClick::Typed("account", "token-ann"), WayClick::Typed("password", "secret"), "login"},
         StateId::Login,
         "EditLingPai"},
        {"the matrix card",
         StateId::Login,
         {WayClick::Typed("account", "card-ann"), WayClick::Typed("password", "secret"), "login"},
         StateId::Login,
         "EditJuZhenKa1"},
        // The star agency's street and friends: the customer book, the satisfaction offers, the friends' panel and a
        // friend's agency, for the account with eight friends.
        {"the agency's customer book",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
          WayClick::After("Client_btn", kDialogInMs, "Client_btn")},
         StateId::SuperStar,
         "Customer_Avt"},
        {"the agency's satisfaction offers",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
          WayClick::After("BuyApprove", kDialogInMs, "BuyApprove")},
         StateId::SuperStar,
         "Btn_ApproveAccept"},
        {"the agency's friends",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
          WayClick::After("Friend_btn", kDialogInMs, "Friend_btn")},
         StateId::SuperStar,
         "FriendAvt_6",
         3000,
         nullptr,
         "starfan"},
        {"a friend's agency",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", WayClick::After(kCarnival, kDialogInMs, "SuperStarCheck"),
          WayClick::After("Friend_btn", kDialogInMs, "Friend_btn"),
          WayClick::After("FriendAvt_6", kDialogInMs, "FriendCheck_6")},
         StateId::SuperStar,
         "Win_HelpStudy",
         3000,
         nullptr,
         "starfan"},
        {"the daily task",
         StateId::LobbySel,
         {"server0", WayClick(kFirstTaskFigure, kLanded)},
         StateId::CommunityHall,
         "WinDailyTask"},
        {"the award exchange",
         StateId::LobbySel,
         {"server0", WayClick::After(kLanded, 500, "hallhouse"), "Formal_Pop1"},
         StateId::CommunityHall,
         "WinExchangeAward"},
        {"the rankings",
         StateId::LobbySel,
         {"server0", WayClick::After(kLanded, 500, "hallhouse"), "Formal_Pop3"},
         StateId::Web,
         "IntegrateRankList"},
        {"the event enquiry", StateId::LobbySel, AtRoomList("setting"), StateId::CommunityHall, "MatchSearchList"},
        {"the wedding hall",
         StateId::LobbySel,
         {"server0", WayClick::After(kLanded, 500, "hallhouse"), "Formal_Pop2",
          WayClick::After("wedding1", 500, "wedding1")},
         StateId::CommunityHall,
         "merry0"},
        {"the intimate friends",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "merry0",
         3000,
         OpenIntimateFriends},
        {"the couple certificate",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "CateQuitBtn",
         3000,
         OpenCertificate},
        {"the item bag", StateId::LobbySel, AtRoomList("ItemsButton"), StateId::CommunityHall, "WinItemMain"},
        {"the activities", StateId::LobbySel,
         AtRoomList("actandprize", {WayClick::After("ActSelBtn1", kDialogInMs, "ActSelBtn1"), "redeem"}),
         StateId::CommunityHall, "PrizeList"},
        // Only a player who lives alone is offered a new love house.
        {"the love-house invitation",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop2", WayClick::After("housepanel", 3000, "Createhouse"),
          WayClick::After("invition", kDialogInMs, "invition")},
         StateId::CommunityHall,
         "bnt_OK",
         3000,
         nullptr,
         "single-storm"},
        {"the roommate board",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop2", WayClick::After("housepanel", 3000, "Createhouse"),
          WayClick::After("collection", kDialogInMs, "collection")},
         StateId::CommunityHall,
         "CollectList",
         3000,
         nullptr,
         "single-storm"},
        {"the pet window", StateId::LobbySel, AtRoomList("Pet"), StateId::CommunityHall, "PetInfo"},
        {"the player card",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 1), "PopBtn_Info"},
         StateId::Lobby,
         "WinPlayerInfo"},
        {"the player card's statistics",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 1), "PopBtn_Info",
          WayClick::After("WinPlayerInfo", kDialogInMs, "playerTabCheck1")},
         StateId::Lobby,
         "playerTabWindow1"},
        {"the player card's rights page",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 4), "PopBtn_Info",
          WayClick::After("WinPlayerInfo", kDialogInMs, "RightsGameBtn")},
         StateId::Lobby,
         "WinCapture"},
        {"the own card's honour page",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 0), "PopBtn_Info",
          WayClick::After("WinPlayerInfo", kDialogInMs, "playerTabCheck3"), "BtnHonourShow"},
         StateId::Lobby,
         "playerHonour"},
        {"the outfit bag",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 2), "PopBtn_Info",
          WayClick::After("BuyOtherEquipedButton", 100, "BuyOtherEquipedButton")},
         StateId::Lobby,
         "PlayerShoppingBag"},
        {"the own puzzle sets",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 0), "PopBtn_Info", "playerTabCheck3", "PinTuShow"},
         StateId::Lobby,
         "PinTuWin"},
        {"the own player card", StateId::LobbySel, OnOwnCard({}), StateId::CommunityHall, "WinPlayerInfo"},
        {"the own card's point exchange", StateId::LobbySel, OnOwnCard({"PointChange"}), StateId::CommunityHall,
         "PointChangeWindow"},
        {"the own card's achievements", StateId::LobbySel,
         OnOwnCard({WayClick::After("WinPlayerInfo", kDialogInMs, "playerTabCheck2")}), StateId::CommunityHall,
         "EffortBtn"},
        {"the own card's skills", StateId::LobbySel,
         OnOwnCard({WayClick::After("WinPlayerInfo", kDialogInMs, "playerTabCheck2"), "SkillBtn"}),
         StateId::CommunityHall, "SkillStat"},
        {"the own card's student application", StateId::LobbySel,
         OnOwnCard({WayClick::After("AccepterApply", kDialogInMs, "AccepterApply")}), StateId::CommunityHall,
         "AccepterApplyWindow"},
        // A newcomer who applies becomes a promoter at once, and the stand-in gives him two students to enlist.
        {"the own card's promoter window", StateId::LobbySel,
         OnOwnCard({WayClick::After("SpreaderApply", kDialogInMs, "SpreaderApply"), "SpreaderApplyWindow_OK",
                    WayClick::After("Dialog-Close", kDialogInMs, "Dialog-Close"),
                    WayClick::After("Accepter", kDialogInMs, "Accepter"),
                    WayClick::After("AccepterWindow", kDialogInMs, "A_ShowEnlist")}),
         StateId::CommunityHall, "EnlistWindow"},
        {"the own zodiac board",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 0), "PopBtn_Info", "playerTabCheck4", "ZoTabGrayCheck0"},
         StateId::Lobby,
         "ZoStar"},
        // Every star of the second constellation is lit and its trial done, so that the trial window offers to finish.
        {"the own zodiac trial",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 0), "PopBtn_Info", "playerTabCheck4", "ZoTabGrayCheck1", "StarTask"},
         StateId::Lobby,
         "ZoTask"},
        {"the baby dialog",
         StateId::Lobby,
         {WayClick::RightRow("AllUserList", 0), "Pop_BabyInfo"},
         StateId::Lobby,
         "winGetbaby"},
        // The first entry of a run greets the player with the notice, which is left open here.
        {"the boss pop-up", StateId::LobbySel, {"server0"}, StateId::CommunityHall, "TheBossDlg_Btn_OK"},
        {"the boss notice",
         StateId::CommunityHall,
         {},
         StateId::CommunityHall,
         "TheBossDlg_Btn_OK",
         3000,
         OpenBossNotice},
        {"the own monster handbook", StateId::LobbySel, OnOwnCard({WayClick::After("btn_ec", kDialogInMs, "btn_ec")}),
         StateId::CommunityHall, "win_ec"},
        {"the partner team", StateId::LobbySel,
         AtRoomList("partner", {WayClick::Typed("group_name", "星光"), "create_group", "Dialog-OK",
                                WayClick::After("Dialog-Close", kDialogInMs, "Dialog-Close"),
                                WayClick::After("partner", kDialogInMs, "partner")}),
         StateId::CommunityHall, "win_partner_info"},
        {"the love-house choice",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop2", WayClick::After("housepanel", 3000, "Createhouse")},
         StateId::CommunityHall,
         "collection",
         3000,
         nullptr,
         "single-storm"},
        {"the partner team's founding", StateId::LobbySel, AtRoomList("partner"), StateId::CommunityHall, "group_name"},
        {"the cheer band", StateId::Lobby, {"createroom", "Dialog-OK", "roomitem"}, StateId::Room, "CheckList"},
        {"the item mall", StateId::CommunityHall, InMall({}), StateId::Shop, "Elaboratewin"},
        {"the mall's purchase", StateId::CommunityHall, OnMallPage({"upper"}, "buynormal_1"), StateId::Shop, "ok"},
        {"the mall's gold-leaf purchase", StateId::CommunityHall, OnMallPage({"upper", "jj"}, "buynormal_1"),
         StateId::Shop, "ok"},
        {"the mall's pet purchase", StateId::CommunityHall, OnMallPage({"Shop_5", "Petavt"}, "buynormal_1"),
         StateId::Shop, "buypet"},
        {"the mall's offer on sale", StateId::CommunityHall, OnMallPage({"female", "glasses"}, "buynormal_1"),
         StateId::Shop, "NormalPrice"},
        {"the mall's gift", StateId::CommunityHall, OnMallPage({"upper"}, "presentnormal_1"), StateId::Shop,
         "PlayerName"},
        {"the mall's pet gift", StateId::CommunityHall, OnMallPage({"Shop_5", "Petavt"}, "presentnormal_1"),
         StateId::Shop, "PlayerName"},
        {"the mall's bundle", StateId::CommunityHall,
         InMall({WayClick::After("Shop_1", kMallFilledMs, "Shop_1"), "suit",
                 WayClick::After("suit_1", kMallFilledMs, "buysuit_1")}),
         StateId::Shop, "CurPrice"},
        {"the mall's bundle gift", StateId::CommunityHall,
         InMall({WayClick::After("Shop_1", kMallFilledMs, "Shop_1"), "suit",
                 WayClick::After("suit_1", kMallFilledMs, "presentsuit_1")}),
         StateId::Shop, "CurPrice"},
        {"the mall's whole outfit", StateId::CommunityHall, OnMallPage({"upper"}, "fitnormal_1", {"BuyAll"}),
         StateId::Shop, "WinItem0"},
        {"the family room", StateId::CommunityHall, IntoFamilyRoom(), StateId::FamilyRoom, "HouseUserShape"},
        // The home family's dialogs, from the pieces that it has placed in its room and from the badge button.
        {"the family sign-in board", StateId::CommunityHall, IntoFamilyDialog("BnFamCheckIn1"), StateId::FamilyRoom,
         "WinCheckIn"},
        {"the family treasury", StateId::CommunityHall, IntoFamilyDialog("BnFamFortune1"), StateId::FamilyRoom,
         "WinFamFortune"},
        {"the family message board", StateId::CommunityHall, IntoFamilyDialog("BnFamBBS1"), StateId::FamilyRoom,
         "FamMesList"},
        {"the badge exchange", StateId::CommunityHall, IntoFamilyDialog("BadgeExchange"), StateId::FamilyRoom,
         "SpecialExchangeWin"},
        {"the mall's cart", StateId::CommunityHall, OnMallPage({"upper"}, "shoppingbag_1", {"gouwuche"}), StateId::Shop,
         "bulletin"},
        // The family shop's room preview, the pay window of a message board that the home family lacks, and the
        // family mail that its first prop opens.
        {"the family shop's room preview", StateId::CommunityHall, InFamilyShop({"CBChoseElem_4", "previewBn"}),
         StateId::FamilyShop, "sawPre"},
        {"the family shop's pay window", StateId::CommunityHall, InFamilyShop({"CBMessageBoard_InFS", "buynormal_4"}),
         StateId::FamilyShop, "confirmPay"},
        {"the family mail", StateId::CommunityHall, InFamilyShop({"CBProp_InFS", "buynormal_1", "confirmPay"}),
         StateId::FamilyShop, "confirmSendFM"},
        // The hall and the families, by the player's clicks: the notice editor by the family room's button, for its
        // vice head; a member's title, from the roster's menu of the family's head.
        {"the family notice edit", StateId::CommunityHall, IntoFamilyDialog("afficheamend"), StateId::FamilyRoom,
         "amendaffiche", 3000, nullptr, "vice-bo"},
        {"the family member's title", StateId::CommunityHall, OnFamilyMember(2, "Formal_Pop1"), StateId::FamilyCenter,
         "amend", 3000, nullptr, "head-cy"},
        // The shop and items, by the player's clicks: the alchemy, from the own card's button; the puzzle pieces, from
        // the carnival's second page, as the hall keeps its own button hidden.
        {"the alchemy", StateId::LobbySel, OnOwnCard({WayClick::After("WinPlayerInfo", kDialogInMs, "hechengshu")}),
         StateId::CommunityHall, "win_refine"},
        {"the puzzle pieces",
         StateId::CommunityHall,
         {"hallrank", "Apply_Pop3", CarnivalSecondPage(), WayClick::After("carnieCheck2", kDialogInMs, "carnieCheck2")},
         StateId::CommunityHall,
         "WinPiecesSys"},
        // The houses and plants, by the player's clicks: the result of a friend's plant watered from the own house's
        // grow panel; the photo frame of a partner game's replay, from the house's television; the parting dialog of
        // a permanent garment split in the wardrobe; the love house's information by its button, and its photo booth
        // by the toolbar's photo button, which the housemate at home agrees to.
        {"a friend's plant watered", StateId::CommunityHall,
         IntoHouse({"plant", "plantLog", WayClick::After("Win_GrowSys", 500, "Btn_GrowFriend"),
                    WayClick::After("Btn_GrowSysFriendIrrigate_1", 500, "Btn_GrowSysFriendIrrigate_1")}),
         StateId::MyHouse, "charm"},
        {"the photo frame", StateId::CommunityHall, IntoHouse({"dianshi", NewestReplay(), "Play"}), StateId::Replay,
         "PhotoWin1", 10000, nullptr, nullptr, KeepPartnerReplay},
        {"the care result", StateId::CommunityHall, IntoHouse(FertilisedAfterWatering()), StateId::MyHouse,
         "GrownUpTime"},
        {"the flower game", StateId::CommunityHall, IntoHouse(TreeToCheerUp()), StateId::MyHouse, "winnormal"},
        {"the worm game", StateId::CommunityHall,
         IntoLoveHouse(PastHousematesAsking(
             {WayClick(kLoveHousePot, "houseexit"), WayClick::After("DoublePlant", 500, "CheckPlan4"), "DoublePlant"})),
         StateId::CohabitHouse, "BNStartGame"},
        {"the parting dialog", StateId::CommunityHall,
         IntoHouse({"yigui", WayClick::After("HouseCabinetWin", 500, "label_head"), "CabinetButton2", "DeleteCostume"}),
         StateId::MyHouse, "Depart"},
        {"the love house's information", StateId::CommunityHall, IntoLoveHouse({"Visit"}), StateId::CohabitHouse,
         "HouseBase"},
        {"the photo booth", StateId::CommunityHall, IntoLoveHouse(PastHousematesAsking({"Btn_photo"})),
         StateId::CohabitHouse, "btn_TakePhoto"},
        // The lobby's dialogs: a new room, the quick way in, the password of the stand-in's locked room, a room's
        // information, the options.
        {"the room creation", StateId::Lobby, {"createroom"}, StateId::Lobby, "Dialog-OK"},
        {"the quick enter", StateId::Lobby, {"qiuckintoroom"}, StateId::Lobby, "GameModeName"},
        {"the room password", StateId::Lobby, {WayClick::Double("roomchk1")}, StateId::Lobby, "btn_cancel"},
        {"the room information", StateId::Lobby, {WayClick::Right("roomchk0")}, StateId::Lobby, "RoomPlayerList"},
        {"the options", StateId::Lobby, {"options"}, StateId::Lobby, "OptionKeyCheck"},
        {"the friend adding", StateId::Lobby, {"AddFriend"}, StateId::Lobby, "playername"},
        {"the friend notice", StateId::Lobby, {}, StateId::Lobby, "Confirm", 3000, OpenFriendNotice},
        // The security password that a purchase of the mall asks for.
        {"the security password", StateId::CommunityHall,
         OnMallPage({"upper"}, "buynormal_1", {WayClick::After("ok", kDialogInMs, "price"), "price"}), StateId::Shop,
         "SecPassword", 3000, OpenSecurityPassword},
        {"the call card", StateId::CommunityHall, {}, StateId::CommunityHall, "SuperCallDlg", 3000, OpenSuperCall},
        // The lobby, from the dance place's lobby button; the mall entered a second time, back from its top-up page;
        // the rank reward, from the ranking page's button, which shares its name with the dialog's window.
        {"the lobby", StateId::LobbySel, AtRoomList("dancelobby"), StateId::Lobby, "communityhall"},
        {"the mall's second entry", StateId::CommunityHall,
         InMall({WayClick::After("m_fill", kMallFilledMs, "m_fill"), WayClick::After("close", kDialogInMs, "close")}),
         StateId::ShopSecondEntry, "shopexit"},
        {"the rank reward",
         StateId::CommunityHall,
         {"hallhouse", "Formal_Pop3", WayClick(kRankRewardButton, "IntegrateRankList")},
         StateId::Web,
         "GetRewardClose"},
    };
    return ways;
}

std::vector<std::pair<StateId, const ScreenWay*>> BadInputRuns() {
    std::vector<std::pair<StateId, const ScreenWay*>> runs;
    const char* chosen = std::getenv("TARVIO_WAYS");
    if (!chosen) {
        for (int id = 1; id <= static_cast<int>(StateId::SceneTest); ++id) {
            if (HasState(static_cast<StateId>(id))) runs.emplace_back(static_cast<StateId>(id), nullptr);
        }
    }
    std::vector<std::string_view> names;
    for (std::string_view rest = chosen ? chosen : ""; !rest.empty();) {
        const size_t comma = std::min(rest.find(','), rest.size());
        if (comma > 0) names.push_back(rest.substr(0, comma));
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    for (const ScreenWay& way : ScreenWays()) {
        const std::string_view name = way.name;
        if (!chosen || std::ranges::any_of(
                           names, [&](std::string_view part) { return name.find(part) != std::string_view::npos; }))
            runs.emplace_back(way.screen, &way);
    }
    return runs;
}

std::string TestNameOf(std::string_view text) {
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else if (!name.empty() && name.back() != '_') name += '_';
    }
    return name;
}

std::string BadInputRunName(size_t index) {
    const auto [screen, way] = BadInputRuns().at(index);
    if (way) return TestNameOf(way->name);
    return TestNameOf("screen " + std::to_string(static_cast<int>(screen)));
}

bool FollowWay(CHarness& client, const ScreenWay& way) {
    if (way.prepare) way.prepare();
    client.RequestState(way.from);
    for (const WayClick& click : way.clicks) {
        if (click.after) client.WaitUntil([&] { return client.IsShown(click.after); });
        client.Wait(click.waitMs);
        if (click.at) {
            client.WaitUntil([&] { return client.IsShown(click.control); });
            CloseBossNotice(client);
            client.ClickAt(*click.at);
            continue;
        }
        if (click.hidden) {
            client.WaitUntil([&] { return CQelUIMgr::Get().FindControl(click.control) != nullptr; }, 3000);
            if (Ctl2D::CCtlBase* control = CQelUIMgr::Get().FindControl(click.control)) control->SetVisible(true);
        }
        CloseBossNotice(client);
        const ClickKind kind = click.right ? ClickKind::Right : click.twice ? ClickKind::Double : ClickKind::Left;
        if (click.row >= 0) client.ClickRow(click.control, click.row, kind);
        else client.Click(click.control, kind);
        if (click.typed) {
            // What the box holds already, as the login's account box the name of the last login, goes first.
            client.Key(kKeyEnd);
            for (int letter = 0; letter < kClearedLetters; ++letter) client.Key(kKeyBackspace);
            client.Type(click.typed);
        }
    }
    const auto isThere = [&] { return IScreens::Get().GetCurrentId() == way.screen && !IScreens::Get().IsLoading(); };
    if (!client.WaitUntil(isThere, way.reachMs)) return false;
    if (way.open) way.open();
    // A song is played to its end in about a minute of the stepped clock, a match's five songs in about six.
    return !way.awaited || client.WaitUntil([&] { return client.IsShown(way.awaited); }, kFiveSongMatchMs);
}
