/*
 * Fills the callbacks of input, options, interface and room data with functions from folders they
 * do not include themselves, which keeps the dependencies pointing one way. Almost all of the
 * lambdas capture nothing and look up their manager when called, so a target need not exist yet
 * when it is connected, only when the callback fires.
 */
#include "app/Wiring.h"

#include "2DControl/QelUIMgr.h"
#include "avatar/view/CtlAvtShow.h"
#include "data/activity/ActAddPrizeMgr.h"
#include "data/angel/AngelBadgeMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/notice/BannerMgr.h"
#include "data/notice/Tickers.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/player/RecommendMgr.h"
#include "data/room/RoomData.h"
#include "dialog/chat/LoudSpeakerDlg.h"
#include "dialog/reward/RankRewardDlg.h"
#include "dialog/security/SecurityPasswordDlg.h"
#include "note/script/JudgeScript.h"
#include "sound/SoundEffectMgr.h"
#include "state/StateMgr.h"
#include "system/WindowWnd.h"
#include "system/config/ClientConfig.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/GlowEffect.h"

namespace {

void ConnectInput() {
    CWindowWnd::Get().CloseRequested().Add([] { CStateMgr::Get().OnCloseRequest(); });
    CInputMgrDInput::Get().SetHooks({
        .onEvent = [](const UIEvent& event) { CQelUIMgr::Get().OnInput(event); },
        .onTextInput = [](const InputEvent& event) { CQelUIMgr::Get().OnTextInput(event); },
        .playMode = [] { return static_cast<int>(CRoomData::Get().m_playMode); },
    });
}

void ConnectOptions() {
    CClientConfig::Get().SetSinks({
        .bgVolume = [](uint8_t volume) { CSoundEffectMgr::Get().SetBgmVolume(volume); },
        .seVolume = [](uint8_t volume) { CSoundEffectMgr::Get().SetEffectVolume(volume); },
        .gameMusicVolume = [](uint8_t volume) { CSoundEffectMgr::Get().SetMusicVolume(volume); },
        .screenLight = [](bool on) { CGlowEffect::Get().SetEnabled(on); },
    });
}

void ConnectPlayer() {
    CQelUIMgr::Get().Services().getBigBadge = [](int index) { return CAngelBadgeMgr::Get().GetBigBadge(index); };
    CQelUIMgr::Get().Services().makeSecurityPasswordDlg = [] { return std::make_unique<CSecurityPasswordDlg>(); };
    // False also when there is no own player yet, so the answer does not tell a female player from
    // an unknown one.
    CQelUIMgr::Get().Services().isOwnPlayerMale = [] { return OwnPlayer() && OwnPlayer()->IsMale(); };
    CQelUIMgr::Get().Services().makeRankRewardDlg = [] { return std::make_unique<CRankRewardDlg>(); };
    CPlayerInfoMgr::Get().m_onOwnRecord.Add([](CPlayerInfo& own) { CRecommendMgr::Get().StartLogin(own.m_szUserId); });
}

void ConnectRoom() {
    // Read at each call and not copied here, so a later change of the house id is seen.
    CRoomData::Get().m_getOwnHouseId = [] { return CCohabitHouseData::Get().m_nHouseId; };
    CRoomData::Get().m_onClearActivityPrizes.Add([] { CActAddPrizeMgr::Get().m_prizeNotes.clear(); });
}

void ConnectChat() {
    CJudgeScript::Get().m_isDebugOn = [] { return CChatSysMgr::Get().IsDebugOn(); };
    // The closure owns one filter and uses it again for every text; `mutable` lets Filter change
    // it between calls.
    CRoomData::Get().m_filterWords = [filter = CWordFilter()](std::string_view text) mutable {
        return filter.Filter(text);
    };
    CQelUIMgr::Get().Services().makeLoudSpeakerDlg = [] { return std::make_unique<CLoudSpeakerDlg>(); };
    // Drawn in this order, so where the strips overlap, the banner covers the link notice, and
    // that covers the notice.
    CQelUIMgr::Get().OnRenderStrips.Add([] {
        CNoticeTicker::Get().Render();
        CLinkNoticeTicker::Get().Render();
        CBannerMgr::Get().Render();
    });
}

}  // namespace

// Must not run twice: Add appends, so a second run would, for example, draw the strips twice a
// frame.
void ConnectFolders() {
    ConnectInput();
    ConnectOptions();
    ConnectPlayer();
    ConnectRoom();
    Ctl2D::RegisterAvatarElement(CQelUIMgr::Get().GetLayoutReader());
    ConnectChat();
}
