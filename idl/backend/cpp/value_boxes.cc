// IDL value boxes become reference-counted values that hold one value of the boxed type and offer that type's own
// operations on it: constructors and _value accessors, indexing for strings and arrays, the sequence operations,
// the member accessors of a boxed struct, operator-> for a boxed union. A box has no factory: its marshaller makes
// an instance with the default constructor and fills it through _demarshal_members. A box that holds values takes
// part in finding cycles of values as a value does.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

// Selects which members and bodies a box gets. Both string widths share one kind, simple stores
// its value with no operations beyond _value, and refused marks a type for which no class is
// written.
enum class BoxKind { any, structure, union_of, string, sequence, array, simple, refused };

// Expects the kind with typedefs already removed, as value_box_parts passes it; an alias kind
// would end in the default branch and be refused. So does a value type, since a box may not hold
// another value.
BoxKind box_kind(CORBA::TCKind kind) {
  switch (kind) {
    case CORBA::tk_any:
      return BoxKind::any;
    case CORBA::tk_struct:
      return BoxKind::structure;
    case CORBA::tk_union:
      return BoxKind::union_of;
    case CORBA::tk_string:
    case CORBA::tk_wstring:
      return BoxKind::string;
    case CORBA::tk_sequence:
      return BoxKind::sequence;
    case CORBA::tk_array:
      return BoxKind::array;
    case CORBA::tk_short:
    case CORBA::tk_long:
    case CORBA::tk_longlong:
    case CORBA::tk_ushort:
    case CORBA::tk_ulong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_float:
    case CORBA::tk_double:
    case CORBA::tk_longdouble:
    case CORBA::tk_boolean:
    case CORBA::tk_char:
    case CORBA::tk_wchar:
    case CORBA::tk_octet:
    case CORBA::tk_TypeCode:
    case CORBA::tk_objref:
    case CORBA::tk_enum:
    // Legal IDL that holds one plain value or reference, boxed the same way.
    case CORBA::tk_fixed:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
      return BoxKind::simple;
    default:
      return BoxKind::refused;
  }
}

}  // namespace

// What both files of a box are written from; every type name is absolute.
struct CodeGenCPPUtil::ValueBoxParts {
  BoxKind kind;
  // For a box ::M::B, n is "B", q is "M::B" and x, the pointer type its any operators take, is
  // "::M::B*". tn names the boxed type as the IDL wrote it and tw the type behind its typedefs;
  // in, io, out and result are its spellings in those roles.
  std::string n, q, repoid, tn, tw, in, io, out, result, x;
  bool var;  // the value is held in a holder: _boxed_ functions go through in(), inout() and out()
  // Decides whether _copy_value, the _marshal functions and the any operators exist; header and
  // stub both read it, so declarations and definitions stay paired.
  bool marshallable;
  // What the box holds can hold values: the box is a node of value graphs, reached as content in its members.
  bool holds_values;
  // The C++ expression for the held value inside a member function, handed to the generators of
  // _count_refs and _release_members.
  std::string content;
  // boxed is the type as the box names it, perhaps a typedef. unaliased is what stands behind it,
  // and is the one to narrow to a StructDef or SequenceDef, since a typedef would narrow to nil.
  ObjVar<CORBA::IDLType> boxed, unaliased;
};

// Header and stub both build their text from this result, which keeps their signatures in step.
// Both switch relative names off first; without that the names gathered here could be relative to
// some scope and fail to resolve where the text is used.
CodeGenCPPUtil::ValueBoxParts CodeGenCPPUtil::value_box_parts(CORBA::ValueBoxDef_ptr v) {
  ValueBoxParts box;
  CORBA::String_var simple = v->name();
  CORBA::String_var absolute = v->absolute_name();
  CORBA::String_var id = v->id();
  box.n = ID(simple.in());
  box.q = ID(absolute.in()).substr(2);
  box.repoid = id.in();
  box.boxed = v->original_type_def();
  box.unaliased = resolve_alias(box.boxed.in());
  CORBA::TypeCode_var tc = box.boxed->type();
  const CORBA::TypeCode_ptr plain = tc->unalias();
  box.kind = box_kind(plain->kind());
  // False for plain base types and enums, which sit in the box directly. Strings and anys are
  // named separately so that they count as held whatever is_base_type says of them. A long
  // therefore yields "return __z_value;" in _boxed_in and a string "return __z_value.in();".
  box.var =
      !(plain->is_base_type() || plain->is_enum()) || plain->is_string() || plain->is_wstring() || plain->is_any();
  // Under --pseudo without --any no marshaller exists for the box's state to be written with, as for a value's.
  box.marshallable = is_marshallable(v) && (!params.pseudo || params.any);
  // For a refused type the fields below stay unset, holds_values included, so callers must look at
  // kind before they read anything else.
  if (box.kind == BoxKind::refused) return box;
  box.holds_values = contains_a_valuetype(box.boxed.in());
  // A struct, union or sequence is held on the heap; an array's holder and a reference's index and convert alike.
  const bool heap = box.kind == BoxKind::structure || box.kind == BoxKind::union_of || box.kind == BoxKind::sequence;
  box.content = heap ? "(*__z_value)" : "__z_value";
  // A type with a name in the repository is written by that name. An anonymous one, such as a bare
  // sequence<long> or a primitive, is not a Contained and gets its spelling as a data member
  // instead.
  const auto name_of = [&](CORBA::IDLType_ptr type) {
    ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
    return CORBA::is_nil(named.in()) ? spelled(type, Role::managed).value_or("") : type_name(named.in());
  };
  box.tn = name_of(box.boxed.in());
  box.tw = name_of(box.unaliased.in());
  box.in = spelled(box.boxed.in(), Role::in).value_or("");
  box.io = spelled(box.boxed.in(), Role::inout).value_or("");
  box.out = spelled(box.boxed.in(), Role::out).value_or("");
  box.result = spelled(box.boxed.in(), Role::result).value_or("");
  box.x = "::" + box.q + "*";
  return box;
}

void CodeGenCPPCommon::emit_ValueBox(CORBA::ValueBoxDef_ptr v) {
  ZORV_ASSERT(v->def_kind() == CORBA::dk_ValueBox);
  // use_rel_names returns the previous setting, which each way out of this function must restore;
  // otherwise the declarations that follow would be written under this box's setting.
  const bool relative = use_rel_names(false);
  const ValueBoxParts box = value_box_parts(v);
  if (box.kind == BoxKind::refused) {
    CORBA::String_var absolute = v->absolute_name();
    error(std::string("a value box cannot hold the type it names: ") + absolute.in());
    use_rel_names(relative);
    return;
  }
  // The bases are virtual, so the box, as the most derived class, constructs them itself. That is
  // why the generated copy constructors list ValueBase, ServerlessObject and
  // DefaultValueRefCountBase: a virtual base left out of the list would be default-constructed
  // instead of copied.
  print({{"EP", params.export_prefix}, {"N", box.n}}, R"(

    // Common definitions for valuebox $N$
    class $EP$$N$ :
      virtual public ::CORBA::ValueBase,
      virtual public ::CORBA::DefaultValueRefCountBase
    {
  )");
  // Two levels, one for the class and one for its sections. The member emitters start at this
  // depth, step out for an access label and must come back to it, or the two exdents before the
  // closing brace no longer match.
  o << indent << indent;
  emit_value_box_members(box);
  o << std::endl;
  emit_value_box_boxed(box);
  print({{"N", box.n}}, R"(

    static $N$* _downcast (::CORBA::ValueBase *);
    static $N$* _downcast (::CORBA::AbstractBase *);

    ::CORBA::ValueDef_ptr get_value_def ();
    void * _narrow_helper (const char *);
  )");
  if (box.holds_values) {
    print({}, R"(
      ::CORBA::Long _count_refs (::CORBA::ValueBase::visited * = 0);
      void _release_members ();
    )");
  }
  // _copy_value depends on the same condition as the marshalling functions because its body is
  // written together with theirs in emit_value_box_marshalling.
  if (box.marshallable) {
    print({}, R"(
      ::CORBA::ValueBase * _copy_value ();
      void _get_marshal_info (std::vector<std::string> &, ::CORBA::Boolean &);
      void _marshal_members (::CORBA::DataEncoder &);
      ::CORBA::Boolean _demarshal_members (::CORBA::DataDecoder &);
    )");
  }
  // A box is reference-counted, so it must end through its last release. The protected destructor
  // stops code outside the class from deleting it or placing it on the stack.
  value_box_label("protected:");
  o << "~" << box.n << " ();" << std::endl;
  // Assigning one box to another is closed off: this overload is declared private and gets no
  // body. The public operator= overloads take the boxed type and replace the content only.
  value_box_label("private:");
  o << "void operator= (const " << box.n << " &);" << std::endl;
  o << exdent << exdent << "};" << std::endl << std::endl;
  print({{"N", box.n}}, R"(
    typedef $N$ *$N$_ptr;
    typedef $N$_ptr $N$Ref;
    typedef ValueVar< $N$ > $N$_var;
    typedef ValueOut< $N$ > $N$_out;

  )");
  // Written whether or not the box is marshallable, and the stub defines the TypeCode equally
  // unconditionally.
  emit_type_code_decl(v, box.n);
  if (box.marshallable) {
    o.switchStream(1);
    save_name_prefix();
    set_name_prefix(CORBA::Container::_nil());
    if (params.any) {
      print({{"EP", params.export_prefix}, {"X", box.x}}, R"(
        $EP$void operator<<=( ::CORBA::Any &a, const $X$ vb );
        $EP$void operator<<=( ::CORBA::Any &a, $X$* vb_ptr );
        $EP$::CORBA::Boolean operator>>=( const ::CORBA::Any &a, $X$ & vb_ptr );

      )");
    }
    emit_marshal_prototype(v);
    restore_name_prefix();
    o.switchStream(0);
  }
  use_rel_names(relative);
}

// Expects to be called at member depth and returns there: one step out for the label, one back in
// for what follows.
void CodeGenCPPCommon::value_box_label(const char* label) { o << std::endl << exdent << label << std::endl << indent; }

void CodeGenCPPCommon::emit_value_box_members(const ValueBoxParts& box) {
  // The holder's name is made by appending "_var". A box that names any directly uses
  // ::CORBA::Any, giving ::CORBA::Any_var, while a box of a typedef T uses T_var.
  // emit_value_box_held makes the same choice for the bodies.
  const bool any = CodeGenCPPUtil::is_primitive(box.boxed.in(), CORBA::pk_any);
  const std::string held = box.kind == BoxKind::any && any ? "::CORBA::Any" : box.tn;
  const Holes holes = {{"N", box.n}, {"IN", box.in}, {"TN", box.tn}, {"AT", held}, {"RT", box.result}};
  switch (box.kind) {
    case BoxKind::any:
    case BoxKind::structure:
    case BoxKind::union_of:
      return emit_value_box_structured_members(box, holes, held);
    case BoxKind::array:
      // C++ functions can neither take nor return arrays by value, so the accessors work with
      // pointers to the array's slice, and the holder T_var owns the storage.
      o << exdent << "private:" << std::endl << indent << box.tn << "_var __z_value;" << std::endl;
      value_box_label("public:");
      emit_value_box_making_decls(holes);
      print(holes, R"(
        const $TN$_slice * _value () const;
        $TN$_slice * _value ();
        void _value ($IN$);

        const $TN$_slice & operator[] (::CORBA::ULong) const;
        $TN$_slice & operator[] (::CORBA::ULong);
      )");
      return;
    case BoxKind::string:
      // The string and sequence templates bring their own access labels, so they are printed one
      // level further out, and the depth is restored for the members that follow.
      o << exdent;
      emit_value_box_string_members(box);
      o << indent;
      return;
    case BoxKind::sequence:
      o << exdent;
      emit_value_box_sequence_members(box);
      o << indent;
      return;
    case BoxKind::simple:
      o << exdent << "private:" << std::endl << indent;
      // Value-initialised: a box made by its default constructor holds zero, nil or the first enumerator.
      o << spelled(box.boxed.in(), Role::managed).value_or("") << " __z_value{};" << std::endl;
      value_box_label("public:");
      emit_value_box_making_decls(holes);
      print(holes, R"(
        $RT$ _value () const;
        void _value ($IN$);
      )");
      return;
    case BoxKind::refused:
      // emit_ValueBox has already returned for a refused type, so this branch cannot be reached.
      ZORV_UNREACHABLE();
  }
}

// Shared by the any, struct, union, array and simple boxes; strings and sequences need more
// constructors and declare their own. The copy constructor is also what _copy_value runs to
// duplicate a box.
void CodeGenCPPCommon::emit_value_box_making_decls(Holes holes) {
  print(holes, R"(
    $N$ ();
    $N$ ($IN$);
    $N$ (const $N$ &);

    $N$ & operator= ($IN$);

  )");
}

void CodeGenCPPCommon::emit_value_box_structured_members(const ValueBoxParts& box, Holes holes,
                                                         const std::string& held) {
  o << exdent << "private:" << std::endl << indent;
  o << held << "_var __z_value;" << std::endl;
  value_box_label("public:");
  emit_value_box_making_decls(holes);
  print(holes, R"(
    const $AT$& _value () const;
    $AT$& _value ();
    void _value ($IN$);

  )");
  // Declared with the name the box uses and defined in the stub with the name of the union itself.
  // A typedef makes no new type, so the two match.
  if (box.kind == BoxKind::union_of) o << box.tn << "* operator->() const;" << std::endl;
  // A boxed struct offers an accessor and modifiers for each struct member, declared by the helper
  // that unions use. The stub must go through the same member list to define them.
  if (box.kind == BoxKind::structure) {
    ObjVar<CORBA::StructDef> s = CORBA::StructDef::_narrow(box.unaliased.in());
    CORBA::StructMemberSeq_var members = s->members();
    for (CORBA::ULong i = 0; i < members->length(); ++i)
      emit_union_member_decl(members[i].type_def.in(), members[i].name.in(), false);
  }
}

void CodeGenCPPCommon::emit_value_box_string_members(const ValueBoxParts& box) {
  CORBA::TypeCode_var tc = box.boxed->type();
  const bool wide = tc->is_wstring();
  print({{"N", box.n},
         {"C", wide ? "::CORBA::WChar" : "char"},
         {"SV", wide ? "::CORBA::WString_var" : "::CORBA::String_var"}},
        R"(
    private:
      $SV$ __z_value;

    public:
      $N$ ();
      $N$ ($C$ *);
      $N$ (const $C$ *);
      $N$ (const $SV$ &);
      $N$ (const $N$ &);

      $N$ & operator= ($C$ *);
      $N$ & operator= (const $C$ *);
      $N$ & operator= (const $SV$ &);

      const $C$ * _value () const;
      void _value ($C$ *);
      void _value (const $C$ *);
      void _value (const $SV$ &);

      $C$ & operator[] (::CORBA::ULong);
      $C$ operator[] (::CORBA::ULong) const;
  )");
}

// The typedefs give the bodies a fixed name for a sequence type that the IDL may leave anonymous.
// The Boolean parameter defaults to FALSE, meaning that the caller keeps ownership of the buffer
// it passes.
void CodeGenCPPCommon::emit_value_box_sequence_members(const ValueBoxParts& box) {
  ObjVar<CORBA::SequenceDef> s = CORBA::SequenceDef::_narrow(box.unaliased.in());
  ZORV_ASSERT(!CORBA::is_nil(s.in()));
  ObjVar<CORBA::IDLType> element = s->element_type_def();
  print({{"N", box.n},
         {"E", spelled(element.in(), Role::managed).value_or("")},
         {"B", spelled(box.boxed.in(), Role::managed).value_or("")}},
        R"(
    public:
      typedef $E$ _elem_type;
      typedef $E$ _auto_elem_type;
      typedef $B$ _value_type;
      typedef TSeqVar<_value_type> _value_var;

    private:
      _value_var __z_value;

    public:
      $N$ ();
      $N$ (const _value_type &);
      $N$ (const $N$ &);
      $N$ (::CORBA::ULong);
      $N$ (::CORBA::ULong, ::CORBA::ULong, _elem_type *, ::CORBA::Boolean = FALSE);

      $N$ & operator= (const _value_type &);

      const _value_type & _value () const;
      _value_type & _value ();
      void _value (const _value_type &);

      const _auto_elem_type & operator[] (::CORBA::ULong) const;
      _auto_elem_type & operator[] (::CORBA::ULong);
      ::CORBA::ULong maximum () const;
      ::CORBA::Boolean release () const;
      void replace (::CORBA::ULong, ::CORBA::ULong, _elem_type *, ::CORBA::Boolean = FALSE);
      void length (::CORBA::ULong);
      ::CORBA::ULong length () const;
      static _elem_type * allocbuf (::CORBA::ULong);
      static void freebuf (_elem_type *);
  )");
}

// Declares the three functions through which a box's content is passed as an in, inout or out
// argument. The types must agree with those in emit_value_box_common, which picks them again for
// definitions outside the class.
void CodeGenCPPCommon::emit_value_box_boxed(const ValueBoxParts& box) {
  CORBA::TypeCode_var tc = box.boxed->type();
  // REF concerns arrays: the out form of an array with variable-length elements, such as strings,
  // is a reference to the slice pointer, because the callee allocates the array. An array of long
  // is filled in place and needs the plain pointer.
  const Holes holes = {
      {"IN", box.in}, {"IO", box.io}, {"OU", box.out}, {"TN", box.tn}, {"REF", tc->is_variable() ? "&" : ""}};
  if (box.kind == BoxKind::sequence) {
    print(holes, R"(
      const _value_type & _boxed_in () const;
      _value_type & _boxed_inout ();
      _value_type *& _boxed_out ();
    )");
  } else if (box.kind == BoxKind::array) {
    print(holes, R"(
      const $TN$_slice * _boxed_in () const;
      $TN$_slice * _boxed_inout ();
      $TN$_slice *$REF$ _boxed_out ();
    )");
  } else {
    print(holes, R"(
      $IN$ _boxed_in () const;
      $IO$ _boxed_inout ();
      $OU$ _boxed_out ();
    )");
  }
}

void CodeGenCPPStub::emit_ValueBox(CORBA::ValueBoxDef_ptr v) {
  ZORV_ASSERT(v->def_kind() == CORBA::dk_ValueBox);
  // As in the header, absolute names hold for the whole box, and both ways out restore the
  // previous setting.
  const bool relative = use_rel_names(false);
  const ValueBoxParts box = value_box_parts(v);
  // The header has reported a box it cannot write.
  if (box.kind == BoxKind::refused) {
    use_rel_names(relative);
    return;
  }
  o << std::endl << "// valuebox " << box.n << std::endl;
  switch (box.kind) {
    case BoxKind::any:
    case BoxKind::structure:
    case BoxKind::union_of:
      emit_value_box_held(box);
      break;
    case BoxKind::array:
      emit_value_box_array(box);
      break;
    case BoxKind::string:
      emit_value_box_string(box);
      break;
    case BoxKind::sequence:
      emit_value_box_sequence(box);
      break;
    case BoxKind::simple:
      emit_value_box_simple(box);
      break;
    case BoxKind::refused:
      ZORV_UNREACHABLE();
  }
  // What depends on the kind is written by now; what follows has the same form for every box, with
  // the any operators coming after the marshaller they refer to.
  emit_value_box_common(box);
  CORBA::TypeCode_var tc = v->type();
  emit_type_code_def(v, tc.in());
  o << std::endl;
  if (box.marshallable) {
    emit_marshaller(v);
    if (params.any) emit_value_box_any_operators(box, marshaller_ref(v));
  }
  use_rel_names(relative);
}

// Boxes of an any, a struct or a union hold it in its _var. A union box names the union itself in its definitions.
void CodeGenCPPStub::emit_value_box_held(const ValueBoxParts& box) {
  const bool any = CodeGenCPPUtil::is_primitive(box.boxed.in(), CORBA::pk_any);
  const bool union_of = box.kind == BoxKind::union_of;
  // For a box of typedef T of a union S, the bodies create and return S rather than T. The other
  // kinds keep the name the box was given.
  const std::string held = box.kind == BoxKind::any && any ? "::CORBA::Any" : union_of ? box.tw : box.tn;
  const std::string in = union_of ? spelled(box.unaliased.in(), Role::in).value_or("") : box.in;
  // Every constructor fills the holder, so _value can dereference it. Assigning a pointer to a
  // _var hands over ownership and frees the old value. The new copy is complete before that
  // happens, so assigning a box its own _value() still reads live data.
  print({{"Q", box.q}, {"N", box.n}, {"IN", in}, {"AT", held}}, R"(
    $Q$::$N$ ()
    {
      __z_value = new $AT$;
    }

    $Q$::$N$ ($IN$ _p)
    {
      __z_value = new $AT$ (_p);
    }

    $Q$::$N$ (const $N$& _p)
      : ::CORBA::ValueBase (_p), ::CORBA::ServerlessObject (_p), ::CORBA::DefaultValueRefCountBase (_p)
    {
      __z_value = new $AT$ (*_p.__z_value);
    }

    $Q$::~$N$ ()
    {
    }

    $Q$ &
    $Q$::operator= ($IN$ _p)
    {
      __z_value = new $AT$ (_p);
      return *this;
    }

    const $AT$&
    $Q$::_value () const
    {
      return *__z_value;
    }

    $AT$&
    $Q$::_value ()
    {
      return *__z_value;
    }

    void
    $Q$::_value ($IN$ _p)
    {
      __z_value = new $AT$ (_p);
    }

  )");
  if (union_of) {
    // The pointer leads into the union the box still owns: the caller must not delete it, and it
    // becomes stale once _value or operator= puts in a new union.
    print({{"Q", box.q}, {"AT", held}}, R"(
      $AT$*
      $Q$::operator-> () const
      {
        return __z_value.operator-> ();
      }

    )");
  }
  // The prefix makes each accessor reach through the holder. No discriminator arguments are
  // passed, unlike for a union's own members, because setting a struct member selects nothing.
  if (box.kind == BoxKind::structure) {
    ObjVar<CORBA::StructDef> s = CORBA::StructDef::_narrow(box.unaliased.in());
    CORBA::StructMemberSeq_var members = s->members();
    for (CORBA::ULong i = 0; i < members->length(); ++i)
      emit_union_member_accessor(box.q, members[i].type_def.in(), members[i].name.in(), "__z_value->");
  }
}

// An array cannot be copied by assignment, so the array's own T_alloc and T_dup functions provide
// the storage that the T_var holder takes over. Indexing yields a slice: for long T[2][3], box[1]
// is a reference to the second row and box[1][2] a single long. The index is passed on unchecked.
void CodeGenCPPStub::emit_value_box_array(const ValueBoxParts& box) {
  print({{"Q", box.q}, {"N", box.n}, {"IN", box.in}, {"TN", box.tn}}, R"(
    $Q$::$N$ ()
    {
      __z_value = $TN$_alloc();
    }

    $Q$::$N$ ($IN$ _p)
    {
      __z_value = $TN$_dup (_p);
    }

    $Q$::$N$ (const $N$& _p)
      : ::CORBA::ValueBase (_p), ::CORBA::ServerlessObject (_p), ::CORBA::DefaultValueRefCountBase (_p)
    {
      __z_value = $TN$_dup (_p.__z_value.in());
    }

    $Q$::~$N$ ()
    {
    }

    $Q$ &
    $Q$::operator= ($IN$ _p)
    {
      __z_value = $TN$_dup (_p);
      return *this;
    }

    const $TN$_slice *
    $Q$::_value () const
    {
      return __z_value.in();
    }

    $TN$_slice *
    $Q$::_value ()
    {
      return __z_value.inout();
    }

    void
    $Q$::_value ($IN$ _p)
    {
      __z_value = $TN$_dup (_p);
    }

    const $TN$_slice &
    $Q$::operator[] (::CORBA::ULong i) const
    {
      return __z_value[i];
    }

    $TN$_slice &
    $Q$::operator[] (::CORBA::ULong i)
    {
      return __z_value[i];
    }

  )");
}

void CodeGenCPPStub::emit_value_box_string(const ValueBoxParts& box) {
  CORBA::TypeCode_var tc = box.boxed->type();
  const bool wide = tc->is_wstring();
  // Built once for both templates, so the character type and its matching holder cannot differ
  // between constructors and accessors.
  const Holes holes = {{"Q", box.q},
                       {"N", box.n},
                       {"C", wide ? "::CORBA::WChar" : "char"},
                       {"SV", wide ? "::CORBA::WString_var" : "::CORBA::String_var"}};
  emit_value_box_string_making(holes);
  emit_value_box_string_access(holes);
}

// The overloads differ in ownership, following the rules of String_var and WString_var: a
// non-const pointer is adopted and later freed by the box, while a const pointer or another holder
// is copied. A string literal is const and therefore copied.
void CodeGenCPPStub::emit_value_box_string_making(Holes holes) {
  print(holes, R"(
    $Q$::$N$ ()
    {
    }

    $Q$::$N$ ($C$ * _p)
    {
      __z_value = _p;
    }

    $Q$::$N$ (const $C$ * _p)
    {
      __z_value = _p;
    }

    $Q$::$N$ (const $SV$ & _p)
    {
      __z_value = _p;
    }

    $Q$::$N$ (const $N$& _p)
      : ::CORBA::ValueBase (_p), ::CORBA::ServerlessObject (_p), ::CORBA::DefaultValueRefCountBase (_p)
    {
      __z_value = _p.__z_value;
    }

    $Q$::~$N$ ()
    {
    }

    $Q$ &
    $Q$::operator= ($C$ * _p)
    {
      __z_value = _p;
      return *this;
    }

    $Q$ &
    $Q$::operator= (const $C$ * _p)
    {
      __z_value = _p;
      return *this;
    }

    $Q$ &
    $Q$::operator= (const $SV$ & _p)
    {
      __z_value = _p;
      return *this;
    }

  )");
}

// _value returns a pointer to the string the box keeps, valid until the box gets another one. The
// non-const index operator returns a reference into that string, so a character can be changed in
// place but the string cannot grow.
void CodeGenCPPStub::emit_value_box_string_access(Holes holes) {
  print(holes, R"(
    const $C$ *
    $Q$::_value () const
    {
      return __z_value;
    }

    void
    $Q$::_value ($C$ * _p)
    {
      __z_value = _p;
    }

    void
    $Q$::_value (const $C$ * _p)
    {
      __z_value = _p;
    }

    void
    $Q$::_value (const $SV$ & _p)
    {
      __z_value = _p;
    }

    $C$ &
    $Q$::operator[] (::CORBA::ULong idx)
    {
      return __z_value[idx];
    }

    $C$
    $Q$::operator[] (::CORBA::ULong idx) const
    {
      return __z_value[idx];
    }

  )");
}

void CodeGenCPPStub::emit_value_box_sequence(const ValueBoxParts& box) {
  const Holes holes = {{"Q", box.q}, {"N", box.n}};
  emit_value_box_sequence_making(holes);
  emit_value_box_sequence_access(holes);
  emit_value_box_sequence_operations(holes);
}

// Each constructor makes a fresh sequence for the holder to own. With max alone it has capacity
// but length zero. With a buffer, rel decides who frees the data: TRUE passes it to the sequence,
// which requires a buffer that came from allocbuf.
void CodeGenCPPStub::emit_value_box_sequence_making(Holes holes) {
  print(holes, R"(
    $Q$::$N$ ()
    {
      __z_value = new _value_type;
    }

    $Q$::$N$ (const _value_type & _p)
    {
      __z_value = new _value_type (_p);
    }

    $Q$::$N$ (const $N$& _p)
      : ::CORBA::ValueBase (_p), ::CORBA::ServerlessObject (_p), ::CORBA::DefaultValueRefCountBase (_p)
    {
      __z_value = new _value_type (*_p.__z_value);
    }

    $Q$::$N$ (::CORBA::ULong max)
    {
      __z_value = new _value_type (max);
    }

    $Q$::$N$ (::CORBA::ULong max, ::CORBA::ULong length, _elem_type * data, ::CORBA::Boolean rel)
    {
      __z_value = new _value_type (max, length, data, rel);
    }

    $Q$::~$N$ ()
    {
    }

    $Q$ &
    $Q$::operator= (const _value_type & _p)
    {
      __z_value = new _value_type (_p);
      return *this;
    }

  )");
}

// A return type stands before the qualified function name, outside the class scope, so the
// typedefs need $Q$:: there; in the parameter list the class scope already applies and the short
// name is enough.
void CodeGenCPPStub::emit_value_box_sequence_access(Holes holes) {
  print(holes, R"(
    const $Q$::_value_type &
    $Q$::_value () const
    {
      return *__z_value;
    }

    $Q$::_value_type &
    $Q$::_value ()
    {
      return *__z_value;
    }

    void
    $Q$::_value (const _value_type & _p)
    {
      __z_value = new _value_type (_p);
    }

    const $Q$::_auto_elem_type &
    $Q$::operator[] (::CORBA::ULong i) const
    {
      return __z_value->operator[] (i);
    }

    $Q$::_auto_elem_type &
    $Q$::operator[] (::CORBA::ULong i)
    {
      return __z_value->operator[] (i);
    }

  )");
}

// These forward to the held sequence, so the box keeps no length or capacity of its own that could
// drift from it. The static allocbuf and freebuf belong together: a buffer from the first is
// returned through the second.
void CodeGenCPPStub::emit_value_box_sequence_operations(Holes holes) {
  print(holes, R"(
    ::CORBA::ULong
    $Q$::maximum () const
    {
      return __z_value->maximum ();
    }

    ::CORBA::Boolean
    $Q$::release () const
    {
      return __z_value->release ();
    }

    void
    $Q$::replace (::CORBA::ULong max, ::CORBA::ULong length, _elem_type * data, ::CORBA::Boolean rel)
    {
      __z_value->replace (max, length, data, rel);
    }

    ::CORBA::ULong
    $Q$::length () const
    {
      return __z_value->length ();
    }

    void
    $Q$::length (::CORBA::ULong nl)
    {
      __z_value->length (nl);
    }

    $Q$::_elem_type *
    $Q$::allocbuf (::CORBA::ULong len)
    {
      return _value_type::allocbuf (len);
    }

    void
    $Q$::freebuf (_elem_type * data)
    {
      _value_type::freebuf (data);
    }

  )");
}

void CodeGenCPPStub::emit_value_box_simple(const ValueBoxParts& box) {
  std::string store = "__z_value = _p;";
  CORBA::TypeCode_var tc = box.boxed->type();
  // An in reference stays the caller's, while the holder releases what it stores, so the box must
  // take a reference of its own. Without _duplicate, the end of the box would use up the caller's.
  // Object and TypeCode are written out because tn for an unnamed type is its data member
  // spelling, not a class with _duplicate; a long keeps the plain assignment.
  if (CodeGenCPPUtil::is_primitive(box.boxed.in(), CORBA::pk_objref)) {
    store = "__z_value = ::CORBA::Object::_duplicate (_p);";
  } else if (CodeGenCPPUtil::is_primitive(box.boxed.in(), CORBA::pk_TypeCode)) {
    store = "__z_value = ::CORBA::TypeCode::_duplicate (_p);";
  } else if (tc->is_objref() || tc->is_type_code()) {
    store = "__z_value = " + box.tn + "::_duplicate (_p);";
  }
  print({{"Q", box.q}, {"N", box.n}, {"IN", box.in}, {"RT", box.result}, {"STORE", store}}, R"(
    $Q$::$N$ ()
    {
    }

    $Q$::$N$ ($IN$ _p)
    {
      $STORE$
    }

    $Q$::$N$ (const $N$& _p)
      : ::CORBA::ValueBase (_p), ::CORBA::ServerlessObject (_p), ::CORBA::DefaultValueRefCountBase (_p)
    {
      __z_value = _p.__z_value;
    }

    $Q$::~$N$ ()
    {
    }

    $Q$ &
    $Q$::operator= ($IN$ _p)
    {
      $STORE$
      return *this;
    }

    $RT$
    $Q$::_value() const
    {
      return __z_value;
    }

    void
    $Q$::_value ($IN$ _p)
    {
      $STORE$
    }

  )");
}

void CodeGenCPPStub::emit_value_box_common(const ValueBoxParts& box) {
  CORBA::TypeCode_var tc = box.boxed->type();
  std::string in = box.in, io = box.io, out = box.out;
  // The definitions stand outside the class, so the sequence's typedefs are qualified here, where
  // the header could use them bare.
  if (box.kind == BoxKind::sequence) {
    in = "const " + box.q + "::_value_type &", io = box.q + "::_value_type &", out = box.q + "::_value_type *&";
  } else if (box.kind == BoxKind::array) {
    in = "const " + box.tn + "_slice *", io = box.tn + "_slice *";
    out = box.tn + (tc->is_variable() ? "_slice *&" : "_slice *");
  }
  // A box with a holder goes through in(), inout() and out(), and one without returns the value
  // itself. For variable-length content out() gives up the current value, so the content must be
  // filled through the returned reference before the box is read again.
  print({{"Q", box.q},
         {"IN", in},
         {"IO", io},
         {"OU", out},
         {"R", box.repoid},
         {"I", box.var ? ".in()" : ""},
         {"IO_", box.var ? ".inout()" : ""},
         {"O", box.var ? ".out()" : ""}},
        R"(
    $IN$
    $Q$::_boxed_in() const
    {
      return __z_value$I$;
    }

    $IO$
    $Q$::_boxed_inout()
    {
      return __z_value$IO_$;
    }

    $OU$
    $Q$::_boxed_out()
    {
      return __z_value$O$;
    }

  )");
  emit_value_box_identity(box);
  if (box.holds_values) emit_value_box_cycles(box);
  if (box.marshallable) emit_value_box_marshalling(box);
}

// The frames write the function around the code the callbacks produce. A union walks a list of
// members here; a box has one content expression, and both functions must use the same one so that
// what is counted is also released.
void CodeGenCPPStub::emit_value_box_cycles(const ValueBoxParts& box) {
  emit_count_refs_frame(box.q, [&] { emit_ValueRekCheck(box.boxed.in(), box.content, 0); });
  emit_release_members_frame(box.q, [&] { emit_ValueReleaser(box.boxed.in(), box.content, 0); });
}

void CodeGenCPPStub::emit_value_box_identity(const ValueBoxParts& box) {
  // A pointer to a virtual base cannot be cast down statically, so _downcast asks the object
  // itself: _narrow_helper returns this as void* when the repository id is exactly the box's, and
  // the cast back to the same class is then valid. A null pointer or another id gives null, as the
  // AbstractBase overload does for whatever it is given. No reference is added.
  print({{"Q", box.q}, {"R", box.repoid}}, R"(
    void *
    $Q$::_narrow_helper (const char * repoid)
    {
      if (strcmp (repoid, "$R$") == 0) {
        return (void *) this;
      }
      return NULL;
    }

    $Q$ *
    $Q$::_downcast (::CORBA::ValueBase *vb)
    {
      void * p;
      if (vb && ((p = vb->_narrow_helper ("$R$")))) {
        return (::$Q$ *) p;
      }
      return 0;
    }

    $Q$ *
    $Q$::_downcast (::CORBA::AbstractBase *)
    {
      return 0;
    }

    ::CORBA::ValueDef_ptr
    $Q$::get_value_def ()
    {
      // The repository's ValueDef is not known where generated code is compiled; its nil is the null pointer.
      return nullptr;
    }

  )");
}

void CodeGenCPPStub::emit_value_box_marshalling(const ValueBoxParts& box) {
  // The marshaller of the aliased type gets the address of the value itself, never that of its holder.
  std::string sm, sd;
  switch (box.kind) {
    case BoxKind::sequence:
    case BoxKind::structure:
    case BoxKind::union_of:
    case BoxKind::any:
      // inout() yields a reference to the held value, whose address the marshaller takes. For an
      // array it already yields the pointer to the first slice, so no & is added there.
      sm = sd = "&__z_value.inout()";
      break;
    case BoxKind::array:
      sm = sd = "__z_value.inout()";
      break;
    default:
      // Strings and simple boxes come here. The suffix depends on the type behind the typedefs and
      // is asked for separately for writing (false) and reading (true), since the two may need
      // different access to a holder.
      sm = "&__z_value" + marshaller_suffix(box.unaliased.in(), false);
      sd = "&__z_value" + marshaller_suffix(box.unaliased.in(), true);
      break;
  }
  // The content goes through the marshaller of the boxed type, not that of the box, which itself
  // calls _demarshal_members. _copy_value runs the copy constructor, so the new box has its own
  // content. One repository id is reported, and the encoding is not chunked.
  print({{"Q", box.q},
         {"N", box.n},
         {"R", box.repoid},
         {"MW", marshaller_ref(box.unaliased.in())},
         {"SM", sm},
         {"SD", sd}},
        R"(
    ::CORBA::ValueBase *
    $Q$::_copy_value ()
    {
      return new $N$ (*this);
    }

    void
    $Q$::_get_marshal_info (std::vector<std::string> & repoids, ::CORBA::Boolean & chunked)
    {
      repoids.push_back ("$R$");
      chunked = FALSE;
    }

    void
    $Q$::_marshal_members (::CORBA::DataEncoder &ec)
    {
      $MW$->marshal (ec, $SM$);
    }

    ::CORBA::Boolean
    $Q$::_demarshal_members (::CORBA::DataDecoder &ec)
    {
      return $MW$->demarshal (ec, $SD$);
    }

  )");
}

// The marshaller works on the address of a pointer to the box. Inserting a pointer leaves the
// caller's reference alone. Inserting a pointer to a pointer consumes it: the ValueBase_var adopts
// the reference and releases it on return, after from_static_any has run. Extraction hands out the
// any's own pointer without adding a reference, and on a type mismatch returns FALSE with _val_ptr
// untouched.
void CodeGenCPPStub::emit_value_box_any_operators(const ValueBoxParts& box, const std::string& marshaller) {
  print({{"X", box.x}, {"M", marshaller}}, R"(
    void
    operator<<=( ::CORBA::Any &_a, const $X$ _val )
    {
      ::CORBA::StaticAny _sa ($M$, &_val);
      _a.from_static_any (_sa);
    }

    void
    operator<<=( ::CORBA::Any &_a, $X$* _val_ptr )
    {
      ::CORBA::ValueBase_var _val = *_val_ptr;
      ::CORBA::StaticAny _sa ($M$, _val_ptr);
      _a.from_static_any (_sa);
    }

    ::CORBA::Boolean
    operator>>=( const ::CORBA::Any &_a, $X$ &_val_ptr )
    {
      $X$ *p;
      if (_a.to_static_any ($M$, (void *&)p)) {
        _val_ptr = *p;
        return TRUE;
      }
      return FALSE;
    }

  )");
}
