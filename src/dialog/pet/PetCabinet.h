#pragma once

#include "2DControl/dialog/UiScope.h"

class IPetWindow;

/// The lower half of the pet window: the six equipment views, the cabinet of eight slots with its motion, clothes and
/// item pages, what a double click on a slot does, the renewal window for expired clothes, renaming and evolution.
/// It hears its own replies.
class CPetCabinet final : public CUiComponent {
public:
    CPetCabinet(CUiScope& owner, IPetWindow& window);

    /// Finds the controls and binds them; the window's Load calls it once its layout is there.
    void Bind();
    /// The empty look of the eight slots and, without pets, of the equipment views.
    void ResetSlots(bool hasPets);
    /// Another pet is on show, or its record has changed: the models and the checked page follow it.
    void OnPetChanged();
    /// The window is closing: the effects over it stop.
    void StopEffects();

private:
    IPetWindow& m_window;
};
