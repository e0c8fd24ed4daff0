// What marshalling costs: a sequence of struct-like records of basic values written into a reused buffer and read
// back, in the machine's order and swapped.
#include <benchmark/benchmark.h>
#include <zorv/cdr/cdr.h>

#include <vector>

namespace {

constexpr int kRecords = 256;

struct Record {
  CORBA::Long id;
  CORBA::Double value;
  CORBA::Short flags;
  CORBA::Octet kind;
  CORBA::ULongLong stamp;
};

// The fields mix sizes so that CDR's alignment comes into play. After the 4-octet count, the first
// record has its long at 4, double at 8, short at 16, octet at 18 and, after 5 octets of padding,
// the 8-octet stamp at 24. Later records take 32 octets each, with 4 more of padding before the
// double, which makes 8,192 in all.
void write_records(CORBA::DataEncoder& ec) {
  ec.seq_begin(kRecords);
  for (int i = 0; i < kRecords; ++i) {
    ec.struct_begin();
    ec.put_long(i);
    ec.put_double(i * 0.5);
    ec.put_short(static_cast<CORBA::Short>(i));
    ec.put_octet(static_cast<CORBA::Octet>(i));
    ec.put_ulonglong(1000000ull * i);
    ec.struct_end();
  }
  ec.seq_end();
}

void Marshal(benchmark::State& state) {
  // The argument is the byte order itself; whichever of the two is not the machine's makes the run
  // that swaps.
  const auto order = static_cast<CORBA::ByteOrder>(state.range(0));
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order);
  for (auto _ : state) {
    ec.buffer()->reset(0);
    write_records(ec);
    benchmark::DoNotOptimize(ec.buffer()->data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(Marshal)->Arg(CORBA::LittleEndian)->Arg(CORBA::BigEndian);

void Demarshal(benchmark::State& state) {
  const auto order = static_cast<CORBA::ByteOrder>(state.range(0));
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order);
  write_records(ec);
  // The decoder reads the encoder's own buffer, so ec is declared first and outlives it.
  ZORV::CDRDecoder dc(ec.buffer(), FALSE, order);
  std::vector<Record> records(kRecords);
  for (auto _ : state) {
    // Each pass reads the same octets again from the start.
    dc.buffer()->rseek_beg(0);
    CORBA::ULong n;
    bool ok = dc.seq_begin(n);
    for (CORBA::ULong i = 0; ok && i < n; ++i) {
      Record& r = records[i];
      // The chain stops at the first read that fails, and the loop's test of ok then ends the
      // pass. n is the 256 that write_records wrote, which is also the size of records.
      ok = dc.struct_begin() && dc.get_long(r.id) && dc.get_double(r.value) && dc.get_short(r.flags) &&
           dc.get_octet(r.kind) && dc.get_ulonglong(r.stamp) && dc.struct_end();
    }
    if (!ok) state.SkipWithError("decoding failed");
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(Demarshal)->Arg(CORBA::LittleEndian)->Arg(CORBA::BigEndian);

// A sequence of longs moves as one block.
void MarshalLongSequence(benchmark::State& state) {
  const auto order = static_cast<CORBA::ByteOrder>(state.range(0));
  std::vector<CORBA::Long> longs(4096, 7);
  ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, order);
  for (auto _ : state) {
    ec.buffer()->reset(0);
    ec.seq_begin(static_cast<CORBA::ULong>(longs.size()));
    ec.put_longs(longs.data(), static_cast<CORBA::ULong>(longs.size()));
    benchmark::DoNotOptimize(ec.buffer()->data());
  }
  // Counts the longs alone, 4,096 * 4 = 16,384 octets a pass, without the sequence's length.
  state.SetBytesProcessed(state.iterations() * longs.size() * sizeof(CORBA::Long));
}
BENCHMARK(MarshalLongSequence)->Arg(CORBA::LittleEndian)->Arg(CORBA::BigEndian);

}  // namespace
