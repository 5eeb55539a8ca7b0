#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writing a letter, wherever it is written: the mailbox and the roommate board share its paper, its checks and the
// answers to it.

/// The letter paper that the own player has in effect, 0 to 16; plain paper (0) while the item bag is empty.
uint8_t OwnLetterPaper();

/// A letter as it may go: the title and content through the word filter, or why it may not.
struct CheckedLetter {
    std::string_view refusal;  ///< Empty if it may be sent.
    std::string title, content;
};
CheckedLetter CheckLetter(std::string_view receiver, std::string_view title, std::string_view content);

/// Sends a checked letter on that paper and asks for the own record, which the postage changes.
void SendLetter(std::string_view receiver, const CheckedLetter& letter, uint8_t paper);

/// Tells the answer to a letter sent; the codes that it does not know pass in silence.
void ShowLetterResult(int32_t result);
