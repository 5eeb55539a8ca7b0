#pragma once

#include <optional>
#include <stdexcept>

#include "base/Log.h"

/// A fatal error. Its text is GBK and fit to show to the player.
class CQelException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Bytes from a file or the server that are short or senseless. Not logged when thrown: whoever catches it knows the
/// file's name or the message's id.
class CBadInput : public CQelException {
public:
    using CQelException::CQelException;
};

[[noreturn]] void ThrowErrorText(const LogSite& site, std::string_view message);

/// Logs an Error event and throws CQelException: `ThrowError("CFoo::Load", "cannot open %s", name)`.
template <class... Args>
[[noreturn]] void ThrowError(const LogSite& site, std::string_view format, const Args&... args) {
    ThrowErrorText(site, Format(format, args...));
}

/// Throws CBadInput(reason) unless the input is sound.
inline void Require(bool sound, const char* reason) {
    if (!sound) throw CBadInput(reason);
}

/// A field that a record may end before, for a reader that needs it: throws CBadInput(reason) when the record ended
/// first, so that whoever reads it drops the message before anything changes.
template <class T>
const T& Required(const std::optional<T>& field, const char* reason) {
    Require(field.has_value(), reason);
    return *field;
}
