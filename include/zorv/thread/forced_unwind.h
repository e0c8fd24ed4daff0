// The handler that lets the unwinding of a cancelled thread go on. The threads layer can cancel a thread, and glibc
// unwinds it with an exception that a catch (...) must not swallow: the process would abort. Code that catches
// everything, as generated skeletons do, puts this handler before its catch (...):
//
//   try { ... } catch (const CORBA::SystemException&) { ... } ZORV_CATCH_FORCED_UNWIND catch (...) { ... }
#pragma once

#include <cstddef>

#if defined(__GLIBCXX__)
#include <cxxabi.h>
#define ZORV_CATCH_FORCED_UNWIND  \
  catch (abi::__forced_unwind&) { \
    throw;                        \
  }
#else
#define ZORV_CATCH_FORCED_UNWIND
#endif
