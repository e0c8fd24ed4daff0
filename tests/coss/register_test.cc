// A daemon publishes its object under a plain word or a stringified name, in whatever naming service its ORB's
// initial reference "NameService" designates; without one it publishes nothing and says nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/plain_naming_context.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

constexpr const char* kObject = "corbaloc::127.0.0.1:1/thing";

Outcome register_object(const std::vector<std::string>& options, const std::string& name) {
  ScratchDir scratch;
  std::vector<std::string> words{REGISTER_OBJECT};
  words.insert(words.end(), options.begin(), options.end());
  words.insert(words.end(), {name, kObject});
  return run_program(words, scratch.dir(), scratch.path("out"), scratch.path("err"));
}

TEST(Register, WithoutANameServiceNothingIsPublishedAndNothingPrinted) {
  for (const std::vector<std::string>& options :
       std::vector<std::vector<std::string>>{{}, {"-ORBDefaultInitRef", "corbaloc::127.0.0.1:1"}}) {
    const Outcome run = register_object(options, "a/b.c");
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "registered\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST(Register, APlainServiceTakesWordsButNotStringifiedNames) {
  PlainNamingService service({});
  const std::vector<std::string> options{"-ORBInitRef", "NameService=" + service.reference()};
  for (int run = 0; run < 2; ++run) {
    const Outcome word = register_object(options, "EventChannelFactory");
    EXPECT_EQ(word.status, 0) << word;
    EXPECT_EQ(word.err, "");
  }
  // Registering again replaces the binding: rebind, never bind.
  EXPECT_EQ(service.context().rebound(), (std::vector<std::string>{"EventChannelFactory.", "EventChannelFactory."}));

  for (const char* name : {"a.b", "x/y"}) {
    const Outcome run = register_object(options, name);
    EXPECT_EQ(run.status, 1) << name << "\n" << run;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Found no CosNaming::NamingContextExt, use a simple regname.\n");
  }
  EXPECT_EQ(service.context().rebound().size(), 2u);
}

TEST(Register, AStringifiedNameNeedsAServiceThatAnswers) {
  const Outcome run = register_object({"-ORBInitRef", "NameService=corbaloc::127.0.0.1:1/NameService"}, "a.b");
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, "Found no CosNaming::NamingContextExt, use a simple regname.\n");
}

}  // namespace
