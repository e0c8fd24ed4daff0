// The C preprocessor in front of the scanner: the launcher that every caller starts it through, and the handler of
// the line markers in its output. The launcher runs the program from an argument vector, never through a shell, so
// each directory, definition and file name reaches it as one argument whatever characters it holds. Used by the
// compiler's one thread.
#pragma once

#include <sys/types.h>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// One run of the preprocessor over one file, read through a pipe.
class Preprocessor {
 public:
  // command is command text, split at blanks into the program and its first arguments (the compiler's "--cpp"
  // value); arguments follow it one by one.
  Preprocessor(const std::string& command, std::vector<std::string> arguments);
  Preprocessor(const Preprocessor&) = delete;
  Preprocessor& operator=(const Preprocessor&) = delete;
  // Waits for a run that was not closed, without judging it.
  ~Preprocessor();

  // Starts the preprocessor over file and returns the stream of its output, which belongs to the launcher. When it
  // cannot be started, or ends without writing anything, reports "error: cannot execute " and the command, or
  // "error: preprocessor failed" when it ended in failure, and ends the process with status 1.
  std::FILE* open(const std::string& file);
  // Closes the stream and waits for the preprocessor. When it failed (a missing include, an #error) or was killed,
  // reports "error: preprocessor failed" and ends the process with status 1: its output is then not to be used.
  void close();

  // The name under which the preprocessor is given file, and which is therefore the top-level file name: a name
  // that begins with "-" gets "./" in front, so that it is not read as an option.
  static std::string source_name(const std::string& file);
  // The words of command text.
  static std::vector<std::string> split_command(const std::string& command);

 private:
  // Closes the stream and waits; the wait status.
  int reap();

  std::vector<std::string> words_;
  std::FILE* output_ = nullptr;
  pid_t child_ = -1;
};

// A line marker of the preprocessor: "# 12 \"a.idl\" 1 3" or "#line 12 \"a.idl\"".
struct LineMarkerFields {
  long line = 0;
  bool named = false;     // a file name was given
  std::string file;       // unescaped as the preprocessor escapes it
  bool entered = false;   // flag 1: a file is entered
  bool returned = false;  // flag 2: the text returns to a file
};

// The fields of the marker line text, or nothing when text is no well-formed marker.
std::optional<LineMarkerFields> read_line_marker(const char* text);

// What a line of the preprocessor's output that begins with "#" was.
enum class LineMarker {
  none,         // no marker: the position stays
  position,     // a marker that only moves the position
  file_change,  // a marker that enters a file (flag 1) or returns to one (flag 2)
};

// Applies the marker line text (which includes its newline) to idl_line_no and idl_lexFile. A file name is kept,
// unescaped as the preprocessor escapes it, for the rest of the run: nodes point to it.
LineMarker preprocessor_directive(const char* text);
