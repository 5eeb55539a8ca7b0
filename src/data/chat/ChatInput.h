#pragma once

#include "2DControl/text/InlineText.h"
#include "base/Singleton.h"

constexpr std::string_view kFamilyChatPrefix = "/家族 ";

enum class ChatTargetKind : uint8_t { Normal, Whisper, Family };

struct AddressedLine {
    ChatTargetKind kind = ChatTargetKind::Normal;
    std::string target;  ///< Of a whisper.
    std::string line;
};

/// Takes the family prefix, or a whisper's "[name] ", off a typed line.
AddressedLine ParseTarget(std::string_view text);
inline std::string WhisperPrefix(const std::string& name) {
    return "[" + name + "] ";
}

enum class FloodVerdict { Allowed, TooFast, Repeated };

/// Keeps a player from sending too fast, and from repeating a line.
class CFloodCheck {
public:
    CFloodCheck(uint32_t anyLineMs, uint32_t sameLineMs) : m_nAnyLineMs(anyLineMs), m_nSameLineMs(sameLineMs) {}

    /// Remembers a line that it allows.
    FloodVerdict Check(std::string_view line, uint32_t now);

private:
    uint32_t m_nAnyLineMs, m_nSameLineMs;
    std::string m_strLast;
    uint32_t m_nLastTime = 0;
};

/// The flood limits, and the finder of expression codes for every control that shows them. Main thread; any thread
/// may find codes.
class CChatInput final : public CSingleton<CChatInput>, public Ctl2D::IExpressionFinder {
public:
    CChatInput();
    ~CChatInput();

    FloodVerdict CheckFlood(std::string_view line);
    FloodVerdict CheckHornFlood(std::string_view line);
    /// A code's letters match in either case.
    std::vector<Ctl2D::InlineElement> FindExpressionCodes(std::string_view text) const override;

private:
    CFloodCheck m_chat{1000, 3000};
    CFloodCheck m_horn{3000, 5000};
};
