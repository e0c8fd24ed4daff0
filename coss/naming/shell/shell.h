// The naming shell nmadmin: one command from its command line, or an interactive loop of command lines from the
// standard input. Results go to the standard output, messages to the error stream. Used by main's thread only.
#pragma once

#include <CORBA.h>

#include <string>
#include <vector>

#include "naming/shell/naming_client.h"

namespace nmadmin {

enum class CommandResult { done, failed, exit };

// Runs one command line, already cut into words: the command and up to two arguments (more are ignored). A naming
// exception or a system exception (an entry whose object cannot be reached, a service that has gone away) is printed
// as one message with the command's first argument and makes the command failed; other exceptions leave.
CommandResult run_shell_command(NamingClient& client, CORBA::ORB_ptr orb, const std::vector<std::string>& words);

// The words of a line, separated by blanks and tabs.
std::vector<std::string> split_words(const std::string& line);

// The program: answers the exit status. A one-shot command that failed ends with 1; the interactive loop ends
// with 0 at "exit" or at the end of the input, where a last line without a line end is not run.
int run(int argc, char** argv);

}  // namespace nmadmin
