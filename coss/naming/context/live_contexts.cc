/*
 * Registers the process's contexts under rising numbers, with a second index from pointer to
 * number for remove.
 */
#include <zorv/base/immortal.h>

#include "naming/context/naming_context.h"

namespace naming {

void LiveContexts::add(NamingContext_impl* ctx) {
  ZORVMT::AutoLock lock(mutex_);
  contexts_.emplace(next_, ctx);
  order_of_.emplace(ctx, next_);
  ++next_;
}

NamingContext_impl* LiveContexts::remove(NamingContext_impl* ctx) {
  ZORVMT::AutoLock lock(mutex_);
  const auto found = order_of_.find(ctx);
  // Of two removals of one context, only the first gets the pointer back.
  if (found == order_of_.end()) return nullptr;
  contexts_.erase(found->second);
  order_of_.erase(found);
  return ctx;
}

std::vector<ContextRef> LiveContexts::snapshot() const {
  std::vector<ContextRef> out;
  ZORVMT::AutoLock lock(mutex_);
  out.reserve(contexts_.size());
  for (const auto& [order, ctx] : contexts_) {
    // Counted under the lock, so that remove cannot take the entry out in between.
    ctx->_add_ref();
    out.emplace_back(ctx);
  }
  return out;
}

LiveContexts& live_contexts() {
  static ZORV::Immortal<LiveContexts> registry;
  return *registry;
}

}  // namespace naming
