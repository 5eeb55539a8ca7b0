#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlReportList.h"
#include "base/Format.h"
#include "data/house/RecruitPostList.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "net/msg/LoveHouse.h"
#include "net/msg/Player.h"
#include "state/State.h"
#include "state/StateMgr.h"
#include "support/ClientTest.h"
#include "system/InstanceMgr.h"
#include "system/render/UIPicMgr.h"

namespace {

// All posts get the same sex and time, so the tests tell them apart by id, nickname and title.
RecruitPost Post(int32_t id, std::string nickname, std::string title) {
    return {
        .id = id, .nickname = std::move(nickname), .sex = kMale, .time = "2026-12-30 10:00", .title = std::move(title)};
}

class RoommateBoardTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        m_pOwn = &FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("CohabitDlg\\");
        // The list is a singleton, so posts left by an earlier test would shift the row numbers
        // used here.
        CRecruitPostList::Get().Clear();
    }

    CSearchRoommateDlg& Open() {
        // The reference is taken out of the handle that Open returns and can be used only as long
        // as the dialog lives.
        CSearchRoommateDlg& dialog = *m_pScreen->Open<CSearchRoommateDlg>().operator->();
        Play("wait 500\nexpect-shown CollectList");
        return dialog;
    }

    IState* m_pScreen = nullptr;
    CPlayerInfo* m_pOwn = nullptr;
};

// Clearing the board forgets that there is an own post and its id, but leaves its texts.
TEST_F(RoommateBoardTest, ClearingKeepsTheOwnPostsTextsAndDropsItsIdAndMark) {
    CRecruitPostList& posts = CRecruitPostList::Get();
    posts.PutUpOwn(Post(4, m_pOwn->m_szName, "我的"));
    posts.Clear();
    EXPECT_EQ(posts.GetCount(), 0u);
    EXPECT_FALSE(posts.HasOwnPost());
    // The id falls back to the value for "none", which no longer points at a post on the server.
    EXPECT_EQ(posts.GetOwnPost().id, RecruitPost::kNone);
    EXPECT_EQ(posts.GetOwnPost().nickname, m_pOwn->m_szName);
    EXPECT_EQ(posts.GetOwnPost().title, "我的");
}

// A post with no valid id can be neither read nor edited.
TEST_F(RoommateBoardTest, APostWithANegativeIdIsRefusedUnread) {
    CRecruitPostList& posts = CRecruitPostList::Get();
    posts.Add(Post(RecruitPost::kNone, "阿乐", "坏帖"));
    // The list row has the id for "none" and the own post has -5, so both reading and editing are
    // tried with a negative id.
    posts.SetOwnPost(Post(-5, m_pOwn->m_szName, "我的"));
    Open();
    Play(R"(
        mute 13014
        click-row CollectList 0
        expect-box "征集贴信息错误！"
        click Dialog-Close
        expect-shown LaunchEdit
        click LaunchEdit
        expect-box "征集贴信息错误！"
        click Dialog-Close
        expect-not-sent 13014
    )");
}

// The server's refusals of a new post each have their notice and change nothing; an edit's is silent.
TEST_F(RoommateBoardTest, RefusedPostsAreToldAndLeaveTheListAlone) {
    CRecruitPostList::Get().Add(Post(3, "阿乐", "新人求带"));
    CSearchRoommateDlg& dialog = Open();
    const struct {
        int32_t result;
        const char* text;
    } cases[] = {{-1, "数据库错误"}, {1, "失败，玩家已经有征集帖子"}, {7, "未知错误"}};
    // The code 7 has no meaning of its own and gets the general text.
    for (const auto& c : cases) {
        Client().Push(RoommatePostNewAck{c.result});
        Play(Format("expect-box \"%s\"\nclick Dialog-Close", c.text));
    }
    Client().Push(RoommatePostEditAck{-1, 3, "x", "y"});
    // Launch being shown, and not LaunchEdit, tells that the refused posts did not leave the
    // player with an own post.
    Play("wait 100\nexpect-no-box\nexpect-shown Launch");
    EXPECT_EQ(CRecruitPostList::Get().GetCount(), 1u);
    EXPECT_FALSE(CRecruitPostList::Get().HasOwnPost());
    EXPECT_FALSE(dialog.IsEditing());
}

// The longest title and content are sent; a title one byte longer is refused on the client.
TEST_F(RoommateBoardTest, FortyAndOneHundredFiftyBytesAreTheLongestSent) {
    Open();
    // The letters take one byte each, so the lengths here are byte counts.
    const std::string title(40, 't'), content(150, 'c');
    // The second title is the same 40 letters with one more, 41 bytes. The last try has a title
    // but no content; its refusal leaves the form open, so it has to be cancelled. The closing
    // check for 13016 covers the refused tries, since the first post was sent.
    Play(Format(R"(
        mute 13016
        click Launch
        click CollectTitle
        type "%s"
        click collectInfo
        type "%s"
        click btn_OK
        expect-sent 13016 str:"%s" str:"%s"
        expect-no-box
        click Launch
        click CollectTitle
        type "%st"
        click collectInfo
        type "c"
        click btn_OK
        expect-box "征集贴标题或者内容超过指定长度！"
        click Dialog-Close
        click Launch
        click CollectTitle
        type "t"
        click btn_OK
        expect-box "帖子内容不能为空"
        click Dialog-Close
        expect-shown win_collectioncohabition
        click btn_cancel
        expect-hidden win_collectioncohabition
        expect-not-sent 13016
    )",
                title, content, title, content, title));
}

// A post's nickname is drawn in its column's bold font, the time and the title in theirs.
TEST_F(RoommateBoardTest, APostsTextsTakeTheirColumnsFonts) {
    CRecruitPostList::Get().Add(Post(5, "阿乐", "新人求带"));
    Open();
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(CQelUIMgr::Get().FindControl("CollectList"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetRowCount(), 1);
    const Ctl2D::ListRow& row = *list->GetRow(0);
    EXPECT_EQ(row.cells[2].text, "阿乐");
    EXPECT_TRUE(row.cells[2].font) << "the nickname's column is bold";
    EXPECT_NE(row.cells[2].font, row.cells[3].font);
    EXPECT_EQ(row.cells[3].font, row.cells[4].font);
}

// The own post, once edited, moves to the top with its new title and keeps its author; the old row goes.
TEST_F(RoommateBoardTest, AnEditedOwnPostMovesToTheFirstRow) {
    CRecruitPostList& posts = CRecruitPostList::Get();
    // The own post goes in first and so ends up lowest on the board, which shows the newest post
    // on top: of three posts, the one with index 0 is in row 2.
    posts.PutUpOwn(Post(4, m_pOwn->m_szName, "旧标题"));
    posts.Add(Post(5, "阿乐", "新人求带"));
    posts.Add(Post(6, "阿峰", "招室友"));
    Open();
    // Reading and editing send the same request, 13014. The answer to the click on the row shows
    // the post, while the one after LaunchEdit fills the form. The form starts with the old title,
    // so typing "2" gives "旧标题2".
    Play(R"(
        mute 13014
        mute 13018
        click-row CollectList 2
        expect-sent 13014 i32:4
        push 13015 i32:0 str:"内容"
        expect-disabled Revert
        click LaunchEdit
        expect-sent 13014 i32:4
        push 13015 i32:0 str:"旧内容"
        expect-shown win_collectioncohabition
        expect-text collectInfo "旧内容"
        click CollectTitle
        type "2"
        click btn_OK
        expect-sent 13018 str:"旧标题2" str:"旧内容"
        push 13019 i32:0 i32:4 str:"2026-12-30 11:00" str:"旧标题2"
        wait 100
    )");
    ASSERT_EQ(posts.GetCount(), 3u);
    EXPECT_EQ(posts.GetAt(2)->title, "旧标题2");
    // The answer to the edit brings only id, time and title, so the nickname has to be carried
    // over from the old post.
    EXPECT_EQ(posts.GetAt(2)->nickname, m_pOwn->m_szName);
    EXPECT_EQ(posts.GetAt(2)->time, "2026-12-30 11:00");
    // Post 5 has moved down to index 0, so the old entry was taken out and the count stays at
    // three.
    EXPECT_EQ(posts.GetAt(0)->id, 5);
    Play("click-row CollectList 0\nexpect-sent 13014 i32:4");
}

class CohabitTaskDlgTest : public CClientTest {
protected:
    void SetUp() override {
        m_pScreen = &StartOnBlankScreen();
        FetchOwnRecord();
        CUIPicMgr::Get().LoadPics("CohabitDlg\\");
        CPlayerInfoMgr& cache = CPlayerInfoMgr::Get();
        // The flag chooses the mode: set, the dialog goes straight to the guide task; clear, it
        // offers the daily kinds.
        cache.m_bTasksLocked = false;
        cache.m_mapLoveTasks.clear();
    }
    void TearDown() override {
        // The flag lives in the shared cache, so it is cleared even when a test stops halfway
        // through the guide.
        CPlayerInfoMgr::Get().m_bTasksLocked = false;
        CClientTest::TearDown();
    }

    // Puts a copy of a table row into the cache under its id. Ids 1 to 3 are guide tasks at index
    // id - 1; higher ones are looked up among the daily tasks, and an unknown id fails the test.
    // Ids below 1 must not be passed. Call it before Open.
    static void Hold(int32_t id, CohabitTaskState state = CohabitTaskState::NotAccepted) {
        const CCohabitTaskInfo* row = id <= 3 ? &kCohabitGuideTasks[static_cast<size_t>(id - 1)] : FindDailyTask(id);
        ASSERT_TRUE(row);
        // The reference is to the entry in the map, so the state set next changes the cached copy
        // and not the table.
        CCohabitTaskInfo& task = CPlayerInfoMgr::Get().m_mapLoveTasks[id] = *row;
        task.state = state;
    }

    void Open() {
        m_pScreen->Open<CCohabitTaskDlg>();
        Play("wait 500");
    }

    IState* m_pScreen = nullptr;
};

// Only the kinds that are held are offered; the chosen kind shows its first task with its rewards, and accepting it
// asks for the tasks again.
TEST_F(CohabitTaskDlgTest, TheHeldKindsAreOfferedAndAnAcceptedTaskIsAskedForAgain) {
    // Task 505 belongs to the button Type_1 and 701 to Type_3; Type_0, the kind of 601, has no
    // task and stays hidden.
    Hold(505);
    Hold(701);
    // Sets the kind of prize by hand, so that exactly one of the two star icons must show.
    CPlayerInfoMgr::Get().m_mapLoveTasks[505].prizeKind = CohabitPrize::CupidHeart;
    Open();
    Play(R"(
        expect-shown WinTaskList
        expect-shown Type_1
        expect-hidden Type_0
        expect-shown Type_3
        shot cohabit-task-kinds.png
        click Type_1
        click TaskListOk
        expect-shown WinCohabitTask
        expect-hidden WinTaskList
        expect-text TaskInfo "明天的0点前，使自己的所有植物在成长总值提高250点"
        expect-text TaskExp "100 经验值"
        expect-text TaskMoneyG "75 G"
        expect-text TaskStar "丘比之心 x 1"
        expect-shown IconCupidStar
        expect-hidden IconVyoStar
        expect-hidden AvtItem
        expect-shown TaskAccept
        expect-hidden TaskSubmit
        shot cohabit-task.png
        mute 13035
        click TaskAccept
        expect-sent 13035 i32:505
        push 13036 i32:0
        expect-box "任务接受成功"
        expect-sent 13033
        expect-hidden WinCohabitTask
    )");
}

// A task under way offers no button; one that is done is handed in, and a refusal closes the dialog too.
TEST_F(CohabitTaskDlgTest, ATaskIsHandedInOnceItIsDone) {
    Hold(601, CohabitTaskState::Accepted);
    Hold(701, CohabitTaskState::Done);
    Open();
    // Type_0 is chosen explicitly, because 701's kind is the one chosen when the dialog opens.
    Play(R"(
        click Type_0
        click TaskListOk
        expect-hidden TaskAccept
        expect-hidden TaskSubmit
        click TaskDlgClose
        expect-hidden WinCohabitTask
    )");
    Open();
    // No kind is clicked, so OK takes 701. After the refusal the tasks are not asked for again, as
    // nothing has changed.
    Play(R"(
        click TaskListOk
        expect-shown TaskSubmit
        mute 13037
        click TaskSubmit
        expect-sent 13037 i32:701
        push 13038 i32:1
        expect-box "任务提交失败"
        expect-hidden WinCohabitTask
        expect-not-sent 13033
    )");
}

// The guide walks from task to task: a refusal to accept closes, handing in task 2 shows task 3 once the notice is
// confirmed, and handing in the last ends the guide.
TEST_F(CohabitTaskDlgTest, TheGuideTasksFollowOneAnother) {
    CPlayerInfoMgr::Get().m_bTasksLocked = true;
    Hold(2, CohabitTaskState::Done);
    Open();
    // The answer code 5 is ignored and leaves the dialog open, while 0 hides it at once. Task 3
    // appears only when the notice is closed. Muting 13029 and 13027 leaves the pushed answers as
    // the only ones.
    Play(R"(
        expect-hidden WinTaskList
        expect-text TaskInfo "在爱的小屋中用浇水的方法培育1次任意植物"
        expect-text TaskExp "150 经验值"
        expect-hidden IconMoneyG
        expect-hidden TaskStar
        mute 13029
        click TaskSubmit
        expect-sent 13029 i32:2
        push 13030 i32:5
        wait 100
        expect-no-box
        expect-shown WinCohabitTask
        push 13030 i32:0
        expect-box "引导任务提交成功"
        expect-sent 2000
        expect-hidden WinCohabitTask
        click Dialog-Close
        expect-text TaskInfo "在爱的小屋中收获任意植物"
        expect-shown TaskAccept
        mute 13027
        click TaskAccept
        expect-sent 13027 i32:3
        push 13028 i32:-2
        expect-box "任务未完成，不能接受新任务"
        expect-hidden WinCohabitTask
    )");
    auto& tasks = CPlayerInfoMgr::Get().m_mapLoveTasks;
    // Task 3 has replaced task 2 in the cache, so the guide holds one task at a time.
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.begin()->first, 3);
    // The task is marked done directly in the cache, and the dialog has to be opened anew to show
    // it with the button for handing in.
    tasks.begin()->second.state = CohabitTaskState::Done;
    Play("click Dialog-Close");
    Open();
    Play(R"(
        mute 13031
        mute 13020
        click TaskSubmit
        expect-sent 13029 i32:3
        push 13030 i32:0
        expect-box "引导任务全部完成"
        expect-sent 13031
        expect-sent 13020
        expect-sent 2000
        expect-hidden WinCohabitTask
    )");
    // Finishing the guide clears the flag, which opens the daily kinds. Task 3 stays in the cache
    // as handed in, since no next task replaces it.
    EXPECT_FALSE(CPlayerInfoMgr::Get().m_bTasksLocked);
    EXPECT_EQ(tasks.at(3).state, CohabitTaskState::HandedIn);
}

// With nothing held the guide shows nothing to accept, and a kind without a task shows no task.
TEST_F(CohabitTaskDlgTest, NothingHeldShowsNothingToSend) {
    CPlayerInfoMgr::Get().m_bTasksLocked = true;
    Open();
    Play("expect-hidden WinCohabitTask\nexpect-hidden WinTaskList\nexpect-hidden TaskAccept");
    CPlayerInfoMgr::Get().m_bTasksLocked = false;
    // Only 601 is held, but the kind chosen at the start is that of 701. OK therefore finds no
    // task and the list stays open.
    Hold(601);
    Open();
    Play(R"(
        click TaskListOk
        wait 100
        expect-shown WinTaskList
        expect-hidden WinCohabitTask
    )");
}

// Unlike the fixture before, this one puts no tasks into the cache; they come through the real
// requests.
class CohabitTaskStandInTest : public CClientTest {
protected:
    void Open() {
        CStateMgr::Get().GetCurrentState()->Open<CCohabitTaskDlg>();
        Play("wait 500");
    }
};

// Against the stand-in: the three tasks come, one is accepted, is done a little later and is handed in.
TEST_F(CohabitTaskStandInTest, TheStandInsTaskIsAcceptedDoneAndHandedIn) {
    Play("include to-hall.txt");
    // The tasks are asked for first and their states second; both answers must be in before the
    // dialog opens.
    Send(LoveTaskListReq{});
    Send(LoveTaskStatesReq{});
    Play("wait 500");
    // A reference to the live cache, so the later checks see the states that arrive in the
    // meantime.
    const auto& tasks = CPlayerInfoMgr::Get().m_mapLoveTasks;
    ASSERT_EQ(tasks.size(), 3u);
    Open();
    Play(R"(
        expect-shown Type_1
        expect-shown Type_0
        click TaskListOk
        expect-text TaskInfo "前往任意彩虹岛小区爱的小屋房间，为他人的植物浇水1次"
        click TaskAccept
        expect-box "任务接受成功"
        click Dialog-Close
        wait 3500
    )");
    EXPECT_EQ(tasks.at(701).state, CohabitTaskState::Done);
    Open();
    Play(R"(
        click TaskListOk
        click TaskSubmit
        expect-box "任务提交成功"
        click Dialog-Close
        wait 300
    )");
    EXPECT_EQ(tasks.at(701).state, CohabitTaskState::HandedIn);
}

}  // namespace
