// The property service daemon as its users run it: a child process that publishes its two factories in the naming
// service it is given, and serves the sets they make to other processes.
#include <signal.h>

#include <memory>

#include "property/property_fixture.h"
#include "support/child_process.h"
#include "support/naming_daemon.h"
#include "support/recording_naming.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using namespace property_test;

// propsrv with options, ended with SIGKILL: it has no other way to end.
class Propsrv {
 public:
  // Options are appended after the fixed words, so a test adds only what it wants to vary. The
  // child starts in the member initialiser, which is why the command line comes from a static
  // function: no other part of the object is needed or ready at that point.
  explicit Propsrv(const std::vector<std::string>& options) : process_(start(options)) {}

 private:
  static ChildProcess::Start start(const std::vector<std::string>& options) {
    // Port 0 lets the system pick a free port, so a daemon never collides with one from another
    // test. Clients don't need to know the port, because they reach the daemon through the
    // references it publishes.
    std::vector<std::string> words{PROPSRV, "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
    return {words, "", "/dev/null", "/dev/null"};
  }

  ChildProcess process_;
};

// The tests of this suite share one naming service, so names bound by one test are still there in
// the next, although their daemon is gone. Each test therefore has its daemon publish under names
// that no other test here uses; a reused name could hand back a dead daemon's factory.
class PropsrvDaemon : public testing::Test {
 protected:
  // googletest calls this once before the first test of the suite, so the service is there before
  // a test asks for naming_options() or published().
  static void SetUpTestSuite() { naming_ = new RecordingNamingService; }
  static void TearDownTestSuite() {
    delete naming_;
    naming_ = nullptr;
  }

  // Every call reads the reference from naming_, so this must not run before SetUpTestSuite, for
  // instance from a static initialiser.
  static std::vector<std::string> naming_options() { return {"-ORBNamingIOR", naming_->reference()}; }

  // Waiting for the name doubles as waiting for the daemon to start, so tests need no sleep or
  // poll after making a Propsrv. The result belongs to the caller, who puts it in a _var. It is
  // nil when the object is nil or of another interface, so callers assert on it before the first
  // call.
  template <class Interface>
  static Interface* published(const std::string& name) {
    CORBA::Object_var object = naming_->context().bindings().wait_for(name);
    return Interface::_narrow(object.in());
  }

  static RecordingNamingService* naming_;
};

// A static data member needs this definition outside the class; it stays null until SetUpTestSuite
// runs.
RecordingNamingService* PropsrvDaemon::naming_ = nullptr;

// What a user sees of a set served by another process: exceptions travel with their members, empty batches pass,
// and an iterator is handed out even when every name fitted.
TEST_F(PropsrvDaemon, ServesSetsWhoseFailuresAndIteratorsReachTheClient) {
  // No --regname options are given, so the two lookups below also pin the daemon's default names.
  Propsrv daemon(naming_options());
  PropertyService::PropertySetFactory_var factory =
      published<PropertyService::PropertySetFactory>("PropertySetFactory");
  PropertyService::PropertySetDefFactory_var def_factory =
      published<PropertyService::PropertySetDefFactory>("PropertySetDefFactory");
  ASSERT_FALSE(CORBA::is_nil(factory.in()));
  ASSERT_FALSE(CORBA::is_nil(def_factory.in()));

  PropertyService::PropertySet_var set = factory->create_propertyset();
  set->define_property("p", long_value(1));
  try {
    // One batch with three outcomes: q is new and valid, the empty name is invalid, and p already
    // holds a long, so a string conflicts with its type. The two failures are expected in the
    // order in which they stand in the batch.
    set->define_properties(properties({{"q", long_value(2)}, {"", long_value(3)}, {"p", string_value("s")}}));
    ADD_FAILURE() << "no MultipleExceptions";
  } catch (const PropertyService::MultipleExceptions& raised) {
    EXPECT_EQ(entries(raised),
              (Entries{{PropertyService::invalid_property_name, ""}, {PropertyService::conflicting_property, "p"}}));
  }
  // The batch is not all or nothing: q stays defined although its neighbours failed.
  EXPECT_TRUE(set->is_property_defined("q"));
  // The same conflict in a single call raises ConflictingProperty itself, not a MultipleExceptions
  // with one entry.
  EXPECT_EQ(raised_by([&] { set->define_property("p", string_value("s")); }), id("ConflictingProperty"));

  // These calls have no expectation around them, because an exception from an empty batch would
  // already fail the test.
  set->define_properties(PropertyService::Properties());
  set->delete_properties(PropertyService::PropertyNames());
  PropertyService::Properties_var none;
  // True means that no requested name failed, which holds for an empty request; the out sequence
  // must still be a real one of length 0.
  EXPECT_TRUE(set->get_properties(PropertyService::PropertyNames(), none.out()));
  EXPECT_EQ(none->length(), 0u);
  PropertyService::PropertySet_var empty = factory->create_initial_propertyset(PropertyService::Properties());
  EXPECT_EQ(empty->get_number_of_properties(), 0u);
  PropertyService::PropertySetDef_var def = def_factory->create_initial_propertysetdef(PropertyService::PropertyDefs());
  def->define_properties_with_modes(PropertyService::PropertyDefs());
  def->set_property_modes(PropertyService::PropertyModes());

  set->define_property("r", long_value(3));
  PropertyService::PropertyNames_var head;
  PropertyService::PropertyNamesIterator_var rest;
  // Five names are asked for and the set has three (p, q, r), so head takes them all and the
  // iterator starts at its end.
  set->get_all_property_names(5, head.out(), rest.out());
  EXPECT_EQ(strings(head.in()), (std::vector<std::string>{"p", "q", "r"}));
  ASSERT_FALSE(CORBA::is_nil(rest.in()));
  CORBA::String_var name;
  // At the end next_one answers false, but its out string must still be a valid empty string,
  // since a CORBA string can't be passed as null.
  EXPECT_FALSE(rest->next_one(name.out()));
  EXPECT_STREQ(name.in(), "");
  rest->destroy();
  // The first destroy ended the object in the daemon. The client's reference remains, and a second
  // call through it must report that the object no longer exists.
  EXPECT_EQ(raised_by([&] { rest->destroy(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");

  // A set with modes is a set for narrowing, and its own operations travel too.
  PropertyService::PropertySetDef_var with_modes = def_factory->create_propertysetdef();
  with_modes->define_property_with_mode("m", long_value(1), PropertyService::fixed_readonly);
  EXPECT_EQ(with_modes->get_property_mode("m"), PropertyService::fixed_readonly);
  // Both references mean the same object, so the mode set through with_modes also binds callers
  // who know only the base interface: deleting a fixed_readonly property is refused.
  PropertyService::PropertySet_var as_set = PropertyService::PropertySet::_narrow(with_modes.in());
  EXPECT_EQ(raised_by([&] { as_set->delete_property("m"); }), id("FixedProperty"));
}

TEST_F(PropsrvDaemon, PublishesEachFactoryUnderTheNameItIsGiven) {
  std::vector<std::string> options = naming_options();
  // The last two words belong to no option; the daemon must start and publish in spite of them.
  options.insert(options.end(), {"--regname1", "first", "--regname2", "second", "left", "over"});
  Propsrv daemon(options);
  // Each lookup waits for its own name, so the order of these two lines need not match the order
  // in which the daemon binds. If the names were swapped, the narrows would give nil and the
  // assertions would fail.
  PropertyService::PropertySetDefFactory_var def_factory = published<PropertyService::PropertySetDefFactory>("second");
  PropertyService::PropertySetFactory_var factory = published<PropertyService::PropertySetFactory>("first");
  ASSERT_FALSE(CORBA::is_nil(factory.in()));
  ASSERT_FALSE(CORBA::is_nil(def_factory.in()));
  PropertyService::PropertySet_var set = factory->create_propertyset();
  EXPECT_EQ(set->get_number_of_properties(), 0u);
}

TEST_F(PropsrvDaemon, AStringifiedNameCreatesItsContextsInTheNamingDaemon) {
  // Declared before the naming daemon, so that the directory is removed only after the daemon
  // using it has been destroyed.
  ScratchDir scratch;
  NamingDaemon nmsrv(NamingDaemon::Start{NMSRV, scratch.dir(), scratch.path("nmsrv.err"), {}});
  ASSERT_FALSE(nmsrv.reference().empty()) << nmsrv.err();
  CosNaming::NamingContextExt_var root = nmsrv.root(naming_->orb());
  // The daemon registers through a root of the test's in front of the naming daemon's, which tells when it is done.
  ForwardingNamingContext* front = naming_->serving().make<ForwardingNamingContext>(root.in());
  const std::string front_reference = naming_->serving().reference(front);
  // In a stringified name a slash separates components and a dot separates id from kind. Thus
  // a/b/G.def is context a, context b, then id G with kind def. The usual naming_options() are not
  // used, because this daemon must register through front.
  Propsrv daemon({"-ORBNamingIOR", front_reference, "--regname1", "a/b/F", "--regname2", "a/b/G.def"});
  CORBA::Object_var bound = front->bindings().wait_for("a/b/G.def");  // bound last
  ASSERT_FALSE(CORBA::is_nil(bound.in()));
  // Asked of root and not of front, to show that the binding reached the naming daemon itself.
  CORBA::Object_var def = root->resolve_str("a/b/G.def");
  PropertyService::PropertySetDefFactory_var def_factory = PropertyService::PropertySetDefFactory::_narrow(def.in());
  EXPECT_FALSE(CORBA::is_nil(def_factory.in()));

  // Both levels must be naming contexts, not merely names that resolve to some object.
  for (const char* context : {"a", "a/b"}) {
    CORBA::Object_var object = root->resolve_str(context);
    CosNaming::NamingContext_var narrowed = CosNaming::NamingContext::_narrow(object.in());
    EXPECT_FALSE(CORBA::is_nil(narrowed.in())) << context;
  }
  // This needs no wait of its own: F is bound before G.def, which has already been seen.
  CORBA::Object_var object = root->resolve_str("a/b/F");
  PropertyService::PropertySetFactory_var factory = PropertyService::PropertySetFactory::_narrow(object.in());
  ASSERT_FALSE(CORBA::is_nil(factory.in()));
  PropertyService::PropertySet_var set = factory->create_propertyset();
  // Storing a value and reading it back shows that the bound reference leads to a working factory.
  set->define_property("p", long_value(5));
  CORBA::Any_var p = set->get_property_value("p");
  EXPECT_EQ(long_of(p.in()), 5);
}

// Iterators that their clients never destroy live only while fewer than the bound, 100 unless --iterators gives
// another, were used since: beyond it the one unused longest is ended, whichever kind it is, and a later call on it
// gets OBJECT_NOT_EXIST.
TEST_F(PropsrvDaemon, IteratorsBeyondTheBoundAreEndedLongestUnusedFirst) {
  // Takes an iterator of either kind and borrows the pointer without releasing it. Only
  // OBJECT_NOT_EXIST counts as gone; another exception passes through and fails the test.
  const auto state = [](auto iterator) {
    try {
      iterator->reset();
      return "alive";
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return "gone";
    }
  };
  // Asks for one name only, so whatever else the set holds is left for the iterator. The head is
  // dropped on return, while the iterator goes to the caller without being destroyed in the
  // daemon.
  const auto names = [](PropertyService::PropertySet_ptr set) {
    PropertyService::PropertyNames_var head;
    PropertyService::PropertyNamesIterator_var rest;
    set->get_all_property_names(1, head.out(), rest.out());
    return rest;
  };
  // Each daemon publishes under names of its own, which no daemon of an earlier test has left behind.
  const auto started = [](std::vector<std::string> options, const std::string& name) {
    options.insert(options.end(), {"--regname1", name, "--regname2", name + "Def"});
    return std::make_unique<Propsrv>(options);
  };
  {
    // The block's end destroys this daemon before the bounded one starts.
    auto daemon = started(naming_options(), "Unbounded");
    PropertyService::PropertySetFactory_var factory = published<PropertyService::PropertySetFactory>("Unbounded");
    ASSERT_FALSE(CORBA::is_nil(factory.in()));
    PropertyService::PropertySet_var set = factory->create_propertyset();
    set->define_property("p", long_value(1));
    std::vector<PropertyService::PropertyNamesIterator_var> made;
    // One more than the default bound of 100: making the last iterator ends made[0], and made[1]
    // becomes the oldest survivor. The set's only property is already in each head, so iterators
    // with nothing left to give count too.
    for (int i = 0; i < 101; ++i) made.push_back(names(set.in()));
    EXPECT_STREQ(state(made[0].in()), "gone");
    EXPECT_STREQ(state(made[1].in()), "alive");
    EXPECT_STREQ(state(made[100].in()), "alive");
  }
  std::vector<std::string> options = naming_options();
  options.insert(options.end(), {"--iterators", "3"});
  auto daemon = started(options, "Bounded");
  PropertyService::PropertySetFactory_var factory = published<PropertyService::PropertySetFactory>("Bounded");
  ASSERT_FALSE(CORBA::is_nil(factory.in()));
  PropertyService::PropertySet_var set = factory->create_propertyset();
  set->define_property("p", long_value(1));
  set->define_property("q", long_value(2));
  // The declarators are evaluated from left to right, so first is the oldest of the three and the
  // bound of 3 is now reached.
  PropertyService::PropertyNamesIterator_var first = names(set.in()), second = names(set.in()), third = names(set.in());
  CORBA::String_var name;
  EXPECT_TRUE(first->next_one(name.out()));  // used: second is now the one unused longest
  PropertyService::Properties_var head;
  PropertyService::PropertiesIterator_var fourth;
  // An iterator over properties counts against the same bound as those over names. This is the
  // fourth, so second is ended, not first, which was used a moment ago.
  set->get_all_properties(1, head.out(), fourth.out());
  EXPECT_STREQ(state(second.in()), "gone");
  EXPECT_EQ(raised_by([&] { second->destroy(); }), "IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0");
  EXPECT_STREQ(state(first.in()), "alive");
  EXPECT_STREQ(state(third.in()), "alive");
  PropertyService::Property_var property;
  // The head took p, so the iterator goes on with q.
  EXPECT_TRUE(fourth->next_one(property.out()));
  EXPECT_STREQ(property->property_name.in(), "q");
  // One destroyed by its client leaves room: the next one ends none.
  third->destroy();
  // After third was destroyed, first and fourth were left; this one makes three, which is exactly
  // the bound.
  PropertyService::PropertyNamesIterator_var fifth = names(set.in());
  EXPECT_STREQ(state(first.in()), "alive");
  EXPECT_STREQ(state(fourth.in()), "alive");
  EXPECT_STREQ(state(fifth.in()), "alive");
}

// No fixture and no naming service are needed, because the daemon is expected to refuse these
// command lines and end by itself.
TEST(PropsrvCommandLine, AnUnknownOptionOrAMissingValueGivesTheUsage) {
  const std::string usage = std::string("usage: ") + PROPSRV +
                            " [<options>]\npossible <options> are:\n"
                            "    --regname1 <naming service name for property set factory>\n"
                            "    --regname2 <naming service name for property set def factory>\n"
                            "    --iterators <most property iterators alive>\n";
  ScratchDir scratch;
  // In turn: an unknown option, an option without its value, a bound of zero, and a bound that is
  // not a number.
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {"--regname3"}, {"--regname1"}, {"--iterators", "0"}, {"--iterators", "x"}}) {
    std::vector<std::string> words{PROPSRV};
    words.insert(words.end(), wrong.begin(), wrong.end());
    const Outcome run = run_program(words, scratch.dir(), scratch.path("out"), scratch.path("err"));
    EXPECT_EQ(run.status, 1) << run;
    // A search and not a comparison, so the error output may carry other text around the usage.
    EXPECT_NE(run.err.find(usage), std::string::npos) << run;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
