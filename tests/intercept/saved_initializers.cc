// The keeper of the program's registered initializers, compiled apart from the tests: the private header of the
// interceptors' state declares names that clash with those the tests use.
#include "intercept/pi_state.h"
#include "pi_fixture.h"

SavedInitializers::SavedInitializers() : saved_(ZORV::pi_state().initializers) {}

SavedInitializers::~SavedInitializers() { ZORV::pi_state().initializers = std::move(saved_); }
