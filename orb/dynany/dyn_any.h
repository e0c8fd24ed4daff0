// The implementation classes of the DynamicAny module: the base that every DynAny shares, the factory, and one class
// per group of TypeCode kinds.
//
// A DynAny keeps its TypeCode (alias kept), an ordered list of components and a current position in it (-1 for
// none). A basic, fixed or enum DynAny is its own only component, so that the one family of inserts and gets of the
// base reads and writes every value through the component's from_any and to_any. A compound DynAny owns its
// components, which the factory makes and which are marked as components: destroy on one does nothing, and the owner
// retires it when it drops it.
//
// References: the factory's caller holds one and the object holds one on itself (the kept reference) until it is
// destroyed or retired; a DynAny that is its own component holds a third through that entry, and a component is held
// by its owner's list. A retired DynAny answers CORBA::OBJECT_NOT_EXIST to everything.
//
// No locks: a DynAny and its components are used by one thread at a time. The factory has no state.
#pragma once

#include <zorv/dynany/dynamic_any.h>
#include <zorv/mapping/fixed.h>
#include <zorv/mapping/fwd.h>
#include <zorv/reference/object.h>
#include <zorv/types/any.h>
#include <zorv/types/typecode.h>

#include <memory>
#include <utility>
#include <vector>

namespace ZORV {

using DynAnyVar = DynamicAny::DynAny_var;
using TypeCodeVar = ObjVar<CORBA::TypeCode>;

// The values that the one pair of insert and get templates moves: the operation's suffix, the mapped type, the
// TypeCode kind that the current component must have, aliases removed, and the type's static marshaller.
#define ZORV_DYNANY_PLAIN_VALUES(X)                                \
  X(boolean, CORBA::Boolean, tk_boolean, _stc_boolean)             \
  X(octet, CORBA::Octet, tk_octet, _stc_octet)                     \
  X(char, CORBA::Char, tk_char, _stc_char)                         \
  X(short, CORBA::Short, tk_short, _stc_short)                     \
  X(ushort, CORBA::UShort, tk_ushort, _stc_ushort)                 \
  X(long, CORBA::Long, tk_long, _stc_long)                         \
  X(ulong, CORBA::ULong, tk_ulong, _stc_ulong)                     \
  X(float, CORBA::Float, tk_float, _stc_float)                     \
  X(double, CORBA::Double, tk_double, _stc_double)                 \
  X(longlong, CORBA::LongLong, tk_longlong, _stc_longlong)         \
  X(ulonglong, CORBA::ULongLong, tk_ulonglong, _stc_ulonglong)     \
  X(longdouble, CORBA::LongDouble, tk_longdouble, _stc_longdouble) \
  X(wchar, CORBA::WChar, tk_wchar, _stc_wchar)

class DynAny_impl : public virtual DynamicAny::DynAny, public virtual CORBA::LocalObject {
 public:
  DynAny_impl() = default;
  DynAny_impl(const DynAny_impl&) = delete;
  DynAny_impl& operator=(const DynAny_impl&) = delete;
  // Retires the components left: a constructor that raised part-way leaves the ones it made.
  ~DynAny_impl() override;

  CORBA::TypeCode_ptr type() override;
  void assign(DynamicAny::DynAny_ptr other) override;
  // TypeMismatch for another type (check_type), InvalidValue for an any whose value cannot be read; nothing changes.
  void from_any(const CORBA::Any& value) final;
  CORBA::Any* to_any() final;
  CORBA::Boolean equal(DynamicAny::DynAny_ptr other) override;
  void destroy() override;
  DynamicAny::DynAny_ptr copy() override;

#define ZORV_DYNANY_PLAIN_OPS(name, type, kind, info) \
  void insert_##name(type value) override;            \
  type get_##name() override;
  ZORV_DYNANY_PLAIN_VALUES(ZORV_DYNANY_PLAIN_OPS)
#undef ZORV_DYNANY_PLAIN_OPS
  void insert_string(const char* value) override;
  void insert_reference(CORBA::Object_ptr value) override;
  void insert_typecode(CORBA::TypeCode_ptr value) override;
  void insert_wstring(const CORBA::WChar* value) override;
  void insert_any(const CORBA::Any& value) override;
  void insert_dyn_any(DynamicAny::DynAny_ptr value) override;
  void insert_val(CORBA::ValueBase* value) override;
  char* get_string() override;
  CORBA::Object_ptr get_reference() override;
  CORBA::TypeCode_ptr get_typecode() override;
  CORBA::WChar* get_wstring() override;
  CORBA::Any* get_any() override;
  DynamicAny::DynAny_ptr get_dyn_any() override;
  CORBA::ValueBase* get_val() override;

  CORBA::Boolean seek(CORBA::Long index) override;
  void rewind() override;
  CORBA::Boolean next() override;
  CORBA::ULong component_count() override;
  DynamicAny::DynAny_ptr current_component() override;
  void insert_abstract(CORBA::AbstractBase_ptr value) override;
  CORBA::AbstractBase_ptr get_abstract() override;

  // The process's factory, made on first use and never freed; no new reference.
  static DynamicAny::DynAnyFactory_ptr _factory();
  // Our own class behind a DynAny of this library; components always are.
  static DynAny_impl* impl(DynamicAny::DynAny_ptr d);

  // Retires the component and drops the list's reference.
  static void drop(DynAnyVar& component);

  // Takes the value of an any whose TypeCode check_type accepted and which the factory could read whole.
  virtual void load(const CORBA::Any& value) = 0;
  // A new any of the value; the caller owns it.
  virtual CORBA::Any* make_any() = 0;
  // Ends this DynAny and its components: later operations raise CORBA::OBJECT_NOT_EXIST. The kept reference is
  // released last, which may free the object.
  void retire();

 protected:
  // CORBA::OBJECT_NOT_EXIST once retired.
  void live() const;
  // TypeMismatch unless value's TypeCode is that of this DynAny, aliases ignored.
  virtual void check_type(const CORBA::Any& value);
  // Called with a position just before the component there is used.
  virtual void update_element(CORBA::Long index);

  // A component of tc's default value, or of value; the factory's exceptions pass.
  static DynAnyVar make_default(CORBA::TypeCode_ptr tc);
  static DynAnyVar make_from(const CORBA::Any& value);
  // Reads the next value of an open composition into part, under the TypeCode that the composite declares for it.
  static bool get_member(const CORBA::Any& from, CORBA::Any& part, CORBA::TypeCode_ptr tc);
  // Appends the component's value to an open composition.
  static bool put_component(CORBA::Any& into, DynAnyVar& component);
  // The composed any, handed over, or CORBA::MARSHAL when a component's value did not fit its place. Held until
  // then, it goes with the composite's exception or with one that a component's to_any raises.
  static CORBA::Any* finish(std::unique_ptr<CORBA::Any>& any, bool ok);
  void drop_all();
  // The values of the components, and copies of them: a sequence's or array's elements.
  DynamicAny::AnySeq* component_values() const;
  DynamicAny::DynAnySeq* component_copies() const;
  // The unaliased TypeCode, owned by type_code_.
  CORBA::TypeCode_ptr unaliased() const { return type_code_.in()->unalias(); }

  std::vector<DynAnyVar> components_;
  CORBA::Long position_ = 0;
  TypeCodeVar type_code_;

 private:
  template <class T>
  void insert_static(CORBA::TCKind kind, CORBA::StaticTypeInfo* info, const T& value);
  template <class T>
  T get_static(CORBA::TCKind kind, CORBA::StaticTypeInfo* info);
  // The current component after update_element, or TypeMismatch without a position.
  DynAny_impl* current_for_value();
  void insert_string_of(CORBA::TCKind kind, const void* slot, std::size_t length);

  bool retired_ = false;
  bool component_ = false;
};

// Components made for a change that may still fail: those not taken over when it ends are retired.
class PendingComponents {
 public:
  PendingComponents() = default;
  PendingComponents(const PendingComponents&) = delete;
  PendingComponents& operator=(const PendingComponents&) = delete;
  ~PendingComponents() {
    for (DynAnyVar& component : list_) DynAny_impl::drop(component);
  }

  void add(DynAnyVar component) { list_.push_back(std::move(component)); }
  std::vector<DynAnyVar> take() {
    std::vector<DynAnyVar> taken;
    taken.swap(list_);
    return taken;
  }

 private:
  std::vector<DynAnyVar> list_;
};

class DynAnyFactory_impl final : public virtual DynamicAny::DynAnyFactory, public virtual CORBA::LocalObject {
 public:
  DynamicAny::DynAny_ptr create_dyn_any(const CORBA::Any& value) override;
  DynamicAny::DynAny_ptr create_dyn_any_from_type_code(CORBA::TypeCode_ptr type) override;
};

// The kinds without inner structure: the value lives whole in one any.
class DynBasic_impl : public virtual DynAny_impl, public virtual DynamicAny::DynBasic {
 public:
  explicit DynBasic_impl(CORBA::TypeCode_ptr tc);
  explicit DynBasic_impl(const CORBA::Any& value);

  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 protected:
  void check_type(const CORBA::Any& value) override;

 private:
  CORBA::Any value_;
};

class DynFixed_impl : public virtual DynAny_impl, public virtual DynamicAny::DynFixed {
 public:
  explicit DynFixed_impl(CORBA::TypeCode_ptr tc);
  explicit DynFixed_impl(const CORBA::Any& value);

  char* get_value() override;
  // InvalidValue for a number whose integer digits do not fit, TypeMismatch for a text that is no number; the value
  // stays. The fraction is rounded half away from zero; what follows the number is ignored.
  void set_value(const char* text) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  FixedBase current() const;

  CORBA::Any value_;
};

class DynEnum_impl : public virtual DynAny_impl, public virtual DynamicAny::DynEnum {
 public:
  explicit DynEnum_impl(CORBA::TypeCode_ptr tc);
  explicit DynEnum_impl(const CORBA::Any& value);

  char* get_as_string() override;
  void set_as_string(const char* name) override;
  CORBA::ULong get_as_ulong() override;
  void set_as_ulong(CORBA::ULong ordinal) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  // The TypeCode of the last any taken, which to_any gives back: an alias of the type stays.
  TypeCodeVar value_tc_;
  CORBA::ULong ordinal_ = 0;
};

// Structs and exceptions: one component per member.
class DynStruct_impl : public virtual DynAny_impl, public virtual DynamicAny::DynStruct {
 public:
  explicit DynStruct_impl(CORBA::TypeCode_ptr tc);
  explicit DynStruct_impl(const CORBA::Any& value);

  DynamicAny::FieldName current_member_name() override;
  CORBA::TCKind current_member_kind() override;
  DynamicAny::NameValuePairSeq* get_members() override;
  void set_members(const DynamicAny::NameValuePairSeq& value) override;
  DynamicAny::NameDynAnyPairSeq* get_members_as_dyn_any() override;
  void set_members_as_dyn_any(const DynamicAny::NameDynAnyPairSeq& value) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  void check_kind();
  bool is_except_ = false;
};

// The discriminator is component 0; the member it selects, when it selects one, component 1.
class DynUnion_impl : public virtual DynAny_impl, public virtual DynamicAny::DynUnion {
 public:
  explicit DynUnion_impl(CORBA::TypeCode_ptr tc);
  explicit DynUnion_impl(const CORBA::Any& value);

  DynamicAny::DynAny_ptr get_discriminator() override;
  void set_discriminator(DynamicAny::DynAny_ptr d) override;
  void set_to_default_member() override;
  void set_to_no_active_member() override;
  CORBA::Boolean has_no_active_member() override;
  CORBA::TCKind discriminator_kind() override;
  DynamicAny::DynAny_ptr member() override;
  DynamicAny::FieldName member_name() override;
  CORBA::TCKind member_kind() override;
  CORBA::ULong component_count() override;
  CORBA::Boolean next() override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  void update_element(CORBA::Long index) override;
  void check_kind();
  // The member entry that the discriminator's present value selects, or -1.
  CORBA::Long selection();
  // Sets the discriminator to the first value whose selection is target; FALSE when none has.
  bool seek_discriminator(CORBA::Long target);

  CORBA::Long active_member_ = -1;
};

// What sequences and arrays share. The components are those of a prefix of the elements; every element beyond it has
// the default value of the content type, and its component is made when it is first used. So a length that a
// TypeCode declares, or that elements of no octets reach, costs nothing until the elements are visited. An element
// of no octets has the one value of its type, so that reading or writing such elements stops at the first.
class DynElements_impl : public virtual DynAny_impl {
 public:
  CORBA::ULong component_count() override;

 protected:
  DynElements_impl() = default;

  // Reads the next length elements of value, an open composition, into new components; early tells the level's end
  // that the rest took no octets. FALSE for a value that does not fit the content type.
  bool read_elements(const CORBA::Any& value, CORBA::ULong length, bool& early);
  // Loads the next length_ elements of value into the components, which are made where there are none yet.
  bool reload_elements(const CORBA::Any& value, bool& early);
  // Appends every element's value to an open composition.
  bool put_elements(CORBA::Any& into, bool& early);
  // Makes the components of the first count elements.
  void make_components(std::size_t count);
  // The values of the elements, and copies of them, all made first.
  DynamicAny::AnySeq* element_values();
  DynamicAny::DynAnySeq* element_copies();

  CORBA::ULong length_ = 0;

 private:
  void update_element(CORBA::Long index) override;
  // The default value of an element; the caller owns it.
  CORBA::Any* default_element();
};

class DynSequence_impl : public virtual DynElements_impl, public virtual DynamicAny::DynSequence {
 public:
  explicit DynSequence_impl(CORBA::TypeCode_ptr tc);
  explicit DynSequence_impl(const CORBA::Any& value);

  CORBA::ULong get_length() override;
  void set_length(CORBA::ULong length) override;
  DynamicAny::AnySeq* get_elements() override;
  void set_elements(const DynamicAny::AnySeq& value) override;
  DynamicAny::DynAnySeq* get_elements_as_dyn_any() override;
  void set_elements_as_dyn_any(const DynamicAny::DynAnySeq& value) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  void check_kind();
  void check_bound(CORBA::ULong length);
  void replace_elements(std::vector<DynAnyVar> fresh);
};

class DynArray_impl : public virtual DynElements_impl, public virtual DynamicAny::DynArray {
 public:
  explicit DynArray_impl(CORBA::TypeCode_ptr tc);
  explicit DynArray_impl(const CORBA::Any& value);

  DynamicAny::AnySeq* get_elements() override;
  void set_elements(const DynamicAny::AnySeq& value) override;
  DynamicAny::DynAnySeq* get_elements_as_dyn_any() override;
  void set_elements_as_dyn_any(const DynamicAny::DynAnySeq& value) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  void check_kind();
};

// What a value and a value box share: the null state.
class DynValueCommon_impl : public virtual DynAny_impl, public virtual DynamicAny::DynValueCommon {
 public:
  CORBA::Boolean is_null() override;
  void set_to_null() override;
  void set_to_value() override;

 protected:
  DynValueCommon_impl() = default;

  bool null_value_ = true;
};

// One component per member, the bases' first; an entry stays nil until its member is first used.
class DynValue_impl : public virtual DynValueCommon_impl, public virtual DynamicAny::DynValue {
 public:
  explicit DynValue_impl(CORBA::TypeCode_ptr tc);
  explicit DynValue_impl(const CORBA::Any& value);

  DynamicAny::FieldName current_member_name() override;
  CORBA::TCKind current_member_kind() override;
  DynamicAny::NameValuePairSeq* get_members() override;
  void set_members(const DynamicAny::NameValuePairSeq& value) override;
  DynamicAny::NameDynAnyPairSeq* get_members_as_dyn_any() override;
  void set_members_as_dyn_any(const DynamicAny::NameDynAnyPairSeq& value) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 protected:
  // TypeMismatch also when the inherited members differ, which equaltype does not compare.
  void check_type(const CORBA::Any& value) override;

 private:
  void update_element(CORBA::Long index) override;
  void check_kind();
  void check_current();
  void check_length(CORBA::ULong length);
};

class DynValueBox_impl : public virtual DynValueCommon_impl, public virtual DynamicAny::DynValueBox {
 public:
  explicit DynValueBox_impl(CORBA::TypeCode_ptr tc);
  explicit DynValueBox_impl(const CORBA::Any& value);

  CORBA::Any* get_boxed_value() override;
  void set_boxed_value(const CORBA::Any& boxed) override;
  DynamicAny::DynAny_ptr get_boxed_value_as_dyn_any() override;
  void set_boxed_value_as_dyn_any(DynamicAny::DynAny_ptr boxed) override;
  void load(const CORBA::Any& value) override;
  CORBA::Any* make_any() override;

 private:
  void check_kind();
};

// Raise the module's exceptions.
[[noreturn]] void raise_type_mismatch();
[[noreturn]] void raise_invalid_value();
[[noreturn]] void raise_inconsistent_typecode();

}  // namespace ZORV
