// The types of the OMG Time Service's TimeBase module and their marshallers, for the services that send times. The
// module has no TypeCode constants and no any operators: its marshallers answer a nil TypeCode. They are
// constant-initialised, never destroyed and shared by every thread.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/var.h>
#include <zorv/types/static.h>

namespace TimeBase {

// Times in units of 100 nanoseconds.
using TimeT = CORBA::ULongLong;
using InaccuracyT = TimeT;
// The time zone, in minutes east of Greenwich.
using TdfT = CORBA::Short;

struct UtcT {
  TimeT time;
  CORBA::ULong inacclo;
  CORBA::UShort inacchi;
  TdfT tdf;
};
using UtcT_var = TFixVar<UtcT>;
using UtcT_out = UtcT&;

struct IntervalT {
  TimeT lower_bound;
  TimeT upper_bound;
};
using IntervalT_var = TFixVar<IntervalT>;
using IntervalT_out = IntervalT&;

}  // namespace TimeBase

extern CORBA::StaticTypeInfo* _marshaller_TimeBase_UtcT;
extern CORBA::StaticTypeInfo* _marshaller_TimeBase_IntervalT;
