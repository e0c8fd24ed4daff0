/*
 * Keeps one atomic maker per built-in name in a table whose slots match the places in
 * InitialServices::names: a linear search turns the name into an index, and the index picks the
 * slot.
 */
#include "core/initial_services.h"

#include <zorv/base/assert.h>
#include <zorv/core/current.h>

#include <atomic>
#include <cstddef>
#include <optional>

namespace ZORV {

namespace {

// The principal current belongs to the core itself.
CORBA::Object_ptr make_principal_current(CORBA::ORB_ptr, const char*) { return new CORBA::PrincipalCurrent_impl; }

// In the order of InitialServices::names.
constinit std::array<std::atomic<InitialServices::Maker>, InitialServices::names.size()> makers{
    nullptr, nullptr, nullptr, &make_principal_current, nullptr, nullptr};

std::optional<std::size_t> index_of(std::string_view name) {
  for (std::size_t i = 0; i < InitialServices::names.size(); ++i) {
    if (InitialServices::names[i] == name) return i;
  }
  return std::nullopt;
}

}  // namespace

void InitialServices::register_maker(std::string_view name, Maker maker) {
  std::optional<std::size_t> index = index_of(name);
  ZORV_ASSERT(index);
  // Pairs with the acquire load in maker(), so that a thread that sees the pointer also sees what
  // was written before it was registered.
  makers[*index].store(maker, std::memory_order_release);
}

InitialServices::Maker InitialServices::maker(std::string_view name) {
  std::optional<std::size_t> index = index_of(name);
  // Null covers both an unlisted name and an empty slot; is_builtin tells the two apart.
  return index ? makers[*index].load(std::memory_order_acquire) : nullptr;
}

bool InitialServices::is_builtin(std::string_view name) { return index_of(name).has_value(); }

}  // namespace ZORV
