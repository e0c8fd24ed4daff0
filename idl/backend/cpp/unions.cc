// IDL unions become C++ classes that hold the discriminator and every member at once, each member behind its
// modifiers and accessors; the discriminator says which member is meaningful. The repository gives one entry per
// case label; a case with several labels is one member, stored with its first label.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

// The indexes of the entries that begin a case: one data member and one set of functions each.
std::vector<CORBA::ULong> distinct_entries(const CORBA::UnionMemberSeq& entries) {
  // A name is compared with the one just before it, so the labels of one case must stand next to
  // each other: entries named a, a, b give the indexes 0 and 2.
  std::vector<CORBA::ULong> distinct;
  std::string_view previous;
  for (CORBA::ULong i = 0; i < entries.length(); ++i) {
    const std::string_view name = entries[i].name.in();
    if (i == 0 || name != previous) distinct.push_back(i);
    previous = name;
  }
  return distinct;
}

// The default case is the entry whose label is an any holding an octet. candidates_of has no octet
// discriminator, so an ordinary label is not taken for it.
bool has_explicit_default(const CORBA::UnionMemberSeq& entries) {
  for (CORBA::ULong i = 0; i < entries.length(); ++i) {
    CORBA::TypeCode_var label = entries[i].label.type();
    if (label->is_octet()) return true;
  }
  return false;
}

}  // namespace

// Writes the class to stream 0 and the any and marshaller declarations to stream 1.
// CodeGenCPPStub::emit_Union writes the bodies under the same tests (default case, free default
// value, valuetype content, marshallable), so a change to one side must be made on the other.
void CodeGenCPPCommon::emit_Union(CORBA::UnionDef_ptr u) {
  ZORV_ASSERT(u->def_kind() == CORBA::dk_Union);
  CORBA::String_var simple = u->name();
  CORBA::String_var absolute = u->absolute_name();
  const std::string name = ID(simple.in());
  ObjVar<CORBA::IDLType> discriminator = u->discriminator_type_def();
  CORBA::UnionMemberSeq_var entries = u->members();
  const auto disc_member = spelled(discriminator.in(), Role::managed);
  const auto disc_in = spelled(discriminator.in(), Role::in);
  const auto disc_result = spelled(discriminator.in(), Role::result);
  // Nothing is printed before this test, so a discriminator that cannot be spelled in C++ leaves
  // no half-written class behind.
  if (!disc_member || !disc_in || !disc_result) return;

  emit_ForwardDcl(u);
  print({{"EP", params.export_prefix}, {"N", name}}, R"(
    class $EP$$N$ {
      public:
        #ifdef HAVE_TYPEDEF_OVERLOAD
        typedef $N$_var _var_type;
        #endif
  )");
  o << indent << indent;
  emitLocalDecls(u);
  // Value-initialised, so that a union that was never set marshals a defined discriminator and members.
  o << *disc_member << " _discriminator{};" << std::endl << std::endl;
  // The data sits in a nested struct because a class cannot have a data member and a function of
  // the same name: member a is stored as _m.a beside the functions called a.
  o << "struct __m {" << std::endl << indent;
  for (const CORBA::ULong i : distinct_entries(entries.in())) {
    const auto declarator = member_declaration(entries[i].type_def.in(), ID(entries[i].name.in()));
    if (declarator) o << *declarator << ";" << std::endl;
  }
  o << exdent << "} _m{};" << std::endl << std::endl;
  o << exdent << "public:" << std::endl << indent;
  emit_DefaultMembers(name);
  o << std::endl;
  print({{"IN", *disc_in}, {"R", *disc_result}}, R"(
    void _d( $IN$ _p );
    $R$ _d() const;

  )");
  for (const CORBA::ULong i : distinct_entries(entries.in())) {
    emit_union_member_decl(entries[i].type_def.in(), entries[i].name.in(), false);
  }
  // _default() exists when there is no default case and a value is left over. A boolean union with
  // the single label TRUE gets it, selecting FALSE; with both labels the search finds its two
  // candidates used and returns an empty string, so nothing is declared.
  if (!has_explicit_default(entries.in()) &&
      !generate_union_default_case_label(discriminator.in(), entries.in()).empty()) {
    o << "void _default();" << std::endl << std::endl;
  }
  if (contains_a_valuetype(u)) {
    print({}, R"(
      // we contain a valuetype
      CORBA::Long _count_refs (CORBA::ValueBase::visited * = 0);
      void _release_members ();
    )");
  }
  o << exdent << exdent << "};" << std::endl << std::endl;
  CORBA::TypeCode_var tc = u->type();
  if (tc->is_freestanding()) emit_type_code_decl(u, name);

  if (!is_marshallable(u)) return;
  // The stream and the name prefix are generator state that outlasts this call. Both must be put
  // back before returning, or the next declaration would land in stream 1 under the wrong prefix.
  o.switchStream(1);
  save_name_prefix();
  set_name_prefix(CORBA::Container::_nil());
  if (params.any) emit_any_declarations(ID(absolute.in()));
  if (!params.pseudo || params.any) emit_marshal_prototype(u);
  restore_name_prefix();
  o.switchStream(0);
}

void CodeGenCPPStub::emit_Union(CORBA::UnionDef_ptr u) {
  ZORV_ASSERT(u->def_kind() == CORBA::dk_Union);
  CORBA::String_var absolute = u->absolute_name();
  // The absolute name starts with "::", which is cut off here. "::M::U" becomes "M::U" and splits
  // into scope "M::" and name "U"; "::U" at file scope gives an empty scope, so scope + name is a
  // usable qualifier in both cases.
  const std::string qualified = ID(absolute.in()).substr(2);
  const std::string::size_type last = qualified.rfind("::");
  const std::string scope = last == std::string::npos ? "" : qualified.substr(0, last + 2);
  const std::string name = last == std::string::npos ? qualified : qualified.substr(last + 2);
  ObjVar<CORBA::IDLType> discriminator = u->discriminator_type_def();
  CORBA::UnionMemberSeq_var entries = u->members();
  const auto disc_in = spelled(discriminator.in(), Role::in);
  const auto disc_result = spelled(discriminator.in(), Role::result);
  if (!disc_in || !disc_result) return;

  emit_container(u);
  CORBA::TypeCode_var tc = u->type();
  if (tc->is_freestanding()) emit_type_code_def(u, tc.in());
  emit_UnionDefaultMembers(name, scope, entries.in());
  print({{"U", qualified}, {"IN", *disc_in}, {"R", *disc_result}}, R"(
    void $U$::_d( $IN$ _p )
    {
      _discriminator = _p;
    }

    $R$ $U$::_d() const
    {
      return _discriminator;
    }

  )");
  const std::vector<CORBA::ULong> distinct = distinct_entries(entries.in());
  for (const CORBA::ULong i : distinct) {
    emit_union_member_accessor(qualified, entries[i].type_def.in(), entries[i].name.in(), "_m.", discriminator.in(),
                               &entries.in(), i);
  }
  if (!has_explicit_default(entries.in())) emit_union_default(qualified, discriminator.in(), entries.in());
  if (contains_a_valuetype(u)) emit_union_value_walks(qualified, entries.in(), distinct);

  if (!is_marshallable(u)) return;
  emit_marshaller(u);
  if (!params.any) return;
  emit_any_operators(qualified, marshaller_ref(u));
}

// For a long discriminator with labels 0 and 1 the search tries 0, 1 and 2, and the body stores 2.
// An empty label prints nothing, just as the header then declares nothing.
void CodeGenCPPStub::emit_union_default(const std::string& qualified, CORBA::IDLType_ptr discriminator,
                                        const CORBA::UnionMemberSeq& entries) {
  const std::string label = generate_union_default_case_label(discriminator, entries);
  if (!label.empty()) {
    print({{"U", qualified}, {"L", label}}, R"(
      void $U$::_default()
      {
        _discriminator = $L$;
      }

    )");
  }
}

// Both walks take the same list of members and ignore the discriminator, since a member that is
// not selected still exists in _m and may still hold a value.
void CodeGenCPPStub::emit_union_value_walks(const std::string& qualified, const CORBA::UnionMemberSeq& entries,
                                            const std::vector<CORBA::ULong>& distinct) {
  // A member with several labels is one member: counted once, or a value still referenced would be freed.
  print({{"U", qualified}, {"R", count_refs_sum}}, R"(
    CORBA::Long
    $U$::_count_refs (CORBA::ValueBase::visited * _seen)
    {
      CORBA::Long $R$ = 0;
      static_cast<void>(_seen);
  )");
  o << indent;
  for (const CORBA::ULong i : distinct) {
    emit_ValueRekCheck(entries[i].type_def.in(), "_m." + ID(entries[i].name.in()), 0);
  }
  o << "return " << count_refs_sum << ";" << std::endl << exdent << "}" << std::endl << std::endl;
  print({{"U", qualified}}, R"(
    void
    $U$::_release_members ()
    {
  )");
  o << indent;
  for (const CORBA::ULong i : distinct) {
    emit_ValueReleaser(entries[i].type_def.in(), "_m." + ID(entries[i].name.in()), 0);
  }
  o << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_UnionDefaultMembers(const std::string& name, const std::string& scope,
                                              const CORBA::UnionMemberSeq& entries) {
  const std::string x = scope + name;
  // The class holds every member, so a copy copies them all, whatever the discriminator selects.
  const auto copy_members = [&] {
    o << "_discriminator = _u._discriminator;" << std::endl;
    for (const CORBA::ULong i : distinct_entries(entries)) {
      const std::string member = "_m." + ID(entries[i].name.in());
      // The cast takes the const off _u, so the copying expressions may use the non-const
      // operations of the source's holders; for union U and member a it reads ((U&)_u)._m.a.
      const std::string source = "((" + name + "&)_u)." + member;
      CORBA::IDLType_ptr type = entries[i].type_def.in();
      const CORBA::DefinitionKind kind = type->def_kind();
      // A value is duplicated through _copy_value, so that source and copy do not share one
      // object, and _downcast brings the result back to the member's class. The test of in() comes
      // first because a null value has nothing to call _copy_value on.
      if (kind == CORBA::dk_Value || kind == CORBA::dk_ValueBox) {
        ObjVar<CORBA::Contained> value = CORBA::Contained::_narrow(type);
        const std::string klass = type_name(value.in());
        o << member << " = " << source << ".in() ? " << klass << "::_downcast (" << source
          << "->_copy_value()) : nullptr;" << std::endl;
      } else {
        emit_assignment(member, source, type);
      }
    }
  };
  // The default constructor can have an empty body because the class initialises _discriminator
  // and _m where it declares them. The copy constructor assigns over those initial values with the
  // same statements as operator=.
  print({{"P", scope}, {"X", name}}, R"(
    #ifdef HAVE_EXPLICIT_STRUCT_OPS
    $P$$X$::$X$()
    {
    }

    $P$$X$::$X$( const $X$&_u )
    {
  )");
  o << indent;
  copy_members();
  o << exdent << "}" << std::endl << std::endl;
  print({{"P", scope}, {"X", name}}, R"(
    $P$$X$::~$X$()
    {
    }

    $P$$X$&
    $P$$X$::operator=( const $X$&_u )
    {
  )");
  o << indent;
  copy_members();
  o << "return *this;" << std::endl << exdent << "}" << std::endl;
  o << "#endif" << std::endl << std::endl;
}
