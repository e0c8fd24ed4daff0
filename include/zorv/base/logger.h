// The diagnostic log. Each kind of message is written to the error stream, to a file, or nowhere; nothing at all is
// written until some kind has been switched on, and switching any kind on also switches Error on.
//
// One diagnostic line is written like this, with the line's area named at its start:
//
//   if (ZORV::Logger::IsLogged(ZORV::Logger::GIOP)) {
//     ZORVMT::AutoDebugLock lock;
//     ZORV::Logger::Stream(ZORV::Logger::GIOP) << "GIOP: got illegal reply status " << status << std::endl;
//   }
//
// The logger adds no prefix, time stamp or level name. Levels are switched while the program starts, before it has
// threads that log; IsLogged and Stream may then be called from any thread. Log takes the debug lock itself, so it is
// never called with that lock held.
//
// The logger is one object of the process, which the first Log makes and nothing in the system destroys. A second
// logger while one exists is a broken invariant.
#pragma once

#include <atomic>
#include <iosfwd>

namespace ZORV {

class Logger {
 public:
  enum MessageType {
    Info,
    Warning,
    Error,
    GIOP,
    IIOP,
    Transport,
    Thread,
    POA,
    ORB,
    Support,
    PI,
    Security,
    Exception,
    All  // every kind at once; Log only
  };

  // Becomes the process's logger and switches Error on.
  Logger();
  // Switches every kind off and closes the files opened for them; the next Log makes a logger again. Only while no
  // other thread logs.
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  // TRUE when messages of kind t are written somewhere. Inline, and one load and one test: it guards every line
  // on the paths of a call.
  static bool IsLogged(MessageType t);
  // Where messages of kind t go. Only for a kind that IsLogged answers TRUE for; the caller holds the debug lock.
  static std::ostream& Stream(MessageType t);

  // Switches kind t (or All) on or off. On, it goes to file, opened for appending, or to the error stream when file
  // is null; a file that cannot be opened swallows what is written. The first call also switches Error on.
  static void Log(MessageType t, bool on, const char* file = nullptr);
  // The same by the kind's name ("Info" ... "Exception", or "All"). An unknown name switches nothing on and is
  // reported as a warning, when warnings are logged.
  static void Log(const char* name, bool on, const char* file = nullptr);

 private:
  struct DebugLockHeld {};
  explicit Logger(DebugLockHeld);
};

namespace logger_detail {
// Where each kind of message goes: null, the error stream, or a file stream that the logger owns; every slot is
// null while there is no logger. Constant-initialised and never destroyed; only the logger changes it.
extern std::atomic<std::ostream*> streams[Logger::All];
}  // namespace logger_detail

inline bool Logger::IsLogged(MessageType t) {
  return logger_detail::streams[t].load(std::memory_order_acquire) != nullptr;
}

}  // namespace ZORV
