// The kinds of type whose static marshallers the source writer generates, each with its own bodies.
#pragma once

#include <zorv/generated/ir.h>

enum class MarshalKind {
  structure,
  exception,
  union_type,
  enumeration,
  interface,
  abstract_interface,
  sequence,
  array,
  fixed,
  value,
  value_box,
};

// The kind of a definition that has a generated marshaller; any other definition is a broken invariant.
MarshalKind marshal_kind(CORBA::IRObject_ptr type);
