/*
 * Loads real modules through dlopen with UnixSharedLib: one with entry points, one without, and
 * names that do not load. The counters and version text that the module exports are looked up by
 * symbol, so the tests see from outside whether init and exit reached it. The remaining tests
 * check that error() names the file or symbol at fault.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <zorv/base/unix_shared_lib.h>
#include <zorv/version.h>

#include <fstream>
#include <string>

namespace {

// The inner block matters: its end destroys lib and unloads the module. With RTLD_NOLOAD, dlopen
// only answers whether the module is still loaded and does not load it again.
TEST(UnixSharedLib, LoadsAModuleAndRunsItsEntryPoints) {
  {
    ZORV::UnixSharedLib lib(SHARED_LIB_MODULE);
    ASSERT_TRUE(static_cast<bool>(lib)) << lib.error();
    EXPECT_EQ(lib.name(), SHARED_LIB_MODULE);
    // Both pointers lead into the module's own memory and are valid only while lib lives.
    auto* version = static_cast<const char*>(lib.symbol("zorv_test_module_version"));
    auto* exits = static_cast<const int*>(lib.symbol("zorv_test_module_exits"));
    ASSERT_NE(version, nullptr);
    ASSERT_NE(exits, nullptr);

    EXPECT_TRUE(lib.init());
    EXPECT_STREQ(version, ZORV_VERSION);
    EXPECT_EQ(*exits, 0);
    lib.exit();
    EXPECT_EQ(*exits, 1);
    EXPECT_EQ(lib.error(), "");
  }
  // The object held the only reference, so the module is gone with it.
  EXPECT_EQ(::dlopen(SHARED_LIB_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(UnixSharedLib, AnswersFalseForALibraryWithoutEntryPoints) {
  ZORV::UnixSharedLib lib(SHARED_LIB_PLAIN);
  ASSERT_TRUE(static_cast<bool>(lib)) << lib.error();
  auto* exits = static_cast<const int*>(lib.symbol("zorv_test_module_exits"));
  ASSERT_NE(exits, nullptr);
  EXPECT_FALSE(lib.init());
  lib.exit();
  EXPECT_EQ(*exits, 0);
}

TEST(UnixSharedLib, SaysWhyALibraryDoesNotLoad) {
  // The process number keeps test runs at the same time from sharing the file.
  const std::string not_a_library = testing::TempDir() + "not_a_library." + std::to_string(::getpid()) + ".so";
  std::ofstream(not_a_library) << "plain text\n";
  const std::string missing = testing::TempDir() + "no_such_library.so";

  for (const std::string& name : {missing, not_a_library, std::string()}) {
    SCOPED_TRACE(name);
    ZORV::UnixSharedLib lib(name.c_str());
    EXPECT_FALSE(static_cast<bool>(lib));
    EXPECT_NE(lib.error(), "");
    // An empty name would be found in whatever text, so the check would prove nothing for it.
    if (!name.empty()) {
      EXPECT_NE(lib.error().find(name), std::string::npos) << lib.error();
    }
    // Not loaded, the object must not fall back on the symbols of the whole process.
    EXPECT_EQ(lib.symbol("dlopen"), nullptr);
    EXPECT_FALSE(lib.init());
  }
  ::unlink(not_a_library.c_str());
}

// The library itself loads, so the error text must come from the failed lookup and not from
// opening.
TEST(UnixSharedLib, SaysWhichSymbolIsMissing) {
  ZORV::UnixSharedLib lib(SHARED_LIB_PLAIN);
  ASSERT_TRUE(static_cast<bool>(lib));
  EXPECT_EQ(lib.symbol("no_such_symbol"), nullptr);
  EXPECT_NE(lib.error().find("no_such_symbol"), std::string::npos) << lib.error();
}

}  // namespace
