#pragma once

#include "2DControl/controls/CtlPopMenu.h"
#include "2DControl/dialog/RadioGroup.h"
#include "data/chat/Expressions.h"

/// The picker in the pop-up menu "expression". It lives as long as that menu's layout.
class CExpressionPanel final : public CUiComponent {
public:
    /// In the game room it has tabs for the special sets that the player owns, unless it is `plain`.
    explicit CExpressionPanel(CUiScope& owner, bool plain = false);

    void ShowAtCursor();

    CDelegateList<const ExpressionChoice&> OnChosen;

private:
    void BindTabs(bool offerSpecialSets);
    void BindButtons(ExpressionKind kind);
    void Turn(int pages);
    void ShowCurrentPage();
    void ShowButtons(ExpressionKind kind);
    int GetPageCount() const;
    ExpressionChoice ChoiceAt(int button) const;

    CtlHandle<Ctl2D::CCtlPopMenu> m_window;
    CRadioGroup m_tabs{*this};
    bool m_bHasTabs = false;
    std::vector<int> m_monkeySets;
    ExpressionKind m_kind = ExpressionKind::Normal;
    int m_nPage = 0;
};
