// A loadable module that records how it was started and stopped; built once with its entry points and once without.
#include <zorv/base/types.h>

#include <cstring>

extern "C" {

// What the module has seen, for the test that loads it.
char zorv_test_module_version[64];
int zorv_test_module_exits;

#ifdef WITH_ENTRY_POINTS
CORBA::Boolean zorv_module_init(const char* version) {
  std::strncpy(zorv_test_module_version, version, sizeof zorv_test_module_version - 1);
  return TRUE;
}

void zorv_module_exit() { ++zorv_test_module_exits; }
#endif
}
