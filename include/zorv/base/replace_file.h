// Replacing a file that holds a user's data: the new text goes to a temporary file in the same directory, is
// written, synced and closed with every step checked, and only then renamed over the target, so that a failure at
// any step leaves the old file as it was. Any thread may call it; two callers must not replace one file at once.
#pragma once

#include <string>
#include <string_view>

namespace ZORV {

// False when the text could not be put in place; errno then says why and the target is untouched.
bool replace_file(const std::string& path, std::string_view text);

}  // namespace ZORV
