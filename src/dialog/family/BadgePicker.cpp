/*
 * Shows a window of badge pictures that follows a scroll bar, with one check box per slot. The
 * scroll bar itself holds the position; each draw reads it, sets the pictures and then tells the
 * owner.
 */
#include "dialog/family/BadgePicker.h"

#include "2DControl/controls/CtlScrollBar.h"

using namespace Ctl2D;

void CBadgePicker::Bind(Setup setup, Drawn drawn) {
    m_setup = std::move(setup);
    m_drawn = std::move(drawn);
    m_checks.Bind(m_setup.checks, m_setup.slots);
    m_checks.Select(CRadioGroup::kNone);
    const auto bar = Find<CCtlScrollBar>(m_setup.scrollBar);
    bar.With([this](CCtlScrollBar& scroll) {
        scroll.SetRange(0, m_setup.lastPosition);
        scroll.SetPageSize(m_setup.step);
        scroll.SetLineStep(m_setup.step);
        scroll.EnableMouseWheel(true);
        scroll.SetPos(0);
    });
    // Listening begins once the bar is set up, and the Draw below shows the first badges.
    Listen(bar, &CCtlScrollBar::OnPosChanged, [this] { Draw(); });
    Draw();
}

std::optional<int> CBadgePicker::GetBadge() const {
    const int slot = m_checks.GetSelection();
    if (slot == CRadioGroup::kNone) return std::nullopt;
    // The check belongs to the slot: with slot 3 checked, scrolling from 10 to 15 changes the
    // badge from 13 to 18.
    return GetPosition() + slot;
}

int CBadgePicker::GetPosition() const {
    const auto bar = Find<CCtlScrollBar>(m_setup.scrollBar);
    // A layout without the scroll bar stays at position 0.
    return bar ? bar.Get()->GetPos() : 0;
}

void CBadgePicker::ScrollTo(int position) {
    Find<CCtlScrollBar>(m_setup.scrollBar).With([position](CCtlScrollBar& scroll) { scroll.SetPos(position); });
    Draw();
}

void CBadgePicker::Draw() {
    const int position = GetPosition();
    for (int slot = 0; slot < m_setup.slots; ++slot) {
        Find(Format(m_setup.pictures, slot)).SetPicture(m_setup.folder + Format(m_setup.picture, position + slot));
    }
    // Called last, so the owner adds its own details to finished slots.
    if (m_drawn) m_drawn(position);
}
