// The child that the process tests start. Its first argument says what it does:
//
//   report FILE WORD...  writes to FILE one line "arg WORD" per word, "stop VALUE" with the value of its stop
//                        channel's variable, and "fd N" for each descriptor above the standard three it holds
//   stop                 waits until its parent asks it to stop, then exits with status 0
//   exit N               exits with status N
//   signal N             ends by signal N
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string stop_variable() {
  char name[32];
  std::snprintf(name, sizeof name, "Process%08X", static_cast<unsigned>(::getpid()));
  return name;
}

int report(int argc, char** argv) {
  std::string text;
  for (int i = 3; i < argc; ++i) text += "arg " + std::string(argv[i]) + '\n';
  const char* stop = std::getenv(stop_variable().c_str());
  text += "stop " + std::string(stop != nullptr ? stop : "none") + '\n';
  DIR* fds = ::opendir("/proc/self/fd");
  if (fds == nullptr) return 1;
  while (const dirent* entry = ::readdir(fds)) {
    const int fd = std::atoi(entry->d_name);
    if (fd > 2 && fd != ::dirfd(fds)) text += "fd " + std::to_string(fd) + '\n';
  }
  ::closedir(fds);
  // Opened only now, so that it is not among the descriptors reported.
  std::ofstream out(argv[2]);
  out << text;
  out.close();
  return out ? 0 : 1;
}

int wait_for_stop() {
  const char* stop = std::getenv(stop_variable().c_str());
  if (stop == nullptr) return 2;
  std::uint64_t count;
  return ::read(std::atoi(stop), &count, sizeof count) == sizeof count ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "report" && argc > 2) return report(argc, argv);
  if (mode == "stop") return wait_for_stop();
  if (mode == "exit" && argc > 2) return std::atoi(argv[2]);
  if (mode == "signal" && argc > 2) {
    ::signal(std::atoi(argv[2]), SIG_DFL);
    ::raise(std::atoi(argv[2]));
  }
  return 100;
}
