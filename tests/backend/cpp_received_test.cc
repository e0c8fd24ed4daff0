// References as a program receives them from a peer, compiled and run: an abstract interface that the client never
// narrowed, a value behind one, references in anys and in dynamic anys, each read without asking the peer anything,
// in every client concurrency model; and every reference received is the one the ORB makes of its IOR, as
// string_to_object makes it, with its policy domain and, for an object of the receiving process, its servant's side.
#include "backend/cpp_support.h"
#include "support/child_server.h"

namespace cpptest {
namespace {

// Shape is abstract, so one parameter type carries a reference (a Canvas), a value (a Square) or
// null, and echo brings each back. wrap and bounce return references in an any and as a plain
// Object. look judges on the server's side and returns its findings as text, because the client
// cannot see what the server's ORB made of a reference. asked lets the client measure type queries
// that would otherwise pass unnoticed.
constexpr const char* echo_idl = R"(
module Echo {
  abstract interface Shape { long area(); };
  valuetype Square supports Shape { public long side; };

  interface Canvas : Shape {
    Shape echo(in Shape s);
    any wrap(in any a);
    Object bounce(in Object o);
    // What the server found of the references it received, as check lines.
    string look(in Object o, in any a);
    // How often the servant has been asked whether it is of a type.
    long asked();
  };
};
)";

// One program plays both sides: argv[1] is either "serve" or the IOR to call. _narrow comes before
// the first reading of asked(), so a query it makes is not counted; the servant's counter runs on
// across clients, so only the difference has to be nought. The canvas answers area with 6 and a
// Square of side 3 with 9, which tells a reference from a value. What >>= leaves in wrapped and
// unwrapped still belongs to the any and goes into no _var, while from_any and through_dyn_any
// hand over references that the caller releases.
constexpr const char* echo_program = R"cc(
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <string>

#include <zorv/dynany/dynamic_any.h>

#include "echo.h"
#include "support/serving_orb.h"

  namespace {

  std::string check(bool ok, const char* what) { return std::string(what) + (ok ? " ok" : " FAILED") + "\n"; }

  struct Square_impl : OBV_Echo::Square, CORBA::DefaultValueRefCountBase {
    CORBA::Long area() override { return side() * side(); }
  };

  struct SquareFactory : CORBA::ValueFactoryBase {
    CORBA::ValueBase* create_for_unmarshal() override { return new Square_impl; }
  };

  // What the ORB made of a reference: whether it lies in a policy domain, and whether it is the servant's side of an
  // object of this process.
  std::string traits(CORBA::Object_ptr obj) {
    std::string made;
    try {
      CORBA::Policy_var preference = obj->_get_policy(1000);
      made = "domain";
    } catch (const CORBA::BAD_PARAM&) {
      made = "no domain";
    }
    return made + (obj->_narrow_helper("IDL:Echo/Canvas:1.0") ? " servant" : " remote");
  }

  // Whether a received reference is what string_to_object makes of its IOR, and has the traits expected.
  bool as_made(CORBA::ORB_ptr orb, CORBA::Object_ptr received, const std::string& expected) {
    CORBA::String_var ior = orb->object_to_string(received);
    CORBA::Object_var made = orb->string_to_object(ior);
    return traits(received) == expected && traits(made) == expected;
  }

  CORBA::Object_ptr from_any(const CORBA::Any& a) {
    CORBA::Object_ptr obj = CORBA::Object::_nil();
    a >>= CORBA::Any::to_object(obj);
    return obj;
  }

  // The reference an any holds, taken out through a dynamic any.
  CORBA::Object_ptr through_dyn_any(CORBA::ORB_ptr orb, const CORBA::Any& a) {
    CORBA::Object_var obj = orb->resolve_initial_references("DynAnyFactory");
    DynamicAny::DynAnyFactory_var factory = DynamicAny::DynAnyFactory::_narrow(obj);
    DynamicAny::DynAny_var dyn = factory->create_dyn_any(a);
    CORBA::Object_ptr ref = dyn->get_reference();
    dyn->destroy();
    return ref;
  }

  class Canvas_impl : public virtual POA_Echo::Canvas {
   public:
    explicit Canvas_impl(CORBA::ORB_ptr orb) : orb_(orb) {}
    CORBA::Boolean _is_a(const char* repoid) override {
      ++asked_;
      return POA_Echo::Canvas::_is_a(repoid);
    }
    CORBA::Long area() override { return 6; }
    Echo::Shape_ptr echo(Echo::Shape_ptr s) override { return Echo::Shape::_duplicate(s); }
    CORBA::Any* wrap(const CORBA::Any& a) override { return new CORBA::Any(a); }
    CORBA::Object_ptr bounce(CORBA::Object_ptr o) override { return CORBA::Object::_duplicate(o); }
    // The client sends this servant's own reference, as an argument and in an any.
    char* look(CORBA::Object_ptr o, const CORBA::Any& a) override {
      CORBA::Object_var in_any = from_any(a);
      CORBA::Object_var dynamic = through_dyn_any(orb_, a);
      const std::string seen = check(as_made(orb_, o, "domain servant"), "server argument") +
                               check(as_made(orb_, in_any, "domain servant"), "server any") +
                               check(as_made(orb_, dynamic, "domain servant"), "server dynamic any");
      return CORBA::string_dup(seen.c_str());
    }
    CORBA::Long asked() override { return asked_; }

   private:
    CORBA::ORB_ptr orb_;
    std::atomic<int> asked_{0};  // counted by whichever thread serves the request
  };

  std::string calls(CORBA::ORB_ptr orb, CORBA::Object_ptr obj) {
    Echo::Canvas_var canvas = Echo::Canvas::_narrow(obj);
    const CORBA::Long asked_before = canvas->asked();
    std::string out;
    // The client has never narrowed the canvas to Shape: the answer is read all the same.
    Echo::Shape_var shape = canvas->echo(canvas.in());
    out += check(!CORBA::is_nil(shape.in()) && shape->area() == 6 && shape->_to_object()->_is_equivalent(canvas.in()),
                 "abstract reference");
    Echo::Square_var square = new Square_impl;
    square->side(3);
    Echo::Shape_var value = canvas->echo(square.in());
    out += check(!CORBA::is_nil(value.in()) && value->_to_value() && value->area() == 9, "abstract value");
    Echo::Shape_var none = canvas->echo(Echo::Shape::_nil());
    out += check(CORBA::is_nil(none.in()), "null abstract");

    CORBA::Any held;
    held <<= canvas.in();
    CORBA::Any_var back = canvas->wrap(held);
    Echo::Canvas_ptr wrapped = Echo::Canvas::_nil();
    CORBA::Object_var in_any = from_any(back.in());
    CORBA::Object_var dynamic = through_dyn_any(orb, back.in());
    out += check((back.in() >>= wrapped) && wrapped->area() == 6, "reference in any");
    CORBA::Any abstract;
    abstract <<= shape.in();
    Echo::Shape_ptr unwrapped = Echo::Shape::_nil();
    out += check((abstract >>= unwrapped) && unwrapped->area() == 6, "abstract in any");

    CORBA::Object_var bounced = canvas->bounce(canvas.in());
    out += check(as_made(orb, bounced, "domain remote"), "client result");
    out += check(as_made(orb, in_any, "domain remote"), "client any");
    out += check(as_made(orb, dynamic, "domain remote"), "client dynamic any");
    CORBA::Any mine;
    mine <<= canvas.in();
    CORBA::String_var seen = canvas->look(canvas.in(), mine);
    out += seen.in();
    out += check(canvas->asked() == asked_before, "nothing asked");
    return out;
  }

  void install_factory(CORBA::ORB_ptr orb) {
    CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:Echo/Square:1.0", new SquareFactory);
  }

  }  // namespace

  // The server serves until its input closes; a client makes its calls with the ORB options given.
  int main(int argc, char** argv) {
    if (std::string(argv[1]) == "serve") {
      ServingOrb serving;
      install_factory(serving.orb());
      std::cout << serving.reference(serving.make<Canvas_impl>(serving.orb())) << std::endl;
      char octet;
      while (::read(0, &octet, 1) > 0) {
      }
      return 0;
    }
    CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
    install_factory(orb);
    // A call that never comes back ends the program, and not the whole test run.
    alarm(60);
    CORBA::Object_var obj = orb->string_to_object(argv[1]);
    std::cout << calls(orb, obj) << std::flush;
    orb->destroy();
    return 0;
  }
)cc";

// The server process outlives the loop and serves the three clients in turn, while each client is
// a process of its own. A client that had already asked about the canvas could know its type, and
// reading the answers without asking would then prove nothing.
TEST_F(CppBackEndTest, ReceivedReferencesAreReadWithoutAskingAndMadeByTheOrb) {
  write("echo.idl", echo_idl);
  // The program moves Canvas and Shape references into and out of anys, which takes the insertion
  // and extraction operators that --any adds to the generated code.
  const Outcome generated = idl({"--any", "echo.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  write("main.cc", echo_program);
  // Client and server share this build, so both have the Square factory's code and the same stubs.
  // Without a program there is nothing to start, hence the assertion.
  ASSERT_EQ(build({"main.cc", "echo.cc"}).status, 0);

  // The child prints its IOR as its first line, after the servant has been made, and flushes it
  // with endl. It then serves until its standard input closes, so it stays up for as long as this
  // object holds the pipe open.
  ChildServer server(built_program().c_str(), {"serve"});
  std::string ior;
  // The IOR is the argument that every client run depends on, so the test ends here if the server
  // gave none.
  ASSERT_TRUE(server.read_line(ior));
  // Each client is fresh: it has asked the server nothing before the calls.
  for (const char* model : {"-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"}) {
    // A failure inside the loop names the concurrency model it happened under.
    SCOPED_TRACE(model);
    // The IOR has to come first, because main looks at argv[1] to choose its role and passes it to
    // string_to_object. The ORB options after it are for ORB_init. With -ORBNoIIOPServer the
    // client opens no port of its own, as it only makes calls.
    const Outcome client = run_built({ior, "-ORBNoIIOPServer", model});
    EXPECT_EQ(client.status, 0) << client;
    // The lines stand in the order in which calls() appends them. The three server lines are the
    // text that look() returned, so they come between the client's last reference check and the
    // final count. A check that fails puts FAILED in its own line and the rest still run, but an
    // exception loses every line, as calls() returns its text only at the end.
    EXPECT_EQ(client.out,
              "abstract reference ok\nabstract value ok\nnull abstract ok\nreference in any ok\nabstract in any ok\n"
              "client result ok\nclient any ok\nclient dynamic any ok\n"
              "server argument ok\nserver any ok\nserver dynamic any ok\nnothing asked ok\n")
        << client;
  }
  // The child leaves its read loop and returns 0 when its input ends, so any other status means
  // that serving the clients ended it in some other way.
  EXPECT_EQ(server.stop(), 0);
}

}  // namespace
}  // namespace cpptest
