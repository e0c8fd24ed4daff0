// The files the C++ back end writes: their names, guards and initialisers by option, reproducible bytes, the
// errors that fail a run, and the implementation templates that a second run leaves alone.
#include "backend/cpp_support.h"

namespace cpptest {
namespace {

constexpr const char* small_idl = R"(
// One enum and one constant are enough to give every file its frame.
module Bank {
  enum Currency { euro, pound };
  const Currency DOMESTIC = euro;
};
)";

TEST_F(CppBackEndTest, OptionsNameTheFilesGuardsAndInitialiser) {
  struct Case {
    const char* idl_file;
    std::vector<std::string> options;
    std::vector<std::string> files;  // besides the IDL file
    const char* guard;
    const char* initialiser;
  };
  const Case cases[] = {
      {"bank.idl", {}, {"bank.cc", "bank.h"}, "__BANK_H__", "__tc_init_BANK"},
      {"x.idl",
       {"--c++-skel", "--skel-suffix", "_s", "--c++-suffix", "cpp"},
       {"x.cpp", "x.h", "x_s.cpp"},
       "__X_H__",
       "__tc_init_X"},
      {"my-file.idl", {"--ifdef-prefix", "app"}, {"my-file.cc", "my-file.h"}, "__app_MY_FILE_H__", "__tc_init_MY_FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.idl_file);
    for (const std::string& file : files()) std::filesystem::remove(path(file));
    write(c.idl_file, small_idl);
    std::vector<std::string> arguments = c.options;
    arguments.push_back(c.idl_file);
    const Outcome generated = idl(arguments);
    ASSERT_EQ(generated.status, 0) << generated;
    std::vector<std::string> expected = c.files;
    expected.push_back(c.idl_file);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files(), expected);

    const std::string header = c.files[1];
    EXPECT_NE(read(c.files[0]).find(std::string("struct ") + c.initialiser + " {"), std::string::npos);
    write("main.cc", "#include \"" + header + "\"\n#ifndef " + c.guard + "\n#error no guard\n#endif\n" + "#include \"" +
                         header + "\"\nint main() { return Bank::DOMESTIC == Bank::euro ? 0 : 1; }\n");
    std::vector<std::string> sources = {"main.cc"};
    for (const std::string& file : c.files) {
      if (file != header) sources.push_back(file);
    }
    const Outcome ran = build_and_run(sources);
    EXPECT_EQ(ran.status, 0) << ran;
  }
}

TEST_F(CppBackEndTest, TwoRunsWriteTheSameBytes) {
  write("bank.idl", small_idl);
  ASSERT_EQ(idl({"--any", "bank.idl"}).status, 0);
  const std::string header = read("bank.h"), source = read("bank.cc");
  ASSERT_EQ(idl({"--any", "bank.idl"}).status, 0);
  EXPECT_EQ(read("bank.h"), header);
  EXPECT_EQ(read("bank.cc"), source);
}

TEST_F(CppBackEndTest, AnOutputDirectoryThatIsMissingFailsTheRun) {
  write("x.idl", small_idl);
  const Outcome generated = idl({"--output-dir", "missing/", "x.idl"});
  EXPECT_EQ(generated.status, 1);
  EXPECT_EQ(generated.err, "error: cannot open file x.h for writing\n");
  EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
}

// IDL without a C++ mapping here fails the run, which reports each offending definition and writes nothing. A
// local interface and a native have no form on the wire: an interface that is not local cannot take, give or raise
// one; local interfaces and values may use them. Two types whose scoped names differ only in where "::" and "_"
// stand would define one marshaller twice; a local interface has none. An anonymous type where a parameter's type
// stands, which the standard's grammar does not allow, has no C++ text.
TEST_F(CppBackEndTest, IDLWithoutAMappingFailsTheRunAndWritesNothing) {
  struct Case {
    const char* idl;
    std::string err;  // empty: the run succeeds
  };
  const std::string refused =
      " belongs to an interface that is not local and so cannot take, give or raise a local "
      "interface or a native\n";
  const Case cases[] = {
      {"local interface L {}; interface I { L get(); };", "error: the operation ::I::get" + refused},
      {"local interface L {}; typedef sequence<L> Ls; module M { interface I { void put(in long n, in Ls all); }; };",
       "error: the operation ::M::I::put" + refused},
      {"local interface L {}; abstract interface A { attribute L l; };", "error: the attribute ::A::l" + refused},
      {"native N; exception E { N n; }; interface I { void f() raises (E); };",
       "error: the operation ::I::f" + refused},
      {"local interface L { L next(in L l); }; valuetype V { L at(in L l); };", ""},
      {"module A_B { struct C { long x; }; }; module A { struct B_C { long y; }; };",
       "error: the static marshallers of ::A_B::C and ::A::B_C would both be named _marshaller_A_B_C; rename one of "
       "them\n"},
      {"interface A { exception B_C {}; }; module A_B { enum C { x }; typedef sequence<C> Cs; };",
       "error: the static marshallers of ::A::B_C and ::A_B::C would both be named _marshaller_A_B_C; rename one of "
       "them\n"},
      {"module A_B { struct C { long x; }; }; module A { local interface B_C {}; };", ""},
      // An anonymous sequence has C++ text as a member, none as a parameter, result or attribute.
      {"struct S { sequence<long> v; }; interface I { S get(); };", ""},
      {"module M { local interface L { sequence<long> get(); }; };",
       "error: the operation ::M::L::get has a parameter or result of an anonymous type; name the type with a "
       "typedef\n"},
      {"abstract interface A { readonly attribute sequence<long> all; };",
       "error: the attribute ::A::all has a type that no C++ parameter can have\n"},
      {"module M { valuetype V { factory make(in sequence<long> s); }; };",
       "error: M::V_init::make has a parameter of an anonymous type; name the type with a typedef\n"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.idl);
    for (const std::string& file : files()) std::filesystem::remove(path(file));
    write("x.idl", c.idl);
    const Outcome generated = idl({"x.idl"});
    EXPECT_EQ(generated.err, c.err);
    EXPECT_EQ(generated.status, c.err.empty() ? 0 : 1) << generated;
    if (!c.err.empty()) {
      EXPECT_EQ(files(), std::vector<std::string>{"x.idl"});
    }
  }
}

TEST_F(CppBackEndTest, ASecondRunKeepsTheImplementationTemplates) {
  write("x.idl", small_idl);
  ASSERT_EQ(idl({"--c++-impl", "x.idl"}).status, 0);
  write("x_impl.h", "// filled in by hand\n");
  const std::string source = read("x_impl.cc");
  const Outcome again = idl({"--c++-impl", "x.idl"});
  EXPECT_EQ(again.status, 0) << again;
  EXPECT_EQ(again.err,
            "warning: C++ implementation generation: file x_impl.h already exists!\n"
            "warning: C++ implementation generation cancelled!\n");
  EXPECT_EQ(read("x_impl.h"), "// filled in by hand\n");
  EXPECT_EQ(read("x_impl.cc"), source);
}

TEST_F(CppBackEndTest, AnIncludedFileIsIncludedNotGeneratedAgain) {
  write("a.idl", R"(
module A {
  enum E { x, y };
  const E FIRST = x;
};
)");
  write("b.idl", R"(
#include "a.idl"
module B {
  const A::E SECOND = A::y;
  enum F { z };
};
)");
  ASSERT_EQ(idl({"--any", "a.idl"}).status, 0);
  const Outcome b = idl({"--any", "b.idl"});
  ASSERT_EQ(b.status, 0) << b;
  const std::string header = read("b.h");
  const auto first = header.find("#include <a.h>");
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(header.find("#include <a.h>", first + 1), std::string::npos);
  write("main.cc", R"(
#include "b.h"
int main() {
  CORBA::Any any;
  any <<= B::SECOND;
  A::E e = A::x;
  return (any >>= e) && e == A::y && A::FIRST == A::x && B::z == 0 ? 0 : 1;
}
)");
  const Outcome ran = build_and_run({"a.cc", "b.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

TEST_F(CppBackEndTest, AnIncludedFileWithoutSuffixBehindADottedDirectoryKeepsItsWholeName) {
  write("defs", "module D { enum E { a, b }; };\n");
  std::filesystem::create_directory(path("sub"));
  write("sub/user.idl", "#include \"../defs\"\nmodule U { const D::E LAST = D::b; };\n");
  ASSERT_EQ(idl({"defs"}).status, 0);
  const Outcome user = idl({"sub/user.idl"});
  ASSERT_EQ(user.status, 0) << user;
  write("main.cc", "#include \"user.h\"\nint main() { return U::LAST == D::b ? 0 : 1; }\n");
  const Outcome ran = build_and_run({"defs.cc", "user.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
}

}  // namespace
}  // namespace cpptest
