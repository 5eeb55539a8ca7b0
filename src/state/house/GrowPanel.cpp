/*
 * Shows two paged lists, the visits to the own plant and the friends' plants, and sends the
 * player's watering and picking. The plant menu opens the window and asks for both lists; each
 * reply refills its half of the shared CGrowLog and redraws the rows from there. Turning a page or
 * changing tab only redraws what CGrowLog already holds. Bind has to run once the layout is
 * loaded, since until then there are no rows to fill and no buttons to answer.
 */
#include "state/house/GrowPanel.h"

#include <algorithm>

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/controls/CtlProgressBar.h"
#include "data/house/GrowLog.h"
#include "net/msg/Plant.h"
#include "state/house/HouseGarden.h"
#include "system/InstanceMgr.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"

using namespace Ctl2D;

namespace {

/// A list of more than a page has `count / rows` as its last page, so a full last page is followed by an empty one.
uint8_t LastPageOf(size_t count, size_t rows) {
    // With seven rows, 7 entries give last page 0, 8 give 1 and 14 give 2. The cap comes before
    // the cast, so a huge list stops at page 255 instead of wrapping to a low number.
    return count > rows ? static_cast<uint8_t>(std::min<size_t>(count / rows, UINT8_MAX)) : 0;
}

/// False past either end of the list.
template <class Entry>
bool Turn(GrowList<Entry>& list, int step) {
    // The sum is an int, so stepping back from page 0 gives -1 and is refused; in a uint8_t it
    // would wrap to 255.
    const int page = list.page + step;
    if (page < 0 || page > list.lastPage) return false;
    list.page = static_cast<uint8_t>(page);
    return true;
}

// One line of the log, led by the visitor's name: either one fruit of the named flower was stolen,
// or the plant was watered.
std::string LogText(const GrowLogEntry& entry) {
    const std::string flower(entry.flowerName);
    if (entry.stole) return entry.visitor + ": " + "来你的小屋偷了你的" + flower + "果实1个。";
    return entry.visitor + ": " + "来你的小屋给你的" + flower + "果树浇了水。";
}

/// The plant menu has no place of its own: it stands beside the toolbar button whose click opens it, and otherwise at
/// the menus' fixed place.
void ShowBesideItsButton(CCtlPopMenu& menu) {
    // The cast gives null both for a menu without an opener and for an opener that is no button;
    // either way the fixed place is used.
    if (const auto* button = dynamic_cast<const CCtlButton*>(menu.GetOpener())) return menu.MoveBeside(*button);
    menu.ResetPosition();
}

}  // namespace

CGrowPanel::CGrowPanel(CUiScope& screen, CHouseGarden& garden) : CUiComponent(screen), m_garden(garden) {
    OnMessage(this, &CGrowPanel::OnLog);
    OnMessage(this, &CGrowPanel::OnFriends);
}

void CGrowPanel::Bind() {
    BindRows();
    OnClick("Btn_GrowLog", [this] { ShowTab(Tab::Log); });
    OnClick("Btn_GrowFriend", [this] { ShowTab(Tab::Friends); });
    OnClick("Btn_GrowClose", [this] { Close(); });
    OnClick("Btn_GrowSysLogUp", [this] { TurnLogPage(-1); });
    OnClick("Btn_GrowSysLogDown", [this] { TurnLogPage(1); });
    OnClick("Btn_GrowSysFriendUp", [this] { TurnFriendPage(-1); });
    OnClick("Btn_GrowSysFriendDown", [this] { TurnFriendPage(1); });
    // The window starts hidden with the log tab chosen. Close leaves the tab alone, so a later
    // opening shows the tab last used.
    Close();
    ShowTab(Tab::Log);
}

// Clears the rows first, so binding again does not keep handles from an earlier layout.
void CGrowPanel::BindRows() {
    m_logRows.clear();
    m_friendRows.clear();
    for (int n = 1; n <= kLogRows; ++n) {
        LogRow row{FindOptional<CCtlLabel>(Format("Lab_GrowSysLog_%d", n)),
                   FindOptional(Format("Lab_GrowSysLogPicture_%d", n))};
        if (row.text && row.picture) m_logRows.push_back(std::move(row));
    }
    for (int n = 1; n <= kFriendRows; ++n) {
        FriendRow row{FindOptional<CCtlLabel>(Format("Lab_GrowSysFriendName_%d", n)),
                      FindOptional<CCtlProgressBar>(Format("Pro_GrowSysFriend_%d", n)),
                      FindOptional(Format("Btn_GrowSysFriendIrrigate_%d", n)),
                      FindOptional(Format("Btn_GrowSysFriendGain_%d", n)),
                      {}};
        if (!(row.name && row.growth && row.water && row.pick)) continue;
        // The index counts the rows kept, not the number in the control's name: if friend row 2 is
        // incomplete, row 3 gets index 1. The handlers capture this index because a pointer into
        // the vector would dangle when it grows.
        const size_t index = m_friendRows.size();
        OnClick(row.water, [this, index] { WaterFriend(index); });
        OnClick(row.pick, [this, index] { PickFriend(index); });
        m_friendRows.push_back(std::move(row));
    }
}

void CGrowPanel::OpenPlantMenu() {
    {
        const CPackScope pack(kUiPack);
        CQelUIMgr::Get().CreatePopMenu("My3dHouse\\Plant_PopMenu.xml");
    }
    // The handlers are attached after CreatePopMenu, since the entries they name belong to the
    // menu it loads.
    OnClick("plantLog", [this] {
        // The window appears at once with what it last showed; the replies to the two requests
        // redraw it.
        ShowCtrl("Win_GrowSys");
        Send(GrowLogRequest{});
        Send(GrowFriendsRequest{});
    });
    OnClick("plantPlant", [this] { m_garden.SelectPot(1); });
    const auto menu = Find<CCtlPopMenu>("Plant_Pop_Menu");
    menu.With(ShowBesideItsButton);
    menu.SetActive(true);
}

// The open tab's own button is disabled, so just the other one can be clicked.
void CGrowPanel::ShowTab(Tab tab) {
    const bool log = tab == Tab::Log;
    EnableCtrl("Btn_GrowLog", !log);
    EnableCtrl("Btn_GrowFriend", log);
    ShowCtrl("Win_GrowSysLogPanel", log);
    ShowCtrl("Win_GrowSysFriendPanel", !log);
    if (log) ShowLogPage();
    else ShowFriendPage();
}

void CGrowPanel::Close() const {
    HideCtrl("Win_GrowSys");
}

void CGrowPanel::OnLog(const GrowLogReply& reply) {
    CGrowLog& log = CGrowLog::Get();
    // Drops the old entries and page position together. It must come before the loop, which
    // appends, and before lastPage is set, which it would wipe.
    log.m_log = {};
    for (const GrowLogReply::Entry& entry : reply.entries) {
        log.AddLogEntry(entry.first, entry.kind, entry.picked, entry.visitor);
    }
    log.m_log.lastPage = LastPageOf(reply.entries.size(), kLogRows);
    ShowLogPage();
}

void CGrowPanel::OnFriends(const GrowFriendsReply& reply) {
    CGrowLog& log = CGrowLog::Get();
    log.m_friends = {};
    for (const GrowFriendsReply::Entry& entry : reply.entries) {
        log.AddFriendEntry(entry.nickname, entry.growth, entry.mayWater, entry.mayPick);
    }
    log.m_friends.lastPage = LastPageOf(reply.entries.size(), kFriendRows);
    ShowFriendPage();
}

void CGrowPanel::ShowLogPage() {
    const CGrowLog& log = CGrowLog::Get();
    // Page 2 starts at entry 14, so row 3 there shows entry 17. Rows past the end of the list get
    // a null entry and are blanked.
    const size_t first = size_t{log.m_log.page} * kLogRows;
    for (size_t i = 0; i < m_logRows.size(); ++i) {
        const LogRow& row = m_logRows[i];
        const GrowLogEntry* entry = log.GetLogEntry(first + i);
        row.text.SetText(entry ? LogText(*entry) : "");
        if (entry)
            row.picture.SetPicture(entry->stole ? "My3dHouse\\GrowSysLogUnHappy.an" : "My3dHouse\\GrowSysLogHappy.an");
        row.picture.SetVisible(entry != nullptr);
    }
    UpdatePageButtons("Btn_GrowSysLogUp", "Btn_GrowSysLogDown", log.m_log.page, log.m_log.lastPage);
}

void CGrowPanel::ShowFriendPage() {
    const CGrowLog& log = CGrowLog::Get();
    const size_t first = size_t{log.m_friends.page} * kFriendRows;
    for (size_t i = 0; i < m_friendRows.size(); ++i) {
        FriendRow& row = m_friendRows[i];
        const GrowFriendEntry* entry = log.GetFriendEntry(first + i);
        // The row keeps the name it displays, so a click acts on the friend shown there; an empty
        // name makes the click handlers ignore the row.
        row.nickname = entry ? entry->nickname : "";
        row.name.SetText(row.nickname);
        row.growth.With([entry](CCtlProgressBar& bar) {
            // std::clamp needs its lower bound not to exceed the upper, hence the inner max for a
            // bar whose range is reversed. A free row falls to zero, or to the nearest end of the
            // range.
            bar.SetPos(std::clamp(entry ? entry->growth : 0, bar.GetMin(), std::max(bar.GetMin(), bar.GetMax())));
        });
        row.water.SetEnabled(entry && entry->canWater).SetTipText(row.nickname);
        row.pick.SetEnabled(entry && entry->canHarvest).SetTipText(row.nickname);
    }
    UpdatePageButtons("Btn_GrowSysFriendUp", "Btn_GrowSysFriendDown", log.m_friends.page, log.m_friends.lastPage);
}

void CGrowPanel::UpdatePageButtons(std::string_view up, std::string_view down, uint8_t page, uint8_t lastPage) const {
    // For a last page of 2, page 0 enables just down, page 1 both and page 2 just up.
    EnableCtrl(up, lastPage != 0 && page != 0);
    EnableCtrl(down, lastPage != 0 && page != lastPage);
}

void CGrowPanel::TurnLogPage(int step) {
    if (Turn(CGrowLog::Get().m_log, step)) ShowLogPage();
}

void CGrowPanel::TurnFriendPage(int step) {
    if (Turn(CGrowLog::Get().m_friends, step)) ShowFriendPage();
}

// Sends the request and closes the window without touching the list; the next friends reply brings
// the new state.
void CGrowPanel::WaterFriend(size_t row) {
    if (row >= m_friendRows.size() || m_friendRows[row].nickname.empty()) return;
    Send(PlantCare{.pot = static_cast<uint8_t>(m_garden.SelectedPot()),
                   .care = PlantCareCode::kWater,
                   .house = m_garden.House(),
                   .joint = 0,
                   .carer = m_friendRows[row].nickname});
    Close();
}

void CGrowPanel::PickFriend(size_t row) {
    if (row >= m_friendRows.size() || m_friendRows[row].nickname.empty()) return;
    const PlantSlot* own = CHouseGarden::SlotOf(m_garden.House(), 1);
    // Without a plant slot to read, the kind is sent as 0.
    Send(PlantHarvest{.form = HarvestForm::FriendPick,
                      .nickname = m_friendRows[row].nickname,
                      .pot = static_cast<uint8_t>(m_garden.SelectedPot()),
                      .kind = own ? own->kind : uint8_t{0},
                      .house = m_garden.House()});
    Close();
}
