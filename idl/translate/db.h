// The repository-id database of one compilation. It records which IDL file defined each repository id (and each
// pseudo id of an anonymous type), keeps the lexical state from which the translator forms ids (the enclosing scope
// names and the prefix in force, one prefix per scope and include level), collects the version, ID and typeprefix
// pragmas, and tracks the structs, unions, interfaces and values declared forward and not yet defined.
//
// The program that drives the compiler owns it: it is created empty, lent to the translator, completed by
// set_repoids once the translation has finished, then read by the back ends and the repository copier. Used by the
// compiler's one thread; nothing is locked.
#pragma once

#include <zorv/generated/ir.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ParseNode;

// The object key of the first profile of the reference that holds one; empty when none does. It tells the anonymous
// types of the repository apart, which have no repository id.
std::string object_key(CORBA::Object_ptr object);

class DB {
 public:
  // The pseudo id of an anonymous type, in parts: whenever the core is a named definition (contained id not
  // empty), full id = prefix + contained id + suffix, so the id can be rebuilt when the core's id changes.
  class PseudoRepoId {
   public:
    void set_full_id(std::string s) { full_id_ = std::move(s); }
    void set_contained_id(std::string s);
    void add_prefix(const std::string& s);
    void add_suffix(const std::string& s);

    std::string get_full_id() const { return full_id_; }
    std::string get_contained_id() const { return contained_id_; }
    std::string get_prefix() const { return prefix_; }
    std::string get_suffix() const { return suffix_; }
    bool contains_id() const { return !contained_id_.empty(); }

   private:
    std::string full_id_;
    std::string contained_id_;
    std::string prefix_;
    std::string suffix_;
  };

  DB();
  DB(const DB&) = delete;
  DB& operator=(const DB&) = delete;
  ~DB();

  // The file of the node, or the file given, becomes the one that defines id, replacing an earlier entry.
  void register_repoid(const ParseNode* node, const std::string& id);
  void register_repoid(const std::string& id, const std::string& fname);
  // Records an anonymous type just made by the repository with the node's file, unless its pseudo id is known
  // already: the first file to use an anonymous type keeps it.
  void register_anonym_type(const ParseNode* node, CORBA::IDLType_ptr type);
  bool is_repoid_defined(const std::string& id) const;
  // The file recorded for id. An id never entered is entered with an empty file name, so that it counts as
  // defined afterwards.
  std::string get_fname_for_repoid(const std::string& id);
  std::string get_toplevel_fname() const;
  void set_toplevel_fname(const std::string& fname);
  // The pseudo id of an anonymous type, or the repository id of a named one.
  std::string gen_pseudo_repoid(CORBA::IDLType_ptr type);

  // Scopes (modules, interfaces, values, structs, unions, exceptions) and include levels: each scope inherits the
  // prefix of its enclosing one, each included file starts without one, and a prefix switched inside either lasts
  // until it is left.
  void enter_scope(const std::string& name);
  void leave_scope();
  void enter_include_file();
  void leave_include_file();
  void switch_prefix(const std::string& prefix);
  // "::", then each enclosing scope name followed by "::".
  std::string get_current_scope() const;
  // The prefix in force followed by the enclosing scope names, each followed by "/"; empty at file level without a
  // prefix.
  std::string get_current_prefix() const;
  // Like get_current_prefix, but the longest typeprefix entry whose scope encloses the scoped name replaces the
  // prefix in force.
  std::string get_prefix(const std::string& scoped_name) const;

  // Where a pragma stands, for the errors found when it is applied.
  struct PragmaPosition {
    std::string file;
    long line = 0;
  };
  // Pragma entries, kept in the order met; scoped names are absolute. An entry without a position is reported
  // without one.
  void set_repo_version(const std::string& scoped_name, const std::string& version,
                        std::optional<PragmaPosition> where = {});
  // Whether text is a version as "#pragma version" gives it: a major and a minor number, each of one or more decimal
  // digits, joined by a point ("1.0", "10.7", "1.10"; CORBA 3.0, 10.7.5.3).
  static bool is_version(std::string_view text);
  void set_repo_id(const std::string& scoped_name, const std::string& id, std::optional<PragmaPosition> where = {});
  void set_prefix(const std::string& scoped_name, const std::string& prefix);
  // Applies the version and ID entries not yet applied to the repository's definitions, re-keying the anonymous
  // types built on a changed id. An entry whose definition does not exist yet waits for a later call unless final
  // is true (the driver's last call): then it, like an id that cannot take a version, or an id that another
  // definition holds already, ends the compilation with status 1.
  void set_repoids(CORBA::Repository_ptr repository, bool final = true);

  // Absolute names of structs, unions, interfaces and values declared forward and not yet defined.
  void add_forward_dcl(const std::string& scoped_name);
  void remove_forward_dcl(const std::string& scoped_name);
  bool is_in_forward_dcl(const std::string& scoped_name) const;
  // In ascending byte order.
  const std::set<std::string>& get_forward_dcls() const { return forward_dcls_; }

  void add_implicit(const std::string& name);
  bool is_implicit(const std::string& name) const;
  void clear_implicits();

  // The files imported in this compilation or being imported, by real path; the top-level file counts as one. True
  // when path was not among them, and is now.
  bool enter_imported_file(const std::string& real_path) { return imported_files_.insert(real_path).second; }

 private:
  struct PragmaEntry {
    std::string scoped_name;
    std::string value;
    std::optional<PragmaPosition> where;
    bool applied = false;
  };

  void gen_pseudo_repoid(CORBA::IDLType_ptr type, PseudoRepoId& record);
  // Enters the pseudo ids of the anonymous types built on old_id under new_id, and indexes them there too.
  void rekey_anonym_types(const std::string& old_id, const std::string& new_id);
  // Sets the definition's id, reporting an id already in use as error 13.
  static void change_id(CORBA::Contained_ptr def, const std::string& scoped_name, const std::string& id);

  std::map<std::string, std::string> repoids_;
  std::string toplevel_fname_;
  std::multimap<std::string, PseudoRepoId> anonym_types_;
  // The pseudo ids formed so far, by the object key of their type, so that a type nested in many others is looked
  // at once. The types of one compilation come from one repository, whose keys tell them apart; a changed id
  // clears it.
  std::map<std::string, PseudoRepoId> pseudo_ids_;
  std::map<std::string, bool> implicits_;
  // The simple names of the enclosing scopes, outermost first.
  std::vector<std::string> scopes_;
  // One prefix per open scope and include level; the last is in force.
  std::vector<std::string> prefixes_;
  std::vector<PragmaEntry> versions_;
  std::vector<PragmaEntry> ids_;
  std::vector<PragmaEntry> type_prefixes_;
  std::set<std::string> forward_dcls_;
  std::set<std::string> imported_files_;
};
