#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// One argument of Format, with its type remembered.
struct FormatArg {
    enum class Kind { Int, Long, Unsigned, Real, Text };

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T value)
        : kind(KindOf<T>()), integer(static_cast<int64_t>(value)) {}
    FormatArg(double value) : kind(Kind::Real), real(value) {}
    FormatArg(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArg(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatArg(const char* value) : kind(Kind::Text), text(value ? value : "") {}

    template <class T>
    static constexpr Kind KindOf() {
        if (std::is_unsigned_v<T> && sizeof(T) == sizeof(uint32_t)) return Kind::Unsigned;
        return sizeof(T) > sizeof(int) ? Kind::Long : Kind::Int;
    }

    Kind kind;
    int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args);

/// printf that knows its arguments' types: `%s` takes any string, `%d` any integer or enum. A format that does not fit
/// its arguments comes back as it is. Text from outside is an argument, never the format.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return FormatList(format, {FormatArg(args)...});
}

/// For a value in the query of a web address: every byte but letters, digits and `-._~` becomes `%XX`, so that the
/// value cannot end itself or add parameters.
std::string EscapeQueryValue(std::string_view value);
