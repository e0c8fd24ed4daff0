// The hex-and-text rows in which printed references show keys and raw components.
#pragma once

#include <cstddef>
#include <iosfwd>

#include <zorv/base/types.h>

namespace ZORV {

// Rows of per_row octets: each octet as two lower-case hex digits and a blank, a short row padded to full width,
// then the row's octets as text (printable characters as they are, others as "."), then a line end. Every row after
// the first starts with indent blanks. Nothing at all for no octets.
void print_octet_rows(std::ostream& out, const CORBA::Octet* data, std::size_t length, std::size_t per_row,
                      std::size_t indent);

}  // namespace ZORV
