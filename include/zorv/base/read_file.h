// Reading a file that holds a user's data whole, as the bytes it holds. Any thread may call it.
#pragma once

#include <string>

namespace ZORV {

// Appends the file's bytes to text; answers 0, or the errno of the step that failed, text then holding what was read
// before it.
int read_file(const std::string& path, std::string& text);

}  // namespace ZORV
