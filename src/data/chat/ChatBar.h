#pragma once

#include "2DControl/controls/CtlEdit.h"
#include "2DControl/controls/CtlTextList.h"
#include "data/chat/ChatActor.h"
#include "data/chat/ExpressionPanel.h"

enum class ChatMode { Normal, Friend, Family };
enum class ChatList { Main, Friend, Family, Record };

/// The names of a screen's chat controls. What has no name is not there.
struct ChatControls {
    std::string edit = "ChatEdit";
    std::string mainList = "AllChatList";
    std::string recordList = {};
    /// The friend and family lists and the three indicators, under their usual names.
    bool modes = true;
    std::string expressionButton = "expression";
    std::string hornButton = "ChatSendButton";
    std::string frameWindow = "win4";
    std::string loudSpeakerButton = {};
    /// The figure at a place of the room or the house; null where there is none.
    std::function<IChatActor*(size_t place)> actorAt = {};
    /// The love house's photo booth: chat goes past its figures.
    bool booth = false;
};

struct StoredChatLine {
    std::string text;
    Color color = kWhite;
    std::string sender = {};
    bool emphasis = false;
};

/// A screen's chat controls: its edit box, lists, mode menu and expression picker, and the keys that go with them. The
/// screen holds one and attaches it in Initialize; CChatSysMgr does the talking.
class CChatBar final : public CUiComponent {
public:
    explicit CChatBar(CUiScope& screen) : CUiComponent(screen) {}
    ~CChatBar() override;

    /// May be called again, with other controls or the same.
    void Attach(ChatControls controls);

    void AddChatLine(ChatList list, const StoredChatLine& line);
    /// The play screens hide the lists when nobody has spoken for a while.
    void ShowListsAgain();
    ChatMode GetMode() const { return m_mode; }
    std::string GetText() const { return m_edit.GetText(); }
    void SetText(std::string_view text) { m_edit.SetText(text); }
    /// With the keyboard focus.
    void StartLine(std::string_view text);
    /// Starts a line to `name`, unless that is the own player.
    void StartWhisper(const std::string& name);
    bool IsTyping() const { return m_edit && m_edit.Get()->HasFocus(); }
    void ShowHornCount();
    void OpenExpressionPicker();

    /// A click on a line of the main or the friends' list, with the name of its speaker; lines without one say nothing.
    CDelegateList<const std::string&> OnSpeakerClick;

    IChatActor* GetActor(size_t place) const { return m_controls.actorAt ? m_controls.actorAt(place) : nullptr; }
    IChatActor* GetOwnActor() const;
    bool IsBooth() const { return m_controls.booth; }

private:
    void Update() override;
    void BindControls();
    void BindModes();
    void LoadChatPopup();
    void SetMode(ChatMode mode);
    void OnEditEnter();
    void OnReturnKey();
    void OnPickExpression(const ExpressionChoice& choice);
    void ListenForSpeakers(ChatList list);
    CtlHandle<Ctl2D::CCtlTextList>& ListOf(ChatList list) { return m_lists[static_cast<size_t>(list)]; }

    ChatControls m_controls;
    /// Ends the subscriptions of an earlier Attach.
    std::unique_ptr<CUiComponent> m_pBinding;
    CtlHandle<Ctl2D::CCtlEdit> m_edit;
    std::array<CtlHandle<Ctl2D::CCtlTextList>, 4> m_lists;
    std::array<CtlHandle<>, 3> m_indicators;
    CtlHandle<> m_hornButton, m_modeMenu;
    std::unique_ptr<CExpressionPanel> m_pPicker;
    ChatMode m_mode = ChatMode::Normal;
    bool m_bEditFocusAllowed = true;
    bool m_bBubbleFocus = true;
    uint32_t m_nLastChatTime = 0;  ///< Long ago, so that a song begins with the lists hidden.
};
