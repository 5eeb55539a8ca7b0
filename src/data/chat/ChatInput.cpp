/*
 * Splits a typed line into its addressee and its words, limits how fast lines may follow each
 * other, and finds expression codes in text. ParseTarget and the flood checks serve the sending
 * side of CChatSysMgr. Chat and horn lines are checked apart, so neither uses up the other's wait.
 */
#include "data/chat/ChatInput.h"

#include <algorithm>

#include "base/Gbk.h"
#include "data/chat/Expressions.h"
#include "net/msg/Shapes.h"
#include "system/InstanceMgr.h"

AddressedLine ParseTarget(std::string_view text) {
    if (text.starts_with(kFamilyChatPrefix))
        return {ChatTargetKind::Family, "", std::string(text.substr(kFamilyChatPrefix.size()))};

    // A name may itself hold "] ", so the last one that a name can reach is its end.
    constexpr std::string_view kNameEnd = "] ";
    // In "[Al] hi" the end is found at 3, so the name is "Al" and the words start at 5. An end
    // below 2 means no match or an empty name, as in "[] hi", and the text stays a normal line.
    size_t end = 0;
    for (size_t at = 0; text.starts_with('[') && (at = Gbk::Find(text, kNameEnd, at)) <= kMaxNicknameBytes + 1; ++at)
        end = at;
    if (end < 2) return {ChatTargetKind::Normal, "", std::string(text)};
    return {ChatTargetKind::Whisper, std::string(text.substr(1, end - 1)),
            std::string(text.substr(end + kNameEnd.size()))};
}

FloodVerdict CFloodCheck::Check(std::string_view line, uint32_t now) {
    const bool repeated = line == m_strLast;
    // The unsigned difference stays right when the clock wraps. A refused line changes nothing, so
    // trying again does not lengthen the wait.
    if (now - m_nLastTime < (repeated ? m_nSameLineMs : m_nAnyLineMs))
        return repeated ? FloodVerdict::Repeated : FloodVerdict::TooFast;
    m_strLast = line;
    m_nLastTime = now;
    return FloodVerdict::Allowed;
}

CChatInput::CChatInput() {
    Ctl2D::SetExpressionFinder(this);
}
CChatInput::~CChatInput() {
    Ctl2D::SetExpressionFinder(nullptr);
}

FloodVerdict CChatInput::CheckFlood(std::string_view line) {
    return m_chat.Check(line, LocalTime().Now());
}
FloodVerdict CChatInput::CheckHornFlood(std::string_view line) {
    return m_horn.Check(line, LocalTime().Now());
}

std::vector<Ctl2D::InlineElement> CChatInput::FindExpressionCodes(std::string_view text) const {
    constexpr uint32_t kFrameMs = 200;
    // Places found in this copy are returned as places in `text`, so the change of case must keep
    // the byte positions.
    const std::string upper = Gbk::ToUpper(text);
    std::vector<Ctl2D::InlineElement> found;
    for (size_t at = 0; (at = Gbk::Find(upper, '/', at)) != Gbk::npos; ++at) {
        for (int index = 0; index < kExpressionCount; ++index) {
            const std::string_view code = GetExpressionCode(index);
            if (upper.compare(at, code.size(), code) == 0)
                found.push_back({ExpressionAnimation(index), at, code.size(), kFrameMs});
        }
    }
    return found;
}
