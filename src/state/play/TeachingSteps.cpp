/*
 * Parses tutorial text into instructions sorted by measure, and looks up the one in force at a
 * given measure. The lookup is a binary search, so it needs the order that the reader establishes.
 */
#include "state/play/TeachingSteps.h"

#include <algorithm>
#include <charconv>

#include "base/Gbk.h"
#include "base/Log.h"

std::vector<TeachingStep> ReadTeachingSteps(std::string_view text) {
    std::vector<TeachingStep> steps;
    for (const std::string_view line : Gbk::Lines(text)) {
        TeachingStep step;
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), step.measure);
        const size_t textStart = line.find_first_not_of(" \t", static_cast<size_t>(end - line.data()));
        // The end test comes first, because end may point past the line's last character and must
        // not be read there.
        const bool separated = end != line.data() + line.size() && (*end == ' ' || *end == '\t');
        if (error != std::errc{} || step.measure < 0 || !separated || textStart == std::string_view::npos) {
            if (!line.empty()) LogWarning("ReadTeachingSteps", "not an instruction: %s", line);
            continue;
        }
        step.text = line.substr(textStart);
        steps.push_back(std::move(step));
    }
    std::ranges::stable_sort(steps, {}, &TeachingStep::measure);
    return steps;
}

std::optional<size_t> TeachingStepAt(std::span<const TeachingStep> steps, int measure) {
    // Finds the first later instruction and steps back one. With measures 0, 4, 4 and 8, measure 5
    // gives index 2.
    const auto after = std::ranges::upper_bound(steps, measure, {}, &TeachingStep::measure);
    if (after == steps.begin()) return std::nullopt;
    return static_cast<size_t>(after - steps.begin() - 1);
}
