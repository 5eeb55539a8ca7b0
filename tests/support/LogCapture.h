#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

/// Keeps the texts of what is logged at `level` and above, while it is a target of a `CLogger`.
class CLogCapture final : public ILogTarget {
public:
    explicit CLogCapture(std::vector<std::string>& texts, LogLevel level = LogLevel::Normal)
        : ILogTarget(level), m_texts(texts) {}
    void WriteEvent(const LogEvent& event) override { m_texts.emplace_back(event.message); }

private:
    std::vector<std::string>& m_texts;
};
