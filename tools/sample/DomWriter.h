#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"

/// Writes a typed table file (".dom"): a header that names and types the columns, then rows of text cells.
class CDomWriter {
public:
    using Columns = std::vector<std::pair<std::string, std::string>>;  ///< Name and type.

    explicit CDomWriter(Columns columns) : m_columns(std::move(columns)) {}

    /// One cell a column.
    void AddRow(std::vector<std::string> cells) { m_rows.push_back(std::move(cells)); }

    Bytes Take() const {
        CByteWriter out;
        out.WriteBytes(AsBytes(std::string_view("TABLE"))).U16(0);
        out.U32(static_cast<uint32_t>(m_columns.size() + 1)).U32(static_cast<uint32_t>(m_rows.size()));
        for (const auto& column : m_columns) Word(out, column.first);
        for (const auto& column : m_columns) Word(out, column.second);
        for (const auto& row : m_rows) {
            for (const std::string& cell : row) Word(out, cell);
        }
        return out.Take();
    }

private:
    static void Word(CByteWriter& out, std::string_view text) {
        out.U16(static_cast<uint16_t>(text.size())).WriteBytes(AsBytes(text));
    }

    Columns m_columns;
    std::vector<std::vector<std::string>> m_rows;
};
