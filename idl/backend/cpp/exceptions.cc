// IDL exceptions: a class derived from CORBA::UserException with the members of the IDL exception, a member-wise
// constructor, the operations through which the ORB throws, copies, encodes and recognises it, its holder names (the
// type a handler catches both as the member _catch and as E_catch beside the class), its TypeCode constant, its
// marshaller and its Any operators.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

// Turns each IDL exception into a C++ class and its out-of-class definitions. The common generator
// writes the class, its catch names and TypeCode declaration to stream 0, then the Any and
// marshaller declarations to stream 1. The stub generator defines the same members, and both sides
// take the constructor's parameter list from member_parameters, so the two signatures agree.
// Whether the exception can be marshalled, and the pseudo, any and no_exceptions options, decide
// which operations do real work and which only throw a system exception.
const char* const user_exception = "CORBA::UserException";

}  // namespace

void CodeGenCPPCommon::emit_Exception(CORBA::ExceptionDef_ptr e) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Exception);
  CORBA::String_var simple = e->name();
  const std::string name = ID(simple.in());
  print({{"EP", params.export_prefix}, {"N", name}}, R"(
    struct $EP$$N$ : public CORBA::UserException {
  )");
  o << indent;
  // Types declared inside the exception come first, because its constructor parameters and members
  // may name them.
  emitLocalDecls(e);
  emit_DefaultMembers(name);
  CORBA::StructMemberSeq_var members = e->members();
  // Without members the parameter list would be empty, and this constructor would declare the
  // default constructor a second time.
  if (members->length() > 0) {
    // The parameters name their types absolutely, as the source file's definition does.
    const bool relative = use_rel_names(false);
    const std::string parameters = member_parameters(members.in());
    use_rel_names(relative);
    // Declaring a constructor with parameters suppresses the implicit default one, so N() has to
    // be declared too when HAVE_EXPLICIT_STRUCT_OPS is not defined.
    print({{"N", name}, {"P", parameters}}, R"(
      #ifndef HAVE_EXPLICIT_STRUCT_OPS
      $N$();
      #endif //HAVE_EXPLICIT_STRUCT_OPS
      $N$( $P$ );
    )");
  }
  print({{"N", name}}, R"(

    #ifdef HAVE_STD_EH
    $N$ *operator->() { return this; }
    $N$& operator*() { return *this; }
    operator $N$*() { return this; }
    typedef $N$ _catch;
    #else
    typedef ExceptVar< $N$ > _catch;
    #endif // HAVE_STD_EH

    void _throwit() const override;
    const char *_repoid() const override;
    void _encode( CORBA::DataEncoder &en ) const override;
    void _encode_any( CORBA::Any &a ) const override;
    CORBA::Exception *_clone() const override;
    static $N$ *_downcast( CORBA::Exception *ex );
    static const $N$ *_downcast( const CORBA::Exception *ex );
  )");
  for (CORBA::ULong i = 0; i < members->length(); ++i) {
    // A member whose type has no C++ declaration yields no value here and is left out of the
    // class.
    if (const auto declaration = member_declaration(members[i].type_def.in(), ID(members[i].name.in())))
      o << *declaration << ";" << std::endl;
  }
  o << exdent;
  print({{"N", name}}, R"(
    };

    #ifdef HAVE_STD_EH
    typedef $N$ $N$_catch;
    #else
    typedef ExceptVar< $N$ > $N$_var;
    typedef TVarOut< $N$ > $N$_out;
    typedef $N$_var $N$_catch;
    #endif // HAVE_STD_EH

  )");
  emit_type_code_decl(e, name);
  // An exception that cannot be marshalled still has its class and TypeCode, but neither Any
  // operators nor a marshaller.
  if (!is_marshallable(e)) return;
  CORBA::String_var absolute = e->absolute_name();
  o.switchStream(1);
  if (params.any) emit_any_declarations(ID(absolute.in()));
  // This must stay the same condition as in the stub generator's emit_Exception, or a marshaller
  // would be declared without a definition or defined without a declaration.
  if (!params.pseudo || params.any) emit_marshal_prototype(e);
  o.switchStream(0);
}

// Parameters are named by position, _m0, _m1 and so on, and emit_member_constructor rebuilds the
// same names from the index when it writes the body. An array's dimensions follow the parameter
// name, hence the suffix.
std::string CodeGenCPPUtil::member_parameters(const CORBA::StructMemberSeq& members) {
  std::string parameters;
  for (CORBA::ULong i = 0; i < members.length(); ++i) {
    CORBA::IDLType_ptr type = members[i].type_def.in();
    const auto spelling = spelled(type, Role::in);
    if (!spelling) continue;
    if (i > 0) parameters += ", ";
    parameters += *spelling + " _m" + std::to_string(i) + array_suffix(type);
  }
  return parameters;
}

void CodeGenCPPStub::emit_Exception(CORBA::ExceptionDef_ptr e) {
  ZORV_ASSERT(e->def_kind() == CORBA::dk_Exception);
  CORBA::String_var simple = e->name();
  CORBA::String_var absolute = e->absolute_name();
  const std::string name = ID(simple.in());
  const std::string qualified = ID(absolute.in()).substr(2);
  // The enclosing scope is what remains after cutting the simple name off the end: "M::E" with
  // name "E" leaves "M::", and a top-level "E" leaves an empty string.
  const std::string scope = qualified.substr(0, qualified.size() - name.size());
  emit_container(e);
  CORBA::TypeCode_var tc = e->type();
  emit_type_code_def(e, tc.in());
  o << std::endl;
  CORBA::StructMemberSeq_var members = e->members();
  emit_StructDefaultMembers(name, scope, members.in(), user_exception);
  if (members->length() > 0) emit_member_constructor(qualified, name, members.in());

  const bool marshallable = is_marshallable(e);
  if (marshallable && (!params.pseudo || params.any)) emit_marshaller(e);
  if (marshallable && params.any) emit_any_operators(qualified, marshaller_ref(e));
  emit_exception_operations(e, qualified, name, marshallable);
}

// Writes the default constructor and the member-wise one. The body copies each argument in the way
// its type needs, because arrays cannot be assigned in C++ and reference-counted members must own
// a reference separate from the caller's.
void CodeGenCPPStub::emit_member_constructor(const std::string& qualified, const std::string& name,
                                             const CORBA::StructMemberSeq& members) {
  print({{"Q", qualified}, {"N", name}, {"P", member_parameters(members)}}, R"(
    #ifndef HAVE_EXPLICIT_STRUCT_OPS
    $Q$::$N$()
    {
    }
    #endif

    $Q$::$N$( $P$ )
    {
  )");
  o << indent;
  for (CORBA::ULong i = 0; i < members.length(); ++i) {
    CORBA::IDLType_ptr type = members[i].type_def.in();
    CORBA::TypeCode_ptr tc = members[i].type.in();
    const std::string member = ID(members[i].name.in());
    const std::string argument = "_m" + std::to_string(i);
    if (tc->is_array()) {
      emit_assignment(member, argument, type);
    } else if (tc->is_objref() || is_abstract_base(type)) {
      // The holder takes a reference of its own; the caller keeps the argument's.
      std::string holder = "CORBA::AbstractBase";
      // CORBA::Object is a built-in type and is chosen by its TypeCode; a declared interface is a
      // Contained and gives its own name. What is neither keeps the AbstractBase set above.
      if (tc->is_object()) {
        holder = "CORBA::Object";
      } else if (ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type); !CORBA::is_nil(named.in())) {
        holder = type_name(named.in());
      }
      o << member << " = " << holder << "::_duplicate( " << argument << " );" << std::endl;
    } else if (tc->is_type_code()) {
      o << member << " = CORBA::TypeCode::_duplicate( " << argument << " );" << std::endl;
    } else if (tc->is_valuetype()) {
      // The reference is added before the pointer is stored, so the member and the caller each
      // hold one.
      o << "CORBA::add_ref( " << argument << " );" << std::endl << member << " = " << argument << ";" << std::endl;
    } else {
      o << member << " = " << argument << ";" << std::endl;
    }
  }
  o << exdent << "}" << std::endl << std::endl;
}

// Writes the virtual operations and the two _downcast functions. The repository id is rendered
// once as a C++ constant and used both for _repoid and for the comparisons, so the strings always
// match.
void CodeGenCPPStub::emit_exception_operations(CORBA::ExceptionDef_ptr e, const std::string& qualified,
                                               const std::string& name, bool marshallable) {
  CORBA::String_var id = e->id();
  CORBA::Any id_value;
  id_value <<= id.in();
  const std::string repoid = const_value(id_value);
  emit_exception_throwit(qualified, name);
  print({{"Q", qualified}, {"R", repoid}}, R"(
    const char *$Q$::_repoid() const
    {
      return $R$;
    }

  )");
  emit_exception_encoders(e, qualified, marshallable);
  // _downcast compares repository ids and so needs no RTTI. It accepts only this exact exception
  // and returns nullptr for a null pointer or another id. _clone returns a new copy, which the
  // caller owns.
  print({{"Q", qualified}, {"N", name}, {"R", repoid}}, R"(
    CORBA::Exception *$Q$::_clone() const
    {
      return new $N$( *this );
    }

    $Q$ *$Q$::_downcast( CORBA::Exception *_ex )
    {
      if( _ex && !strcmp( _ex->_repoid(), $R$ ) )
        return ($N$ *) _ex;
      return nullptr;
    }

    const $Q$ *$Q$::_downcast( const CORBA::Exception *_ex )
    {
      if( _ex && !strcmp( _ex->_repoid(), $R$ ) )
        return (const $N$ *) _ex;
      return nullptr;
    }

  )");
}

// With no_exceptions the generated body can only report the failure through _throw_failed.
// Otherwise the choice is left to the macros in force when the generated code is compiled. Without
// HAVE_STD_EH the thrown object is an E_var holding a clone, because that is the type E_catch
// names there.
void CodeGenCPPStub::emit_exception_throwit(const std::string& qualified, const std::string& name) {
  if (params.no_exceptions) {
    print({{"Q", qualified}}, R"(
      void $Q$::_throwit() const
      {
        CORBA::Exception::_throw_failed( _clone() );
      }

    )");
  } else {
    print({{"Q", qualified}, {"N", name}}, R"(
      void $Q$::_throwit() const
      {
        #ifdef HAVE_EXCEPTIONS
        #ifdef HAVE_STD_EH
        throw *this;
        #else
        throw $N$_var( ($Q$*)_clone() );
        #endif
        #else
        CORBA::Exception::_throw_failed( _clone() );
        #endif
      }

    )");
  }
}

// The two encoders are decided separately. With pseudo and any both set, _encode throws MARSHAL
// while _encode_any still works through the Any operator.
void CodeGenCPPStub::emit_exception_encoders(CORBA::ExceptionDef_ptr e, const std::string& qualified,
                                             bool marshallable) {
  // An exception without a wire form, or built without --any, refuses to be encoded with a system exception that
  // the caller can handle, rather than ending the process.
  if (marshallable && !params.pseudo) {
    // The marshaller takes an untyped, non-const pointer, so the cast also drops the const that
    // this has in a const member.
    print({{"Q", qualified}, {"M", marshaller_ref(e)}}, R"(
      void $Q$::_encode( CORBA::DataEncoder &_en ) const
      {
        $M$->marshal( _en, (void*) this );
      }

    )");
  } else {
    print({{"Q", qualified}}, R"(
      void $Q$::_encode( CORBA::DataEncoder & ) const
      {
        zorv_throw( CORBA::MARSHAL( 0, CORBA::COMPLETED_NO ) );
      }

    )");
  }
  if (marshallable && params.any) {
    // This relies on the operator<<= that emit_any_operators writes under the same condition.
    print({{"Q", qualified}}, R"(
      void $Q$::_encode_any( CORBA::Any &_a ) const
      {
        _a <<= *this;
      }

    )");
  } else {
    print({{"Q", qualified}}, R"(
      void $Q$::_encode_any( CORBA::Any & ) const
      {
        // use --any to make this work!
        zorv_throw( CORBA::NO_IMPLEMENT( 0, CORBA::COMPLETED_NO ) );
      }

    )");
  }
}
