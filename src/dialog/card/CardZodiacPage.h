#pragma once

#include "dialog/card/CardPanel.h"
#include "dialog/card/CardZodiacTrial.h"
#include "net/msg/Zodiac.h"

class CPlayerInfo;

/// The card's zodiac: the twelve constellations on the fifth tab, and over the card the star board of the one that
/// is open. The own player lights its stars, takes its trial and calls its guardian or an angel; another player's
/// stars are only shown. Every change is followed by asking the server for the stars again.
class CCardZodiacPage final : public CCardPanel {
public:
    explicit CCardZodiacPage(CPlayerInformationDlg& card);

    void Bind() override;

private:
    void BindStarBoard();
    void BindCalls();
    void OnStars(const ZodiacStarsAck& ack);
    void OnStarLit(const StarLightAck& ack);
    void OnCalled(const CallGuardianAck& ack);

    void OpenSign(int sign);
    void CloseSign();
    void LightStar(int star);
    void AskTrial();
    void CallGuardian();
    void CallAngel();

    /// The tabs, the angel buttons and every constellation, for the shown player or the partner.
    void ShowStarsOf(const CPlayerInfo& record);
    void LayOutSign(int sign, const CPlayerInfo& record);
    void ShowAngelButton(int passed, uint8_t called);

    /// Whom the calls are judged by: the shown player while "checkme" is checked, else the partner.
    const CPlayerInfo& CallTarget();
    ZodiacStars& StarsOf(const CPlayerInfo& record);
    bool IsOwn(const CPlayerInfo& record) const;

    ZodiacStars m_shownStars, m_partnerStars;
    uint8_t m_bySign = 0;  ///< The open constellation.
    CCardZodiacTrial m_trial;
};
