#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Log.h"

/// Collects what fails a run although play goes on: Error events, and content that was asked for and is missing.
/// Any thread.
class CProblems {
public:
    /// For the logger; this object must outlive it.
    std::unique_ptr<ILogTarget> MakeLogTarget();

    /// Goes in front of the problems from now on, such as a script's line.
    void SetPlace(std::string place);
    /// Content that is absent on purpose: "file DATAS\\UI\\x.png", "picture emblem\\*" or "control *Tip". Letter case
    /// does not matter.
    void AllowMissing(std::string_view pattern);
    /// Removes the errors that contain `text`; false if there was none.
    bool TakeErrors(std::string_view text);
    std::vector<std::string> List() const;

private:
    class CTarget;

    struct Problem {
        std::string place;
        std::string text;
        bool missing;
    };

    void Add(std::string text, bool missing);
    bool IsAllowed(const Problem& problem) const;

    mutable std::mutex m_mutex;
    std::string m_strPlace;
    std::vector<Problem> m_problems;
    std::vector<std::string> m_allowed;
};
