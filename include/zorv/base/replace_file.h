// Replacing a file that holds a user's data: the new text goes to the target's one temporary file beside it (the
// target's name and ".partial"), is written and synced with every step checked, and only then renamed over the
// target, so that a failure at any step leaves the old file as it was. A replacement killed part-way leaves that one
// temporary file, which the next replacement of the same target takes over; so no number of kills leaves more than
// one file beside the target. Any thread or process may call it; a second caller replacing the same file waits for
// the first.
#pragma once

#include <string>
#include <string_view>

namespace ZORV {

// False when the text could not be put in place; errno then says why and the target is untouched. A temporary name
// held by anything but a plain file (a directory, a symbolic link, a file of several names) is left alone, and the
// replacement fails.
bool replace_file(const std::string& path, std::string_view text);

}  // namespace ZORV
