#include "imr/entry_text.h"

#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>
#include <zorv/throw.h>

#include <cstring>
#include <memory>

namespace ZORV::IMR {

namespace {

using CORBA::ImplementationDef;

[[noreturn]] void refuse() { zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO)); }

void put_field(std::string& line, std::string_view field) {
  if (!line.empty()) line += ' ';
  const bool quoted = field.find_first_of(" \t") != std::string_view::npos;
  if (quoted) line += '\'';
  for (const char c : field) {
    if (c == '\'' || c == '\\') line += '\\';
    line += c;
  }
  if (quoted) line += '\'';
}

// Consumes the next field from the front of rest. Only spaces separate fields: a tab right after a field's end
// gives an empty field. A backslash with nothing after it escapes nothing and is dropped.
std::string next_field(std::string_view& rest) {
  const std::size_t start = rest.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  rest.remove_prefix(start);
  const bool quoted = rest.front() == '\'';
  if (quoted) rest.remove_prefix(1);
  std::string field;
  while (!rest.empty()) {
    const char c = rest.front();
    rest.remove_prefix(1);
    if (c == '\\') {
      if (rest.empty()) break;
      field += rest.front();
      rest.remove_prefix(1);
    } else if (quoted ? c == '\'' : (c == ' ' || c == '\t')) {
      break;
    } else {
      field += c;
    }
  }
  return field;
}

// The object's field: the id alone, or the id, "#" and the tag. The reader splits at the last "#", so a tag may not
// hold one, and an id may hold one only when a tag follows.
std::string object_field(const ImplementationDef::ObjectInfo& info) {
  std::string field = info.repoid.in() ? info.repoid.in() : "";
  if (info.tag.length() == 0) {
    if (field.empty() || field.find('#') != std::string::npos) refuse();
    return field;
  }
  const CORBA::String_var tag = CORBA::ORB::tag_to_string(info.tag);
  if (std::strchr(tag.in(), '#')) refuse();
  return field + '#' + tag.in();
}

}  // namespace

std::string write_entry(ImplementationDef::ActivationMode mode, const ImplementationDef::ObjectInfoList& objs,
                        const char* name, const char* command) {
  if (mode != ImplementationDef::ActivatePOA || !*name || !*command || objs.length() == 0) refuse();
  std::string line;
  put_field(line, name);
  put_field(line, "poa");
  put_field(line, command);
  for (CORBA::ULong i = 0; i < objs.length(); i++) put_field(line, object_field(objs[i]));
  return line;
}

EntryFields read_entry(std::string_view line) {
  EntryFields entry;
  entry.name = next_field(line);
  const std::string mode = next_field(line);
  entry.command = next_field(line);
  if (entry.name.empty() || mode != "poa" || entry.command.empty()) refuse();
  for (std::string field = next_field(line); !field.empty(); field = next_field(line)) {
    ImplementationDef::ObjectInfo info;
    const std::size_t mark = field.rfind('#');
    info.repoid = field.substr(0, mark).c_str();
    if (mark != std::string::npos) {
      const std::unique_ptr<ImplementationDef::ObjectTag> tag(CORBA::ORB::string_to_tag(field.c_str() + mark + 1));
      info.tag = *tag;
    }
    const CORBA::ULong count = entry.objs.length();
    entry.objs.length(count + 1);
    entry.objs[count] = info;
  }
  if (entry.objs.length() == 0) refuse();
  return entry;
}

}  // namespace ZORV::IMR
