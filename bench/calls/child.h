// The benchmark's other processes: this same program started with other arguments, or another program, with pipes
// to its standard input and from its standard output. Closing the input ends the servers.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/process_usage.h"

namespace bench {

class Child {
 public:
  // Starts program with args in directory; "" for program is this program itself. With err, the child's error
  // stream goes to that file.
  Child(const std::string& program, const std::vector<std::string>& args, const std::string& directory = ".",
        const std::string& err = "");
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // The next line of output without its end; "" at the end of the output.
  std::string line();
  // Closes the input, then waits for the end; answers the exit status, or 256 plus the signal that ended it.
  int finish();
  // Signals the child, then waits for the end as finish does.
  int stop(int signal);

 private:
  int wait();

  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string pending_;
};

using support::open_descriptors;
using support::resident_octets;

}  // namespace bench
