// What the IDL compiler costs for types built on one another, beside as many types that stand apart: a chain of
// typedefs, chains of structs, interfaces, arrays and values, and nested modules through the whole compilation, and
// nested anonymous sequences in the front end alone, with the C++ back end writing Any operators, and through the
// repository's own interface. Each row is one run; the chained and nested rows should stay within a small factor of
// their unrelated neighbours.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zorv/ifr/interface_repository.h>

#include "idl/idl_support.h"
#include "syntax/idl_param.h"
#include "translate/db.h"
#include "translate/idl_parser.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

std::string chained_typedefs(int count) {
  std::string text = "typedef long T0;\n";
  for (int i = 1; i < count; i++) text += "typedef T" + std::to_string(i - 1) + " T" + std::to_string(i) + ";\n";
  return text;
}

std::string unrelated_typedefs(int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += "typedef long T" + std::to_string(i) + ";\n";
  return text;
}

std::string nested_sequences(int depth) {
  std::string text = "typedef ";
  for (int i = 0; i < depth; i++) text += "sequence<";
  text += "long";
  for (int i = 0; i < depth; i++) text += " >";
  return text + " S;\n";
}

std::string unrelated_sequences(int count) {
  std::string text;
  for (int i = 0; i < count; i++) text += "typedef sequence<long> S" + std::to_string(i) + ";\n";
  return text;
}

// count definitions from the pattern, '$' standing for the index and '#' for the one before it; the first one
// comes from first, which refers to none.
std::string numbered(int count, std::string_view first, std::string_view pattern) {
  std::string text(first);
  for (int i = 1; i < count; i++) {
    for (char c : pattern) {
      if (c == '$')
        text += std::to_string(i);
      else if (c == '#')
        text += std::to_string(i - 1);
      else
        text += c;
    }
  }
  return text;
}

std::string chained_structs(int count) { return numbered(count, "struct S0 {long a;};\n", "struct S$ {S# a;};\n"); }
std::string chained_structs_on_a_recursive_one(int count) {
  return numbered(count, "struct S0 {long a; sequence<S0> r;};\n", "struct S$ {S# a;};\n");
}
std::string unrelated_structs(int count) { return numbered(count, "struct S0 {long a;};\n", "struct S$ {long a;};\n"); }
std::string derived_interfaces(int count) { return numbered(count, "interface I0 {};\n", "interface I$ : I# {};\n"); }
std::string unrelated_interfaces(int count) { return numbered(count, "interface I0 {};\n", "interface I$ {};\n"); }
std::string chained_arrays(int count) { return numbered(count, "typedef long A0[2];\n", "typedef A# A$[2];\n"); }
std::string unrelated_arrays(int count) { return numbered(count, "typedef long A0[2];\n", "typedef long A$[2];\n"); }
std::string derived_values(int count) {
  return numbered(count, "valuetype V0 {public long a;};\n", "valuetype V$ : V# {};\n");
}
std::string unrelated_values(int count) {
  return numbered(count, "valuetype V0 {public long a;};\n", "valuetype V$ {public long a;};\n");
}

// count levels, each holding or inheriting from two definitions that share the level below: as trees, the top
// would hold 2^count of them. The top value's state member is checked against every name the lattice defines.
std::string struct_tower_on_a_recursive_one(int count) {
  return numbered(count, "struct S0 {long a; sequence<S0> r;};\n", "struct S$ {S# a; S# b;};\n");
}
std::string interface_diamonds(int count) {
  return numbered(count, "interface I0 {};\n",
                  "interface L$ : I# {};\ninterface R$ : I# {};\ninterface I$ : L$, R$ {};\n");
}
std::string abstract_value_diamonds(int count) {
  return numbered(count, "abstract valuetype V0 {};\n",
                  "abstract valuetype W$ : V# {};\nabstract valuetype X$ : V# {};\n"
                  "abstract valuetype V$ : W$, X$ {};\n") +
         "valuetype Top : V" + std::to_string(count - 1) + " {public long a;};\n";
}

// count modules, each inside the one before or all side by side, with a typedef in each; 1,990 stay within the
// nesting that the compiler reads.
std::string nested_modules(int count) {
  std::string text;
  for (int i = 0; i < count; i++)
    text += "module M" + std::to_string(i) + " { typedef long T" + std::to_string(i) + ";\n";
  for (int i = 0; i < count; i++) text += "};\n";
  return text;
}
std::string sibling_modules(int count) {
  return numbered(count, "module M0 { typedef long T0; };\n", "module M$ { typedef long T$; };\n");
}

// The text parsed and translated into a new in-process repository, as the compiler does before its back ends.
void FrontEnd(benchmark::State& state, std::string (*idl)(int)) {
  int argc = 3;
  char* argv[] = {const_cast<char*>("idl_bench"), const_cast<char*>("-ORBNoIIOPServer"),
                  const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  const std::string text = "# 1 \"x.idl\"\n" + idl(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), FALSE);
    DB db;
    IDLParam param;
    const auto parser = idltest::parse(text);
    IDLParser(db, param).collect(repository.in(), parser->getRootNode());
    db.set_repoids(repository.in());
  }
  orb->destroy();
}

// zorv-idl over the text as a file of a directory of its own, where it writes its output.
void WholeCompilation(benchmark::State& state, std::string (*idl)(int), std::vector<std::string> options) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("idl_bench." + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::ofstream(directory / "x.idl") << idl(static_cast<int>(state.range(0)));
  options.insert(options.begin(), ZORV_IDL_PROGRAM);
  options.emplace_back("x.idl");
  std::vector<char*> argv;
  for (std::string& option : options) argv.push_back(option.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  for (auto _ : state) {
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0 ||
        ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("zorv-idl failed");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(directory);
}

// A chain of sequences made through the repository's own interface, as a client of the repository would: each made
// on the one before (in order), or all made first and then linked innermost first, each older than its element.
void RepositoryChain(benchmark::State& state, bool linked_late) {
  int argc = 3;
  char* argv[] = {const_cast<char*>("idl_bench"), const_cast<char*>("-ORBNoIIOPServer"),
                  const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  const int depth = static_cast<int>(state.range(0));
  for (auto _ : state) {
    CORBA::Repository_var repository = ZORV::create_interface_repository(orb.in(), FALSE);
    CORBA::IDLType_var element = repository->get_primitive(CORBA::pk_long);
    if (!linked_late) {
      for (int i = 0; i < depth; i++) element = repository->create_sequence(0, element.in());
      continue;
    }
    std::vector<CORBA::SequenceDef_var> chain;
    for (int i = 0; i < depth; i++) chain.emplace_back(repository->create_sequence(0, CORBA::IDLType::_nil()));
    for (int i = depth - 1; i >= 0; i--) {
      chain[i]->element_type_def(element.in());
      element = CORBA::IDLType::_duplicate(chain[i].in());
    }
  }
  orb->destroy();
}

void one_run(benchmark::internal::Benchmark* row, int size) {
  row->Arg(size)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(WholeCompilation, chained_typedefs, chained_typedefs, {})->Apply([](auto* row) {
  one_run(row, 10000);
});
BENCHMARK_CAPTURE(WholeCompilation, unrelated_typedefs, unrelated_typedefs, {})->Apply([](auto* row) {
  one_run(row, 10000);
});
BENCHMARK_CAPTURE(FrontEnd, nested_sequences, nested_sequences)->Apply([](auto* row) { one_run(row, 2000); });
BENCHMARK_CAPTURE(FrontEnd, unrelated_sequences, unrelated_sequences)->Apply([](auto* row) { one_run(row, 2000); });
BENCHMARK_CAPTURE(WholeCompilation, nested_sequences_any, nested_sequences, {"--any"})->Apply([](auto* row) {
  one_run(row, 1998);
});
BENCHMARK_CAPTURE(WholeCompilation, unrelated_sequences_any, unrelated_sequences, {"--any"})->Apply([](auto* row) {
  one_run(row, 2000);
});
BENCHMARK_CAPTURE(RepositoryChain, sequences_made_in_order, false)->Apply([](auto* row) { one_run(row, 10000); });
BENCHMARK_CAPTURE(RepositoryChain, sequences_linked_late, true)->Apply([](auto* row) { one_run(row, 10000); });

// Chains of definitions that name the one before: members of struct type, base interfaces, arrays of arrays and
// base values, also on a struct that holds a sequence of itself; and modules nested in one another, a typedef in each.
BENCHMARK_CAPTURE(WholeCompilation, chained_structs, chained_structs, {})->Apply([](auto* row) { one_run(row, 8000); });
BENCHMARK_CAPTURE(WholeCompilation, chained_structs_on_a_recursive_one, chained_structs_on_a_recursive_one, {})
    ->Apply([](auto* row) { one_run(row, 8000); });
BENCHMARK_CAPTURE(WholeCompilation, unrelated_structs, unrelated_structs, {})->Apply([](auto* row) {
  one_run(row, 8000);
});
BENCHMARK_CAPTURE(WholeCompilation, struct_tower_on_a_recursive_one, struct_tower_on_a_recursive_one, {})
    ->Apply([](auto* row) { one_run(row, 8000); });
BENCHMARK_CAPTURE(WholeCompilation, derived_interfaces, derived_interfaces, {})->Apply([](auto* row) {
  one_run(row, 8000);
});
BENCHMARK_CAPTURE(WholeCompilation, unrelated_interfaces, unrelated_interfaces, {})->Apply([](auto* row) {
  one_run(row, 8000);
});
// 2,667 levels of three interfaces or values each, about as many definitions as the rows beside them.
BENCHMARK_CAPTURE(WholeCompilation, interface_diamonds, interface_diamonds, {})->Apply([](auto* row) {
  one_run(row, 2667);
});
BENCHMARK_CAPTURE(WholeCompilation, chained_arrays, chained_arrays, {})->Apply([](auto* row) { one_run(row, 8000); });
BENCHMARK_CAPTURE(WholeCompilation, unrelated_arrays, unrelated_arrays, {})->Apply([](auto* row) {
  one_run(row, 8000);
});
BENCHMARK_CAPTURE(WholeCompilation, derived_values, derived_values, {})->Apply([](auto* row) { one_run(row, 8000); });
BENCHMARK_CAPTURE(WholeCompilation, unrelated_values, unrelated_values, {})->Apply([](auto* row) {
  one_run(row, 8000);
});
BENCHMARK_CAPTURE(WholeCompilation, abstract_value_diamonds, abstract_value_diamonds, {})->Apply([](auto* row) {
  one_run(row, 2667);
});
BENCHMARK_CAPTURE(WholeCompilation, nested_modules, nested_modules, {})->Apply([](auto* row) { one_run(row, 1990); });
BENCHMARK_CAPTURE(WholeCompilation, sibling_modules, sibling_modules, {})->Apply([](auto* row) { one_run(row, 1990); });

}  // namespace
