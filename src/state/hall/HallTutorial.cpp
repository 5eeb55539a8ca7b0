/*
 * Offers a new account the tutorial once per session; choosing it leaves for the teaching screen
 * behind a fade.
 */
#include "data/player/PlayerInfoMgr.h"
#include "dialog/newplayer/NewPlayerDlg.h"
#include "state/hall/HallShared.h"
#include "state/hall/StateCommunityHall.h"
#include "system/config/ClientConfig.h"

void CStateCommunityHall::OfferTutorial() {
    SessionValues& session = CClientConfig::Get().Session();
    const CPlayerInfo* own = OwnPlayer();
    // Without a player record the flag stays unset, so a later call can still offer.
    if (session.tutorialOffered || !own || !IsNewAccount(*own)) return;
    session.tutorialOffered = true;
    Open<CNewPlayerDlg>().Then([this](const CNewPlayerDlg& dialog) {
        if (dialog.IsTutorialChosen()) LeaveTo(StateId::Teaching, {.fadeMs = HallTiming::kFadeMs});
    });
}
