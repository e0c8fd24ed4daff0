// The operation and attribute names that interfaces bring in through their bases, where IDL forbids two different
// definitions of one name (CORBA 3.0, 3.8.5). What each interface declares and inherits is gathered once, however
// many interfaces derive from it, so that a tower of diamonds costs as much as a chain. The interfaces looked at
// must not change while the object is used. Used by one thread.
#pragma once

#include <zorv/generated/ir.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

class InheritedNames {
 public:
  // Two different operations or attributes of one name that two bases bring in: the name as the later base has
  // it, and the absolute names of the earlier one and of the later one.
  struct Twice {
    std::string name;
    std::string first;
    std::string second;
  };
  // The first such pair among the bases, in their order; nullopt when there is none.
  std::optional<Twice> twice(const CORBA::InterfaceDefSeq& bases);

 private:
  struct Member {
    std::string name;
    std::string absolute;
  };
  // What the interface declares and inherits, each definition once.
  const std::vector<Member>& of(CORBA::InterfaceDef_ptr iface);

  // By the interface's absolute name.
  std::map<std::string, std::vector<Member>> members_;
};
