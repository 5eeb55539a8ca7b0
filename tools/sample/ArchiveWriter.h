#pragma once

#include <map>
#include <string>

#include "system/files/ArcFormat.h"

/// Where and how a member is stored.
struct MemberOptions {
    uint32_t dataFile = 0;
    uint32_t patch = 0;  ///< If not 0, the member goes into this patch file instead.
    bool enciphered = false;
};

/// Builds the archive that CArcFile reads.
class CArchiveWriter {
public:
    explicit CArchiveWriter(const ArcKeys& keys) : m_keys(keys) {}

    /// `name` is relative to the Datas folder, in any letter case. It replaces an earlier member of that name.
    void Add(std::string_view name, ByteView bytes, const MemberOptions& options = {});
    bool Contains(std::string_view name) const { return m_members.contains(Arc::NormaliseName(name)); }

    /// The index, data and patch files, by their names in the installation folder.
    std::map<std::string, Bytes> Build() const;

private:
    struct Member {
        Bytes stored;
        MemberOptions options;
    };

    ArcKeys m_keys;
    std::map<std::string, Member> m_members;
};
