#include <functional>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/star/SuperStarCompanyMgr.h"
#include "data/star/SuperStarData.h"
#include "drive/Controls.h"
#include "net/msg/StarAgency.h"
#include "net/msg/StarStreet.h"
#include "sample/stages/Places.h"
#include "scene/stage/SceneIds.h"
#include "state/StateMgr.h"
#include "state/star/StateSuperStar.h"
#include "state/star/StreetRules.h"
#include "support/ClientTest.h"
#include "system/render/CameraMgr.h"
#include "system/render/SceneMath.h"
#include "system/render/UIPicMgr.h"

namespace {

class AgencyStreetTest : public CClientTest {
protected:
    CStateSuperStar& Enter(std::string_view account = "starfan") {
        Play(
            Format("wait-state 1\ntype \"%s\"\nkey Enter\ntype secret\nkey Enter\nwait-state 2\nclick server0\n"
                   "wait-state 16\nexpect-shown guangyun0\nclick TheBossDlg_Btn_OK\nexpect-hidden TheBossDlg_Btn_OK\n"
                   "click hallrank\nclick Apply_Pop3\nclick SuperStarCheck\nwait-state 27\nexpect-sent 63054",
                   account));
        return dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
    }

    /// Visits 阿强, whose company the test gives instead of the stand-in.
    CStateSuperStar& VisitWithCustomers(int32_t customerCount) {
        Play("mute 63066\nclick Friend_btn\nexpect-sent 63066");
        Client().Push(FriendCompaniesAck{0, {{.owner = "阿强", .level = 3, .customerCount = customerCount}}});
        Play("expect-enabled FriendCheck_0\nclick FriendCheck_0\nwait-state 27\nexpect-sent 63072 str:\"阿强\"");
        return dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
    }
};

/// The depths of the walkers whose level pictures the interface draws, in the order that it draws them.
std::vector<float> LevelDepthsInDrawOrder(const CAgencyStreet& street) {
    const CQelUIMgr& ui = CQelUIMgr::Get();
    std::vector<float> depths;
    for (const CSpriteWindow* child = ui.GetLayer(UiLayer::Overlay1)->GetFirstChild(); child;
         child = child->GetNextSibling()) {
        for (int number = 0; number < street.GetWalkerCount(); ++number) {
            const StreetWalker& walker = street.Walker(number);
            if (child == ui.GetSubWindow(number) && walker.depth) depths.push_back(*walker.depth);
        }
    }
    return depths;
}

TEST_F(AgencyStreetTest, TheFriendsListStaysHiddenUntilAPageOfFriendsArrives) {
    Enter();
    Play(
        "expect-hidden Win_SuperStarBtnLst2\nexpect-hidden FriendAvt_0\nexpect-shown Win_SuperStarBtnLst1\n"
        "mute 63066\nclick Friend_btn\nexpect-sent 63066\nwait 500\nexpect-hidden Win_SuperStarBtnLst2\n"
        "expect-shown Win_SuperStarBtnLst1");
}

// A nickname runs to 16 bytes, eight characters or sixteen letters. Even the longest stands inside its own entry of the
// friends' list, clear of the friend's figure, of the box that visits the friend and of the names beside it.
TEST_F(AgencyStreetTest, TheLongestFriendsNameStaysInsideItsOwnEntry) {
    Enter();
    Play("click Friend_btn\nexpect-text FriendName_6 小美");
    const CQelUIMgr& ui = CQelUIMgr::Get();
    for (const char* name : {"舞动青春的小天使", "starfan-abcdefgh"}) {
        for (int j = 0; j < 7; ++j) {
            auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(ui.FindControlF("FriendName_%d", j));
            ASSERT_NE(label, nullptr);
            label->SetText(name);
            const Rect text = TextBox(*label), place = ScreenRect(*label);
            EXPECT_EQ(text.Intersect(place), text) << name << " runs out of FriendName_" << j;
            EXPECT_EQ(place.Intersect(ScreenRect(*label->GetParent())), place) << "FriendName_" << j;
            for (const char* other : {"FriendAvt_%d", "FriendCheck_%d"}) {
                EXPECT_TRUE(place.Intersect(ScreenRect(*ui.FindControlF(other, j))).IsEmpty())
                    << "FriendName_" << j << " over " << Format(other, j);
            }
        }
    }
}

TEST_F(AgencyStreetTest, ANearerCustomersLevelLiesOverAFartherOnes) {
    CStateSuperStar& screen = Enter();
    Client().Expect("the customers", [&] { return screen.Street().Customers().size() == 12; });
    for (int frames = 0; frames < 3; ++frames) {
        Play("wait 1500");
        const std::vector<float> depths = LevelDepthsInDrawOrder(screen.Street());
        EXPECT_EQ(std::ssize(depths), screen.Street().GetWalkerCount());
        EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater<>())) << frames;
    }
}

TEST_F(AgencyStreetTest, TheCustomerListSendsItsCustomersWalking) {
    CStateSuperStar& screen = Enter();
    Client().Expect("the customers", [&] { return screen.Street().Customers().size() == 12; });
    EXPECT_EQ(screen.Street().GetWalkerCount(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(screen.Street().Walker(i).model) << i;
        EXPECT_GE(screen.Street().Walker(i).index, 0) << i;
    }
    // Busier, the street has fewer and faster walkers: those it no longer moves leave it. Quieter again, the walkers
    // that come back bring customers.
    Client().Push(StarRefreshAck{.popularity = 160});
    Client().Expect("five walkers", [&] { return screen.Street().GetWalkerCount() == 5; });
    for (int i = 5; i < 7; ++i) EXPECT_FALSE(screen.Street().Walker(i).model) << i;
    Client().Push(StarRefreshAck{.popularity = 120});
    Client().Expect("seven walkers", [&] { return screen.Street().GetWalkerCount() == 7; });
    for (int i = 5; i < 7; ++i) EXPECT_TRUE(screen.Street().Walker(i).model) << i;
    // Customers whose indexes are not 0 to n - 1: each walker still gets one of them, with its level.
    Client().Push(CustomerListAck{0, {{10, 5, 1}, {20, 7, 2}}});
    Client().Expect("the two customers", [&] { return screen.Street().Customers().size() == 2; });
    for (int i = 0; i < 7; ++i) {
        const StreetWalker& walker = screen.Street().Walker(i);
        EXPECT_TRUE(walker.index == 10 || walker.index == 20) << i;
        EXPECT_EQ(walker.level, walker.index == 10 ? 1 : 2) << i;
        EXPECT_TRUE(walker.model) << i;
    }
}

}  // namespace

namespace {

/// Where a window stands on the screen now.
Rect OnScreen(const CSpriteWindow& window) {
    return window.LocalRectToScreen({0, 0, window.GetWidth(), window.GetHeight()});
}

Point OnTheScreen(const Vec3& point) {
    const CCameraMgr& cameras = CCameraMgr::Get();
    const Vec3 at = ProjectToScreen(point, cameras.GetViewMatrix(), cameras.GetProjMatrix());
    return {TruncToInt(at.x), TruncToInt(at.y)};
}

/// Waits until a walker with a customer is back in front of the shop after buying, before the signing stars or, for a
/// wish, past them, and clicks it. `before` runs just before the click.
const StreetWalker& ClickHappyWalker(CHarness& client, CStateSuperStar& screen, bool wish = false,
                                     const std::function<void()>& before = {}) {
    const StreetWalker* chosen = nullptr;
    client.SetFrameLength(100);
    client.Expect(
        "a happy customer on the way back",
        [&] {
            for (int i = 0; i < screen.Street().GetWalkerCount(); ++i) {
                const StreetWalker& walker = screen.Street().Walker(i);
                if (walker.happy && !walker.served && !walker.labelHidden && walker.level < 4 &&
                    walker.passedSigning == wish && walker.position.z < (wish ? 0 : 40))
                    chosen = &walker;
            }
            return chosen != nullptr;
        },
        400'000);
    client.SetFrameLength(10);
    if (before) before();
    const Rect& hit = chosen->hitRect;
    // The middle of the figure, a little below the head.
    client.ClickAt({(hit.left + hit.right) / 2, hit.top + (hit.bottom - hit.top) * 3 / 4});
    return *chosen;
}

TEST_F(AgencyStreetTest, AServedCustomerCostsAPointAndANewCustomerOpensTheBook) {
    CStateSuperStar& screen = Enter();
    const StreetWalker& walker = ClickHappyWalker(Client(), screen);
    const ServeCustomerReq served = Client().ExpectSent<ServeCustomerReq>();
    EXPECT_EQ(served.index, walker.index);
    EXPECT_EQ(served.service, CustomerService::SatisfactionPoint);
    EXPECT_TRUE(walker.served);
    EXPECT_EQ(screen.Company()->satisfaction, 29);
    Play("expect-shown win3\nshot star-street-served.png");
    // The point spent rises from over the customer's head.
    const Bone* head = walker.model->FindBone("Bip01_Head");
    ASSERT_TRUE(head && walker.addPicture.IsVisible());
    const Rect heart = OnScreen(*walker.addPicture.Get());
    EXPECT_NEAR((heart.left + heart.right) / 2, OnTheScreen(head->world.Position()).x, 3);
    // The server's word on the customer, with a new one: the list comes again, and the book opens.
    Client().Push(ServeCustomerAck{.index = walker.index, .progress = 0, .level = 3, .newCustomer = 1});
    Play("expect-sent 63054\nexpect-box 恭喜你，开启新顾客了！\nclick Dialog-Close\nexpect-shown Customer_Avt");
    EXPECT_EQ(walker.level, 3);
    // Outside the sixty kinds nothing changes.
    Client().Push(ServeCustomerAck{.index = 99, .level = 4});
    Client().Push(ServeCustomerAck{.index = -1, .level = 4});
    // A refusal changes no customer.
    Client().Push(ServeCustomerAck{.result = 1, .index = walker.index, .level = 0});
    Play("wait 100");
    EXPECT_FALSE(screen.Street().Customers().contains(99));
    EXPECT_EQ(walker.level, 3);
}

/// Every customer buys at the shop's door, where their level tags gather: a sale's takings rise elsewhere, so that no
/// tag is hidden under them.
TEST_F(AgencyStreetTest, ASalesTakingsRiseClearOfTheCustomersLevelTags) {
    CStateSuperStar& screen = Enter();
    Client().SetFrameLength(100);
    Client().Expect(
        "a sale",
        [] {
            const auto* takings = dynamic_cast<const Ctl2D::CCtlLabel*>(CQelUIMgr::Get().FindControl("ProduceTip2"));
            return takings && !takings->GetText().empty();
        },
        400'000);
    Client().SetFrameLength(10);
    const CSpriteWindow* tip = CQelUIMgr::Get().FindControl("ProduceTipImage")->GetParent();
    ASSERT_TRUE(tip);
    int tagsSeen = 0;
    std::vector<std::string> covered;
    // While the takings rise and fade.
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100) Shot("star-street-sale");
        Client().Step();
        for (int i = 0; i < screen.Street().GetWalkerCount(); ++i) {
            const StreetWalker& walker = screen.Street().Walker(i);
            const Ctl2D::CCtlStatic* tag = walker.levelPicture.Get();
            if (!walker.model || walker.labelHidden || !tag || !walker.levelBox.IsVisible()) continue;
            ++tagsSeen;
            if (!OnScreen(*tip).Intersect(OnScreen(*tag)).IsEmpty()) covered.push_back(Format("%d@%d", i, frame));
        }
    }
    EXPECT_GT(tagsSeen, 0);
    EXPECT_TRUE(covered.empty()) << "walker@frame: " << testing::PrintToString(covered);
}

// A customer's tag changes on its way, from its level to whether it bought and to a star's autograph. Every one of
// them fills the tag's box, which stands over the customer's head, so that none lands beside it on another's tag.
TEST_F(AgencyStreetTest, EveryTagOfACustomerFillsTheBoxOverItsHead) {
    Enter();
    for (const char* picture :
         {"CustomerLv1.an", "CustomerLv2.an", "CustomerLv3.an", "lab_happy.an", "lab_unhappy.an", "lab_sign.an"}) {
        const PictureRecord tag = CUIPicMgr::Get().GetPic(Format("StateSuperStar\\%s", picture));
        EXPECT_EQ(tag.rect.Width(), 128) << picture;
        EXPECT_EQ(tag.rect.Height(), 25) << picture;
    }
}

TEST_F(AgencyStreetTest, PastTheSigningStarsAClickFulfilsTheCustomersWishForTheTakings) {
    CStateSuperStar& screen = Enter();
    int32_t takings = 0;
    const StreetWalker& walker = ClickHappyWalker(Client(), screen, true, [&] { takings = screen.Company()->takings; });
    const ServeCustomerReq served = Client().ExpectSent<ServeCustomerReq>();
    EXPECT_EQ(served.index, walker.index);
    EXPECT_EQ(served.service, CustomerService::Wish);
    // The wish earns what the sixth technology's level gives; a point is spent too.
    const int32_t reward = CSuperStarCompanyMgr::Get().GetTechValue(6, 1);
    ASSERT_GT(reward, 0);
    EXPECT_GE(screen.Company()->takings, takings + reward);
    EXPECT_TRUE(walker.served);
    EXPECT_EQ(screen.Company()->satisfaction, 29);
}

TEST_F(AgencyStreetTest, AtZeroSatisfactionTheClickOffersToBuySome) {
    CStateSuperStar& screen = Enter();
    Play("push 63090 i32:0");
    Client().Expect("no satisfaction", [&] { return screen.Company()->satisfaction == 0; });
    const StreetWalker& walker = ClickHappyWalker(Client(), screen);
    Play(
        "expect-box 满意值为零，是否需要购买满意值？\nexpect-not-sent 63056\nclick Dialog-Yes\nexpect-shown "
        "Chk_Item_1\nwait 500");
    EXPECT_FALSE(walker.served);
    Play(
        "click Chk_Item_1\nclick Btn_ApproveAccept\nexpect-box \"当前满意值为0, 是否需要购买满意值?\"\nclick "
        "Dialog-Yes");
    // The stand-in's agency had 30 points; the push spoke only to the client.
    Play("expect-sent 63092 u8:1\nexpect-box \"购买成功, 当前满意度为:80, 当前M币为:19955\"");
    EXPECT_EQ(screen.Company()->satisfaction, 80);
}

}  // namespace

namespace {

TEST_F(AgencyStreetTest, AFriendsCustomersAreAtMostTheSixtyKindsAndNoneIsDrawnFromNone) {
    Enter();
    CStateSuperStar& visit = VisitWithCustomers(2'000'000'000);
    Play("wait 500");
    EXPECT_EQ(visit.Street().Customers().size(), 60u);
    EXPECT_EQ(visit.Street().GetWalkerCount(), 4);
    EXPECT_FALSE(visit.IsOwnAgency());
    Play("click Back_btn\nwait-state 27\nexpect-sent 63001");
}

TEST_F(AgencyStreetTest, AFriendWithoutCustomersHasNoneWalking) {
    Enter();
    CStateSuperStar& visit = VisitWithCustomers(0);
    Play("wait 500");
    EXPECT_TRUE(visit.Street().Customers().empty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(visit.Street().Walker(i).model) << i;
}

}  // namespace

namespace {

TEST_F(AgencyStreetTest, HelpingTheLastStudyingStarToItsEndHidesTheStudyPanel) {
    Enter();
    Play(
        "click Friend_btn\nexpect-enabled FriendCheck_6\nclick FriendCheck_6\nwait-state 27\nexpect-sent 63072 "
        "str:\"小美\"\nexpect-shown Win_HelpStudy\nexpect-text Star_Name 莉娜");
    Play("mute 63025\nclick HelpStudy_btn\nexpect-sent 63025 str:\"小美\" str:\"莉娜\"\nexpect-disabled HelpStudy_btn");
    // A refusal gives the buttons back and leaves the star.
    Client().Push(HelpStudyAck{.result = 3});
    Play(
        "expect-box 今天该好友处获得的满意值已满，不能再帮助该好友\nclick Dialog-Close\nexpect-enabled "
        "HelpStudy_btn\nexpect-shown Win_HelpStudy");
    // The help's tip rises beside the star's figure, not over it.
    Client().Push(HelpStudyAck{.result = 0, .finished = 0, .starName = "莉娜"});
    Play("expect-box 多谢帮助！(莉娜缩短了10分钟学习时间)\nexpect-shown win4");
    const CSpriteWindow* tip = CQelUIMgr::Get().FindControl("win4");
    const CSpriteWindow* figure = CQelUIMgr::Get().FindControl("Friend_Head");
    ASSERT_TRUE(tip && figure);
    for (int frame = 0; frame < 200; ++frame) {
        Client().Step();
        EXPECT_TRUE(OnScreen(*tip).Intersect(OnScreen(*figure)).IsEmpty()) << frame;
    }
    Play("click Dialog-Close");
    Client().Push(HelpStudyAck{.result = 0, .finished = 1, .starName = "莉娜"});
    Play("expect-box 由于你的帮助，莉娜顺利完成了学习！\nexpect-shown win4\nexpect-hidden Win_HelpStudy");
    EXPECT_FALSE(CSuperStarData::Get().StarsOf("小美").Find("莉娜"));
}

}  // namespace

namespace {

/// The panels over the street: the company, the shelves, the agency's buttons or the friends' list that takes their
/// place and, in a friend's agency, the friend's studying star.
std::vector<std::pair<std::string, Rect>> PanelsOverTheStreet() {
    std::vector<std::pair<std::string, Rect>> panels;
    const auto add = [&](std::string_view name, int up) {
        const CSpriteWindow* window = CQelUIMgr::Get().FindControl(name);
        for (int i = 0; window && i < up; ++i) window = window->GetParent();
        if (window && IsOnScreen(*window)) panels.emplace_back(std::string(name), ScreenRect(*window));
    };
    add("CompanyLevel", 1);
    add("StarName_0", 2);
    add("Win_SuperStarBtnLst1", 0);
    add("FriendName_0", 2);
    add("Friend_btn", 0);
    add("Win_HelpStudy", 0);
    return panels;
}

/// The names of the panels that lie over a point of the screen.
std::vector<std::string> PanelsOver(const std::vector<std::pair<std::string, Rect>>& panels, Point point) {
    std::vector<std::string> over;
    for (const auto& [name, rect] : panels) {
        if (rect.Contains(point)) over.push_back(name);
    }
    return over;
}

/// The points of the screen, on a grid of 4, where a star's figure is drawn, with the panel that lies over any.
std::vector<std::string> StarsUnderPanels(const CAgencyStreet& street) {
    std::vector<std::string> hidden;
    const auto panels = PanelsOverTheStreet();
    EXPECT_GE(panels.size(), 2u);
    for (size_t star = 0; star < street.Stars().size(); ++star) {
        int seen = 0;
        for (int y = 0; y < kScreenHeight; y += 4) {
            for (int x = 0; x < kScreenWidth; x += 4) {
                if (!street.Stars()[star]->HitTest(x, y)) continue;
                ++seen;
                for (const std::string& name : PanelsOver(panels, {x, y}))
                    hidden.push_back(Format("star %zu at (%d, %d) under %s", star, x, y, name));
            }
        }
        EXPECT_GT(seen, 0) << "star " << star << " is nowhere on the screen";
    }
    return hidden;
}

/// Walks the street for `ms` and gives every place where a customer's figure, from its feet to its head, passed behind
/// one of the panels over the street, with the share of the frames in which one did.
struct HiddenCustomers {
    std::vector<std::string> places;
    double shareOfFrames = 0;
};
HiddenCustomers CustomersUnderThePanels(CHarness& client, const CAgencyStreet& street, uint32_t ms) {
    HiddenCustomers hidden;
    int seen = 0, frames = 0, framesHidden = 0;
    client.SetFrameLength(100);
    for (uint32_t elapsed = 0; elapsed < ms; elapsed += 100) {
        client.Step();
        ++frames;
        const auto panels = PanelsOverTheStreet();
        bool any = false;
        for (int i = 0; i < street.GetWalkerCount(); ++i) {
            const StreetWalker& walker = street.Walker(i);
            const Bone* head = walker.model ? walker.model->FindBone("Bip01_Head") : nullptr;
            if (!head) continue;
            const Vec3 top = head->world.Position(), feet = walker.position;
            for (const float along : {0.0f, 0.5f, 1.0f}) {
                const Point at = OnTheScreen(feet + (top - feet) * along);
                if (at.x < 0 || at.x >= kScreenWidth || at.y < 0 || at.y >= kScreenHeight) continue;
                ++seen;
                for (const std::string& name : PanelsOver(panels, at)) {
                    any = true;
                    hidden.places.push_back(Format("walker %d at (%d, %d) under %s", i, at.x, at.y, name));
                }
            }
        }
        framesHidden += any;
    }
    client.SetFrameLength(10);
    EXPECT_GT(seen, 0) << "no customer came into sight";
    hidden.shareOfFrames = frames ? static_cast<double>(framesHidden) / frames : 0;
    return hidden;
}

// The four spots in front of the shop are wide apart: the panels on either side leave them in sight, in the own agency
// with its friends listed and in a friend's, where the friend's studying star is shown too.
TEST_F(AgencyStreetTest, NoStarOnTheStreetStandsBehindAPanel) {
    // Three more of the owner's stars go onto the street, which then has a star on each of its four spots.
    const auto expectFourInSight = [this](const std::string& owner, const std::array<const char*, 3>& names,
                                          const std::string& shot) {
        CStateSuperStar& screen = dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
        for (const char* name : names) {
            if (StarInfo* star = CSuperStarData::Get().StarsOf(owner).Find(name)) star->state = StarState::OnTheStreet;
        }
        screen.Street().BuildStarActors();
        Play("wait 200");
        ASSERT_EQ(screen.Street().Stars().size(), 4u);
        Shot(shot);
        const std::vector<std::string> hidden = StarsUnderPanels(screen.Street());
        EXPECT_TRUE(hidden.empty()) << hidden.size() << " points, the first " << hidden.front();
    };
    CStateSuperStar& own = Enter();
    expectFourInSight(own.Company()->ownerName, {"歌手阿明", "影后小琳", "晨曦"}, "star-street-four-stars");
    Play("click Friend_btn\nexpect-text FriendName_6 小美\nexpect-shown Win_SuperStarBtnLst2");
    const std::vector<std::string> hidden = StarsUnderPanels(own.Street());
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " points, the first " << hidden.front();
    Play(
        "click FriendCheck_6\nwait-state 27\nexpect-sent 63072 str:\"小美\"\nexpect-shown Win_HelpStudy\n"
        "expect-shown Win_SuperStarBtnLst2");
    expectFourInSight("小美", {"欢欢", "天天", "雪儿"}, "star-street-friend-four-stars");
}

std::string Corners(const Rect& rect) {
    return Format("(%d, %d)-(%d, %d)", rect.left, rect.top, rect.right, rect.bottom);
}

/// Where the sample's sign over the shop's door lands on the screen, with the company at `level`.
Rect ShopSignOnScreen(int32_t level) {
    const StreetSign sign = StreetSignOf(StreetSceneOfLevel(level) - SceneId::kFirstStarAgency + 1);
    Rect box{kScreenWidth, kScreenHeight, 0, 0};
    for (const float x : {-0.5f, 0.5f}) {
        for (const float y : {-0.5f, 0.5f}) {
            const Point at = OnTheScreen(sign.centre + Vec3{x * sign.size.x, y * sign.size.y, 0});
            box = {std::min(box.left, at.x), std::min(box.top, at.y), std::max(box.right, at.x),
                   std::max(box.bottom, at.y)};
        }
    }
    return box;
}

// The company, the shelves, the agency's buttons, the friends' list and the friend's studying star stand where nobody
// walks: every customer stays in sight from its feet to its head the whole way across, in the own agency with its
// buttons or its friends listed and in a friend's; and the shop's sign above the door, which grows with the company
// a step of the street every ten levels, shows whole at every step.
TEST_F(AgencyStreetTest, ThePanelsLeaveTheCustomersAndTheShopsSignInSight) {
    const auto expectInSight = [](const HiddenCustomers& hidden) {
        EXPECT_TRUE(hidden.places.empty()) << hidden.places.size() << " points in " << 100 * hidden.shareOfFrames
                                           << "% of the frames, the first " << hidden.places.front();
    };
    CStateSuperStar& own = Enter();
    expectInSight(CustomersUnderThePanels(Client(), own.Street(), 120'000));
    Play("click Friend_btn\nexpect-text FriendName_6 小美");
    expectInSight(CustomersUnderThePanels(Client(), own.Street(), 240'000));
    Play("click FriendCheck_6\nwait-state 27\nexpect-sent 63072 str:\"小美\"\nexpect-shown Win_HelpStudy");
    CStateSuperStar& visit = dynamic_cast<CStateSuperStar&>(*CStateMgr::Get().GetCurrentState());
    expectInSight(CustomersUnderThePanels(Client(), visit.Street(), 120'000));
    // The friend's agency shows every panel at once: the friends' list covers the agency's buttons and reaches lower.
    Play("expect-shown Win_SuperStarBtnLst2");
    for (const int32_t level : {1, 12, 25, 35, 50}) {
        visit.Company()->level = level;
        visit.Street().BuildStreetScene();
        Play("wait 100");
        Shot(Format("star-street-level-%d", level));
        const Rect sign = ShopSignOnScreen(level);
        EXPECT_FALSE(sign.IsEmpty()) << level;
        for (const auto& [name, panel] : PanelsOverTheStreet()) {
            EXPECT_TRUE(sign.Intersect(panel).IsEmpty())
                << "level " << level << ": the sign " << Corners(sign) << " under " << name << " " << Corners(panel);
        }
    }
}

// The sale's takings and the satisfaction spent rise in the sky, where no panel covers them, even with the friends
// listed beside them; a shelf shows a star's longest name and its fullest count whole, in their own places.
TEST_F(AgencyStreetTest, TheStreetsTipsAndTheShelvesTextsReadWhole) {
    CStateSuperStar& screen = Enter();
    Play("click Friend_btn\nexpect-text FriendName_6 小美\nexpect-shown Win_SuperStarBtnLst2");
    const CQelUIMgr& ui = CQelUIMgr::Get();
    auto* takings = dynamic_cast<Ctl2D::CCtlLabel*>(ui.FindControl("ProduceTip2"));
    auto* spent = dynamic_cast<Ctl2D::CCtlLabel*>(ui.FindControl("win3")->GetFirstChild());
    ASSERT_TRUE(takings && spent);
    screen.Street().ShowSaleTip(999'999);
    screen.Street().PlayTipEffect(0);
    std::vector<std::string> covered;
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == 60) Shot("star-street-tips");
        Client().Step();
        for (Ctl2D::CCtlLabel* tip : {takings, spent}) {
            const Rect text = TextBox(*tip);
            if (text.Intersect(ScreenRect(*tip)) != text) covered.push_back(Format("%s runs out", tip->GetText()));
            for (const auto& [name, panel] : PanelsOverTheStreet()) {
                if (!text.Intersect(panel).IsEmpty()) covered.push_back(Format("%s under %s", tip->GetText(), name));
            }
        }
    }
    EXPECT_TRUE(covered.empty()) << covered.size() << ", the first " << covered.front();
    // A star's name runs to eight characters or sixteen letters; a shelf holds at most three digits' worth.
    auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(ui.FindControl("StarName_0"));
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(ui.FindControl("Progress_0"));
    ASSERT_TRUE(name && bar);
    bar->SetText("540/540");
    const Rect count = TextBox(bar->GetLabel());
    EXPECT_EQ(count.Intersect(ScreenRect(*bar)), count) << Corners(count);
    for (const char* text : {"舞动青春的小天使", "starfan-abcdefgh"}) {
        name->SetText(text);
        const Rect box = TextBox(*name);
        EXPECT_EQ(box.Intersect(ScreenRect(*name)), box) << text << " " << Corners(box);
        EXPECT_TRUE(ScreenRect(*name).Intersect(ScreenRect(*bar)).IsEmpty());
        EXPECT_TRUE(ScreenRect(*name).Intersect(ScreenRect(*ui.FindControl("Produce_0"))).IsEmpty());
    }
}

}  // namespace
