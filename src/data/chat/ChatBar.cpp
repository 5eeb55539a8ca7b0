/*
 * Drives the chat bar of whichever screen owns it: it binds the screen's controls, shows incoming
 * lines, and passes typed lines, horns and expressions on to CChatSysMgr. Attach must come first,
 * as it finds the controls and registers the bar with the manager; Update then runs the keys and
 * the hiding of the lists. The popup layout with the mode menu and expression picker is rebuilt
 * whenever it is needed. Two flags, m_bEditFocusAllowed and m_bBubbleFocus, carry the state of the
 * Return key between OnEditEnter and OnReturnKey.
 */
#include "data/chat/ChatBar.h"

#include "2DControl/QelUIMgr.h"
#include "base/Gbk.h"
#include "data/chat/ChatSysMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/item/ItemBagMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"
#include "system/config/ClientConfig.h"
#include "system/files/Pack.h"
#include "system/input/InputMgrDInput.h"
#include "system/render/FontMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kMaxRows = 200;
constexpr uint32_t kListsLingerMs = 10'000;

StateId Screen() {
    return IScreens::Get().GetCurrentId();
}
bool IsChartPlay() {
    // Relies on the order of StateId: a state placed between these two counts as a chart's play
    // screen.
    return Screen() >= StateId::Gameplay && Screen() <= StateId::GameplayMatchStage;
}
bool IsPlay() {
    return IsChartPlay() || Screen() == StateId::GamePlayVQ;
}

std::string_view PopupLayout() {
    switch (Screen()) {
    case StateId::Lobby:
    case StateId::CommunityHall: return "StateCommunityHall\\LobbyPopMenu.xml";
    case StateId::MatchLobby: return "MatchLobby\\MatchLobbyPopMenu.xml";
    case StateId::GamePlayVQ: return "GamePlay_VQ\\ChatSysMgr\\RoomPopMenu.xml";
    case StateId::FamilyRoom: return "FamilyRoom\\FamilyRoomPopMenu.xml";
    case StateId::CohabitHouse: return "My3dHouse\\CohabitHousePopMenu.xml";
    default:
        // An empty path means that the screen has no chat popup; LoadChatPopup then makes no
        // picker.
        return IsRoomState(Screen()) ? "Room\\RoomPopMenu.xml"
               : IsChartPlay()       ? "GamePlay\\ChatSysMgr\\RoomPopMenu.xml"
                                     : "";
    }
}

/// The chat bar of a chart's play screen moves out of the note field's way, and its menu must follow.
void PlaceBesideNoteField(CCtlBase& menu) {
    const CRoomData& room = CRoomData::Get();
    const CClientConfig& config = CClientConfig::Get();
    Vec2 position = menu.GetPosition();
    if (room.m_playMode == PlayMode::MoveUp) position.x += 15;
    // Drum sets a fixed position instead of shifting the layout's own, and the step for the note
    // direction still applies to it.
    if (room.m_playMode == PlayMode::Drum) position = {-52, 31};

    const bool down = config.GetNoteDirection() == NoteDirection::Down;
    const bool special =
        room.m_specialMode == RoomSpecialMode::SkyDance || room.m_specialMode == RoomSpecialMode::MonsterHunt;
    // A tilted field always moves the menu up by 435, since the smaller step of 40 needs the notes
    // to run down in a special mode. Drum with a tilted field ends at y = 31 - 435 = -404.
    if (config.GetNoteDirection() == NoteDirection::Tilted || (down && config.GetNotesPadLeft()))
        position.y -= down && special ? 40 : 435;
    menu.SetPosition(position);
}

// Holds the listeners on the screen's own controls apart from the bar, so that Attach can replace
// them together.
struct CBinding final : CUiComponent {
    explicit CBinding(CUiScope& bar) : CUiComponent(bar) {}
};

}  // namespace

CChatBar::~CChatBar() {
    // Another bar may have been attached since, and its controls must stay with the manager. The
    // manager itself may already be gone, hence TryGet.
    if (CChatSysMgr* chat = CChatSysMgr::TryGet(); chat && chat->GetBar() == this) chat->ReleaseUI();
}

void CChatBar::Attach(ChatControls controls) {
    m_controls = std::move(controls);
    // The picker of an earlier Attach has the same name as its button.
    CQelUIMgr::Get().CreatePopMenu("");
    m_pBinding = std::make_unique<CBinding>(*this);
    // Lists and indicators that this screen does not bind must not keep handles from an earlier
    // Attach.
    m_lists = {};
    m_indicators = {};
    BindControls();
    if (m_controls.modes) BindModes();
    // Needs the lists and indicators bound above, because it switches them on and off.
    SetMode(ChatMode::Normal);
    LoadChatPopup();

    m_bEditFocusAllowed = m_bBubbleFocus = true;
    for (const auto& list : m_lists) {
        list.Call(&CCtlTextList::DeleteAllItems);
        list.Call(&CCtlTextList::EnableExpressions, true);
    }
    // Comes after the lists are emptied and set up, so lines that the manager adds from here on
    // are not wiped.
    CChatSysMgr::Get().AttachControls(*this);
    if (Screen() == StateId::GamePlayVQ) m_edit.Call(&CCtlEdit::SetFocus);
}

void CChatBar::BindControls() {
    CChatSysMgr& chat = CChatSysMgr::Get();
    m_edit = Find<CCtlEdit>(m_controls.edit);
    m_pBinding->Listen(m_edit, &CCtlEdit::OnEnter, [this] { OnEditEnter(); });
    ListOf(ChatList::Main) = Find<CCtlTextList>(m_controls.mainList);
    if (!m_controls.recordList.empty()) ListOf(ChatList::Record) = Find<CCtlTextList>(m_controls.recordList);
    ListenForSpeakers(ChatList::Main);

    m_pBinding->OnClick(m_controls.expressionButton, [this] { OpenExpressionPicker(); });
    if (!m_controls.loudSpeakerButton.empty())
        m_pBinding->OnClick(m_controls.loudSpeakerButton, CChatSysMgr::OnLoudSpeakerButton);
    m_hornButton = m_pBinding->OnClick(m_controls.hornButton, [&chat] { chat.SendHornLine(); });
    if (Screen() != StateId::CommunityHall && Screen() != StateId::MatchLobby) ShowHornCount();

    const auto frame = Find<CCtlStatic>(m_controls.frameWindow);
    // A click elsewhere in the group turns the frame's wheel scrolling off again. The handle is
    // captured by value because the local is gone when the click comes.
    m_pBinding->Listen(frame, &CCtlBase::OnGroupClick, [frame](CCtlBase* source) {
        frame.Call(&CCtlStatic::EnableWheelScroll, source == frame.Get());
    });
}

void CChatBar::BindModes() {
    ListOf(ChatList::Friend) = Find<CCtlTextList>("FriendChatList");
    ListOf(ChatList::Family) = Find<CCtlTextList>("FamilyChatList");
    ListenForSpeakers(ChatList::Friend);
    m_indicators = {Find("chatmode"), Find("friendchatmode"), Find("Familychatmode")};
    for (const auto& indicator : m_indicators) {
        m_pBinding->OnClick(indicator, [this] {
            // Must come first: it finds m_modeMenu anew in the fresh layout and hides it.
            LoadChatPopup();
            m_modeMenu.SetActive(true);
        });
    }
}

void CChatBar::ListenForSpeakers(ChatList list) {
    const CtlHandle<CCtlTextList> rows = ListOf(list);
    m_pBinding->Listen(rows, &CCtlTextList::OnSelect, [this, rows](CCtlBase*, int row) {
        // The row may have been deleted and the list may be gone, so both are checked. The tag is
        // the sender that AddChatLine stored; rows without one do not react.
        const ListRow* line = rows ? rows.Get()->GetRow(row) : nullptr;
        if (line && !line->tag.empty()) OnSpeakerClick.Invoke(line->tag);
    });
}

// The screen's other menus use the same layer, so the layout is loaded anew for each use.
void CChatBar::LoadChatPopup() {
    const CPackScope pack(kUiPack);
    CQelUIMgr::Get().CreatePopMenu(PopupLayout());
    // The old picker goes even when the screen has no layout, so m_pPicker is set only while a
    // popup for it exists.
    m_pPicker.reset();
    if (PopupLayout().empty()) return;

    m_pPicker = std::make_unique<CExpressionPanel>(*this);
    Listen(m_pPicker->OnChosen, [this](const ExpressionChoice& choice) { OnPickExpression(choice); });
    m_modeMenu = Find("chatmodemenu").SetActive(false);
    if (IsChartPlay()) m_modeMenu.With(PlaceBesideNoteField);
    OnClick("chatmode_cur", [this] { SetMode(ChatMode::Normal); });
    OnClick("chatmode_friend", [this] { SetMode(ChatMode::Friend); });
    OnClick("chatmode_family", [this] { SetMode(ChatMode::Family); });
    OnClick("chatmode_talkback", [this] { StartLine(CChatSysMgr::Get().GetReplyPrefix()); });
}

void CChatBar::SetMode(ChatMode mode) {
    m_mode = mode;
    // The mode's number is the index into both arrays, so their first entries must stay in the
    // order of ChatMode.
    for (size_t i = 0; i < m_indicators.size(); ++i) {
        m_indicators[i].SetActive(i == static_cast<size_t>(mode));
        m_lists[i].SetActive(i == static_cast<size_t>(mode));
    }
}

void CChatBar::OpenExpressionPicker() {
    LoadChatPopup();
    // There is no picker on a screen without a popup layout.
    if (m_pPicker) m_pPicker->ShowAtCursor();
}

void CChatBar::AddChatLine(ChatList list, const StoredChatLine& line) {
    CCtlTextList* rows = ListOf(list).Get();
    if (!rows) return;
    // A long line may wrap into several rows; everything from this index on belongs to the new
    // line and gets its colour, emphasis and sender.
    const int first = rows->GetRowCount();
    rows->AddTextInFont(line.text, CFontMgr::Get().GetFont("SimSun", 12));
    for (int row = first; row < rows->GetRowCount(); ++row) {
        rows->SetCellColor(row, 0, line.color);
        rows->SetCellFlag(row, 0, line.emphasis);
        rows->SetItemTag(row, line.sender);
    }
    // One old row goes for each line, so a line that wraps leaves the list a row or two above the bound for a while.
    if (rows->GetRowCount() <= kMaxRows) return;
    // At 200 rows, a line that wraps into three makes 203, and this brings it to 202.
    rows->DeleteItem(0);
    rows->UpdateScroll();
}

void CChatBar::ShowListsAgain() {
    if (!IsPlay()) return;
    // Starts the ten seconds in Update over again. Only the list of the current mode returns,
    // although Update hides three.
    m_nLastChatTime = LocalTime().Now();
    m_lists[static_cast<size_t>(m_mode)].Show();
}

void CChatBar::StartLine(std::string_view text) {
    m_edit.SetText(text).Call(&CCtlEdit::SetFocus);
}

void CChatBar::StartWhisper(const std::string& name) {
    // The player cannot whisper to themselves. While there is no own player yet, any name is
    // accepted.
    if (!OwnPlayer() || name != OwnPlayer()->m_szName) StartLine(WhisperPrefix(name));
}

void CChatBar::ShowHornCount() {
    m_hornButton.SetTipText(HornTip());
}

IChatActor* CChatBar::GetOwnActor() const {
    const bool inHouse = Screen() == StateId::CohabitHouse;
    const size_t place = inHouse ? CCohabitHouseData::Get().m_byOwnIndex : CRoomData::Get().m_byOwnSlot;
    // An index outside the seats or residents means that the player has no place, and so no
    // figure.
    return place < (inHouse ? kResidentCount : kSeatCount) ? GetActor(place) : nullptr;
}

void CChatBar::Update() {
    CChatSysMgr& chat = CChatSysMgr::Get();
    // Only the bar that the manager currently uses may react to keys, or one press would be
    // handled twice.
    if (chat.GetBar() != this) return;

    const CInputMgrDInput& input = CInputMgrDInput::Get();
    if (!CQelUIMgr::Get().IsDialogOpen()) {
        // Up and Down recall earlier lines only while the player is typing, and not on the
        // GamePlayVQ screen.
        const bool recalls = IsTyping() && Screen() != StateId::GamePlayVQ;
        if (recalls && input.IsKeyDown(kKeyUp)) SetText(chat.History().Older());
        if (recalls && input.IsKeyDown(kKeyDown)) SetText(chat.History().Newer());
        if (input.IsKeyDown(kKeyEnter)) OnReturnKey();
    }
    // Checked on every update, so the prefix is swapped in as soon as the space after /r is typed.
    if (GetText().starts_with("/r ")) SetText(chat.GetReplyPrefix());
    if (IsPlay() && LocalTime().CheckElapsed(m_nLastChatTime, kListsLingerMs, true)) {
        for (const ChatList list : {ChatList::Main, ChatList::Friend, ChatList::Family}) ListOf(list).Hide();
    }
}

void CChatBar::OnEditEnter() {
    // An empty line is the way out of the edit box: the focus goes to the figure's bubble, or to
    // the sink when there is no figure.
    if (!GetText().empty()) return CChatSysMgr::Get().SendChatLine();
    if (IChatActor* own = IsBooth() ? nullptr : GetOwnActor()) own->FocusBubble();
    else CQelUIMgr::Get().MoveFocusToSink();
    // Tells OnReturnKey that this same press has already been used.
    m_bEditFocusAllowed = false;
}

// It also hears the Return that has just left an empty edit box, and must not go straight back in.
void CChatBar::OnReturnKey() {
    IChatActor* own = IsRoomState(Screen()) ? GetOwnActor() : nullptr;
    if (!own) {
        // After an empty line the flag is false, so this press only sets it again; the next one
        // puts the focus in the edit box.
        if (std::exchange(m_bEditFocusAllowed, true)) m_edit.Call(&CCtlEdit::SetFocus);
    } else if (std::exchange(m_bBubbleFocus, false)) {
        own->FocusBubble();
        m_bEditFocusAllowed = true;
    } else {
        // Reached when the bubble may not take the focus. If OnEditEnter has just used this press,
        // the bubble gets it on the next one; otherwise the flag stays false.
        m_bBubbleFocus = !m_bEditFocusAllowed;
    }
}

void CChatBar::OnPickExpression(const ExpressionChoice& choice) {
    CChatSysMgr& chat = CChatSysMgr::Get();
    const bool amongFigures = IsRoomState(Screen()) || Screen() == StateId::CohabitHouse;
    // An open composer takes precedence over the bar: it receives normal expressions, and the
    // other kinds are dropped while it is there.
    if (IChatComposer* composer = chat.GetComposer()) {
        if (choice.kind == ExpressionKind::Normal) composer->InsertExpression(choice.Code());
    } else if (choice.kind != ExpressionKind::Normal) {
        CChatSysMgr::SendSpecialExpression(choice);
    } else if (amongFigures && GetText().empty()) {
        // With nothing typed, the expression goes out at once as a line of its own. Once there is
        // text, it is added to the end and the player goes on typing.
        CChatSysMgr::SendNormalLine(choice.Code());
    } else {
        StartLine(GetText() + choice.Code());
    }
}
