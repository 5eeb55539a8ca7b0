#pragma once

#include <optional>
#include <string>

// The small pictures that a code such as "/GO" stands for in chat.

constexpr int kExpressionCount = 48;
constexpr int kMonkeySets = 4;
constexpr int kExpressionsPerSet = 6;

/// Empty for an index outside the table.
std::string_view GetExpressionCode(int index);
/// In the folder "Expressions\".
std::string ExpressionAnimation(int index);

enum class ExpressionKind { Normal, Monkey, Pomelle };

struct ExpressionChoice {
    ExpressionKind kind = ExpressionKind::Normal;
    int item = 0;  ///< A row of the table, or a place in its set.
    int set = 0;   ///< Of a Monkey expression.

    std::string Code() const;
};

/// The Monkey or Pomelle expression whose code is the whole line.
std::optional<ExpressionChoice> MatchSpecialCode(std::string_view line);
