// The one-line text form of an implementation repository entry, written and read. The entry's servant holds the
// fields; these functions only turn them into text and back, and keep no state.
#pragma once

#include <zorv/generated/imr.h>

#include <string>
#include <string_view>

namespace ZORV::IMR {

struct EntryFields {
  CORBA::ImplementationDef::ActivationMode mode = CORBA::ImplementationDef::ActivatePOA;
  CORBA::ImplementationDef::ObjectInfoList objs;
  std::string name;
  std::string command;
};

// The line of an entry (name and command not null). CORBA::BAD_PARAM (0, COMPLETED_NO) for values that no line reads
// back as: a mode other than ActivatePOA, an empty name, command or object list, an object whose field would be empty,
// a tag that holds a zero octet or "#", a repository id that holds "#" while its tag is empty.
std::string write_entry(CORBA::ImplementationDef::ActivationMode mode,
                        const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command);

// The entry a line describes. CORBA::BAD_PARAM (0, COMPLETED_NO) for a line with an empty name or command, a mode
// word other than "poa", or no object field.
EntryFields read_entry(std::string_view line);

}  // namespace ZORV::IMR
