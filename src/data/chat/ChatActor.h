#pragma once

#include <cstdint>
#include <string_view>

/// What chat needs of the figure that stands for a player in a room or a house.
class IChatActor {
public:
    virtual void ShowChatBubble(std::string_view text) = 0;
    virtual void DoChatEmote(std::string_view text) = 0;
    virtual void DoChatCommand(std::string_view text) = 0;
    /// Lets the player type into the figure's own bubble.
    virtual void FocusBubble() = 0;

    virtual bool IsActionLocked() const = 0;
    /// When the server last made the figure act, on the normal timer.
    virtual uint32_t GetLastActionTime() const = 0;

protected:
    ~IChatActor() = default;
};
