// The skeleton writer of the C++ back end: the members of the POA skeleton classes that the header declares, with
// the dispatcher that finds a request's operation by its name, decodes the arguments, calls the servant and answers.
// Written at the end of the source file or in a file of its own. Used by the compiler's one thread.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backend/cpp/code_gen_cpp_util.h"

class CodeGenCPPSkel : virtual public CodeGenCPPUtil {
 public:
  CodeGenCPPSkel(DB& db, IDLParam& params, CORBA::Container_ptr container);

  // The smallest prime not below k, or k itself up to 3: the modulus of a dispatcher's hash.
  static CORBA::ULong get_prime_number(CORBA::ULong k);

 protected:
  // The skeletons of every interface, and every value that supports one, of this file.
  void emit_skel();

 private:
  // One call that a dispatcher serves: an operation, or an attribute's read or write accessor.
  struct Upcall {
    std::string wire_name;  // the name as it travels: the operation's, or "_get_"/"_set_" and the name
    std::string function;   // the servant's member function, keyword-escaped
    std::vector<CORBA::ParameterDescription> parameters;
    ObjVar<CORBA::IDLType> result;        // the repository's void for none
    std::vector<std::string> exceptions;  // the absolute C++ names of the user exceptions it may raise
    bool oneway = false;
    bool contexts = false;
    int kind = 0;            // how entries of one hash value are ordered: operations, then readers, then writers
    CORBA::ULong index = 0;  // the operation's or attribute's position in the interface
  };

  // The members of one skeleton class: d is an interface or a value, served the interface whose operations run.
  void emit_skel_members(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served);
  // Its parts: the interface the servant names (_get_interface, _primary_interface), and the members that
  // --reflection and --poa-stubs add.
  void emit_skel_interface(const std::string& q, const char* id);
  void emit_skel_options(CORBA::InterfaceDef_ptr served, const std::string& q, const std::string& served_name);
  void emit_is_a(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served, const std::string& q);
  void emit_dispatch(CORBA::Contained_ptr d, CORBA::InterfaceDef_ptr served, const std::string& q);

  // The operations and attribute accessors that the interface's own dispatcher serves, in the repository's order.
  std::vector<Upcall> get_dispatcher_list(CORBA::InterfaceDef_ptr i);
  // Hashed by name when there are more than three, else tried one after the other.
  void emit_dispatcher(const std::vector<Upcall>& upcalls);
  void emit_sii_method_dispatcher(const Upcall& upcall);
  // The block's variables and their registration with the request; the servant's arguments, as the call passes them.
  std::string emit_upcall_storage(const Upcall& upcall);
  // The call of the servant, what its variable-length results go to, and the answers to its declared exceptions.
  void emit_upcall(const Upcall& upcall, std::string arguments);
  // The scope guard that frees, at every exit of the block, what the named variables of the types hold.
  void emit_release_guard(const std::vector<std::pair<CORBA::IDLType_ptr, std::string>>& releases);

  // With --reflection: the interface's description, encoded now and decoded when a caller asks for it.
  void emit_ifr_metadata(CORBA::InterfaceDef_ptr served, const std::string& q);
  // Its parts: the encoded description as static arrays of at most a chunk each, and the sequence that joins them.
  void emit_octet_arrays(const CORBA::OctetSeq& octets);
  void emit_octet_sequence(CORBA::ULong length);
};
