/*
 * Gathers the machine's description from uname and two /proc files. ReadFacts turns each file into
 * a map of names and values, and DescribeMachine picks its entries from there.
 */
#include "platform/Machine.h"

#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "base/Gbk.h"

namespace {

using Facts = std::map<std::string, std::string>;

/// The "name: value" lines of a file, up to its first empty line.
Facts ReadFacts(const char* path) {
    Facts facts;
    std::ifstream file(path);
    // A file that cannot be opened gives an empty map. Stopping at the empty line keeps
    // /proc/cpuinfo to its first processor.
    for (std::string line; std::getline(file, line) && !line.empty();) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        // emplace keeps the first value if a name comes twice.
        facts.emplace(Gbk::Trim(line.substr(0, colon)), Gbk::FromUtf8(Gbk::Trim(line.substr(colon + 1))));
    }
    return facts;
}

std::string OrUnknown(const std::string& text) {
    return text.empty() ? "Unknown" : text;
}

std::string OsText() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return Format("%s %s (%s) [%s]", name.sysname, name.release, name.machine, name.version);
}

std::string FeatureText(std::string_view flagList) {
    constexpr std::pair<std::string_view, std::string_view> kFeatures[] = {
        {"mmx", " MMX "},     {"mmxext", " MMX2 "},     {"sse", " SSE "}, {"sse2", " SSE2 "},
        {"3dnow", " 3DNow "}, {"3dnowext", " E3DNow "}, {"ht", " HTT"},
    };
    const auto flags = Gbk::Tokens(flagList);
    std::string text;
    for (const auto& [flag, name] : kFeatures) {
        // Compares whole tokens, so "sse2" alone does not also report SSE.
        if (std::find(flags.begin(), flags.end(), flag) != flags.end()) text += name;
    }
    return text;
}

uint64_t BytesOf(std::string_view kilobytes) {
    // Negative counts become 0. The 64-bit factor keeps large sizes from overflowing: 8000000 kB
    // is 8192000000 bytes.
    return uint64_t{1024} * std::max(LeadingInt(kilobytes), 0);
}

}  // namespace

MachineDescription DescribeMachine() {
    // Not const, because operator[] adds an empty string for a missing name, which OrUnknown then
    // turns into "Unknown".
    Facts memory = ReadFacts("/proc/meminfo");
    Facts cpu = ReadFacts("/proc/cpuinfo");
    return {.os = OsText(),
            .totalMemory = BytesOf(memory["MemTotal"]),
            .availableMemory = BytesOf(memory["MemAvailable"]),
            .cpuFamily = OrUnknown(cpu["model name"]),
            .cpuVendor = OrUnknown(cpu["vendor_id"]),
            .cpuFeatures = FeatureText(cpu["flags"]),
            .clockMhz = LeadingInt(cpu["cpu MHz"])};
}
