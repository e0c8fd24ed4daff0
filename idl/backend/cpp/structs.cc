// IDL structs: the C++ struct with its holders, the explicit default members (which exceptions share), the members
// that let the ORB collect cycles of values held in a struct, the marshaller, the TypeCode constant and the Any
// operators.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

bool is_anonymous_sequence(CORBA::TypeCode_ptr tc) { return tc->is_sequence() && !tc->is_alias(); }

bool is_freestanding(CORBA::StructDef_ptr s) {
  CORBA::TypeCode_var tc = s->type();
  return tc->is_freestanding();
}

}  // namespace

void CodeGenCPPCommon::emit_Struct(CORBA::StructDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Struct);
  CORBA::String_var simple = s->name();
  const std::string name = ID(simple.in());
  emit_ForwardDcl(s);
  print({{"EP", params.export_prefix}, {"N", name}}, R"(
    struct $EP$$N$ {
      #ifdef HAVE_TYPEDEF_OVERLOAD
      typedef $N$_var _var_type;
      #endif
  )");
  o << indent;
  emitLocalDecls(s);
  emit_DefaultMembers(name);
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    const std::string member = ID(members[i].name.in());
    if (is_anonymous_sequence(members[i].type.in())) {
      const auto type = spelled(members[i].type_def.in(), Role::managed);
      if (!type) continue;
      print({{"T", *type}, {"M", member}}, R"(
        typedef $T$ _$M$_seq;
        _$M$_seq $M$;
      )");
    } else if (const auto declaration = member_declaration(members[i].type_def.in(), member)) {
      o << *declaration << ";" << std::endl;
    }
  }
  if (contains_a_valuetype(s)) {
    print({}, R"(
      // we contain a valuetype
      CORBA::Long _count_refs (CORBA::ValueBase::visited * = 0);
      void _release_members ();
    )");
  }
  o << exdent << "};" << std::endl << std::endl;
  if (is_freestanding(s)) emit_type_code_decl(s, name);
  if (!is_marshallable(s)) return;
  CORBA::String_var absolute = s->absolute_name();
  o.switchStream(1);
  if (params.any) emit_any_declarations(ID(absolute.in()));
  if (!params.pseudo || params.any) emit_marshal_prototype(s);
  o.switchStream(0);
}

std::optional<std::string> CodeGenCPPUtil::member_declaration(CORBA::IDLType_ptr type, const std::string& name) {
  CORBA::TypeCode_var tc = type->type();
  if (tc->is_array() && !tc->is_alias()) return array_element_type(type) + " " + name + array_suffix(type);
  const auto spelling = spelled(type, Role::managed);
  if (!spelling) return std::nullopt;
  return *spelling + " " + name;
}

void CodeGenCPPCommon::emit_any_declarations(const std::string& absolute) {
  print({{"EP", params.export_prefix}, {"A", absolute}}, R"(
    $EP$void operator<<=( CORBA::Any &_a, const $A$ &_s );
    $EP$void operator<<=( CORBA::Any &_a, $A$ *_s );
    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $A$ &_s );
    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, const $A$ *&_s );

  )");
}

void CodeGenCPPCommon::emit_DefaultMembers(const std::string& name) {
  print({{"X", name}}, R"(
    #ifdef HAVE_EXPLICIT_STRUCT_OPS
    $X$();
    ~$X$();
    $X$( const $X$& s );
    $X$& operator=( const $X$& s );
    #endif //HAVE_EXPLICIT_STRUCT_OPS

  )");
}

void CodeGenCPPStub::emit_Struct(CORBA::StructDef_ptr s) {
  ZORV_ASSERT(s->def_kind() == CORBA::dk_Struct);
  CORBA::String_var simple = s->name();
  CORBA::String_var absolute = s->absolute_name();
  const std::string name = ID(simple.in());
  const std::string qualified = ID(absolute.in()).substr(2);
  const std::string scope = qualified.substr(0, qualified.size() - name.size());
  emit_container(s);
  if (is_freestanding(s)) {
    CORBA::TypeCode_var tc = s->type();
    emit_type_code_def(s, tc.in());
  }
  CORBA::StructMemberSeq_var members = s->members();
  emit_StructDefaultMembers(name, scope, members.in(), "");
  if (contains_a_valuetype(s)) emit_count_refs(qualified, members.in());
  if (!is_marshallable(s)) return;
  if (!params.pseudo || params.any) emit_marshaller(s);
  if (params.any) emit_any_operators(qualified, marshaller_ref(s));
}

void CodeGenCPPStub::emit_StructDefaultMembers(const std::string& name, const std::string& scope,
                                               const CORBA::StructMemberSeq& members, const std::string& base) {
  const std::string qualified = scope + name;
  const auto copy_members = [&] {
    for (CORBA::ULong i = 0; i < members.length(); ++i) {
      const std::string member = ID(members[i].name.in());
      const std::string source = "((" + name + "&)_s)." + member;
      CORBA::IDLType_ptr type = members[i].type_def.in();
      const CORBA::DefinitionKind kind = type->def_kind();
      if (kind == CORBA::dk_Value || kind == CORBA::dk_ValueBox) {
        // A value is copied deeply, as the mapping asks of a struct's copy; a null value stays null.
        ObjVar<CORBA::Contained> value = CORBA::Contained::_narrow(type);
        print({{"M", member}, {"S", source}, {"T", type_name(value.in())}}, R"(
          $M$ = $S$.in() ? $T$::_downcast ($S$->_copy_value()) : nullptr;
        )");
      } else {
        emit_assignment(member, source, type);
      }
    }
  };
  print({{"Q", qualified}, {"X", name}, {"B", base.empty() ? "" : " : " + base + "( _s )"}}, R"(
    #ifdef HAVE_EXPLICIT_STRUCT_OPS
    $Q$::$X$()
    {
    }

    $Q$::$X$( const $X$& _s )$B$
    {
  )");
  o << indent;
  copy_members();
  o << exdent;
  print({{"Q", qualified}, {"X", name}}, R"(
    }

    $Q$::~$X$()
    {
    }

    $Q$&
    $Q$::operator=( const $X$& _s )
    {
  )");
  o << indent;
  if (!base.empty()) o << base << "::operator=( _s );" << std::endl;
  copy_members();
  o << "return *this;" << std::endl << exdent;
  print({}, R"(
    }
    #endif

  )");
}

void CodeGenCPPStub::emit_count_refs(const std::string& qualified, const CORBA::StructMemberSeq& members) {
  print({{"Q", qualified}, {"R", count_refs_sum}}, R"(
    CORBA::Long
    $Q$::_count_refs (CORBA::ValueBase::visited * _seen)
    {
      CORBA::Long $R$ = 0;
      static_cast<void>(_seen);
  )");
  o << indent;
  for (CORBA::ULong i = 0; i < members.length(); ++i)
    emit_ValueRekCheck(members[i].type_def.in(), ID(members[i].name.in()), 0);
  o << "return " << count_refs_sum << ";" << std::endl << exdent;
  print({{"Q", qualified}}, R"(
    }

    void
    $Q$::_release_members ()
    {
  )");
  o << indent;
  for (CORBA::ULong i = 0; i < members.length(); ++i)
    emit_ValueReleaser(members[i].type_def.in(), ID(members[i].name.in()), 0);
  o << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_any_operators(const std::string& qualified, const std::string& marshaller) {
  print({{"EP", params.export_prefix}, {"T", qualified}, {"M", marshaller}}, R"(
    $EP$void operator<<=( CORBA::Any &_a, const $T$ &_s )
    {
      CORBA::StaticAny _sa ($M$, &_s);
      _a.from_static_any (_sa);
    }

    $EP$void operator<<=( CORBA::Any &_a, $T$ *_s )
    {
      _a <<= *_s;
      delete _s;
    }

    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $T$ &_s )
    {
      CORBA::StaticAny _sa ($M$, &_s);
      return _a.to_static_any (_sa);
    }

    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, const $T$ *&_s )
    {
      return _a.to_static_any ($M$, (void *&)_s);
    }

  )");
}
