/*
 * Keeps what its opener passes in for the getters to hand back; Load builds no controls and marks
 * the dialog closed at once.
 */
#include "dialog/house/InterMotionDlg.h"

#include "2DControl/dialog/Notices.h"

// The span is stored without copying the flags.
CInterMotionDlg::CInterMotionDlg(std::span<const bool> seated, std::string target)
    : CDlgBase({.disableScreen = false}), m_seated(seated), m_target(std::move(target)) {}

void CInterMotionDlg::SetPair(std::string own, std::string partner, uint8_t partnerGender, uint8_t ownSeat) {
    m_own = std::move(own);
    m_partner = std::move(partner);
    m_byPartnerGender = partnerGender;
    m_byOwnSeat = ownSeat;
}

void CInterMotionDlg::Load() {
    NotBuiltYet("interaction motions");
    SetClosed();
}
