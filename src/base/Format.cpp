/*
 * Formats printf-style text through fmt from arguments that carry their types, and percent-encodes
 * query values byte by byte.
 */
#include "base/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) {
        switch (arg.kind) {
        // Integers travel as int64_t and are narrowed back here, because the width shows in the
        // output: -1 from an int prints with `%x` as ffffffff, not as sixteen digits.
        case FormatArg::Kind::Int: store.push_back(static_cast<int>(arg.integer)); break;
        case FormatArg::Kind::Unsigned: store.push_back(static_cast<unsigned>(arg.integer)); break;
        case FormatArg::Kind::Long: store.push_back(static_cast<long long>(arg.integer)); break;
        case FormatArg::Kind::Real: store.push_back(arg.real); break;
        case FormatArg::Kind::Text: store.push_back(fmt::string_view(arg.text.data(), arg.text.size())); break;
        }
    }
    try {
        return fmt::vsprintf(fmt::string_view(format.data(), format.size()), fmt::printf_args(store));
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

std::string EscapeQueryValue(std::string_view value) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : value) {
        if (kPlain.find(c) != std::string_view::npos) {
            escaped += c;
            continue;
        }
        // A char may be signed, and a negative one would give a wrong index into kHex. Byte 0xD6
        // becomes `%D6`.
        const auto byte = static_cast<unsigned char>(c);
        escaped += '%';
        escaped += kHex[byte >> 4];
        escaped += kHex[byte & 0xF];
    }
    return escaped;
}
