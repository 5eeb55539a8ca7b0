#pragma once

#include <array>
#include <map>
#include <optional>

#include "2DControl/dialog/ReplyWaitDlg.h"
#include "dialog/pieces/PuzzleData.h"
#include "dialog/security/PendingSpend.h"
#include "net/msg/Pieces.h"

/// The daily tasks that reward puzzle pieces, the seven puzzles with the pieces owned, turning five of a piece into an
/// alchemy element or another piece, exchanging a whole puzzle, and the titles that exchanges unlock. The server keeps
/// every rule; the dialog asks, shows the answers and keeps its buttons in step with them.
class CPiecesDlg final : public CReplyWaitDlg {
public:
    CPiecesDlg();
    ~CPiecesDlg() override;

private:
    void RegisterReplies() override;
    void LoadLayout() override;

    // Tasks.
    void ShowTask(const PuzzleTask& task, std::optional<int32_t> takenToday = {});
    void ShowTakenToday(int32_t taken);
    void OnAccept();
    void OnOpenReply(const PiecesOpenAck& ack);
    void OnAcceptReply(const TaskAcceptAck& ack);
    void OnSubmitReply(const TaskSubmitAck& ack);
    void OnAbandonReply(const TaskAbandonAck& ack);
    void OnChangeReply(const TaskChangeAck& ack);

    // Puzzles and pieces.
    void OnPiecesReply(const PiecesAck& ack);
    void RefreshPuzzle();
    void ShowPieceCount(std::optional<int32_t> count);
    void OnPiece(int index);
    void ShowPuzzleTabs(int first);
    void OnPuzzleTab(int tab);
    void PageTabs(int first, bool backward, bool forward);
    void OnPuzzlesPrevious();
    void OnPuzzlesNext();
    void SetTabSelected(int tab, bool selected);

    // Transforms and exchange.
    void OnTransformMaterial();
    void OnTransformPiece();
    void StepTransformTarget(int by);
    void RefreshTransform();
    void OnTransform();
    void CloseTransform();
    void OnElementReply(const PieceToElementAck& ack);
    void OnCostsReply(const TransformCostsAck& ack);
    void OnTransformReply(const PieceTransformAck& ack);
    void ShowAwardBox(uint32_t pieceCode);
    void OnExchangeReply(const PuzzleExchangeAck& ack);

    // Titles.
    void OnPlayerRecord();
    void OnTitleChosen(int row);

    /// A click that also folds the title list away.
    void OnButton(std::string_view name, Action action);
    /// A request that costs M coins: through the security password, one at a time.
    void SendSpend(const CMsg& request);
    const PuzzleInfo* Current() const;
    std::optional<int32_t> CountOf(uint32_t key) const;

    uint32_t m_dwCurrentPiece = 1;  ///< A piece key; 1 is none.
    int m_nCurrentPuzzle = 1;
    int m_nTransformTarget = 0;  ///< 0 is a random piece.
    int m_nFirstTab = 1;
    int32_t m_nTakenToday = 0;
    int32_t m_nReward = 0;  ///< Of the task shown.
    /// The random target, then puzzles 1 to 7; built by the first opening answer.
    std::vector<PuzzleInfo> m_puzzles;
    std::array<int32_t, kPaidTaskCount + 1> m_anPrices{};
    TaskTable m_tasks;
    std::map<uint32_t, int32_t> m_pieceCounts;
    std::map<uint32_t, uint32_t> m_pieceCodes;  ///< The server's code of each key.
    std::string m_strGenderFolder;
    CPendingSpend m_spend{*this, [this] { StopAwaiting(m_nHeldRequest); }};
    MsgId m_nHeldRequest = 0;
};
