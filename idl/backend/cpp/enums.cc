// IDL enums become C++ enums over CORBA::ULong, so that any value from the wire is a value of the type, with their
// TypeCode constant, Any operators and static marshaller; natives become typedefs of a type the application gives.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

// Writes the C++ text for IDL enums and natives. The common generator puts declarations in the
// header, the parts inside a scope in stream 0 and the file-scope operators and marshaller
// declaration in stream 1; the stub generator writes the matching definitions. Both sides test
// params.any before the Any operators, so a declared operator also gets its body.
void CodeGenCPPCommon::emit_Enum(CORBA::EnumDef_ptr e) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Enum);
  CORBA::String_var simple = e->name();
  CORBA::String_var absolute = e->absolute_name();
  const std::string name = ID(simple.in());
  o << "enum " << name << " : CORBA::ULong {" << std::endl << indent;
  CORBA::EnumMemberSeq_var members = e->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    // Only the first member is given a value, and C++ counts the rest up from it: members A, B, C
    // come out as "A = 0,", "B,", "C", numbered 0, 1, 2.
    o << ID(members[i].in()) << (i == 0 ? " = 0" : "") << (i + 1 < members->length() ? "," : "") << std::endl;
  }
  o << exdent << "};" << std::endl << std::endl;
  print({{"N", name}}, R"(
    typedef $N$& $N$_out;

  )");
  emit_type_code_decl(e, name);

  // Whoever switches to stream 1 must switch back to 0, or the definitions that follow would land
  // among the file-scope declarations.
  o.switchStream(1);
  if (params.any) {
    print({{"EP", params.export_prefix}, {"A", ID(absolute.in())}}, R"(
      $EP$void operator<<=( CORBA::Any &a, const $A$ &e );

      $EP$CORBA::Boolean operator>>=( const CORBA::Any &a, $A$ &e );

    )");
  }
  emit_marshal_prototype(e);
  o.switchStream(0);
}

void CodeGenCPPStub::emit_Enum(CORBA::EnumDef_ptr e) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Enum);
  CORBA::TypeCode_var tc = e->type();
  emit_type_code_def(e, tc.in());
  CORBA::String_var absolute = e->absolute_name();
  // Absolute names begin with "::", and substr(2) removes it: "::M::E" becomes "M::E".
  const std::string type = ID(absolute.in()).substr(2);
  const std::string marshaller = marshaller_name(e);
  if (params.any) {
    print({{"EP", params.export_prefix}, {"T", type}, {"M", marshaller}}, R"(
      $EP$void operator<<=( CORBA::Any &_a, const $T$ &_e )
      {
        CORBA::StaticAny _sa ($M$, &_e);
        _a.from_static_any (_sa);
      }

      $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $T$ &_e )
      {
        CORBA::StaticAny _sa ($M$, &_e);
        return _a.to_static_any (_sa);
      }

    )");
  }
  emit_marshaller(e);
}

void CodeGenCPPCommon::emit_Native(CORBA::NativeDef_ptr n) {
  CORBA::String_var absolute = n->absolute_name();
  // Generated code uses CORBA::AbstractBase as a class, so it gets no typedef.
  if (std::string_view(absolute.in()) == "::CORBA::AbstractBase") return;
  CORBA::String_var simple = n->name();
  print({{"G", mangled_name(absolute.in())}, {"N", ID(simple.in())}}, R"(
    typedef ZORV_Native$G$ $N$;
    typedef ZORV_Native$G$& $N$_out;

  )");
}
