// The naming daemon's database file as text, apart from the contexts it describes: its two formats, lines of any
// length, the escape that keeps a line feed of a name inside its key line, and the line ends of a file written
// with CR LF. database.h turns the text into contexts and back. Pure functions; any thread.
//
// The current format, each line ended by a line feed:
//
//   ZORV Naming Service DB - v2003_11_08
//   N                       the number of contexts besides the root
//   N lines                 the object id of each, URL-encoded
//   N + 1 records           the root's first, then one per id in the same order
//
// A record is a line with the number B of its bindings, then B pairs of lines: the key line (the name component's
// string form) and the value line ("ncontext: " or "nobject: " and the value: a stringified IOR, "(null)", or for a
// context of the daemon its URL-encoded object id, "(destroyed)" once it was destroyed). The older format has the
// header "ZORV Naming Service DB", the root's record, then for each other context its id line followed by its
// record; it is read, never written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nmsrv {

inline constexpr std::string_view current_header = "ZORV Naming Service DB - v2003_11_08";
inline constexpr std::string_view older_header = "ZORV Naming Service DB";

// One binding as the file holds it.
struct StoredBinding {
  std::string key;    // the component's string form; a line feed in it is written behind a backslash
  std::string type;   // "ncontext:" or "nobject:"
  std::string value;  // stringified IOR, "(null)", a URL-encoded object id or "(destroyed)"
};

using StoredRecord = std::vector<StoredBinding>;

// What a file holds: the encoded ids of the contexts besides the root, and the records, the root's first and then
// one for each id in the same order.
struct StoredDatabase {
  std::vector<std::string> ids;
  std::vector<StoredRecord> records;
};

// The file's text in the current format. records holds the root's record and one per id.
std::string format_database(const StoredDatabase& db);

enum class FileState {
  intact,          // every line read as the format says
  unknown_header,  // the first line is neither header: nothing was read
  corrupted,       // cut short or malformed: what could be read in step is kept
};

struct ParsedDatabase {
  FileState state = FileState::intact;
  // On corruption: the ids read, and records as far as they could be read in step, a binding that is malformed
  // left out. records may then be shorter than ids + 1 (the contexts without a record stay empty).
  StoredDatabase db;
};

// Reads a whole file in either format. When its first line ends in CR LF, one CR is taken from the end of every
// line; otherwise none, for a name may end in one. A last line without its line feed is a cut-off line.
ParsedDatabase parse_database(std::string_view text);

}  // namespace nmsrv
