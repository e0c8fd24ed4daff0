/*
 * Formats octets as rows of hex with their text beside them, building each row as a string before
 * writing it.
 */
#include "reference/print_octets.h"
#include <zorv/base/hex.h>

#include <cctype>
#include <ostream>
#include <string>

namespace ZORV {

void print_octet_rows(std::ostream& out, const CORBA::Octet* data, std::size_t length, std::size_t per_row,
                      std::size_t indent) {
  // per_row must not be zero, or start would never advance.
  for (std::size_t start = 0; start < length; start += per_row) {
    if (start != 0) out << std::string(indent, ' ');
    const std::size_t end = std::min(length, start + per_row);
    std::string row;
    for (std::size_t i = start; i < end; ++i) {
      append_hex(row, data + i, 1);
      row += ' ';
    }
    // Aligns the text column: with 16 per row, 5 octets fill 15 characters and get 33 blanks.
    row.append(3 * (per_row - (end - start)), ' ');
    for (std::size_t i = start; i < end; ++i) row += std::isprint(data[i]) ? static_cast<char>(data[i]) : '.';
    out << row << '\n';
  }
}

}  // namespace ZORV
