/*
 * Turns a byte string into rows of eleven database tables and inserts them in one transaction.
 * Write walks the bytes with an Input cursor: one byte picks the table, ReadValue decodes one
 * tagged value per column, and the finished row is bound to that table's insert statement. Column
 * counts and insert texts are taken from the database on the first call and kept for the process,
 * so later calls need databases with the same schema. Rows inserted before the input runs out are
 * still committed.
 */
#include "CFuzzedRows.h"

#include "foundation/db/CSQLite3Conn.h"
#include "foundation/db/CSQLite3Recordset.h"
#include "foundation/db/CSQLite3Value.h"

#include <exception>

namespace {

// A forward-only cursor over borrowed bytes, which must outlive it and every pointer that Take
// hands out.
class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos >= m_size; }
    bool Take(size_t count, const uint8_t*& bytes)
    {
        // Compares with what is left because m_pos never passes m_size, so the subtraction cannot
        // wrap. A refused take leaves the position where it was.
        if (m_size - m_pos < count) return false;
        bytes = m_data + m_pos;
        m_pos += count;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool ReadValue(Input& in, Korvane::CSQLite3Value& value)
{
    const uint8_t* tag = nullptr;
    if (!in.Take(1, tag)) return false;
    const uint8_t* bytes = nullptr;
    switch (*tag % 4) {
        case 0:
            value = Korvane::CSQLite3Value();
            return true;
        case 1:
            if (!in.Take(1, bytes)) return false;
            // Goes through int8_t so that the byte 0xFF gives -1, not 255.
            value = Korvane::CSQLite3Value(static_cast<int>(static_cast<int8_t>(bytes[0])));
            return true;
        case 2: {
            if (!in.Take(4, bytes)) return false;
            // Each byte is made unsigned before its shift, since 0x80 or more shifted by 24 as an
            // int would reach the sign bit. The bytes 01 02 00 00 give 513.
            const uint32_t word =
                uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
            value = Korvane::CSQLite3Value(static_cast<int>(static_cast<int32_t>(word)));
            return true;
        }
        default: {
            const uint8_t* length = nullptr;
            if (!in.Take(1, length)) return false;
            // A length byte of 70 asks for 6 bytes. The count is passed on to the string, so zero
            // bytes inside the text are kept.
            const size_t count = *length % 64;
            if (!in.Take(count, bytes)) return false;
            value = Korvane::CSQLite3Value(std::string(reinterpret_cast<const char*>(bytes), count));
            return true;
        }
    }
}

}  // namespace

// The order is part of the input format: moving an entry changes which table a stored input's row
// goes to.
const std::vector<std::string>& CFuzzedRows::Tables()
{
    static const std::vector<std::string> tables = {
        "TInfo_Decoder",
        "TInfo_DecoderOutput",
        "TInfo_DecoderOutputRegion",
        "TInfo_DecoderOutputWndDivide",
        "TInfo_ScreenServer",
        "TInfo_ScreenCtrl",
        "TInfo_ScreenBackGround",
        "TInfo_BigScreenInfo",
        "TInfo_StreamOnWall",
        "TMatrix",
        "TInfo_TVWall",
    };
    return tables;
}

int CFuzzedRows::Write(Korvane::CSQLite3Conn* db, const uint8_t* data, size_t size)
{
    const std::vector<std::string>& tables = Tables();
    // Column counts and insert statements, from the schema of the file.
    static std::vector<size_t> s_columns;
    static std::vector<std::string> s_inserts;
    if (s_columns.empty()) {
        for (const std::string& table : tables) {
            Korvane::CSQLite3Recordset rs;
            db->Query("SELECT COUNT(*) FROM pragma_table_info(?);", {table}, rs);
            const size_t columns = rs.IsEOF() ? 0 : static_cast<size_t>(rs.GetIntField(0));
            std::string insert = "INSERT INTO " + table + " VALUES (";
            for (size_t c = 0; c < columns; ++c)
                insert += c ? ", ?" : "?";
            // Both vectors grow together in the order of tables, so one index serves all three.
            s_columns.push_back(columns);
            s_inserts.push_back(insert + ");");
        }
    }

    int written = 0;
    db->BeginTransaction();
    // Each input starts from empty tables, so its result does not depend on the input before it.
    for (const std::string& table : tables)
        db->Execute("DELETE FROM " + table + ";");
    Input in(data, size);
    for (int row = 0; row < MAX_ROWS && !in.AtEnd(); ++row) {
        const uint8_t* tableByte = nullptr;
        if (!in.Take(1, tableByte)) break;
        const size_t table = *tableByte % tables.size();
        Korvane::CSQLite3Params values(s_columns[table]);
        bool complete = true;
        for (Korvane::CSQLite3Value& value : values) {
            if (!ReadValue(in, value)) {
                complete = false;
                break;
            }
        }
        // A failed value means the input has ended inside this row, so there is nothing further to
        // read.
        if (!complete) break;
        try {
            db->Execute(s_inserts[table], values);
            ++written;
        } catch (const std::exception&) {
            // Refused by the table: the next row.
        }
    }
    db->Commit();
    return written;
}
