#pragma once

#include <vector>

/// An argument of a script function: a boolean or a number.
struct ScriptArg {
    ScriptArg(bool flag) : value(flag), isFlag(true) {}
    template <class Number>
    ScriptArg(Number number) : value(static_cast<double>(number)) {}

    double value;
    bool isFlag = false;
};

using ScriptCallArgs = std::vector<ScriptArg>;

/// A script's value, read both ways.
struct ScriptValue {
    double number = 0;
    bool truth = false;

    /// Both stay inside an int; what is no number gives 0.
    int Truncated() const;
    int Rounded() const;
};

/// All zero if the call failed.
struct ScriptResult {
    bool succeeded = false;
    ScriptValue first, second;
};
