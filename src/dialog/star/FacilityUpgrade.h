#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "2DControl/dialog/UiScope.h"
#include "data/star/FacilityRules.h"

/// What tells one facility's upgrade from another's: the facility, its question and its controls.
struct FacilityUpgradeLook {
    FacilityKind facility = FacilityKind::Academy;
    std::string_view question;  ///< With the star coins that the upgrade costs.
    std::string_view levelLabel, upgradeButton, tipControl;
    std::vector<std::string_view> runningControls;  ///< Shown while an upgrade runs, in place of the button.
    std::string_view timeLabel;                     ///< The time left.
};

/// The upgrade of a facility of the agency, as its dialog shows it: the level, the Upgrade button and why it is
/// disabled, the question, the countdown of the facility's timer group, and its end. The host hands it the replies
/// and the speed-up panel's choice.
class CFacilityUpgrade final : public CUiComponent {
public:
    using Sender = std::function<void(const CMsg&)>;

    /// `send` sends the upgrade, paid in star coins; `spend` its speed-up, paid in M coins.
    CFacilityUpgrade(CUiScope& host, FacilityUpgradeLook look, Sender send, Sender spend);

    /// Binds the button and shows the facility as it stands.
    void Init(std::vector<FacilityLevelRow> rows);
    /// At least 1.
    int32_t GetLevel() const;
    bool IsAtTop() const { return !NextRow(); }
    uint32_t SecondsLeft() const;
    /// Why the button is enabled or not.
    void RefreshUpgrade();

    void OnUpgradeReply(const UpgradeAck& ack);
    /// The speed-up panel's row, or -1 for none.
    void OnSpeedUpChosen(int row);
    void OnUpgradeSpeedUpReply(const FacilitySpeedUpAck& ack);
    void OnFacilityUpgraded(FacilityKind facility);

private:
    void Update() override;
    int32_t Group() const { return static_cast<int32_t>(m_look.facility); }
    /// The row of the next upgrade; null at the top level.
    const FacilityLevelRow* NextRow() const;
    void OnUpgrade();
    void ShowRunning(bool running);
    void Finish();

    FacilityUpgradeLook m_look;
    Sender m_send, m_spend;
    std::vector<FacilityLevelRow> m_rows;
};
