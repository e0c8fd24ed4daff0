// Replacing a file that holds a user's data: the new text goes to the target's one temporary file beside it (the
// target's name and ".partial"), is written and synced with every step checked, and only then renamed over the
// target, so that a failure at any step leaves the old file as it was. A replacement killed part-way leaves that one
// temporary file, which the next replacement of the same target takes over; so no number of kills leaves more than
// one file beside the target. Any thread or process may call it; a second caller replacing the same file waits for
// the first. A target named through a symbolic link is the file the link points at: that file is replaced, its
// temporary file stands beside it, and the link stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace ZORV {

// False when the text could not be put in place; errno then says why and the target is untouched. A temporary name
// held by anything but a plain file (a directory, a symbolic link, a file of several names) is left alone, and the
// replacement fails.
bool replace_file(const std::string& path, std::string_view text);

// As replace_file, and the new file stays open with the advisory lock (flock) that the replacement holds on it, from
// before it is put in place: the answer is its descriptor, which the caller closes; -1 when the text could not be put
// in place. Another replacement of the same target waits until it is closed.
int replace_file_locked(const std::string& path, std::string_view text);

}  // namespace ZORV
