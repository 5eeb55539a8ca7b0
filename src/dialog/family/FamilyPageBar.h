#pragma once

#include "2DControl/controls/CtlButton.h"
#include "2DControl/dialog/UiScope.h"

/// Which page of a list a row of numbered page labels shows, and which block of page numbers the labels carry. Pages
/// count from 0; the labels show them from 1. Turning to a page outside the list does nothing.
class FamilyPages {
public:
    /// The block buttons move seven pages and keep the label, and the page buttons cross into the next block; or
    /// the block buttons go to the first page of the next block, and there are no page buttons.
    enum class BlockTurn { KeepLabel, ToBlockStart };

    FamilyPages(int labels, BlockTurn turn) : m_nLabels(labels), m_turn(turn) {}

    /// Back to the first page, labelled from 1.
    void Reset(int pageCount);
    /// Keeps the page while it exists.
    void SetPageCount(int pageCount);

    bool ClickLabel(int label);
    bool PreviousPage();
    bool NextPage();
    bool PreviousBlock();
    bool NextBlock();

    int Page() const { return m_nPage; }
    int PageCount() const { return m_nPages; }
    /// The page that label `label` shows; from 0.
    int PageOfLabel(int label) const { return m_nBlockStart + label; }
    int SelectedLabel() const { return m_nPage - m_nBlockStart; }
    int LabelCount() const { return m_nLabels; }
    bool HasPreviousBlock() const { return m_nBlockStart > 0; }
    bool HasNextBlock() const { return m_nBlockStart + m_nLabels < m_nPages; }

private:
    /// The page at its label in the block that holds it.
    void GoTo(int page);

    int m_nLabels;
    BlockTurn m_turn;
    int m_nPages = 0;
    int m_nPage = 0;
    int m_nBlockStart = 0;
};

/// How the labels look.
struct PageBarLook {
    Color normal;
    Color selected;
    Color pastEnd;
    /// A label past the last page can still be clicked, and does nothing.
    bool pastEndEnabled;
    /// The first block keeps its normal colour past the last page.
    bool marksFirstBlock;
    OutlineKind normalShadow = OutlineKind::None;
    OutlineKind selectedShadow = OutlineKind::None;
    /// 0 keeps the layout's outlines.
    Color shadowColor = 0;
};

/// The family centre's ranking.
inline constexpr PageBarLook kRankingPageLook{.normal = 0xFFFFFCA5,
                                              .selected = 0xFFFF7E00,
                                              .pastEnd = 0xFFC4C4C4,
                                              .pastEndEnabled = true,
                                              .marksFirstBlock = false};
/// The family room's dialogs.
inline constexpr PageBarLook kFamilyDlgPageLook{.normal = 0xFFBB2077,
                                                .selected = 0xFFFFFB8A,
                                                .pastEnd = 0xFF9C93A6,
                                                .pastEndEnabled = false,
                                                .marksFirstBlock = true,
                                                .selectedShadow = OutlineKind::Thin,
                                                .shadowColor = 0xFF9D4A2D};

/// A row of numbered page labels (check boxes) with buttons to the neighbouring page and block.
class CFamilyPageBar final : public CUiComponent {
public:
    struct Setup {
        std::string labels;  ///< "RankNum%d"
        int labelCount = 7;
        FamilyPages::BlockTurn turn = FamilyPages::BlockTurn::KeepLabel;
        PageBarLook look = kRankingPageLook;
        std::string previousPage = {}, nextPage = {}, previousBlock = {}, nextBlock = {};
        /// The page buttons are greyed at the list's ends.
        bool greysButtons = false;
    };
    using Shown = std::function<void(int page)>;

    explicit CFamilyPageBar(CUiScope& owner) : CUiComponent(owner) {}

    /// Once the layout is loaded; `shown` shows a page after every turn. The labels keep the layout's look until the
    /// first Reset or SetPageCount.
    void Bind(Setup setup, Shown shown);

    /// The first page of the list, labelled from 1; the labels are drawn, the page is not shown.
    void Reset(int pageCount);
    void SetPageCount(int pageCount);
    int GetPage() const { return m_pages.Page(); }
    /// Draws the labels and shows the page.
    void Show();

private:
    void Turn(bool turned);
    void Draw() const;

    Setup m_setup;
    FamilyPages m_pages{7, FamilyPages::BlockTurn::KeepLabel};
    std::vector<CtlHandle<Ctl2D::CCtlButton>> m_labels;
    Shown m_shown;
};
