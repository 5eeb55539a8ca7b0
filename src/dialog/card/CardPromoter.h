#pragma once

#include "dialog/card/CardPanel.h"
#include "dialog/card/PointExchange.h"
#include "net/msg/Promoter.h"

/// The own card's way into the promoter system: the role buttons, the two application windows, the promoter's
/// window with his students and their menu, the student's window of his promoter, and the study-point exchange.
/// The role buttons show only on the own card in the community hall and the game room.
class CCardPromoter final : public CCardPanel {
public:
    explicit CCardPromoter(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;

private:
    void Update() override;
    void RefreshRoleButtons() const;

    void BindApplications();
    void BindPromoterWindow();
    void BindStudentWindow();
    void BindExchange();
    void BindReplies();

    /// Hides the five windows and lets the information window be used again.
    void ClosePromoterWindows() const;
    /// Hides the five windows, shows `window` and keeps the information window from being used.
    void OpenPromoterWindow(std::string_view window) const;

    void ShowStudentPage(bool students) const;
    void ShowPromoterPage(bool promoter) const;
    void OnStudentChosen(int row);
    void OpenStudentMenu();

    void OnApplyToPromoter();
    void OnEnlistStudent();

    void OnPointTypeNext();
    void OnPointTypePrevious();
    void OnPointCountNext();
    void OnPointCountPrevious();
    void Choose(ExchangeChoice choice, bool pictureToo);
    void OnExchangeClick();

    void OnStudentList(const StudentListAck& ack);
    void OnOwnPromoter(const OwnPromoterAck& ack);

    ExchangeChoice m_choice;
};
