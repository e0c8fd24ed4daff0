#include <zorv/base/assert.h>
#include <zorv/base/debug_lock.h>
#include <zorv/base/logger.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace ZORV {

constinit std::atomic<std::ostream*> logger_detail::streams[Logger::All] = {};

namespace {

constexpr int kind_count = Logger::All;

// Indexed by MessageType.
constexpr const char* kind_names[] = {"Info", "Warning", "Error",   "GIOP", "IIOP",     "Transport", "Thread",
                                      "POA",  "ORB",     "Support", "PI",   "Security", "Exception", "All"};
static_assert(std::size(kind_names) == Logger::All + 1);

// The process's logger; guarded by the debug lock. The streams (logger_detail::streams) are constant-initialised
// and never destroyed, so lines may be logged while the process exits. IsLogged and Stream read them without a lock;
// the logger changes them while it holds the debug lock, so that no line being written loses its stream.
constinit Logger* the_logger = nullptr;

bool valid_kind(Logger::MessageType t) { return t >= 0 && t < kind_count; }

// Called with the debug lock held.
void switch_kind(int t, bool on, const char* file) {
  std::ostream* next = nullptr;
  if (on) next = file ? new std::ofstream(file, std::ios::app) : &std::cerr;
  std::ostream* previous = logger_detail::streams[t].exchange(next, std::memory_order_acq_rel);
  if (previous != &std::cerr) delete previous;
}

// Called with the debug lock held.
void become_the_logger(Logger* logger) {
  ZORV_ASSERT(the_logger == nullptr);
  the_logger = logger;
  switch_kind(Logger::Error, true, nullptr);
}

}  // namespace

std::ostream& Logger::Stream(MessageType t) {
  ZORV_ASSERT(valid_kind(t));
  std::ostream* stream = logger_detail::streams[t].load(std::memory_order_acquire);
  ZORV_ASSERT(stream != nullptr);
  return *stream;
}

Logger::Logger() {
  ZORVMT::AutoDebugLock lock;
  become_the_logger(this);
}

Logger::Logger(DebugLockHeld) { become_the_logger(this); }

Logger::~Logger() {
  ZORVMT::AutoDebugLock lock;
  for (int kind = 0; kind < kind_count; ++kind) switch_kind(kind, false, nullptr);
  the_logger = nullptr;
}

void Logger::Log(MessageType t, bool on, const char* file) {
  ZORV_ASSERT(valid_kind(t) || t == All);
  ZORVMT::AutoDebugLock lock;
  // Made on first use and never destroyed: a line may be logged while the process exits.
  if (the_logger == nullptr) new Logger(DebugLockHeld{});
  if (t != All) {
    switch_kind(t, on, file);
    return;
  }
  for (int kind = 0; kind < kind_count; ++kind) switch_kind(kind, on, file);
}

void Logger::Log(const char* name, bool on, const char* file) {
  ZORV_ASSERT(name != nullptr);
  for (int kind = 0; kind <= All; ++kind) {
    if (std::strcmp(name, kind_names[kind]) == 0) return Log(static_cast<MessageType>(kind), on, file);
  }
  if (IsLogged(Warning)) {
    ZORVMT::AutoDebugLock lock;
    Stream(Warning) << "Warning: No such debug level" << name << " is available." << std::endl;
  }
}

}  // namespace ZORV
