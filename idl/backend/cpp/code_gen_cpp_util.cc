/*
 * Fills the templates of generated C++ and answers small questions about definitions for the
 * writers built on it. Generated text leaves through the inherited output o, while errors go to
 * the standard error stream. Two pieces of state last for the whole run: the messages reported so
 * far with the failure mark, and an index of the definition list by scope, built on the first
 * request.
 */
#include "backend/cpp/code_gen_cpp_util.h"

#include <zorv/base/assert.h>

#include <iostream>

#include <vector>

#include "syntax/idl_error.h"
#include "syntax/idl_param.h"
#include "syntax/nesting.h"
#include "translate/db.h"

CodeGenCPPUtil::CodeGenCPPUtil(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container), db(db), params(params) {}

bool CodeGenCPPUtil::is_primitive(CORBA::IRObject_ptr type, CORBA::PrimitiveKind kind) {
  if (type->def_kind() != CORBA::dk_Primitive) return false;
  ObjVar<CORBA::PrimitiveDef> primitive = CORBA::PrimitiveDef::_narrow(type);
  return !CORBA::is_nil(primitive.in()) && primitive->kind() == kind;
}

void CodeGenCPPUtil::error(const std::string& message) {
  // Each writer that meets a definition reports what is wrong with it; the user reads it once.
  if (reported_.insert(message).second) std::cerr << "error: " << message << std::endl;
  failed_ = true;
}

// Works in three passes: cut the text into lines, find the smallest indentation of those that are
// not blank, then write each line without it. Lines indented by 6, 8 and 6 spaces come out with 0,
// 2 and 0.
void CodeGenCPPUtil::print(Holes holes, std::string_view text) {
  if (text.starts_with('\n')) text.remove_prefix(1);
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos) {
      // The last line holds only the indentation of the closing delimiter.
      if (text.find_first_not_of(' ') != std::string_view::npos) lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  std::size_t margin = std::string_view::npos;
  for (const auto line : lines) {
    if (const auto first = line.find_first_not_of(' '); first != std::string_view::npos)
      margin = std::min(margin, first);
  }
  for (auto line : lines) {
    // A blank line may be shorter than the margin, so it is written empty instead of being cut.
    if (line.find_first_not_of(' ') == std::string_view::npos) {
      o << std::endl;
      continue;
    }
    line.remove_prefix(margin);
    std::string filled;
    while (!line.empty()) {
      const auto open = line.find('$');
      // A $ without a partner on its line is ordinary text. Values are appended and not scanned
      // again, so a $ inside one opens no hole.
      const auto close = open == std::string_view::npos ? open : line.find('$', open + 1);
      if (close == std::string_view::npos) {
        filled += line;
        break;
      }
      filled += line.substr(0, open);
      const std::string_view hole = line.substr(open + 1, close - open - 1);
      bool known = false;
      for (const auto& [name, value] : holes) {
        if (name == hole) {
          filled += value;
          known = true;
        }
      }
      ZORV_ASSERT(known);
      line.remove_prefix(close + 1);
    }
    o << filled << std::endl;
  }
}

void CodeGenCPPUtil::emit_type_code_decl(CORBA::Contained_ptr d, const std::string& name) {
  if (!params.typecode) return;
  ObjVar<CORBA::Container> scope = d->defined_in();
  const CORBA::DefinitionKind kind = scope->def_kind();
  const std::string& storage =
      kind == CORBA::dk_Repository || kind == CORBA::dk_Module ? params.extern_keyword : params.static_keyword;
  o << storage << " CORBA::TypeCodeConst _tc_" << name << ";" << std::endl << std::endl;
}

std::string CodeGenCPPUtil::type_code_literal(CORBA::TypeCode_ptr tc, const std::string& name) {
  const std::string all = tc->stringify();
  // The program reads the text when the constant is first used, under the ORB's guard on nesting: what the guard
  // would refuse then is refused now.
  CORBA::TypeCode_var read_back = new CORBA::TypeCode;
  if (!read_back->from_string(all.c_str())) IDLError(43, {name, std::to_string(max_nesting)}).report();
  std::string literal;
  // A text of 130 characters gives pieces of 60, 60 and 10; adjacent literals are one string to
  // the C++ compiler.
  for (std::size_t at = 0; at < all.size(); at += 60) {
    if (at > 0) literal += "\n";
    literal += "\"" + all.substr(at, 60) + "\"";
  }
  return literal;
}

const std::vector<const IRObj*>& CodeGenCPPUtil::entries_in(const std::string& scope) {
  // The index is a snapshot with plain pointers: entries added to idl_objs later are not found,
  // and the listed objects must stay in place.
  if (!indexed_) {
    for (CORBA::ULong i = 0; i < idl_objs.length(); ++i)
      by_scope_[idl_objs[i]->scope].push_back(idl_objs[i].operator->());
    indexed_ = true;
  }
  const auto found = by_scope_.find(scope);
  return found == by_scope_.end() ? none_ : found->second;
}

bool CodeGenCPPUtil::is_implicit(CORBA::IRObject_ptr d) {
  ObjVar<CORBA::Contained> contained = CORBA::Contained::_narrow(d);
  // A type that is not contained, such as a primitive, has no absolute name to look up and counts
  // as not implicit.
  if (CORBA::is_nil(contained.in())) return false;
  CORBA::String_var name = contained->absolute_name();
  return db.is_implicit(name.in());
}
