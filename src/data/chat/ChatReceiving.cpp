/*
 * Turns the server's chat messages into coloured lines in the bar's lists. ListenForChat ties each
 * message type to a handler; a handler drops what the player should not see, filters the words and
 * passes the line to Show, which takes first the lists to fill now and then the stores that refill
 * them on a later screen. Handlers use m_pBar without a test, because OnNetMessage dispatches
 * nothing while no bar is attached. Room, channel and house chat also makes the speaker's figure
 * act, and an own horn call updates the player's item count.
 */
#include "2DControl/QelUIMgr.h"
#include "data/chat/ChatSysMgr.h"
#include "data/house/CohabitHouseData.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomData.h"
#include "system/Screens.h"

using enum ChatList;

namespace {

// A name that the player table does not know counts as not blacklisted.
bool IsBlacklisted(const std::string& name) {
    const CPlayerInfo* player = CPlayerInfoMgr::Get().FindPlayer(name);
    return player && player->m_bBlacklisted;
}

bool IsOwn(const std::string& name) {
    return OwnPlayer() && OwnPlayer()->m_szName == name;
}

// Kinds 1000120 to 1000136 and those from 1000143 on do not obey, and neither does a missing pet.
bool ObeysChatCommands(const CPetInfo* pet) {
    return pet && (pet->m_nKind < 1000120 || (pet->m_nKind >= 1000137 && pet->m_nKind <= 1000142));
}

std::string HornLine(const HornCall& call, HornSize size, const std::string& filtered) {
    const bool small = size == HornSize::Small;
    switch (call.kind) {
    case 0: return (small ? "[小喇叭]" : "[大喇叭]") + call.sender + ":" + filtered;
    case 1: return (small ? "[知名度小喇叭]:" : "[知名度大喇叭]：") + filtered;
    case 2: return small ? "" : "[家族广播]" + call.text;
    case 3: return small ? "" : "[许愿大喇叭]" + filtered;
    default: return "";
    }
}

constexpr int32_t kRainbowPen = 100891;

Color PenColor(int32_t pen) {
    switch (pen) {
    case 100070: return ChatColor::kRed;
    case 100071: return ChatColor::kPurple;
    case 100072: return 0xFF5DFF4C;
    case kRainbowPen: return kWhite;
    default: return 0xFFFF8400;
    }
}

std::string SpritesLine(const ConstellationSpritesNotice& notice) {
    constexpr std::string_view kPlaces[] = {
        "您在普通模式中",   "您在反键模式中",     "您在炫舞模式中",     "您在击鼓模式中", "您在六键模式中",
        "您在男女PK模式中", "您在搭档模式中",     "您在ShowTime模式中", "您在激战模式中", "您在宠舞模式中",
        "您在家族徽章战中", "您在宝石对战模式中", "您在天使等级认证",   "您在自由模式中", "您在炫彩模式中",
        "您在天舞模式中",   "您在怪物狩猎中"};
    constexpr std::string_view kDeeds[] = {"您在本频道内累计在线了10分钟，获得了", "您在照料植物时收集到了",
                                           "您完成了每日任务收集到了"};
    constexpr size_t kFirstDeed = 200, kGatheringCard = 203;

    // All the mode and deed texts share this tail. The numbers go in as gained now, left this week
    // by the same way, and left this week in total or by the limit's own wording, so the argument
    // order must follow the format.
    const auto line = [&](const std::string& how, std::string_view limit) {
        return Format("%s%d个星座精灵，%s还可以获得%d个，本周您一共还可以获得%d个。", how, notice.gained, limit,
                      notice.leftThisWay, notice.leftThisWeek);
    };
    if (notice.kind < std::size(kPlaces)) return line(Format("%s收集到了", kPlaces[notice.kind]), "本周您通过本模式");
    // For a kind below 200 the unsigned subtraction wraps to a huge number and fails the test, so
    // one comparison checks both ends. Kind 201 gives index 1, the plants; 203 gives 3, which is
    // past the table, and falls through to the card below.
    if (notice.kind - kFirstDeed < std::size(kDeeds))
        return line(std::string(kDeeds[notice.kind - kFirstDeed]), "今天您通过本方式");
    return notice.kind == kGatheringCard ? Format("恭喜您，万能聚精卡已成功帮您聚集%d个星座精灵！", notice.gained) : "";
}

}  // namespace

// Called once, from the constructor. A member handler is registered under the message type of its
// parameter. The three chat notices share one handler, and the two horn notices carry the same
// HornCall, so these name their type and the horn lambdas add the size.
void CChatSysMgr::ListenForChat() {
    const auto onChat = [this](const ChatLine& chat) { OnChatMsg(chat); };
    m_messages.On<ChannelChatNotice>(onChat);
    m_messages.On<RoomChatNotice>(onChat);
    m_messages.On<HouseChatNotice>(onChat);
    m_messages.On(this, &CChatSysMgr::OnFamilyRoomChat);
    m_messages.On(this, &CChatSysMgr::OnWhisperIn);
    m_messages.On(this, &CChatSysMgr::OnWhisperReply);
    m_messages.On(this, &CChatSysMgr::OnFamilyChat);
    m_messages.On(this, &CChatSysMgr::OnTipMsg);
    m_messages.On<SmallHornNotice>([this](const HornCall& call) { OnHorn(call, HornSize::Small); });
    m_messages.On<BigHornNotice>([this](const HornCall& call) { OnHorn(call, HornSize::Big); });
    m_messages.On(this, &CChatSysMgr::OnConstellationSprites);
    m_messages.On(this, &CChatSysMgr::OnIntimacyGain);
    m_messages.On<OpenLoudSpeakerNotice>([](const OpenLoudSpeakerNotice& notice) {
        if (notice.result == 0) CQelUIMgr::Get().OpenLoudSpeakerDlg();
    });
}

// The family room is left out here because its lines come through OnFamilyRoomChat. The text is
// filtered once, for the bubble and the list alike. Record is filled now but not stored, since
// RestoreChatLists refills it from the main store.
void CChatSysMgr::OnChatMsg(const ChatLine& chat) {
    if (IScreens::Get().GetCurrentId() == StateId::FamilyRoom || IsBlacklisted(chat.sender)) return;
    m_pBar->ShowListsAgain();
    const std::string text = Filter(chat.text);
    if (!m_pBar->IsBooth()) ShowOverSpeaker(chat.sender, text);
    Show({chat.sender + ":" + text, kWhite, chat.sender}, {Main, Record}, {Main});
}

// A place in the player table is also the figure's place in the bar, so the index that finds the
// name finds the actor. The house has its own table of residents; all other screens use the room's
// seats. Empty places and places without a figure are passed over.
void CChatSysMgr::ShowOverSpeaker(const std::string& sender, const std::string& text) {
    std::span<CPlayerInfo* const> players = std::span(CRoomData::Get().m_apPlayer).first(kSeatCount);
    if (IScreens::Get().GetCurrentId() == StateId::CohabitHouse) players = CCohabitHouseData::Get().m_apResident;
    for (size_t place = 0; place < players.size(); ++place) {
        IChatActor* actor = players[place] && players[place]->m_szName == sender ? m_pBar->GetActor(place) : nullptr;
        if (!actor) continue;
        actor->ShowChatBubble(text);
        actor->DoChatEmote(text);
        if (ObeysChatCommands(players[place]->GetCurPet())) actor->DoChatCommand(text);
    }
}

void CChatSysMgr::OnFamilyRoomChat(const FamilyRoomChatNotice& chat) {
    if (!IsBlacklisted(chat.sender)) Show({chat.sender + ":" + Filter(chat.text), kWhite, chat.sender}, {Main}, {Main});
}

// A whisper under the own name is ignored: the sender's copy is shown by OnWhisperReply instead.
// The reply prefix is set after the blacklist test, so a blacklisted player never becomes the one
// to answer.
void CChatSysMgr::OnWhisperIn(const WhisperNotice& whisper) {
    if (!OwnPlayer() || IsOwn(whisper.sender)) return;
    m_pBar->ShowListsAgain();
    if (IsBlacklisted(whisper.sender)) return;
    m_strReplyPrefix = WhisperPrefix(whisper.sender);
    Show({whisper.sender + "对你说:" + Filter(whisper.text), ChatColor::kWhisper, whisper.sender}, {Friend, Main},
         {Main, Friend});
}

void CChatSysMgr::OnWhisperReply(const WhisperAck& ack) {
    m_pBar->ShowListsAgain();
    if (ack.toFriends) {
        // SendToFriends whispers to every known friend and to the player too. Only the answer for
        // the own name is shown, so one line to ten friends appears once and not eleven times.
        if (ack.result != 0 || !IsOwn(ack.name)) return;
        Show({"你说:" + Filter(ack.text), ChatColor::kOwnToFriends, ack.name}, {Main, Record, Friend}, {Main, Friend});
    } else if (ack.result != 0) {
        Show({ack.name + "不在当前频道", ChatColor::kWhisper}, {Main, Friend});
    } else {
        // The line is shown in two steps because the photo booth leaves out the friends' list and
        // its store, while the main and record lists get it on every screen.
        const StoredChatLine line{"你对" + ack.name + "说:" + Filter(ack.text), ChatColor::kWhisper, ack.name};
        Show(line, {Main, Record}, {Main});
        if (!m_pBar->IsBooth()) Show(line, {Friend}, {Friend});
    }
}

void CChatSysMgr::OnFamilyChat(const FamilyChatNotice& chat) {
    const std::string& sender = chat.line.sender;
    if ((OwnPlayer() && OwnPlayer()->m_szFamilyName != chat.family) || IsBlacklisted(sender)) return;
    Show({"<家族>" + sender + ":" + Filter(chat.line.text), ChatColor::kFamily, sender}, {Family, Main, Record},
         {Main, Family});
}

void CChatSysMgr::OnTipMsg(const TipNotice& tip) {
    constexpr Color kColors[] = {ChatColor::kNotice, ChatColor::kNotice, ChatColor::kPurple, ChatColor::kRed, kWhite};
    // The style comes from the server and indexes the colours, so styles from 5 on are dropped
    // here. Style 0 gets the tip prefix; style 4, the white one, is shown with emphasis.
    if (tip.style >= std::size(kColors)) return;
    Show({(tip.style == 0 ? "小贴士:" : "") + tip.text, kColors[tip.style], "", kColors[tip.style] == kWhite}, {Main},
         {Main});
}

void CChatSysMgr::OnHorn(const HornCall& call, HornSize size) {
    if (call.result != 0) return;
    m_pBar->ShowListsAgain();
    // The horn is used up here, when the server passes the call on, and not when it is sent. IsOwn
    // is true only if there is an own player, so the dereference below holds.
    if (IsOwn(call.sender)) {
        CPlayerInfo& own = *OwnPlayer();
        const int32_t horn = size == HornSize::Small ? ItemCode::kSmallHorn : ItemCode::kBigHorn;
        // The loudspeaker dialog buys the horns that the player lacks as it sends.
        if (own.GetItemCount(horn) > 0) own.AddItemCount(horn, -1);
        // The count must already be lowered at this point: with one horn left it is now 0, so the
        // horn slot is emptied before the bar shows the count again.
        if (own.m_inEffect[BagPosition::Horn] == horn) {
            if (own.GetItemCount(horn) <= 0) own.m_inEffect.Clear(BagPosition::Horn);
            m_pBar->ShowHornCount();
        }
        if (m_pComposer) m_pComposer->OnOwnHorn(size);
    }
    // Horn calls go to the main list without a store, so they are gone after a change of screen.
    // The rainbow pen has white as its colour and is told apart by the emphasis flag.
    Show({HornLine(call, size, Filter(call.text)), PenColor(call.pen), call.sender, call.pen == kRainbowPen}, {Main});
}

void CChatSysMgr::OnConstellationSprites(const ConstellationSpritesNotice& notice) {
    if (notice.result == 0) AddChatLine(SpritesLine(notice));
}

void CChatSysMgr::OnIntimacyGain(const IntimacyGainNotice& gain) {
    // Only the remainder by 4 is shown: a value of 6 gives 2 points, and a value of 8 gives no
    // line.
    if (gain.value % 4 != 0) AddChatLine(Format("您与好友%s亲密度增加%d点", gain.friendName, gain.value % 4));
}
