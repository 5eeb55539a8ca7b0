#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The mailbox's rules, apart from its controls.

/// The letter paper in effect (its item code, or kNoItem) as an index 0 to 16; 0 is plain paper.
uint8_t LetterPaperIndex(int32_t itemCode);
/// What a mail on that paper is sent with.
int32_t LetterPaperStyle(uint8_t index);

/// What the Accept and Refuse buttons answer.
enum class MailRequest { None, Bill, AnsweredBill, BreakUp, Couple, RingChange };
MailRequest RequestOfKind(uint8_t kind);

/// The requester's nickname, from the title of a couple or break-up request.
std::string RequesterOf(std::string_view title, MailRequest request);

/// Why a pet cannot have this name, or empty. `filtered` is the name as the word filter leaves it.
std::string_view PetNameRefusal(std::string_view typed, std::string_view filtered);

/// The notice after a bill has been paid: none for a loss of fame, whose box opens without a text.
std::string BillPaidText(int32_t fame);
