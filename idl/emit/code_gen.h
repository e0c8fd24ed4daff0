// The base of every back end: the repository it works on, the container to generate, that container's definitions
// in dependency order, and the Output it writes through. A back end derives from CodeGen (virtually, when its parts
// share one base) and implements emit. Used by the compiler's one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "emit/idl_dep.h"
#include "emit/output.h"

class CodeGen {
 public:
  // Orders the definitions of c, which is the repository or a definition in it; with skip_unreadable, as IDLDep
  // does, leaving those that name a destroyed definition to the back end (unreadable).
  explicit CodeGen(CORBA::Container_ptr c, bool skip_unreadable = false);
  CodeGen(const CodeGen&) = delete;
  CodeGen& operator=(const CodeGen&) = delete;
  // Sends whatever the output still holds to its target.
  virtual ~CodeGen();

  // Writes the back end's files for the base name.
  virtual void emit(std::string& name) = 0;

 protected:
  // The result type of the operation, or the type of the attribute, with that repository id; a new reference. The id
  // must name one: the back end found it in this repository.
  CORBA::IDLType_ptr lookup_result_by_id(const char* id);
  CORBA::IDLType_ptr lookup_attribute_by_id(const char* id);

  // Writes a template: each "$hole$" is replaced by its text and each line break ends the line, so that the
  // output's indentation applies to every line.
  using Holes = std::initializer_list<std::pair<const char*, std::string>>;
  void put(Holes holes, std::string_view text);
  // The text of a string that the repository returned, freed.
  static std::string text_of(char* s);

  // What leaving scope `from` for scope `to` takes: the modules to close, innermost first, and those to open,
  // outermost first. A scope is the repository or a definition nested in modules of it.
  struct ScopeSteps {
    std::vector<ObjVar<CORBA::Contained>> close;
    std::vector<ObjVar<CORBA::Contained>> open;
  };
  // Costs the steps it returns: each scope's depth is remembered for the rest of the run.
  ScopeSteps scope_steps(CORBA::Container_ptr from, CORBA::Container_ptr to);
  // The definition as a Contained, nil for one that is not: a primitive, an anonymous type or the repository. Their
  // kind tells them apart, so that no narrow asks the repository a question whose answer is no.
  static ObjVar<CORBA::Contained> contained_of(CORBA::IRObject_ptr object);
  // The definition as a Container, nil for one that holds no definitions, told apart by kind in the same way.
  static ObjVar<CORBA::Container> container_of(CORBA::IRObject_ptr object);
  // The type itself, or the innermost element type of an array; a new reference.
  static CORBA::IDLType_ptr innermost_element(CORBA::IDLType_ptr type);
  // Writes the dimensions of an array type, outermost first, as "[ n ]" each; nothing for any other type.
  void emit_array_suffix(CORBA::IDLType_ptr type);
  // A member's (element) type that is defined inside the member's owner and not written yet: it is to be written in
  // full here, and is recorded in `inlined`. Nil for any other type. The result is borrowed from `inlined`.
  static CORBA::Contained_ptr first_inline_use(CORBA::IDLType_ptr element, CORBA::Container_ptr owner,
                                               std::vector<ObjVar<CORBA::Contained>>& inlined);

  Output o;
  ObjVar<CORBA::Repository> repo;
  ObjVar<CORBA::Container> container;
  // The definitions of container in dependency order, a copy that the back end may fold or rearrange.
  IRObjSeq idl_objs;
  // The definitions that name one that no longer exists, by absolute name (IDLDep::unreadable).
  std::set<std::string> unreadable;

 private:
  // The number of modules and other definitions that enclose the scope, itself included: 0 for the repository.
  size_t scope_depth(CORBA::Container_ptr scope);
  std::map<std::string, size_t> scope_depths_;  // by object key
};
