#pragma once

#include "2DControl/dialog/UiScope.h"
#include "net/msg/PlayerData.h"

/// What a pet of one of the talking kinds can be told to do: the actions that it has learned, of the menu's row
/// (0 alone, 1 with its owner), as their words.
std::vector<std::string_view> PetActionWords(int32_t kind, int32_t learned, int row);
/// The word of a talking pet's action; empty for a number that is none, or a pet that does not talk.
std::string_view PetActionWord(int32_t kind, size_t action);
/// The number of an action by its word; 12 for a word that the pet's kind does not know.
int32_t PetActionOf(int32_t kind, std::string_view word);

/// The menu that the own pet opens with a right click: a kind of action, then one that the pet has learned. The server
/// is asked to play it.
class CPetActionMenu final : public CUiComponent {
public:
    explicit CPetActionMenu(CUiScope& screen) : CUiComponent(screen) {}

    /// Only for the own pet, and only one of the talking kinds.
    void Open();

private:
    void OnPetActionKind(int row);
    void OnPetActionButton(int index);

    bool m_bBound = false;
};
