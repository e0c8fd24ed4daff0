// Filling one scope of an in-process interface repository: each definition costs the same however many the scope
// already holds.
#include <benchmark/benchmark.h>
#include <zorv/ifr/interface_repository.h>

#include <string>

namespace {

void FillOneModule(benchmark::State& state) {
  int argc = 3;
  char* argv[] = {const_cast<char*>("ifr_bench"), const_cast<char*>("-ORBNoIIOPServer"),
                  const_cast<char*>("-ORBNoIIOPProxy"), nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Repository_var repo = ZORV::create_interface_repository(orb.in(), FALSE);
  int round = 0;
  for (auto _ : state) {
    const std::string scope = "M" + std::to_string(round++);
    CORBA::ModuleDef_var m = repo->create_module(("IDL:" + scope + ":1.0").c_str(), scope.c_str(), "1.0");
    for (int64_t i = 0; i < state.range(0); i++) {
      const std::string name = "D" + std::to_string(i);
      CORBA::ModuleDef_var d = m->create_module(("IDL:" + scope + "/" + name + ":1.0").c_str(), name.c_str(), "1.0");
    }
  }
  state.SetComplexityN(state.range(0));
  orb->destroy();
}
BENCHMARK(FillOneModule)
    ->RangeMultiplier(4)
    ->Range(1250, 20000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
