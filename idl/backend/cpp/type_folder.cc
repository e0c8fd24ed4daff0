#include "backend/cpp/type_folder.h"

#include <set>
#include <string>

#include "backend/cpp/code_gen_cpp_util.h"

namespace {

// The name under which generated code defines what the anonymous entry stands for; empty for every other entry.
std::string generated_name(CORBA::IRObject_ptr d, CodeGenCPPUtil& back_end) {
  switch (d->def_kind()) {
    case CORBA::dk_String:
      return "_tc_string_" + std::to_string(ObjVar<CORBA::StringDef>(CORBA::StringDef::_narrow(d))->bound());
    case CORBA::dk_Wstring:
      return "_tc_wstring_" + std::to_string(ObjVar<CORBA::WstringDef>(CORBA::WstringDef::_narrow(d))->bound());
    case CORBA::dk_Sequence:
    case CORBA::dk_Array:
    case CORBA::dk_Fixed:
      // A type that cannot travel has no marshaller and no name; nothing is written for it.
      return back_end.is_marshallable(d) ? back_end.marshaller_ref(d) : std::string();
    default:
      return {};
  }
}

}  // namespace

CPPTypeFolder::CPPTypeFolder(IRObjSeq& list, CodeGenCPPUtil& back_end) {
  std::set<std::string> kept;
  CORBA::ULong to = 0;
  for (CORBA::ULong from = 0; from < list.length(); ++from) {
    const std::string name = generated_name(list[from]->object.in(), back_end);
    if (!name.empty() && !kept.insert(name).second) continue;
    if (to != from) list[to] = list[from];
    ++to;
  }
  list.length(to);
}
