/*
 * Runs the C preprocessor as a child process and reads the line markers in its output. open()
 * starts the child and hands out the reading end of a pipe; after the stream has been read,
 * close() waits for the child and ends the compiler if it failed. As the scanner meets a marker,
 * preprocessor_directive moves the global position from which new parse nodes take their file and
 * line.
 */
#include "syntax/preprocessor.h"

#include <zorv/base/immortal.h>

#include "syntax/parser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <string_view>

extern char** environ;

namespace {

// The file names that markers have named, kept for the rest of the run.
const char* intern(std::string name) {
  static ZORV::Immortal<std::set<std::string>> names;
  // Elements of a set never move, so the pointer outlasts later insertions, and a name seen before
  // gives the same pointer again.
  return names->insert(std::move(name)).first->c_str();
}

std::string command_text(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

[[noreturn]] void fail(const std::string& message) {
  std::cerr << "error: " << message << std::endl;
  std::exit(1);
}

}  // namespace

Preprocessor::Preprocessor(const std::string& command, std::vector<std::string> arguments)
    : words_(split_command(command)) {
  words_.insert(words_.end(), std::make_move_iterator(arguments.begin()), std::make_move_iterator(arguments.end()));
}

Preprocessor::~Preprocessor() {
  // Waits without judging the exit status; only close() does that.
  if (child_ > 0) reap();
}

// Blanks always separate and quotes mean nothing here, so a value that contains a blank has to
// come through the constructor's arguments instead.
std::vector<std::string> Preprocessor::split_command(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  for (char c : command) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string Preprocessor::source_name(const std::string& file) {
  // A file named "-x.idl" would be taken for an option; "./-x.idl" is not.
  return !file.empty() && file[0] == '-' ? "./" + file : file;
}

std::FILE* Preprocessor::open(const std::string& file) {
  std::vector<std::string> words = words_;
  words.push_back(source_name(file));
  // Without this test the IDL file itself would be the first word and be run as the program.
  if (words_.empty()) fail("cannot execute " + command_text(words));

  int pipe_ends[2];
  // Close-on-exec keeps both ends from the child, save the copy that dup2 makes its standard
  // output. The parent must close its own writing end after the spawn, or reading would never
  // reach the end of the stream.
  if (::pipe2(pipe_ends, O_CLOEXEC) != 0) fail("cannot execute " + command_text(words));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These point into words, which must stay unchanged until the spawn is done.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_ends[1]);
  if (spawned != 0) {
    ::close(pipe_ends[0]);
    fail("cannot execute " + command_text(words));
  }
  // Set before fdopen, so that reap() has a child to wait for if that fails.
  child_ = child;
  output_ = ::fdopen(pipe_ends[0], "r");
  if (!output_) {
    ::close(pipe_ends[0]);
    reap();
    fail("cannot execute " + command_text(words));
  }
  // Waits for the first byte, so that a child without output is noticed here; ungetc gives the
  // byte back to the reader.
  const int first = std::fgetc(output_);
  if (first == EOF) {
    // A preprocessor that wrote nothing either failed (an unreadable file) or is no preprocessor.
    const int status = reap();
    if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("preprocessor failed");
    fail("cannot execute " + command_text(words));
  }
  std::ungetc(first, output_);
  return output_;
}

int Preprocessor::reap() {
  // Closed before the wait: a child blocked on a full pipe would otherwise never exit.
  if (output_) std::fclose(output_);
  output_ = nullptr;
  int status = 0;
  while (::waitpid(child_, &status, 0) < 0) {
    if (errno != EINTR) {
      status = -1;
      break;
    }
  }
  child_ = -1;
  return status;
}

void Preprocessor::close() {
  if (child_ <= 0) return;
  const int status = reap();
  // A child killed by a signal counts as failed, so the stream should be read to its end first;
  // closing early can end a child that is still writing.
  if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("preprocessor failed");
}

std::optional<LineMarkerFields> read_line_marker(const char* text) {
  const char* p;
  bool line_form = false;
  if (std::strncmp(text, "#line ", 6) == 0) {
    p = text + 6;
    line_form = true;
  } else if (text[0] == '#' && text[1] == ' ') {
    p = text + 2;
  } else {
    return std::nullopt;
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return std::nullopt;
  LineMarkerFields marker;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    // Further digits are skipped once the value has nine, so it is at most 999999999 and fits the
    // int it is stored in later.
    if (marker.line < 100000000) marker.line = marker.line * 10 + (*p - '0');
  }
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '"') {
    // GNU cpp escapes a backslash and a double quote inside the name.
    for (++p; *p && *p != '"'; ++p) {
      if (*p == '\\' && (p[1] == '\\' || p[1] == '"')) ++p;
      marker.file += *p;
    }
    if (*p != '"') return std::nullopt;
    ++p;
    marker.named = true;
  }
  while (*p && *p != '\n') {
    while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
    const char* flag = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') ++p;
    const std::string_view word(flag, static_cast<size_t>(p - flag));
    // Flags belong to the "# " form alone, and values other than 1 and 2 are passed over.
    if (!line_form && word == "1") marker.entered = true;
    if (!line_form && word == "2") marker.returned = true;
  }
  return marker;
}

LineMarker preprocessor_directive(const char* text) {
  std::optional<LineMarkerFields> marker = read_line_marker(text);
  if (!marker) return LineMarker::none;
  idl_line_no = static_cast<int>(marker->line);
  // A marker without a name changes only the line. The name is interned because nodes keep the
  // bare pointer.
  if (marker->named) idl_lexFile = intern(std::move(marker->file));
  return marker->entered || marker->returned ? LineMarker::file_change : LineMarker::position;
}
