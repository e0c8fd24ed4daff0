// The implementation templates of the C++ back end: one class per interface whose operations raise NO_IMPLEMENT
// until the user fills them in. Used by the compiler's one thread.
#pragma once

#include "backend/cpp/code_gen_cpp_util.h"

class CodeGenCPPImpl : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPImpl(DB& db, IDLParam& params, CORBA::Container_ptr container);

 protected:
  void emit_impl_h();
  void emit_impl_cpp();
  // The template of one interface, in the header and in the source.
  void emit_impl_h_Interface(CORBA::InterfaceDef_ptr i);
  void emit_impl_cpp_Interface(CORBA::InterfaceDef_ptr i);
};
