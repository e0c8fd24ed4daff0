// The demarshal and marshal bodies of the generated static marshallers, by kind of type. A demarshal body trusts
// nothing it reads: every decoder call that fails makes it answer FALSE at once, a sequence grows only as its
// elements arrive (or, for a block of basic values, only when the unread octets can hold them) and never beyond its
// bound, and a sequence counts one level of nesting in the decoder, so that a peer cannot make a recursive type
// recurse without limit.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"
#include "backend/cpp/marshal_kind.h"
#include "syntax/idl_param.h"

namespace {

// The fewest octets that one element of a block kind takes on the wire, where that is more than the one octet that
// the decoder's sequence count already allows for.
unsigned wire_size(const std::string& block) {
  if (block == "shorts" || block == "ushorts") return 2;
  if (block == "longs" || block == "ulongs" || block == "floats") return 4;
  if (block == "doubles" || block == "longlongs" || block == "ulonglongs") return 8;
  if (block == "longdoubles") return 16;
  return 1;
}

std::optional<std::string> block_of(CORBA::IDLType_ptr element) {
  CORBA::TypeCode_var tc = element->type();
  return CodeGenCPPUtil::block_transfer(tc.in());
}

// Whether the elements are structs, whose marshaller moves a run of them in one call.
bool is_struct(CORBA::IDLType_ptr element) {
  CORBA::TypeCode_var tc = element->type();
  return tc->unalias()->kind() == CORBA::tk_struct;
}

// Whether an exception has members: without any, its marshaller reads and writes nothing of the value.
bool has_members(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::ExceptionDef> e = CORBA::ExceptionDef::_narrow(type);
  CORBA::StructMemberSeq_var members = e->members();
  return members->length() > 0;
}

// The encoder and decoder operations of a basic type, the ones its library marshaller calls, and the fewest octets
// a value takes on the wire (a wide character one, its length octet); nothing for any other kind.
struct BasicOperation {
  const char* name;
  unsigned least_size;
};
std::optional<BasicOperation> basic_operation(CORBA::TCKind kind) {
  switch (kind) {
    case CORBA::tk_short:
      return BasicOperation{"short", 2};
    case CORBA::tk_ushort:
      return BasicOperation{"ushort", 2};
    case CORBA::tk_long:
      return BasicOperation{"long", 4};
    case CORBA::tk_ulong:
      return BasicOperation{"ulong", 4};
    case CORBA::tk_longlong:
      return BasicOperation{"longlong", 8};
    case CORBA::tk_ulonglong:
      return BasicOperation{"ulonglong", 8};
    case CORBA::tk_float:
      return BasicOperation{"float", 4};
    case CORBA::tk_double:
      return BasicOperation{"double", 8};
    case CORBA::tk_longdouble:
      return BasicOperation{"longdouble", 16};
    case CORBA::tk_boolean:
      return BasicOperation{"boolean", 1};
    case CORBA::tk_char:
      return BasicOperation{"char", 1};
    case CORBA::tk_wchar:
      return BasicOperation{"wchar", 1};
    case CORBA::tk_octet:
      return BasicOperation{"octet", 1};
    default:
      return std::nullopt;
  }
}

// The condition (demarshal) or statement that moves member of the struct v straight through the decoder or encoder,
// with the very operations that the member type's own marshaller calls: the basic types, strings, bounded or not,
// and enumerations. Nothing for the other types, which only their marshallers move.
std::optional<std::string> direct_member(CORBA::IDLType_ptr type, const std::string& member, bool demarshal) {
  CORBA::TypeCode_var tc = type->type();
  const CORBA::TCKind kind = tc->unalias()->kind();
  const std::string m = "v." + member;
  if (const auto basic = basic_operation(kind)) {
    const std::string name = basic->name;
    return demarshal ? "dc.get_" + name + "( " + m + " )" : "ec.put_" + name + "( " + m + " );";
  }
  switch (kind) {
    case CORBA::tk_string:
    case CORBA::tk_wstring: {
      const std::string name = kind == CORBA::tk_string ? "string" : "wstring";
      if (const CORBA::ULong bound = tc->unalias()->length()) {
        const std::string b = std::to_string(bound);
        return demarshal ? "dc.get_bounded_" + name + "( " + m + "._for_demarshal(), " + b + " )"
                         : "ZORV::put_bounded( ec, " + m + ".in(), " + b + " );";
      }
      return demarshal ? "dc.get_" + name + "( " + m + "._for_demarshal() )"
                       : "ec.put_" + name + "( ZORV::wire_text( " + m + ".in() ) );";
    }
    case CORBA::tk_enum:
      return demarshal ? "ZORV::get_enumeration( dc, " + m + " )" : "ec.enumeration( (CORBA::ULong) " + m + " );";
    default:
      return std::nullopt;
  }
}

// Whether every member of the struct moves straight through the coder, so that a run of such structs can be moved in
// the coder's buffer itself.
bool flat_struct(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::StructDef> s = CORBA::StructDef::_narrow(type);
  CORBA::StructMemberSeq_var members = s->members();
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    if (!direct_member(members[i].type_def.in(), "m", true)) return false;
  }
  return true;
}

// The fewest octets that a value of the type takes on the wire when it is made of basic types, strings,
// enumerations and structs of them alone; nothing for a type that holds anything else.
std::optional<unsigned> least_flat_size(CORBA::TypeCode_ptr type) {
  CORBA::TypeCode_ptr tc = type->unalias();
  const CORBA::TCKind kind = tc->kind();
  if (const auto basic = basic_operation(kind)) return basic->least_size;
  switch (kind) {
    case CORBA::tk_string:
      return 5;
    case CORBA::tk_wstring:
    case CORBA::tk_enum:
      return 4;
    case CORBA::tk_struct: {
      unsigned size = 0;
      for (CORBA::ULong i = 0; i < tc->member_count(); ++i) {
        CORBA::TypeCode_var member = tc->member_type(i);
        const auto least = least_flat_size(member.in());
        if (!least) return std::nullopt;
        size += *least;
      }
      return size;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

MarshalKind marshal_kind(CORBA::IRObject_ptr type) {
  switch (type->def_kind()) {
    case CORBA::dk_Struct:
      return MarshalKind::structure;
    case CORBA::dk_Exception:
      return MarshalKind::exception;
    case CORBA::dk_Union:
      return MarshalKind::union_type;
    case CORBA::dk_Enum:
      return MarshalKind::enumeration;
    case CORBA::dk_Interface:
      return MarshalKind::interface;
    case CORBA::dk_AbstractInterface:
      return MarshalKind::abstract_interface;
    case CORBA::dk_Sequence:
      return MarshalKind::sequence;
    case CORBA::dk_Array:
      return MarshalKind::array;
    case CORBA::dk_Fixed:
      return MarshalKind::fixed;
    case CORBA::dk_Value:
    case CORBA::dk_Event:
      return MarshalKind::value;
    case CORBA::dk_ValueBox:
      return MarshalKind::value_box;
    default:
      ZORV_UNREACHABLE();
  }
}

void CodeGenCPPStub::emit_member_chain(CORBA::IRObject_ptr type, bool demarshal, bool direct) {
  CORBA::StructMemberSeq_var members;
  if (ObjVar<CORBA::StructDef> s = CORBA::StructDef::_narrow(type); !CORBA::is_nil(s.in())) {
    members = s->members();
  } else {
    ObjVar<CORBA::ExceptionDef> e = CORBA::ExceptionDef::_narrow(type);
    ZORV_ASSERT(!CORBA::is_nil(e.in()));
    members = e->members();
  }
  const std::string value = direct ? "&v." : "&((_ZORV_T*)v)->";
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    CORBA::IDLType_ptr member = members[i].type_def.in();
    const std::string name = ID(members[i].name.in());
    if (const auto operation = direct ? direct_member(member, name, demarshal) : std::nullopt) {
      o << *operation << (demarshal ? " &&" : "") << std::endl;
      continue;
    }
    o << marshaller_ref(member) << (demarshal ? "->demarshal( dc, " : "->marshal( ec, ") << value << name
      << marshaller_suffix(member, demarshal) << (demarshal ? " ) &&" : " );") << std::endl;
  }
}

// A struct reads and writes its members through a template: instantiated with the CDR encoder and decoder, whose
// basic operations are inline, it moves every member of a basic type, string and enumeration without a virtual call
// and with no marshaller between; with the abstract encoder and decoder, it serves any other encoding.
void CodeGenCPPStub::emit_struct_members(CORBA::IRObject_ptr type, const std::string& marshaller_class) {
  print({{"C", marshaller_class}}, R"(
    template <class Decoder>
    CORBA::Boolean $C$::get( Decoder &dc, _ZORV_T &v )
    {
      return
        dc.struct_begin() &&
  )");
  o << indent << indent;
  emit_member_chain(type, true, true);
  o << "dc.struct_end();" << std::endl << exdent << exdent << "}" << std::endl << std::endl;
  print({{"C", marshaller_class}}, R"(
    template <class Encoder>
    void $C$::put( Encoder &ec, _ZORV_T &v )
    {
      ec.struct_begin();
  )");
  o << indent;
  emit_member_chain(type, false, true);
  o << "ec.struct_end();" << std::endl << exdent << "}" << std::endl << std::endl;
  const std::string run = flat_struct(type) ? "flat_run" : "run";
  print({{"C", marshaller_class}, {"R", run}}, R"(
    void $C$::marshal_each( CORBA::DataEncoder &ec, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
    {
      ZORV::put_$R$<$C$>( ec, (_ZORV_T *) v, n );
    }

    CORBA::Boolean $C$::demarshal_each( CORBA::DataDecoder &dc, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
    {
      return ZORV::get_$R$<$C$>( dc, (_ZORV_T *) v, n );
    }

  )");
}

void CodeGenCPPStub::emit_demarshal_body(CORBA::IRObject_ptr type, MarshalKind kind) {
  switch (kind) {
    case MarshalKind::structure:
      print({}, R"(
        if( ZORV::CDRDecoder *cdr = dc.cdr() )
          return get( *cdr, *(_ZORV_T *) v );
        return get( dc, *(_ZORV_T *) v );
      )");
      return;
    case MarshalKind::exception:
      return emit_exception_body(type, true);
    case MarshalKind::union_type:
      return emit_union_cases(type, true);
    case MarshalKind::enumeration:
      print({}, R"(
        CORBA::ULong ul;
        if( !dc.enumeration( ul ) )
          return FALSE;
        *(_ZORV_T*) v = (_ZORV_T) ul;
        return TRUE;
      )");
      return;
    case MarshalKind::interface:
      return emit_interface_demarshal(type);
    case MarshalKind::abstract_interface:
      return emit_abstract_interface_demarshal(type);
    case MarshalKind::sequence:
      return emit_sequence_demarshal(type);
    case MarshalKind::array:
      return emit_array_body(type, true);
    case MarshalKind::fixed:
      return emit_fixed_body(type, true);
    case MarshalKind::value:
    case MarshalKind::value_box:
      return emit_value_demarshal(type, kind == MarshalKind::value_box);
  }
}

// An exception's members between its begin, which carries the repository id, and its end.
void CodeGenCPPStub::emit_exception_body(CORBA::IRObject_ptr type, bool demarshal) {
  if (!has_members(type)) o << "(void) v;" << std::endl;
  if (demarshal) {
    o << "std::string repoid;" << std::endl << "return" << std::endl << indent << "dc.except_begin( repoid ) &&";
    o << std::endl;
    emit_member_chain(type, true, false);
    o << "dc.except_end();" << std::endl << exdent;
    return;
  }
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  CORBA::String_var id = named->id();
  o << "ec.except_begin( \"" << id.in() << "\" );" << std::endl;
  emit_member_chain(type, false, false);
  o << "ec.except_end();" << std::endl;
}

// An array's elements in one block when the encoder has one for their kind, else one by one.
void CodeGenCPPStub::emit_array_body(CORBA::IRObject_ptr type, bool demarshal) {
  ObjVar<CORBA::ArrayDef> array = CORBA::ArrayDef::_narrow(type);
  ObjVar<CORBA::IDLType> element = array->element_type_def();
  const std::string length = std::to_string(array->length());
  const auto block = block_of(element.in());
  if (!demarshal) {
    o << "ec.arr_begin();" << std::endl;
    if (block) {
      o << "ec.put_" << *block << " (&((_ZORV_T *)v)[0], " << length << ");" << std::endl;
    } else {
      print({{"L", length}, {"M", marshaller_ref(element.in())}, {"S", marshaller_suffix(element.in(), false)}}, R"(
        for( CORBA::ULong i = 0; i < $L$; i++ )
          $M$->marshal( ec, &((_ZORV_T*)v)[i]$S$ );
      )");
    }
    o << "ec.arr_end();" << std::endl;
    return;
  }
  o << "if( !dc.arr_begin() )" << std::endl << "  return FALSE;" << std::endl;
  if (block) {
    print({{"B", *block}, {"L", length}}, R"(
      if (!dc.get_$B$ (&((_ZORV_T *)v)[0], $L$))
        return FALSE;
    )");
  } else {
    print({{"L", length}, {"M", marshaller_ref(element.in())}, {"S", marshaller_suffix(element.in(), true)}}, R"(
      for( CORBA::ULong i = 0; i < $L$; i++ ) {
        if( !$M$->demarshal( dc, &((_ZORV_T*)v)[i]$S$ ) )
          return FALSE;
      }
    )");
  }
  o << "return dc.arr_end();" << std::endl;
}

// A fixed-point value as its digits, with the type's own digits and scale.
void CodeGenCPPStub::emit_fixed_body(CORBA::IRObject_ptr type, bool demarshal) {
  CORBA::TypeCode_var tc = ObjVar<CORBA::IDLType>(CORBA::IDLType::_narrow(type))->type();
  const std::string digits = std::to_string(tc->fixed_digits());
  const std::string scale = std::to_string(tc->fixed_scale());
  print({{"D", digits}, {"S", scale}}, demarshal ? R"(
    FixedBase::FixedValue val;
    if( !dc.get_fixed( val, $D$, $S$ ) )
      return FALSE;
    ((_ZORV_T *) v)->from_digits( val );
    return TRUE;
  )"
                                                 : R"(
    FixedBase::FixedValue_var val = ((_ZORV_T *) v)->to_digits();
    ec.put_fixed( val.in(), $D$, $S$ );
  )");
}

void CodeGenCPPStub::emit_sequence_demarshal(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::SequenceDef> seq = CORBA::SequenceDef::_narrow(type);
  ObjVar<CORBA::IDLType> element = seq->element_type_def();
  CORBA::TypeCode_var element_tc = element->type();
  const auto block = block_of(element.in());
  if (!block) {
    // One level per sequence of composed elements: the only way by which IDL data can contain itself.
    print({}, R"(
      CORBA::DataDecoder::DepthGuard guard( dc );
      if( !guard )
        return FALSE;
    )");
  }
  print({}, R"(
    CORBA::ULong len;
    if( !dc.seq_begin( len ) )
      return FALSE;
  )");
  if (const CORBA::ULong bound = seq->bound()) {
    o << "if( len > " << bound << " )" << std::endl << "  return FALSE;" << std::endl;
  }
  if (block) {
    if (const unsigned size = wire_size(*block); size > 1) {
      o << "if( len > dc.buffer()->length() / " << size << " )" << std::endl << "  return FALSE;" << std::endl;
    }
    print({{"B", *block}}, R"(
      ((_ZORV_T *) v)->length( len );
      if (len > 0) {
        if (!dc.get_$B$ (&(*(_ZORV_T *)v)[0], len))
          return FALSE;
      }
    )");
  } else if (const auto least = least_flat_size(element_tc.in()); least && *least > 1) {
    // Elements of a known least size: a count that the octets which have arrived cannot hold is refused, and the
    // sequence takes its whole length at once.
    print({{"L", std::to_string(*least)}}, R"(
      if( len > dc.buffer()->length() / $L$ )
        return FALSE;
      ((_ZORV_T *) v)->length( len );
    )");
    if (is_struct(element.in())) {
      print({{"M", marshaller_ref(element.in())}}, R"(
        if( len > 0 && !$M$->demarshal_each( dc, &(*(_ZORV_T*)v)[0], len, sizeof( (*(_ZORV_T*)v)[0] ) ) )
          return FALSE;
      )");
    } else {
      print({{"M", marshaller_ref(element.in())}, {"S", marshaller_suffix(element.in(), true)}}, R"(
        for( CORBA::ULong i = 0; i < len; i++ ) {
          if( !$M$->demarshal( dc, &(*(_ZORV_T*)v)[i]$S$ ) )
            return FALSE;
        }
      )");
    }
  } else {
    // The sequence grows as its elements decode, so that a count the data cannot back allocates nothing.
    print({{"M", marshaller_ref(element.in())}, {"S", marshaller_suffix(element.in(), true)}}, R"(
      ((_ZORV_T *) v)->length( 0 );
      for( CORBA::ULong i = 0; i < len; i++ ) {
        ((_ZORV_T *) v)->length( i + 1 );
        if( !$M$->demarshal( dc, &(*(_ZORV_T*)v)[i]$S$ ) )
          return FALSE;
      }
    )");
  }
  o << "return dc.seq_end();" << std::endl;
}

void CodeGenCPPStub::emit_sequence_marshal(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::SequenceDef> seq = CORBA::SequenceDef::_narrow(type);
  ObjVar<CORBA::IDLType> element = seq->element_type_def();
  const auto block = block_of(element.in());
  if (!block) {
    // The level that the reader counts for the sequence: what it would refuse for its depth fails the stream here.
    print({}, R"(
      CORBA::DataEncoder::DepthGuard guard( ec );
      if( !guard )
        return;
    )");
  }
  o << "CORBA::ULong len = ((_ZORV_T *) v)->length();" << std::endl << "ec.seq_begin( len );" << std::endl;
  if (block) {
    print({{"B", *block}}, R"(
      if (len > 0) {
        ec.put_$B$ (&(*(_ZORV_T *)v)[0], len);
      }
    )");
  } else if (is_struct(element.in())) {
    print({{"M", marshaller_ref(element.in())}}, R"(
      if( len > 0 )
        $M$->marshal_each( ec, &(*(_ZORV_T*)v)[0], len, sizeof( (*(_ZORV_T*)v)[0] ) );
    )");
  } else {
    print({{"M", marshaller_ref(element.in())}, {"S", marshaller_suffix(element.in(), false)}}, R"(
      for( CORBA::ULong i = 0; i < len; i++ )
        $M$->marshal( ec, &(*(_ZORV_T*)v)[i]$S$ );
    )");
  }
  o << "ec.seq_end();" << std::endl;
}

// The discriminator first, then only the member that its value selects: none when no label matches.
void CodeGenCPPStub::emit_union_cases(CORBA::IRObject_ptr type, bool demarshal) {
  ObjVar<CORBA::UnionDef> u = CORBA::UnionDef::_narrow(type);
  ZORV_ASSERT(!CORBA::is_nil(u.in()));
  ObjVar<CORBA::IDLType> discriminator = u->discriminator_type_def();
  CORBA::UnionMemberSeq_var entries = u->members();
  const std::string d = marshaller_ref(discriminator.in());
  const std::string ds = marshaller_suffix(discriminator.in(), demarshal);
  if (demarshal) {
    print({{"D", d}, {"S", ds}}, R"(
      if( !dc.union_begin() )
        return FALSE;
      if( !$D$->demarshal( dc, &((_ZORV_T *) v)->_discriminator$S$ ) )
        return FALSE;
    )");
  } else {
    print({{"D", d}, {"S", ds}}, R"(
      ec.union_begin();
      $D$->marshal( ec, &((_ZORV_T *) v)->_discriminator$S$ );
    )");
  }
  o << "switch( ((_ZORV_T *) v)->_discriminator ) {" << std::endl;
  bool has_default = false;
  for (CORBA::ULong i = 0; i < entries->length(); ++i) {
    const CORBA::UnionMember& entry = entries[i];
    CORBA::TypeCode_var label = entry.label.type();
    if (label->kind() == CORBA::tk_octet) {
      o << "default:" << std::endl;
      has_default = true;
    } else {
      o << "case " << union_case_label(discriminator.in(), entry, entries.in()) << ":" << std::endl;
    }
    CORBA::IDLType_ptr member = entry.type_def.in();
    print({{"M", marshaller_ref(member)}, {"N", ID(entry.name.in())}, {"S", marshaller_suffix(member, demarshal)}},
          demarshal ? R"(
      if( !$M$->demarshal( dc, &((_ZORV_T *) v)->_m.$N$$S$ ) )
        return FALSE;
      break;
    )"
                    : R"(
      $M$->marshal( ec, &((_ZORV_T *) v)->_m.$N$$S$ );
      break;
    )");
  }
  if (!has_default) o << "default:" << std::endl << "  break;" << std::endl;
  o << "}" << std::endl << (demarshal ? "return dc.union_end();" : "ec.union_end();") << std::endl;
}

void CodeGenCPPStub::emit_interface_demarshal(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  CORBA::String_var id = named->id();
  const std::string g = type_name(named.in());
  print({}, R"(
    CORBA::Object_ptr obj = 0;
    if (!CORBA::_stc_Object->demarshal(dc, &obj))
      return FALSE;
  )");
  if (params.pseudo) {
    // Without stubs there is nobody to ask, so narrowing sends nothing.
    print({{"G", g}}, R"(
      *(_ZORV_T *) v = $G$::_narrow( obj );
      CORBA::Boolean ret = CORBA::is_nil (obj) || !CORBA::is_nil (*(_ZORV_T *)v);
      CORBA::release (obj);
      return ret;
    )");
    return;
  }
  print({{"G", g}}, R"(
    if (CORBA::is_nil (obj)) {
      *(_ZORV_T *) v = $G$::_nil();
      return TRUE;
    }
  )");
  emit_stub_of_reference(g, id.in());
  print({}, R"(
    CORBA::release (obj);
    return TRUE;
  )");
}

void CodeGenCPPStub::emit_abstract_interface_demarshal(CORBA::IRObject_ptr type) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  CORBA::String_var id = named->id();
  const std::string g = type_name(named.in());
  print({}, R"(
    CORBA::AbstractBase_ptr ab = 0;
    if (!CORBA::AbstractBase::_demarshal (dc, ab)) {
      return FALSE;
    }
  )");
  if (params.pseudo) {
    print({{"G", g}}, R"(
      *(_ZORV_T *) v = $G$::_narrow( ab );
    )");
  } else {
    // An object reference becomes a stub as for a plain interface; a value, or nil, narrows without asking anybody.
    print({}, R"(
      if (CORBA::Object_ptr obj = ab ? ab->_to_object() : 0) {
    )");
    o << indent;
    emit_stub_of_reference(g, id.in());
    o << exdent;
    print({{"G", g}}, R"(
      } else {
        *(_ZORV_T *) v = $G$::_narrow( ab );
      }
    )");
  }
  print({}, R"(
    CORBA::Boolean ret = CORBA::is_nil (ab) || !CORBA::is_nil (*(_ZORV_T *)v);
    CORBA::release (ab);
    return ret;
  )");
}

// The stub of a received reference obj, which is not nil: the sender says what the reference is, and asking the
// server would send a request from the thread that reads replies. A reference that is no such object fails at its
// first call.
void CodeGenCPPStub::emit_stub_of_reference(const std::string& g, const char* id) {
  print({{"G", g}, {"R", id}}, R"(
    if (void *p = obj->_narrow_helper( "$R$" )) {
      *(_ZORV_T *) v = $G$::_duplicate( ($G$_ptr) p );
    } else {
      $G$_stub *stub = new $G$_stub;
      stub->CORBA::Object::operator=( *obj );
      *(_ZORV_T *) v = stub;
    }
  )");
}

void CodeGenCPPStub::emit_value_demarshal(CORBA::IRObject_ptr type, bool box) {
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
  CORBA::String_var id = named->id();
  const std::string g = type_name(named.in());
  if (box) {
    // The box handed in is kept only when the data is a new value of the type; a null value or an indirection
    // hands back another, and the box is dropped.
    print({{"G", g}, {"R", id.in()}}, R"(
      $G$ *box = new $G$;
      CORBA::ValueBase* vb = box;
      const CORBA::Boolean ok = CORBA::ValueBase::_demarshal (dc, vb, "$R$");
      if (vb != box)
        CORBA::remove_ref (box);
      if (!ok)
        return FALSE;
    )");
  } else {
    print({{"R", id.in()}}, R"(
      CORBA::ValueBase* vb = 0;
      if (!CORBA::ValueBase::_demarshal (dc, vb, "$R$")) {
        return FALSE;
      }
    )");
  }
  // The slot takes the value read before it gives back the one it held.
  print({{"G", g}}, R"(
    _ZORV_T old = *(_ZORV_T *)v;
    *(_ZORV_T *)v = $G$::_downcast (vb);
    CORBA::remove_ref (old);
    if (vb && !*(_ZORV_T *)v) {
      CORBA::remove_ref (vb);
      return FALSE;
    }
    return TRUE;
  )");
}

void CodeGenCPPStub::emit_marshal_body(CORBA::IRObject_ptr type, MarshalKind kind) {
  switch (kind) {
    case MarshalKind::structure:
      print({}, R"(
        if( ZORV::CDREncoder *cdr = ec.cdr() )
          put( *cdr, *(_ZORV_T *) v );
        else
          put( ec, *(_ZORV_T *) v );
      )");
      return;
    case MarshalKind::exception:
      return emit_exception_body(type, false);
    case MarshalKind::union_type:
      return emit_union_cases(type, false);
    case MarshalKind::enumeration:
      o << "ec.enumeration( (CORBA::ULong) *(_ZORV_T *) v );" << std::endl;
      return;
    case MarshalKind::interface:
      print({}, R"(
        CORBA::Object_ptr obj = *(_ZORV_T *) v;
        CORBA::_stc_Object->marshal( ec, &obj );
      )");
      return;
    case MarshalKind::abstract_interface:
      o << "CORBA::AbstractBase::_marshal (ec, *(_ZORV_T *)v);" << std::endl;
      return;
    case MarshalKind::sequence:
      return emit_sequence_marshal(type);
    case MarshalKind::array:
      return emit_array_body(type, false);
    case MarshalKind::fixed:
      return emit_fixed_body(type, false);
    case MarshalKind::value:
    case MarshalKind::value_box:
      o << "CORBA::ValueBase::_marshal (ec, *(_ZORV_T *)v);" << std::endl;
      return;
  }
}
