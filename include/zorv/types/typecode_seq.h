// CORBA::TypeCodeSeq as a value of the mapping: its marshaller and any operators, in the form generated code gives
// every sequence type. An any filled through them holds the plain sequence TypeCode, not the alias
// CORBA::_tc_TypeCodeSeq. The marshaller is constant-initialised, never destroyed and shared by every thread.
#pragma once

#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

extern CORBA::StaticTypeInfo* _marshaller__seq_TypeCode;

// Insertion copies the sequence, or takes over the one pointed to; extraction by pointer hands out a sequence that
// the any owns until it is next written.
void operator<<=(CORBA::Any& any, const CORBA::TypeCodeSeq& seq);
void operator<<=(CORBA::Any& any, CORBA::TypeCodeSeq* seq);
CORBA::Boolean operator>>=(const CORBA::Any& any, CORBA::TypeCodeSeq& seq);
CORBA::Boolean operator>>=(const CORBA::Any& any, const CORBA::TypeCodeSeq*& seq);
