// Copying definitions from one interface repository into another, for imports and for feeding a repository daemon.
// An IRCopy copies a source container (a module, an interface, a value or a whole repository), everything defined
// in it at any depth, the containers enclosing it up to the repository, and every definition these refer to.
// Definitions are matched by repository id: one the target holds already is reused or brought up to date, never
// made twice. Both repositories are reached through their client interfaces, so either may be remote.
//
// The compilation's DB tells which definitions come from included files and which names are implicit; the copier
// only reads it. An IRCopy serves the compiler's one thread and takes no locks. Nothing is undone when a copy fails:
// what was made in the target before the failure stays there. Exceptions that either repository raises, such as a
// name clash in the target, pass through to the caller.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <cstddef>
#include <set>
#include <string>

class DB;
class IDLParam;

class IRCopy {
 public:
  // Keeps a reference to db, which must outlive the IRCopy, and a duplicate of target.
  IRCopy(DB& db, CORBA::Repository_ptr target);
  IRCopy(const IRCopy&) = delete;
  IRCopy& operator=(const IRCopy&) = delete;
  ~IRCopy();

  // Copies source (not nil) and walks its contents, depth first in source order. Definitions of included files are
  // copied only when copy_included_defs is true; without it they must be in the target already, but modules are
  // always made. False at the first failure, whose text get_error gives.
  bool copy(CORBA::Container_ptr source, bool copy_included_defs);
  // The text of the last failure, empty when none; the caller frees it.
  char* get_error();

 private:
  // Whether def comes from a file that the top-level file included, or from a repository the compilation did not
  // fill.
  bool is_included_def(CORBA::Contained_ptr def);
  // Included definitions other than modules are left to the target when copy_included_defs is false.
  bool is_skipped(CORBA::Contained_ptr def, CORBA::DefinitionKind kind);
  // Records text as the reason of the failure and answers nil.
  std::nullptr_t fail(std::string text);

  // Each copy takes a source reference that it does not consume and returns a new reference to the target's
  // counterpart, or nil on failure.
  CORBA::Contained_ptr copy_Contained(CORBA::Contained_ptr source);
  CORBA::Container_ptr copy_Container(CORBA::Container_ptr source);
  CORBA::IDLType_ptr copy_IDLType(CORBA::IDLType_ptr source);

  CORBA::ModuleDef_ptr copy_Module(CORBA::ModuleDef_ptr source);
  CORBA::ConstantDef_ptr copy_Constant(CORBA::ConstantDef_ptr source);
  CORBA::StructDef_ptr copy_Struct(CORBA::StructDef_ptr source);
  CORBA::UnionDef_ptr copy_Union(CORBA::UnionDef_ptr source);
  CORBA::EnumDef_ptr copy_Enum(CORBA::EnumDef_ptr source);
  CORBA::AliasDef_ptr copy_Alias(CORBA::AliasDef_ptr source);
  CORBA::NativeDef_ptr copy_Native(CORBA::NativeDef_ptr source);
  CORBA::ExceptionDef_ptr copy_Exception(CORBA::ExceptionDef_ptr source);
  CORBA::AttributeDef_ptr copy_Attribute(CORBA::AttributeDef_ptr source);
  CORBA::OperationDef_ptr copy_Operation(CORBA::OperationDef_ptr source);
  CORBA::InterfaceDef_ptr copy_Interface(CORBA::InterfaceDef_ptr source);
  CORBA::ValueMemberDef_ptr copy_ValueMember(CORBA::ValueMemberDef_ptr source);
  CORBA::ValueDef_ptr copy_Value(CORBA::ValueDef_ptr source);
  CORBA::ValueBoxDef_ptr copy_ValueBox(CORBA::ValueBoxDef_ptr source);

  // What every kind-specific copy reads first: the source's names and the copy of its container.
  struct Head {
    std::string id;
    CORBA::String_var name;
    CORBA::String_var version;
    CORBA::Container_var container;
  };
  bool begin(CORBA::Contained_ptr source, Head& head);
  // The target's definition under id as a Def, nil when there is none. Asked just before a definition is made, since
  // copying what it refers to may have made it meanwhile. False when the id holds a definition of another kind.
  template <class Def>
  bool lookup(const std::string& id, ObjVar<Def>& found);
  // Member, parameter and list copies: false when an element's copy failed.
  bool copy_members(const CORBA::StructMemberSeq& source, CORBA::StructMemberSeq& copied);
  bool copy_exceptions(const CORBA::ExceptionDefSeq& source, CORBA::ExceptionDefSeq& copied);
  template <class Def, class Seq>
  bool copy_list(const Seq& source, Seq& copied);

  DB& db_;
  bool copy_included_defs_ = true;
  ObjVar<CORBA::Repository> target_;
  // The ids whose copy has begun during this object's life, failed ones included.
  std::set<std::string> copied_ids_;
  std::string error_text_;
};

// Copies source into target with param's choice of included definitions and returns a new reference to target's
// counterpart of source: the target repository itself when source is a repository. A failed copy writes
// "error in IR copy: " and the reason on the error stream and ends the process with status 1.
CORBA::Container_ptr IRCopier(DB& db, IDLParam& param, CORBA::Repository_ptr target, CORBA::Container_ptr source);
