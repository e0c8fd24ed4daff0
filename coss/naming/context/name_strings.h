// The string form of names: components separated by "/", a component written as its id, then "." and its kind when
// the kind is not empty or the id is, with a backslash before every ".", "/" and "\" inside either. The naming
// database stores its keys in this form, so the parser accepts everything it ever accepted: "", "a.", "//", a trailing
// "/" and a backslash before any character.
#pragma once

#include <coss/CosNaming.h>

namespace naming {

// text with a backslash before every ".", "/" and "\"; a new string.
char* escape_name_part(const char* text);
// The string form of one component; a new string.
char* component_to_string(const CosNaming::NameComponent& c);
// The string form of a name; the empty name gives "". A new string.
char* name_to_string(const CosNaming::Name& n);

// Reads one component from cursor into c and leaves cursor on the end of the text or on the "/" after it. False for a
// second unescaped "." in a component or a text that ends in an escaping backslash.
bool parse_name_component(const char*& cursor, CosNaming::NameComponent& c);
// The name that sn stands for; InvalidName when a component does not parse.
CosNaming::Name* string_to_name(const char* sn);

}  // namespace naming
