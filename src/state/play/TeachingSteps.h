#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One instruction of the tutorial, shown from the start of its measure until the next one's.
struct TeachingStep {
    int measure = 0;
    std::string text;
};

/// A tutorial chart's instructions: one a line, the measure in which it begins, blanks, then its text. Lines in any
/// other form are passed over; the instructions come in the order of their measures.
std::vector<TeachingStep> ReadTeachingSteps(std::string_view text);
/// The instruction that stands in `measure`: the last one to have begun by then.
std::optional<size_t> TeachingStepAt(std::span<const TeachingStep> steps, int measure);
