#pragma once

#include "base/Singleton.h"
#include "data/chat/ChatBar.h"
#include "data/chat/ChatHistory.h"
#include "data/chat/ChatInput.h"
#include "data/chat/WordFilter.h"
#include "data/player/PlayerInfo.h"
#include "net/msg/Chat.h"

namespace ChatColor {

constexpr Color kNotice = 0xFFFFFF00;
constexpr Color kWhisper = 0xFF1EFFFF;
constexpr Color kOwnToFriends = 0xFFEBBED7;
constexpr Color kFamily = 0xFF00FF00;
constexpr Color kRed = 0xFFFF2525;
constexpr Color kPurple = 0xFF6F58FF;

}  // namespace ChatColor

/// What chat needs of the loudspeaker dialog while that is open.
class IChatComposer {
public:
    virtual void SetContent(std::string_view text) = 0;
    virtual void InsertExpression(std::string_view code) = 0;
    /// The server has passed one of the player's horn calls on.
    virtual void OnOwnHorn(HornSize size) = 0;
    virtual void OnNetMsg(const CMsg& msg) = 0;

protected:
    ~IChatComposer() = default;
};

/// Sends what is typed into the screen's chat bar, shows what arrives, and keeps it for the screens to come. What
/// arrives while no bar is attached is lost. Main thread.
class CChatSysMgr final : public CSingleton<CChatSysMgr> {
public:
    CChatSysMgr();

    /// Fills the bar's lists with the lines received so far.
    void AttachControls(CChatBar& bar);
    /// Closes the loudspeaker dialog too.
    void ReleaseUI();
    CChatBar* GetBar() const { return m_pBar; }
    void ClearChatStores() { m_stores = {}; }

    void OnNetMessage(const CMsg& msg);
    /// A line of the client's own, in the main list. It is not kept.
    void AddChatLine(std::string text, Color color = ChatColor::kNotice);

    // The edit box's text.
    void SendChatLine();
    void SendHornLine();
    /// To everyone around the player on this screen, as it is.
    static void SendNormalLine(const std::string& line);
    static void SendSpecialExpression(const ExpressionChoice& choice);
    /// The flood check, with its warning.
    bool IsChatAllowed(std::string_view line);
    /// Sends what a filtered line makes the own figure or its pet do, in a room or the love house.
    void SendChatActions(const std::string& line);
    /// A line typed into the own figure's bubble, with all that it sets off. Only in the game room and the love house.
    void SendBubbleLine(const IChatActor& actor, const std::string& line);
    /// Some outfits allow no item actions.
    static bool ActionsAllowed();

    std::string Filter(std::string_view text) { return m_filter.Filter(text); }
    CChatHistory& History() { return m_history; }
    /// Answers the last whisper.
    const std::string& GetReplyPrefix() const { return m_strReplyPrefix; }
    bool IsDebugOn() const { return m_bDebug; }

    static void OnLoudSpeakerButton();
    void RegisterLoudSpeakerDlg(IChatComposer& composer);
    void UnregisterLoudSpeakerDlg(const IChatComposer& composer);
    IChatComposer* GetComposer() const { return m_pComposer; }

    /// As last chosen in the loudspeaker dialog.
    HornSize m_chosenHorn = HornSize::Small;

private:
    using Lists = std::initializer_list<ChatList>;

    void RestoreChatLists();
    void Show(const StoredChatLine& line, Lists lists, Lists stores = {});

    // ChatReceiving.cpp
    void ListenForChat();
    void OnChatMsg(const ChatLine& chat);
    void ShowOverSpeaker(const std::string& sender, const std::string& text);
    void OnFamilyRoomChat(const FamilyRoomChatNotice& chat);
    void OnWhisperIn(const WhisperNotice& whisper);
    void OnWhisperReply(const WhisperAck& ack);
    void OnFamilyChat(const FamilyChatNotice& chat);
    void OnTipMsg(const TipNotice& tip);
    void OnHorn(const HornCall& call, HornSize size);
    void OnConstellationSprites(const ConstellationSpritesNotice& notice);
    void OnIntimacyGain(const IntimacyGainNotice& gain);

    // ChatSending.cpp
    bool Passes(FloodVerdict verdict);
    void SendAddressed(AddressedLine addressed);
    void SendToFamily(const std::string& line);
    static void SendToFriends(const std::string& line);
    void SendMotion(const std::string& line, const CPlayerInfo& own);

    CChatBar* m_pBar = nullptr;
    IChatComposer* m_pComposer = nullptr;
    std::array<std::deque<StoredChatLine>, 3> m_stores;  ///< By ChatList; the record list repeats the main one.
    CChatHistory m_history;
    CWordFilter m_filter;
    std::string m_strReplyPrefix;
    bool m_bDebug = false;
    CMessageTable m_messages;
};
