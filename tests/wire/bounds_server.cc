// The server of the bound tests: it takes the ORB's options from its arguments, serves one Bounds::Keeper through
// the POA, writes the object's reference on a line of its standard output, and ends once its standard input closes.
#include <CORBA.h>
#include <bounds.h>

#include <atomic>

#include "support/serve_until_input_closes.h"

namespace {

class Keeper : public virtual POA_Bounds::Keeper {
 public:
  char* echo(const char* text) override {
    ++calls_;
    return CORBA::string_dup(text);
  }
  CORBA::WChar* echo_wide(const CORBA::WChar* text) override {
    ++calls_;
    return CORBA::wstring_dup(text);
  }
  CORBA::Long total(const Bounds::Few& values) override {
    ++calls_;
    CORBA::Long sum = 0;
    for (CORBA::ULong i = 0; i < values.length(); ++i) sum += values[i];
    return sum;
  }
  Bounds::Tagged* retag(const Bounds::Tagged& item) override {
    ++calls_;
    return new Bounds::Tagged(item);
  }
  CORBA::Long count(const Bounds::Words& words) override {
    ++calls_;
    return static_cast<CORBA::Long>(words.length());
  }
  char* overlong() override {
    ++calls_;
    return CORBA::string_dup("too long");
  }
  CORBA::Long calls() override { return calls_; }

 private:
  std::atomic<CORBA::Long> calls_{0};
};

}  // namespace

int main(int argc, char** argv) { return serve_one_until_input_closes<Keeper>(argc, argv); }
