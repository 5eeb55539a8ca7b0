#pragma once

#include "2DControl/dialog/RadioGroup.h"
#include "2DControl/dialog/UiScope.h"

/// A scrolling row of family badges with a check box under each slot; the badge is the scroll position plus the
/// checked slot.
class CBadgePicker final : public CUiComponent {
public:
    struct Setup {
        int slots = 10;
        int lastPosition = 40;  ///< The scroll bar runs from 0.
        int step = 5;
        std::string pictures = "emblem%d";
        std::string checks = "emblemcheck%d";
        std::string scrollBar = "familycreat_scoll";
        /// In the folder of the screen or dialog.
        std::string folder = "FamilyCenter\\";
        std::string picture = "Emblem\\big%d.an";
    };
    /// After the slots have been drawn from a position.
    using Drawn = std::function<void(int position)>;

    explicit CBadgePicker(CUiScope& owner) : CUiComponent(owner), m_checks(owner) {}

    /// Once the layout is loaded; nothing checked and the first badges shown.
    void Bind(Setup setup, Drawn drawn = {});

    /// The checked badge, if a slot is checked.
    std::optional<int> GetBadge() const;
    int GetPosition() const;
    /// Moves the scroll bar and draws the slots.
    void ScrollTo(int position);
    /// Without telling anyone.
    void Check(int slot) { m_checks.Select(slot); }
    void Draw();

private:
    Setup m_setup;
    Drawn m_drawn;
    CRadioGroup m_checks;
};
