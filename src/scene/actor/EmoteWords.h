#pragma once

#include <optional>
#include <string_view>

// Lines of chat to which the speaker's figure or pet reacts. The whole line must be the word, in any case. Any thread.

/// 0 to 7: the place of the gesture in the chat emote lists.
std::optional<size_t> FindChatEmote(std::string_view line, bool male);

/// What a pet with levels does for a word.
struct PetTrick {
    int action;
    std::optional<int> voice;
    bool withOwner = false;  ///< The owner plays their half of the same action.
};

struct PetCommand {
    std::optional<size_t> listIndex;  ///< For a pet with motion lists.
    int simpleAction;                 ///< For the few kinds that have only the basic actions.
    std::optional<PetTrick> trick;
};

std::optional<PetCommand> FindPetCommand(std::string_view line);
