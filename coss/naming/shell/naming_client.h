// The naming shell's view of a naming service: the root context, a current context with its absolute name, and
// paths that name entries relative to the current context or from the root. Every change to the naming graph is
// made on the root with an absolute name; only cd moves the current context. Used by main's thread only.
#pragma once

#include <CORBA.h>
#include <coss/CosNaming.h>

#include <ostream>
#include <string>

namespace nmadmin {

class NamingClient {
 public:
  // Keeps its own reference to root, which is also the first current context.
  explicit NamingClient(CosNaming::NamingContext_ptr root);

  // Whether the service offers the extended interface, whose stringified names the paths are then written in.
  bool extended() const { return !CORBA::is_nil(ext_.in()); }

  // The absolute name of a path: "." is the current context, ".." its parent, "/" the root; any other path
  // beginning with "/" is absolute, the others are relative to the current context.
  CosNaming::Name parse_path(const std::string& text) const;
  // The object that path names; a new reference owned by the caller.
  CORBA::Object_ptr resolve_path(const std::string& text) const;

  // Moves to the context that path names; an entry that is no context leaves everything as it was.
  void cd(const std::string& text);
  // Writes the bindings of the context that path names, or of the current one, a line each; an entry that is no
  // context is written as its stringified reference.
  void ls(CORBA::ORB_ptr orb, const std::string* text, std::ostream& out) const;
  void mkdir(const std::string& text) const;
  void rm(const std::string& text) const;
  void bind(const std::string& text, CORBA::Object_ptr object) const;
  void bind_context(const std::string& text, CosNaming::NamingContext_ptr context) const;
  // The stringified reference of what path names, or of the current context.
  std::string cat(CORBA::ORB_ptr orb, const std::string* text) const;
  // The "corbaname:" URL of what path names, at the naming service's own address; false, after a line on err,
  // when the service has no extended interface or no IIOP address.
  bool url(const std::string& text, std::ostream& out, std::ostream& err) const;
  // "/" and the current context's absolute name.
  std::string pwd() const;

 private:
  void list_context(CosNaming::NamingContext_ptr context, std::ostream& out) const;

  CosNaming::NamingContext_var root_;
  CosNaming::NamingContext_var current_;
  CosNaming::NamingContextExt_var ext_;  // nil when the service has no extended interface
  CosNaming::Name path_;                 // the current context's absolute name
};

// Each component's id, and "." and its kind when it has one, with nothing between components.
void print_name(std::ostream& out, const CosNaming::Name& name);

}  // namespace nmadmin
