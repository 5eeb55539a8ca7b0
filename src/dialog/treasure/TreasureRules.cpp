/*
 * Switches the dialog between the badge view and the rules view, and fills the rules list from the
 * text table each time the rules are opened.
 */
#include "2DControl/controls/CtlReportList.h"
#include "dialog/treasure/TreasureHouseDlg.h"
#include "dialog/treasure/TreasureTables.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

/// The badge view's parts; the rules view's are shown in their place.
constexpr std::string_view kBadgeView[] = {"Getbadges", "game_rule"};
constexpr std::string_view kRulesView[] = {"rules", "game_badges", "rulelistback", "rulelist", "winForscrollInActRule"};

}  // namespace

void CTreasureHouseDlg::BindRules() {
    OnClick("game_rule", [this] {
        ShowRules(true);
        FillRules();
    });
    OnClick("game_badges", [this] { ShowRules(false); });
    Find("rulelist").With([](CCtlBase& window) { window.SetRect({617, 214, 742, 421}); });
    m_ruleList = Find<CCtlReportList>("PrizeListRule");
    ShowRules(false);
}

// Each call sets the parts of both views, the badge slots included, to opposite visibility, so the
// result does not depend on the view shown before.
void CTreasureHouseDlg::ShowRules(bool rules) const {
    for (const auto& badge : m_badgeSlots) badge.SetVisible(!rules);
    for (std::string_view name : kBadgeView) ShowCtrl(name, !rules);
    for (std::string_view name : kRulesView) ShowCtrl(name, rules);
}

void CTreasureHouseDlg::FillRules() const {
    const PictureRecord bullet = CUIPicMgr::Get().GetPic("TreasureHouse\\tip.an");
    m_ruleList.With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        for (std::string_view line : TreasureRuleLines()) {
            const int row = list.InsertItem(line);
            // The list was emptied first, so a row number equals the line's index in the table:
            // rows 0, 3 and 6 are among those with a bullet.
            if (IsTreasureRuleStart(row)) list.SetCellPicture(row, 0, bullet);
        }
    });
}
