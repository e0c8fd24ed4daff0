// The words a daemon starts its ORB with: the command line's, with words of the daemon's own before them, which a
// later word of the command line overrides, and after them. Used by main's thread.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace ZORV {

class OrbArguments {
 public:
  // With implementation non-null, "-POAImplName <implementation>" comes after the command line's words unless they
  // name an implementation themselves, so that the persistent references of one run reach the next.
  OrbArguments(int argc, char** argv, std::initializer_list<const char*> before, const char* implementation,
               std::initializer_list<const char*> after = {});
  OrbArguments(const OrbArguments&) = delete;
  OrbArguments& operator=(const OrbArguments&) = delete;

  int& argc() { return argc_; }
  // Null-terminated; ORB_init and the option parser shorten it in place.
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

}  // namespace ZORV
