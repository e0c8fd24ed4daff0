// The static marshaller of one type: a class derived from CORBA::StaticTypeInfo that creates, copies, frees, decodes
// and encodes values of the type, the pointer through which all generated code reaches its one instance, and the
// statement of the unit's initialiser that creates it. The class lies in an unnamed namespace, so that no two units
// can clash over it; the pointer of an anonymous type is weak, since every unit that uses the type defines it, and
// the first unit to start creates the instance that all of them share. Marshallers are never destroyed: other
// units' static objects and the ORB's threads may use them until the process ends.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "backend/cpp/marshal_kind.h"
#include "syntax/idl_param.h"

namespace {

// The kinds whose marshallers hold an object reference, and those that hold a counted value.
bool holds_reference(MarshalKind kind) {
  return kind == MarshalKind::interface || kind == MarshalKind::abstract_interface;
}
bool holds_value(MarshalKind kind) { return kind == MarshalKind::value || kind == MarshalKind::value_box; }

}  // namespace

void CodeGenCPPCommon::emit_marshal_prototype(CORBA::IRObject_ptr type) {
  if (params.pseudo && !params.any) return;
  print({{"EK", params.extern_keyword}, {"P", marshaller_ref(type)}}, R"(
    $EK$ CORBA::StaticTypeInfo *$P$;

  )");
}

std::string CodeGenCPPStub::marshalled_type(CORBA::IRObject_ptr type, MarshalKind kind) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  switch (kind) {
    case MarshalKind::exception: {
      CORBA::String_var absolute = named->absolute_name();
      return ID(absolute.in());
    }
    case MarshalKind::sequence:
      return sequence_type(ObjVar<CORBA::IDLType>(CORBA::IDLType::_narrow(type)).in());
    case MarshalKind::fixed:
      return fixed_type(ObjVar<CORBA::IDLType>(CORBA::IDLType::_narrow(type)).in());
    case MarshalKind::array:
      ZORV_UNREACHABLE();
    case MarshalKind::interface:
    case MarshalKind::abstract_interface:
      return type_name(named.in()) + "_ptr";
    case MarshalKind::value:
    case MarshalKind::value_box:
      return type_name(named.in()) + "*";
    default:
      return type_name(named.in());
  }
}

void CodeGenCPPStub::emit_marshaller(CORBA::IRObject_ptr type) {
  if (params.pseudo && !params.any) return;
  if (type->def_kind() == CORBA::dk_LocalInterface) return;
  ZORV_ASSERT(type->def_kind() != CORBA::dk_Alias);
  const MarshalKind kind = marshal_kind(type);
  const std::string c = marshaller_ref(type, false);
  const std::string p = marshaller_ref(type, true);
  ZORV_ASSERT(c.starts_with("_M"));
  const bool anonymous = kind == MarshalKind::sequence || kind == MarshalKind::array || kind == MarshalKind::fixed;
  const bool with_typecode = params.any && has_typecode_member(type, kind);

  o << "namespace {" << std::endl << std::endl;
  emit_marshaller_class(type, kind, c, with_typecode);
  emit_value_members(type, kind, c);
  if (kind == MarshalKind::structure) emit_struct_members(type, c);

  o << "CORBA::Boolean " << c << "::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const" << std::endl
    << "{" << std::endl
    << indent;
  emit_demarshal_body(type, kind);
  o << exdent << "}" << std::endl << std::endl;
  o << "void " << c << "::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const" << std::endl
    << "{" << std::endl
    << indent;
  emit_marshal_body(type, kind);
  o << exdent << "}" << std::endl << std::endl;
  if (with_typecode) emit_marshaller_typecode(type, c, anonymous);
  o << "}  // namespace" << std::endl << std::endl;

  o << (anonymous ? "__attribute__((weak)) " : "") << "CORBA::StaticTypeInfo *" << p << ";" << std::endl << std::endl;
  o.switchStream(1);
  if (anonymous) o << "if (!" << p << ")" << std::endl << "  ";
  o << p << " = new " << c << ";" << std::endl;
  o.switchStream(0);
}

void CodeGenCPPStub::emit_marshaller_class(CORBA::IRObject_ptr type, MarshalKind kind, const std::string& c,
                                           bool with_typecode) {
  const bool reference = holds_reference(kind);
  const bool value = holds_value(kind);
  std::string typedef_line;
  if (kind == MarshalKind::array) {
    ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(type);
    ObjVar<CORBA::IDLType> element = array->element_type_def();
    typedef_line = "typedef " + *spelled(element.in(), Role::managed) + " _ZORV_T" + array_suffix(element.in()) + ";";
  } else {
    typedef_line = "typedef " + marshalled_type(type, kind) + " _ZORV_T;";
  }

  o << "class " << c << " : public CORBA::StaticTypeInfo {" << std::endl << indent;
  if (params.vc_sequence_workaround) o << exdent << "public:" << std::endl << indent;
  o << typedef_line << std::endl;
  o << exdent << "public:" << std::endl << indent;
  if (kind == MarshalKind::structure) {
    print({}, R"(
      template <class Decoder> static CORBA::Boolean get( Decoder &dc, _ZORV_T &v );
      template <class Encoder> static void put( Encoder &ec, _ZORV_T &v );
    )");
  }
  o << "CORBA::StaticValueType create() const override;" << std::endl
    << "void assign( CORBA::StaticValueType dst, const void* src ) const override;" << std::endl
    << "void free( CORBA::StaticValueType v ) const override;" << std::endl;
  if (reference || value) o << "void release( CORBA::StaticValueType v ) const override;" << std::endl;
  o << "CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;" << std::endl
    << "void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;" << std::endl;
  if (kind == MarshalKind::structure) {
    print({}, R"(
      void marshal_each( CORBA::DataEncoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
      CORBA::Boolean demarshal_each( CORBA::DataDecoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
    )");
  }
  if (with_typecode) o << "CORBA::TypeCode_ptr typecode() override;" << std::endl;
  o << exdent << "};" << std::endl << std::endl;
}

void CodeGenCPPStub::emit_marshaller_typecode(CORBA::IRObject_ptr type, const std::string& c, bool anonymous) {
  o << "CORBA::TypeCode_ptr " << c << "::typecode()" << std::endl << "{" << std::endl << indent;
  if (anonymous) {
    // Built once, on first use, by whichever thread asks first.
    ObjVar<CORBA::IDLType> idl_type = CORBA::IDLType::_narrow(type);
    CORBA::TypeCode_var tc = idl_type->type();
    o << "static CORBA::TypeCode_ptr const _tc = (new CORBA::TypeCode (" << std::endl
      << indent << type_code_literal(tc.in(), c) << "))->mk_constant();" << std::endl
      << exdent << "return _tc;" << std::endl;
  } else {
    o << "return " << type_code_name(type) << ";" << std::endl;
  }
  o << exdent << "}" << std::endl << std::endl;
}

bool CodeGenCPPStub::has_typecode_member(CORBA::IRObject_ptr type, MarshalKind kind) {
  if (kind != MarshalKind::structure && kind != MarshalKind::union_type && kind != MarshalKind::sequence) return true;
  ObjVar<CORBA::IDLType> idl_type = CORBA::IDLType::_narrow(type);
  CORBA::TypeCode_var tc = idl_type->type();
  if (kind == MarshalKind::sequence) return !tc->unalias()->is_recursive_seq();
  // A struct or union that refers to an enclosing type has no TypeCode of its own.
  return tc->is_freestanding();
}

// create, assign, free and release.
void CodeGenCPPStub::emit_value_members(CORBA::IRObject_ptr type, MarshalKind kind, const std::string& c) {
  const bool reference = holds_reference(kind);
  const bool value = holds_value(kind);
  std::string create = "new _ZORV_T()";
  if (kind == MarshalKind::array) {
    ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(type);
    create = "new _ZORV_T[ " + std::to_string(array->length()) + " ]()";
  } else if (reference || value) {
    create = "new _ZORV_T( 0 )";
  }
  print({{"C", c}, {"NEW", create}}, R"(
    CORBA::StaticValueType $C$::create() const
    {
      return (CORBA::StaticValueType) $NEW$;
    }

    void $C$::assign( CORBA::StaticValueType d, const void* s ) const
    {
  )");
  o << indent;
  emit_value_assign_body(type, kind);
  o << exdent << "}" << std::endl << std::endl;

  o << "void " << c << "::free( CORBA::StaticValueType v ) const" << std::endl << "{" << std::endl << indent;
  if (kind == MarshalKind::array) {
    o << "delete[] (_ZORV_T *) v;" << std::endl;
  } else if (reference || value) {
    print({{"DROP", reference ? "CORBA::release" : "CORBA::remove_ref"}}, R"(
      if (!v)
        return;
      $DROP$( *(_ZORV_T *) v );
      delete (_ZORV_T*) v;
    )");
  } else {
    o << "delete (_ZORV_T*) v;" << std::endl;
  }
  o << exdent << "}" << std::endl << std::endl;

  if (reference || value) {
    print({{"C", c}, {"DROP", reference ? "CORBA::release" : "CORBA::remove_ref"}}, R"(
      void $C$::release( CORBA::StaticValueType v ) const
      {
        $DROP$( *(_ZORV_T *) v );
        *(_ZORV_T *) v = 0;
      }

    )");
  }
}

// The body of assign: one flat run of elements for an array, a new reference for a reference or a value, a copy
// for everything else.
void CodeGenCPPStub::emit_value_assign_body(CORBA::IRObject_ptr type, MarshalKind kind) {
  const bool reference = holds_reference(kind);
  const bool value = holds_value(kind);
  if (kind == MarshalKind::array) {
    // One flat run of the innermost elements, whatever the dimensions.
    ObjVar<CORBA::IDLType> idl_type = CORBA::IDLType::_narrow(type);
    CORBA::TypeCode_var tc = idl_type->type();
    print({{"N", std::to_string(array_element_count(tc.in()))}, {"Y", array_innermost_type(idl_type.in())}}, R"(
      for( int i = 0; i < $N$; i++ )
        (($Y$ *) d)[ i ] = ((const $Y$ *) s)[ i ];
    )");
  } else if (value) {
    // The source gains its reference before the target's old one goes, so that d may equal s.
    print({}, R"(
      _ZORV_T old = *(_ZORV_T*) d;
      CORBA::add_ref( *(_ZORV_T const*) s );
      *(_ZORV_T*) d = *(_ZORV_T const*) s;
      CORBA::remove_ref( old );
    )");
  } else if (reference) {
    ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
    print({{"G", type_name(named.in())}}, R"(
      _ZORV_T old = *(_ZORV_T*) d;
      *(_ZORV_T*) d = $G$::_duplicate( *(_ZORV_T const*) s );
      CORBA::release( old );
    )");
  } else {
    o << "*(_ZORV_T*) d = *(const _ZORV_T*) s;" << std::endl;
  }
}
