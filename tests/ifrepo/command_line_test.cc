// The words the daemon starts its ORB with: the repository's persistent reference names this server unless the
// command line names another, and its profiles carry wide characters unless the command line says otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daemon/command_line.h"

namespace {

std::vector<std::string> orb_words(std::vector<std::string> given) {
  std::vector<char*> argv;
  for (std::string& word : given) argv.push_back(word.data());
  ZORV::OrbArguments arguments = ifrepo::orb_arguments(static_cast<int>(argv.size()), argv.data());
  std::vector<std::string> words(arguments.argv(), arguments.argv() + arguments.argc());
  EXPECT_EQ(arguments.argv()[arguments.argc()], nullptr);
  return words;
}

TEST(IfrepoCommandLine, TheServerNameIsAddedOnlyWhenNoneIsGiven) {
  const struct {
    std::vector<std::string> given;
    std::vector<std::string> words;
  } cases[] = {
      {{"ifrepo"}, {"ifrepo", "-ORBIIOPVersion", "1.2", "-POAImplName", "InterfaceRepository"}},
      {{"ifrepo", "--db", "x", "-POAImplName", "Mine"},
       {"ifrepo", "-ORBIIOPVersion", "1.2", "--db", "x", "-POAImplName", "Mine"}},
      // A -POAImplName without its value names nothing.
      {{"ifrepo", "-POAImplName"},
       {"ifrepo", "-ORBIIOPVersion", "1.2", "-POAImplName", "-POAImplName", "InterfaceRepository"}},
      // A version given later wins over the one put first.
      {{"ifrepo", "-ORBIIOPVersion", "1.0"},
       {"ifrepo", "-ORBIIOPVersion", "1.2", "-ORBIIOPVersion", "1.0", "-POAImplName", "InterfaceRepository"}},
  };
  for (const auto& c : cases) EXPECT_EQ(orb_words(c.given), c.words) << c.given.back();
}

}  // namespace
