// The file that a path reaches through symbolic links, which need not exist yet: what a program that opens the path
// reads and writes. A writer that puts a new file in place by renaming it over the old one renames over this file,
// since over the path itself it would replace a link by a plain file and leave the file the link points at as it
// was. Any thread may call it.
#pragma once

#include <optional>
#include <string>

namespace ZORV {

// path itself when its last name is no symbolic link (or names nothing); otherwise the link's target, taken from the
// link's directory when it is relative, followed in turn. Nothing when a link cannot be read, links lead round, or
// a name on the way is not a directory; errno then says why.
std::optional<std::string> file_behind_links(const std::string& path);

}  // namespace ZORV
