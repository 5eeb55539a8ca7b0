#pragma once

#include "dialog/card/CardPanel.h"

class CPlayerInfo;
struct CardValues;

/// The card's profile page: the personal data and the edits of the own profile, experience, angel points, body size,
/// the MVP, charm, luck and fame gauges, times, family and intimacy, and the backgrounds behind the figures.
class CCardProfilePage final : public CCardPanel {
public:
    explicit CCardProfilePage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

private:
    void Fill(const CPlayerInfo& record);
    void ShowPersonalData(const CPlayerInfo& record, const CardValues& values);
    void ShowProgress(const CPlayerInfo& record, const CardValues& values);
    void ShowGauges(const CPlayerInfo& record, const CardValues& values);
    void ShowTimesAndFamily(const CPlayerInfo& record, const CardValues& values);
    void ShowCoupleBackground(const CPlayerInfo& record, const CardValues& values);
    void ShowCharBackground(bool firstRecord, const CardValues& values);
    void ShowPicture(std::string_view control, std::string_view file) const;

    /// The couple's background is drawn once, until a record without a spouse clears it.
    bool m_bCoupleBackShown = false;
};
