#include "core/iiop_startup.h"

namespace ZORV {

IIOPStartup::~IIOPStartup() = default;

namespace detail {
constinit std::atomic<IIOPStartup*> iiop_startup{nullptr};
}  // namespace detail

}  // namespace ZORV
