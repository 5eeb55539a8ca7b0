/*
 * Runs the item battle for the own player and mirrors what happens to the others. Item notes put
 * items into the board's slots, UseItem takes them out and sends requests, and notices come back
 * through OnUsed, OnHit and OnEnded. Update steps the own timers: the warning, the attack that
 * follows it and the self item. In m_attack and m_self the own seat is written by UseItem and the
 * Step methods, the other seats by the notices. AttachBoard has to come first, since without a
 * board no item can be used.
 */
#include "state/play/MatchItems.h"

#include "base/Format.h"
#include "data/room/RoomData.h"
#include "note/NotesShow.h"
#include "note/play/BoardItems.h"
#include "sound/SoundEffectMgr.h"
#include "state/play/MatchShowEffects.h"
#include "state/play/PlayScreen.h"
#include "system/InstanceMgr.h"
#include "system/config/ClientConfig.h"
#include "system/render/UIPicMgr.h"

using namespace Ctl2D;

namespace {

constexpr int kSeForward = 91, kSeSelf = 92, kSeBackward = 93, kSeRefused = 94, kSeWarned = 100;
constexpr std::string_view kItemFolder = "gameplay\\PlayItem\\item\\";
constexpr std::string_view kItemPicture = "gameplay\\PlayItem\\item\\Item%d.png";
/// What the window of a place without a player shows.
constexpr int kNoWindow = -1;

void PlaySound(int effect) {
    CSoundEffectMgr::Get().PlaySE(effect);
}

}  // namespace

// Kind 0 is in neither this range nor that of the self items, which lets 0 stand for no item in
// m_attack, m_self and m_byPendingItem.
bool MatchItem::IsAttack(uint8_t kind) {
    return kind >= kFirstAttack && kind <= kLastAttack;
}

bool MatchItem::IsSelfItem(uint8_t kind) {
    return kind >= kShield && kind <= kOwnBoard;
}

bool MatchItem::CatchesAttacks(uint8_t kind) {
    return kind == kShield || kind == kPassOn || kind == kSendBack;
}

// With six bits for the kind, byte 76 is slot 1 and kind 12, a shield for oneself, and is
// accepted; byte 67 is slot 1 and kind 3, an attack in the self slot, and gives none. Byte 0 gives
// none as well.
std::optional<size_t> MatchItem::SlotOf(uint8_t item) {
    const size_t slot = item / RoomItemTable::kKindsPerSlot;
    const auto kind = static_cast<uint8_t>(item % RoomItemTable::kKindsPerSlot);
    if (slot == kSelf ? IsSelfItem(kind) : slot < CBoardItems::kSlotCount && IsAttack(kind)) return slot;
    return std::nullopt;
}

std::optional<RoomItemTable> ReadItemTable(ByteView bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const size_t rows = bytes[0], columns = bytes[1];
    // The first test keeps the subtraction from wrapping below zero. A table of 4 rows and 10
    // columns needs 42 bytes in all; further bytes are ignored.
    if (bytes.size() - 2 < rows * columns) return std::nullopt;
    RoomItemTable table{.rowLength = static_cast<uint8_t>(columns)};
    // A byte that doesn't fit its slot becomes 0 and is not dropped, because dropping it would
    // shift every later item to a wrong column or row.
    for (const uint8_t item : bytes.subspan(2, rows * columns))
        table.items.push_back(MatchItem::SlotOf(item) ? item : 0);
    return table;
}

CMatchItems::CMatchItems(CPlayScreen& screen, CMatchShowEffects& showEffects)
    : CUiComponent(screen), m_screen(screen), m_showEffects(showEffects), m_avatars(screen) {
    m_itemWindows = FindAll("item%d", static_cast<int>(kSeatCount));
    m_timerBars = {Find<CCtlProgressBar>("itemtimer_progress"), Find<CCtlProgressBar>("itemtimer_progress1")};
    SetTimerBars(kSelfItemMs, 0);
    // Both bars run; the layout has the timer in one form beside a tilted board and in another elsewhere.
    if (CClientConfig::Get().GetNoteDirection() == NoteDirection::Tilted)
        for (const char* name : {"ItemTimer1", "ItemTimer2", "itemtimer_progress"}) HideCtrl(name);
    else
        for (const char* name : {"TimeBack1", "TimeBack2", "itemtimer_progress1"}) HideCtrl(name);
    ShowItems();
    OnMessage(this, &CMatchItems::OnUsed);
    OnMessage(this, &CMatchItems::OnHit);
    OnMessage(this, &CMatchItems::OnEnded);
}

void CMatchItems::LoadPictures() {
    CUIPicMgr::Get().LoadPics(kItemFolder);
}

void CMatchItems::AttachBoard(CNotesShow& board, size_t round) {
    // The board is not owned, so it has to outlive its use here or be replaced by the next round's
    // call.
    m_pBoard = &board;
    m_nRound = round;
    Listen(board.Engine().Events().OnMark(NoteMarkKind::A), [this](int number) { OnItemNote(number); });
    // The items are there to be used once the round's intro is over, which its start is here.
    for (size_t slot = 0; slot < CBoardItems::kSlotCount; ++slot) board.Engine().EnableItemSlot(slot, true);
}

bool CMatchItems::IsPlaying() const {
    return m_screen.Phase() == PlayPhase::Playing;
}

void CMatchItems::OnItemNote(int number) {
    const int place = m_screen.PlaceOfSlot(m_screen.OwnSlot());
    // The negative cases must go before the casts below, which would turn -1 into a huge index.
    if (!m_pBoard || place < 0 || number < 0) return;
    m_pBoard->Engine().PickItem(static_cast<size_t>(place), static_cast<size_t>(number), m_nRound);
}

bool CMatchItems::UseAnyItem() {
    for (size_t slot = 0; slot < CBoardItems::kSlotCount; ++slot) {
        // A slot that is empty or refused doesn't end the search; the next one is tried.
        if (UseItem(slot)) return true;
    }
    return false;
}

bool CMatchItems::UseItem(size_t slot) {
    if (!IsPlaying() || m_screen.IsSpectating() || !m_pBoard || slot >= CBoardItems::kSlotCount) return false;
    const uint8_t own = m_screen.OwnSlot();
    CNewNote& engine = m_pBoard->Engine();
    if (slot == MatchItem::kSelf) {
        // Tested before TakeItem, so a refused item stays in its slot for later.
        if (m_self[own] != 0) {
            PlaySound(kSeRefused);
            return false;
        }
        const uint8_t kind = engine.TakeItem(slot);
        if (kind == 0) return false;
        Send(ItemUseReq{own, own, kind, 0});
        PlaySound(kSeSelf);
        m_avatars.Show(own, kind);
        // Set here because OnUsed passes over the own seat. It must also be set before Catch
        // below, which reads it to choose what to do with the attack.
        m_self[own] = kind;
        SetTimerBars(kSelfItemMs, kSelfItemMs);
        // The time doubles as the sign that a self item is in force: zero means none, and
        // StepSelfItem sets it back to zero.
        m_nSelfItemTime = LocalTime().Now();
        ShowItems();
        m_showEffects.PlaySelfItem(kind, CClientConfig::Get().GetNoteDirection(), OwnDancerPlace());
        // A catching item used during the warning still stops the attack. Clearing the pending
        // kind keeps StepPending from letting it strike afterwards.
        if (m_byPendingItem != 0 && MatchItem::CatchesAttacks(kind)) {
            m_pBoard->StopNoteBlink();
            const uint8_t pending = std::exchange(m_byPendingItem, 0);
            Catch(pending, m_byPendingAttacker);
        }
        // Of the self items only this one acts on the board; StepSelfItem takes the effect off
        // again.
        if (kind == MatchItem::kOwnBoard) m_pBoard->ApplyItemEffect(kind);
        return true;
    }
    const int place = m_screen.PlaceOfSlot(own);
    // Places count from 0 at the leader: from place 2 forward aims at 1 and backward at 3, while
    // from place 0 forward asks for -1, which finds nobody.
    const std::optional<uint8_t> target = SlotAtPlace(slot == MatchItem::kForward ? place - 1 : place + 1);
    if (target && m_attack[*target] != 0) {
        PlaySound(kSeRefused);
        return false;
    }
    const uint8_t kind = engine.TakeItem(slot);
    if (kind == 0) return false;
    // Ahead of the leader and behind the last there is nobody: the item is spent.
    if (!target) return true;
    // Only the request goes out here. The target's entry in m_attack changes when OnHit reports
    // that the attack has struck.
    Send(ItemUseReq{own, *target, kind, 0});
    PlaySound(slot == MatchItem::kForward ? kSeForward : kSeBackward);
    return true;
}

// A shield only reports the catch. Passing on sends the attack to the player one place ahead, or
// nowhere for the leader, and sending back returns it to the attacker. Both set the last field to
// 1, which OnUsed tests, so an attack can't be bounced to and fro.
void CMatchItems::Catch(uint8_t kind, uint8_t attacker) {
    const uint8_t own = m_screen.OwnSlot();
    Send(ItemCaughtReq{});
    if (m_self[own] == MatchItem::kPassOn) {
        if (const std::optional<uint8_t> ahead = SlotAtPlace(m_screen.PlaceOfSlot(own) - 1))
            Send(ItemUseReq{own, *ahead, kind, 1});
    } else if (m_self[own] == MatchItem::kSendBack && attacker < kSeatCount) {
        Send(ItemUseReq{own, attacker, kind, 1});
    }
}

void CMatchItems::OnUsed(const ItemUseNotice& used) {
    if (!IsPlaying()) return;
    const uint8_t own = m_screen.OwnSlot();
    if (MatchItem::IsSelfItem(used.kind)) {
        // The own seat is left out because UseItem has already recorded its item.
        if (used.user < kSeatCount && used.user != own) m_self[used.user] = used.kind;
        return ShowItems();
    }
    if (!MatchItem::IsAttack(used.kind) || used.target != own || m_screen.IsSpectating() || !m_pBoard) return;
    // An attack that has been passed on is not caught a second time.
    if (MatchItem::CatchesAttacks(m_self[own]) && used.passedOn == 0) return Catch(used.kind, used.user);
    m_pBoard->StartNoteBlink();
    // The attack only waits here; StepPending makes it strike after the warning unless UseItem
    // catches it first. The attacker and the passed-on mark are kept for the report that goes out
    // then.
    m_byPendingItem = used.kind;
    m_nPendingItemTime = LocalTime().Now();
    m_byPendingAttacker = used.user;
    m_byPendingReflected = used.passedOn;
    PlaySound(kSeWarned);
}

void CMatchItems::OnHit(const ItemHitNotice& hit) {
    if (!IsPlaying() || hit.target >= kSeatCount) return;
    // The own attack has struck home: its victim's face shows it. The kind picks the face and the reaction, so
    // only an item's kind may.
    const bool item = MatchItem::IsAttack(hit.kind) || MatchItem::IsSelfItem(hit.kind);
    if (item && hit.user == m_screen.OwnSlot() && !m_screen.IsSpectating() && hit.passedOn == 0)
        m_avatars.Show(hit.target, hit.kind);
    // The own seat's attack was entered by StepPending when it struck, so only the other seats are
    // recorded below.
    if (hit.target == m_screen.OwnSlot()) return;
    if (MatchItem::IsAttack(hit.kind) && m_screen.Cast() && m_screen.Cast()->DancerOfSlot(hit.target))
        m_attack[hit.target] = hit.kind;
    ShowItems();
}

void CMatchItems::OnEnded(const ItemEndNotice& ended) {
    if (!IsPlaying() || ended.slot >= kSeatCount || ended.slot == m_screen.OwnSlot()) return;
    if (MatchItem::IsAttack(ended.kind)) m_attack[ended.slot] = 0;
    else if (MatchItem::IsSelfItem(ended.kind)) m_self[ended.slot] = 0;
    ShowItems();
}

// Counts judgements only while an attack acts on the own board; StepAttack turns the two counts
// into the percentage it reports.
void CMatchItems::OnJudge(bool good) {
    if (m_nAttackEffectTime == 0) return;
    ++m_nAffectedJudgeCount;
    m_nAffectedGoodCount += good;
}

void CMatchItems::OnRoundChange() {
    SetTimerBars(kSelfItemMs, 0);
    HideCtrl("TimeBack2");
}

void CMatchItems::Update() {
    if (m_screen.Phase() == PlayPhase::Over) HideCtrl("itemtimer");
    if (!IsPlaying()) return;
    // The places change with the scores.
    ShowItems();
    if (m_screen.IsSpectating()) return;
    if (m_nSelfItemTime != 0) m_showEffects.Follow(OwnDancerPlace());
    // All three steps share one reading of the clock. An attack that StepPending starts in this
    // frame then has an elapsed time of exactly 0 in StepAttack.
    const uint32_t now = LocalTime().Now();
    StepPending(now);
    StepAttack(now);
    StepSelfItem(now);
}

void CMatchItems::StepPending(uint32_t now) {
    // The unsigned difference stays right even if the clock wraps round between the two readings.
    if (m_byPendingItem == 0 || now - m_nPendingItemTime < kWarningMs || !m_pBoard) return;
    const uint8_t own = m_screen.OwnSlot();
    const uint8_t kind = std::exchange(m_byPendingItem, 0);
    m_pBoard->StopNoteBlink();
    m_attack[own] = kind;
    m_nAttackEffectTime = now;
    // Has to go out before the attacker is reset to kNoPlace further down.
    Send(ItemHitReq{m_byPendingAttacker, own, kind, m_byPendingReflected});
    m_pBoard->ApplyItemEffect(kind);
    SetTimerBars(kAttackMs, kAttackMs);
    m_nAffectedJudgeCount = m_nAffectedGoodCount = 0;
    m_byPendingAttacker = kNoPlace;
    ShowItems();
}

void CMatchItems::StepAttack(uint32_t now) {
    const uint8_t own = m_screen.OwnSlot();
    if (m_nAttackEffectTime == 0 || !m_pBoard) return;
    const uint32_t elapsed = now - m_nAttackEffectTime;
    if (elapsed < kAttackMs) {
        if (m_self[own] == 0) SetTimerBars(kAttackMs, static_cast<int>(kAttackMs - elapsed));
        return;
    }
    const uint8_t kind = std::exchange(m_attack[own], 0);
    m_pBoard->ClearItemEffect(kind);
    // Seven good judgements out of nine give 700 / 9 = 77. With no judgements the result is 0,
    // which avoids a division by zero, and the range of 0 to 100 fits the byte that is sent.
    const int32_t percent = m_nAffectedJudgeCount > 0 ? m_nAffectedGoodCount * 100 / m_nAffectedJudgeCount : 0;
    Send(ItemEndReq{own, kind, static_cast<uint8_t>(percent)});
    // Zero marks the attack as over, so OnJudge stops counting and this step returns early from
    // the next frame on.
    m_nAttackEffectTime = 0;
    ShowItems();
}

void CMatchItems::StepSelfItem(uint32_t now) {
    const uint8_t own = m_screen.OwnSlot();
    if (m_nSelfItemTime == 0 || !m_pBoard) return;
    const uint32_t elapsed = now - m_nSelfItemTime;
    if (elapsed < kSelfItemMs) {
        if (m_nAttackEffectTime == 0) SetTimerBars(kSelfItemMs, static_cast<int>(kSelfItemMs - elapsed));
        return;
    }
    // The seat is cleared before ShowItems runs, so the place's window falls back to an attack
    // still in force, or to kind 0.
    const uint8_t kind = std::exchange(m_self[own], 0);
    if (kind == MatchItem::kOwnBoard) m_pBoard->ClearItemEffect(kind);
    Send(ItemEndReq{own, kind, 0});
    m_nSelfItemTime = 0;
    ShowItems();
    m_showEffects.Stop();
}

Vec3 CMatchItems::OwnDancerPlace() {
    const CStageDancer* own = m_screen.OwnDancer();
    return own ? own->m_vBasePos + own->m_vOffset : Vec3{};
}

std::optional<uint8_t> CMatchItems::SlotAtPlace(int place) const {
    // The test of place keeps a request for -1 from matching a seat that has no place in the
    // standings.
    for (uint8_t slot = 0; slot < kSeatCount && place >= 0; ++slot) {
        if (m_screen.PlaceOfSlot(slot) == place) return slot;
    }
    return std::nullopt;
}

void CMatchItems::SetTimerBars(int range, int value) {
    for (const auto& bar : m_timerBars) {
        bar.With([&](CCtlProgressBar& timer) {
            timer.SetRange(0, range);
            timer.SetPos(value);
        });
    }
}

void CMatchItems::ShowItems() {
    for (size_t place = 0; place < m_itemWindows.size(); ++place) {
        const std::optional<uint8_t> slot = SlotAtPlace(static_cast<int>(place));
        const int kind = !slot ? kNoWindow : m_self[*slot] != 0 ? m_self[*slot] : m_attack[*slot];
        // Update calls this every frame, so a window is touched only when its kind changes. The
        // entries start empty, which differs even from kNoWindow, and so the first call sets up
        // every window, including those to be hidden.
        if (std::exchange(m_shownKinds[place], kind) == std::optional(kind)) continue;
        if (slot) m_itemWindows[place].SetPicture(Format(kItemPicture, kind));
        m_itemWindows[place].SetVisible(slot.has_value());
    }
}
