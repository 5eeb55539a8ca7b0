/*
 * Opens the player card on a screen and turns what the card asks for into the screen's own actions
 * or into the next dialog. Whisper and student requests are served while the card is open. Mail,
 * house visit, refining and the certificate are served after it has closed, from the close request
 * that it leaves behind.
 */
#include "dialog/card/CardOpener.h"

#include "data/player/PlayerInfoMgr.h"
#include "dialog/angel/AngelNavigation.h"
#include "dialog/card/PlayerInformationDlg.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/mail/MailDlg.h"
#include "dialog/refine/RefineDlg.h"

void OpenPlayerCard(CUiScope& screen, const std::string& name, uint8_t gender, CardHandling handling) {
    const auto opened = screen.Open<CPlayerInformationDlg>(name, gender);
    if (handling.whisper) screen.Listen(opened->OnWhisper, handling.whisper);
    if (handling.studentInfo) {
        screen.Listen(opened->OnStudentInfo,
                      [card = opened.operator->(), show = handling.studentInfo] { show(card->GetChosenStudent()); });
    }
    // This runs after the card has closed, so `handling` is moved in last; the listeners above
    // hold their own copies.
    opened.Then([&screen, handling = std::move(handling)](CPlayerInformationDlg& card) {
        switch (card.GetCloseRequest()) {
        case CardCloseRequest::None: break;
        case CardCloseRequest::Mail:
            if (handling.mail) handling.mail(card.GetMailRequest());
            else CMailDlg::OpenFor(screen, card.GetMailRequest());
            break;
        case CardCloseRequest::HouseVisit: screen.Open<CCohabitHouseInfoDlg>(card.GetHouseOwnerName()); break;
        case CardCloseRequest::Refine: screen.Open<CRefineDlg>(); break;
        case CardCloseRequest::Certificate:
            AngelDlgMgr().m_nNextDlg = NextDialog::kCoupleCertificate;
            OpenNextDialog(screen, ClosedDlg::Other);
            break;
        }
    });
}

void OpenOwnCard(CUiScope& screen, CardHandling handling) {
    if (const CPlayerInfo* own = OwnPlayer()) OpenPlayerCard(screen, own->m_szName, own->m_bySex, std::move(handling));
}

CardHandling WithStudentCards(CUiScope& screen, CardHandling handling) {
    // The lambda copies `handling` before `studentInfo` is assigned, so the student's card gets
    // the caller's original handling and not this lambda again.
    handling.studentInfo = [&screen, handling](const std::string& student) {
        OpenPlayerCard(screen, student, KnownGenderOf(student), handling);
    };
    return handling;
}

uint8_t KnownGenderOf(const std::string& name) {
    const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(name);
    return player ? player->m_bySex : kMale;
}
