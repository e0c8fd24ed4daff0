// Where the running program lies, for files installed beside it.
#pragma once

#include <string>

namespace ZORV {

// The directory of the running program's executable, with a trailing "/"; empty when it cannot be read.
std::string program_directory();

}  // namespace ZORV
