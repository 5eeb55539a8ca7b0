#pragma once

#include "dialog/card/CardPanel.h"

class CPlayerInfo;

/// The angel page: the shown player's angel title and badge, the love of his angel, and on the own card the request
/// for the next angel certification.
class CCardAngelPage final : public CCardPanel {
public:
    explicit CCardAngelPage(CPlayerInformationDlg& card) : CCardPanel(card) {}

    /// Sends the request for the angel's love.
    void Bind() override;

private:
    void BindWindows();
    void EnableCertification();
    void ShowAngel(const CPlayerInfo& record);
};
