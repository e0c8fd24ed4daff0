// The process's last word on an exception that nothing caught. The library's own handler, installed when it is
// loaded, announces the end and exits with status -1 (255) through the normal exit path. CORBA::Exception::_init puts
// the ORB's handler in front of it, which first says which ORB exception it was.
//
// C++17 removed unexpected handlers, so there is none to install.
#include <zorv/mapping/exception.h>

#include <atomic>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

[[noreturn]] void report_unhandled() {
  std::cerr << "Unhandled Exception caught. Program will exit" << std::endl;
  std::exit(-1);
}

// Installs the library's handler at load and puts back the one it found when the library goes away, so that no
// handler points into code that is no longer there. This also removes the ORB's handler.
class LibraryHandler {
 public:
  LibraryHandler() : previous_(std::set_terminate(&report_unhandled)) {}
  ~LibraryHandler() { std::set_terminate(previous_); }
  LibraryHandler(const LibraryHandler&) = delete;
  LibraryHandler& operator=(const LibraryHandler&) = delete;

 private:
  std::terminate_handler previous_;
};

const LibraryHandler library_handler;

// The handler that CORBA::Exception::_init replaced; null until then.
constinit std::atomic<std::terminate_handler> replaced_handler{nullptr};

}  // namespace

namespace CORBA {

void Exception::_init() {
  static const bool installed = [] {
    replaced_handler.store(std::get_terminate());
    std::set_terminate(&Exception::_terminate_handler);
    return true;
  }();
  (void)installed;
}

void Exception::_terminate_handler() {
  const std::terminate_handler previous = replaced_handler.load();
  // Should anything below end in terminate again, the previous handler takes it.
  std::set_terminate(previous);

  // Null when terminate was called without an exception in flight.
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const Exception& exception) {
      std::cerr << "uncaught ZORV exception: ";
      exception._print(std::cerr);
      std::cerr << std::endl;
      exception._print_stack_trace(std::cerr);
    } catch (...) {
      // Not one of ours: the previous handler speaks for it.
    }
  }
  if (previous) previous();
  std::abort();
}

void Exception::_throw_failed(const Exception* exception) {
  std::cerr << "exception handling not supported, \nthe following exception has been thrown: \n";
  if (exception) exception->_print(std::cerr);
  std::cerr << std::endl;
  std::abort();
}

}  // namespace CORBA
