#pragma once

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "base/Format.h"
#include "base/Singleton.h"

enum class LogSeverity { Information, Warning, Error };

/// How much a target writes.
enum class LogLevel { Easy, Normal, Nerve };

/// Where an event arose. Made from the qualified function name; the file and line are the caller's.
struct LogSite {
    LogSite(const char* function, const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : function(function), file(file), line(line) {}

    const char* function;
    const char* file;
    int line;
};

struct LogEvent {
    int id;  ///< Counts every event of the run, written or not.
    LogSeverity severity;
    LogSite site;
    std::string_view message;
};

class ILogTarget {
public:
    explicit ILogTarget(LogLevel level) : m_level(level) {}
    virtual ~ILogTarget() = default;

    /// Called on the thread that logs, one event at a time. Must not log.
    virtual void WriteEvent(const LogEvent& event) = 0;
    bool Accepts(LogSeverity severity) const { return static_cast<int>(severity) + static_cast<int>(m_level) > 1; }

private:
    LogLevel m_level;
};

/// Hands events to its targets. Any thread may log.
class CLogger : public CSingleton<CLogger> {
public:
    void AddTarget(std::unique_ptr<ILogTarget> target);
    void Log(LogSeverity severity, const LogSite& site, std::string_view message);

private:
    std::mutex m_mutex;
    std::vector<std::unique_ptr<ILogTarget>> m_targets;
    int m_nEventCount = 0;
};

/// Logs through the logger; while there is none, errors go to standard error.
void WriteLog(LogSeverity severity, const LogSite& site, std::string_view message);

template <class... Args>
void LogInfo(const LogSite& site, std::string_view format, const Args&... args) {
    WriteLog(LogSeverity::Information, site, Format(format, args...));
}

template <class... Args>
void LogWarning(const LogSite& site, std::string_view format, const Args&... args) {
    WriteLog(LogSeverity::Warning, site, Format(format, args...));
}

/// `LogError("CFoo::Load", "cannot open %s", name)`
template <class... Args>
void LogError(const LogSite& site, std::string_view format, const Args&... args) {
    WriteLog(LogSeverity::Error, site, Format(format, args...));
}
