#pragma once

#include <span>
#include <string>

#include "2DControl/dialog/DlgBase.h"

/// Where two figures choose an interaction card and invite each other to its motion. Its cards, its layout and the
/// invitation it would send are not known yet: it tells the player so as it opens, and closes.
class CInterMotionDlg final : public CDlgBase {
public:
    /// The figures' seated flags are read through `seated`, which must outlive the dialog.
    CInterMotionDlg(std::span<const bool> seated, std::string target);

    /// The two players of the motion, and the own one's resident number.
    void SetPair(std::string own, std::string partner, uint8_t partnerGender, uint8_t ownSeat);
    /// In the love house: its layout and its pair.
    void SetLoveHouse(bool loveHouse) { m_bLoveHouse = loveHouse; }

    const std::string& GetTarget() const { return m_target; }
    const std::string& GetOwn() const { return m_own; }
    const std::string& GetPartner() const { return m_partner; }
    uint8_t GetPartnerGender() const { return m_byPartnerGender; }
    uint8_t GetOwnSeat() const { return m_byOwnSeat; }
    bool IsLoveHouse() const { return m_bLoveHouse; }
    std::span<const bool> GetSeated() const { return m_seated; }

private:
    void Load() override;

    std::span<const bool> m_seated;
    std::string m_target, m_own, m_partner;
    uint8_t m_byPartnerGender = 0;
    uint8_t m_byOwnSeat = 0;
    bool m_bLoveHouse = false;
};
