/*
 * Shows which puzzle pieces a player holds and lets a whole set be merged. Bind gives the pieces
 * their pictures and hides the sets; ShowPuzzles then redraws the page from each record the card
 * shows. A click on a set's button leads through AskMerge and Merge to the request, with m_bySet
 * carrying the set between them. The answer makes the card ask for its record again, and that
 * record redraws the page.
 */
#include "dialog/card/CardPuzzlePage.h"

#include <bit>

#include "2DControl/controls/CtlLabel.h"
#include "2DControl/controls/CtlTab.h"
#include "2DControl/dialog/ResultTexts.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "net/msg/Pieces.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPieceFolder = "MatchItems\\";

const CResultTexts kMergeFailures({{1, "您的碎片没凑齐"}, {2, "您的道具栏满了，请扩充"}}, "数据库错误");

}  // namespace

void CCardPuzzlePage::Bind() {
    for (int set = 0; set < kSets; ++set) {
        ClearSet(set);
        for (int piece = 0; piece < PieceCount(set); ++piece) {
            Find<CCtlAvtShow>(Format("PinTu%d_%d", set, piece)).With([&](CCtlAvtShow& view) {
                // The picture is set once here; later code just shows or hides the view. Piece 3
                // of set 2 has code 1000100 + 12 + 3 = 1000115.
                view.SetOverlayPicture(GetDressTable()[PieceCode(set, piece)].preview, kPieceFolder);
            });
        }
        OnClick(Format("PinTu%d", set), [this, set] { AskMerge(set); });
    }
    BindSubWindow("PinTuShow", "PinTuWin", "PinTuClose");
    Listen(m_card.OnRecordShown, [this](const CPlayerInfo& record) { ShowPuzzles(record); });
    OnMessage(this, &CCardPuzzlePage::OnMerged);
}

void CCardPuzzlePage::ClearSet(int set) {
    for (const char* control : {"PinTuTabCheck%d", "PinTuComplete%d", "PinTuNotComplete%d", "PinTu%d"})
        HideCtrl(Format(control, set));
    Find<CCtlLabel>(Format("Complete%d", set)).SetText("0");
    Find<CCtlLabel>(Format("All%d", set)).SetText("0");
    for (int piece = 0; piece < PieceCount(set); ++piece) HideCtrl(Format("PinTu%d_%d", set, piece));
}

void CCardPuzzlePage::ShowPuzzles(const CPlayerInfo& record) {
    for (int set = 0; set < kSets; ++set) {
        ClearSet(set);
        const uint16_t mask = record.m_awPuzzlePieces[static_cast<size_t>(set)];
        // A set without pieces keeps its tab hidden, and SelectFirstTab relies on that to skip it.
        if (mask == 0) continue;
        const int pieces = PieceCount(set);
        // Bits past the set's piece count are dropped so that they cannot make a set look whole.
        // For six pieces the filter is 63, so a mask of 0x47 leaves 0x07, three pieces.
        const uint16_t counted = mask & static_cast<uint16_t>((1u << pieces) - 1);
        ShowCtrl(Format("PinTuTabCheck%d", set));
        for (int piece = 0; piece < pieces; ++piece)
            ShowCtrl(Format("PinTu%d_%d", set, piece), (counted >> piece) & 1u);
        Find<CCtlLabel>(Format("Complete%d", set)).SetTextF("%d", std::popcount(counted));
        Find<CCtlLabel>(Format("All%d", set)).SetTextF("%d", pieces);
        ShowCtrl(Format("PinTuNotComplete%d", set));
        if (std::popcount(counted) != pieces) continue;
        ShowCtrl(Format("PinTuComplete%d", set));
        // Only the own pieces can be merged: beside a partner the own card shows the partner's sets greyed too.
        if (m_card.IsOwnCard() && record.m_szName == m_card.Shown().m_szName) {
            ShowCtrl(Format("PinTu%d", set));
            HideCtrl("BtnDuiHuanGray");
        } else {
            ShowCtrl("BtnDuiHuanGray");
        }
    }
    SelectFirstTab();
}

void CCardPuzzlePage::AskMerge(int set) {
    m_bySet = static_cast<uint8_t>(set);
    Ask(MessageKind::OkCancel, "确定要合并该碎片吗?", [this] { Merge(); });
}

void CCardPuzzlePage::Merge() {
    // The starting value kNoSet is 255 and ends here, as does any other number past the last set.
    if (m_bySet >= kSets) return;
    const int set = m_bySet;
    Send(CardPuzzleMergeReq{m_bySet});
    // The set disappears before the server answers, so its button cannot send a second request.
    // OnMerged asks for the record after a failure too, which brings the set back.
    ClearSet(set);
    ShowCtrl("BtnDuiHuanGray");
    SelectFirstTab();
}

void CCardPuzzlePage::SelectFirstTab() {
    // With pieces in sets 3 and 5 alone this stops at 3. With no visible tab it reaches kSets, and
    // tab 0 is selected instead.
    int first = 0;
    while (first < kSets && !Find(Format("PinTuTabCheck%d", first)).IsVisible()) ++first;
    Find<CCtlTab>("PinTuTab").With([first](CCtlTab& tab) { tab.SelectTab(first < kSets ? first : 0); });
}

void CCardPuzzlePage::OnMerged(const CardPuzzleMergeAck& ack) {
    if (ack.result == 0) {
        Notice("碎片拼合成功,请至短信收件箱查收");
        Send(CardMailListReq{});
    } else {
        kMergeFailures.Show(ack.result);
    }
    // The record is asked for from the start, so that the reply fills the card and this page again.
    m_card.AskShownRecordAgain();
}
