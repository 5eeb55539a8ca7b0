#pragma once

#include <functional>
#include <string>

class CUiScope;

/// What a screen does with what the player card asks of it.
struct CardHandling {
    /// Starts a whisper to the nickname; nothing when null.
    std::function<void(const std::string&)> whisper;
    /// Writes to the nickname; the mail dialog when null. The waiting rooms refuse.
    std::function<void(const std::string&)> mail;
    /// Shows the card of the own student whom the card's student menu chose; nothing when null.
    std::function<void(const std::string&)> studentInfo;
};

/// Opens the card on `name` in `screen`'s dialogs and, once it has closed, does what it was closed for. The gender is
/// the one the screen knows, or 1.
void OpenPlayerCard(CUiScope& screen, const std::string& name, uint8_t gender, CardHandling handling = {});
/// The own card.
void OpenOwnCard(CUiScope& screen, CardHandling handling = {});
/// The community hall's way with its cards: the own card's student menu replaces the card with the chosen student's,
/// which `handling` serves as well.
CardHandling WithStudentCards(CUiScope& screen, CardHandling handling);
/// The cached gender, or 1 for a player the client does not know.
uint8_t KnownGenderOf(const std::string& name);
