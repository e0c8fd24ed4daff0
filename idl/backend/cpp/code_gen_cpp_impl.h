// The implementation templates of the C++ back end: for every plain interface a servant class, declared in one file
// and defined in another, whose members raise NO_IMPLEMENT until the user fills them in. Both files come from one
// walk, in header or source form. Used by the compiler's one thread.
#pragma once

#include <string>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"

class CodeGenCPPImpl : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPImpl(DB& db, IDLParam& params, CORBA::Container_ptr container);

 protected:
  void emit_impl_h();
  void emit_impl_cpp();

 private:
  void emit_impl();
  // The template class of one interface, or its members' definitions.
  void emit_Interface(CORBA::InterfaceDef_ptr i);
  // The members of class_name for the attributes and operations that c itself defines.
  void emitPrototypes(CORBA::InterfaceDef_ptr c, const std::string& class_name);
  // The end of a member: ";" in the header, in the source a body that raises NO_IMPLEMENT and names the unused
  // parameters, returning a value of the result type unless it is void (nil).
  void emit_impl_here(CORBA::IDLType_ptr result, const std::vector<std::string>& parameters);
  // Whether this file writes a template for the interface: a plain one that is not from an included file.
  bool has_template(CORBA::InterfaceDef_ptr i);
  // The direct bases of i that have no template here (abstract ones, and those of included files) with all their
  // ancestors, each once: no template of this file implements them, so i's own does.
  std::vector<ObjVar<CORBA::InterfaceDef>> untemplated_ancestors(CORBA::InterfaceDef_ptr i);

  bool header_ = true;
};
