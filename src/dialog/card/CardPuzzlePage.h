#pragma once

#include <array>

#include "dialog/card/CardPanel.h"

class CPlayerInfo;
#include "net/msg/Pieces.h"

/// The puzzle page: the shown player's pieces of eight puzzle sets, and on the own card the merge of a whole set into
/// its prize.
class CCardPuzzlePage final : public CCardPanel {
public:
    explicit CCardPuzzlePage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

    static constexpr int kSets = 8;
    static constexpr uint8_t kNoSet = 255;

    /// Sets 0 to 6 have six pieces, the last one twelve.
    static constexpr int PieceCount(int set) { return set == kSets - 1 ? 12 : 6; }
    /// The item code of a piece, whose dress record names its picture.
    static constexpr int32_t PieceCode(int set, int piece) {
        return set == kSets - 1 ? 1000142 + piece : 1000100 + 6 * set + piece;
    }

private:
    void ShowPuzzles(const CPlayerInfo& record);
    /// Hides everything of the set, as after Load.
    void ClearSet(int set);
    void AskMerge(int set);
    void Merge();
    void SelectFirstTab();
    void OnMerged(const CardPuzzleMergeAck& ack);

    uint8_t m_bySet = kNoSet;
};
