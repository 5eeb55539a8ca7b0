#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/Zodiac.h"

class CPlayerInformationDlg;

/// The trial window of the card's open constellation: what the trial asks, how far it has come, and accepting and
/// finishing it.
class CCardZodiacTrial final : public CUiComponent {
public:
    /// `sign` is the open constellation, kept by the zodiac page.
    CCardZodiacTrial(CPlayerInformationDlg& card, const uint8_t& sign);

    void Bind();
    /// The open constellation's stars are not all lit: the trial cannot be accepted.
    void RefuseNotAllLit();

private:
    void ShowNotReady() const;
    void OnTrial(const ZodiacTrialAck& ack);
    void OnAccepted(const ZodiacTrialAcceptAck& ack);
    void OnFinished(const ZodiacTrialFinishAck& ack);

    CPlayerInformationDlg& m_card;
    const uint8_t& m_bySign;
};

/// The description and the progress text of a constellation's trial.
struct ZodiacTrialText {
    std::string_view description;
    std::string progress;
};
/// Nothing for a constellation past the twelve.
std::optional<ZodiacTrialText> ZodiacTrialTextOf(const ZodiacTrialAck& ack);
