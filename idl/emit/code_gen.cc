#include "emit/code_gen.h"

#include <zorv/base/assert.h>

CodeGen::CodeGen(CORBA::Container_ptr c) : container(CORBA::Container::_duplicate(c)) {
  if (c->def_kind() == CORBA::dk_Repository) {
    repo = CORBA::Repository::_narrow(c);
  } else {
    CORBA::Contained_var contained = CORBA::Contained::_narrow(c);
    ZORV_ASSERT(!CORBA::is_nil(contained));
    repo = contained->containing_repository();
  }
  IDLDep dep(c);
  idl_objs = dep.build_dependencies();
}

CodeGen::~CodeGen() = default;

void CodeGen::put(Holes holes, std::string_view text) {
  std::string line;
  auto flush = [&] {
    if (!line.empty()) o << line;
    line.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      flush();
      o << std::endl;
    } else if (text[i] == '$') {
      const size_t end = text.find('$', i + 1);
      ZORV_ASSERT(end != std::string_view::npos);
      const std::string_view hole = text.substr(i + 1, end - i - 1);
      bool filled = false;
      for (const auto& [name, value] : holes) {
        if (hole == name) {
          line += value;
          filled = true;
        }
      }
      ZORV_ASSERT(filled);
      i = end;
    } else {
      line += text[i];
    }
  }
  flush();
}

std::string CodeGen::text_of(char* s) {
  CORBA::String_var owned = s;
  return owned.in();
}

CORBA::IDLType_ptr CodeGen::lookup_result_by_id(const char* id) {
  CORBA::Contained_var found = repo->lookup_id(id);
  CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(found.in());
  ZORV_ASSERT(!CORBA::is_nil(op));
  return op->result_def();
}

CORBA::IDLType_ptr CodeGen::lookup_attribute_by_id(const char* id) {
  CORBA::Contained_var found = repo->lookup_id(id);
  CORBA::AttributeDef_var attribute = CORBA::AttributeDef::_narrow(found.in());
  ZORV_ASSERT(!CORBA::is_nil(attribute));
  return attribute->type_def();
}
