#include "system/config/DomTable.h"

#include <charconv>
#include <cstring>
#include <memory>

#include "base/Error.h"
#include "base/Format.h"
#include "base/Gbk.h"
#include "base/Log.h"
#include "system/config/SongInfo.h"
#include "system/files/Pack.h"
#include "system/files/PackFile.h"

namespace {

enum class Cell { Int, Float, Text, Skipped };

std::string ReadWord(CByteReader& in) {
    const uint16_t size = in.U16();
    if (size > CDomTable::kMaxWordSize) throw CBadInput(Format("a name or type of %d bytes", size));
    return std::string(AsText(in.ReadBytes(size)));
}

Cell CellOf(std::string_view type) {
    if (type == "int") return Cell::Int;
    if (type == "float") return Cell::Float;
    if (type == "string") return Cell::Text;
    return Cell::Skipped;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    return text;
}

/// As the C library reads a decimal number: leading blanks, a sign, and as many digits as there are.
template <class T>
T ToNumber(std::string_view text) {
    text = TrimLeft(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <class T>
void Put(Bytes& row, size_t position, T value) {
    std::memcpy(row.data() + position, &value, sizeof value);
}

std::unique_ptr<CDomTable> g_music, g_steps;

std::unique_ptr<CDomTable>& Slot(DomKind kind) {
    return kind == DomKind::Music ? g_music : g_steps;
}

bool LoadInto(DomKind kind, std::string_view name) {
    auto table = std::make_unique<CDomTable>();
    const bool loaded = table->Load(name, true);
    Slot(kind) = std::move(table);
    return loaded;
}

}  // namespace

CDomTable::CDomTable() {
    for (size_t list = 0; list < kMotionListCount; ++list) {
        for (size_t motion = 1; motion <= kMotionsPerList; ++motion) {
            m_motionNames[list].push_back(
                Format("%03d_2_Game_%03d.mot", static_cast<int>(list + 1), static_cast<int>(motion)));
        }
    }
}

bool CDomTable::Load(std::string_view name, bool keyed) {
    constexpr const char* kSite = "CDomTable::Load";
    // A name of another kind is refused before anything changes.
    const size_t dot = Gbk::FindLast(name, '.');
    if (dot == Gbk::npos || !Gbk::EqualNoCase(name.substr(dot), ".dom")) {
        LogError(kSite, "%s is no table file", name);
        return false;
    }
    m_rows.clear();
    m_nColumns = 0;
    // Without the file the mode has no songs or no steps, which is no failure of the table.
    CPackFile file;
    if (!file.Open(name)) return true;
    try {
        Parse(file.GetBytes(), keyed);
    } catch (const CBadInput& error) {
        LogError(kSite, "%s: %s", name, error.what());
        return false;
    }
    return true;
}

void CDomTable::Parse(ByteView file, bool keyed) {
    CByteReader in(file);
    in.Skip(5 + 2);
    const uint32_t declared = in.U32();
    const uint32_t rowCount = in.U32();
    if (declared < 1) throw CBadInput("no column count");
    const size_t columns = declared - 1;
    // Each column costs at least two bytes in the names, the types and every row.
    in.CheckCount(static_cast<int64_t>(columns) * 2, 2);
    for (size_t column = 0; column < columns; ++column) ReadWord(in);

    std::vector<Cell> cells;
    size_t size = keyed ? 4 : 0;
    for (size_t column = 0; column < columns; ++column) {
        cells.push_back(CellOf(ReadWord(in)));
        if (cells.back() == Cell::Text) size += kTextSize;
        else if (cells.back() != Cell::Skipped) size += 4;
    }
    size += 4;
    if (columns > 0) in.CheckCount(static_cast<int64_t>(rowCount) * static_cast<int64_t>(columns), 2);
    // Rows without cells cost no bytes; more of them than the file has bytes is no table.
    else if (rowCount > file.size()) throw CBadInput(Format("%d rows without columns", rowCount));

    std::vector<Bytes> rows;
    for (uint32_t index = 0; index < rowCount; ++index) {
        Bytes row(size, 0);
        size_t position = 0;
        if (keyed) {
            Put(row, 0, index);
            position = 4;
        }
        for (const Cell cell : cells) {
            const std::string_view text = AsText(in.ReadBytes(in.U16()));
            switch (cell) {
            case Cell::Int: Put(row, position, ToNumber<int32_t>(text)), position += 4; break;
            case Cell::Float: Put(row, position, ToNumber<float>(text)), position += 4; break;
            case Cell::Text:
                if (text.size() >= kTextSize)
                    throw CBadInput(Format("a text of %d bytes in row %d", text.size(), index));
                std::memcpy(row.data() + position, text.data(), text.size());
                position += kTextSize;
                break;
            case Cell::Skipped: break;
            }
        }
        rows.push_back(std::move(row));
    }
    m_rows = std::move(rows);
    m_nColumns = static_cast<int>(columns);
}

int32_t CDomTable::I32At(size_t row, size_t position) const {
    int32_t value = 0;
    if (row < m_rows.size() && position + 4 <= m_rows[row].size()) std::memcpy(&value, &m_rows[row][position], 4);
    return value;
}

float CDomTable::F32At(size_t row, size_t position) const {
    float value = 0;
    if (row < m_rows.size() && position + 4 <= m_rows[row].size()) std::memcpy(&value, &m_rows[row][position], 4);
    return value;
}

std::string CDomTable::TextAt(size_t row, size_t position) const {
    if (row >= m_rows.size() || position + kTextSize > m_rows[row].size()) return {};
    const char* text = reinterpret_cast<const char*>(&m_rows[row][position]);
    return std::string(text, strnlen(text, kTextSize));
}

bool LoadDomTables() {
    CPackScope pack("Datas.bin");
    // A damaged song list has logged itself; the caller hears of the steps.
    LoadInto(DomKind::Music, "music.dom");
    return LoadInto(DomKind::StepInfo, "Step_Info.dom");
}

const CDomTable* GetDomTable(DomKind kind) {
    return Slot(kind).get();
}

void FreeDomTables() {
    g_steps.reset();
    g_music.reset();
}

std::vector<CMusicInfo> ReadMusicTable(const CDomTable& table) {
    // Byte positions of the fields in a keyed row.
    constexpr size_t kIdAt = 4, kTitleAt = 408, kFileAt = 808, kFirstBarAt = 1208, kBpmAt = 1216, kOffsetAt = 1220,
                     kLastBarAt = 1644;
    std::vector<CMusicInfo> songs;
    for (size_t row = 0; row < table.GetRowCount(); ++row) {
        CMusicInfo song{
            .id = table.I32At(row, kIdAt),
            .title = table.TextAt(row, kTitleAt),
            .fileName = table.TextAt(row, kFileAt),
            .firstBar = table.I32At(row, kFirstBarAt),
            .lastBar = table.I32At(row, kLastBarAt),
            .bpm = table.F32At(row, kBpmAt),
            .barOffset = table.F32At(row, kOffsetAt),
        };
        if (song.bpm > 0 && song.lastBar >= song.firstBar) songs.push_back(std::move(song));
        else LogWarning("ReadMusicTable", "song %d cannot be played", song.id);
    }
    return songs;
}
