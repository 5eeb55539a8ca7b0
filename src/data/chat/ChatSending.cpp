/*
 * Sends what the player types: chat lines, horn calls and lines from the own figure's bubble.
 * SendChatLine takes the address off the text, handles special expression codes, checks for
 * flooding, filters, and only then sends the actions and the line itself, by way of SendAddressed.
 * The bubble path does similar work but always speaks to everyone nearby. What to send depends on
 * the current screen, the bar's mode and the own player's data. A line that is refused for
 * flooding stays in the edit box.
 */
#include "data/chat/ActionWords.h"
#include "data/chat/ChatSysMgr.h"
#include "data/player/FriendNameList.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "system/InstanceMgr.h"
#include "system/Screens.h"

namespace {

constexpr std::string_view kDebugWord = "vexil";
constexpr int32_t kFirstTalkingPet = 1000122;
constexpr uint32_t kMotionPauseMs = 8000;

StateId Screen() {
    return IScreens::Get().GetCurrentId();
}

// Places are bits: own slot 3 gives 8, a spectator gives 0, and players in seats 0 and 2 make the
// occupied places 5.
ItemActionScene SceneOf(const CPlayerInfo& own) {
    const CRoomData& room = CRoomData::Get();
    ItemActionScene scene{own.m_anEquip, own.IsMale(), room.IsSpectator() ? 0 : 1 << room.m_byOwnSlot};
    for (size_t seat = 0; seat < kSeatCount; ++seat) scene.occupiedPlaces |= room.GetPlayer(seat) ? 1 << seat : 0;
    scene.inHouse = Screen() == StateId::CohabitHouse;
    return scene;
}

void SendPetWord(const CPlayerInfo& own, std::string_view line) {
    const CPetInfo* pet = own.GetCurPet();
    if (pet && pet->m_nKind >= kFirstTalkingPet) Send(PetWordReq{pet->m_nCode, FindPetWord(line)});
}

// A figure is rested when no action locks it and at least 8 seconds have passed since its last
// one.
bool IsRested(const IChatActor& actor) {
    return !actor.IsActionLocked() && NormalTimer().Now() - actor.GetLastActionTime() >= kMotionPauseMs;
}

}  // namespace

void CChatSysMgr::SendChatLine() {
    if (!m_pBar) return;
    const bool inHouse = Screen() == StateId::CohabitHouse && !m_pBar->IsBooth();
    const std::string text = m_pBar->GetText();
    AddressedLine addressed = ParseTarget(text);
    // A bare prefix such as "[Al] " has a target but no words, and sends nothing.
    if (addressed.line.empty()) return;
    if (text == kDebugWord) m_bDebug = !m_bDebug;

    // The whole text is matched, before the flood check and the history, so a special code neither
    // counts as a line nor can be recalled. Outside the game room only Pomelle codes are sent, but
    // the box is emptied either way. In the love house, except at its booth, codes are treated as
    // plain text.
    if (const auto special = inHouse ? std::nullopt : MatchSpecialCode(text)) {
        if (special->kind == ExpressionKind::Pomelle || Screen() == StateId::Room) SendSpecialExpression(*special);
        return m_pBar->SetText("");
    }
    // The check sees the words without their address, so the same words sent to two people in a
    // row count as repeated.
    if (!IsChatAllowed(addressed.line)) return;
    addressed.line = Filter(addressed.line);
    // The text goes in as typed, with its prefix, so recalling it brings the addressee back too.
    m_history.Add(text);
    if (inHouse || IsRoomState(Screen())) SendChatActions(addressed.line);
    // In the love house a whisper or family line still moves the figure, but is not sent as chat.
    if (!inHouse || addressed.kind == ChatTargetKind::Normal) SendAddressed(std::move(addressed));
}

// After a whisper or a family line the box starts with the same prefix again, so the next line
// goes to the same place. A whisper to oneself is dropped and the box emptied. A family prefix
// works in any mode, whereas family mode applies to lines without an address.
void CChatSysMgr::SendAddressed(AddressedLine addressed) {
    if (addressed.kind == ChatTargetKind::Whisper) {
        const bool toSelf = OwnPlayer() && OwnPlayer()->m_szName == addressed.target;
        if (!toSelf) Send(WhisperReq{addressed.target, addressed.line});
        m_pBar->SetText(toSelf ? "" : WhisperPrefix(addressed.target));
    } else if (addressed.kind == ChatTargetKind::Family || m_pBar->GetMode() == ChatMode::Family) {
        SendToFamily(addressed.line);
    } else {
        if (m_pBar->GetMode() == ChatMode::Friend) SendToFriends(addressed.line);
        else SendNormalLine(addressed.line);
        m_pBar->SetText("");
    }
}

void CChatSysMgr::SendNormalLine(const std::string& line) {
    switch (Screen()) {
    case StateId::MatchLobby:
    case StateId::CommunityHall: return Send(ChannelChatReq{line});
    case StateId::FamilyRoom: return Send(FamilyRoomChatReq{line});
    case StateId::CohabitHouse: return Send(HouseChatReq{line});
    default: return Send(RoomChatReq{line});
    }
}

void CChatSysMgr::SendToFamily(const std::string& line) {
    const CPlayerInfo* own = OwnPlayer();
    if (own && own->m_bFamilyMember && !own->m_szFamilyName.empty()) {
        Send(FamilyChatReq{own->m_szFamilyName, line});
        m_pBar->SetText(kFamilyChatPrefix);
    } else {
        // Without a store list the notice is shown but not kept for later screens.
        Show({"你没有家族", ChatColor::kFamily}, {ChatList::Family, ChatList::Main, ChatList::Record});
        m_pBar->ShowListsAgain();
    }
}

void CChatSysMgr::SendToFriends(const std::string& line) {
    // The copy to the own name is what OnWhisperReply waits for to show the line once. Friends
    // whom the player table does not know are skipped below.
    if (OwnPlayer()) Send(WhisperReq{OwnPlayer()->m_szName, line, true});
    for (const std::string& name : CFriendNameList::Get().GetNames()) {
        if (CPlayerInfoMgr::Get().FindPlayer(name)) Send(WhisperReq{name, line, true});
    }
}

void CChatSysMgr::SendSpecialExpression(const ExpressionChoice& choice) {
    const auto item = static_cast<uint8_t>(choice.item);
    // Sets count from 0 in the choice and from 1 in the message.
    if (choice.kind == ExpressionKind::Pomelle) Send(PomelleExpressionReq{item});
    else Send(MonkeyExpressionReq{static_cast<uint8_t>(choice.set + 1), item});
}

void CChatSysMgr::SendHornLine() {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || !m_pBar) return;
    const int32_t horn = own->m_inEffect[BagPosition::Horn];
    const bool equipped = horn == ItemCode::kSmallHorn || horn == ItemCode::kBigHorn;
    if (!equipped || (own->GetItemCount(ItemCode::kSmallHorn) < 1 && own->GetItemCount(ItemCode::kBigHorn) < 1)) {
        return Notice("您没有装备喇叭道具\r\n\r\n\r\n请到商城道具店购买，并在道具包中装备喇叭");
    }
    const std::string line = m_pBar->GetText();
    // The empty test comes first because the flood check remembers every line it allows. The box
    // is cleared only after both have passed, so a refused call can be sent again.
    if (line.empty() || !Passes(CChatInput::Get().CheckHornFlood(line))) return;

    m_pBar->SetText("");
    const HornRequest request{own->m_inEffect.Has(BagPosition::Pen) ? own->m_inEffect[BagPosition::Pen] : kNoPen,
                              Filter(line)};
    if (horn == ItemCode::kBigHorn) Send(BigHornReq{request});
    else Send(SmallHornReq{request});
}

bool CChatSysMgr::IsChatAllowed(std::string_view line) {
    return Passes(CChatInput::Get().CheckFlood(line));
}

bool CChatSysMgr::Passes(FloodVerdict verdict) {
    // A line that is merely too fast is refused without a word; only a repeated one brings the
    // warning.
    if (verdict == FloodVerdict::Repeated) AddChatLine("请休息片刻，禁止刷屏！");
    return verdict == FloodVerdict::Allowed;
}

bool CChatSysMgr::ActionsAllowed() {
    return OwnPlayer() && OwnPlayer()->HasNoOutfitStyle();
}

// One line can set off a pet word, a motion and an item action, each on its own terms. The pet
// needs no figure and speaks only outside the house. A motion needs a rested figure, except in the
// house. An item action needs no pause, only a figure that is not locked and an outfit that allows
// it.
void CChatSysMgr::SendChatActions(const std::string& line) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || !m_pBar) return;
    const ItemActionScene scene = SceneOf(*own);
    if (!scene.inHouse) SendPetWord(*own, line);

    const IChatActor* actor = m_pBar->GetOwnActor();
    if (!actor) return;
    if (scene.inHouse || IsRested(*actor)) SendMotion(line, *own);
    if (actor->IsActionLocked() || !ActionsAllowed()) return;
    if (const auto action = FindItemAction(line, scene)) Send(*action);
}

void CChatSysMgr::SendBubbleLine(const IChatActor& actor, const std::string& line) {
    const CPlayerInfo* own = OwnPlayer();
    if (!own || (Screen() != StateId::Room && Screen() != StateId::CohabitHouse)) return;
    ItemActionScene scene = SceneOf(*own);
    scene.inBubble = true;
    if (!scene.inHouse) SendPetWord(*own, line);

    // Unlike in SendChatActions, the figure must be rested in the house too, and a motion without
    // its item is passed over in silence.
    const auto motion = IsRested(actor) ? FindMotionWord(line, own->IsMale()) : std::nullopt;
    if (motion && own->GetInteractionItem(*motion) != kNoItem) Send(ChatMotionReq{*motion});
    if (!actor.IsActionLocked() && ActionsAllowed()) {
        if (const auto action = FindItemAction(line, scene)) Send(*action);
    }

    // A special code takes the place of the chat line and skips the flood check. In the house it
    // is sent as ordinary words.
    if (const auto special = scene.inHouse ? std::nullopt : MatchSpecialCode(line)) SendSpecialExpression(*special);
    else if (IsChatAllowed(line)) SendNormalLine(line);
}

void CChatSysMgr::SendMotion(const std::string& line, const CPlayerInfo& own) {
    const auto kind = FindMotionWord(line, own.IsMale());
    if (!kind) return;
    if (own.GetInteractionItem(*kind) != kNoItem) Send(ChatMotionReq{*kind});
    else AddChatLine("不能连续动作，请休息片刻");
}
