#pragma once

#include <array>

#include "2DControl/CtlHandle.h"
#include "dialog/card/CardPanel.h"

struct CMonsterBookEntry;
struct CPetInfo;

/// How many pips a monster's taming progress fills of six; at least one. A need below six still fills them by
/// points, one point a pip, rather than dividing by nothing.
int TamePipsOf(int points, int needed);
/// How far, in pixels, the hunt-point labels move left of where the layout puts them, for `points` of so many digits:
/// the current points and the slash, and the maximum.
struct HuntPointShift {
    float current, maximum;
};
HuntPointShift HuntPointShiftOf(int32_t points);
/// Whether a monster that the player already keeps as the pet `pet` may be tamed again for more carrying time.
bool MayExtendMonsterPet(const CPetInfo& pet);

/// The card's monster handbook ("btn_ec"): the player's hunt points against the next hunter title, and the 23 monsters
/// four at a time, each with its number, name, model and taming progress. A monster whose taming is full becomes a pet,
/// named by the player; one already kept gets more carrying time. While it is open the card beneath is disabled and its
/// figures hidden.
class CMonsterHandbookPanel final : public CCardPanel {
public:
    static constexpr int kCardsPerPage = 4;

    explicit CMonsterHandbookPanel(CPlayerInformationDlg& card) : CCardPanel(card) {}

    void Bind() override;
    void Show();
    void Hide();
    /// Fills the four cards from the monster at `start`.
    void ShowPage(int start);
    void ShowHuntPoints(int32_t points, int32_t maximum);
    int GetPageStart() const { return m_nPageStart; }

private:
    struct Card {
        bool newPet = false;  ///< Taming makes a new pet, which gets a name; else it extends a kept one's time.
    };

    void BindCards();
    void ShowCard(int card, const CMonsterBookEntry* entry);
    void ShowUnknown(int card);
    void ShowMonsterModel(int card, const CMonsterBookEntry& entry);
    void ShowTameSegments(int card, int points, int needed);
    void ShowMonsterNumbers(int card, int number);
    void SetCardState(int card, int state, std::string_view name);
    void OnCardTame(int card);
    void AskToTame();
    void Tame();
    void OnTameAnswer();

    int m_nPageStart = 0;
    int m_nChosenCard = 0;
    std::array<Card, kCardsPerPage> m_cards{};
    /// Where the layout puts the hunt-point labels, which move with the number of digits.
    Vec2 m_currentHome{}, m_slashHome{}, m_maximumHome{};
};
