// IDL typedefs: the new name of the aliased type and the names of its holders; for arrays the slice, the holders and
// the functions that allocate, copy and free them; the TypeCode constant. An alias has no marshaller of its own:
// code that marshals it uses that of the type it resolves to, and only an array's _forany gets Any operators.
#include <zorv/base/assert.h>

#include "backend/cpp/code_gen_cpp_common.h"
#include "backend/cpp/code_gen_cpp_stub.h"
#include "syntax/idl_param.h"

namespace {

// The absolute name over which a typedef of a reference or value names the aliased type's holders.
std::string holder_base(CORBA::IDLType_ptr original, bool abstract_base) {
  if (CodeGenCPPUtil::is_primitive(original, CORBA::pk_value_base)) return "CORBA::ValueBase";
  if (abstract_base) return "CORBA::AbstractBase";
  ObjVar<CORBA::Contained> named = CORBA::Contained::_narrow(original);
  if (CORBA::is_nil(named.in())) return "CORBA::Object";
  CORBA::String_var absolute = named->absolute_name();
  return CodeGenCPPUtil::ID(absolute.in());
}

// The array definition an alias of an array names directly; nil when it names another alias.
ObjVar<CORBA::ArrayDef> direct_array(CORBA::IDLType_ptr original) { return CORBA::ArrayDef::_narrow(original); }

}  // namespace

void CodeGenCPPCommon::emit_Alias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  ObjVar<CORBA::IDLType> original = a->original_type_def();
  ZORV_ASSERT(!CORBA::is_nil(original.in()));
  // What the alias finally stands for decides its holders. It is found once: the chain of aliases before it may be
  // long, and each test would walk it again.
  CORBA::TypeCode_var tc = CORBA::TypeCode::_duplicate(CORBA::TypeCode_var(original->type())->unalias());
  CORBA::String_var simple = a->name();
  const std::string name = ID(simple.in());
  const bool abstract_base = tc->is_native() && is_abstract_base(original.in());

  if (tc->is_string() || tc->is_wstring()) {
    const bool wide = tc->is_wstring();
    print({{"C", wide ? "CORBA::WChar*" : "char*"}, {"H", wide ? "CORBA::WString" : "CORBA::String"}, {"N", name}},
          R"(
      typedef $C$ $N$;
      typedef $H$_var $N$_var;
      typedef $H$_out $N$_out;

    )");
  } else if (tc->is_type_code()) {
    print({{"N", name}}, R"(
      typedef CORBA::TypeCode $N$;
      typedef CORBA::TypeCode_ptr $N$_ptr;
      typedef CORBA::TypeCode_var $N$_var;
      typedef CORBA::TypeCode_out $N$_out;
    )");
  } else if (tc->is_objref() || tc->is_valuetype() || abstract_base) {
    // References of every kind, values and value boxes: the aliased type's five names under the new name. Values
    // and boxes, ValueBase and the standard boxes among them, are held by plain pointers, and not every reference
    // type has a Ref name, so both are spelled out.
    const std::string base = holder_base(original.in(), abstract_base);
    const std::string pointer = tc->is_valuetype() ? base + "*" : base + "_ptr";
    print({{"G", base}, {"P", pointer}, {"N", name}}, R"(
      typedef $G$ $N$;
      typedef $P$ $N$_ptr;
      typedef $N$_ptr $N$Ref;
      typedef $G$_var $N$_var;
      typedef $G$_out $N$_out;

    )");
  } else if (tc->is_array()) {
    emit_array_alias(a, original.in());
  } else {
    const auto type = spelled(original.in(), Role::managed);
    if (!type) return;
    o << "typedef " << *type << " " << name << ";" << std::endl;
    if (tc->is_sequence()) {
      print({{"T", *type}, {"N", name}}, R"(
        typedef TSeqVar< $T$ > $N$_var;
        typedef TSeqOut< $T$ > $N$_out;

      )");
    } else if (tc->is_base_type() || tc->is_enum()) {
      o << "typedef " << name << "& " << name << "_out;" << std::endl;
    } else if (tc->is_native()) {
      // A native is the application's own type, which has an out form but no holder.
      o << "typedef " << *type << "_out " << name << "_out;" << std::endl << std::endl;
    } else {
      print({{"T", *type}, {"N", name}}, R"(
        typedef $T$_var $N$_var;
        typedef $T$_out $N$_out;

      )");
    }
  }
  emit_type_code_decl(a, name);
}

void CodeGenCPPCommon::emit_array_alias(CORBA::AliasDef_ptr a, CORBA::IDLType_ptr original) {
  CORBA::TypeCode_var tc = original->type();
  CORBA::String_var simple = a->name();
  const std::string name = ID(simple.in());
  const std::string element = array_innermost_type(original);
  const std::string count = std::to_string(array_element_count(tc.in()));
  const Holes holes = {{"N", name}, {"E", element}, {"n", count}};
  ObjVar<CORBA::ArrayDef> array = direct_array(original);
  if (CORBA::is_nil(array.in())) {
    // An alias of an array typedef: the earlier typedef's names, and functions of this name.
    ObjVar<CORBA::Contained> earlier = CORBA::Contained::_narrow(original);
    print({{"N", name}, {"T", type_name(earlier.in())}}, R"(
      typedef $T$ $N$;
      typedef $T$_slice $N$_slice;
      typedef $T$_var $N$_var;
      typedef $T$_out $N$_out;
      typedef $T$_forany $N$_forany;
    )");
  } else {
    const bool variable = tc->is_variable();
    const std::string kind = variable ? "Var" : "Fix";
    const std::string out =
        variable ? "typedef ArrayVarOut < $E$,$N$_slice,$N$,$n$ > $N$_out;" : "typedef $N$ $N$_out;";
    print({{"N", name},
           {"T", array_element_type(original)},
           {"D", array_suffix(original)},
           {"SD", array_slice_suffix(original)},
           {"V", kind},
           {"E", element},
           {"n", count}},
          R"(
      typedef $T$ $N$$D$;
      typedef $T$ $N$_slice$SD$;
      typedef Array$V$Var< $E$,$N$_slice,$N$,$n$ > $N$_var;
    )");
    print(holes, out);
    print({{"N", name}, {"V", kind}, {"E", element}, {"n", count}}, R"(
      enum _dummy_$N$ { _dummy_$N$_0 };
      typedef Array$V$ForAny < $E$,$N$_slice,$N$,$n$,_dummy_$N$> $N$_forany;
    )");
  }
  print(holes, R"(
    #undef ZORV_ARRAY_ARG
    #define ZORV_ARRAY_ARG $E$
    DECLARE_ARRAY_ALLOC($N$,ZORV_ARRAY_ARG,$N$_slice,$n$)
    DECLARE_ARRAY_DUP($N$,ZORV_ARRAY_ARG,$N$_slice,$n$)
    DECLARE_ARRAY_FREE($N$,ZORV_ARRAY_ARG,$N$_slice,$n$)
    DECLARE_ARRAY_COPY($N$,ZORV_ARRAY_ARG,$N$_slice,$n$)
  )");
  if (params.any && !CORBA::is_nil(array.in()) && is_marshallable(a)) {
    CORBA::String_var absolute = a->absolute_name();
    o.switchStream(1);
    print({{"EP", params.export_prefix}, {"A", ID(absolute.in())}}, R"(
      $EP$void operator<<=( CORBA::Any &_a, const $A$_forany &_s );
      $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $A$_forany &_s );

    )");
    o.switchStream(0);
  }
}

void CodeGenCPPStub::emit_Alias(CORBA::AliasDef_ptr a) {
  ZORV_ASSERT(a->def_kind() == CORBA::dk_Alias);
  CORBA::TypeCode_var tc = a->type();
  emit_type_code_def(a, tc.in());
  o << std::endl;
  ObjVar<CORBA::IDLType> original = a->original_type_def();
  ObjVar<CORBA::ArrayDef> array = direct_array(original.in());
  if (!params.any || CORBA::is_nil(array.in()) || !is_marshallable(a)) return;
  CORBA::String_var absolute = a->absolute_name();
  print({{"EP", params.export_prefix}, {"T", ID(absolute.in()).substr(2)}, {"M", marshaller_ref(array.in())}}, R"(
    $EP$void operator<<=( CORBA::Any &_a, const $T$_forany &_s )
    {
      // An empty _forany inserts a default array; one that lends an array keeps lending it.
      $T$_var _default;
      const $T$_slice *_v = _s.in();
      if (!_v)
        _v = _default = $T$_alloc();
      CORBA::StaticAny _sa ($M$, _v);
      _a.from_static_any (_sa);
    }

    $EP$CORBA::Boolean operator>>=( const CORBA::Any &_a, $T$_forany &_s )
    {
      $T$_slice *p;
      if (_a.to_static_any ($M$, (void *&)p)) {
        _s = p;
        return TRUE;
      }
      return FALSE;
    }


  )");
}
