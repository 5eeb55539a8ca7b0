#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

/// A typed table file (".dom"): a header that names and types its columns, then rows of text cells. Each row is kept
/// in a fixed binary form that readers address by byte position: when keyed, the row's index first; then an i32 for an
/// "int" column, an f32 for a "float" one and 400 bytes of zero-padded text for a "string" one, in column order; then
/// four zero bytes. Columns of any other type are read past and take no room.
class CDomTable {
public:
    static constexpr size_t kTextSize = 400;
    static constexpr size_t kMaxWordSize = 511;
    static constexpr size_t kMotionListCount = 4;
    static constexpr size_t kMotionsPerList = 102;

    CDomTable();

    /// Reads the file through the calling thread's pack. A name that does not end in ".dom" is logged and returns
    /// false, and the table keeps what it held; a damaged file is logged and returns false, leaving the table empty; a
    /// missing file is a table without rows, and true.
    bool Load(std::string_view name, bool keyed);
    /// Throws CBadInput for a damaged file, and then changes nothing.
    void Parse(ByteView file, bool keyed);

    size_t GetRowCount() const { return m_rows.size(); }
    ByteView GetRow(size_t index) const { return m_rows[index]; }
    int GetColumnCount() const { return m_nColumns; }

    // Fields by their byte position in a row; a position beyond the row reads as 0 or "".
    int32_t I32At(size_t row, size_t position) const;
    float F32At(size_t row, size_t position) const;
    std::string TextAt(size_t row, size_t position) const;

    /// List 0 to 3 of the dance motions: "001_2_Game_001.mot" to "004_2_Game_102.mot".
    const std::vector<std::string>& GetMotionNames(size_t list) const { return m_motionNames[list]; }

private:
    std::vector<Bytes> m_rows;
    int m_nColumns = 0;
    std::array<std::vector<std::string>, kMotionListCount> m_motionNames;
};

/// The two tables that the key-sequence mode reads for the whole run.
enum class DomKind { Music = 1, StepInfo = 2 };

/// Loads "music.dom" and "Step_Info.dom" from "Datas.bin"; what the steps' load gave.
bool LoadDomTables();
/// Null before LoadDomTables and after FreeDomTables.
const CDomTable* GetDomTable(DomKind kind);
void FreeDomTables();

struct CMusicInfo;
/// The songs of a keyed music table. A row whose tempo is not above 0, or whose last bar comes before its first, is
/// logged and left out: no bar clock could run on it.
std::vector<CMusicInfo> ReadMusicTable(const CDomTable& table);
