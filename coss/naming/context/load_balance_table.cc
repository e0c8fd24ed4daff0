/*
 * Groups a context's members by kind and picks one of a group in turn or at random. Slots are kept
 * without gaps, so a choice is a plain index, and slot_of_id must match them after each change.
 */
#include "naming/context/load_balance_table.h"

#include <zorv/throw.h>

namespace naming {

LoadBalanceTable::LoadBalanceTable() : generator_(std::random_device{}()) {}

void LoadBalanceTable::add_lb_entry(const CosNaming::NameComponent& c) {
  ZORVMT::AutoLock lock(mutex_);
  LoadBalanceEntry& entry = groups_[c.kind.in()];
  // A rebind of a member keeps its slot.
  if (entry.slot_of_id.emplace(c.id.in(), entry.tbSlots.size()).second) entry.tbSlots.push_back(c);
}

void LoadBalanceTable::remove_lb_entry(const CosNaming::NameComponent& c) {
  ZORVMT::AutoLock lock(mutex_);
  const auto group = groups_.find(c.kind.in());
  if (group == groups_.end()) return;
  LoadBalanceEntry& entry = group->second;
  const auto member = entry.slot_of_id.find(c.id.in());
  if (member == entry.slot_of_id.end()) return;
  const std::size_t hole = member->second;
  entry.slot_of_id.erase(member);
  // From slots A, B, C, removing A moves C into slot 0 and leaves C, B. When the last member
  // itself leaves, there is no hole to fill.
  if (hole + 1 != entry.tbSlots.size()) {
    entry.tbSlots[hole] = entry.tbSlots.back();
    entry.slot_of_id[entry.tbSlots[hole].id.in()] = hole;
  }
  entry.tbSlots.pop_back();
}

// The caller must hold mutex_ for as long as it uses the reference. A group whose members have all
// left stays in groups_, hence the test for empty slots.
LoadBalanceEntry& LoadBalanceTable::members_of(const CosNaming::NameComponent& c) {
  const auto group = groups_.find(c.kind.in());
  if (group == groups_.end() || group->second.tbSlots.empty()) {
    zorv_throw(CosNaming::NamingContext::NotFound(CosNaming::NamingContext::missing_node, CosNaming::Name()));
  }
  return group->second;
}

CosNaming::NameComponent LoadBalanceTable::RoundRobinResolve(const CosNaming::NameComponent& c) {
  ZORVMT::AutoLock lock(mutex_);
  LoadBalanceEntry& entry = members_of(c);
  // After a member has left, a turn beyond the end starts again at the first slot.
  if (entry.iNext >= entry.tbSlots.size()) entry.iNext = 0;
  return entry.tbSlots[entry.iNext++];
}

CosNaming::NameComponent LoadBalanceTable::RandomResolve(const CosNaming::NameComponent& c) {
  ZORVMT::AutoLock lock(mutex_);
  LoadBalanceEntry& entry = members_of(c);
  // Both ends are inclusive, hence the minus 1; members_of has ruled out an empty group, for which
  // it would wrap.
  std::uniform_int_distribution<std::size_t> pick(0, entry.tbSlots.size() - 1);
  return entry.tbSlots[pick(generator_)];
}

}  // namespace naming
