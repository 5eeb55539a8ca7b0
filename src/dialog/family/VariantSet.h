#pragma once

#include <initializer_list>

#include "2DControl/dialog/UiScope.h"

/// The variants of one piece of family furniture as controls, of which one at most is shown: the room's pieces and
/// the shop's preview. A variant may be made of several controls (a board, its header and its text).
class CVariantSet {
public:
    /// Variants `first` to `first + count - 1`, each the controls of `formats` with its number.
    void Bind(const CUiScope& scope, std::initializer_list<const char*> formats, int count, int first = 0);

    /// Shows variant `n` and hides and disables every other; a number without controls hides them all.
    void Show(int n);
    void HideAll() { Show(-1); }
    /// The variant shown, or -1.
    int Shown() const { return m_nShown; }
    /// The controls of variant `n`, or none.
    const std::vector<CtlHandle<>>* Controls(int n) const;

private:
    int m_nFirst = 0;
    int m_nShown = -1;
    std::vector<std::vector<CtlHandle<>>> m_variants;
};
