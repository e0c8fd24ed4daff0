// The object-reference dump tool: prints what an object reference holds, its repository id, each profile with its
// addresses and components, and the object key. The reference comes from the standard input, from the command line
// in any form the ORB reads, or from a bind by repository id. Every line it writes, errors included, goes to the
// standard output. Used by main's thread.
#pragma once

namespace refdump {

// Runs the tool on the command line and answers the exit status: 0 after printing a reference or on an empty
// standard input, 1 after an error or the usage text.
int run(int argc, char** argv);

}  // namespace refdump
