// The factory: the class of a DynAny is chosen by the kind of its TypeCode with aliases removed, and the factory
// hands out the process's one object as the "DynAnyFactory" initial reference.
#include "core/initial_services.h"
#include "dynany/dyn_any.h"

#include <zorv/throw.h>
#include <zorv/types/system_exception.h>

#include <algorithm>
#include <vector>

namespace ZORV {

namespace {

enum class Kind { refused, basic, structure, union_, enumeration, sequence, array, fixed, value, value_box };

Kind kind_of(CORBA::TypeCode_ptr tc) {
  if (!tc) return Kind::refused;
  // A placeholder that stands for nothing counts as a kind above 30.
  const auto kind = static_cast<CORBA::ULong>(tc->unalias()->kind());
  switch (kind) {
    case CORBA::tk_struct:
    case CORBA::tk_except:
      return Kind::structure;
    case CORBA::tk_union:
      return Kind::union_;
    case CORBA::tk_enum:
      return Kind::enumeration;
    case CORBA::tk_sequence:
      return Kind::sequence;
    case CORBA::tk_array:
      return Kind::array;
    case CORBA::tk_fixed:
      return Kind::fixed;
    case CORBA::tk_value:
      return Kind::value;
    case CORBA::tk_value_box:
      return Kind::value_box;
    case CORBA::tk_Principal:
    case CORBA::tk_alias:
      return Kind::refused;
    default:
      return kind > CORBA::tk_value_box ? Kind::refused : Kind::basic;
  }
}

template <class Source>
DynamicAny::DynAny_ptr make(Kind kind, const Source& source) {
  DynAny_impl* made = nullptr;
  switch (kind) {
    case Kind::refused:
      raise_inconsistent_typecode();
    case Kind::basic:
      made = new DynBasic_impl(source);
      break;
    case Kind::structure:
      made = new DynStruct_impl(source);
      break;
    case Kind::union_:
      made = new DynUnion_impl(source);
      break;
    case Kind::enumeration:
      made = new DynEnum_impl(source);
      break;
    case Kind::sequence:
      made = new DynSequence_impl(source);
      break;
    case Kind::array:
      made = new DynArray_impl(source);
      break;
    case Kind::fixed:
      made = new DynFixed_impl(source);
      break;
    case Kind::value:
      made = new DynValue_impl(source);
      break;
    case Kind::value_box:
      made = new DynValueBox_impl(source);
      break;
  }
  // The object's first reference is the one it keeps on itself; the caller gets another.
  return DynamicAny::DynAny::_duplicate(made);
}

// The TypeCodes, unaliased, whose default values this thread is building: one met again would build without end.
// Nothing else bounds a default value: it makes one DynAny per struct member and none per array or sequence element,
// whose components are made as they are used.
thread_local std::vector<const CORBA::TypeCode*> defaults_in_progress;

class DefaultInProgress {
 public:
  explicit DefaultInProgress(const CORBA::TypeCode* tc) {
    if (std::find(defaults_in_progress.begin(), defaults_in_progress.end(), tc) != defaults_in_progress.end()) {
      raise_inconsistent_typecode();
    }
    defaults_in_progress.push_back(tc);
  }
  DefaultInProgress(const DefaultInProgress&) = delete;
  DefaultInProgress& operator=(const DefaultInProgress&) = delete;
  ~DefaultInProgress() { defaults_in_progress.pop_back(); }
};

}  // namespace

DynamicAny::DynAny_ptr DynAnyFactory_impl::create_dyn_any(const CORBA::Any& value) {
  TypeCodeVar tc = value.type();
  try {
    return make(kind_of(tc), value);
  } catch (...) {
    // A value refused part-way leaves the caller's any ready to be read again from its start.
    value.rewind();
    throw;
  }
}

DynamicAny::DynAny_ptr DynAnyFactory_impl::create_dyn_any_from_type_code(CORBA::TypeCode_ptr type) {
  const Kind kind = kind_of(type);
  if (kind == Kind::refused) raise_inconsistent_typecode();
  const DefaultInProgress guard(type->unalias());
  return make(kind, type);
}

namespace {

CORBA::Object_ptr make_factory(CORBA::ORB_ptr, const char*) {
  return DynamicAny::DynAnyFactory::_duplicate(DynAny_impl::_factory());
}

[[maybe_unused]] const bool registered = [] {
  InitialServices::register_maker("DynAnyFactory", &make_factory);
  return true;
}();

}  // namespace
}  // namespace ZORV
