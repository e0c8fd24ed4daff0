// refdump prints what a reference holds, read from its command line or its standard input; every error is one line
// on the standard output and status 1.
#include <CORBA.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/client_orb.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

class Refdump : public testing::Test {
 protected:
  // Runs the program once with the given words. The input file is written each time, even when
  // empty, so a run without arguments meets the end of its input at once and never waits for a
  // terminal.
  Outcome run(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), REFDUMP);
    // The temporary stream is closed at the end of this statement, so the text is complete on disk
    // before the program reads it.
    std::ofstream(scratch_.path("in")) << input;
    return run_program(arguments, scratch_.dir(), scratch_.path("out"), scratch_.path("err"), scratch_.path("in"));
  }

  // The stringified form of a reference text, made by this process's ORB.
  static std::string stringified(const std::string& text) {
    CORBA::ORB_var orb = client_orb();
    CORBA::Object_var object = orb->string_to_object(text.c_str());
    CORBA::String_var ior = orb->object_to_string(object.in());
    return ior.in();
  }

  // Fresh for each test. Runs within one test share the same file names, so they must follow one
  // another and not overlap.
  ScratchDir scratch_;
};

TEST_F(Refdump, PrintsTheRepositoryIdProfilesAndKeyOfAReference) {
  // The local variable hides the member function from its own initialiser onwards, hence the
  // this->.
  const Outcome run = this->run({"corbaloc::127.0.0.1:1/k"});
  ASSERT_EQ(run.status, 0) << run;
  // A corbaloc text carries an address and a key but no repository id, so there is none to print.
  EXPECT_TRUE(run.out.starts_with("\n    Repo Id:  (unknown)\n\n")) << run;
  EXPECT_NE(run.out.find("\n    Address:  inet:127.0.0.1:1\n"), std::string::npos) << run;
  EXPECT_NE(run.out.find("\n   Location:  corbaloc::127.0.0.1:1/k\n"), std::string::npos) << run;
  EXPECT_EQ(run.err, "");
}

TEST_F(Refdump, AnErrorIsOneLineOnTheStandardOutputAndStatusOne) {
  const std::string usage = std::string("usage:\n") +  //
                            "  " REFDUMP "               -- reads IOR from stdin\n" +
                            "  " REFDUMP " IOR           -- reads IOR from command line\n" +
                            "  " REFDUMP " repoid [tag]  -- binds to repoid using tag\n";
  // An octet takes two hexadecimal digits, so IOR:0 and IOR:123 fail on their odd count, and 99999
  // is above the highest port, 65535. RootPOA does resolve, but it exists only within its own
  // process, hence an error of its own.
  const struct {
    std::vector<std::string> arguments;
    std::string out;
  } cases[] = {
      {{"IOR:0"}, "error: illegal object reference: `IOR:0'\n"},
      {{"IOR:123"}, "error: illegal object reference: `IOR:123'\n"},
      {{"corbaloc::127.0.0.1:99999/k"}, "error: illegal object reference: `corbaloc::127.0.0.1:99999/k'\n"},
      {{"not a reference"}, "error: illegal object reference: `not a reference'\n"},
      {{"corbaloc:rir:/RootPOA"}, "error: locality-constrained object: `corbaloc:rir:/RootPOA'\n"},
      // Without a bind address no server is asked, and the line names what was asked for.
      {{"IDL:Bank/Account:1.0", "teller"}, "error: cannot bind to `IDL:Bank/Account:1.0' using tag `teller'\n"},
      {{"IDL:Bank/Account:1.0"}, "error: cannot bind to `IDL:Bank/Account:1.0'\n"},
      {{"-v"}, usage},
      {{"corbaloc::127.0.0.1:1/k", "extra"}, usage},
  };
  for (const auto& c : cases) {
    // Compared in full, so a second line or a differing quote mark fails the case.
    const Outcome run = this->run(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments[0] << "\n" << run;
    EXPECT_EQ(run.out, c.out) << c.arguments[0];
    EXPECT_EQ(run.err, "") << c.arguments[0];
  }
}

TEST_F(Refdump, ReadsOneWordOfAnyLengthFromTheStandardInput) {
  // No word at all is not an error: blank input ends with status 0 and prints nothing.
  for (const char* input : {"", " \n\t\n"}) {
    const Outcome run = this->run({}, input);
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, "");
  }

  // A key of 3,000 octets makes a stringified reference of more than 6,000 characters.
  const std::string ior = stringified("corbaloc::127.0.0.1:1/" + std::string(3000, 'k'));
  ASSERT_GT(ior.size(), 6000u);
  const Outcome given = this->run({ior});
  ASSERT_EQ(given.status, 0) << given;
  EXPECT_NE(given.out.find("corbaloc::127.0.0.1:1/" + std::string(3000, 'k') + "\n"), std::string::npos);
  // Leading white space is skipped and the word ends at the line break, so the result must equal
  // that of the same reference given as an argument.
  const Outcome read = this->run({}, "\n  " + ior + "\nignored");
  EXPECT_EQ(read.status, 0) << read;
  EXPECT_EQ(read.out, given.out);

  // Dropping one character leaves an odd number of digits, which is refused. The whole reference
  // after the blank must not rescue the run: only the first word is read, and the error quotes
  // just that one.
  const Outcome cut = this->run({}, ior.substr(0, ior.size() - 1) + " " + ior);
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.out, "error: illegal object reference: `" + ior.substr(0, ior.size() - 1) + "'\n");
}

}  // namespace
