// What a message costs the buffer: aligned 4-octet values written into a buffer that is reused, and read back.
#include <benchmark/benchmark.h>
#include <zorv/cdr/buffer.h>

#include <cstdint>

namespace {

constexpr int kValues = 1024;

void WriteAlignedLongs(benchmark::State& state) {
  CORBA::Buffer buffer;
  for (auto _ : state) {
    buffer.reset(0);
    for (CORBA::ULong i = 0; i < kValues; ++i) {
      buffer.walign(4);
      buffer.put4(&i);
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(state.iterations() * kValues * 4);
}
BENCHMARK(WriteAlignedLongs);

void ReadAlignedLongs(benchmark::State& state) {
  CORBA::Buffer buffer;
  for (CORBA::ULong i = 0; i < kValues; ++i) buffer.put4(&i);
  for (auto _ : state) {
    buffer.rseek_beg(0);
    CORBA::ULong sum = 0;
    for (int i = 0; i < kValues; ++i) {
      CORBA::ULong value = 0;
      buffer.ralign(4);
      buffer.get4(&value);
      sum += value;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * kValues * 4);
}
BENCHMARK(ReadAlignedLongs);

}  // namespace
