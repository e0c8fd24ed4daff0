// The server of the text tests: it takes the ORB's options from its arguments (its native code set among them),
// serves one Text::Repeater through the POA, writes the object's reference on a line of its standard output, and ends
// once its standard input closes.
#include <CORBA.h>
#include <text.h>

#include <atomic>

#include "support/serve_until_input_closes.h"

namespace {

class Repeater : public virtual POA_Text::Repeater {
 public:
  char* echo(const char* text) override {
    ++calls_;
    return CORBA::string_dup(text);
  }
  CORBA::Any* echo_any(const CORBA::Any& value) override {
    ++calls_;
    return new CORBA::Any(value);
  }
  CORBA::Long calls() override { return calls_; }

 private:
  std::atomic<CORBA::Long> calls_{0};
};

}  // namespace

int main(int argc, char** argv) { return serve_one_until_input_closes<Repeater>(argc, argv); }
