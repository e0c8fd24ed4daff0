// The classes of the mapping that refer to one another, and their _ptr types.
#pragma once

#include <zorv/base/types.h>

namespace CORBA {

class Any;
class Buffer;
class DataDecoder;
class DataEncoder;
class Exception;
class IOR;
class StaticAny;
class StaticTypeInfo;
class SystemException;
class ValueBase;

class AbstractBase;
using AbstractBase_ptr = AbstractBase*;
class Context;
using Context_ptr = Context*;
class Object;
using Object_ptr = Object*;
class ORB;
using ORB_ptr = ORB*;
class Principal;
using Principal_ptr = Principal*;
class TypeCode;
using TypeCode_ptr = TypeCode*;

}  // namespace CORBA
