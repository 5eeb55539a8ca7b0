/*
 * Keeps the result rows apart from the controls, so that they may come before or after the layout
 * is loaded: ShowRows writes the whole table from m_rows, on Load and on each change after it.
 * SetPlayerCount must come before AddPlayer, since it empties the rows and sets which indices are
 * taken.
 */
#include "dialog/play/StatisticDlg.h"

#include "2DControl/controls/CtlLabel.h"

using namespace Ctl2D;

namespace {

constexpr Color kOwnColor = 0xFFFEFF96, kOtherColor = 0xFFFFFFFF;

}  // namespace

CStatisticDlg::CStatisticDlg(StateId back)
    : CDlgBase({.layout = "Statis\\StatisticDlg.xml",
                .effects = DlgEffect::Fade | DlgEffect::Scale,
                .closeButton = "st_ok"}),
      m_nextState(back) {}

void CStatisticDlg::SetPlayerCount(int count) {
    // A negative count gives no rows and 12 gives 8. Rows added earlier are dropped.
    m_rows.assign(std::clamp<size_t>(static_cast<size_t>(std::max(count, 0)), 0, kRowCount), std::nullopt);
    if (IsLoaded()) ShowRows();
}

void CStatisticDlg::AddPlayer(StatisticRow row, int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return;
    m_rows[static_cast<size_t>(index)] = std::move(row);
    if (IsLoaded()) ShowRows();
}

void CStatisticDlg::Load() {
    ShowCtrl("st_spectator", m_bSpectator);
    // A spectator's screen keeps no replay.
    ShowCtrl("saverecord", m_bReplayOffered && !m_bSpectator);
    // The replay is written once the results close; until then the button's place says so.
    HideCtrl("saverecorddone");
    OnClick("saverecord", [this] {
        m_bRecordSaved = true;
        HideCtrl("saverecord");
        ShowCtrl("saverecorddone");
    });
    ShowRows();
}

void CStatisticDlg::ShowRows() {
    for (size_t index = 0; index < kRowCount; ++index) {
        // Null for an index past the count and for a player whose row has not come yet.
        const StatisticRow* row = index < m_rows.size() && m_rows[index] ? &*m_rows[index] : nullptr;
        const auto show = [&](std::string_view column, const std::string& text) {
            Find<CCtlLabel>(Format("st_%s%d", column, index)).With([&](CCtlLabel& label) {
                // Empty rows are written too, so that no text from the layout or an earlier row is
                // left standing.
                label.SetText(row ? text : "");
                label.SetTextColor(row && row->own ? kOwnColor : kOtherColor);
            });
        };
        // The zeros only give the calls below something to format; without a row, show writes an
        // empty text instead.
        const GameResultEntry result = row ? row->result : GameResultEntry{};
        show("rank", Format("%d", result.rank));
        show("name", row ? row->name : "");
        show("perfect", Format("%d", result.perfect));
        show("cool", Format("%d", result.cool));
        show("bad", Format("%d", result.bad));
        show("miss", Format("%d", result.miss));
        show("combo", Format("%d", result.maxCombo));
        show("score", Format("%d", result.score));
        show("exp", Format("+%d", result.experience));
    }
}
