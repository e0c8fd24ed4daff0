/*
 * Holds the pointer to the installed initializers, constant-initialised to null so that no later
 * start-up step overwrites an early install.
 */
#include "core/orb_initializers.h"

namespace ZORV {

OrbInitializers::~OrbInitializers() = default;

namespace detail {
constinit std::atomic<OrbInitializers*> orb_initializers{nullptr};
}  // namespace detail

}  // namespace ZORV
