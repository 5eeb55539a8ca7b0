#pragma once

#include "2DControl/dialog/UiScope.h"

/// The single house's grow panel and its plant menu: who has watered or picked the own plant, seven to a page, and
/// the friends' plants, five to a page, to water or to pick.
class CGrowPanel final : public CUiComponent {
public:
    explicit CGrowPanel(CUiScope& screen) : CUiComponent(screen) {}

    /// Once the layout is loaded; takes only the rows whose controls are all there.
    void Bind();
    /// The "plant" button's menu: the grow log, or the pot's state.
    void OpenPlantMenu();
};
