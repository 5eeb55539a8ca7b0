#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "2DControl/controls/CtlProgressBar.h"
#include "2DControl/dialog/UiScope.h"
#include "base/Bytes.h"
#include "data/room/RoomNoteEvents.h"
#include "net/msg/PlayItems.h"
#include "net/msg/RoomTypes.h"
#include "state/play/MatchItemAvatars.h"

class CPlayScreen;
class CNotesShow;
class CMatchShowEffects;

/// The items of the item battle. A byte of the room's item table holds the slot that an item goes to in its high two
/// bits and the item's kind in the low six.
namespace MatchItem {
/// The board's item slots, `CBoardItems::kSlotCount` of them.
constexpr size_t kForward = 0, kSelf = 1, kBackward = 2;
/// Attacks are 1 to 11; the others are used on oneself.
constexpr uint8_t kFirstAttack = 1, kLastAttack = 11;
constexpr uint8_t kShield = 12, kPassOn = 13, kSendBack = 14, kOwnBoard = 15;
constexpr uint8_t kKindCount = 16;

bool IsAttack(uint8_t kind);
bool IsSelfItem(uint8_t kind);
/// Whether a self item catches the attacks that come while it is in force.
bool CatchesAttacks(uint8_t kind);
/// The slot of an item byte, and whether the kind belongs in it: attacks forward and backward, the others on oneself.
std::optional<size_t> SlotOf(uint8_t item);
}  // namespace MatchItem

/// A round's item table as the song of the round carries it: the number of rows (one for each place in the standings,
/// the leader's first), the number of columns (one for each item note of the chart), and the bytes row by row. None if
/// the bytes are fewer than that. A byte that names no item of its slot gives nothing.
std::optional<RoomItemTable> ReadItemTable(ByteView bytes);

/// The item battle on a match screen: the item notes give the player items by their place, the player uses them on
/// the players just ahead and just behind or on themselves, and what others use arrives as messages. An attack warns
/// for two seconds and then acts on the board for eight; an item on oneself lasts twenty, shown around the own dancer
/// on the screen's show effects.
class CMatchItems final : public CUiComponent {
public:
    static constexpr uint32_t kWarningMs = 2000, kAttackMs = 8000, kSelfItemMs = 20000;

    CMatchItems(CPlayScreen& screen, CMatchShowEffects& showEffects);
    /// The pictures of the sixteen kinds, with the layout.
    static void LoadPictures();

    /// A round's board: its item notes give items of round `round`'s table, and its slots take them.
    void AttachBoard(CNotesShow& board, size_t round);
    /// Space, or Enter on a mat: the first slot whose item can be used now, forward, self, backward.
    bool UseAnyItem();
    bool UseItem(size_t slot);
    /// A judgement of the own player; `good` for perfect and cool.
    void OnJudge(bool good);
    /// The next round: the timer bars start empty.
    void OnRoundChange();
    /// The stage has been set up: each player has a portrait for the items.
    void OnStageSet() { m_avatars.Seat(); }

private:
    void Update() override;
    bool IsPlaying() const;
    void OnItemNote(int number);
    void OnUsed(const ItemUseNotice& used);
    void OnHit(const ItemHitNotice& hit);
    void OnEnded(const ItemEndNotice& ended);
    /// A self item that catches attacks has caught one of `kind` from `attacker`.
    void Catch(uint8_t kind, uint8_t attacker);
    void StepPending(uint32_t now);
    void StepAttack(uint32_t now);
    void StepSelfItem(uint32_t now);
    /// The seat of the player at that place in the standings, if any.
    std::optional<uint8_t> SlotAtPlace(int place) const;
    void SetTimerBars(int range, int value);
    /// Each place's window shows the item on its player: the self item if one is in force, else the attack.
    void ShowItems();

    /// Where the own dancer stands, for the effects of a self item.
    Vec3 OwnDancerPlace();

    CPlayScreen& m_screen;
    CMatchShowEffects& m_showEffects;
    CMatchItemAvatars m_avatars;
    CNotesShow* m_pBoard = nullptr;
    size_t m_nRound = 0;
    std::array<uint8_t, kSeatCount> m_attack{}, m_self{};  ///< By seat: what acts on each player.
    uint8_t m_byPendingItem = 0;
    uint32_t m_nPendingItemTime = 0;
    uint8_t m_byPendingAttacker = kNoPlace;
    uint8_t m_byPendingReflected = 0;
    uint32_t m_nAttackEffectTime = 0, m_nSelfItemTime = 0;
    int32_t m_nAffectedJudgeCount = 0, m_nAffectedGoodCount = 0;

    std::vector<CtlHandle<>> m_itemWindows;                   ///< By place.
    std::array<std::optional<int>, kSeatCount> m_shownKinds;  ///< What each window shows: a kind, or -1 for no player.
    std::array<CtlHandle<Ctl2D::CCtlProgressBar>, 2> m_timerBars;
};
