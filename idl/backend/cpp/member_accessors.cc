// The functions that stand for a data member in the C++ mapping: the members of a union, the state members of a
// valuetype and the members of a boxed struct are written through modifiers and read through accessors (and, for
// structured kinds, a reference accessor). One family serves all three; the caller says how the stored member is
// reached and, for unions, which discriminator value a modifier stores first.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_stub.h"

namespace {

// How a member's functions look; chosen on its TypeCode, which the tests read through aliases (but is_alias).
enum class MemberKind {
  string,
  wstring,
  anonymous_array,
  named_array,
  anonymous_sequence,
  object_reference,
  type_code,
  basic,
  valuetype,
  other,
};

MemberKind member_kind(CORBA::IDLType_ptr type) {
  CORBA::TypeCode_var tc = type->type();
  if (tc->is_string()) return MemberKind::string;
  if (tc->is_wstring()) return MemberKind::wstring;
  if (tc->is_array()) return tc->is_alias() ? MemberKind::named_array : MemberKind::anonymous_array;
  if (tc->is_sequence() && !tc->is_alias()) return MemberKind::anonymous_sequence;
  if (tc->is_objref()) return MemberKind::object_reference;
  if (tc->is_type_code()) return MemberKind::type_code;
  if (tc->is_base_type()) return MemberKind::basic;
  if (tc->is_valuetype()) return MemberKind::valuetype;
  return MemberKind::other;
}

}  // namespace

void CodeGenCPPUtil::emit_union_member_decl(CORBA::IDLType_ptr type, const char* name, bool pure) {
  const std::string n = ID(name);
  const std::string v = pure ? "virtual " : "";
  const std::string z = pure ? " = 0" : "";
  const auto in = spelled(type, Role::in);
  const auto result = spelled(type, Role::result);
  const auto managed = spelled(type, Role::managed);
  switch (member_kind(type)) {
    case MemberKind::string:
    case MemberKind::wstring: {
      const bool wide = member_kind(type) == MemberKind::wstring;
      print({{"V", v}, {"Z", z}, {"n", n}, {"C", wide ? "wchar_t" : "char"}, {"H", wide ? "WString" : "String"}}, R"(
        $V$void $n$( $C$ *_p )$Z$;
        $V$void $n$( const $C$ *_p )$Z$;
        $V$void $n$( const CORBA::$H$_var &_p )$Z$;
        $V$const $C$ *$n$() const$Z$;

      )");
      return;
    }
    case MemberKind::anonymous_array: {
      print({{"V", v},
             {"Z", z},
             {"n", n},
             {"E", array_element_type(type)},
             {"SS", array_slice_suffix(type)},
             {"AS", array_suffix(type)}},
            R"(
        typedef $E$ _$n$_slice$SS$;
        $V$void $n$(const $E$ _p$AS$ )$Z$;
        $V$const _$n$_slice* $n$() const$Z$;
        $V$_$n$_slice* $n$()$Z$;

      )");
      return;
    }
    case MemberKind::anonymous_sequence:
      if (!managed) return;
      print({{"V", v}, {"Z", z}, {"n", n}, {"Q", *managed}}, R"(
        typedef $Q$ _$n$_seq;
        $V$void $n$( const _$n$_seq & _p)$Z$;
        $V$const _$n$_seq & $n$() const$Z$;
        $V$_$n$_seq & $n$()$Z$;

      )");
      return;
    case MemberKind::named_array:
    case MemberKind::object_reference:
    case MemberKind::type_code:
    case MemberKind::basic:
    case MemberKind::valuetype: {
      const auto param = member_kind(type) == MemberKind::named_array ? managed ? "const " + *managed : managed : in;
      if (!param || !result) return;
      print({{"V", v}, {"Z", z}, {"n", n}, {"IN", *param}, {"R", *result}}, R"(
        $V$void $n$( $IN$ _p )$Z$;
        $V$$R$ $n$() const$Z$;

      )");
      return;
    }
    case MemberKind::other:
      if (!in || !managed) return;
      print({{"V", v}, {"Z", z}, {"n", n}, {"IN", *in}, {"TN", *managed}}, R"(
        $V$void $n$( $IN$ _p )$Z$;
        $V$const $TN$& $n$() const$Z$;
        $V$$TN$& $n$()$Z$;

      )");
      return;
  }
}

void CodeGenCPPStub::emit_union_member_accessor(const std::string& klass, CORBA::IDLType_ptr type, const char* name,
                                                std::string_view prefix, CORBA::IDLType_ptr discriminator,
                                                const CORBA::UnionMemberSeq* entries, CORBA::ULong index) {
  const MemberFunctions functions = member_functions(klass, type, ID(name), std::string(prefix) + ID(name));
  // Every modifier: the head, the discriminator of its case, the store statement.
  for (const std::string& head : functions.modifiers) {
    o << head << std::endl << "{" << std::endl << indent;
    if (!CORBA::is_nil(discriminator)) {
      ZORV_ASSERT(entries && index < entries->length());
      o << "_discriminator = ";
      emit_union_case_label(discriminator, (*entries)[index], *entries);
      o << ";" << std::endl;
    }
    emit_union_member_assigner(type, name, prefix, "_p");
    o << exdent << "}" << std::endl << std::endl;
  }
  for (const auto& [head, body] : functions.accessors) {
    print({{"HEAD", head}, {"BODY", body}}, R"(
      $HEAD$
      {
        $BODY$
      }

    )");
  }
}

CodeGenCPPStub::MemberFunctions CodeGenCPPStub::member_functions(const std::string& klass, CORBA::IDLType_ptr type,
                                                                 const std::string& n, const std::string& target) {
  const MemberKind kind = member_kind(type);
  const auto in = spelled(type, Role::in);
  const auto result = spelled(type, Role::result);
  const auto managed = spelled(type, Role::managed);
  const std::string at = klass + "::" + n;
  switch (kind) {
    case MemberKind::string:
    case MemberKind::wstring: {
      const std::string c = kind == MemberKind::wstring ? "wchar_t" : "char";
      const std::string holder = kind == MemberKind::wstring ? "CORBA::WString_var" : "CORBA::String_var";
      return {{"void " + at + "( " + c + " *_p )", "void " + at + "( const " + c + " *_p )",
               "void " + at + "( const " + holder + " &_p )"},
              {{"const " + c + " *" + at + "() const", "return " + target + ";"}}};
    }
    case MemberKind::anonymous_array: {
      const std::string slice = klass + "::_" + n + "_slice*";
      return {{"void " + at + "(const " + array_element_type(type) + " _p" + array_suffix(type) + " )"},
              {{"const " + slice + " " + at + "() const", "return " + target + ";"},
               {slice + " " + at + "()", "return " + target + ";"}}};
    }
    case MemberKind::named_array:
    case MemberKind::basic: {
      const auto param = kind == MemberKind::named_array ? managed ? "const " + *managed : managed : in;
      if (!param || !result) return {};
      return {{"void " + at + "( " + *param + " _p )"},
              {{*result + " " + at + "() const", "return (" + *result + ")" + target + ";"}}};
    }
    case MemberKind::anonymous_sequence: {
      if (!managed) return {};
      const std::string seq = klass + "::_" + n + "_seq&";
      return {{"void " + at + "( const " + *managed + "& _p )"},
              {{"const " + seq + " " + at + "() const", "return " + target + ";"},
               {seq + " " + at + "()", "return " + target + ";"}}};
    }
    case MemberKind::object_reference:
    case MemberKind::type_code:
    case MemberKind::valuetype:
      if (!in || !result) return {};
      return {{"void " + at + "( " + *in + " _p )"},
              {{*result + " " + at + "() const", "return " + target + ".in();"}}};
    case MemberKind::other:
      if (!in || !managed) return {};
      return {{"void " + at + "( " + *in + " _p )"},
              {{"const " + *managed + "& " + at + "() const", "return (" + *managed + "&) " + target + ";"},
               {*managed + "& " + at + "()", "return " + target + ";"}}};
  }
  return {};
}

void CodeGenCPPStub::emit_union_member_assigner(CORBA::IDLType_ptr type, const char* name, std::string_view prefix,
                                                std::string_view source) {
  const std::string n = ID(name);
  const std::string x = std::string(prefix) + n;
  const std::string y(source);
  switch (member_kind(type)) {
    case MemberKind::anonymous_array:
    case MemberKind::named_array: {
      // One flat run of the innermost elements, whatever array typedefs the type is made of.
      CORBA::TypeCode_var tc = type->type();
      print({{"E", array_innermost_type(type)},
             {"n", n},
             {"X", x},
             {"Y", y},
             {"COUNT", std::to_string(array_element_count(tc))}},
            R"(
        $E$* _dest_$n$ = ($E$*) $X$;
        $E$* _src_$n$ = ($E$*) $Y$;
        for( int _i_$n$ = 0; _i_$n$ < $COUNT$; _i_$n$++ )
          *_dest_$n$++ = *_src_$n$++;
      )");
      return;
    }
    case MemberKind::object_reference: {
      std::string klass = "CORBA::Object";
      if (!CodeGenCPPUtil::is_primitive(type, CORBA::pk_objref)) {
        ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(type);
        ZORV_ASSERT(!CORBA::is_nil(named.in()));
        CORBA::String_var absolute = named->absolute_name();
        klass = ID(absolute.in());
      }
      o << x << " = " << klass << "::_duplicate( " << y << " );" << std::endl;
      return;
    }
    case MemberKind::type_code:
      o << x << " = CORBA::TypeCode::_duplicate( " << y << " );" << std::endl;
      return;
    case MemberKind::valuetype:
      // The holder keeps one reference whatever it is given, its own value included.
      print({{"X", x}, {"Y", y}}, R"(
        if ( $X$.in() != $Y$ ) {
          CORBA::add_ref ( $Y$ );
          $X$ = $Y$;
        }
      )");
      return;
    case MemberKind::string:
    case MemberKind::wstring:
    case MemberKind::anonymous_sequence:
    case MemberKind::basic:
    case MemberKind::other:
      o << x << " = " << y << ";" << std::endl;
      return;
  }
}
