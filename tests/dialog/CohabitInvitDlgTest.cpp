/*
 * Drives the invitation dialog from outside: the tests push player lists as the server would,
 * click through scripts, then read the lists, boxes and sent messages. A list may come in several
 * parts, and its rows appear once the part without the more-follows flag has arrived. A row is
 * then chosen on the all-people, friend or couple page, and the dialog ends by sending the
 * invitation or by asking for that player's card.
 */
#include "dialog/cohabit/CohabitInvitDlg.h"

#include "2DControl/QelUIMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Cohabit.h"
#include "net/msg/Friend.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "support/ClientTest.h"
#include "system/render/UIPicMgr.h"

namespace {

// The defaults describe someone the lists will show, so a test spells out just the field that
// should change the outcome.
PlayerData Listed(std::string_view name, uint16_t level = 20, uint8_t location = kInLobby) {
    PlayerData player;
    player.m_szName = name;
    player.m_wLevel = level;
    player.m_byLocation = location;
    player.m_bySex = kFemale;
    return player;
}

struct Cell {
    std::string text;
    Color color;
};

/// Column 3 of each row, with its colour.
std::vector<Cell> NameCells(std::string_view list) {
    // A missing control or one of another kind makes the cast null, and the result is then empty
    // just as for a list without rows.
    auto* rows = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl(list));
    std::vector<Cell> cells;
    for (int row = 0; rows && row < rows->GetRowCount(); ++row) {
        const Ctl2D::ListCell* cell = rows->GetRow(row) ? &rows->GetRow(row)->cells.at(3) : nullptr;
        cells.push_back({rows->GetCellText(row, 3).value_or("?"), cell ? cell->color : 0});
    }
    return cells;
}

std::vector<std::string> Names(std::string_view list) {
    std::vector<std::string> names;
    for (const Cell& cell : NameCells(list)) names.push_back(cell.text);
    return names;
}

class CohabitInvitDlgTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        m_pOwn = &FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("CohabitDlg\\");
        // Muted requests get no answer from the test server, so the dialog hears what the test
        // pushes.
        Play("mute 2010\nmute 13000\nmute 14000");
    }

    // The reference is good only while the dialog is open. The check makes sure the list was asked
    // for before a test pushes one.
    CCohabitInvitDlg& Open() {
        CCohabitInvitDlg& dialog = *m_pScreen->Open<CCohabitInvitDlg>().operator->();
        Client().ExpectSent<PlayerListReq>();
        return dialog;
    }

    IState* m_pScreen = nullptr;
    CPlayerInfo* m_pOwn = nullptr;
};

TEST_F(CohabitInvitDlgTest, ListsThoseInTheLobbyButThePlayerOnceTheLastPartHasCome) {
    m_pOwn->m_szPartnerName.clear();
    CCohabitInvitDlg& dialog = Open();
    // The dialog is gone once it has closed, so what it asked for is read as it closes.
    std::optional<bool> cardRequested;
    const CLifetime watcher;
    dialog.OnClosed.Add(watcher, [&] { cardRequested = dialog.IsCardRequested(); });
    // The true flag keeps the lists hidden. InRoom is not in the lobby and the last entry is the
    // player's own, so neither becomes a row later.
    Client().Push(PlayerListAck{true, {Listed("Master", 196), Listed("InRoom", 20, 3), Listed(m_pOwn->m_szName)}});
    Play("wait 300\nexpect-hidden AllUserList");
    EXPECT_EQ(dialog.GetPlayers().size(), 2u);
    Client().Push(PlayerListAck{false, {Listed("Top", 195), Listed("Nobody", kUnknownLevel)}});
    Play("expect-shown AllUserList\nexpect-hidden CoupleList");
    const std::vector<Cell> cells = NameCells("AllUserList");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].text, "Master");
    EXPECT_EQ(cells[0].color, kMasterNameColor);
    EXPECT_EQ(cells[1].text, "Top");
    EXPECT_NE(cells[1].color, kMasterNameColor);
    const auto* list = dynamic_cast<const Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("AllUserList"));
    ASSERT_NE(list, nullptr);
    // Level 196 reads as S1 while 195 is still a plain number, and an unknown level becomes
    // question marks.
    EXPECT_EQ(list->GetCellText(0, 2), "S1");
    EXPECT_EQ(list->GetCellText(1, 2), "195");
    EXPECT_EQ(list->GetCellText(2, 2), "???");

    // The friends come from the name list and the friend list, whose refusal changes nothing.
    Client().Push(FriendListAck{1});
    // The match ignores case, since "top" finds Top, and InRoom stays out although it is a friend.
    Client().Push(FriendListAck{0, {{"top"}, {"InRoom"}}});
    Play("click friend\nexpect-shown FriendUserList\nexpect-hidden AllUserList");
    EXPECT_EQ(Names("FriendUserList"), std::vector<std::string>{"Top"});

    // Choosing on another page forgets the choice; with none the invitation is refused.
    Play("click-row FriendUserList 0");
    EXPECT_EQ(dialog.GetSelectedName(), "Top");
    Play("click allpeople\nclick bnt_OK");
    Client().ExpectBox("请选择邀请对象");
    // The box takes the pointer until it has gone.
    Play("click Dialog-Close\nwait 300\nclick-row AllUserList 1");
    EXPECT_EQ(dialog.GetSelectedName(), "Top");
    Play("click housetype3\nclick bnt_OK");
    Client().ExpectBox("您确定邀请Top成为您的同屋伙伴吗？");
    // Cancelling sends nothing and leaves the dialog ready to ask again; the 3 sent with the name
    // is the house type clicked before.
    Play(
        "click Dialog-Cancel\nexpect-not-sent 13000\nclick bnt_OK\nclick Dialog-OK\nexpect-sent 13000 str:\"Top\" "
        "u8:3");
    Play("wait 300\nexpect-hidden AllUserList");
    // An empty optional would mean that the close handler did not run, which a plain bool could
    // not tell from false.
    EXPECT_EQ(cardRequested, std::optional<bool>(false));
}

TEST_F(CohabitInvitDlgTest, OpensOnTheLoverWhenSheIsInTheLobbyAndActivatingARowAsksForTheCard) {
    m_pOwn->m_szPartnerName = "Wife";
    std::optional<std::string> card;
    m_pScreen->Open<CCohabitInvitDlg>().Then([&card](const CCohabitInvitDlg& dialog) {
        if (dialog.IsCardRequested()) card = dialog.GetSelectedName();
    });
    Client().ExpectSent<PlayerListReq>();
    // The player cache knows her from the same list, as it knows everyone the hall lists.
    Client().Push(PlayerListAck{false, {Listed("Other"), Listed("Wife", 30)}});
    Play("expect-shown CoupleList\nexpect-hidden AllUserList");
    EXPECT_EQ(Names("CoupleList"), std::vector<std::string>{"Wife"});
    EXPECT_EQ(Names("AllUserList"), (std::vector<std::string>{"Other", "Wife"}));
    Play("click-row CoupleList 0 double\nwait 300\nexpect-hidden CoupleList");
    EXPECT_EQ(card, "Wife");
}

TEST_F(CohabitInvitDlgTest, AListThatNeverEndsLeavesTheListsEmptyAndTheDialogClosable) {
    Open();
    // No part is marked as the last, so the rows must stay away however many arrive.
    for (int part = 0; part < 20; ++part) Client().Push(PlayerListAck{true, {Listed("Guest" + std::to_string(part))}});
    Play("wait 300\nexpect-hidden AllUserList");
    EXPECT_TRUE(Names("AllUserList").empty());
    Play("key Escape\nwait 300\nexpect-hidden bnt_OK");
}

}  // namespace
