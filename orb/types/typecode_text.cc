#include "types/typecode_access.h"

#include <zorv/base/assert.h>
#include <zorv/base/immortal.h>

#include <mutex>

namespace CORBA {

TypeCodeConst& TypeCodeConst::operator=(const char* text) {
  const char* none = nullptr;
  text_.compare_exchange_strong(none, text, std::memory_order_acq_rel);
  return *this;
}

TypeCode_ptr TypeCodeConst::build() const {
  static ZORV::Immortal<std::mutex> building;
  std::lock_guard<std::mutex> lock(*building);
  if (TypeCode_ptr tc = tc_.load(std::memory_order_acquire)) return tc;
  const char* text = text_.load(std::memory_order_acquire);
  ZORV_ASSERT(text);
  auto* tc = new TypeCode;
  ZORV_ASSERT(tc->from_string(text));
  tc->mk_constant();
  tc_.store(tc, std::memory_order_release);
  return tc;
}

}  // namespace CORBA
