/*
 * Gathers the clicks on the residents' figures and opens one player menu for them in the next
 * Update. ListenToFigures hooks the standing figures, OnResidentClick queues the resident's
 * number, and ShowPlayerMenu empties the queue and picks the target. What the menu's entries ask
 * for comes back through the callbacks and message handlers that the constructor sets.
 */
#include "state/house/HousePlayerMenu.h"

#include "2DControl/controls/CtlEdit.h"
#include "data/chat/ChatInput.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "scene/actor/SceneActor.h"
#include "state/common/RelationAnswers.h"
#include "state/house/LoveHouseResidents.h"

using namespace Ctl2D;

CHousePlayerMenu::CHousePlayerMenu(CUiScope& screen, CLoveHouseResidents& residents)
    : CUiComponent(screen), m_residents(residents) {
    Listen(m_menu.OnWhisper, [this](const std::string& name) { OnWhisperClick(name); });
    m_menu.m_cardMail = [this](const std::string& name) {
        const auto mail = Open<CMailDlg>();
        mail->SetReceiver(name);
        mail->SetOpenedByCard();
        mail.Then([this] { OnCardMailClosed.Invoke(); });
    };
    OnMessage<AddFriendAck>(TellAddFriendResult);
    OnMessage<RemoveFriendAck>(TellRemoveFriendResult);
    OnMessage<AddToBlacklistAck>(TellAddToBlacklistResult);
    OnMessage<RemoveFromBlacklistAck>(TellRemoveFromBlacklistResult);
}

void CHousePlayerMenu::OnResidentClick(const CSceneActor& actor) {
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        // The number is queued instead of the pointer, since the figure may be rebuilt before the
        // queue is read.
        if (m_residents.Actor(resident) == &actor) m_picks.push_back(resident);
    }
}

void CHousePlayerMenu::Update() {
    ListenToFigures();
    ShowPlayerMenu();
}

void CHousePlayerMenu::ListenToFigures() {
    for (uint8_t resident = 0; resident < kResidentCount; ++resident) {
        CSceneActor* actor = m_residents.Actor(resident);
        // A live token means that this very figure is hooked already. Hooking it again each frame
        // would queue one click several times.
        if (!actor || !m_listening[resident].expired()) continue;
        // The token lives in the figure's list, so it lapses with the figure.
        auto token = std::make_shared<const char>();
        m_listening[resident] = token;
        Listen(actor->onActorClick, [this, token](const CSceneActor& clicked) { OnResidentClick(clicked); });
    }
}

void CHousePlayerMenu::ShowPlayerMenu() {
    if (m_picks.empty()) return;
    const std::vector<uint8_t> picks = std::exchange(m_picks, {});
    const CSceneActor* nearest = nullptr;
    for (const uint8_t resident : picks) {
        const CSceneActor* actor = m_residents.Actor(resident);
        // The smaller z is nearer: of figures at 40 and 55 the one at 40 wins, and at equal z the
        // earlier click stays. A figure that has gone since the click is skipped.
        if (actor && (!nearest || actor->GetPosition().z < nearest->GetPosition().z)) nearest = actor;
    }
    if (!nearest) return;
    m_target = nearest->m_szName;
    CPlayerInfoMgr& players = CPlayerInfoMgr::Get();
    // The visit name and sex need a known record; the menu opens without one too.
    if (const CPlayerInfo* record = players.FindPlayer(m_target)) {
        players.SetVisitName(record->m_szName);
        players.m_nVisitSex = record->m_bySex;
    }
    m_menu.OpenPlayerPopMenu(m_target, false);
}

void CHousePlayerMenu::OnWhisperClick(const std::string& name) {
    if (OwnPlayer() && name == OwnPlayer()->m_szName) return;
    FindOptional<CCtlEdit>("ChatEdit").With([&name](CCtlEdit& edit) {
        edit.SetText(WhisperPrefix(name));
        edit.SetFocus();
    });
}
