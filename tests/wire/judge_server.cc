// The server the wire tests start: it takes the ORB's options from its arguments, serves one Judge::Counter
// through the POA, writes the object's reference on a line of its standard output, and ends once its standard
// input closes.
#include <CORBA.h>
#include <judge.h>

#include "support/serve_until_input_closes.h"

namespace {

class Counter : public virtual POA_Judge::Counter {
 public:
  CORBA::Long twice(CORBA::Long value) override { return 2 * value; }
  void refuse(CORBA::Long code) override { throw Judge::Refused(code, "refused"); }
  void fail() override { throw CORBA::BAD_PARAM(7, CORBA::COMPLETED_NO); }
  void note(const char*) override {}
};

}  // namespace

int main(int argc, char** argv) { return serve_one_until_input_closes<Counter>(argc, argv); }
