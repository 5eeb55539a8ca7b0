#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Gbk.h"
#include "data/family/FamilyMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/lobby/PlayerRow.h"
#include "platform/FileSystem.h"
#include "standin/Clans.h"
#include "state/StateMgr.h"
#include "state/family/StateFamilyRoom.h"
#include "support/ClientTest.h"
#include "support/SampleContent.h"
#include "support/TestPaths.h"
#include "system/render/UIPicMgr.h"

namespace {

/// The furniture of the room, the side panel's switch and the two windows, where the room's own layout is not there.
std::string RoomLayout() {
    std::string layout = R"(<?xml version="1.0" encoding="GB2312"?><Screen>)";
    const auto add = [&layout](const char* element, const char* format, int count, int x) {
        for (int n = 0; n < count; ++n) {
            layout += Format(R"(<%s name=")", element) + Format(format, n) +
                      Format(R"(" x="%d" y="%d" w="40" h="40"/>)", x, 10 + n * 44);
        }
    };
    add("Button", "BnFamCheckIn%d", 5, 300);
    add("Button", "BnFamBBS%d", 5, 350);
    add("Window", "affiche%d", 3, 400);
    add("Window", "affichehead%d", 3, 450);
    add("Label", "affichedetail%d", 3, 500);
    add("Button", "clockshow%d", 3, 550);
    add("Button", "BnFamFortune%d", 3, 600);
    layout += R"(<CheckBox name="RoomDisposal" x="300" y="500" w="40" h="20"/>)";
    layout += R"(<EditBox name="ChatEdit" x="300" y="540" w="200" h="20"/>)";
    layout += FragmentBody("FamilyRoomDisposal.xml") + FragmentBody("FamilyRoomPeople.xml") + "</Screen>";
    // Buttons need a picture, which the sample's theme would draw.
    for (const std::string_view button : {"<Button ", "<CheckBox "}) {
        layout = Gbk::Replace(layout, button, std::string(button) + R"(bgnormal="empty.an" )");
    }
    return layout;
}

class CFamilyRoomPartsTest : public CClientTest {
protected:
    CFamilyRoomPartsTest() {
        // Found only where the archive has no layout of the room.
        Options().prepare = [] { FileSystem::Save("Datas\\UI\\FamilyRoom\\FamilyRoom.xml", AsBytes(RoomLayout())); };
        Options().makeState = [](StateId id) -> std::unique_ptr<IState> {
            if (id == StateId::FamilyRoom) return std::make_unique<CStateFamilyRoom>();
            return nullptr;
        };
    }

    CStateFamilyRoom& EnterRoom(std::string_view account, int32_t family = kHomeFamilyId) {
        StartOnBlankScreen(StateId::CommunityHall, account);
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("FamilyRoom\\");
        CFamilyMgr::Get().m_nVisitedId = family;
        Client().RequestState(StateId::FamilyRoom);
        Client().WaitState(StateId::FamilyRoom);
        EXPECT_EQ(Client().ExpectSent<FamilyFurnitureReq>().familyId, family);
        return dynamic_cast<CStateFamilyRoom&>(*CStateMgr::Get().GetCurrentState());
    }

    /// Shows a side window whose turn has come, whether or not the room slides it in.
    void Reveal(std::string_view window) {
        Client().WaitUntil([&] { return Client().IsShown(window); }, 1500);
        CQelUIMgr::Get().FindControl(window)->SetVisible(true);
    }

    /// The variant of each kind that shows, "-" for none.
    std::string ShownPieces() {
        const std::pair<const char*, int> kinds[] = {
            {"BnFamCheckIn%d", 5}, {"BnFamBBS%d", 5}, {"affiche%d", 3}, {"clockshow%d", 3}, {"BnFamFortune%d", 3}};
        std::string shown;
        for (const auto& [format, count] : kinds) {
            char variant = '-';
            for (int n = 0; n < count; ++n) {
                if (Client().IsShown(Format(format, n))) variant = static_cast<char>('0' + n);
            }
            shown += variant;
        }
        return shown;
    }

    static const FamilyShopCatalogue& Catalogue() { return CFamilyMgr::Get().m_shop; }

    static FamilyFurnitureAck Furniture(std::vector<FamilyFurniture> pieces) { return {0, std::move(pieces)}; }
};

TEST(FamilyRoomFurniture, CodesFindTheirPlaceOrNone) {
    FamilyShopCatalogue catalogue;
    for (size_t kind = 0; kind < catalogue.size(); ++kind) catalogue[kind].resize(kind < 2 ? 5 : 3);
    const std::array<int, kFurnitureKinds> variants = {5, 5, 3, 3, 3};
    struct Case {
        int32_t code;
        std::optional<std::pair<int, int>> spot;
    };
    const Case cases[] = {
        {1, std::pair(0, 1)},
        {4, std::pair(0, 4)},
        {201, std::pair(1, 1)},
        {302, std::pair(2, 2)},
        {401, std::pair(3, 1)},
        {502, std::pair(4, 2)},
        // Nothing, a default piece, beyond the room's variants or the catalogue, props and nonsense.
        {0, {}},
        {-5, {}},
        {5, {}},
        {200, {}},
        {303, {}},
        {503, {}},
        {601, {}},
        {9999, {}},
    };
    for (const Case& c : cases) {
        const auto spot = FurnitureSpotOfCode(c.code, catalogue, variants);
        EXPECT_EQ(spot ? std::optional(std::pair(spot->kind, spot->variant)) : std::nullopt, c.spot) << c.code;
    }
    catalogue[0].resize(1);
    EXPECT_FALSE(FurnitureSpotOfCode(2, catalogue, variants));

    EXPECT_FALSE(DisposalOf({}));
    const auto request = DisposalOf({3, 0, 2, 1, 0});
    ASSERT_TRUE(request);
    const int32_t codes[] = {request->noticeBoard, request->treasury, request->clock, request->messageBoard,
                             request->signInBoard};
    EXPECT_EQ(std::vector(std::begin(codes), std::end(codes)), (std::vector<int32_t>{302, 500, 401, 200, 3}));
}

TEST_F(CFamilyRoomPartsTest, TheViceHeadArrangesTheRoomAndSavesIt) {
    CStateFamilyRoom& room = EnterRoom("vicefurniture");
    // The notice board and the clock are owned but not placed.
    Client().Expect("the placed pieces", [&] { return ShownPieces() == "11001"; });
    const size_t signInBoards = std::min<size_t>(Catalogue()[0].size(), 4);
    EXPECT_EQ(room.Furniture().Owned(0).size(), signInBoards);
    EXPECT_EQ(room.Furniture().Owned(3).size(), 1u);

    Client().Click("RoomDisposal");
    EXPECT_EQ(room.GetView(), CStateFamilyRoom::kDisposalView);
    Reveal("DisposalWin");
    Client().ExpectText("itemname0", Catalogue()[0][0].name);
    // One notice board: the other slots are empty and cannot be chosen.
    Client().Click("DisposalType2");
    Client().ExpectText("itemname0", Catalogue()[2][0].name);
    EXPECT_EQ(Client().TextOf("itemname1"), "");
    EXPECT_FALSE(Client().IsShown("itemcheck1") && !CQelUIMgr::Get().FindControl("itemcheck1")->IsDisabled());
    // A preview shows on this client at once; the second sign-in board is placed by the save.
    Client().Click("DisposalType0");
    Client().Click("itemcheck1");
    EXPECT_EQ(ShownPieces(), "21001");
    Client().Click("SaveDisposal");
    const auto saved = Client().ExpectSent<FamilyDisposalReq>();
    EXPECT_TRUE(saved.signInBoard == 2 && saved.messageBoard == 201 && saved.noticeBoard == 300 && saved.clock == 400 &&
                saved.treasury == 501);
    EXPECT_EQ(room.GetView(), CStateFamilyRoom::kProfileView);
    Client().ExpectBox("会所布置成功");
    Client().ExpectSent(7587);
    Client().Expect("the saved pieces", [&] { return ShownPieces() == "21001"; });
}

TEST_F(CFamilyRoomPartsTest, EachKindShowsExactlyWhatTheListPlaces) {
    CStateFamilyRoom& room = EnterRoom("vicefurniture");
    Client().Expect("the placed pieces", [&] { return ShownPieces() == "11001"; });
    // Codes of nothing, props and pieces past the catalogue are passed over; kinds without a placed piece go back to
    // the one that every family has.
    Client().Push(
        Furniture({{0, true}, {-5, true}, {9999, true}, {601, true}, {250, true}, {202, true}, {302, false}}));
    EXPECT_EQ(ShownPieces(), "02000");
    EXPECT_EQ(room.Furniture().Owned(1).size(), 1u);
    // With nothing but defaults, saving sends nothing and only closes the window.
    Client().Push(Furniture({}));
    EXPECT_EQ(ShownPieces(), "00000");
    Client().Click("RoomDisposal");
    Reveal("DisposalWin");
    EXPECT_EQ(Client().TextOf("itemname0"), "");
    Client().Click("SaveDisposal");
    Client().Wait(100);
    EXPECT_FALSE(Client().WasSent(7591));
    EXPECT_FALSE(Client().BoxText());
    Client().Push(FamilyFurnitureAck{-1});
    Client().ExpectBox("列表初始化错误！");
}

TEST_F(CFamilyRoomPartsTest, AMemberMayNotArrangeTheRoom) {
    CStateFamilyRoom& room = EnterRoom("furniture");
    Client().Click("RoomDisposal");
    Client().ExpectBox("对不起，您没有相应权限！");
    EXPECT_EQ(room.GetView(), CStateFamilyRoom::kProfileView);
}

TEST_F(CFamilyRoomPartsTest, ThePeopleComeTenToAPageAndAtMostOnceInFiveSeconds) {
    CStateFamilyRoom& room = EnterRoom("people");
    Client().ExpectSent(7585);
    Client().Expect("the whole list",
                    [] { return !CFamilyMgr::Get().m_bMoreInRoom && CFamilyMgr::Get().m_roomList.size() >= 11; });
    room.People().ShowFirstPage();
    Reveal("HouseListWin");
    const auto* list = dynamic_cast<const Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("memberlist"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetRowCount(), 10);
    EXPECT_GE(list->GetVisibleRows(), 10) << "the list has no scroll bar: every row of a page is in sight";
    EXPECT_EQ(Client().TextOf("curpage"), "1");
    EXPECT_EQ(Client().TextOf("totalpage"), "2");
    Client().Click("listpagedown");
    EXPECT_EQ(Client().TextOf("curpage"), "2");
    // The guests of other families have no duty here; a master's level counts from S1, and the name stands out.
    const auto rowOf = [list](std::string_view name) {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetCellText(row, 2) == name) return list->GetRow(row);
        }
        return static_cast<const Ctl2D::ListRow*>(nullptr);
    };
    const Ctl2D::ListRow* guest = rowOf("路过的");
    ASSERT_TRUE(guest);
    EXPECT_EQ(guest->cells[1].picture, CUIPicMgr::Get().GetPic("FamilyRoom\\otherfamily.an"));
    EXPECT_EQ(guest->cells[3].text, "S5");
    EXPECT_EQ(guest->cells[2].color, kMasterNameColor);
    // The last page turns no further.
    EXPECT_TRUE(CQelUIMgr::Get().FindControl("listpagedown")->IsDisabled());
    Client().Click("listpageup");
    EXPECT_EQ(Client().TextOf("curpage"), "1");
    const Ctl2D::ListRow* host = rowOf(OwnPlayer()->m_szName);
    ASSERT_TRUE(host);
    EXPECT_EQ(host->cells[1].picture, CUIPicMgr::Get().GetPic("FamilyRoom\\duty0.an"));

    Client().Click("updatelist");
    Client().ExpectSent(7585);
    Client().Expect("the new list", [] { return !CQelUIMgr::Get().FindControl("updatelist")->IsDisabled(); });
    Client().Click("updatelist");
    Client().ExpectBox("您的点击速度太快，请休息一下");
    CQelUIMgr::Get().CloseMessageBox();
    // The refusal clears the stamp: the next click goes through at once.
    Client().Click("updatelist");
    Client().ExpectSent(7585);

    // A row opens the player's card.
    Client().Expect("the list again", [] { return !CQelUIMgr::Get().FindControl("updatelist")->IsDisabled(); });
    Client().ClickRow("memberlist", 0);
    Client().Expect("the card", [&] { return room.Dialogs().IsOpen<CPlayerInformationDlg>(); });
    // A whisper begun on the card goes into the room's chat line.
    room.Dialogs().Find<CPlayerInformationDlg>()->OnWhisper.Invoke("路过的");
    EXPECT_EQ(Client().TextOf("ChatEdit"), "[路过的] ");
}

TEST_F(CFamilyRoomPartsTest, TheSummaryIsTheViewedFamilysOnly) {
    EnterRoom("summary", kDawnFamilyId);
    Reveal("HouseListWin");
    const auto detail = [](int32_t id, const char* name, int32_t popularity) {
        FamilyDetailAck ack{
            .family = {.name = name, .leader = "lead", .memberCount = 6, .id = id, .popularity = popularity}};
        return ack;
    };
    Client().Push(detail(kDawnFamilyId, "dawn", 990));
    Client().ExpectText("ListFamilyname", "dawn");
    // The own family's detail, which comes after every change of the own record, leaves it.
    Client().Push(detail(kHomeFamilyId, "home", 1280));
    EXPECT_EQ(Client().TextOf("ListFamilyname"), "dawn");
    EXPECT_EQ(Client().TextOf("ListFamilyPop"), "990");
    EXPECT_EQ(Client().TextOf("ListFamilyPopulation"), "6");
}

}  // namespace
