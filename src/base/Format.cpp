#include "base/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

std::string FormatList(std::string_view format, std::initializer_list<FormatArg> args) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArg& arg : args) {
        switch (arg.kind) {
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
