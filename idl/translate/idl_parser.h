// The translator of the IDL compiler: it walks the parse tree of one IDL file and enters every definition into an
// interface repository through the repository's standard client interface, so the repository may live in this
// process or be reached through its stubs. The back ends never see the tree; they read the repository afterwards.
//
// The translator borrows the compilation's database and options, which its caller keeps for the whole compilation,
// and holds counted references to the repository's objects only while it works on them. The first error, found by
// the translator or raised by the repository, ends the process with status 1 at the node that caused it. An import
// runs a second, short-lived translator on the same database and options. Used by the compiler's one thread.
#pragma once

#include <zorv/generated/ir.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "translate/const_value.h"
#include "translate/inherited_names.h"

class DB;
class IDLParam;
class ParseNode;

// Whether two identifiers collide: IDL compares them without regard to case.
bool same_identifier(std::string_view a, std::string_view b);

class IDLParser {
 public:
  IDLParser(DB& db, IDLParam& param);
  IDLParser(const IDLParser&) = delete;
  IDLParser& operator=(const IDLParser&) = delete;
  ~IDLParser();

  // Translates the tree under root (null is an empty specification) into container, the repository or a container
  // in it, then names each struct and union declared forward and never defined, at its declaration, and fails if
  // there are any. The caller applies the pragmas afterwards with DB::set_repoids.
  void collect(CORBA::Container_ptr container, ParseNode* root);

 private:
  // One node of the tree, by its kind. Definitions of included files are skipped unless they are fed into the
  // repository; the kinds that shape scopes, include levels and forward declarations always pass.
  void scan(CORBA::Container_ptr container, ParseNode* node);
  // The part of scan for types, constants, exceptions and forward declarations, and for the kinds it refuses.
  void scanTypeDcl(CORBA::Container_ptr container, ParseNode* node);
  // The absolute name of the node's identifier (::M::I for I in module M), a new string the caller frees.
  char* gen_scoped_name(ParseNode* node);
  // The repository id of the node's identifier, recorded with the node's file; a new string the caller frees.
  char* gen_repo_id(ParseNode* node);
  // The id that gen_repo_id forms, without recording it.
  std::string repo_id_of(ParseNode* node);
  // True when this translator has fully defined the struct, union, interface or value of that absolute name.
  bool is_iface_defined(const char* name) const;
  // The node at which an exception raised by the repository is reported.
  void current_parse_node(ParseNode* node) { current_node = node; }
  ParseNode* current_parse_node() const { return current_node; }

  // Line markers, pragmas and imports.
  void collectInclude(CORBA::Container_ptr container, ParseNode* node);
  void collectPragma(CORBA::Container_ptr container, ParseNode* node);
  void collectImport(CORBA::Container_ptr container, ParseNode* node);
  // A directive where definitions, members or enumerators stand: a pragma (typeid and typeprefix among them) or a
  // line marker, collected into container. FALSE, with nothing done, for any other node.
  bool collectDirective(CORBA::Container_ptr container, ParseNode* node);

  // Modules, typedefs, native types, arrays, constants, forward declarations, exceptions, structs and unions.
  void collectModule(CORBA::Container_ptr container, ParseNode* node);
  void collectTypedef(CORBA::Container_ptr container, ParseNode* node);
  void collectNative(CORBA::Container_ptr container, ParseNode* node);
  // One anonymous array per dimension of sizes, outermost first; a new reference.
  CORBA::ArrayDef_ptr collectArray(CORBA::Container_ptr container, CORBA::IDLType_ptr element, ParseNode* sizes);
  void collectConstDcl(CORBA::Container_ptr container, ParseNode* node);
  void collectConstFixedDcl(CORBA::Container_ptr container, ParseNode* node);
  void collectForwardDcl(CORBA::Container_ptr container, ParseNode* node);
  void collectException(CORBA::Container_ptr container, ParseNode* node);
  // A new reference; nil for a struct of an included file that the repository does not hold.
  CORBA::StructDef_ptr collectStruct(CORBA::Container_ptr container, ParseNode* node);
  void collectStructMembers(CORBA::Container_ptr container, ParseNode* node, CORBA::StructMemberSeq& members);
  void collectStructMember(CORBA::Container_ptr container, ParseNode* node, CORBA::StructMemberSeq& members);
  void collectStructMemberDeclarators(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr type,
                                      CORBA::StructMemberSeq& members);
  // Appends one member and hands the list so far to the struct or exception, so that the repository refuses a
  // duplicate or a recursion at the member that causes it.
  void collectStructMemberDeclarator(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr type,
                                     CORBA::StructMemberSeq& members);
  // The common start of a struct or union: the placeholder it completes or the definition it creates, with its
  // scope entered; for an included one, the definition the repository holds (or nil), with the scope left again.
  // A new reference.
  CORBA::Contained_ptr begin_constructed(CORBA::Container_ptr container, ParseNode* node);
  // A new reference; nil for a union of an included file that the repository does not hold.
  CORBA::UnionDef_ptr collectUnion(CORBA::Container_ptr container, ParseNode* node);
  // The discriminator as written (a typedef stays one); a new reference.
  CORBA::IDLType_ptr collectUnionSwitchTypeSpec(CORBA::Container_ptr container, ParseNode* node);
  void collectUnionMembers(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                           CORBA::UnionMemberSeq& members);
  // One member per label of a case, all sharing the element's name and type.
  void collectUnionCases(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                         CORBA::UnionMemberSeq& members);
  // Fills the member's name and type from the element of the case chain starting at node.
  void collectUnionElementSpec(CORBA::Container_ptr container, ParseNode* node, CORBA::UnionMember& member);
  void collectUnionCaseLabel(CORBA::Container_ptr container, ParseNode* node, CORBA::IDLType_ptr discriminator,
                             CORBA::UnionMember& member);

  // Interfaces, operations and attributes; the container of an operation or attribute is an interface or a value.
  void collectInterface(CORBA::Container_ptr container, ParseNode* node);
  void collectMethod(CORBA::Container_ptr container, ParseNode* node);
  void collectAttribute(CORBA::Container_ptr container, ParseNode* node, CORBA::AttributeMode mode);
  void collectRaisesExpr(CORBA::Container_ptr container, ParseNode* node, CORBA::ExceptionDefSeq& exceptions);
  void collectContextExpr(ParseNode* node, CORBA::ContextIdSeq& contexts);

  // Value types; visibility is 1 for a public state member, 0 for a private one.
  void collectValueForwardDcl(CORBA::Container_ptr container, ParseNode* node);
  void collectValueBoxDcl(CORBA::Container_ptr container, ParseNode* node);
  void collectValueDcl(CORBA::Container_ptr container, ParseNode* node);
  // The steps of a full value definition. The value it completes or creates when it is fed, else the one the
  // repository holds (nil when it holds none); scoped_name is the absolute name written. A new reference.
  CORBA::ValueDef_ptr beginValue(CORBA::Container_ptr container, ParseNode* header, const char* scoped_name,
                                 const char* id, bool fed, bool is_abstract);
  // The interfaces the value supports, of which one at most is not abstract.
  CORBA::InterfaceDefSeq collectSupportedInterfaces(CORBA::Container_ptr container, ParseNode* inheritance);
  // A base: a defined value other than the value itself; a new reference.
  CORBA::ValueDef_ptr collectValueBase(CORBA::Container_ptr container, ParseNode* base, CORBA::ValueDef_ptr value);
  struct ValueBases {
    CORBA::ValueDef_var concrete;
    CORBA::ValueDefSeq abstract;
    bool truncatable = false;
  };
  ValueBases collectValueBases(CORBA::Container_ptr container, ParseNode* inheritance, CORBA::ValueDef_ptr value,
                               const char* ident, bool is_custom, bool is_abstract);
  // The definitions of the value's body, entered into it, and its initializers.
  CORBA::InitializerSeq collectValueBody(CORBA::ValueDef_ptr value, ParseNode* node);
  void collectStateMember(CORBA::Container_ptr container, ParseNode* node, CORBA::Short visibility);

  // Type references, enums and constant expressions; names are resolved from container outward.
  // A new reference, never nil.
  CORBA::IDLType_ptr collectType(CORBA::Container_ptr container, ParseNode* node);
  // The name as written; the node becomes the current one.
  const char* collectScopedName(ParseNode* node);
  // Error 2 for a name that container's lookup did not find; when a member or enumerator whose name differs from it
  // only in case hid it, an error that names that one.
  [[noreturn]] static void report_undefined(CORBA::Container_ptr container, ParseNode* node, const char* name);
  // Error number for a definition that the lookup of name found but that does not fit where name stands; when the
  // definition's own name differs from it in case, an error that names that one.
  [[noreturn]] static void report_misfit(int number, CORBA::Contained_ptr found, ParseNode* node, const char* name);
  // The built-in names, which count only when no definition has the name.
  static bool is_TypeCode(ParseNode* node);
  static bool is_Principal(ParseNode* node);
  // A new reference.
  CORBA::EnumDef_ptr collectEnum(CORBA::Container_ptr container, ParseNode* node);
  void collectEnumMembers(CORBA::Container_ptr container, CORBA::EnumDef_ptr def, ParseNode* node);
  // The value of the expression (an empty Const for none); named constants come from the repository.
  Const collectConst(CORBA::Container_ptr container, ParseNode* node);

  // The definition that container itself holds under the node's identifier, or nil: a new reference.
  CORBA::Contained_ptr scope_lookup(CORBA::Container_ptr container, ParseNode* node);
  // Whether the node's definition is entered into the repository: it comes from the file being compiled, or
  // included definitions are fed.
  bool feeds(const ParseNode* node) const;
  // The exception mapping: a system exception raised by the repository becomes a numbered error at current_node.
  [[noreturn]] void report_repository_error(const CORBA::SystemException& e) const;

  ParseNode* current_node = nullptr;
  bool feed_included_defs;
  CORBA::Repository_var repository;
  std::string version;
  std::set<std::string> defined_names;
  // The first forward declaration of each absolute name, where one never defined is reported.
  std::map<std::string, const ParseNode*> declared_forward_;
  InheritedNames inherited_names_;
  DB& db;
  IDLParam& param;
};
