/*
 * Turns log events into a list of problems. CTarget picks them out and Add stores them, under a
 * mutex because events may come from any thread. Allowed content is sifted out in List, not in
 * Add, so AllowMissing also covers what was reported before it.
 */
#include "drive/Problems.h"

#include <fnmatch.h>

#include <algorithm>

#include "base/Gbk.h"

namespace {

std::string Comparable(std::string_view text) {
    // Makes patterns and messages alike: "UI/X.png" becomes "ui\x.png". The conversion comes last,
    // as the other steps work on GBK.
    return Gbk::ToUtf8(Gbk::ToLower(Gbk::Replace(text, "/", "\\")));
}

}  // namespace

class CProblems::CTarget final : public ILogTarget {
public:
    explicit CTarget(CProblems& problems) : ILogTarget(LogLevel::Normal), m_problems(problems) {}

    void WriteEvent(const LogEvent& event) override {
        // An error counts wherever it comes from. Other events count only if the function that
        // logs them is called ReportMissing, so that name must stay.
        if (event.severity == LogSeverity::Error) {
            m_problems.Add(Format("error in %s: %s", event.site.function, event.message), false);
        } else if (event.site.function == std::string_view("ReportMissing")) {
            m_problems.Add(std::string(event.message), true);
        }
    }

private:
    CProblems& m_problems;
};

std::unique_ptr<ILogTarget> CProblems::MakeLogTarget() {
    return std::make_unique<CTarget>(*this);
}

void CProblems::SetPlace(std::string place) {
    const std::lock_guard lock(m_mutex);
    m_strPlace = std::move(place);
}

void CProblems::AllowMissing(std::string_view pattern) {
    const std::lock_guard lock(m_mutex);
    // The pattern has to match the whole message, including the word "missing" at its start.
    m_allowed.push_back("missing " + Comparable(pattern));
}

void CProblems::Add(std::string text, bool missing) {
    const std::lock_guard lock(m_mutex);
    // A repeated problem is kept once, with the place where it first came up.
    const auto same = [&](const Problem& known) { return known.text == text; };
    if (std::none_of(m_problems.begin(), m_problems.end(), same)) {
        m_problems.push_back({m_strPlace, std::move(text), missing});
    }
}

bool CProblems::TakeErrors(std::string_view text) {
    const std::lock_guard lock(m_mutex);
    // The text includes the name of the function, so that can be matched too. Missing content is
    // not taken.
    return std::erase_if(m_problems, [&](const Problem& p) { return !p.missing && Gbk::Contains(p.text, text); }) > 0;
}

bool CProblems::IsAllowed(const Problem& problem) const {
    // The caller holds the mutex, which cannot be locked twice.
    const std::string text = Comparable(problem.text);
    return problem.missing && std::any_of(m_allowed.begin(), m_allowed.end(), [&](const std::string& pattern) {
               // FNM_NOESCAPE makes a backslash in a path an ordinary character.
               return fnmatch(pattern.c_str(), text.c_str(), FNM_NOESCAPE) == 0;
           });
}

std::vector<std::string> CProblems::List() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> lines;
    for (const Problem& problem : m_problems) {
        if (!IsAllowed(problem))
            lines.push_back(problem.place.empty() ? problem.text : problem.place + ": " + problem.text);
    }
    return lines;
}
