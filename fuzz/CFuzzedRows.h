// Rows of the device and wall tables of "ResourceSys.db" described by bytes, for the
// fuzz target of the start-up and its seeds.
//
//   input := row*
//   row   := table value...        one value per column of the table, in column order
//   table := 1 byte                index into Tables(), modulo their number
//   value := tag payload
//   tag   := 1 byte; tag % 4:      0 NULL (no payload), 1 integer of 1 byte (signed),
//                                  2 integer of 4 bytes (little-endian, signed),
//                                  3 text: 1 byte length (% 64), then that many bytes
//
// A row cut short by the end of the input is dropped; at most MAX_ROWS rows are read.
// fuzz/make-startup-seeds.py writes the same form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Korvane {
class CSQLite3Conn;
}

class CFuzzedRows {
public:
    enum { MAX_ROWS = 256 };

    // The tables rows can go to, in index order.
    static const std::vector<std::string>& Tables();

    // Empties the tables and writes the rows the bytes describe, in one transaction on db; a row
    // the table refuses (a key used twice) is left out. Returns the rows written.
    static int Write(Korvane::CSQLite3Conn* db, const uint8_t* data, size_t size);

private:
    CFuzzedRows() = delete;
};
