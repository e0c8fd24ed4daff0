// The back ends the compiler can run: each writes one kind of output (C++, IDL, MIDL, WSDL) from the definitions of
// a repository. The program registers those it is built with before it runs them, by the name of the option that
// selects each. Used by the compiler's one thread.
#pragma once

#include <zorv/generated/ir.h>

#include <map>
#include <memory>
#include <string>

class DB;
class IDLParam;

class BackEnd {
 public:
  virtual ~BackEnd() = default;
  // Writes the output for the definitions under container, which lies in a repository filled by the front end (or
  // in the one the compiler was pointed at) with its ids set. False when it failed; it has said why.
  virtual bool generate(CORBA::Container_ptr container, DB& db, IDLParam& param) = 0;
};

// The back ends of this program, by name ("c++", "idl", "midl", "wsdl"). Owns them.
class BackEnds {
 public:
  // The back ends this program is built with.
  static BackEnds& built_in();

  void add(const std::string& name, std::unique_ptr<BackEnd> back_end);
  // Null when the program has none of that name.
  BackEnd* find(const std::string& name) const;

 private:
  std::map<std::string, std::unique_ptr<BackEnd>> back_ends_;
};
