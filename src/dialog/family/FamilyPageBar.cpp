/*
 * Works out which page a row of numbered labels stands for and draws the labels to match.
 * FamilyPages does the arithmetic without any controls, and its moves return whether the page
 * changed hands. CFamilyPageBar binds clicks to those moves: a successful one draws the labels and
 * calls the owner's callback, a vain one only draws. Bind must come first, as it sets the label
 * count and finds the controls that the drawing uses.
 */
#include "dialog/family/FamilyPageBar.h"

#include <algorithm>

using namespace Ctl2D;

void FamilyPages::Reset(int pageCount) {
    m_nPages = std::max(pageCount, 0);
    m_nPage = m_nBlockStart = 0;
}

void FamilyPages::SetPageCount(int pageCount) {
    m_nPages = std::max(pageCount, 0);
    // A shrunken list leads to its last page; an empty one gives max(-1, 0) = 0, so the page is
    // never negative.
    if (m_nPage >= m_nPages) GoTo(std::max(m_nPages - 1, 0));
}

void FamilyPages::GoTo(int page) {
    m_nPage = page;
    // Integer division finds the block: with 7 labels, page 9 gives 9 / 7 * 7 = 7 and so stands at
    // label 2. The range is not checked here; the callers do that.
    m_nBlockStart = page / m_nLabels * m_nLabels;
}

bool FamilyPages::ClickLabel(int label) {
    // A label can carry a number past the end: in the block that starts at 7, label 3 means page
    // 10, which a list of 10 pages does not have.
    if (label < 0 || label >= m_nLabels || PageOfLabel(label) >= m_nPages) return false;
    m_nPage = PageOfLabel(label);
    return true;
}

bool FamilyPages::PreviousPage() {
    if (m_turn != BlockTurn::KeepLabel || m_nPage == 0) return false;
    GoTo(m_nPage - 1);
    return true;
}

bool FamilyPages::NextPage() {
    // Adding to the page, not subtracting from the count, also makes an empty list refuse: 0 + 1
    // >= 0.
    if (m_turn != BlockTurn::KeepLabel || m_nPage + 1 >= m_nPages) return false;
    GoTo(m_nPage + 1);
    return true;
}

bool FamilyPages::PreviousBlock() {
    if (m_turn == BlockTurn::ToBlockStart) {
        if (!HasPreviousBlock()) return false;
        GoTo(m_nBlockStart - m_nLabels);
        return true;
    }
    if (m_nPage == 0) return false;
    // From the first block to its first page; from any other to the same label of the block before.
    GoTo(HasPreviousBlock() ? m_nPage - m_nLabels : 0);
    return true;
}

bool FamilyPages::NextBlock() {
    if (m_turn == BlockTurn::ToBlockStart) {
        if (!HasNextBlock()) return false;
        GoTo(m_nBlockStart + m_nLabels);
        return true;
    }
    // The same label of the next block, which must hold that page.
    if (m_nPage + m_nLabels >= m_nPages) return false;
    // With 7 labels, page 3 leads to page 10, again at label 3.
    GoTo(m_nPage + m_nLabels);
    return true;
}

void CFamilyPageBar::Bind(Setup setup, Shown shown) {
    m_setup = std::move(setup);
    m_shown = std::move(shown);
    // Setup has been moved from by now, so everything from here on reads m_setup.
    m_pages = FamilyPages(m_setup.labelCount, m_setup.turn);
    m_labels = FindAll<CCtlButton>(m_setup.labels, m_setup.labelCount);
    for (int label = 0; label < m_setup.labelCount; ++label) {
        OnClick(m_labels[static_cast<size_t>(label)], [this, label] { Turn(m_pages.ClickLabel(label)); });
    }
    const std::pair<const std::string&, bool (FamilyPages::*)()> buttons[] = {
        {m_setup.previousPage, &FamilyPages::PreviousPage},
        {m_setup.nextPage, &FamilyPages::NextPage},
        {m_setup.previousBlock, &FamilyPages::PreviousBlock},
        {m_setup.nextBlock, &FamilyPages::NextBlock}};
    for (const auto& [name, turn] : buttons) {
        // An empty name means that the layout has no such button.
        if (!name.empty()) OnClick(name, [this, turn = turn] { Turn((m_pages.*turn)()); });
    }
}

void CFamilyPageBar::Reset(int pageCount) {
    m_pages.Reset(pageCount);
    Draw();
}

// Only the labels are drawn; the owner calls Show when the rows have to follow.
void CFamilyPageBar::SetPageCount(int pageCount) {
    m_pages.SetPageCount(pageCount);
    Draw();
}

void CFamilyPageBar::Show() {
    Draw();
    if (m_shown) m_shown(m_pages.Page());
}

void CFamilyPageBar::Turn(bool turned) {
    // A label clicked in vain keeps the check that the click gave or took.
    if (turned) return Show();
    Draw();
}

void CFamilyPageBar::Draw() const {
    const PageBarLook& look = m_setup.look;
    const bool marked = look.marksFirstBlock || m_pages.HasPreviousBlock();
    for (int label = 0; label < m_setup.labelCount; ++label) {
        const int page = m_pages.PageOfLabel(label);
        const bool pastEnd = marked && page >= m_pages.PageCount();
        // In an empty list whose labels are marked, even the first label is past the end, so none
        // is checked.
        const bool selected = label == m_pages.SelectedLabel() && !pastEnd;
        const Color color = selected ? look.selected : pastEnd ? look.pastEnd : look.normal;
        m_labels[static_cast<size_t>(label)].With([&](CCtlButton& button) {
            button.SetText(Format("%d", page + 1));
            button.SetChecked(selected);
            button.SetTextColor(color);
            button.SetEnabled(!pastEnd || look.pastEndEnabled);
            const OutlineKind shadow = selected ? look.selectedShadow : look.normalShadow;
            if (look.shadowColor != 0) button.SetShadow(shadow, look.shadowColor);
        });
    }
    // Only the two block buttons are greyed here; the page buttons stay as they are.
    if (!m_setup.greysButtons) return;
    const bool any = m_pages.PageCount() > 0;
    Find(m_setup.previousBlock).SetEnabled(any && m_pages.HasPreviousBlock());
    Find(m_setup.nextBlock).SetEnabled(any && m_pages.HasNextBlock());
}
