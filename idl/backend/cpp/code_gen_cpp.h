// The C++ back end of the IDL compiler: writes the C++ mapping of a repository container's definitions as a header,
// a source file (stubs, marshallers, TypeCode constants and the unit's initialiser), the POA skeletons (in the
// source file or a file of their own) and, on request, implementation templates. Serves one emit. Used by the
// compiler's one thread.
#pragma once

#include <map>
#include <ostream>
#include <string>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_impl.h"
#include "backend/cpp/code_gen_cpp_skel.h"
#include "backend/cpp/code_gen_cpp_stub.h"

class CodeGenCPP : virtual public CodeGenCPPCommon,
                   virtual public CodeGenCPPStub,
                   virtual public CodeGenCPPSkel,
                   virtual public CodeGenCPPImpl {
 public:
  // db, params and container are borrowed and must outlive the back end.
  CodeGenCPP(DB& db, IDLParam& params, CORBA::Container_ptr container);

  // Writes the files for the base name; failures are "error: " lines on the standard error stream (see failed()).
  void emit(std::string& name) override;

 private:
  class File;
  // Whether every operation, attribute and value initializer in scope and the scopes it holds has C++ text for each
  // of its types; reports each one that has not.
  bool types_spelled(CORBA::Container_ptr scope);
  // Whether every operation and attribute of the interfaces that are not local, in scope and the scopes it holds,
  // takes, gives and raises only types that have a marshaller; reports each one that does not.
  bool remote_types_travel(CORBA::Container_ptr scope);
  // Whether no two types in scope and the scopes it holds would give their marshallers one name; reports each pair.
  // named maps the names met so far to the absolute names of their types.
  bool marshaller_names_distinct(CORBA::Container_ptr scope, std::map<std::string, std::string>& named);
  struct Unit;
  // Each file of the unit; false, after an error line, when it could not be written and nothing more is to be.
  bool emit_header_file(const Unit& unit);
  bool emit_source_file(const Unit& unit);
  bool emit_skeleton_file(const Unit& unit);
  // The stubs and marshallers, with the unit's initialiser around the registrations they make.
  void emit_stubs_and_initializer(const Unit& unit);
  // The implementation templates, unless either file exists already.
  void emit_impl_files(const Unit& unit);
  // The block that defines the export macro of a Windows DLL; sets the keyword strings of the declarations.
  void emit_dll_block(std::ostream& out);
};

// The back end as the compiler program runs it: the files for params.name_prefix; false when it failed.
bool generate_cpp(CORBA::Container_ptr container, DB& db, IDLParam& params);
