/*
 * Turns a script's double into an int, either cut toward zero or rounded with halves going away
 * from zero.
 */
#include "note/script/ScriptValue.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

int ToInt(double number) {
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

}  // namespace

int ScriptValue::Truncated() const {
    return ToInt(number);
}

int ScriptValue::Rounded() const {
    return ToInt(std::round(number));
}
