#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlDragView.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlTab.h"
#include "2DControl/controls/CtlTip.h"
#include "support/UiFixture.h"
#include "system/files/Pack.h"
#include "system/render/FontMgr.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// A tip no wider than half the window stands inside it on one side of the pointer or the other; its bubble takes a
/// margin on either side of the text.
constexpr int kOneLine = kScreenWidth / 2 - 16;

/// A line of text no wider than this fits the label of the usual tip: a wider bubble would stand mostly empty.
constexpr int kShortLine = 144;

/// A bar's button, or a control of a row of them. A tip opens at the pointer, so over a taller control it stands on
/// the part above the pointer.
constexpr int kRowHeight = 30;

/// The sample's tips over the controls that carry them, on the screens as they are laid out.
class SampleTipsTest : public CUiFixture {
protected:
    void Load(std::string_view layout) {
        const std::string path(layout);
        const std::string own = path.substr(0, path.rfind('\\') + 1);
        // The pictures drawn for the layout's looks lie in its own folder, as the key-sequence layouts' do.
        SelectPack(kUiPack);
        if (PackFileExists(Format("%sani.dat", own))) m_pictures.LoadPics(own);
        // A dialog in a folder of its own may take its pictures from the folder above.
        std::string folder = own;
        const std::filesystem::path root = SourceDir() / "sample" / "packs" / "Datas" / "UI.bin";
        while (folder.size() > 1 && !std::filesystem::exists(root / ToSlashes(folder) / "pictures.txt"))
            folder.erase(folder.rfind('\\', folder.size() - 2) + 1);
        if (folder != own) m_pictures.LoadPics(folder);
        SelectPack(kUiPack);
        Ui().LoadScreenLayout(path);
    }

    /// A page of a tab, or of a board that the game switches as a tab does: "<group>Window<n>" beside a button
    /// "<group>Check<n>". The pages of a group lie over each other, and the player sees one at a time.
    struct Page {
        std::string group;
        int index;
    };

    static std::optional<Page> PageOf(const CSpriteWindow& window) {
        const auto* control = dynamic_cast<const CCtlBase*>(&window);
        if (!control) return std::nullopt;
        const std::string& name = control->GetName();
        const size_t at = name.rfind("Window");
        if (at == std::string::npos || at == 0 || at + 6 == name.size()) return std::nullopt;
        const std::string number = name.substr(at + 6);
        if (!std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
        const std::string group = name.substr(0, at);
        if (!Ui().FindControl(Format("%sCheck%s", group, number))) return std::nullopt;
        return Page{group, std::stoi(number)};
    }

    static bool IsOnAPage(const CSpriteWindow& control) {
        for (const CSpriteWindow* window = &control; window; window = window->GetParent())
            if (PageOf(*window)) return true;
        return false;
    }

    template <class Visit>
    static void ForEachWindow(CSpriteWindow& window, const Visit& visit) {
        visit(window);
        for (CSpriteWindow* child = window.GetFirstChild(); child; child = child->GetNextSibling())
            ForEachWindow(*child, visit);
    }

    /// Shows page `index` of the group, or of every group, and hides the others; gives the number of pages of the
    /// largest group. The tabs have settled first, so that their first update leaves the pages as they are.
    static int ShowPage(int index, const std::string* group = nullptr) {
        int pages = 0;
        CSpriteWindow& screen = *Ui().GetLayer(UiLayer::Screen);
        ForEachWindow(screen, [](CSpriteWindow& window) {
            if (auto* tab = dynamic_cast<CCtlTab*>(&window)) tab->Initialize();
        });
        ForEachWindow(screen, [&](CSpriteWindow& window) {
            const std::optional<Page> page = PageOf(window);
            if (!page || (group && page->group != *group)) return;
            window.SetVisible(page->index == index);
            pages = std::max(pages, page->index + 1);
        });
        return pages;
    }

    static std::string ToSlashes(std::string path) {
        std::replace(path.begin(), path.end(), '\\', '/');
        return path;
    }

    static Rect ScreenRectOf(const CSpriteWindow& window) {
        return window.LocalRectToScreen({0, 0, window.GetWidth(), window.GetHeight()});
    }

    /// Rests the pointer there until the control's tip shows, and gives what that tip changes of the frame.
    Rect ShowTipAt(const CCtlBase& control, Point point) {
        // A second event over a shown tip hides it; the one after starts the wait again.
        MoveTo(point);
        MoveTo(point);
        Wait(600);
        CCtlBase& tip = *control.GetTipWindow();
        if (tip.GetParent() != Ui().GetLayer(UiLayer::Tooltip)) return {};
        // A layout loaded whole shows windows together that the game shows one at a time, and a control under the
        // pointer on one of them may have shown its tip as well.
        const Vec2 at = tip.GetPosition();
        Ui().HideTooltip();
        Ui().ShowTooltip(at.x, at.y, tip);
        const Image withTip = Draw();
        Ui().HideTooltip();
        const Image without = Draw();
        Rect changed{kScreenWidth, kScreenHeight, 0, 0};
        for (int y = 0; y < withTip.height; ++y) {
            for (int x = 0; x < withTip.width; ++x) {
                if (withTip.At(x, y) == without.At(x, y)) continue;
                changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, x + 1),
                           std::max(changed.bottom, y + 1)};
            }
        }
        return changed;
    }

    /// Rests the pointer there and asks that the tip stands inside the window and, over a control of a row, clear of
    /// the whole band of the row, and so of the buttons beside it too. False if no tip showed.
    bool ExpectTipPlaced(const CCtlBase& control, Point point) {
        SCOPED_TRACE(Format("at %d, %d", point.x, point.y));
        const Rect covered = ShowTipAt(control, point);
        if (covered.IsEmpty()) return false;
        const Rect tip = ScreenRectOf(*control.GetTipWindow());
        EXPECT_EQ(tip.Intersect(kWholeScreen), tip) << "leaves the window at " << tip.left << ", " << tip.top;
        const Rect place = ScreenRectOf(control);
        if (place.Height() <= kRowHeight) {
            EXPECT_TRUE(covered.bottom <= place.top || covered.top >= place.bottom)
                << "covers " << covered.top << ".." << covered.bottom << " of a control at " << place.left << ", "
                << place.top << ".." << place.bottom;
        }
        return true;
    }
};

struct HoverTip {
    const char* layout;
    const char* control;
    const char* text;  ///< The longest that the game puts there.
    /// A panel that slides in, where it comes to rest.
    const char* panel = nullptr;
    Vec2 rest{};
};

constexpr const char* kCard = "PlayerInformationDlg\\PlayerInformationDlg_man.xml";

// The chat bars' horns on every screen that has one, the bars, and the tips whose texts are the longest.
constexpr HoverTip kTips[] = {
    {"StateCommunityHall\\Lobby.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"StateCommunityHall\\Lobby.xml", "returnlubbysel", "返回"},
    {"StateCommunityHall\\Lobby.xml", "BroadStation", "打开电台"},
    {"StateCommunityHall\\Lobby.xml", "BroadStationClose", "关闭电台"},
    {"StateCommunityHall\\StateCommunityHall.xml", "hallrank", "娱乐场所"},
    {"StateCommunityHall\\StateCommunityHall.xml", "returnlubbysel", "返回"},
    {"StateCommunityHall\\StateCommunityHall.xml", "Pet", "伙伴", "ownpanel", {476, 448}},
    {"Room\\QelRoom.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"Room\\QelMatchRoom.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"MatchLobby\\QelLobby.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"MatchLobby\\QelLobby.xml", "setting", "赛事查询"},
    {"FamilyRoom\\FamilyRoom.xml", "ChatSendButton", "剩余小喇叭个数: 1000", "ChatPanel", {8, 448}},
    {"My3dHouse\\MyCohabitHouseEx.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"My3dHouse\\MyCohabitHouseEx.xml", "houseexit", "离开", "housebar", {0, 0}},
    {"My3dHouse\\MyHouseEx.xml", "houseangel", "天使", "housebar", {0, 0}},
    {"PetInfoDlg\\PetInfoDlg.xml", "hunger", "饱食度随时间消耗，喂食可以提高饱食度，饱食到0则伙伴不会再获得经验 "},
    {"PetInfoDlg\\PetInfoDlg.xml", "exp", "伙伴升级所需经验值 "},
    {"PetInfoDlg\\PetInfoDlg.xml", "PetTip", "到期日期：2027年12月31日"},
    {"PiecesDlg\\PiecesDlg.xml", "Abandon", "放弃任务，今天完成任务数会累加哦！"},
    {"PiecesDlg\\PiecesDlg.xml", "Change", "困难任务，可以更换！"},
    {"PlayerInformationDlg\\PlayerInformationDlg_man.xml", "Showpet", "显示伙伴"},
    {"MerryDlg\\MerryDlg.xml", "weddingexit", "离开"},
    {"PlayerInformationDlg\\PlayerInformationDlg_man.xml", "PetTipShow", "小白\nLV:10\n可爱无敌的小公主，可以进化2次"},
    {"angel\\AngelDlg.xml", "AngelHeartTip", "等级：10（12000），升级需要30000"},
    {"StateWeb\\RankReward.xml", "RankTips_0", "舞者的水晶高跟鞋\n期限：365天\n个数：999\n"},
    {"StateSuperStar\\StateSuperStar.xml", "Lock_Label_9", "经济公司40级即可开启"},
    {"StateSuperStar\\StateSuperStar.xml", "Produce_0", "唱片"},
    {"StateSuperStar\\StateSuperStar.xml", "RecordUp_btn", "当前有明星已经可以升级"},
    {"Baby\\BabyInfoDlg.xml", "charm", "携带宝宝游戏胜利增加1点宝宝魅力值，游戏失败扣除1点宝宝魅力值"},
    // The bars along the top of the mall, the rankings and the family's places, whose buttons the screens name.
    {"Shop\\Shop.xml", "shopwedding", "信息咨询"},
    {"Shop\\Shop.xml", "shopexit", "返回"},
    {"StateWeb\\StateWeb.xml", "rankrank", "赛事查询"},
    {"StateWeb\\StateWeb.xml", "rankexit", "返回"},
    {"FamilyRoom\\FamilyRoom.xml", "familyhouse", "娱乐场所"},
    {"FamilyCenter\\FamilyCenter.xml", "familywedding", "信息咨询"},
    {"FamilyShop\\FamilyShop.xml", "leaveFamilyShopBn", "返回", "WinLeave", {373, 3}},
    // The player card's figures, badges and buttons, whose texts the card's pages set.
    {kCard, "explabel", "经验值:2147483647"},
    {kCard, "mvp", "MVP LV : 255 (2147483647)"},
    {kCard, "charmlabel", "魅力值 LV：255(2147483647)"},
    {kCard, "luckylabel", "幸运值: 65535"},
    {kCard, "pro_weight", "特胖"},
    {kCard, "zhimingdulabel", "等级:80(729722)，升级需:42699"},
    {kCard, "zmdlabel",
     " Tarvio世界身份的象征，通过刷喇叭、花费M币、在线时间累积，高知名度能开启各种特色功能，使你成为知名人士"},
    {kCard, "duanweitip", "LV: 65535"},
    {kCard, "LBAngelName", "    完成天使认证后获得至高无上的天使称号，每完成一级天使认证后还将获得精美天使礼包 "},
    {kCard, "pro_angel", "    即天使点数，在天舞模式中获胜将获得TP值，失败将减少TP值。累计TP值可获得天使认证的资格 "},
    {kCard, "BtnCertificateDlg", "情侣登记证"},
    {kCard, "BtnHonourShow", "徽章系统"},
    {kCard, "Win_Equip7", "商城购买扩充卡可以扩充装备栏"},
    {kCard, "Lab_Equip7Panel", "商城购买扩充卡可以扩充装备栏"},
    {kCard, "Btn_HonourEquip", "如果同时装备称号、成就图标、徽章图标，则优先显示徽章图标"},
    {kCard, "BtnXunzhang16", "小猴妹"},
    {kCard, "ZoCallAngelX", "通过6个星座考验,可以召唤星座小天使;通过全部12个星座考验，可以召唤星座大天使！"},
    {kCard, "select0", "双击全部选中"},
    {kCard, "Star00", "点亮这颗星星需要27个星座精灵！"},
    {kCard, "Star118", "点亮这颗星星需要24个星座精灵！"},
    {"ShopDlg\\ShopBuyAllDlg.xml", "select0", "双击全部选中"},
    // The other dialogs whose controls get their tips from the game.
    {"CohabitDlg\\CohabitHouseInfoDlg\\MyCohabitHouseInfo.xml", "planttip", "收获植物总数：2147483647"},
    {"SuperStarDialog\\DetectorDlg\\DetectorDlg.xml", "ChengZhang_0", "每次升级艺人所增加的属性总和"},
    {"RefineDlg\\RefineDlg.xml", "wenhao1", "送给好友的一块巧克力，对方的魅力随之增加。"},
    {"RefineDlg\\RefineDlg.xml", "emptyBoard6", "送给好友的一块巧克力，对方的魅力随之增加。"},
    {"ItemDlg\\ItemDlg.xml", "AvatarCabinetButton8",
     "(积分)舞者的水晶高跟鞋X999\r\n等级限制：99级\r\n到期时间：2027年12月31日"},
    {"MyHouseDlg\\HouseCabinetDlg.xml", "CabinetButton9",
     "装备后在等待房间内输入“糖果”，角色会播放特殊动作\r\n等级限制：99级\r\n到期时间：2027年12月31日"},
    {"SuperStarDialog\\RecordDlg\\RecordDlg.xml", "Btn_RecordDress_3", "舞者的水晶高跟鞋\n剩余天数:365"},
    {"SuperStarDialog\\RecordDlg\\RecordDlg.xml", "Btn_RecordXuanZhong_7", "舞者的水晶高跟鞋\n剩余天数:365"},
    {"Shop\\Shop.xml", "NextSpecialProduct", "送给好友的一块巧克力，对方的魅力随之增加。"},
    {"FamilyShop\\FamilyShop.xml", "buynormal_4", "人气：2147483647", "WinFamilyShop", {8, 44}},
    {"My3dHouse\\MyHouseEx.xml", "Btn_GrowSysFriendGain_5", "舞动的小精灵宝宝"},
    {"GamePlay\\PlayMatchStage\\QelGamePlayMatchStage.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    // The key-sequence games, each with a layout of its own around one display.
    {"GamePlay_VQ\\VQ_Normal\\GamePlay_VQ_Normal.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_Free\\GamePlay_VQ_Free.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_Sync4\\GamePlay_VQ_Sync4.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_Sync8\\GamePlay_VQ_Sync8.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_Crazy4\\GamePlay_VQ_Crazy4.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_Crazy8\\GamePlay_VQ_Crazy8.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_PET\\GamePlay_VQ_Pet.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_PET_HARD\\GamePlay_VQ_PET_HARD.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
    {"GamePlay_VQ\\VQ_FAMILY\\GamePlay_VQ_Family.xml", "ChatSendButton", "剩余小喇叭个数: 1000"},
};

TEST_F(SampleTipsTest, ATipStandsInsideTheWindowOnOneLineAndClearOfItsRow) {
    for (const HoverTip& tip : kTips) {
        SCOPED_TRACE(Format("%s %s", tip.layout, tip.control));
        Load(tip.layout);
        if (tip.panel) Control(tip.panel).SetPosition(tip.rest);
        CCtlBase& control = Control(tip.control);
        // As the player has it once the window that holds it is open, on the page of a tab that holds it.
        for (CSpriteWindow* window = &control; window; window = window->GetParent()) {
            window->SetVisible(true);
            auto* page = dynamic_cast<CCtlBase*>(window);
            if (const std::optional<Page> board = PageOf(*window);
                board && !dynamic_cast<CCtlTab*>(window->GetParent())) {
                ShowPage(board->index, &board->group);
            } else if (auto* tab = dynamic_cast<CCtlTab*>(window->GetParent()); tab && page) {
                const std::string_view name = page->GetName();
                const std::string prefix = std::string(tab->GetName()) + "Window";
                ASSERT_TRUE(name.starts_with(prefix));
                tab->Initialize();
                ASSERT_TRUE(tab->SelectTab(std::stoi(std::string(name.substr(prefix.size())))));
            }
        }
        control.SetEnabled(true);
        control.SetTipText(tip.text);
        auto* window = dynamic_cast<CCtlTipBase*>(control.GetTipWindow());
        ASSERT_NE(window, nullptr);

        CCtlLabel& label = window->GetLabel();
        const FontHandle font = label.GetFontHandle();
        const Size unbroken = CFontMgr::Get().MeasureText(font, tip.text, label.GetTextFlags());
        const Size wrapped = CFontMgr::Get().MeasureText(font, tip.text, label.GetTextFlags(), label.GetWidth());
        if (unbroken.width <= kOneLine) {
            EXPECT_EQ(wrapped.height, unbroken.height) << "wraps in a label " << label.GetWidth() << " wide";
        }
        EXPECT_LE(wrapped.height, label.GetHeight()) << "runs out of its label";
        if (std::string_view(tip.text).find('\n') == std::string_view::npos && unbroken.width <= kShortLine) {
            EXPECT_LE(label.GetWidth(), kShortLine) << "a short text in a bubble " << window->GetWidth() << " wide";
        }

        const Rect place = ScreenRectOf(control);
        for (const Point point :
             {Point{place.left + 2, place.top + 2}, place.Center(), Point{place.right - 3, place.bottom - 3}}) {
            EXPECT_TRUE(ExpectTipPlaced(control, point)) << "no tip";
        }
    }
}

// A sweep over every layout of the sample: each tip of a control no taller than a bar's button, wherever that control
// shows whole on the screen and the pointer reaches it.
TEST_F(SampleTipsTest, EveryTipOfARowsControlStandsInsideTheWindowAndClearOfItsRow) {
    const std::filesystem::path root = SourceDir() / "sample" / "packs" / "Datas" / "UI.bin";
    std::vector<std::string> layouts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "Tips") continue;
        std::string path = entry.path().lexically_relative(root).string();
        std::replace(path.begin(), path.end(), '/', '\\');
        layouts.push_back(path);
    }
    std::sort(layouts.begin(), layouts.end());

    int checked = 0;
    for (const std::string& layout : layouts) {
        try {
            Load(layout);
        } catch (const std::exception&) {
            continue;  // A part of a screen, not a screen.
        }
        // The pages of a tab one at a time; what lies on no page, with the first.
        const int pages = ShowPage(0);
        for (int page = 0; page < std::max(pages, 1); ++page) {
            if (page > 0) ShowPage(page);
            std::vector<CCtlBase*> tipped;
            ForEachWindow(*Ui().GetLayer(UiLayer::Screen), [&](CSpriteWindow& window) {
                auto* control = dynamic_cast<CCtlBase*>(&window);
                if (control && control->GetTipWindow() && (page == 0 || IsOnAPage(*control))) tipped.push_back(control);
            });
            for (CCtlBase* control : tipped) {
                const Rect place = ScreenRectOf(*control);
                if (place.Height() > kRowHeight || place.Intersect(kWholeScreen) != place || control->IsDisabled())
                    continue;
                bool shown = true;
                for (const CSpriteWindow* window = control; window; window = window->GetParent())
                    shown = shown && window->IsVisible();
                if (!shown) continue;
                SCOPED_TRACE(Format("%s %s", layout, control->GetName()));
                control->SetTipText("提示");
                // A tip that does not show has something else over its control.
                for (const Point point :
                     {Point{place.left + 2, place.top + 2}, Point{place.right - 3, place.bottom - 3}})
                    checked += ExpectTipPlaced(*control, point) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

/// A bar whose two buttons open the hall's venue and information menus, as its screen shows it: the panels that slide
/// in at rest, and the windows of the screen's other view hidden. Besides the bar's own buttons, the open menus leave
/// in sight the windows `inSight`: the buttons that stand alone beside the bar, and the panels whose pages keep their
/// buttons clear of the menus. What they hide of the other panels comes back as they close.
struct PlaceBar {
    const char* layout;
    const char* venue;
    const char* info;
    std::vector<std::pair<const char*, Vec2>> rests;
    std::vector<const char*> hidden;
    std::vector<const char*> inSight;
};

const std::vector<PlaceBar>& PlaceBars() {
    static const std::vector<PlaceBar> bars = {
        // The hall's bubbles over its buildings show while the pointer rests on a building.
        {"StateCommunityHall\\StateCommunityHall.xml",
         "hallrank",
         "hallhouse",
         {},
         {"lobby", "ranktips", "playzonetips", "weddingtips", "shoptips", "dancetips", "familytips", "housetips"},
         {"BnBubble"}},
        {"StateCommunityHall\\StateCommunityHall.xml",
         "lobbyrank",
         "lobbyhouse",
         {{"win1", {8, 44}}, {"rightcolumn", {556, 44}}, {"chatwin", {8, 448}}, {"ownpanel", {476, 448}}},
         {"hallwin0", "BnBubble", "ranktips", "playzonetips", "weddingtips", "shoptips", "dancetips", "familytips",
          "housetips"}},
        {"StateWeb\\StateWeb.xml", "rankhouse", "rankwedding"},
        {"Shop\\Shop.xml", "shophouse", "shopwedding"},
        {"FamilyCenter\\FamilyCenter.xml",
         "familyhouse",
         "familywedding",
         {{"WinMain", {8, 44}}, {"familymain", {216, 44}}},
         {},
         {"familymain"}},
        {"FamilyRoom\\FamilyRoom.xml", "familyhouse", "familywedding", {{"WinMain", {8, 44}}, {"ChatPanel", {8, 448}}}},
        {"FamilyShop\\FamilyShop.xml",
         "familyhouse",
         "familywedding",
         {{"WinLeave", {373, 3}}, {"WinFamilyShop", {8, 44}}, {"WinPreview", {592, 44}}}},
        {"My3dHouse\\MyHouseEx.xml",
         "housewedding",
         "houseangel",
         {{"housebar", {0, 0}}, {"housetools", {718, 164}}},
         {},
         {"housetools", "uihide"}},
        {"My3dHouse\\MyCohabitHouseEx.xml",
         "housewedding",
         "houseangel",
         {{"housebar", {0, 0}}, {"housetools", {718, 164}}},
         {},
         {"housetools", "uihide"}},
    };
    return bars;
}

class SamplePlaceBarsTest : public SampleTipsTest {
protected:
    /// The bars along the top of the screens are no taller.
    static constexpr int kBarHeight = 40;

    void LoadBar(const PlaceBar& bar) {
        Load(bar.layout);
        for (const auto& [panel, rest] : bar.rests) Control(panel).SetPosition(rest);
        for (const char* window : bar.hidden) Control(window).SetVisible(false);
    }

    /// The buttons that the player sees in `within` (the whole screen without one), besides `except`.
    static std::vector<CCtlBase*> ShownButtons(const CSpriteWindow* except = nullptr, CSpriteWindow* within = nullptr) {
        std::vector<CCtlBase*> buttons;
        ForEachWindow(within ? *within : *Ui().GetLayer(UiLayer::Screen), [&](CSpriteWindow& window) {
            auto* button = dynamic_cast<CCtlButton*>(&window);
            if (!button || button == except) return;
            for (const CSpriteWindow* up = button; up; up = up->GetParent())
                if (!up->IsVisible()) return;
            if (ScreenRectOf(*button).Intersect(kWholeScreen) == ScreenRectOf(*button)) buttons.push_back(button);
        });
        return buttons;
    }

    /// The buttons of the bar and those that stand alone beside it, besides `except`.
    static std::vector<CCtlBase*> KeptInSight(const PlaceBar& bar, const CSpriteWindow* except = nullptr) {
        std::vector<CCtlBase*> kept;
        for (CCtlBase* button : ShownButtons(except))
            if (ScreenRectOf(*button).top < kBarHeight) kept.push_back(button);
        for (const char* window : bar.inSight)
            for (CCtlBase* button : ShownButtons(except, &Control(window))) kept.push_back(button);
        return kept;
    }
};

// Every screen opens the two menus at their one fixed place, so each bar keeps both buttons right above it, and an
// open menu leaves the bar's other buttons, and those beside it, in sight.
TEST_F(SamplePlaceBarsTest, ThePlaceMenusOpenRightBelowBothOfTheirButtonsAndCoverNoOtherButton) {
    for (const PlaceBar& bar : PlaceBars()) {
        SCOPED_TRACE(Format("%s %s", bar.layout, bar.venue));
        LoadBar(bar);
        SelectPack(kUiPack);
        Ui().CreatePopMenu("StateCommunityHall\\PopMenu.xml");
        for (const char* name : {"Apply_Pop_Menu", "Formal_Pop_Menu"}) {
            auto& menu = Control<CCtlPopMenu>(name);
            menu.ResetPosition();
            const Rect place = ScreenRectOf(menu);
            for (const char* opener : {bar.venue, bar.info}) {
                const Rect button = ScreenRectOf(Control(opener));
                EXPECT_TRUE(button.left >= place.left && button.right <= place.right && button.bottom <= place.top &&
                            button.bottom >= place.top - 4)
                    << name << " at " << place.left << ", " << place.top << " is not right below " << opener;
            }
            for (const CCtlBase* button : KeptInSight(bar)) {
                EXPECT_TRUE(ScreenRectOf(*button).Intersect(place).IsEmpty())
                    << name << " covers " << button->GetName();
            }
        }
    }
}

// The tips of the bars open below the bar. None may stand over another button of the bar or beside it, such as the
// hall's bubble below the bar, which the player may aim at next.
TEST_F(SamplePlaceBarsTest, NoTipOfABarsButtonCoversAnotherButton) {
    for (const PlaceBar& bar : PlaceBars()) {
        LoadBar(bar);
        std::vector<CCtlBase*> tipped;
        for (CCtlBase* button : KeptInSight(bar))
            if (button->GetTipWindow() && ScreenRectOf(*button).top < kBarHeight) tipped.push_back(button);
        int shown = 0;
        for (CCtlBase* control : tipped) {
            SCOPED_TRACE(Format("%s %s", bar.layout, control->GetName()));
            control->SetEnabled(true);
            control->SetTipText("信息咨询");
            const Rect place = ScreenRectOf(*control);
            for (const Point point :
                 {Point{place.left + 2, place.top + 2}, place.Center(), Point{place.right - 3, place.bottom - 3}}) {
                // A button that shares its place with another shows its tip when the other is hidden.
                const Rect covered = ShowTipAt(*control, point);
                if (covered.IsEmpty()) continue;
                ++shown;
                for (const CCtlBase* other : KeptInSight(bar, control)) {
                    EXPECT_TRUE(ScreenRectOf(*other).Intersect(covered).IsEmpty())
                        << "at " << point.x << ", " << point.y << " the tip covers " << other->GetName();
                }
            }
        }
        EXPECT_GE(shown, 9) << bar.layout;
    }
}

// Every control of the rows of the pages below a bar stands clear of both menus at their fixed place and of every tip
// of the bar's buttons, wherever on its button the pointer rests: the player aims at them right after using the bar.
// Only the panels behind them, and the lists and views that fill a panel, may lie partly under a menu or a tip.
TEST_F(SamplePlaceBarsTest, TheMenusAndTheBarsTipsLeaveEveryControlOfThePagesInSight) {
    for (const PlaceBar& bar : PlaceBars()) {
        SCOPED_TRACE(Format("%s %s", bar.layout, bar.venue));
        LoadBar(bar);

        std::vector<std::pair<std::string, Rect>> covers;
        int tips = 0;
        for (CCtlBase* button : KeptInSight(bar)) {
            if (!button->GetTipWindow() || ScreenRectOf(*button).top >= kBarHeight) continue;
            button->SetEnabled(true);
            button->SetTipText("信息咨询");
            const Rect place = ScreenRectOf(*button);
            for (const Point point :
                 {Point{place.left + 2, place.top + 2}, place.Center(), Point{place.right - 3, place.bottom - 3}}) {
                if (const Rect covered = ShowTipAt(*button, point); !covered.IsEmpty()) {
                    covers.emplace_back(Format("the tip of %s at %d, %d", button->GetName(), point.x, point.y),
                                        covered);
                    ++tips;
                }
            }
        }
        EXPECT_GE(tips, 9);
        SelectPack(kUiPack);
        Ui().CreatePopMenu("StateCommunityHall\\PopMenu.xml");
        for (const char* name : {"Apply_Pop_Menu", "Formal_Pop_Menu"}) {
            auto& menu = Control<CCtlPopMenu>(name);
            menu.ResetPosition();
            covers.emplace_back(name, ScreenRectOf(menu));
        }

        int checked = 0;
        ForEachWindow(*Ui().GetLayer(UiLayer::Screen), [&](CSpriteWindow& window) {
            const auto* control = dynamic_cast<const CCtlBase*>(&window);
            // A plain window is a panel or a frame; the avatar views are the figures that the player looks at.
            if (!control || (control->GetType() == CtlType::Window && !dynamic_cast<const CCtlDragView*>(control)))
                return;
            for (const CSpriteWindow* up = &window; up; up = up->GetParent())
                if (!up->IsVisible()) return;
            const Rect place = ScreenRectOf(window);
            if (place.top < kBarHeight || place.Height() > kRowHeight || place.Intersect(kWholeScreen) != place) return;
            ++checked;
            for (const auto& [what, covered] : covers) {
                EXPECT_TRUE(place.Intersect(covered).IsEmpty())
                    << what << " (" << covered.left << ".." << covered.right << ", " << covered.top << ".."
                    << covered.bottom << ") covers " << control->GetName() << " at " << place.left << ".."
                    << place.right << ", " << place.top;
            }
        });
        EXPECT_GT(checked, 10);
    }
}

// Each figure of the flash-sale panel is read by the caption that ends where it begins, on its row: a bare number
// beside the large sale price reads as a second price. The sample draws a caption into the picture of a label
// without a name.
TEST_F(SampleTipsTest, EveryFigureOfTheFlashSalePanelHasItsCaptionBeforeIt) {
    constexpr int kGap = 8;
    Load("Shop\\Shop.xml");
    for (const char* name : {"ProductCashSave", "CashSave", "CanBuyCount", "ProductSaled", "ProductLeave",
                             "NextCashSave", "NextProductLeave"}) {
        const CCtlBase& figure = Control(name);
        const Rect place = ScreenRectOf(figure);
        bool captioned = false;
        for (const CSpriteWindow* other = figure.GetParent()->GetFirstChild(); other; other = other->GetNextSibling()) {
            const auto* label = dynamic_cast<const CCtlLabel*>(other);
            if (!label || !label->GetName().empty() || !label->GetBackground()) continue;
            const Rect before = ScreenRectOf(*label);
            const bool onTheRow = before.top < place.bottom && place.top < before.bottom;
            captioned |= onTheRow && before.left < place.left && std::abs(before.right - place.left) <= kGap;
        }
        EXPECT_TRUE(captioned) << name << " has no caption before it";
    }
}

// The mall's star view builds no star panel for a player without a star: a word stands in its place, and the panel
// covers it when it shows: the word is drawn first.
TEST_F(SampleTipsTest, TheStarViewHasAWordUnderTheStarsPanel) {
    Load("Shop\\Shop.xml");
    const CCtlBase& panel = Control("WinStar");
    const Rect place = ScreenRectOf(panel);
    bool covered = false;
    for (const CSpriteWindow* other = panel.GetParent()->GetFirstChild(); other != &panel;
         other = other->GetNextSibling()) {
        const auto* word = dynamic_cast<const CCtlBase*>(other);
        if (word && word->GetName().empty() && word->GetBackground()) covered |= ScreenRectOf(*word) == place;
    }
    EXPECT_TRUE(covered);
}

/// Leaves hover-horn-tip.png for a person to look at.
TEST_F(SampleTipsTest, TheHornsTipInTheDancePlace) {
    Load("StateCommunityHall\\Lobby.xml");
    CCtlBase& horn = Control("ChatSendButton");
    horn.SetTipText("剩余小喇叭个数: 10");
    MoveTo(CentreOf("ChatSendButton"));
    Wait(600);
    ASSERT_TRUE(Ui().HasContent(UiLayer::Tooltip));
    Draw("hover-horn-tip");
}

// The arrows of the mall's scroll bars stand beyond the ends of their bars; there no other button lies under them,
// which would take the same press.
TEST_F(SampleTipsTest, TheArrowsOfTheMallsScrollBarsLieClearOfItsButtons) {
    Load("Shop\\Shop.xml");
    std::vector<const CSpriteWindow*> bars, buttons;
    ForEachWindow(*Ui().GetLayer(UiLayer::Screen), [&](CSpriteWindow& window) {
        const auto* control = dynamic_cast<const CCtlBase*>(&window);
        if (!control) return;
        if (control->GetType() == CtlType::ScrollBar) bars.push_back(&window);
        if (control->GetType() == CtlType::Button || control->GetType() == CtlType::CheckBox)
            buttons.push_back(&window);
    });
    ASSERT_GE(bars.size(), 3u);
    for (const CSpriteWindow* bar : bars) {
        for (const CSpriteWindow* arrow = bar->GetFirstChild(); arrow; arrow = arrow->GetNextSibling()) {
            const Rect place = ScreenRectOf(*arrow);
            for (const CSpriteWindow* button : buttons) {
                // The two grids' bars stand at one place, and the mall shows one of them at a time.
                if (std::ranges::find(bars, button->GetParent()) != bars.end()) continue;
                EXPECT_TRUE(place.Intersect(ScreenRectOf(*button)).IsEmpty())
                    << dynamic_cast<const CCtlBase*>(button)->GetName() << " lies under an arrow of "
                    << dynamic_cast<const CCtlBase*>(bar)->GetName() << " at " << place.left << ", " << place.top;
            }
        }
    }
}

}  // namespace

// A seat of the game and match rooms shows the player's name beside the portrait and, for the room's master, the
// crown. A label draws its text past its own width, so the name needs the room of a whole name of ten letters, or of
// five Chinese characters, inside the seat and clear of the crown.
TEST_F(SampleTipsTest, ASeatsNameStaysInsideTheSeatAndClearOfTheCrown) {
    for (const char* layout : {"Room\\QelRoom.xml", "Room\\QelMatchRoom.xml"}) {
        Load(layout);
        for (int seat = 0; seat < 6; ++seat) {
            CCtlLabel& name = Control<CCtlLabel>(Format("AvatarName%d", seat));
            const Rect seatPlace = ScreenRectOf(Control(Format("AvatarCtl%d", seat + 1)));
            const Rect crown = ScreenRectOf(Control(Format("master%d", seat)));
            for (const char* nickname : {"playmodes1", "夜风吹过海"}) {
                SCOPED_TRACE(Format("%s, seat %d, %s", layout, seat, nickname));
                const Size size = CFontMgr::Get().MeasureText(name.GetFontHandle(), nickname, name.GetTextFlags());
                const Rect label = ScreenRectOf(name);
                const Rect text = Rect::FromSize(label.left, label.top, size.width, label.bottom - label.top);
                EXPECT_LE(text.right, seatPlace.right);
                EXPECT_TRUE(text.Intersect(crown).IsEmpty())
                    << "the name ends at " << text.right << ", the crown begins at " << crown.left;
            }
        }
    }
}

// The pictures of a seat are drawn at their own size from the control's corner: the team strip behind the name, the
// ready mark, the crown and the lock. Each stays inside its seat, where a wider one lay over the next seat's portrait.
TEST_F(SampleTipsTest, ASeatsPicturesStayInsideTheSeat) {
    for (const char* layout : {"Room\\QelRoom.xml", "Room\\QelMatchRoom.xml"}) {
        Load(layout);
        const auto drawn = [](const CSpriteWindow& control, const char* picture) {
            const Rect at = ScreenRectOf(control);
            const Rect frame = CUIPicMgr::Get().GetPicRect(picture).value();
            return Rect::FromSize(at.left, at.top, frame.right - frame.left, frame.bottom - frame.top);
        };
        for (int seat = 0; seat < 6; ++seat) {
            const Rect seatPlace = ScreenRectOf(Control(Format("AvatarCtl%d", seat + 1)));
            const std::pair<Rect, const char*> pictures[] = {
                {drawn(Control(Format("AvatarName%d", seat)), "Room\\Team.an"), "team strip"},
                {drawn(Control(Format("charready%d", seat)), "Room\\Room66.an"), "ready mark"},
                {drawn(Control(Format("master%d", seat)), "Room\\master.an"), "crown"},
                {ScreenRectOf(Control(Format("close%d", seat))), "lock"},
            };
            for (const auto& [place, what] : pictures) {
                SCOPED_TRACE(Format("%s, seat %d, %s", layout, seat, what));
                EXPECT_EQ(place.Intersect(seatPlace), place)
                    << "from " << place.left << " to " << place.right << " in a seat to " << seatPlace.right;
            }
        }
    }
}

// The headings over the columns of a results table are words in a row, drawn in their labels' pictures: each
// stands a gap apart from the next, where the longest of them, "Combo", came so close to "得分" that the two read as
// one. A heading's words are what its label adds to the drawn screen.
TEST_F(SampleTipsTest, TheHeadingsOfAResultsTableStandApart) {
    constexpr int kGap = 8;
    constexpr size_t kColumnsAtLeast = 4;
    for (const char* layout :
         {"Statis\\StatisticDlg.xml", "Statis\\Statistic_VQ\\QelStatistic_VQ.xml",
          "Statis\\Statistic_VQ_Pet\\QelStatistic_VQ_Pet.xml", "MatchStatisStage\\QelStatisticStage.xml"}) {
        Load(layout);
        // The labels without a name of their own, line by line: those are the fixed words of the layout.
        std::map<int, std::vector<CCtlLabel*>> lines;
        ForEachWindow(*Ui().GetLayer(UiLayer::Screen), [&](CSpriteWindow& window) {
            auto* label = dynamic_cast<CCtlLabel*>(&window);
            if (label && label->GetName().empty() && label->IsVisible())
                lines[ScreenRectOf(*label).top].push_back(label);
        });
        const Image whole = Draw();
        for (auto& [top, labels] : lines) {
            if (labels.size() < kColumnsAtLeast) continue;
            std::vector<Rect> words;
            for (CCtlLabel* label : labels) {
                label->SetVisible(false);
                const Image without = Draw();
                label->SetVisible(true);
                const Rect place = ScreenRectOf(*label).Intersect(kWholeScreen);
                Rect ink{place.right, place.top, place.left, place.bottom};
                for (int y = place.top; y < place.bottom; ++y) {
                    for (int x = place.left; x < place.right; ++x) {
                        if (whole.At(x, y) == without.At(x, y)) continue;
                        ink.left = std::min(ink.left, x);
                        ink.right = std::max(ink.right, x + 1);
                    }
                }
                if (!ink.IsEmpty()) words.push_back(ink);
            }
            std::ranges::sort(words, {}, &Rect::left);
            for (size_t next = 1; next < words.size(); ++next) {
                EXPECT_GE(words[next].left - words[next - 1].right, kGap)
                    << layout << ": on the line at " << top << ", a heading ends at " << words[next - 1].right
                    << " and the next begins at " << words[next].left;
            }
        }
    }
}
