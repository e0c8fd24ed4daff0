// Counts the times a file is put in place by a rename, as a whole-file replacement puts it, from the moment the
// watch begins: the kernel reports each rename into and out of the file's directory (both, so that no two reports in
// a row are alike and none is folded into the one before), and the caller waits for those reports with a bound on
// how long, so that a replacement that never comes fails a test instead of hanging it. One thread uses an object.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

class FileReplacements {
 public:
  // How long a test waits for a daemon's save before it fails: far beyond any save interval, for a machine under load.
  static constexpr std::chrono::milliseconds patience{30000};

  explicit FileReplacements(const std::filesystem::path& file)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(file.filename().string()) {
    watching_ = fd_ >= 0 && ::inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_FROM | IN_MOVED_TO) >= 0;
  }
  ~FileReplacements() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  // False when the kernel refused the watch; nothing is counted then.
  bool watching() const { return watching_; }

  // Forgets the replacements reported so far: those counted from now on all happen after this call.
  void restart() {
    read_reports();
    count_ = 0;
  }

  // The replacements since the watch began or restarted, as far as they have been reported.
  int seen() {
    read_reports();
    return count_;
  }

  // Waits until count replacements have been counted since the watch began or restarted, at most for bound; false
  // when the bound ran out first.
  bool wait_for(int count, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (seen() < count) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (!watching_ || left.count() <= 0) return false;
      pollfd ready = {fd_, POLLIN, 0};
      ::poll(&ready, 1, static_cast<int>(left.count()));
    }
    return true;
  }

 private:
  void read_reports() {
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; watching_ && (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_MOVED_TO) != 0 && event->len > 0 && name_ == event->name) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  const int fd_;
  const std::string name_;
  bool watching_ = false;
  int count_ = 0;
};
