// The IDL that shows whether a back end orders sequences of structs soundly, shared by the tests of the IDL back end
// and of the repository daemon, which saves its database through it.
#pragma once

namespace idltest {

// A struct whose members are an enum, an array and a bounded sequence, used through a typedef of its sequence by a
// union, an exception and operations of an interface and of one derived from it, beside a recursive struct and a
// value that holds itself. Written back once, the interfaces are declared first, so the walk of a second write-back
// meets the operations before the struct.
constexpr const char* kPlant = R"(module Plant {
  enum Unit { celsius, kelvin, pascal };
  typedef double Samples[4];
  typedef sequence<short, 8> Flags;
  struct Reading { Unit unit; Samples samples; Flags flags; };
  typedef sequence<Reading> Readings;
  union Report switch (Unit) {
    case celsius: Readings readings;
    case kelvin: Reading last;
    default: long code;
  };
  exception Overrun { Readings kept; };
  struct Tree { string label; sequence<Tree> children; };
  valuetype History { public Readings past; public History older; };
  interface Sensor {
    Readings read(in Unit unit) raises (Overrun);
    void store(in Readings batch, in Report report);
  };
  interface Logger : Sensor {
    Tree layout();
    History history(in Readings since) raises (Overrun);
  };
};
)";

}  // namespace idltest
