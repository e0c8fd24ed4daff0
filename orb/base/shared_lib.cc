#include <zorv/base/shared_lib.h>
#include <zorv/base/types.h>
#include <zorv/version.h>

namespace ZORV {

namespace {

extern "C" {
using ModuleInit = CORBA::Boolean(const char* version);
using ModuleExit = void();
}

}  // namespace

bool SharedLib::init() {
  void* entry = symbol("zorv_module_init");
  if (entry == nullptr) return false;
  return reinterpret_cast<ModuleInit*>(entry)(ZORV_VERSION) != 0;
}

void SharedLib::exit() {
  if (void* entry = symbol("zorv_module_exit")) reinterpret_cast<ModuleExit*>(entry)();
}

}  // namespace ZORV
