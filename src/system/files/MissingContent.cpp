/*
 * Logs one warning per call, indexing the kind's word by its Content value.
 */
#include "system/files/MissingContent.h"

#include "base/Log.h"

void ReportMissing(Content kind, std::string_view name) {
    constexpr const char* kKindNames[] = {"file", "picture", "control"};
    LogWarning("ReportMissing", "missing %s %s", kKindNames[static_cast<size_t>(kind)], name);
}
