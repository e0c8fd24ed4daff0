// Counts the times a file is put in place by a rename, as a whole-file replacement puts it, from the moment the
// watch begins: the kernel reports each rename into the file's directory, and the test waits for those reports with a
// bound on how long, so that a replacement that never comes fails the test instead of hanging it. One thread uses an
// object.
#pragma once

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

class FileReplacements {
 public:
  // How long a test waits for a daemon's save before it fails: far beyond any save interval, for a machine under load.
  static constexpr std::chrono::milliseconds patience{30000};

  explicit FileReplacements(const std::filesystem::path& file)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(file.filename().string()) {
    EXPECT_GE(fd_, 0);
    EXPECT_GE(::inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO), 0);
  }
  ~FileReplacements() { ::close(fd_); }
  FileReplacements(const FileReplacements&) = delete;
  FileReplacements& operator=(const FileReplacements&) = delete;

  // Forgets the replacements reported so far: those counted from now on all happen after this call.
  void restart() {
    read_reports();
    count_ = 0;
  }

  // Waits until count replacements have been counted since the watch began or restarted, at most for bound; false
  // when the bound ran out first.
  bool wait_for(int count, std::chrono::milliseconds bound) {
    const auto end = std::chrono::steady_clock::now() + bound;
    for (;;) {
      read_reports();
      if (count_ >= count) return true;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd ready = {fd_, POLLIN, 0};
      ::poll(&ready, 1, static_cast<int>(left.count()));
    }
  }

 private:
  void read_reports() {
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && name_ == event->name) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }

  const int fd_;
  const std::string name_;
  int count_ = 0;
};
