// The IDL back end: writes the definitions of a repository container back as IDL source that the front end reads
// again to the same repository contents (ids, names, TypeCodes, constant values, operations). The repository daemon
// saves its database through it, so nothing it can express may be lost, and what IDL cannot express is left out
// with one line on the error stream. The DB and IDLParam are borrowed, the container too, for the object's lifetime.
// Used by one thread.
#pragma once

#include <zorv/generated/ir.h>
#include <zorv/mapping/object_var.h>

#include <initializer_list>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "emit/code_gen.h"
#include "translate/inherited_names.h"

class DB;
class IDLParam;

class CodeGenIDL : public CodeGen {
 public:
  CodeGenIDL(DB& db, IDLParam& param, CORBA::Container_ptr container);
  ~CodeGenIDL() override;

  // Writes name + ".idl" in the current directory. The file is replaced only once the whole text is on disk; on
  // any failure the old file stays and succeeded() is false.
  void emit(std::string& name) override;
  // The text that emit writes for name, made without writing it: for a caller that writes it itself, outside the
  // lock it holds while the repository is read. left_out() then tells what the text leaves out.
  std::string file_text(const std::string& name);
  // The IDL text of one definition, headed by a comment with its id; empty for an object that is not Contained.
  std::string emit(CORBA::IRObject_ptr object);

  // The last emit wrote its file and every definition; false after a write failure or a definition left out.
  bool succeeded() const { return file_written_ && left_out_.empty(); }
  // The last emit replaced its file, with all or some of the definitions.
  bool wrote_file() const { return file_written_; }
  // The absolute names of the definitions that IDL cannot express and that were therefore not written.
  const std::set<std::string>& left_out() const { return left_out_; }

  // Keeps every repository id and version that the front end would not derive from the names again: the file then
  // holds a "#pragma version" and a "#pragma ID" line for each such definition, once. For a repository that clients
  // fill, whose ids are theirs to choose; without --emit-repoids the file otherwise holds no pragma.
  void keep_chosen_ids(bool keep) { keep_chosen_ids_ = keep; }
  // Where the lines on what cannot be written go; the error stream unless said otherwise. The stream is borrowed.
  void report_to(std::ostream& report) { report_ = &report; }

  // The text of an identifier in IDL: with the escape "_" when it equals a keyword in any case or begins with "_".
  static std::string identifier(const std::string& name);
  // The text of a scoped name, each component written as identifier() writes it.
  static std::string scoped(const std::string& name);
  // Where an included file's definitions are found when read back: its name with its suffix replaced by ".idl".
  static std::string included_idl_name(const std::string& file);

 private:
  void emitIDL();
  // Writes each module that nothing written opened, so that it is read back, empty as it is.
  void emit_empty_modules();
  void enter_scope(CORBA::Container_ptr target);
  bool check_for_included_defn(CORBA::IRObject_ptr object, bool emit);
  // The "#pragma ID" line of a definition, its name scoped by scope (IDL text) when that is not empty. When chosen
  // ids are kept, the version and ID lines of a definition whose id the front end would not derive. A union's lines
  // are followed by those of the types defined inside it.
  void emit_repoid(CORBA::Contained_ptr definition, const std::string& scope = {});
  void emit_chosen_id(CORBA::Contained_ptr definition, const std::string& name);
  void emitLocal(CORBA::Contained_ptr definition, bool standalone);
  void emitLocalDecls(CORBA::Container_ptr container);
  void emitForwardDcl(CORBA::Contained_ptr definition);

  void emitIDLInterface(CORBA::InterfaceDef_ptr i);
  void emitAttribute(CORBA::AttributeDef_ptr a);
  void emitOperation(CORBA::OperationDef_ptr op);
  void emitIDLStruct(CORBA::StructDef_ptr s, bool standalone);
  void emitIDLUnion(CORBA::UnionDef_ptr u, bool standalone);
  void emitIDLEnum(CORBA::EnumDef_ptr e, bool standalone);
  void emitIDLConstant(CORBA::ConstantDef_ptr c);
  void emitIDLException(CORBA::ExceptionDef_ptr e);
  void emitIDLAlias(CORBA::AliasDef_ptr a);
  void emitIDLNative(CORBA::NativeDef_ptr n);
  void emitIDLValue(CORBA::ValueDef_ptr v);
  void emitIDLValueBox(CORBA::ValueBoxDef_ptr v);
  void emitValueMember(CORBA::ValueMemberDef_ptr m);

  // A member of a struct, union or exception: its type is written in full where it is defined inside the owner,
  // at its first use, also as the element of an array; `inlined` remembers those written so far.
  void emit_member_type(CORBA::IDLType_ptr type, CORBA::Container_ptr owner,
                        std::vector<ObjVar<CORBA::Contained>>& inlined);
  // The types defined inside a union, which its text writes in full where they are first used.
  static std::vector<ObjVar<CORBA::Contained>> types_defined_in(CORBA::UnionDef_ptr u);
  void emit_idl_type(CORBA::IDLType_ptr type);
  void emit_idl_type_name(CORBA::IDLType_ptr type);
  bool emit_base_type(CORBA::IDLType_ptr type);
  void emit_sequence(CORBA::IDLType_ptr type);
  void emit_array(CORBA::IDLType_ptr type);
  // The name of a definition as written where the text stands: relative when that reads back to the same
  // definition, absolute otherwise.
  std::string reference_to(CORBA::Contained_ptr definition);
  std::string absolute_reference(CORBA::Contained_ptr definition);
  std::string exception_names(const CORBA::ExceptionDefSeq& exceptions);

  // Whether IDL can express the definition; says why on the error stream when it cannot.
  bool expressible(CORBA::Contained_ptr definition);
  // Records that the definition of the absolute name is left out, and says why on the error stream, once.
  void leave_out(const std::string& name, const std::string& why);
  // The absolute name of the left-out definition that object is, is defined in, or holds as its element; empty when
  // there is none.
  std::string left_out_user_of(CORBA::IRObject_ptr object);
  // Sets where the names written next are resolved, for the life of the guard.
  class Naming {
   public:
    Naming(CodeGenIDL& gen, CORBA::Container_ptr scope) : gen_(gen), saved_(gen.naming_scope_) {
      gen_.naming_scope_ = CORBA::Container::_duplicate(scope);
    }
    Naming(const Naming&) = delete;
    Naming& operator=(const Naming&) = delete;
    ~Naming() { gen_.naming_scope_ = saved_; }

   private:
    CodeGenIDL& gen_;
    ObjVar<CORBA::Container> saved_;
  };

  DB& db;
  IDLParam& param;
  std::set<std::string> included_files;
  ObjVar<CORBA::Container> current_scope;
  // The container in which the names being written are looked up when the file is read back.
  ObjVar<CORBA::Container> naming_scope_;
  // The entries of the dependency list by scope string, in list order.
  std::map<std::string, std::vector<const IRObj*>> by_scope_;
  std::set<std::string> left_out_;
  InheritedNames inherited_names_;
  bool file_written_ = false;
  bool keep_chosen_ids_ = false;
  // The absolute names whose chosen id is written already: a reopened module is closed more than once.
  std::set<std::string> ids_kept_;
  // The absolute names of the modules opened in the text so far.
  std::set<std::string> opened_;
  std::ostream* report_ = &std::cerr;
};

// The IDL back end of the compiler: writes the definitions under container to param.name_prefix + ".idl". False when
// the file could not be written or a definition was left out; the error stream says which.
bool generate_idl(CORBA::Container_ptr container, DB& db, IDLParam& param);
