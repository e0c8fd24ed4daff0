// Interfaces as their clients meet them, compiled and run: every kind of parameter that a stub hands to the static
// invocation, the exceptions that come back, contexts and attributes, references that are objects and abstract
// interfaces at once, local interfaces, and the same calls on a servant of the caller's own process; then the
// class declarations under each option that changes them.
#include "backend/cpp_support.h"
#include "support/child_server.h"

namespace cpptest {
namespace {

// Both draw tests use this IDL: one runs its stubs, the other builds them under each set of
// options, so a change here reaches both. The attribute class and the operation requires come out
// in C++ as _cxx_class and _cxx_requires, which the servant below overrides under those names,
// while the attribute set keeps its own. The raw literal ends at the first closing parenthesis
// that a double quote follows, so the IDL can hold context("colour"), where the two stand the
// other way round, but not that pair.
constexpr const char* draw_idl = R"(
// A drawing service as one of its clients describes it. The canvas can be named like anything else that has a
// label, which may as well be a value.
#pragma drawing_service_version 3   /* a pragma that no compiler knows */
interface Shape {};  // another service's, which the drawing service's own Shape hides inside Draw

module Draw {
  interface Canvas;  // defined below, in the module reopened

  abstract interface Named {
    string label();
  };

  typedef long Coord;
  typedef Coord Unit;  // a typedef of a typedef
  struct Point { Unit x; Unit y; };
  struct Tag { string text; Point at; };
  typedef sequence<Point> Path;
  typedef Point Corners[2];
  typedef string Labels[2];

  exception Refused {
    string why;
    Unit code;
  };
  exception Other {};  // what a servant throws without the operation declaring it
};

module Draw {
  interface Shape {
    readonly attribute long set;
  };

  // Each kind of value that the marshaller allocates, or fills in place, as in, out, inout and result.
  interface Canvas : Shape, Named {
    Tag tag(in Tag a, out Tag b, inout Tag c);
    Point point(in Point a, out Point b, inout Point c);
    Path path(in Path a, out Path b, inout Path c);
    any value(in any a, out any b, inout any c);
    Corners corners(in Corners a, out Corners b, inout Corners c);
    Labels labels(in Labels a, out Labels b, inout Labels c);
    void refuse(in long how) raises (Refused);
    string colour() context("colour");
    oneway void requires(in long other);
    attribute string class;
    Named pass_on(in Named n);  // a received abstract reference, passed on
  };

  interface Layer : Canvas {};  // an abstract interface two levels up

  interface Frame {
    ::Shape outline(in ::Shape s);  // the hidden one, in the stubs' bodies too
  };

  local interface Brush {
    void paint(in Point at);
  };
};
)";

// The client's calls, made on a servant in another process ("client") or in its own ("collocated"), and the server.
constexpr const char* draw_program = R"cc(
#include <cstring>
#include <iostream>

#include "draw.h"
#include "support/serve_until_input_closes.h"

  namespace {

  void check(bool ok, const char* what) { std::cout << what << (ok ? " ok" : " FAILED") << std::endl; }

  Draw::Point point(CORBA::Long x, CORBA::Long y) {
    Draw::Point p;
    p.x = x;
    p.y = y;
    return p;
  }
  bool same(const Draw::Point& a, const Draw::Point& b) { return a.x == b.x && a.y == b.y; }
  bool same(const Draw::Tag& a, const Draw::Tag& b) { return !strcmp(a.text, b.text) && same(a.at, b.at); }
  bool same(const Draw::Path& a, const Draw::Path& b) {
    if (a.length() != b.length()) return false;
    for (CORBA::ULong i = 0; i < a.length(); ++i)
      if (!same(a[i], b[i])) return false;
    return true;
  }
  Draw::Tag tag(const char* text, CORBA::Long x) {
    Draw::Tag t;
    t.text = CORBA::string_dup(text);
    t.at = point(x, -x);
    return t;
  }
  Draw::Path path(CORBA::ULong n) {
    Draw::Path p;
    p.length(n);
    for (CORBA::ULong i = 0; i < n; ++i) p[i] = point(i, 2 * i);
    return p;
  }

  // Each operation hands back a as its result, the inout value it got as b, and a in place of c.
  class Layer_impl : public virtual POA_Draw::Layer {
   public:
    char* label() override { return CORBA::string_dup("canvas"); }
    CORBA::Long set() override { return 42; }
    Draw::Tag* tag(const Draw::Tag& a, Draw::Tag_out b, Draw::Tag& c) override {
      b = new Draw::Tag(c);
      c = a;
      return new Draw::Tag(a);
    }
    Draw::Point point(const Draw::Point& a, Draw::Point& b, Draw::Point& c) override {
      b = c;
      c = a;
      return a;
    }
    Draw::Path* path(const Draw::Path& a, Draw::Path_out b, Draw::Path& c) override {
      b = new Draw::Path(c);
      c = a;
      return new Draw::Path(a);
    }
    CORBA::Any* value(const CORBA::Any& a, CORBA::Any_out b, CORBA::Any& c) override {
      b = new CORBA::Any(c);
      c = a;
      return new CORBA::Any(a);
    }
    Draw::Corners_slice* corners(const Draw::Corners a, Draw::Corners_out b, Draw::Corners c) override {
      Draw::Corners_copy(b, c);
      Draw::Corners_copy(c, a);
      return Draw::Corners_dup(a);
    }
    Draw::Labels_slice* labels(const Draw::Labels a, Draw::Labels_out b, Draw::Labels c) override {
      b = Draw::Labels_dup(c);
      Draw::Labels_copy(c, a);
      return Draw::Labels_dup(a);
    }
    void refuse(CORBA::Long how) override {
      if (how == 0) throw Draw::Refused("no room", 3);
      throw Draw::Other();
    }
    char* colour(CORBA::Context_ptr ctx) override {
      CORBA::NVList_var values;
      ctx->get_values("", 0, "colour", values.out());
      const char* colour = nullptr;
      if (values->count() != 1 || !(*values->item(0)->value() >>= colour)) return CORBA::string_dup("none");
      return CORBA::string_dup(colour);
    }
    void _cxx_requires(CORBA::Long other) override {
      other_ = other;
      if (other == 0) throw Draw::Refused("oneway", 0);
    }
    Draw::Named_ptr pass_on(Draw::Named_ptr n) override { return Draw::Named::_duplicate(n); }
    char* _cxx_class() override { return CORBA::string_dup(class_.in()); }
    void _cxx_class(const char* value) override { class_ = value; }

    // The references that callers hold to the servant, which every call must give back.
    void _add_ref() override { ++refs_; }
    void _remove_ref() override { --refs_; }

    CORBA::Long other_ = -1;
    int refs_ = 0;

   private:
    CORBA::String_var class_ = CORBA::string_dup("");
  };

  // A local object of this process: narrowed without asking anybody, and never to a reference of another kind.
  class Brush_impl : public virtual Draw::Brush, public virtual CORBA::LocalObject {
   public:
    void paint(const Draw::Point& at) override { painted = at.x; }
    CORBA::Long painted = 0;
  };

  void parameters(Draw::Canvas_ptr c) {
    {
      Draw::Tag_var b;
      Draw::Tag c_in = tag("inout", 2);
      Draw::Tag_var r = c->tag(tag("in", 1), b.out(), c_in);
      check(same(r.in(), tag("in", 1)) && same(b.in(), tag("inout", 2)) && same(c_in, tag("in", 1)), "tag");
    }
    {
      Draw::Point b, c_in = point(3, 4);
      Draw::Point r = c->point(point(1, 2), b, c_in);
      check(same(r, point(1, 2)) && same(b, point(3, 4)) && same(c_in, point(1, 2)), "point");
    }
    {
      Draw::Path_var b;
      Draw::Path c_in = path(1);
      Draw::Path_var r = c->path(path(3), b.out(), c_in);
      check(same(r.in(), path(3)) && same(b.in(), path(1)) && same(c_in, path(3)), "path");
    }
    {
      CORBA::Any a, c_in;
      a <<= CORBA::Long(7);
      c_in <<= "text";
      CORBA::Any_var b;
      CORBA::Any_var r = c->value(a, b.out(), c_in);
      CORBA::Long rl = 0, cl = 0;
      const char* bs = nullptr;
      check((r.in() >>= rl) && rl == 7 && (b.in() >>= bs) && !strcmp(bs, "text") && (c_in >>= cl) && cl == 7, "any");
    }
    {
      Draw::Corners a = {point(1, 1), point(2, 2)}, b, c_in = {point(3, 3), point(4, 4)};
      Draw::Corners_var r = c->corners(a, b, c_in);
      check(same(r[0], a[0]) && same(r[1], a[1]) && same(b[0], point(3, 3)) && same(b[1], point(4, 4)) &&
                same(c_in[1], a[1]),
            "corners");
    }
    {
      Draw::Labels a, c_in;
      a[0] = CORBA::string_dup("a0");
      a[1] = CORBA::string_dup("a1");
      c_in[0] = CORBA::string_dup("c0");
      c_in[1] = CORBA::string_dup("c1");
      Draw::Labels_var b;
      Draw::Labels_var r = c->labels(a, b.out(), c_in);
      check(!strcmp(r[1], "a1") && !strcmp(b[0], "c0") && !strcmp(b[1], "c1") && !strcmp(c_in[0], "a0"), "labels");
    }
  }

  void exceptions(Draw::Canvas_ptr c, bool collocated) {
    try {
      c->refuse(0);
      check(false, "declared");
    } catch (const Draw::Refused& e) {
      check(!strcmp(e.why, "no room") && e.code == 3, "declared");
    }
    // A collocated call hands the servant's exception on as it is; a remote one cannot name an undeclared one.
    try {
      c->refuse(1);
      check(false, "undeclared");
    } catch (const Draw::Other&) {
      check(collocated, "undeclared");
    } catch (const CORBA::UNKNOWN& e) {
      check(!collocated && e.minor() == (CORBA::OMGVMCID | 1) && e.completed() == CORBA::COMPLETED_MAYBE, "undeclared");
    }
  }

  void others(CORBA::ORB_ptr orb, Draw::Canvas_ptr c) {
    CORBA::Context_var root, ctx;
    orb->get_default_context(root.out());
    root->create_child("call", ctx.out());
    CORBA::Any blue;
    blue <<= "blue";
    ctx->set_one_value("colour", blue);
    CORBA::String_var colour = c->colour(ctx);
    c->_cxx_class("first");
    CORBA::String_var klass = c->_cxx_class();
    c->_cxx_requires(1);
    check(!strcmp(colour, "blue") && !strcmp(klass, "first") && c->set() == 42, "context and attributes");
  }

  // A reference is an object reference and an abstract interface at once.
  void references(CORBA::Object_ptr obj, Draw::Canvas_ptr c) {
    Draw::Layer_var layer = Draw::Layer::_narrow(obj);
    Draw::Shape_var shape = Draw::Shape::_narrow(static_cast<CORBA::Object_ptr>(layer.in()));
    Draw::Named_ptr named = layer.in();
    // release and is_nil take a reference that is an object and an abstract interface at once.
    Draw::Canvas_ptr copy = Draw::Canvas::_duplicate(layer.in());
    const bool nil = CORBA::is_nil(copy);
    CORBA::release(copy);
    check(!nil && shape->set() == 42 && named->_to_object()->_is_equivalent(c), "mixed reference");
    check(CORBA::is_nil(Draw::Canvas::_narrow(CORBA::AbstractBase::_nil())) &&
              CORBA::is_nil(Draw::Named::_narrow(CORBA::AbstractBase::_nil())),
          "null abstract");

    Draw::Named_var as_named = Draw::Named::_narrow(obj);
    CORBA::String_var label = as_named->label();
    // What stands behind the abstract reference is its object, which a copy keeps alive.
    CORBA::AbstractBase_ptr held = CORBA::AbstractBase::_duplicate(as_named.in());
    as_named = Draw::Named::_nil();
    CORBA::Object_ptr behind = held->_to_object();
    check(!strcmp(label, "canvas") && behind && behind->_is_equivalent(obj), "abstract stub");
    CORBA::release(held);
    Draw::Named_var from_abstract = Draw::Named::_narrow(static_cast<CORBA::AbstractBase_ptr>(c));
    CORBA::String_var again = from_abstract->label();
    check(!strcmp(again, "canvas"), "narrowed from abstract");
    // A reference passed as an abstract interface travels as the object it is, also when it arrived as one.
    Draw::Named_var passed = c->pass_on(c);
    CORBA::String_var passed_label = passed->label();
    Draw::Named_var passed_again = c->pass_on(passed.in());
    check(!strcmp(passed_label, "canvas") && passed_again->_to_object()->_is_equivalent(c), "passed on");
  }

  void calls(CORBA::ORB_ptr orb, CORBA::Object_ptr obj, bool collocated) {
    Draw::Canvas_var c = Draw::Canvas::_narrow(obj);
    parameters(c);
    exceptions(c, collocated);
    others(orb, c);
    references(obj, c);
  }

  }  // namespace

  int main(int argc, char** argv) {
    CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "client") {
      CORBA::Object_var obj = orb->string_to_object(argv[2]);
      calls(orb, obj, false);
      orb->destroy();
      return 0;
    }
    CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
    PortableServer::POAManager_var manager = root->the_POAManager();
    manager->activate();
    Layer_impl impl;
    PortableServer::ObjectId_var oid = root->activate_object(&impl);
    CORBA::Object_var obj = root->id_to_reference(oid);
    if (mode == "serve") {
      CORBA::String_var ior = orb->object_to_string(obj);
      std::cout << ior.in() << std::endl;
      serve_until_input_closes(orb);
      // Shutting the ORB down has destroyed the POA with its objects; nothing is left to deactivate.
      orb->destroy();
      return 0;
    }
    {
      // Every direct call gives back the servant it took, whether the servant returned or threw.
      const int refs = impl.refs_;
      calls(orb, obj, true);
      check(impl.refs_ == refs, "servant references");
      // A servant's exception in a oneway call reaches nobody, as it would from another process.
      Draw::Canvas_var c = Draw::Canvas::_narrow(obj);
      const int held_by_stub = impl.refs_;
      c->_cxx_requires(0);
      check(impl.other_ == 0 && impl.refs_ == held_by_stub, "oneway");

      Brush_impl* brush = new Brush_impl;
      Draw::Brush_var held = brush;
      Draw::Brush_var narrowed = Draw::Brush::_narrow(static_cast<CORBA::Object_ptr>(brush));
      narrowed->paint(point(5, 0));
      check(brush->painted == 5 && CORBA::is_nil(Draw::Brush::_var_type(Draw::Brush::_narrow(obj)).in()),
            "local interface");
    }
    root->deactivate_object(oid);
    orb->destroy();
    return 0;
  }
)cc";

// What calls() prints when nothing fails, one line per check in the order they run: six from
// parameters, two from exceptions, one from others and five from references. check prints a
// failing one as "tag FAILED" and goes on, so the comparison shows which ones failed, and a
// program that dies halfway leaves the list short. Both runs are held to these lines, although an
// undeclared exception arrives differently in each: the program is told whether it is collocated
// and expects Draw::Other or CORBA::UNKNOWN accordingly. A check added to calls() needs its line
// here at the same place.
const char* const common_lines =
    "tag ok\npoint ok\npath ok\nany ok\ncorners ok\nlabels ok\ndeclared ok\nundeclared ok\n"
    "context and attributes ok\nmixed reference ok\nnull abstract ok\nabstract stub ok\nnarrowed from abstract ok\n"
    "passed on ok\n";

// The servant answers in a way that tells the directions apart: the result is a, the out value is
// the old inout value, and the inout value becomes a. For tag, the arguments ("in", 1) and
// ("inout", 2) must give back ("in", 1) as the result, ("inout", 2) in b and ("in", 1) in c. A
// stub that swapped two of them, or left the inout value as it was, would fail the check of that
// name.
TEST_F(CppBackEndTest, InterfaceStubsCallServantsRemotelyAndCollocated) {
  write("draw.idl", draw_idl);
  // No option is given, so the default output has to hold the POA skeletons as well as the stubs:
  // the program's servant derives from POA_Draw::Layer.
  const Outcome generated = idl({"draw.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // Lifetimes matter in this program. The servant lives on main's stack and counts its references
  // in refs_ without deleting itself at zero, so the counter can be compared before and after the
  // calls. The brush is made with new and its reference handed to held, so the plain pointer may
  // be read for painted as long as held lives.
  write("main.cc", draw_program);
  // Built once for three roles, picked by the first argument: client, serve, or anything else for
  // the collocated run.
  ASSERT_EQ(build({"main.cc", "draw.cc"}).status, 0);

  // The mode stands before the ORB options because the program reads argv[1] after ORB_init has
  // seen the arguments; in this order it finds the mode there whether or not ORB_init removes its
  // own options.
  const Outcome collocated = run_built({"collocated", "-ORBNoIIOPServer"});
  EXPECT_EQ(collocated.status, 0) << collocated;
  // Three more lines follow, from checks that need the servant or a local object at hand.
  // impl.refs_ must be the same after calls() as before, which covers the calls that threw as well
  // as those that returned. A oneway call whose servant throws Refused must come back quietly,
  // with other_ at 0 to show that it arrived. paint(point(5, 0)) must leave 5 in painted, while
  // narrowing the Layer reference to Brush gives nil.
  EXPECT_EQ(collocated.out, std::string(common_lines) + "servant references ok\noneway ok\nlocal interface ok\n")
      << collocated;

  // A second process runs the serve role of the same binary. Port 0 lets the system pick a free
  // port, so that tests running side by side do not compete for one; the client learns the real
  // port from the object reference.
  ChildServer server(built_program().c_str(), {"serve", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  std::string ior;
  // The server prints the reference as its first line, after it has activated the POA manager and
  // the servant, so once the line is here a call can be answered. Without it there is nothing to
  // run the client against, hence ASSERT.
  ASSERT_TRUE(server.read_line(ior));
  // In client mode the program returns before it creates a POA or a servant, so the calls have to
  // cross to the other process. The reference arrives as argv[2], which string_to_object turns
  // into the object.
  const Outcome remote = run_built({"client", ior, "-ORBNoIIOPServer"});
  EXPECT_EQ(remote.status, 0) << remote;
  // The client cannot look at the servant's refs_ and other_, so the output ends with the common
  // lines. In this run the undeclared Draw::Other must arrive as CORBA::UNKNOWN with minor code 1
  // under the OMG vendor id and completion MAYBE.
  EXPECT_EQ(remote.out, common_lines) << remote;
  // Stopped last, since the client's calls need it. The serve role returns 0 once its input has
  // closed and the ORB is destroyed, so trouble on the way down shows here.
  EXPECT_EQ(server.stop(), 0);
}

// Each option that changes an interface's declarations or stubs gives a header and source that compile together
// and narrow; with --any the references go into anys and come out again.
TEST_F(CppBackEndTest, InterfaceDeclarationsCompileUnderEachOption) {
  struct Case {
    std::vector<std::string> options;
    const char* standard;
  };
  // The default output is built as C++17, the option sets as C++20. --pseudo appears with and
  // without --any because the program below also tests the any operators when --any is given. The
  // program names stubs and no skeletons, so it builds under --no-poa and --no-poa-stubs too.
  const Case cases[] = {
      {{}, "c++17"},
      {{"--any", "--poa-ties"}, "c++20"},
      {{"--no-poa-stubs"}, "c++20"},
      {{"--no-poa"}, "c++20"},
      {{"--pseudo"}, "c++20"},
      {{"--pseudo", "--any"}, "c++20"},
      {{"--throw-decl"}, "c++20"},
      {{"--no-exceptions"}, "c++20"},
      {{"--reflection"}, "c++20"},
  };
  // Written once; each round generates draw.h and draw.cc from it again, under the same names as
  // the round before.
  write("draw.idl", draw_idl);
  for (const Case& c : cases) {
    std::string name;
    for (const std::string& option : c.options) name += option + " ";
    // Holds until the end of this round, so a failure below names the options it happened under;
    // for the second case that is "--any --poa-ties ", for the first an empty string.
    SCOPED_TRACE(name);
    std::vector<std::string> arguments = c.options;
    arguments.push_back("draw.idl");
    const Outcome generated = idl(arguments);
    // ASSERT leaves the whole test, so the cases after a failed generation do not run; the EXPECT
    // at the end of the loop lets them go on after a failed build.
    ASSERT_EQ(generated.status, 0) << generated;
    const bool any = std::find(c.options.begin(), c.options.end(), "--any") != c.options.end();
    // The definition goes ahead of the program's text, where all of it sees the macro. The program
    // returns 1 when narrowing nil, from Object or from AbstractBase, gave something that is not
    // nil, and 2 when a nil Canvas put into an any did not come out as nil or the any's type was
    // not that of Canvas. back starts out nil as well, so it is the result of >>= that shows the
    // extraction worked. No ORB is started, as nil has no server to ask.
    write("main.cc", std::string(any ? "#define WITH_ANY 1\n" : "") + R"cc(
#include "draw.h"

      int main() {
        Draw::Canvas_var none = Draw::Canvas::_narrow(CORBA::Object::_nil());
        Draw::Named_var no_name = Draw::Named::_narrow(CORBA::AbstractBase::_nil());
        if (!CORBA::is_nil(none.in()) || !CORBA::is_nil(no_name.in())) return 1;
#ifdef WITH_ANY
        CORBA::Any a;
        a <<= none.in();
        Draw::Canvas_ptr back = Draw::Canvas::_nil();
        if (!(a >>= back) || !CORBA::is_nil(back) || !a.type()->equal(Draw::_tc_Canvas)) return 2;
#endif
        return 0;
      }
    )cc");
    const Outcome ran = build_and_run({"main.cc", "draw.cc"}, c.standard);
    EXPECT_EQ(ran.status, 0) << ran;
  }
}

// Valuetypes reach a servant of the caller's process as copies, so that neither side sees the other change them;
// one value passed or handed out twice stays one value, and a call that raises gives its copies back.
TEST_F(CppBackEndTest, ValuesReachACollocatedServantAsCopiesThatKeepTheirSharing) {
  // Node declares no factory, so the program supplies a class for it and registers a factory under
  // its repository id, IDL:Store/Node:1.0; a renamed module or valuetype must be renamed there
  // too. The three operations cover the ways a value crosses: twice as in, twice as out, and as in
  // and inout of a call that raises.
  write("keep.idl", R"(
// A keeper of nodes, which callers in its own process hand values to.
module Store {
  valuetype Node {
    public long n;
  };
  exception Full {};

  interface Keeper {
    // Whether a and b reach the servant as one value, and whether that is the caller's.
    boolean same(in Node a, in Node b);
    // Hands a back as both b and c.
    void split(in Node a, out Node b, out Node c);
    // Raises Full once it holds a.
    void keep(in Node a, inout Node b) raises (Full);
  };
};
)");
  const Outcome generated = idl({"keep.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // Servant and caller share the program's statics, which lets same compare the pointer it got
  // with caller_value; it answers true only for equal pointers that are not the caller's and whose
  // n is 1. split adds a reference before each hand-over, because the receiver releases each out
  // value while a stays borrowed. live counts Node_impl objects up and down. The inner block ends
  // the servant, the references and the value variables first, so a count other than 0 after it
  // means a copy that nobody released.
  write("main.cc", R"cc(
#include <cstdio>

#include "keep.h"

    static int failures = 0;
#define CHECK(condition)                                   \
      if (!(condition)) {                                      \
        std::printf("%d: not so: %s\n", __LINE__, #condition); \
        ++failures;                                            \
      }

    // The values alive, so that a copy left behind shows.
    static int live = 0;
    struct Node_impl : OBV_Store::Node, CORBA::DefaultValueRefCountBase {
      Node_impl() { ++live; }
      ~Node_impl() override { --live; }
    };
    struct NodeFactory : CORBA::ValueFactoryBase {
      CORBA::ValueBase* create_for_unmarshal() override { return new Node_impl; }
    };

    static Store::Node* caller_value = nullptr;

    struct Keeper_impl : virtual POA_Store::Keeper {
      CORBA::Boolean same(Store::Node* a, Store::Node* b) override {
        return a == b && a != caller_value && a && a->n() == 1;
      }
      void split(Store::Node* a, Store::Node_out b, Store::Node_out c) override {
        CORBA::add_ref(a);
        b = a;
        CORBA::add_ref(a);
        c = a;
      }
      void keep(Store::Node*, Store::Node*&) override { throw Store::Full(); }
    };

    int main(int argc, char** argv) {
      CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
      CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
      PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
      PortableServer::POAManager_var manager = root->the_POAManager();
      manager->activate();
      CORBA::ValueFactoryBase_var factory = new NodeFactory;
      CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:Store/Node:1.0", factory);
      {
        Keeper_impl servant;
        PortableServer::ObjectId_var oid = root->activate_object(&servant);
        CORBA::Object_var obj = root->id_to_reference(oid);
        Store::Keeper_var keeper = Store::Keeper::_narrow(obj);

        // One value passed twice reaches the servant as one copy.
        Store::Node_var a = new Node_impl;
        a->n(1);
        caller_value = a.in();
        CHECK(keeper->same(a, a))

        // One value handed out twice comes back as one copy.
        Store::Node_var b, c;
        keeper->split(a, b.out(), c.out());
        CHECK(b.in() && b.in() == c.in() && b.in() != a.in() && b->n() == 1)

        // The copies of a call that raises are given back, and the caller's inout value stays.
        Store::Node_var held = new Node_impl;
        Store::Node* kept = held.in();
        try {
          keeper->keep(a, held.inout());
          CHECK(false)
        } catch (const Store::Full&) {
        }
        CHECK(held.in() == kept)
        root->deactivate_object(oid);
      }
      CHECK(live == 0)
      orb->destroy();
      return failures;
    }
  )cc");
  const Outcome ran = build_and_run({"main.cc", "keep.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
  // CHECK prints the line and text of a condition that fails, so comparing the output with nothing
  // puts the failed conditions into the test's message, beyond their count in the exit status.
  EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace cpptest
