// The marshallers of bounded strings and wide strings, and the sender's check of their bound.
#include <zorv/cdr/codec.h>
#include <zorv/mapping/exception.h>
#include <zorv/mapping/string.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

#include <cstring>
#include <cwchar>
#include <type_traits>

namespace ZORV {

namespace {

// A null pointer counts as an empty string, so the bound checks below accept it.
std::size_t length_of(const char* s) { return s ? std::strlen(s) : 0; }
std::size_t length_of(const CORBA::WChar* s) { return s ? std::wcslen(s) : 0; }

}  // namespace

// The length leaves out the terminator, and a string exactly as long as the bound passes: with
// bound 5, "hello" is accepted and "hello!" raises BAD_PARAM. A bound of 0 gets no special
// treatment here, so it admits just null and empty strings.
void check_bound(const char* s, CORBA::ULong bound) {
  if (length_of(s) > bound) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
}

void check_bound(const CORBA::WChar* s, CORBA::ULong bound) {
  if (length_of(s) > bound) zorv_throw(CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO));
}

// Marking the TypeCode constant takes it out of reference counting, so a release by a user of this
// marshaller does not free it.
template <class Char>
BoundedStringInfo<Char>::BoundedStringInfo(CORBA::ULong bound)
    : bound_(bound),
      tc_((std::is_same_v<Char, char> ? CORBA::TypeCode::create_string_tc(bound)
                                      : CORBA::TypeCode::create_wstring_tc(bound))
              ->mk_constant()) {}

// Everything but the wire form is the unbounded string's.
template <class Char>
CORBA::StaticTypeInfo* BoundedStringInfo<Char>::unbounded() const {
  return std::is_same_v<Char, char> ? CORBA::_stc_string : CORBA::_stc_wstring;
}

template <class Char>
CORBA::StaticValueType BoundedStringInfo<Char>::create() const {
  return unbounded()->create();
}

template <class Char>
CORBA::StaticValueType BoundedStringInfo<Char>::copy(const void* v) const {
  return unbounded()->copy(v);
}

template <class Char>
void BoundedStringInfo<Char>::assign(CORBA::StaticValueType dst, const void* src) const {
  unbounded()->assign(dst, src);
}

template <class Char>
void BoundedStringInfo<Char>::free(CORBA::StaticValueType v) const {
  unbounded()->free(v);
}

template <class Char>
void BoundedStringInfo<Char>::release(CORBA::StaticValueType v) const {
  unbounded()->release(v);
}

template <class Char>
CORBA::Boolean BoundedStringInfo<Char>::demarshal(CORBA::DataDecoder& dec, CORBA::StaticValueType v) const {
  // v is the address of the string pointer, not the string itself.
  Char*& slot = *static_cast<Char**>(v);
  Char* s = nullptr;
  if constexpr (std::is_same_v<Char, char>) {
    // The old string is freed after the read has succeeded, so a failed read leaves the slot
    // pointing at its former, still valid value.
    if (!dec.get_bounded_string(s, bound_)) return FALSE;
    CORBA::string_free(slot);
  } else {
    if (!dec.get_bounded_wstring(s, bound_)) return FALSE;
    CORBA::wstring_free(slot);
  }
  // The slot now owns the string the decoder produced.
  slot = s;
  return TRUE;
}

template <class Char>
void BoundedStringInfo<Char>::marshal(CORBA::DataEncoder& enc, CORBA::StaticValueType v) const {
  put_bounded(enc, *static_cast<const Char* const*>(v), bound_);
}

// The member templates are defined in this unit, so both instances have to be made here for other
// units to link.
template class BoundedStringInfo<char>;
template class BoundedStringInfo<CORBA::WChar>;

}  // namespace ZORV
