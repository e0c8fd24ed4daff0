// The members of each kind among a context's one-component bindings, for a daemon that balances resolve over them.
// With balancing on, every one-component binding whose kind is k is a member of the group k, and resolve of any
// component of kind k answers one member, in turn or at random.
#pragma once

#include <coss/CosNaming.h>
#include <zorv/thread/lock.h>

#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace naming {

// The members of one kind. They fill tbSlots without gaps, in the order they joined, except that a member that leaves
// is replaced by the last one; slot_of_id finds a member's slot by its id.
struct LoadBalanceEntry {
  std::vector<CosNaming::NameComponent> tbSlots;
  std::map<std::string, std::size_t> slot_of_id;
  std::size_t iNext = 0;  // the slot the next round-robin choice takes
};

// One context's groups. Its context calls it with its binding table locked; the table then takes its own mutex,
// always after the context's, so any thread may call it.
class LoadBalanceTable {
 public:
  LoadBalanceTable();
  LoadBalanceTable(const LoadBalanceTable&) = delete;
  LoadBalanceTable& operator=(const LoadBalanceTable&) = delete;

  // c has been bound (or bound again): it joins its kind's group unless it is a member already.
  void add_lb_entry(const CosNaming::NameComponent& c);
  // c has been unbound: it leaves its group, and the group's last member takes its slot.
  void remove_lb_entry(const CosNaming::NameComponent& c);
  // The member of c's kind whose turn it is; c's id plays no part. NotFound (missing_node, empty rest) when the kind
  // has no member.
  CosNaming::NameComponent RoundRobinResolve(const CosNaming::NameComponent& c);
  // A member of c's kind, each as likely; NotFound as for RoundRobinResolve.
  CosNaming::NameComponent RandomResolve(const CosNaming::NameComponent& c);

 private:
  // The members of c's kind; NotFound when there are none.
  LoadBalanceEntry& members_of(const CosNaming::NameComponent& c);

  ZORVMT::Mutex mutex_;  // guards the fields below
  std::map<std::string, LoadBalanceEntry> groups_;
  std::mt19937 generator_;
};

}  // namespace naming
