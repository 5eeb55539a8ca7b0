/*
 * Runs the result dialog of a stage match on stamps that Update compares with the clock. Load
 * prepares the controls and asks for the rows; SetStagePassed then starts the countdown on the
 * choice, AddRow fills the table, and StartReveal lets UpdateReveal play the ranks, the experience
 * and the verdict in turn. The stage must be set before Load, which picks the prize by it, and the
 * verdict given after it, since Load clears the choice stamp. What the player chose is kept in
 * flags that outlive the closing.
 */
#include "dialog/play/MatchStatisStage.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "avatar/dress/DressTables.h"
#include "avatar/view/CtlAvtShow.h"
#include "base/Format.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "net/msg/StageMatch.h"
#include "sound/PlaySE.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

constexpr uint32_t kRankStepMs = 300, kExpDelayMs = 1500, kShortPauseMs = 500, kWinPauseMs = 300;
constexpr uint32_t kChoiceMs = 10'000, kSelfCloseMs = 30'000;
constexpr int kMaxShownExp = 99'999;
// Serves both as the number of stage columns in a row and as the count of passed stages that a win
// takes; kLastStage is 4 because stages count from 0.
constexpr uint8_t kAllStages = 5;
constexpr Color kPassedColor = 0xFFFFD040, kNotPassedColor = 0xFF505060;
constexpr Color kTitleShadowColor = 0xFF1C1C1C;
constexpr int kRankSound = 120, kExpSound = 21, kResultSound = 22, kPrizeSound = 23;

constexpr std::string_view kQuitQuestion = "您现在可以退出游戏或者旁观,\n要退出游戏么?";

}  // namespace

CMatchStatisStage::CMatchStatisStage(bool tableOnly)
    : CDlgBase({.layout = "MatchStatisStage\\QelStatisticStage.xml", .effects = DlgEffect::Fade}),
      m_bTableOnly(tableOnly) {}

bool CMatchStatisStage::InStageArea() const {
    return CRoomData::Get().m_wAreaId == Area::kStageMatch;
}

void CMatchStatisStage::Load() {
    CRoomData::Get().m_wAreaId = Area::kStageMatch;
    HideCtrl("stage_win");
    m_time = Find<CCtlLabel>("stage_time");
    HideCtrl("stage_title");
    // The stage's prize, as the player's sex wears it.
    const CRoomData& room = CRoomData::Get();
    const CPlayerInfo* own = OwnPlayer();
    const bool male = own && own->IsMale();
    // The first index is 1 for a male player and 0 otherwise, also when there is no own player; a
    // stage past the last reads the last entry, so 6 reads entry 4.
    const int32_t prize = room.m_nStageRewardItem[male ? 1 : 0][std::min<size_t>(m_byStage, kLastStage)];
    Find<CCtlAvtShow>("AvtMatchItem").With([&](CCtlAvtShow& view) {
        if (prize != 0 && prize != kNoItem) view.ShowItem(prize, male);
    });
    ShowCtrl("AvtMatchItem");
    OnClick("stage_OK", [this] { OnStageOk(); });
    // Only the last stage has this button, as there is no further stage to choose.
    ShowCtrl("stage_OK", m_byStage >= kLastStage);
    HideCtrl("GetItem");
    HideCtrl("StageItemPic");
    HideCtrl("StageItemPic1");
    for (const char* name : {"StageItem", "stage_title"})
        Find<CCtlLabel>(name).With([](CCtlLabel& label) { label.SetShadow(OutlineKind::Thin, kTitleShadowColor); });
    OnClick("ItemOK", [this] { OnStageOk(); });
    DisableCtrl("ItemOK");
    OnClick("stage_over", [this] { OnStageStop(); });
    OnClick("stage_continute", [this] { OnStageContinue(); });
    HideCtrl("statictable");
    for (int row = 1; row <= static_cast<int>(kRowCount); ++row) HideCtrlRange(Format("pass%d_", row), 0, 4);
    OnClick("ok", [this] { OnOk(); });
    DisableCtrl("ok");
    OnClick("saverecord", [this] {
        m_bRecordSaved = true;
        HideCtrl("saverecord");
    });
    // Zero stands for no running countdown, which UpdateChoice checks first.
    m_nChoiceStamp = 0;
    ShowCtrl("stage_win");

    HideCtrl("YouWin");
    HideCtrl("YouLose");
    m_exp = Find<CCtlNumLabel>("exp").With([](CCtlNumLabel& exp) {
        exp.EnableRolling(true);
        exp.SetVisible(false);
    });
    for (int row = 1; row <= static_cast<int>(kRowCount); ++row) {
        HideCtrl(Format("Rank%d", row));
        Find<CCtlLabel>(Format("nick%d", row)).SetText("");
    }
    // The handler is in place before the request goes out, so a prize that follows it finds a
    // receiver.
    OnMessage(this, &CMatchStatisStage::OnStagePrize);
    Send(ResultRowsReq{.stageMatch = 1});
}

void CMatchStatisStage::SetStagePassed(bool passed) {
    m_bStagePassed = passed;
    // The lowest bit is forced on because a stamp of 0 would read as no choice running.
    m_nChoiceStamp = LocalTime().Now() | 1;
    EnableCtrl("ItemOK");
}

void CMatchStatisStage::AddRow(const CPlayerInfo& player, uint8_t row, uint8_t stagesPassed, uint8_t /*value*/) {
    // Only the first row sets the stamp, so later rows do not put off the closing; UpdateReveal
    // also waits for it.
    if (!m_resultStamp) m_resultStamp = LocalTime().Now();
    const CRoomData& room = CRoomData::Get();
    if (room.m_wAreaId != Area::kMatch && room.m_wAreaId != Area::kStageMatch) EnableCtrl("ok");
    const bool ranked = row != StageResultNotice::kNoRank;
    // Rows beyond the table are counted but not shown.
    const int line = ranked && row < kRowCount ? row + 1 : 0;

    const CPlayerInfo* own = OwnPlayer();
    // The own row is known by its name. A win takes a rank as well as all five stages.
    if (own && own->m_szName == player.m_szName) {
        m_bWon = ranked && stagesPassed == kAllStages;
        m_nExp = player.m_nExp;
        // The stage's result has put the time online and the exemption into the row's record.
        if (player.m_byOnlineUnlimited == 0) {
            m_notice.Offer(player.m_nOnlineMinutes, LocalTime().Now());
        }
    }
    // Comes after the own player's part, so that the verdict and the experience are kept even if
    // the row has no line.
    if (line == 0) return;
    ShowCtrl(Format("Rank%d", line));
    Find<CCtlLabel>(Format("rank%d", line)).SetNumber(ranked ? row + 1 : 0);
    Find<CCtlLabel>(Format("nick%d", line)).SetText(player.m_szName);
    // With three stages passed, columns 0 to 2 show 1 to 3 in the passed colour, and 4 and 5
    // follow in the other.
    for (int column = 0; column < kAllStages; ++column) {
        // The first columns are the stages passed.
        Find<CCtlLabel>(Format("pass%d_%d", line, column))
            .Show()
            .SetNumber(column + 1)
            .SetTextColor(column < stagesPassed ? kPassedColor : kNotPassedColor);
    }
}

// Ends the choice before the table takes its place: with the stamp at 0 no countdown can stop the
// match behind it. The reveal needs StartReveal besides.
void CMatchStatisStage::ShowTable() {
    ShowCtrl("statictable");
    EnableCtrl("statictable");
    EnableCtrl("ok");
    HideCtrl("GetItem");
    HideCtrl("stage_win");
    m_nChoiceStamp = 0;
}

void CMatchStatisStage::Update() {
    const uint32_t now = LocalTime().Now();
    m_notice.Update(now);
    UpdateReveal(now);
    UpdateChoice(now);
    // The unsigned difference stays right when the millisecond clock wraps round. IsClosing keeps
    // a dialog that is already going from leaving again.
    if (m_resultStamp && !IsClosing() && now - *m_resultStamp >= kSelfCloseMs) {
        m_bLeave = true;
        Leave();
    }
}

// Each state waits its time, acts, and falls out of the switch to set the stamp anew, so a wait
// counts from the step before. A return leaves the stamp alone and the wait goes on.
void CMatchStatisStage::UpdateReveal(uint32_t now) {
    if (m_nRevealState == 0 || !m_resultStamp) return;
    const uint32_t since = now - m_nRevealStamp;
    switch (m_nRevealState) {
    case 1:
        if (since < kRankStepMs) return;
        // With a count of 3, three steps bring in ranks 1 to 3 and a fourth only changes the
        // state, so the experience comes 1800 ms after the last rank.
        if (m_nRevealIndex >= std::min<int>(m_nRevealCount, kRowCount)) {
            m_nRevealState = 2;
        } else {
            // The layout may let each rank come in by an effect of its own.
            FindOptionalEffect(Format("tranwinRank%d", ++m_nRevealIndex)).Restart();
            PlaySE(kRankSound);
        }
        break;
    case 2:
        if (since < kExpDelayMs) return;
        if (m_nExp != 0) {
            m_exp.With([this](CCtlNumLabel& exp) {
                exp.SetVisible(true);
                exp.RollTo(std::min(m_nExp, kMaxShownExp));
            });
            PlaySE(kExpSound);
        }
        // Without experience the label stays hidden and the pause of state 3 is left out.
        m_nRevealState = m_nExp != 0 ? 3 : 4;
        break;
    case 3:
    case 5:
        // State 3 leads to the verdict after 500 ms, state 5 to 6 after 300 ms.
        if (since < (m_nRevealState == 3 ? kShortPauseMs : kWinPauseMs)) return;
        ++m_nRevealState;
        break;
    case 4:
        if (since < kShortPauseMs) return;
        ShowCtrl(m_bWon ? "YouWin" : "YouLose");
        FindOptionalEffect(m_bWon ? "scalewin" : "scalelose").Restart();
        PlaySE(kResultSound);
        m_nRevealState = 5;
        break;
    case 6:
        if (since < kShortPauseMs) return;
        m_nRevealState = 7;
        break;
    default: return;
    }
    m_nRevealStamp = now;
}

void CMatchStatisStage::UpdateChoice(uint32_t now) {
    if (m_nChoiceStamp == 0 || !Find("stage_win").IsVisible()) return;
    // A failed stage offers no choice. OnStageOk hides stage_win, so the test above stops this
    // from running again.
    if (!m_bStagePassed) return OnStageOk();
    const uint32_t elapsed = now - m_nChoiceStamp;
    if (elapsed >= kChoiceMs) return m_byStage >= kLastStage ? OnStageOk() : OnStageStop();
    // Shows 10 in the first second and 1 in the last: 9,999 ms gives 10 - 9. Zero is not reached,
    // as the line above acts at 10,000.
    m_time.SetTextF("...%d ", 10 - static_cast<int>(elapsed / 1000));
    if (m_byStage >= kLastStage) {
        HideCtrl("stage_continute");
        HideCtrl("stage_over");
    }
}

// Decides what follows the verdict: the table for a table-only dialog, the choice again after a
// passed stage, or else the question whether to quit.
void CMatchStatisStage::OnStageOk() {
    HideCtrl("stage_win");
    HideCtrl("statictable");
    if (m_bTableOnly) {
        ShowCtrl("statictable");
        EnableCtrl("statictable");
        EnableCtrl("ok");
    } else if (m_bStagePassed) {
        ShowCtrl("stage_win");
    } else {
        AskToQuit();
    }
    m_nChoiceStamp = LocalTime().Now() | 1;
}

void CMatchStatisStage::OnStageContinue() {
    // m_bChoiceMade lets one answer per dialog reach the server, whichever button is pressed.
    if (!InStageArea() || m_byStage >= kLastStage || m_bChoiceMade) return;
    Send(StageChoiceReq{1});
    m_bContinue = true;
    m_bChoiceMade = true;
    HideCtrl("stage_win");
    EnableCtrl("ok");
    // The flags are set by now, so a listener that asks WillContinue gets the new answer.
    OnContinue.Invoke();
    SetClosed();
}

void CMatchStatisStage::OnStageStop() {
    if (InStageArea() && m_byStage < kLastStage && !m_bChoiceMade) {
        Send(StageChoiceReq{0});
        m_bContinue = false;
        m_bChoiceMade = true;
        HideCtrl("stage_win");
        EnableCtrl("ok");
    }
    // Set even if no request was sent, as at the last stage. The server has been told before the
    // question, so neither answer to it takes the stop back.
    m_bStopped = true;
    AskToQuit();
}

// Both answers close the dialog, and only the first sets m_bQuit.
void CMatchStatisStage::AskToQuit() {
    m_nChoiceStamp = 0;
    Ask(
        kQuitQuestion,
        [this] {
            m_bQuit = true;
            SetClosed();
        },
        [this] { SetClosed(); });
}

void CMatchStatisStage::OnOk() {
    m_bLeave = true;
    Leave();
}

void CMatchStatisStage::Leave() {
    CQelUIMgr::Get().EnableScreenLayer(false);
    SetClosed();
}

void CMatchStatisStage::OnStagePrize(const StagePrizeAck& ack) {
    // Stamped before the result is checked, because the reveal counts its first wait from here
    // even if there is no prize.
    m_nRevealStamp = LocalTime().Now();
    if (ack.result != 0) return;
    constexpr uint8_t kPrizes = 12, kGroups = 7, kGroupSize = 6, kLastGroupSize = 12;
    constexpr int32_t kFirstPrize = 1000000, kFirstSetPiece = 1000100;
    constexpr std::string_view kPrizeFolder = "MatchItems\\";
    // Prizes count from 1, so prize 12 is item 1000012 and 0 is none.
    if (ack.prize >= 1 && ack.prize <= kPrizes) {
        m_bPrizeItem = true;
        Find<CCtlAvtShow>("AvtMatchItem").With([&](CCtlAvtShow& view) {
            view.SetOverlayPicture(GetDressTable()[kFirstPrize + ack.prize].preview, kPrizeFolder);
        });
        ShowCtrl("AvtMatchItem");
        ShowCtrl("StageItemPic");
        PlaySE(kPrizeSound);
    }
    // Groups 0 to 6 have six pieces and group 7 has twelve, numbered without a gap: piece 5 of
    // group 6 is 1000141, and group 7 runs from 1000142 to 1000153. A message may bring both a
    // prize and a piece.
    if ((ack.group < kGroups && ack.index < kGroupSize) || (ack.group == kGroups && ack.index < kLastGroupSize)) {
        m_bPrizeSet = true;
        Find<CCtlAvtShow>("StageItemPic1").With([&](CCtlAvtShow& view) {
            view.SetOverlayPicture(GetDressTable()[kFirstSetPiece + ack.group * kGroupSize + ack.index].preview,
                                   kPrizeFolder);
        });
        ShowCtrl("StageItemPic1");
    }
}
