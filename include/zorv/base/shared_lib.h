// A shared library loaded into the process, and the entry points by which a module of the ORB starts and stops.
#pragma once

#include <string>

namespace ZORV {

// A module may export these two functions, with C linkage:
//
//   extern "C" CORBA::Boolean zorv_module_init(const char* version);  // version: the ORB's dotted release number
//   extern "C" void zorv_module_exit();
//
// The platform's loader implements this class. The object owns the loaded library; one thread uses it at a time.
class SharedLib {
 public:
  virtual ~SharedLib() = default;

  // The address of the symbol name, or null.
  virtual void* symbol(const char* name) = 0;
  // The text of the last error.
  virtual std::string error() = 0;
  // TRUE when the library is loaded.
  virtual explicit operator bool() = 0;
  virtual std::string name() = 0;

  // Calls the module's zorv_module_init with the ORB's version and answers its result; FALSE when it has none.
  bool init();
  // Calls the module's zorv_module_exit, when it has one.
  void exit();
};

}  // namespace ZORV
