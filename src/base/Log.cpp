/*
 * Numbers each event and passes it to the targets that accept its severity, under one mutex, so
 * targets see events singly and in id order.
 */
#include "base/Log.h"

#include <cstdio>

#include "base/Gbk.h"

void CLogger::AddTarget(std::unique_ptr<ILogTarget> target) {
    const std::lock_guard lock(m_mutex);
    m_targets.push_back(std::move(target));
}

void CLogger::Log(LogSeverity severity, const LogSite& site, std::string_view message) {
    // Held while the targets write, so a target that logged would lock it twice.
    const std::lock_guard lock(m_mutex);
    const LogEvent event{m_nEventCount++, severity, site, message};
    for (const auto& target : m_targets) {
        if (target->Accepts(severity)) target->WriteEvent(event);
    }
}

void WriteLog(LogSeverity severity, const LogSite& site, std::string_view message) {
    if (CLogger* logger = CLogger::TryGet()) {
        logger->Log(severity, site, message);
    } else if (severity == LogSeverity::Error) {
        std::fprintf(stderr, "%s: %s\n", site.function, Gbk::ToUtf8(message).c_str());
    }
}
