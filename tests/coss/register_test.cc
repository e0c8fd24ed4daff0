// A daemon publishes its object under a plain word or a stringified name, in whatever naming service its ORB's
// initial reference "NameService" designates; without one it publishes nothing and says nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/client_orb.h"
#include "support/naming_daemon.h"
#include "support/recording_naming.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

// Nothing answers at port 1 of this host, as the COMM_FAILURE further down shows. A registration
// that succeeds with this reference therefore never had to contact the object it publishes.
constexpr const char* kObject = "corbaloc::127.0.0.1:1/thing";

// Runs the REGISTER_OBJECT program as a process of its own, so its exit status, standard output
// and error text can be checked as a daemon's caller sees them. Each call has its own ScratchDir,
// so two runs do not mix their output files.
Outcome register_object(const std::vector<std::string>& options, const std::string& name,
                        const std::string& object = kObject) {
  ScratchDir scratch;
  std::vector<std::string> words{REGISTER_OBJECT};
  words.insert(words.end(), options.begin(), options.end());
  // The options go first and these two words last: once ORB_init has taken its options out, the
  // program reads the name as argv[1] and the reference as argv[2], and returns 2 for any other
  // count.
  words.insert(words.end(), {name, object});
  return run_program(words, scratch.dir(), scratch.path("out"), scratch.path("err"));
}

TEST(Register, WithoutANameServiceNothingIsPublishedAndNothingPrinted) {
  // The second set offers only a default place to look, where nothing answers. That counts as
  // having no naming service, while the same address given by -ORBInitRef is an error with status
  // 1.
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{}, {"-ORBDefaultInitRef", "corbaloc::127.0.0.1:1"}}) {
    const Outcome run = register_object(options, "a/b.c");
    EXPECT_EQ(run.status, 0) << run;
    // The program prints this word after the registration call has returned, so it shows a normal
    // return and not that something was bound.
    EXPECT_EQ(run.out, "registered\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(Register, APlainServiceTakesWordsButNotStringifiedNames) {
  RecordingNamingService service;
  const std::vector<std::string> options{"-ORBInitRef", "NameService=" + service.reference()};
  // The second run finds the name already taken and must still end with 0. The service records
  // both calls, hence two equal names below.
  for (int run = 0; run < 2; ++run) {
    const Outcome word = register_object(options, "EventChannelFactory");
    EXPECT_EQ(word.status, 0) << word;
    EXPECT_EQ(word.err, "");
  }
  // Registering again replaces the binding: rebind, never bind.
  EXPECT_EQ(service.context().bindings().names(),
            (std::vector<std::string>{"EventChannelFactory", "EventChannelFactory"}));

  // "a.b" is one component with an id and a kind, "x/y" is two components. Either has to be parsed
  // by the extended naming context, which this service does not have.
  for (const char* name : {"a.b", "x/y"}) {
    const Outcome run = register_object(options, name);
    EXPECT_EQ(run.status, 1) << name << "\n" << run;
    // Empty output means that the program ended inside the registration call, before its own
    // message.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Found no CosNaming::NamingContextExt, use a simple regname.\n");
  }
  // Still the two entries of the plain word: the refused names reached no binding.
  EXPECT_EQ(service.context().bindings().names().size(), 2u);
}

// A service that cannot be reached is named as such, not taken for one without the extended context: a plain word
// would fail there just the same.
TEST(Register, AStringifiedNameNeedsAServiceThatAnswers) {
  const Outcome run = register_object({"-ORBInitRef", "NameService=corbaloc::127.0.0.1:1/NameService"}, "a.b");
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "error: cannot use the initial reference NameService at inet:127.0.0.1:1: COMM_FAILURE\n");
}

// Gives each test a naming daemon of its own, so the root context starts empty and the tests can
// compare its whole list of names. The programs under test reach the daemon through options_,
// while the test looks into it through orb_ and root_.
class RegisterWithNamingDaemon : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    daemon_ = std::make_unique<NamingDaemon>(NamingDaemon::Start{.program = NMSRV,
                                                                 .directory = scratch_.dir(),
                                                                 .err = scratch_.path("nmsrv.err"),
                                                                 .options = {},
                                                                 .port = 0,
                                                                 .file_size_limit = 0});
    // A failure here skips the test body, but TearDown still runs, with root_ nil.
    ASSERT_NE(daemon_->reference(), "") << daemon_->err();
    root_ = daemon_->root(orb_.in());
    options_ = {"-ORBInitRef",
                "NameService=corbaloc::127.0.0.1:" + std::to_string(daemon_->port(orb_.in())) + "/NameService"};
  }
  void TearDown() override {
    // The reference is given up before the daemon stops and before the ORB it belongs to is
    // destroyed.
    root_ = CosNaming::NamingContextExt::_nil();
    if (daemon_) {
      EXPECT_EQ(daemon_->stop(), 0) << daemon_->err();
    }
    orb_->destroy();
  }

  // The stringified reference bound under a stringified name.
  std::string bound(const char* name) {
    CORBA::Object_var object = root_->resolve_str(name);
    CORBA::String_var text = orb_->object_to_string(object.in());
    return text.in();
  }
  // Brings a corbaloc text into the form that bound() returns, since the two spellings of one
  // reference cannot be compared as strings.
  std::string stringified(const char* reference) {
    CORBA::Object_var object = orb_->string_to_object(reference);
    CORBA::String_var text = orb_->object_to_string(object.in());
    return text.in();
  }
  // Reads the first 100 bindings only; further ones would be left to the iterator, which is not
  // read.
  std::vector<std::string> root_names() {
    CosNaming::BindingList_var list;
    CosNaming::BindingIterator_var iterator;
    root_->list(100, list.out(), iterator.out());
    std::vector<std::string> names;
    for (CORBA::ULong i = 0; i < list->length(); ++i) {
      CORBA::String_var text = root_->to_string(list[i].binding_name);
      names.push_back(text.in());
    }
    return names;
  }

  // Declared first and so destroyed last: the daemon's error file lies in this directory.
  ScratchDir scratch_;
  CORBA::ORB_var orb_;
  std::unique_ptr<NamingDaemon> daemon_;
  CosNaming::NamingContextExt_var root_;
  std::vector<std::string> options_;
};

TEST_F(RegisterWithNamingDaemon, AWordIsOneComponentAndARegistrationAgainReplacesIt) {
  for (const char* object : {"corbaloc::127.0.0.1:1/first", "corbaloc::127.0.0.1:1/second"}) {
    const Outcome run = register_object(options_, "EventChannelFactory", object);
    ASSERT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(bound("EventChannelFactory"), stringified(object));
  }
  EXPECT_EQ(root_names(), std::vector<std::string>{"EventChannelFactory"});
}

TEST_F(RegisterWithNamingDaemon, AStringifiedNameGetsItsMissingLeadingContexts) {
  // An id and a kind: one component, no context.
  ASSERT_EQ(register_object(options_, "TimeService.daemon").status, 0);
  EXPECT_EQ(root_names(), std::vector<std::string>{"TimeService.daemon"});

  ASSERT_EQ(register_object(options_, "site/hall.b/EventChannelFactory").status, 0);
  // The two contexts made on the way are kept as text, so that a later run that replaced one of
  // them with a new context would show.
  const std::string site = bound("site"), hall = bound("site/hall.b");
  EXPECT_EQ(bound("site/hall.b/EventChannelFactory"), stringified(kObject));
  // The contexts that exist are left alone.
  const Outcome again = register_object(options_, "site/hall.b/EventChannelFactory", "corbaloc::127.0.0.1:1/new");
  ASSERT_EQ(again.status, 0) << again;
  EXPECT_EQ(bound("site"), site);
  EXPECT_EQ(bound("site/hall.b"), hall);
  EXPECT_EQ(bound("site/hall.b/EventChannelFactory"), stringified("corbaloc::127.0.0.1:1/new"));

  // One component can have one unescaped dot, between id and kind; the second makes the name
  // malformed.
  const Outcome rejected = register_object(options_, "a.b.c");
  EXPECT_EQ(rejected.status, 1) << rejected;
  EXPECT_EQ(rejected.err, "Wrong format for regname!\n");
}

}  // namespace
