#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/Log.h"

/// What the log's header says of the machine.
struct MachineDescription {
    std::string os;
    uint64_t totalMemory = 0;
    uint64_t availableMemory = 0;
    std::string cpuFamily;
    std::string cpuVendor;
    std::string cpuFeatures;
    int clockMhz = 0;
};

/// The log as an XML file, flushed after every event. A file that cannot be opened is silently not written.
class CLogXml final : public ILogTarget {
public:
    CLogXml(const std::filesystem::path& file, LogLevel level, const MachineDescription& machine);
    ~CLogXml() override;

    void WriteEvent(const LogEvent& event) override;

private:
    void Write(std::string_view text);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file;
};
