// Reads arbitrary text as the naming daemon's database file. A file that reads as intact is written out again in
// the current format, and that text must read back intact to the same contexts and bindings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "naming/daemon/database_text.h"

namespace {

bool same(const nmsrv::StoredDatabase& a, const nmsrv::StoredDatabase& b) {
  if (a.ids != b.ids || a.records.size() != b.records.size()) return false;
  for (std::size_t r = 0; r < a.records.size(); ++r) {
    if (a.records[r].size() != b.records[r].size()) return false;
    for (std::size_t i = 0; i < a.records[r].size(); ++i) {
      const nmsrv::StoredBinding &x = a.records[r][i], &y = b.records[r][i];
      if (x.key != y.key || x.type != y.type || x.value != y.value) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nmsrv::ParsedDatabase parsed =
      nmsrv::parse_database(std::string_view(reinterpret_cast<const char*>(data), size));
  if (parsed.state != nmsrv::FileState::intact) return 0;
  const nmsrv::ParsedDatabase again = nmsrv::parse_database(nmsrv::format_database(parsed.db));
  if (again.state != nmsrv::FileState::intact || !same(parsed.db, again.db)) std::abort();
  return 0;
}
