// What the service daemons share of their command lines: each reads its own options with ZORVGetOpt once the ORB has
// taken its own, prints the same form of usage text, and may publish its main object's reference. Used by main's
// thread.
#pragma once

#include <CORBA.h>
#include <zorv/base/option_parser.h>

#include <initializer_list>
#include <string>

namespace ZORV {

// One option of a daemon: its name with the dashes and, for an option that takes a value, how the usage text
// describes the value ("<db file>"); null for a flag.
struct DaemonOption {
  const char* name;
  const char* value;
};

using DaemonOptions = std::initializer_list<DaemonOption>;

// Prints the usage text on the error stream: "usage: <program> [<options>]", "possible <options> are:", then one
// line per option, indented by four blanks. Ends the process with status 1.
[[noreturn]] void exit_with_usage(const char* program, DaemonOptions options);

// The option of the daemons that save their state while they serve: how long after a save the next may begin, at
// most a day.
inline constexpr DaemonOption save_interval_option{"--save-interval", "<milliseconds, 0 to save only at the stop>"};
inline constexpr unsigned long longest_save_interval = 24 * 60 * 60 * 1000;

// Parses the daemon's options out of argv, in command-line order. A parse error (after the parser's own message),
// "--help", or with reject_left_over any word left besides the program's name, prints the usage text and ends the
// process with status 1.
ZORVGetOpt::Options read_daemon_options(int& argc, char** argv, DaemonOptions options, bool reject_left_over);

// The value of an option that takes a whole decimal number from least to most. Any other value prints the usage
// text and ends the process with status 1.
unsigned long whole_number_option(const std::string& value, unsigned long least, unsigned long most,
                                  const char* program, DaemonOptions options);

// Writes the object's stringified reference and a line end to the file named destination, or to the standard
// output (flushed at once) when it is "-". A plain file is replaced whole (write, fsync, rename), so that a reader
// that waits for it to appear never reads a part of it; a pipe, a device or a symbolic link is written in place. A
// file that cannot be written gives "error: cannot open output file <destination>" on the error stream and answers
// false.
bool publish_reference(CORBA::ORB_ptr orb, CORBA::Object_ptr object, const std::string& destination);

}  // namespace ZORV
