// The repository-id declarations: the prefix, version and ID pragmas, and IDL's typeId and typePrefix. Each is
// reduced to a directive, the name it applies to and a value, and recorded in the database: a prefix at once, for
// the ids made from here on; versions and ids when the translation has finished (DB::set_repoids), so that a pragma
// may name a definition that comes later.
#include <zorv/base/assert.h>

#include "syntax/idl_error.h"
#include "syntax/parse_node.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

struct Pragma {
  std::string directive;  // "prefix", "version" or "ID"
  std::string name;       // as written; empty for the prefix pragma
  std::string value;
};

constexpr bool is_separator(char c) { return c == ' ' || c == '\t'; }

std::string_view::size_type skip_separators(std::string_view text, std::string_view::size_type at) {
  while (at < text.size() && is_separator(text[at])) ++at;
  return at;
}

// The text between the double quote at at and the next one; false when either is missing.
bool quoted(std::string_view text, std::string_view::size_type at, std::string& value) {
  if (at >= text.size() || text[at] != '"') return false;
  const auto close = text.find('"', at + 1);
  if (close == std::string_view::npos) return false;
  value = text.substr(at + 1, close - at - 1);
  return true;
}

// Error 22, a malformed pragma, unless ok.
void check_syntax(bool ok, ParseNode* node) {
  if (!ok) IDLError(22, node).report();
}

// The version of a pragma, from at: a major and a minor number joined by a point.
std::string version_at(std::string_view text, std::string_view::size_type at, ParseNode* node) {
  auto stop = at;
  while (stop < text.size() && (std::isdigit(static_cast<unsigned char>(text[stop])) || text[stop] == '.')) ++stop;
  std::string version(text.substr(at, stop - at));
  check_syntax(DB::is_version(version), node);
  return version;
}

// The directive of a "#pragma" line with its name and value; nullopt for a pragma that is none of ours.
std::optional<Pragma> read_pragma(ParseNode* node) {
  ZORV_ASSERT(node->getIdent());
  const std::string_view line = node->getIdent();
  ZORV_ASSERT(line.starts_with("#pragma"));
  const std::string_view text = line.substr(7);
  // A word glued to "#pragma", or a pragma of one word such as once, is no directive of ours.
  const auto start = skip_separators(text, 0);
  if (start == 0 || start == text.size()) return std::nullopt;
  auto end = start;
  while (end < text.size() && !is_separator(text[end])) ++end;
  if (end == text.size()) return std::nullopt;
  Pragma pragma;
  pragma.directive = text.substr(start, end - start);
  if (pragma.directive != "prefix" && pragma.directive != "version" && pragma.directive != "ID") return std::nullopt;
  const auto value = skip_separators(text, end);
  check_syntax(value < text.size(), node);
  if (pragma.directive == "prefix") {
    check_syntax(quoted(text, value, pragma.value), node);
    return pragma;
  }
  // The name ends at a blank; a tab does not end it.
  const auto blank = text.find(' ', value);
  check_syntax(blank != std::string_view::npos, node);
  pragma.name = ParseNode::unescaped(std::string(text.substr(value, blank - value)).c_str());
  const auto rest = skip_separators(text, blank);
  if (pragma.directive == "ID") {
    check_syntax(quoted(text, rest, pragma.value), node);
  } else {
    pragma.value = version_at(text, rest, node);
  }
  return pragma;
}

}  // namespace

void IDLParser::collectPragma(CORBA::Container_ptr container, ParseNode* node) {
  Pragma pragma;
  if (node->getType() == t_typeid || node->getType() == t_typeprefix) {
    ZORV_ASSERT(node->getBranch(1) && node->getBranch(1)->getIdent() && node->getIdent());
    pragma.directive = node->getType() == t_typeid ? "ID" : "prefix";
    pragma.name = node->getBranch(1)->getIdent();
    pragma.value = node->getIdent();
  } else {
    ZORV_ASSERT(node->getType() == t_pragma);
    std::optional<Pragma> read = read_pragma(node);
    if (!read) return;
    pragma = std::move(*read);
  }

  // A relative name is the definition it finds from the pragma's scope, or one still to come in that scope.
  std::string name = pragma.name;
  if (!name.empty() && name[0] != ':') {
    current_parse_node(node);
    CORBA::Contained_var found = container->lookup(name.c_str());
    if (!CORBA::is_nil(found)) {
      CORBA::String_var absolute = found->absolute_name();
      name = absolute.in();
    } else {
      name = db.get_current_scope() + name;
    }
  }

  if (pragma.directive == "prefix") {
    if (name.empty()) {
      db.switch_prefix(pragma.value);
    } else {
      db.set_prefix(name, pragma.value);
    }
  } else {
    DB::PragmaPosition where{node->getFname() ? node->getFname() : "", node->getLineNo()};
    if (pragma.directive == "version") {
      db.set_repo_version(name, pragma.value, std::move(where));
    } else {
      db.set_repo_id(name, pragma.value, std::move(where));
    }
  }
}
