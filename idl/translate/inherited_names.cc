/*
 * Finds a name clash that an interface would inherit from its bases. twice compares the member
 * lists of the bases pairwise, and of supplies each list, built from the interface's own
 * operations and attributes plus the finished lists of its bases. Finished lists stay in members_
 * under the absolute name, which also decides whether two members are one definition.
 */
#include "translate/inherited_names.h"

#include <set>
#include <utility>

#include "translate/idl_parser.h"

namespace {

std::string absolute_name_of(CORBA::Contained_ptr definition) {
  CORBA::String_var name = definition->absolute_name();
  return name.in();
}

}  // namespace

std::optional<InheritedNames::Twice> InheritedNames::twice(const CORBA::InterfaceDefSeq& bases) {
  // An interface with one base inherits what that base was allowed to hold.
  if (bases.length() < 2) return std::nullopt;
  std::vector<const std::vector<Member>*> brought;
  // The pointers stay valid while of adds further interfaces, because a std::map never moves its
  // elements on insertion.
  for (CORBA::ULong n = 0; n < bases.length(); ++n) brought.push_back(&of(bases[n].in()));
  for (size_t later = 1; later < brought.size(); ++later) {
    for (const Member& other : *brought[later]) {
      for (size_t earlier = 0; earlier < later; ++earlier) {
        for (const Member& one : *brought[earlier]) {
          // One definition reached through two bases is no clash.
          if (same_identifier(one.name, other.name) && one.absolute != other.absolute)
            return Twice{other.name, one.absolute, other.absolute};
        }
      }
    }
  }
  return std::nullopt;
}

const std::vector<InheritedNames::Member>& InheritedNames::of(CORBA::InterfaceDef_ptr iface) {
  // Each interface after its bases, without recursion however long the chain of bases.
  struct Step {
    CORBA::InterfaceDef_var iface;
    std::string absolute;
    bool bases_done;
  };
  std::string wanted = absolute_name_of(iface);
  std::vector<Step> pending;
  pending.push_back({CORBA::InterfaceDef::_duplicate(iface), wanted, false});
  while (!pending.empty()) {
    // With D : A, B and B : A, both D and B stack A before it is gathered; the second entry is
    // dropped here.
    if (members_.count(pending.back().absolute)) {
      pending.pop_back();
      continue;
    }
    CORBA::InterfaceDefSeq_var bases = pending.back().iface->base_interfaces();
    if (!pending.back().bases_done) {
      // Set before the pushes, after which back() is another entry.
      pending.back().bases_done = true;
      for (CORBA::ULong n = 0; n < bases->length(); ++n) {
        std::string absolute = absolute_name_of(bases[n].in());
        if (!members_.count(absolute))
          pending.push_back({CORBA::InterfaceDef::_duplicate(bases[n].in()), std::move(absolute), false});
      }
      continue;
    }
    // On this second visit the bases above it on the stack are finished, so at() below finds their
    // lists.
    const Step step = std::move(pending.back());
    pending.pop_back();
    std::vector<Member> members;
    std::set<std::string> held;
    for (const CORBA::DefinitionKind kind : {CORBA::dk_Operation, CORBA::dk_Attribute}) {
      CORBA::ContainedSeq_var own = step.iface->contents(kind, true);
      for (CORBA::ULong i = 0; i < own->length(); ++i) {
        CORBA::String_var name = own[i]->name();
        members.push_back({name.in(), absolute_name_of(own[i])});
        held.insert(members.back().absolute);
      }
    }
    for (CORBA::ULong n = 0; n < bases->length(); ++n) {
      for (const Member& inherited : members_.at(absolute_name_of(bases[n].in()))) {
        // A member reached through both arms of a diamond is taken from the first only.
        if (held.insert(inherited.absolute).second) members.push_back(inherited);
      }
    }
    members_.emplace(step.absolute, std::move(members));
  }
  return members_.at(wanted);
}
