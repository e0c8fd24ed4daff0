// C++ names of IDL definitions: keywords escaped, names relative to the scope being written, the namespaces open in
// the header, and the include line that stands for another IDL file's definitions.
#include <zorv/base/assert.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

// The reserved words of C++20, which no generated name may be.
constexpr std::array<std::string_view, 92> cpp_keywords = {
    "alignas",     "alignof",  "and",        "and_eq",    "asm",       "auto",         "bitand",
    "bitor",       "bool",     "break",      "case",      "catch",     "char",         "char16_t",
    "char32_t",    "char8_t",  "class",      "co_await",  "co_return", "co_yield",     "compl",
    "concept",     "const",    "const_cast", "consteval", "constexpr", "constinit",    "continue",
    "decltype",    "default",  "delete",     "do",        "double",    "dynamic_cast", "else",
    "enum",        "explicit", "export",     "extern",    "false",     "float",        "for",
    "friend",      "goto",     "if",         "inline",    "int",       "long",         "mutable",
    "namespace",   "new",      "noexcept",   "not",       "not_eq",    "nullptr",      "operator",
    "or",          "or_eq",    "private",    "protected", "public",    "register",     "reinterpret_cast",
    "requires",    "return",   "short",      "signed",    "sizeof",    "static",       "static_assert",
    "static_cast", "struct",   "switch",     "template",  "this",      "thread_local", "throw",
    "true",        "try",      "typedef",    "typeid",    "typename",  "union",        "unsigned",
    "using",       "virtual",  "void",       "volatile",  "wchar_t",   "while",        "xor",
    "xor_eq"};

bool is_keyword(std::string_view word) {
  return std::find(cpp_keywords.begin(), cpp_keywords.end(), word) != cpp_keywords.end();
}

// The components of an absolute name: ::M::S gives M and S.
std::vector<std::string> components(std::string_view name) {
  std::vector<std::string> parts;
  if (name.starts_with("::")) name.remove_prefix(2);
  while (!name.empty()) {
    const auto end = name.find("::");
    parts.emplace_back(name.substr(0, end));
    name = end == std::string_view::npos ? std::string_view() : name.substr(end + 2);
  }
  return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to, bool absolute) {
  std::string name = absolute ? "::" : "";
  for (std::size_t i = from; i < to; ++i) name += (i > from ? "::" : "") + parts[i];
  return name;
}

}  // namespace

std::string CodeGenCPPUtil::ID(std::string_view name) {
  std::string escaped;
  while (!name.empty()) {
    if (name.starts_with("::")) {
      escaped += "::";
      name.remove_prefix(2);
      continue;
    }
    const std::string_view word = name.substr(0, name.find("::"));
    if (is_keyword(word)) escaped += "_cxx_";
    escaped += word;
    name.remove_prefix(word.size());
  }
  return escaped;
}

std::string CodeGenCPPUtil::mangled_name(std::string_view name) {
  std::string mangled = ID(name);
  for (auto at = mangled.find("::"); at != std::string::npos; at = mangled.find("::", at)) mangled.replace(at, 2, "_");
  return mangled;
}

void CodeGenCPPUtil::set_name_prefix(CORBA::Container_ptr c) {
  if (CORBA::is_nil(c) || c->def_kind() == CORBA::dk_Repository) {
    cur_name_prefix = "::";
    return;
  }
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(c);
  ZORV_ASSERT(!CORBA::is_nil(contained.in()));
  CORBA::String_var name = contained->absolute_name();
  cur_name_prefix = name.in();
}

bool CodeGenCPPUtil::use_rel_names(bool on) { return std::exchange(rel_names, on); }

void CodeGenCPPUtil::enter_scope(CORBA::Container_ptr c, const std::string& prefix) {
  const ScopeSteps steps = scope_steps(cur_scope.in(), c);
  for (std::size_t i = 0; i < steps.close.size(); ++i) o << "}" << std::endl;
  if (!steps.close.empty() || !steps.open.empty()) o << std::endl << std::endl;
  for (const auto& module : steps.open) {
    CORBA::String_var name = module->name();
    // The prefix marks the outermost namespace of a path: "POA_M", then M's inner modules as they are.
    CORBA::Container_var outer = module->defined_in();
    const bool outermost = outer->def_kind() == CORBA::dk_Repository;
    o << "namespace " << (outermost ? prefix : std::string()) << ID(name.in()) << std::endl << "{" << std::endl;
  }
  if (!steps.open.empty()) o << std::endl;
  cur_scope = CORBA::Container::_duplicate(c);
}

std::string CodeGenCPPUtil::rel_name(CORBA::Contained_ptr d) {
  ZORV_ASSERT(!CORBA::is_nil(d));
  CORBA::String_var absolute = d->absolute_name();
  const auto name = components(absolute.in());
  const auto scope = components(cur_name_prefix);
  ZORV_ASSERT(!name.empty());
  std::size_t common = 0;
  while (common < name.size() && common < scope.size() && name[common] == scope[common]) ++common;
  // Outside every scope of the name but the file's, the absolute name says the most. At file scope it is the only
  // safe form too: what is written there also stands in member bodies (M::I_stub::f), where an inner I would take a
  // bare I for its own.
  if (common == 0) return ID(absolute.in());
  const std::size_t first = std::min(common, name.size() - 1);
  // The name is written from component `first` on; a scope between the one that declares it and the current one
  // that declares, inherits or is itself named like that component would take the name for its own.
  for (std::size_t depth = scope.size(); depth > first + (first < common ? 1 : 0) && depth > 0; --depth) {
    if (scope[depth - 1] == name[first]) return ID(absolute.in());
    ObjVar<CORBA::Contained> found = repo->lookup(joined(scope, 0, depth, true).c_str());
    ObjVar<CORBA::Container> inner = CORBA::Container::_narrow(found.in());
    if (CORBA::is_nil(inner.in())) continue;
    CORBA::ContainedSeq_var hits = inner->lookup_name(name[first].c_str(), 1, CORBA::dk_all, FALSE);
    if (hits->length() > 0) return ID(absolute.in());
  }
  return ID(joined(name, first, name.size(), false));
}

std::string CodeGenCPPUtil::type_name(CORBA::Contained_ptr d) {
  if (rel_names) return rel_name(d);
  ZORV_ASSERT(!CORBA::is_nil(d));
  CORBA::String_var absolute = d->absolute_name();
  return ID(absolute.in());
}

std::string CodeGenCPPUtil::header_for(const std::string& idl_file) const {
  std::string header = idl_file;
  const auto slash = header.rfind('/');
  const auto dot = header.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) header.resize(dot);
  return header + "." + params.hh_suffix;
}

bool CodeGenCPPUtil::check_for_included_defn(CORBA::IRObject_ptr d, bool emit) {
  std::string id;
  if (ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(d); !CORBA::is_nil(contained.in())) {
    CORBA::String_var text = contained->id();
    id = text.in();
  } else if (ObjVar<CORBA::IDLType> type = CORBA::IDLType::_narrow(d); !CORBA::is_nil(type.in())) {
    id = db.gen_pseudo_repoid(type.in());
  } else {
    return false;
  }
  if (params.gen_included_defs) return false;
  const std::string toplevel = db.get_toplevel_fname();
  if (toplevel.empty()) return false;
  // What the compilation did not read from a file (the ORB's own definitions) is not generated.
  if (!db.is_repoid_defined(id)) return true;
  const std::string file = db.get_fname_for_repoid(id);
  if (file == toplevel) return false;
  if (emit) {
    const std::string header = header_for(file);
    if (included_headers.insert(header).second && !params.zorv_core) {
      const char* open = params.use_quotes ? "\"" : "<";
      const char* close = params.use_quotes ? "\"" : ">";
      o << "#include " << open << params.rewrite_include_path(header) << close << std::endl;
    }
  }
  return true;
}
