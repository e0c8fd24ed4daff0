// The skeleton writer of the C++ back end: the POA skeleton classes' members and their dispatchers, in the source
// file or a file of their own. Used by the compiler's one thread.
#pragma once

#include "backend/cpp/code_gen_cpp_util.h"

class CodeGenCPPSkel : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPSkel(DB& db, IDLParam& params, CORBA::Container_ptr container);

 protected:
  // The skeletons of every interface of this file.
  void emit_skel();
  // The skeleton of one interface.
  void emit_skel_Interface(CORBA::InterfaceDef_ptr i);
};
