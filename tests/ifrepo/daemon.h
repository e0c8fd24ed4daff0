// The interface repository daemon run as a child process for a test: in a directory of the test's own, listening on
// loopback at a port the system picks, printing its reference on its standard output, which the test reads. The test
// ends it with a signal and gets its exit status and what it wrote on its error stream.
#pragma once

#include <CORBA.h>
#include <signal.h>
#include <zorv/core/orb.h>
#include <zorv/generated/ir.h>

#include <string>
#include <vector>

#include "support/child_process.h"

class Daemon {
 public:
  // Starts the daemon with options in directory; its error stream goes to the file err.
  Daemon(const std::string& directory, const std::vector<std::string>& options, const std::string& err)
      : process_(child(directory, options, err)) {
    // The reference, once the database is loaded; nothing when the daemon ends first.
    reference_ = process_.read_line();
    process_.close_output();
  }
  Daemon(const Daemon&) = delete;
  Daemon& operator=(const Daemon&) = delete;

  // Empty when the daemon ended before it served.
  const std::string& reference() const { return reference_; }
  CORBA::Repository_ptr repository(CORBA::ORB_ptr orb) const {
    CORBA::Object_var object = orb->string_to_object(reference_.c_str());
    return CORBA::Repository::_narrow(object.in());
  }

  // Sends signal and returns at once.
  void signal(int signal) const { ::kill(process_.pid(), signal); }

  // Sends signal, waits for the end and answers the exit status, or 256 plus the signal that ended it.
  int stop(int signal = SIGTERM) { return process_.stop(signal); }

  // Waits for a daemon that ended before it served, or kills one that serves; the exit status as for stop.
  int end() { return stop(reference_.empty() ? 0 : SIGKILL); }

  // What the daemon wrote on its error stream so far.
  std::string err() const { return process_.err(); }

 private:
  static ChildProcess::Start child(const std::string& directory, const std::vector<std::string>& options,
                                   const std::string& err) {
    std::vector<std::string> words{IFREPO, "--ior", "-", "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
    return {words, directory, "/dev/null", "", err};
  }

  ChildProcess process_;
  std::string reference_;
};
