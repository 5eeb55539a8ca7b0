/*
 * Cuts an error's text between characters, logs it and throws that same text.
 */
#include "base/Error.h"

#include "base/Gbk.h"

void ThrowErrorText(const LogSite& site, std::string_view message) {
    constexpr size_t kMaxMessageBytes = 511;
    const std::string text(Gbk::Cut(message, kMaxMessageBytes));
    WriteLog(LogSeverity::Error, site, text);
    throw CQelException(text);
}
