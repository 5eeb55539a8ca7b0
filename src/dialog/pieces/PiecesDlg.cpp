/*
 * Runs the puzzle window: daily tasks that earn pieces, the puzzles they fill, and the transforms,
 * exchange and titles that follow. Clicks send requests and the replies redraw the controls,
 * mostly from state kept here. The opening reply must come first, as it builds the puzzles and
 * then asks for the pieces, the player's record and the transform costs. Requests that cost coins
 * go through m_spend, one at a time, and their replies report back to it. After a change to the
 * pieces the whole piece list is requested again rather than adjusted locally.
 */
#include "dialog/pieces/PiecesDlg.h"

#include "2DControl/QelUIMgr.h"
#include "2DControl/controls/CtlButton.h"
#include "2DControl/controls/CtlComboButton.h"
#include "2DControl/controls/CtlReportList.h"
#include "2DControl/controls/CtlStatic.h"
#include "2DControl/dialog/NoticeDlg.h"
#include "base/Math.h"
#include "data/item/ItemGradeTable.h"
#include "data/item/Materials.h"
#include "data/item/TitleCards.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/msg/Player.h"
#include "net/msg/RoomGame.h"
#include "system/files/Pack.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr std::string_view kPictures = "PiecesDlg\\";
constexpr int kTabCount = 6;
// Tasks 1 to 5 of a day are free and 6 to 10 have a price, so the price list needs five entries
// for tasks before the one for a change.
constexpr int32_t kFreeTasks = 5, kMaxTasks = 10;
/// Five of one piece can be turned into something else.
constexpr int32_t kTransformCount = 5;

constexpr Color kTabColor = 0xff9227ff, kCurrentTabColor = 0xffffc600;
constexpr Color kPaidTaskColor = 0xffffcd06, kFreeTaskColor = 0xffffffff, kTitleColor = 0xffffffff;

const std::string_view kLockedWindows[] = {"WinPiecesSys", "WinTransformPiece"};

constexpr std::string_view kNotEnoughCoins = "余额不足！";

}  // namespace

CPiecesDlg::CPiecesDlg() : CReplyWaitDlg({.closeOnEscape = true}) {}

// Unloads just what was loaded: the common pictures come with the layout, the gender folder with
// the first successful opening reply. Its name is still empty if that reply never came.
CPiecesDlg::~CPiecesDlg() {
    if (!IsLoaded()) return;
    CUIPicMgr::Get().UnloadPics(kPictures);
    if (!m_strGenderFolder.empty()) CUIPicMgr::Get().UnloadPics(m_strGenderFolder);
}

void CPiecesDlg::RegisterReplies() {
    OnMessage(this, &CPiecesDlg::OnOpenReply);
    OnMessage(this, &CPiecesDlg::OnPiecesReply);
    OnMessage(this, &CPiecesDlg::OnAcceptReply);
    OnMessage(this, &CPiecesDlg::OnSubmitReply);
    OnMessage(this, &CPiecesDlg::OnAbandonReply);
    OnMessage(this, &CPiecesDlg::OnChangeReply);
    OnMessage(this, &CPiecesDlg::OnElementReply);
    OnMessage(this, &CPiecesDlg::OnCostsReply);
    OnMessage(this, &CPiecesDlg::OnTransformReply);
    OnMessage(this, &CPiecesDlg::OnExchangeReply);
    OnMessage<OwnRecordAck>([this] { OnPlayerRecord(); });
    // Nothing is left to do on this message, because OnTitleChosen has already written the title
    // to the label.
    OnMessage<OwnTitleAck>([] {});
    LockWhileWaiting({std::begin(kLockedWindows), std::end(kLockedWindows)});
    // ShowTask looks tasks up in this map, so it is filled here, before the layout sends its first
    // request.
    m_tasks = LoadTaskInfo();
    SetEffects(DlgEffect::All);
}

// Sends a request that costs coins. It goes through SendRequest like the others, but the actual
// sending is handed to m_spend.
void CPiecesDlg::SendSpend(const CMsg& request) {
    // A second spend is dropped, not queued, while one is pending, so a double click can't pay
    // twice.
    if (m_spend.IsPending()) return;
    SendRequest(request, [this](const CMsg& message) { m_spend.Send(message); });
    // If m_spend holds the request back, its id is remembered in m_nHeldRequest.
    if (m_spend.IsHeld()) m_nHeldRequest = request.Id();
}

// Binds a click that also closes the title list. The action runs first and the list is hidden
// after it.
void CPiecesDlg::OnButton(std::string_view name, Action action) {
    OnClick(name, [this, action = std::move(action)] {
        action();
        HideCtrl("WinRankList");
    });
}

void CPiecesDlg::LoadLayout() {
    CUIPicMgr::Get().LoadPics(kPictures);
    LoadDlgLayout("PiecesDlg\\PiecesDlg.xml");

    OnButton("Close", [this] { Close(); });
    OnButton("Accept", [this] { OnAccept(); });
    OnButton("Abandon", [this] { Ask("确定放弃任务", [this] { SendRequest(TaskAbandonReq{}); }); });
    OnButton("Change", [this] {
        // The price is read at the click, when the opening reply has filled it in. The entry at
        // kPaidTaskCount, behind those of the paid tasks, is the price of a change.
        Ask(Format("更换任务花费%dM币，是否更换", m_anPrices[kPaidTaskCount]), [this] { SendSpend(TaskChangeReq{}); });
    });
    OnButton("Submit", [this] { SendRequest(TaskSubmitReq{}); });
    for (int tab = 0; tab < kTabCount; ++tab) OnButton(Format("Puzzle%d", tab), [this, tab] { OnPuzzleTab(tab); });
    OnButton("PuzzleFirst", [this] { PageTabs(1, false, true); });
    // With seven puzzles and six tabs the last page starts at 7 - 6 + 1 = 2 and shows puzzles 2 to
    // 7.
    OnButton("PuzzleLast", [this] { PageTabs(kPuzzleCount - kTabCount + 1, true, false); });
    OnButton("PuzzlePre", [this] { OnPuzzlesPrevious(); });
    OnButton("PuzzleNext", [this] { OnPuzzlesNext(); });
    for (int piece = 0; piece < kMaxPieces; ++piece)
        OnButton(Format("Piece%d", piece), [this, piece] { OnPiece(piece); });
    OnButton("TransformMaterial", [this] { OnTransformMaterial(); });
    OnButton("TransformPiece", [this] { OnTransformPiece(); });
    OnButton("Exchange", [this] {
        if (const PuzzleInfo* puzzle = Current()) SendRequest(PuzzleExchangeReq{static_cast<uint32_t>(puzzle->code)});
    });
    OnClick("TransformPre", [this] { StepTransformTarget(-1); });
    OnClick("TransformNext", [this] { StepTransformTarget(1); });
    OnClick("Transform", [this] { OnTransform(); });
    OnClick("TransformCancel", [this] { CloseTransform(); });
    // Bound with OnClick, not OnButton, whose hiding of the list after the action would undo this
    // toggle.
    OnClick("RankButton", [this] { ShowCtrl("WinRankList", !Find("WinRankList").IsVisible()); });
    OnItemClick("RankListBody", [this](int row) { OnTitleChosen(row); });

    for (const char* hidden : {"WinRankList", "WinTransformPiece"}) HideCtrl(hidden);
    // "WinPiecesSys" stays disabled until OnPiecesReply has the counts. The two backward buttons
    // are off because the tabs start on the first page.
    for (const char* disabled :
         {"PuzzleFirst", "PuzzlePre", "TransformMaterial", "TransformPiece", "Exchange", "WinPiecesSys"})
        DisableCtrl(disabled);

    SetCtrlTip("AcceptHideTip", "今日任务已经全部完成，请明日再来！");
    SetCtrlTip("Abandon", "放弃任务，今天完成任务数会累加哦！");
    SetCtrlTip("Change", "困难任务，可以更换！");
    SetCtrlTip("TransformMaterialTip", "单一碎片达到5块时可以转化为炼金元素1个");
    SetCtrlTip("TransformPieceTip", "单一碎片达到5块时可以转化为随机碎片或者指定碎片1块");
    SetCtrlTip("ExchangeHideTip", "集齐碎片才可以兑换！");
    SetCtrlTip("Points", "成功兑换一次拼图，可以获得1个积分哦！");

    for (int tab = 0; tab < kTabCount; ++tab) {
        Find<CCtlButton>(Format("Puzzle%d", tab)).With([](CCtlButton& button) {
            button.SetFontSpec({.face = "宋体", .height = 14, .weight = FontSpec::kBold});
            button.SetTextColor(kTabColor);
        });
    }
    ShowPuzzleTabs(1);
    // Comes last, when the controls that the reply fills are in place. OnOpenReply sends the
    // further requests.
    SendRequest(PiecesOpenReq{});
}

// Null until the opening reply has built the puzzles. Puzzles are counted from 1 and slot 0 stands
// for the random target of a transform, so m_nCurrentPuzzle is used as the index without
// subtracting 1.
const PuzzleInfo* CPiecesDlg::Current() const {
    return m_puzzles.empty() ? nullptr : &m_puzzles[static_cast<size_t>(m_nCurrentPuzzle)];
}

// An empty result means that the piece is not in the last list, which ShowPieceCount treats
// differently from a count of 0.
std::optional<int32_t> CPiecesDlg::CountOf(uint32_t key) const {
    const auto found = m_pieceCounts.find(key);
    return found == m_pieceCounts.end() ? std::nullopt : std::optional(found->second);
}

// Tasks

void CPiecesDlg::ShowTakenToday(int32_t taken) {
    m_nTakenToday = taken;
    Find<CCtlLabel>("NumAccept").With([taken](CCtlLabel& label) {
        label.SetNumber(taken);
        label.SetTextColor(taken > kFreeTasks ? kPaidTaskColor : kFreeTaskColor);
    });
}

// Redraws the task panel. Without `takenToday` the count known so far stays, as after a submit, an
// abandon or a change.
void CPiecesDlg::ShowTask(const PuzzleTask& task, std::optional<int32_t> takenToday) {
    // Must come before the count is read below, since that count decides which buttons are
    // enabled.
    if (takenToday) ShowTakenToday(*takenToday);
    const int32_t taken = m_nTakenToday;
    const auto found = m_tasks.find(task.key);
    // An unknown key gives a default TaskInfo, so the previous task's text doesn't stay on the
    // panel.
    const TaskInfo shown = found == m_tasks.end() ? TaskInfo{} : found->second;

    Find<CCtlReportList>("Content").With([&](CCtlReportList& list) {
        list.DeleteAllItems();
        for (const std::string& row : TaskTextRows(shown.text)) list.InsertItem(row);
    });
    Find<CCtlLabel>("Degree").SetTextF("%d", task.progress);
    Find<CCtlLabel>("Total").SetTextF("/%d", shown.target);
    Find<CCtlLabel>("NumFree").SetTextF("/%d", kFreeTasks);
    Find<CCtlLabel>("NumObtain").SetTextF("%d", shown.reward);
    // Kept for the notice in OnSubmitReply, whose message is made from this value.
    m_nReward = shown.reward;

    // Nothing more is taken from the tenth task of the day on, for no price lies past it; a change, with its one
    // price, is refused at the tenth only.
    const bool offered = task.state == PuzzleTask::kOffered;
    const bool more = taken < kMaxTasks;
    Find("Accept").SetVisible(offered).SetEnabled(more);
    ShowCtrl("AcceptHideTip", offered && !more);
    // A task that is taken but not finished shows the button disabled; it becomes usable in the
    // completed state.
    Find("Submit").SetVisible(!offered).SetEnabled(task.state == PuzzleTask::kCompleted);
    EnableCtrl("Abandon", task.state == PuzzleTask::kTaken);
    EnableCtrl("Change", offered && taken != kMaxTasks);
}

// Free tasks are requested at once, paid ones after a question that names the price. With 5 taken
// the next is the 6th and uses price 6 - 5 - 1 = 0; with 9 taken it is the 10th and uses price 4.
// With 10 taken the method returns, as index 5 belongs to the change.
void CPiecesDlg::OnAccept() {
    const int32_t next = m_nTakenToday + 1;
    if (next <= kFreeTasks) return SendRequest(TaskAcceptReq{});
    if (next > kMaxTasks) return;
    Ask(Format("今日免费任务已全部完成，要接受第%d个任务，需要花费%dM币，但获得碎片的机率有所提高，是否接受任务", next,
               m_anPrices[static_cast<size_t>(next - kFreeTasks - 1)]),
        [this] { SendSpend(TaskAcceptReq{}); });
}

void CPiecesDlg::OnOpenReply(const PiecesOpenAck& ack) {
    if (ack.result != 0) return;
    ShowTask(ack.task, ack.takenToday);
    m_anPrices = ack.prices;
    // Built once: a later opening reply keeps the puzzles with their completeness and costs. This
    // has to happen before the requests below, because OnCostsReply ignores costs that arrive
    // while there are no puzzles.
    if (m_puzzles.empty()) {
        // While the own player isn't known, the female set is used.
        const bool male = OwnPlayer() && OwnPlayer()->IsMale();
        m_strGenderFolder = Format("%s%s\\", kPictures, male ? "male" : "female");
        CUIPicMgr::Get().LoadPics(m_strGenderFolder);
        m_puzzles = BuildPuzzles(male);
        RefreshPuzzle();
    }
    SendRequest(PiecesReq{});
    SendRequest(OwnRecordReq{});
    SendRequest(TransformCostsReq{});
}

void CPiecesDlg::OnAcceptReply(const TaskAcceptAck& ack) {
    // Reported before any return, so that a refusal also counts as the answer m_spend waits for.
    m_spend.TakeAnswer();
    // A repeated answer must not count the task twice.
    if (!IsAwaited(TaskAcceptAck::kId)) return;
    if (ack.result == 1) return Notice(kNotEnoughCoins);
    if (ack.result != 0) return;
    // Counted on locally, because this handler takes nothing but the result from the reply. The
    // lines below set the buttons as ShowTask would for a taken task. "Submit" is shown but stays
    // disabled, as ShowTask left it so for the offered one.
    ShowTakenToday(m_nTakenToday + 1);
    HideCtrl("Accept");
    ShowCtrl("Submit");
    EnableCtrl("Abandon");
    DisableCtrl("Change");
}

void CPiecesDlg::OnSubmitReply(const TaskSubmitAck& ack) {
    if (ack.result != 0) return;
    // Must precede ShowTask, which overwrites m_nReward with the reward of the next task.
    Notice(Format("恭喜您获得%d块新碎片", m_nReward));
    HideCtrl("Submit");
    ShowCtrl("Accept");
    ShowTask(ack.task);
    SendRequest(PiecesReq{});
}

void CPiecesDlg::OnAbandonReply(const TaskAbandonAck& ack) {
    // The count of the day is not lowered, so an abandoned task still uses up one of the day's
    // places.
    if (ack.result == 0) ShowTask(ack.task);
}

void CPiecesDlg::OnChangeReply(const TaskChangeAck& ack) {
    m_spend.TakeAnswer();
    if (ack.result == 0) ShowTask(ack.task);
    else if (ack.result == 1) Notice(kNotEnoughCoins);
}

// Puzzles and pieces

void CPiecesDlg::OnPiecesReply(const PiecesAck& ack) {
    if (ack.result != 0) return;
    // Both maps are rebuilt from the reply, so a piece that was spent and is missing from it
    // disappears.
    m_pieceCounts.clear();
    m_pieceCodes.clear();
    for (const OwnedPiece& piece : ack.pieces) {
        // The window works with its own keys, while requests need the server's code. m_pieceCodes
        // keeps the way back from one to the other.
        const uint32_t key = KeyOfServerCode(piece.code);
        m_pieceCodes[key] = piece.code;
        m_pieceCounts[key] = piece.count;
    }
    // Set before RefreshPuzzle, which enables the exchange by this flag.
    for (PuzzleInfo& puzzle : m_puzzles) puzzle.complete = IsPuzzleComplete(puzzle, m_pieceCounts);
    RefreshPuzzle();
    // The selected piece may have just been spent; its count is then empty and the preview is
    // cleared.
    ShowPieceCount(CountOf(m_dwCurrentPiece));
    EnableCtrl("WinPiecesSys");
}

// Shows the count of the selected piece and enables the two transforms from 5 on. An empty count
// also clears the preview, while a count of 0 keeps it and shows "0".
void CPiecesDlg::ShowPieceCount(std::optional<int32_t> count) {
    if (count) {
        Find<CCtlLabel>("PieceCount").SetTextF("%d", *count);
    } else {
        Find("PieceShow").SetPicture(Format("%sempty.an", kPictures));
        Find<CCtlLabel>("PieceCount").SetText("");
    }
    const bool enough = count && *count >= kTransformCount;
    EnableCtrl("TransformMaterial", enough);
    EnableCtrl("TransformPiece", enough);
}

void CPiecesDlg::RefreshPuzzle() {
    const PuzzleInfo* puzzle = Current();
    if (!puzzle) return;
    for (int index = 0; index < kMaxPieces; ++index) {
        const uint32_t key = PieceKey(puzzle->code, index + 1);
        const CtlHandle<CCtlButton> button = Find<CCtlButton>(Format("Piece%d", index));
        // Hides buttons beyond this puzzle's pieces, which a larger puzzle may have left visible,
        // and those of pieces not in the list.
        if (index >= puzzle->PieceCount() || !m_pieceCounts.contains(key)) {
            button.Hide();
            continue;
        }
        button.With([&](CCtlButton& piece) {
            const CUIFolderScope names("");
            const size_t at = static_cast<size_t>(index);
            piece.SetStatePictures(puzzle->uncheckedPictures[at], ButtonState::Normal);
            for (const ButtonState lit : {ButtonState::Hover, ButtonState::Pushed})
                piece.SetStatePictures(puzzle->checkedPictures[at], lit);
            // These scopes last to the end of the lambda and are for the mask alone, so the state
            // pictures have to be set before them.
            const CUIFolderScope masks(kPictures);
            const CPackScope pack(kUiPack);
            piece.LoadHitMask(puzzle->masks[at]);
            // Restores the selection when the player comes back to the puzzle that holds the
            // selected piece.
            piece.SetChecked(key == m_dwCurrentPiece);
        });
        button.Show();
    }
    Find("Puzzle").SetPicture(puzzle->greyPicture);
    EnableCtrl("Exchange", puzzle->complete);
    ShowCtrl("ExchangeHideTip", !puzzle->complete);
}

void CPiecesDlg::OnPiece(int index) {
    const PuzzleInfo* puzzle = Current();
    if (!puzzle || index >= puzzle->PieceCount()) return;
    const uint32_t previous = m_dwCurrentPiece;
    // A key is the puzzle's code times 100 plus the piece's number: 300002 is piece 2 of code
    // 3000. The old button is released just when the old piece belongs to the puzzle on show;
    // otherwise its number would point at a button of a different puzzle. Releasing comes before
    // checking, so a second click on the same piece leaves it checked.
    if (previous / 100 == static_cast<uint32_t>(puzzle->code) && previous % 100 >= 1 && previous % 100 <= kMaxPieces)
        Find<CCtlButton>(Format("Piece%d", previous % 100 - 1)).Call(&CCtlButton::SetChecked, false);
    Find<CCtlButton>(Format("Piece%d", index)).Call(&CCtlButton::SetChecked, true);
    m_dwCurrentPiece = PieceKey(puzzle->code, index + 1);
    Find("PieceShow").SetPicture(puzzle->showPictures[static_cast<size_t>(index)]);
    // Follows the picture, since an empty count replaces it with the blank one.
    ShowPieceCount(CountOf(m_dwCurrentPiece));
}

void CPiecesDlg::SetTabSelected(int tab, bool selected) {
    Find<CCtlButton>(Format("Puzzle%d", tab)).With([selected](CCtlButton& button) {
        button.SetChecked(selected);
        button.SetTextColor(selected ? kCurrentTabColor : kTabColor);
    });
}

// Relabels the six buttons from `first` on and highlights the current puzzle if it is among them.
// Paging doesn't change which puzzle is shown.
void CPiecesDlg::ShowPuzzleTabs(int first) {
    m_nFirstTab = first;
    for (int tab = 0; tab < kTabCount; ++tab) {
        Find<CCtlButton>(Format("Puzzle%d", tab)).SetTextF("%d", first + tab);
        SetTabSelected(tab, first + tab == m_nCurrentPuzzle);
    }
}

void CPiecesDlg::PageTabs(int first, bool backward, bool forward) {
    ShowPuzzleTabs(first);
    for (const char* button : {"PuzzleFirst", "PuzzlePre"}) EnableCtrl(button, backward);
    for (const char* button : {"PuzzleLast", "PuzzleNext"}) EnableCtrl(button, forward);
}

void CPiecesDlg::OnPuzzlesPrevious() {
    const int last = m_nFirstTab + kTabCount - 1;
    // From the second page, tabs 2 to 7, this gives (7 - 1) / 6 - 1 = 0, the page that starts at
    // puzzle 1. On the first page the result would be -1 and is raised to 0.
    const int page = std::max((last - 1) / kTabCount - 1, 0);
    PageTabs(kTabCount * page + 1, page != 0, true);
}

void CPiecesDlg::OnPuzzlesNext() {
    // Seven puzzles make two pages, the second from puzzle 2.
    const int last = m_nFirstTab + kTabCount - 1;
    // From the first page `last` is 6, so `before` is 1: the page starts at puzzle 2 and the
    // forward buttons go off.
    const int before = last > 1 ? 1 : last;
    PageTabs(before + 1, true, before != 1);
}

void CPiecesDlg::OnPuzzleTab(int tab) {
    const int puzzle = m_nFirstTab + tab;
    // A click on the current puzzle does nothing, and numbers outside 1 to kPuzzleCount are
    // refused.
    if (puzzle == m_nCurrentPuzzle || puzzle < 1 || puzzle > kPuzzleCount) return;
    // The current puzzle may lie off this page: puzzle 1 with tabs 2 to 7 gives -1, and then no
    // tab needs its highlight removed.
    const int shownTab = m_nCurrentPuzzle - m_nFirstTab;
    if (shownTab >= 0 && shownTab < kTabCount) SetTabSelected(shownTab, false);
    SetTabSelected(tab, true);
    m_nCurrentPuzzle = puzzle;
    RefreshPuzzle();
}

// Transforms and exchange

void CPiecesDlg::OnTransformMaterial() {
    Ask("你的碎片已经达到5块，可以转化为炼金元素1个，是否转化", [this] {
        // Looked up when the player confirms, not when the question opens, so it follows the piece
        // list as it is then. If the piece is gone, nothing is sent.
        if (const auto code = m_pieceCodes.find(m_dwCurrentPiece); code != m_pieceCodes.end())
            SendRequest(PieceToElementReq{code->second});
    });
}

void CPiecesDlg::OnTransformPiece() {
    RefreshTransform();
    // The pieces stay disabled while the transform window is open, so the selected piece can't be
    // changed beneath it. CloseTransform is the counterpart.
    DisableCtrl("WinPiecesSys");
    ShowCtrl("WinTransformPiece");
}

void CPiecesDlg::StepTransformTarget(int by) {
    // Cycles through the random target 0 and the puzzles 1 to 7. Adding the full 8 keeps the
    // remainder from turning negative: from 0 back gives (0 - 1 + 8) % 8 = 7, and from 7 on gives
    // 16 % 8 = 0.
    m_nTransformTarget = (m_nTransformTarget + by + kPuzzleCount + 1) % (kPuzzleCount + 1);
    RefreshTransform();
}

void CPiecesDlg::RefreshTransform() {
    if (m_puzzles.empty()) return;
    const PuzzleInfo& target = m_puzzles[static_cast<size_t>(m_nTransformTarget)];
    Find("PuzzleShow").SetPicture(target.normalPicture);
    Find("Word").SetPicture(Format("%sWord%d.an", kPictures, m_nTransformTarget));
    Find<CCtlLabel>("TransformMoney").SetTextF("%d", target.transformCost);
}

void CPiecesDlg::OnTransform() {
    if (m_puzzles.empty()) return;
    // A completed puzzle is refused here, before a request could spend coins on it.
    if (m_puzzles[static_cast<size_t>(m_nTransformTarget)].complete) return Notice("拼图已集齐，请转化为其他碎片吧");
    const auto code = m_pieceCodes.find(m_dwCurrentPiece);
    if (code == m_pieceCodes.end()) return;
    // Slot 0 is translated to the request's own random value; a chosen puzzle goes out as its
    // position from 1, not as its code.
    const auto target =
        m_nTransformTarget == 0 ? PieceTransformReq::kRandomPuzzle : static_cast<uint32_t>(m_nTransformTarget);
    // A transform into a chosen puzzle costs M coins; the random one is free.
    if (target == PieceTransformReq::kRandomPuzzle) SendRequest(PieceTransformReq{code->second, target});
    else SendSpend(PieceTransformReq{code->second, target});
}

void CPiecesDlg::CloseTransform() {
    HideCtrl("WinTransformPiece");
    EnableCtrl("WinPiecesSys");
}

void CPiecesDlg::OnElementReply(const PieceToElementAck& ack) {
    if (ack.result != 0) return;
    if (const std::optional<size_t> kind = FindMaterialByCode(static_cast<int32_t>(ack.value)))
        Notice(Format("恭喜你获得了%s炼金元素1个", FindMaterialKind(*kind)->name));
    // The five pieces are spent whether or not the element is known here.
    SendRequest(PiecesReq{});
}

void CPiecesDlg::OnCostsReply(const TransformCostsAck& ack) {
    if (ack.result != 0 || m_puzzles.empty()) return;
    // The reply counts from 0 and the puzzles from 1, hence the shift by one. Slot 0 gets no cost.
    for (int puzzle = 1; puzzle <= kPuzzleCount; ++puzzle)
        m_puzzles[static_cast<size_t>(puzzle)].transformCost = ack.costs[static_cast<size_t>(puzzle - 1)];
}

void CPiecesDlg::OnTransformReply(const PieceTransformAck& ack) {
    m_spend.TakeAnswer();
    // The window closes whatever the result, so the pieces are usable again after a refusal too.
    CloseTransform();
    if (ack.result == 1) return Notice(kNotEnoughCoins);
    if (ack.result != 0) return;
    ShowAwardBox(ack.value);
    SendRequest(PiecesReq{});
}

// Shows the new piece in a treasure box. The code 300002 splits into puzzle code 3000 and piece 2.
void CPiecesDlg::ShowAwardBox(uint32_t pieceCode) {
    const auto puzzle = std::ranges::find(m_puzzles, static_cast<int32_t>(pieceCode / 100), &PuzzleInfo::code);
    // Slot 0 has the code 0 and is no real puzzle, so a piece code below 100 must not match it.
    if (puzzle == m_puzzles.end() || puzzle->code == 0) return;
    const auto piece = static_cast<size_t>(pieceCode % 10);

    // Opened first, because the areas filled below are looked up by name among the controls that
    // then exist.
    ShowMsgBox(MessageKind::TreasureBox);
    CQelUIMgr& ui = CQelUIMgr::Get();
    // Adds a picture at its natural size to a named area, then moves and scales it. If the area or
    // the picture's size can't be found, that part is left out and the rest of the box still
    // appears.
    const auto place = [&](const char* area, const std::string& picture, Vec2 at, Vec2 scale) {
        CCtlBase* parent = ui.FindControl(area);
        const std::optional<Rect> rect = CUIPicMgr::Get().GetPicRect(picture);
        if (!parent || !rect) return;
        const CUIFolderScope names("");
        if (CCtlStatic* shown =
                CreateChild<CCtlStatic>(*parent, picture, Rect::FromSize(0, 0, rect->Width(), rect->Height()))) {
            shown->SetPosition(at);
            shown->SetScale(scale);
        }
    };
    // Pieces count from 1; a last digit of 0 or one past the pictures shows no piece.
    if (piece >= 1 && piece <= puzzle->showPictures.size())
        place("ItemAward", puzzle->showPictures[piece - 1], {0, 3}, {0.64f, 0.64f});
    place("unnamed3", Format("%sWord%d.an", kPictures, puzzle->code / 1000), {113, 32}, {1, 1});
    if (auto* text = dynamic_cast<CCtlLabel*>(ui.FindControl("AwardText"))) {
        text->SetText("恭喜你获得了新碎片1块");
        text->SetPosition(text->GetPosition() - Vec2{0, 12});
    }
}

void CPiecesDlg::OnExchangeReply(const PuzzleExchangeAck& ack) {
    if (ack.result != 0) return;
    Notice("兑换成功，请去邮箱查收");
    // The exchange changes both the points and the pieces, so the record and the list are fetched
    // anew.
    SendRequest(OwnRecordReq{});
    SendRequest(PiecesReq{});
}

// Titles

void CPiecesDlg::OnPlayerRecord() {
    CPlayerInfo* own = OwnPlayer();
    if (!own) return;
    const CItemGradeTable titles(own, TitleCode::kPuzzles);
    const std::span<const ItemGradeEntry> table = titles.FindTable();
    // A negative count reaches no row at all, but the row that shows no title is always there.
    const int reached = std::max<int>(titles.GetLevel(), 1);
    const int32_t points = own->m_nPuzzlesExchanged;

    Find<CCtlComboButton>("RankListBody").With([&](CCtlComboButton& rows) {
        // Row 0 of the table shows no title and is left out. With `reached` at 3 the list gets two
        // rows, table rows 1 and 2, and row 3 is the next title to earn.
        rows.SetCount(reached - 1);
        for (int row = 0; row + 1 < reached; ++row) {
            rows.SetItemText(row, table[static_cast<size_t>(row + 1)].title);
            if (CCtlButton* button = rows.GetButton(row)) {
                button->SetFontSpec({.face = "宋体", .height = 13, .weight = FontSpec::kBold});
                button->SetTextColor(kTitleColor);
            }
        }
        CCtlButton* first = rows.GetButton(0);
        CCtlButton* second = rows.GetButton(1);
        // Leaves the lambda alone: with no title reached there is no row to measure, but the
        // points and the rank below are still written.
        if (!first) return;
        // The distance between two rows includes any gap between them; with a single row its own
        // height has to do.
        const float rowHeight = second ? second->GetPosition().y - first->GetPosition().y : first->GetRect().Height();
        const Vec2 below =
            rows.GetPosition() + first->GetPosition() + Vec2{0, rowHeight * static_cast<float>(reached - 1)};
        Find("RankListTail").SetPosition(below.x, below.y);
    });
    Find<CCtlLabel>("Points").SetTextF("%d", points);
    const ItemGradeEntry* worn = titles.FindEntry();
    Find<CCtlLabel>("Rank").SetText(worn ? std::string_view(worn->title) : "未装备");
    // A negative threshold marks the end of the titles. Otherwise the tip names the difference: a
    // threshold of 30 with 12 points asks for 18 more.
    const ItemGradeEntry& next = table[static_cast<size_t>(reached)];
    SetCtrlTip("Rank", next.threshold < 0
                           ? std::string("您已获得所有头衔！")
                           : Format("再兑换%d张拼图就能开启新头衔哦！", SaturatingSub(next.threshold, points)));
}

void CPiecesDlg::OnTitleChosen(int row) {
    Find<CCtlComboButton>("RankListBody").With([&](CCtlComboButton& rows) {
        // The label changes at once, without waiting for the server's answer.
        if (CCtlButton* button = rows.GetButton(row)) Find<CCtlLabel>("Rank").SetText(button->GetText());
    });
    // List row 0 is table row 1, because the row without a title isn't listed; hence the added 1.
    SendRequest(PuzzleTitleReq{static_cast<uint32_t>(TitleCode::kPuzzles), static_cast<uint32_t>(row + 1)});
    HideCtrl("WinRankList");
}
