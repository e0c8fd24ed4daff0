// How the IDL back end spells names so that the front end reads them back unchanged.
#include <gtest/gtest.h>

#include "backend/idl/code_gen_idl.h"

namespace {

// A front end drops one leading underscore as an escape, so _component gets a second and component
// its first. Each part of a scoped name is judged alone: in A::_B::Module, A stays while _B and
// Module each gain one.
TEST(IdlNames, KeywordsInAnyCaseAndLeadingUnderscoresAreEscaped) {
  const struct {
    const char* name;
    const char* written;
  } cases[] = {
      {"plain", "plain"},
      {"_component", "__component"},
      {"component", "_component"},
      {"Interface", "_Interface"},
      {"linux", "linux"},
      {"::M::struct::x", "::M::_struct::x"},
      {"A::_B::Module", "A::__B::_Module"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeGenIDL::scoped(c.name), c.written) << c.name;
}

// Dots in folder names do not count: a.b/c has no suffix and gains one, while a.b/c.d.idl keeps
// its d.
TEST(IdlNames, AnIncludedFileLosesOnlyTheSuffixOfItsLastComponent) {
  const struct {
    const char* file;
    const char* included;
  } cases[] = {
      {"x.pidl", "x.idl"},    {"sub/x.pidl", "sub/x.idl"},    {"./dir/x", "./dir/x.idl"},
      {"a.b/c", "a.b/c.idl"}, {"a.b/c.d.idl", "a.b/c.d.idl"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeGenIDL::included_idl_name(c.file), c.included) << c.file;
}

}  // namespace
