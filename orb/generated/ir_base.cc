/*
 *  ZORV --- an Open Source CORBA implementation
 *  The C++ mapping of an IDL file.
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

#include <zorv/generated/ir_base.h>
#include <zorv/template_impl.h>


//--------------------------------------------------------
//  Implementation of stubs
//--------------------------------------------------------
namespace CORBA {
CORBA::TypeCodeConst _tc_Identifier(
"010000001500000044000000010000002100000049444c3a6f6d672e6f72"
"672f434f5242412f4964656e7469666965723a312e30000000000b000000"
"4964656e74696669657200001200000000000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_VersionSpec(
"010000001500000044000000010000002200000049444c3a6f6d672e6f72"
"672f434f5242412f56657273696f6e537065633a312e300000000c000000"
"56657273696f6e53706563001200000000000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_RepositoryId(
"010000001500000048000000010000002300000049444c3a6f6d672e6f72"
"672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
"5265706f7369746f72794964000000001200000000000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_DefinitionKind(
"0100000011000000bd020000010000002500000049444c3a6f6d672e6f72"
"672f434f5242412f446566696e6974696f6e4b696e643a312e3000000000"
"0f000000446566696e6974696f6e4b696e6400002500000008000000646b"
"5f6e6f6e650007000000646b5f616c6c00000d000000646b5f4174747269"
"62757465000000000c000000646b5f436f6e7374616e74000d000000646b"
"5f457863657074696f6e000000000d000000646b5f496e74657266616365"
"000000000a000000646b5f4d6f64756c650000000d000000646b5f4f7065"
"726174696f6e000000000b000000646b5f54797065646566000009000000"
"646b5f416c696173000000000a000000646b5f5374727563740000000900"
"0000646b5f556e696f6e0000000008000000646b5f456e756d000d000000"
"646b5f5072696d6974697665000000000a000000646b5f537472696e6700"
"00000c000000646b5f53657175656e63650009000000646b5f4172726179"
"000000000e000000646b5f5265706f7369746f72790000000b000000646b"
"5f57737472696e67000009000000646b5f46697865640000000009000000"
"646b5f56616c7565000000000c000000646b5f56616c7565426f78000f00"
"0000646b5f56616c75654d656d62657200000a000000646b5f4e61746976"
"6500000015000000646b5f4162737472616374496e746572666163650000"
"000012000000646b5f4c6f63616c496e746572666163650000000d000000"
"646b5f436f6d706f6e656e740000000008000000646b5f486f6d65000b00"
"0000646b5f466163746f727900000a000000646b5f46696e646572000000"
"0e000000646b5f5072696d6172794b657900000009000000646b5f456d69"
"7473000000000d000000646b5f5075626c6973686573000000000c000000"
"646b5f436f6e73756d6573000c000000646b5f50726f7669646573000800"
"0000646b5f557365730009000000646b5f4576656e7400");
}

void operator<<=( CORBA::Any &_a, const CORBA::DefinitionKind &_e )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_DefinitionKind, &_e);
  _a.from_static_any (_sa);
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, CORBA::DefinitionKind &_e )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_DefinitionKind, &_e);
  return _a.to_static_any (_sa);
}

namespace {

class _Marshaller_CORBA_DefinitionKind : public CORBA::StaticTypeInfo {
  typedef ::CORBA::DefinitionKind _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_DefinitionKind::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller_CORBA_DefinitionKind::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller_CORBA_DefinitionKind::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

CORBA::Boolean _Marshaller_CORBA_DefinitionKind::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::ULong ul;
  if( !dc.enumeration( ul ) )
    return FALSE;
  *(_ZORV_T*) v = (_ZORV_T) ul;
  return TRUE;
}

void _Marshaller_CORBA_DefinitionKind::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  ec.enumeration( (CORBA::ULong) *(_ZORV_T *) v );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_DefinitionKind::typecode()
{
  return CORBA::_tc_DefinitionKind;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_DefinitionKind;


/*
 * Base interface for class IRObject
 */

CORBA::IRObject::~IRObject()
{
}

void *
CORBA::IRObject::_narrow_helper( const char *_repoid )
{
  if( strcmp( _repoid, "IDL:omg.org/CORBA/IRObject:1.0" ) == 0 )
    return (void *)this;
  return NULL;
}

CORBA::IRObject_ptr
CORBA::IRObject::_narrow( CORBA::Object_ptr _obj )
{
  CORBA::IRObject_ptr _o;
  if( !CORBA::is_nil( _obj ) ) {
    void *_p;
    if( (_p = _obj->_narrow_helper( "IDL:omg.org/CORBA/IRObject:1.0" )))
      return _duplicate( (CORBA::IRObject_ptr) _p );
    if (!strcmp (_obj->_repoid(), "IDL:omg.org/CORBA/IRObject:1.0") || _obj->_is_a_remote ("IDL:omg.org/CORBA/IRObject:1.0")) {
      _o = new CORBA::IRObject_stub;
      _o->CORBA::Object::operator=( *_obj );
      return _o;
    }
  }
  return _nil();
}

CORBA::IRObject_ptr
CORBA::IRObject::_narrow( CORBA::AbstractBase_ptr _obj )
{
  if( !_obj )
    return _nil();
  return _narrow (_obj->_to_object());
}

namespace CORBA {
CORBA::TypeCodeConst _tc_IRObject(
"010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
"672f434f5242412f49524f626a6563743a312e3000000900000049524f62"
"6a65637400");
}

namespace {

class _Marshaller_CORBA_IRObject : public CORBA::StaticTypeInfo {
  typedef ::CORBA::IRObject_ptr _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  void release( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_IRObject::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T( 0 );
}

void _Marshaller_CORBA_IRObject::assign( CORBA::StaticValueType d, const void* s ) const
{
  _ZORV_T old = *(_ZORV_T*) d;
  *(_ZORV_T*) d = ::CORBA::IRObject::_duplicate( *(_ZORV_T const*) s );
  CORBA::release( old );
}

void _Marshaller_CORBA_IRObject::free( CORBA::StaticValueType v ) const
{
  if (!v)
    return;
  CORBA::release( *(_ZORV_T *) v );
  delete (_ZORV_T*) v;
}

void _Marshaller_CORBA_IRObject::release( CORBA::StaticValueType v ) const
{
  CORBA::release( *(_ZORV_T *) v );
  *(_ZORV_T *) v = 0;
}

CORBA::Boolean _Marshaller_CORBA_IRObject::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = 0;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  if (CORBA::is_nil (obj)) {
    *(_ZORV_T *) v = ::CORBA::IRObject::_nil();
    return TRUE;
  }
  if (void *p = obj->_narrow_helper( "IDL:omg.org/CORBA/IRObject:1.0" )) {
    *(_ZORV_T *) v = ::CORBA::IRObject::_duplicate( (::CORBA::IRObject_ptr) p );
  } else {
    ::CORBA::IRObject_stub *stub = new ::CORBA::IRObject_stub;
    stub->CORBA::Object::operator=( *obj );
    *(_ZORV_T *) v = stub;
  }
  CORBA::release (obj);
  return TRUE;
}

void _Marshaller_CORBA_IRObject::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = *(_ZORV_T *) v;
  CORBA::_stc_Object->marshal( ec, &obj );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_IRObject::typecode()
{
  return CORBA::_tc_IRObject;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_IRObject;

void
operator<<=( CORBA::Any &_a, const ::CORBA::IRObject_ptr _obj )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_IRObject, &_obj);
  _a.from_static_any (_sa);
}

void
operator<<=( CORBA::Any &_a, ::CORBA::IRObject_ptr* _obj_ptr )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_IRObject, _obj_ptr);
  _a.from_static_any (_sa);
  CORBA::release (*_obj_ptr);
}

CORBA::Boolean
operator>>=( const CORBA::Any &_a, ::CORBA::IRObject_ptr &_obj )
{
  ::CORBA::IRObject_ptr *p;
  if (_a.to_static_any (_marshaller_CORBA_IRObject, (void *&)p)) {
    _obj = *p;
    return TRUE;
  }
  return FALSE;
}


/*
 * Stub interface for class IRObject
 */

CORBA::IRObject_stub::~IRObject_stub()
{
}

#ifndef ZORV_CONF_NO_POA

void *
POA_CORBA::IRObject::_narrow_helper (const char * repoid)
{
  if (strcmp (repoid, "IDL:omg.org/CORBA/IRObject:1.0") == 0) {
    return (void *) this;
  }
  return NULL;
}

POA_CORBA::IRObject *
POA_CORBA::IRObject::_narrow (PortableServer::Servant serv) 
{
  void * p;
  if ((p = serv->_narrow_helper ("IDL:omg.org/CORBA/IRObject:1.0")) != NULL) {
    serv->_add_ref ();
    return (POA_CORBA::IRObject *) p;
  }
  return NULL;
}

CORBA::IRObject_stub_clp::IRObject_stub_clp ()
{
}

CORBA::IRObject_stub_clp::IRObject_stub_clp (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
  : CORBA::Object(*obj), PortableServer::StubBase(poa)
{
}

CORBA::IRObject_stub_clp::~IRObject_stub_clp ()
{
}

#endif // ZORV_CONF_NO_POA

::CORBA::DefinitionKind CORBA::IRObject_stub::def_kind()
{
  ::CORBA::DefinitionKind _res{};
  CORBA::StaticAny __res( _marshaller_CORBA_DefinitionKind, &_res );

  CORBA::StaticRequest __req( this, "_get_def_kind" );
  __req.set_result( &__res );

  __req.invoke();

  zorv_sii_throw( &__req, 
    0);
  return _res;
}


#ifndef ZORV_CONF_NO_POA

::CORBA::DefinitionKind
CORBA::IRObject_stub_clp::def_kind()
{
  PortableServer::Servant _serv = _preinvoke ();
  if (_serv) {
    POA_CORBA::IRObject * _myserv = POA_CORBA::IRObject::_narrow (_serv);
    if (_myserv) {
      ::CORBA::DefinitionKind __res;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        __res = _myserv->def_kind();
      #ifdef HAVE_EXCEPTIONS
      }
      catch (...) {
        _myserv->_remove_ref();
        _postinvoke();
        throw;
      }
      #endif

      _myserv->_remove_ref();
      _postinvoke ();
      return __res;
    }
    _postinvoke ();
  }

  return CORBA::IRObject_stub::def_kind();
}

#endif // ZORV_CONF_NO_POA

void CORBA::IRObject_stub::destroy()
{

  CORBA::StaticRequest __req( this, "destroy" );

  __req.invoke();

  zorv_sii_throw( &__req, 
    0);
}


#ifndef ZORV_CONF_NO_POA

void
CORBA::IRObject_stub_clp::destroy()
{
  PortableServer::Servant _serv = _preinvoke ();
  if (_serv) {
    POA_CORBA::IRObject * _myserv = POA_CORBA::IRObject::_narrow (_serv);
    if (_myserv) {
      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        _myserv->destroy();
      #ifdef HAVE_EXCEPTIONS
      }
      catch (...) {
        _myserv->_remove_ref();
        _postinvoke();
        throw;
      }
      #endif

      _myserv->_remove_ref();
      _postinvoke ();
      return;
    }
    _postinvoke ();
  }

  CORBA::IRObject_stub::destroy();
}

#endif // ZORV_CONF_NO_POA


/*
 * Base interface for class IDLType
 */

CORBA::IDLType::~IDLType()
{
}

void *
CORBA::IDLType::_narrow_helper( const char *_repoid )
{
  if( strcmp( _repoid, "IDL:omg.org/CORBA/IDLType:1.0" ) == 0 )
    return (void *)this;
  {
    void *_p;
    if ((_p = CORBA::IRObject::_narrow_helper( _repoid )))
      return _p;
  }
  return NULL;
}

CORBA::IDLType_ptr
CORBA::IDLType::_narrow( CORBA::Object_ptr _obj )
{
  CORBA::IDLType_ptr _o;
  if( !CORBA::is_nil( _obj ) ) {
    void *_p;
    if( (_p = _obj->_narrow_helper( "IDL:omg.org/CORBA/IDLType:1.0" )))
      return _duplicate( (CORBA::IDLType_ptr) _p );
    if (!strcmp (_obj->_repoid(), "IDL:omg.org/CORBA/IDLType:1.0") || _obj->_is_a_remote ("IDL:omg.org/CORBA/IDLType:1.0")) {
      _o = new CORBA::IDLType_stub;
      _o->CORBA::Object::operator=( *_obj );
      return _o;
    }
  }
  return _nil();
}

CORBA::IDLType_ptr
CORBA::IDLType::_narrow( CORBA::AbstractBase_ptr _obj )
{
  if( !_obj )
    return _nil();
  return _narrow (_obj->_to_object());
}

namespace CORBA {
CORBA::TypeCodeConst _tc_IDLType(
"010000000e00000034000000010000001e00000049444c3a6f6d672e6f72"
"672f434f5242412f49444c547970653a312e300000000800000049444c54"
"79706500");
}

namespace {

class _Marshaller_CORBA_IDLType : public CORBA::StaticTypeInfo {
  typedef ::CORBA::IDLType_ptr _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  void release( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_IDLType::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T( 0 );
}

void _Marshaller_CORBA_IDLType::assign( CORBA::StaticValueType d, const void* s ) const
{
  _ZORV_T old = *(_ZORV_T*) d;
  *(_ZORV_T*) d = ::CORBA::IDLType::_duplicate( *(_ZORV_T const*) s );
  CORBA::release( old );
}

void _Marshaller_CORBA_IDLType::free( CORBA::StaticValueType v ) const
{
  if (!v)
    return;
  CORBA::release( *(_ZORV_T *) v );
  delete (_ZORV_T*) v;
}

void _Marshaller_CORBA_IDLType::release( CORBA::StaticValueType v ) const
{
  CORBA::release( *(_ZORV_T *) v );
  *(_ZORV_T *) v = 0;
}

CORBA::Boolean _Marshaller_CORBA_IDLType::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = 0;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  if (CORBA::is_nil (obj)) {
    *(_ZORV_T *) v = ::CORBA::IDLType::_nil();
    return TRUE;
  }
  if (void *p = obj->_narrow_helper( "IDL:omg.org/CORBA/IDLType:1.0" )) {
    *(_ZORV_T *) v = ::CORBA::IDLType::_duplicate( (::CORBA::IDLType_ptr) p );
  } else {
    ::CORBA::IDLType_stub *stub = new ::CORBA::IDLType_stub;
    stub->CORBA::Object::operator=( *obj );
    *(_ZORV_T *) v = stub;
  }
  CORBA::release (obj);
  return TRUE;
}

void _Marshaller_CORBA_IDLType::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = *(_ZORV_T *) v;
  CORBA::_stc_Object->marshal( ec, &obj );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_IDLType::typecode()
{
  return CORBA::_tc_IDLType;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_IDLType;

void
operator<<=( CORBA::Any &_a, const ::CORBA::IDLType_ptr _obj )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_IDLType, &_obj);
  _a.from_static_any (_sa);
}

void
operator<<=( CORBA::Any &_a, ::CORBA::IDLType_ptr* _obj_ptr )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_IDLType, _obj_ptr);
  _a.from_static_any (_sa);
  CORBA::release (*_obj_ptr);
}

CORBA::Boolean
operator>>=( const CORBA::Any &_a, ::CORBA::IDLType_ptr &_obj )
{
  ::CORBA::IDLType_ptr *p;
  if (_a.to_static_any (_marshaller_CORBA_IDLType, (void *&)p)) {
    _obj = *p;
    return TRUE;
  }
  return FALSE;
}


/*
 * Stub interface for class IDLType
 */

CORBA::IDLType_stub::~IDLType_stub()
{
}

#ifndef ZORV_CONF_NO_POA

void *
POA_CORBA::IDLType::_narrow_helper (const char * repoid)
{
  void * p;
  if (strcmp (repoid, "IDL:omg.org/CORBA/IDLType:1.0") == 0) {
    return (void *) this;
  }
  if ((p = POA_CORBA::IRObject::_narrow_helper (repoid)) != NULL) 
  {
    return p;
  }
  return NULL;
}

POA_CORBA::IDLType *
POA_CORBA::IDLType::_narrow (PortableServer::Servant serv) 
{
  void * p;
  if ((p = serv->_narrow_helper ("IDL:omg.org/CORBA/IDLType:1.0")) != NULL) {
    serv->_add_ref ();
    return (POA_CORBA::IDLType *) p;
  }
  return NULL;
}

CORBA::IDLType_stub_clp::IDLType_stub_clp ()
{
}

CORBA::IDLType_stub_clp::IDLType_stub_clp (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
  : CORBA::Object(*obj), PortableServer::StubBase(poa)
{
}

CORBA::IDLType_stub_clp::~IDLType_stub_clp ()
{
}

#endif // ZORV_CONF_NO_POA

CORBA::TypeCode_ptr CORBA::IDLType_stub::type()
{
  CORBA::TypeCode_ptr _res = nullptr;
  CORBA::StaticAny __res( CORBA::_stc_TypeCode, &_res );

  CORBA::StaticRequest __req( this, "_get_type" );
  __req.set_result( &__res );

  __req.invoke();

  zorv_sii_throw( &__req, 
    0);
  return _res;
}


#ifndef ZORV_CONF_NO_POA

CORBA::TypeCode_ptr
CORBA::IDLType_stub_clp::type()
{
  PortableServer::Servant _serv = _preinvoke ();
  if (_serv) {
    POA_CORBA::IDLType * _myserv = POA_CORBA::IDLType::_narrow (_serv);
    if (_myserv) {
      CORBA::TypeCode_ptr __res;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        __res = _myserv->type();
      #ifdef HAVE_EXCEPTIONS
      }
      catch (...) {
        _myserv->_remove_ref();
        _postinvoke();
        throw;
      }
      #endif

      _myserv->_remove_ref();
      _postinvoke ();
      return __res;
    }
    _postinvoke ();
  }

  return CORBA::IDLType_stub::type();
}

#endif // ZORV_CONF_NO_POA

namespace CORBA {
CORBA::TypeCodeConst _tc_StructMember(
"010000000f000000f8000000010000002300000049444c3a6f6d672e6f72"
"672f434f5242412f5374727563744d656d6265723a312e3000000d000000"
"5374727563744d656d6265720000000003000000050000006e616d650000"
"00001500000044000000010000002100000049444c3a6f6d672e6f72672f"
"434f5242412f4964656e7469666965723a312e30000000000b0000004964"
"656e74696669657200001200000000000000050000007479706500000000"
"0c00000009000000747970655f646566000000000e000000340000000100"
"00001e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970"
"653a312e300000000800000049444c5479706500");
}

#ifdef HAVE_EXPLICIT_STRUCT_OPS
CORBA::StructMember::StructMember()
{
}

CORBA::StructMember::StructMember( const StructMember& _s )
{
  name = ((StructMember&)_s).name;
  type = ((StructMember&)_s).type;
  type_def = ((StructMember&)_s).type_def;
}

CORBA::StructMember::~StructMember()
{
}

CORBA::StructMember&
CORBA::StructMember::operator=( const StructMember& _s )
{
  name = ((StructMember&)_s).name;
  type = ((StructMember&)_s).type;
  type_def = ((StructMember&)_s).type_def;
  return *this;
}
#endif

namespace {

class _Marshaller_CORBA_StructMember : public CORBA::StaticTypeInfo {
  typedef ::CORBA::StructMember _ZORV_T;
public:
  template <class Decoder> static CORBA::Boolean get( Decoder &dc, _ZORV_T &v );
  template <class Encoder> static void put( Encoder &ec, _ZORV_T &v );
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  void marshal_each( CORBA::DataEncoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::Boolean demarshal_each( CORBA::DataDecoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_StructMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller_CORBA_StructMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller_CORBA_StructMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

template <class Decoder>
CORBA::Boolean _Marshaller_CORBA_StructMember::get( Decoder &dc, _ZORV_T &v )
{
  return
    dc.struct_begin() &&
    dc.get_string( v.name._for_demarshal() ) &&
    CORBA::_stc_TypeCode->demarshal( dc, &v.type._for_demarshal() ) &&
    _marshaller_CORBA_IDLType->demarshal( dc, &v.type_def._for_demarshal() ) &&
    dc.struct_end();
}

template <class Encoder>
void _Marshaller_CORBA_StructMember::put( Encoder &ec, _ZORV_T &v )
{
  ec.struct_begin();
  ec.put_string( ZORV::wire_text( v.name.in() ) );
  CORBA::_stc_TypeCode->marshal( ec, &v.type.inout() );
  _marshaller_CORBA_IDLType->marshal( ec, &v.type_def.inout() );
  ec.struct_end();
}

void _Marshaller_CORBA_StructMember::marshal_each( CORBA::DataEncoder &ec, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  ZORV::put_run<_Marshaller_CORBA_StructMember>( ec, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_StructMember::demarshal_each( CORBA::DataDecoder &dc, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  return ZORV::get_run<_Marshaller_CORBA_StructMember>( dc, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_StructMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  if( ZORV::CDRDecoder *cdr = dc.cdr() )
    return get( *cdr, *(_ZORV_T *) v );
  return get( dc, *(_ZORV_T *) v );
}

void _Marshaller_CORBA_StructMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  if( ZORV::CDREncoder *cdr = ec.cdr() )
    put( *cdr, *(_ZORV_T *) v );
  else
    put( ec, *(_ZORV_T *) v );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_StructMember::typecode()
{
  return CORBA::_tc_StructMember;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_StructMember;

void operator<<=( CORBA::Any &_a, const CORBA::StructMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_StructMember, &_s);
  _a.from_static_any (_sa);
}

void operator<<=( CORBA::Any &_a, CORBA::StructMember *_s )
{
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, CORBA::StructMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_StructMember, &_s);
  return _a.to_static_any (_sa);
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, const CORBA::StructMember *&_s )
{
  return _a.to_static_any (_marshaller_CORBA_StructMember, (void *&)_s);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_StructMemberSeq(
"010000001500000054010000010000002600000049444c3a6f6d672e6f72"
"672f434f5242412f5374727563744d656d6265725365713a312e30000000"
"100000005374727563744d656d6265725365710013000000080100000100"
"00000f000000f8000000010000002300000049444c3a6f6d672e6f72672f"
"434f5242412f5374727563744d656d6265723a312e3000000d0000005374"
"727563744d656d6265720000000003000000050000006e616d6500000000"
"1500000044000000010000002100000049444c3a6f6d672e6f72672f434f"
"5242412f4964656e7469666965723a312e30000000000b0000004964656e"
"746966696572000012000000000000000500000074797065000000000c00"
"000009000000747970655f646566000000000e0000003400000001000000"
"1e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a"
"312e300000000800000049444c547970650000000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_UnionMember(
"010000000f00000004010000010000002200000049444c3a6f6d672e6f72"
"672f434f5242412f556e696f6e4d656d6265723a312e300000000c000000"
"556e696f6e4d656d6265720004000000050000006e616d65000000001500"
"000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
"412f4964656e7469666965723a312e30000000000b0000004964656e7469"
"6669657200001200000000000000060000006c6162656c0000000b000000"
"0500000074797065000000000c00000009000000747970655f6465660000"
"00000e00000034000000010000001e00000049444c3a6f6d672e6f72672f"
"434f5242412f49444c547970653a312e300000000800000049444c547970"
"6500");
}

#ifdef HAVE_EXPLICIT_STRUCT_OPS
CORBA::UnionMember::UnionMember()
{
}

CORBA::UnionMember::UnionMember( const UnionMember& _s )
{
  name = ((UnionMember&)_s).name;
  label = ((UnionMember&)_s).label;
  type = ((UnionMember&)_s).type;
  type_def = ((UnionMember&)_s).type_def;
}

CORBA::UnionMember::~UnionMember()
{
}

CORBA::UnionMember&
CORBA::UnionMember::operator=( const UnionMember& _s )
{
  name = ((UnionMember&)_s).name;
  label = ((UnionMember&)_s).label;
  type = ((UnionMember&)_s).type;
  type_def = ((UnionMember&)_s).type_def;
  return *this;
}
#endif

namespace {

class _Marshaller_CORBA_UnionMember : public CORBA::StaticTypeInfo {
  typedef ::CORBA::UnionMember _ZORV_T;
public:
  template <class Decoder> static CORBA::Boolean get( Decoder &dc, _ZORV_T &v );
  template <class Encoder> static void put( Encoder &ec, _ZORV_T &v );
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  void marshal_each( CORBA::DataEncoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::Boolean demarshal_each( CORBA::DataDecoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_UnionMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller_CORBA_UnionMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller_CORBA_UnionMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

template <class Decoder>
CORBA::Boolean _Marshaller_CORBA_UnionMember::get( Decoder &dc, _ZORV_T &v )
{
  return
    dc.struct_begin() &&
    dc.get_string( v.name._for_demarshal() ) &&
    CORBA::_stc_any->demarshal( dc, &v.label ) &&
    CORBA::_stc_TypeCode->demarshal( dc, &v.type._for_demarshal() ) &&
    _marshaller_CORBA_IDLType->demarshal( dc, &v.type_def._for_demarshal() ) &&
    dc.struct_end();
}

template <class Encoder>
void _Marshaller_CORBA_UnionMember::put( Encoder &ec, _ZORV_T &v )
{
  ec.struct_begin();
  ec.put_string( ZORV::wire_text( v.name.in() ) );
  CORBA::_stc_any->marshal( ec, &v.label );
  CORBA::_stc_TypeCode->marshal( ec, &v.type.inout() );
  _marshaller_CORBA_IDLType->marshal( ec, &v.type_def.inout() );
  ec.struct_end();
}

void _Marshaller_CORBA_UnionMember::marshal_each( CORBA::DataEncoder &ec, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  ZORV::put_run<_Marshaller_CORBA_UnionMember>( ec, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_UnionMember::demarshal_each( CORBA::DataDecoder &dc, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  return ZORV::get_run<_Marshaller_CORBA_UnionMember>( dc, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_UnionMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  if( ZORV::CDRDecoder *cdr = dc.cdr() )
    return get( *cdr, *(_ZORV_T *) v );
  return get( dc, *(_ZORV_T *) v );
}

void _Marshaller_CORBA_UnionMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  if( ZORV::CDREncoder *cdr = ec.cdr() )
    put( *cdr, *(_ZORV_T *) v );
  else
    put( ec, *(_ZORV_T *) v );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_UnionMember::typecode()
{
  return CORBA::_tc_UnionMember;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_UnionMember;

void operator<<=( CORBA::Any &_a, const CORBA::UnionMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_UnionMember, &_s);
  _a.from_static_any (_sa);
}

void operator<<=( CORBA::Any &_a, CORBA::UnionMember *_s )
{
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, CORBA::UnionMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_UnionMember, &_s);
  return _a.to_static_any (_sa);
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, const CORBA::UnionMember *&_s )
{
  return _a.to_static_any (_marshaller_CORBA_UnionMember, (void *&)_s);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_UnionMemberSeq(
"010000001500000060010000010000002500000049444c3a6f6d672e6f72"
"672f434f5242412f556e696f6e4d656d6265725365713a312e3000000000"
"0f000000556e696f6e4d656d626572536571000013000000140100000100"
"00000f00000004010000010000002200000049444c3a6f6d672e6f72672f"
"434f5242412f556e696f6e4d656d6265723a312e300000000c000000556e"
"696f6e4d656d6265720004000000050000006e616d650000000015000000"
"44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
"4964656e7469666965723a312e30000000000b0000004964656e74696669"
"657200001200000000000000060000006c6162656c0000000b0000000500"
"000074797065000000000c00000009000000747970655f64656600000000"
"0e00000034000000010000001e00000049444c3a6f6d672e6f72672f434f"
"5242412f49444c547970653a312e300000000800000049444c5479706500"
"00000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_EnumMemberSeq(
"01000000150000009c000000010000002400000049444c3a6f6d672e6f72"
"672f434f5242412f456e756d4d656d6265725365713a312e30000e000000"
"456e756d4d656d6265725365710000001300000054000000010000001500"
"000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
"412f4964656e7469666965723a312e30000000000b0000004964656e7469"
"666965720000120000000000000000000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_Visibility(
"010000001500000040000000010000002100000049444c3a6f6d672e6f72"
"672f434f5242412f5669736962696c6974793a312e30000000000b000000"
"5669736962696c697479000002000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_ValueModifier(
"010000001500000044000000010000002400000049444c3a6f6d672e6f72"
"672f434f5242412f56616c75654d6f6469666965723a312e30000e000000"
"56616c75654d6f64696669657200000002000000");
}


namespace CORBA {
CORBA::TypeCodeConst _tc_ValueMember(
"010000000f00000058020000010000002200000049444c3a6f6d672e6f72"
"672f434f5242412f56616c75654d656d6265723a312e300000000c000000"
"56616c75654d656d6265720007000000050000006e616d65000000001500"
"000044000000010000002100000049444c3a6f6d672e6f72672f434f5242"
"412f4964656e7469666965723a312e30000000000b0000004964656e7469"
"666965720000120000000000000003000000696400001500000048000000"
"010000002300000049444c3a6f6d672e6f72672f434f5242412f5265706f"
"7369746f727949643a312e3000000d0000005265706f7369746f72794964"
"0000000012000000000000000b000000646566696e65645f696e00001500"
"000048000000010000002300000049444c3a6f6d672e6f72672f434f5242"
"412f5265706f7369746f727949643a312e3000000d0000005265706f7369"
"746f727949640000000012000000000000000800000076657273696f6e00"
"1500000044000000010000002200000049444c3a6f6d672e6f72672f434f"
"5242412f56657273696f6e537065633a312e300000000c00000056657273"
"696f6e537065630012000000000000000500000074797065000000000c00"
"000009000000747970655f646566000000000e0000003400000001000000"
"1e00000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a"
"312e300000000800000049444c5479706500070000006163636573730000"
"1500000040000000010000002100000049444c3a6f6d672e6f72672f434f"
"5242412f5669736962696c6974793a312e30000000000b00000056697369"
"62696c697479000002000000");
}

#ifdef HAVE_EXPLICIT_STRUCT_OPS
CORBA::ValueMember::ValueMember()
{
}

CORBA::ValueMember::ValueMember( const ValueMember& _s )
{
  name = ((ValueMember&)_s).name;
  id = ((ValueMember&)_s).id;
  defined_in = ((ValueMember&)_s).defined_in;
  version = ((ValueMember&)_s).version;
  type = ((ValueMember&)_s).type;
  type_def = ((ValueMember&)_s).type_def;
  access = ((ValueMember&)_s).access;
}

CORBA::ValueMember::~ValueMember()
{
}

CORBA::ValueMember&
CORBA::ValueMember::operator=( const ValueMember& _s )
{
  name = ((ValueMember&)_s).name;
  id = ((ValueMember&)_s).id;
  defined_in = ((ValueMember&)_s).defined_in;
  version = ((ValueMember&)_s).version;
  type = ((ValueMember&)_s).type;
  type_def = ((ValueMember&)_s).type_def;
  access = ((ValueMember&)_s).access;
  return *this;
}
#endif

namespace {

class _Marshaller_CORBA_ValueMember : public CORBA::StaticTypeInfo {
  typedef ::CORBA::ValueMember _ZORV_T;
public:
  template <class Decoder> static CORBA::Boolean get( Decoder &dc, _ZORV_T &v );
  template <class Encoder> static void put( Encoder &ec, _ZORV_T &v );
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  void marshal_each( CORBA::DataEncoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::Boolean demarshal_each( CORBA::DataDecoder &, CORBA::StaticValueType first, CORBA::ULong n, std::size_t ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller_CORBA_ValueMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller_CORBA_ValueMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller_CORBA_ValueMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

template <class Decoder>
CORBA::Boolean _Marshaller_CORBA_ValueMember::get( Decoder &dc, _ZORV_T &v )
{
  return
    dc.struct_begin() &&
    dc.get_string( v.name._for_demarshal() ) &&
    dc.get_string( v.id._for_demarshal() ) &&
    dc.get_string( v.defined_in._for_demarshal() ) &&
    dc.get_string( v.version._for_demarshal() ) &&
    CORBA::_stc_TypeCode->demarshal( dc, &v.type._for_demarshal() ) &&
    _marshaller_CORBA_IDLType->demarshal( dc, &v.type_def._for_demarshal() ) &&
    dc.get_short( v.access ) &&
    dc.struct_end();
}

template <class Encoder>
void _Marshaller_CORBA_ValueMember::put( Encoder &ec, _ZORV_T &v )
{
  ec.struct_begin();
  ec.put_string( ZORV::wire_text( v.name.in() ) );
  ec.put_string( ZORV::wire_text( v.id.in() ) );
  ec.put_string( ZORV::wire_text( v.defined_in.in() ) );
  ec.put_string( ZORV::wire_text( v.version.in() ) );
  CORBA::_stc_TypeCode->marshal( ec, &v.type.inout() );
  _marshaller_CORBA_IDLType->marshal( ec, &v.type_def.inout() );
  ec.put_short( v.access );
  ec.struct_end();
}

void _Marshaller_CORBA_ValueMember::marshal_each( CORBA::DataEncoder &ec, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  ZORV::put_run<_Marshaller_CORBA_ValueMember>( ec, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_ValueMember::demarshal_each( CORBA::DataDecoder &dc, CORBA::StaticValueType v, CORBA::ULong n, std::size_t ) const
{
  return ZORV::get_run<_Marshaller_CORBA_ValueMember>( dc, (_ZORV_T *) v, n );
}

CORBA::Boolean _Marshaller_CORBA_ValueMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  if( ZORV::CDRDecoder *cdr = dc.cdr() )
    return get( *cdr, *(_ZORV_T *) v );
  return get( dc, *(_ZORV_T *) v );
}

void _Marshaller_CORBA_ValueMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  if( ZORV::CDREncoder *cdr = ec.cdr() )
    put( *cdr, *(_ZORV_T *) v );
  else
    put( ec, *(_ZORV_T *) v );
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueMember::typecode()
{
  return CORBA::_tc_ValueMember;
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueMember;

void operator<<=( CORBA::Any &_a, const CORBA::ValueMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_ValueMember, &_s);
  _a.from_static_any (_sa);
}

void operator<<=( CORBA::Any &_a, CORBA::ValueMember *_s )
{
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, CORBA::ValueMember &_s )
{
  CORBA::StaticAny _sa (_marshaller_CORBA_ValueMember, &_s);
  return _a.to_static_any (_sa);
}

CORBA::Boolean operator>>=( const CORBA::Any &_a, const CORBA::ValueMember *&_s )
{
  return _a.to_static_any (_marshaller_CORBA_ValueMember, (void *&)_s);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ValueMemberSeq(
"0100000015000000b4020000010000002500000049444c3a6f6d672e6f72"
"672f434f5242412f56616c75654d656d6265725365713a312e3000000000"
"0f00000056616c75654d656d626572536571000013000000680200000100"
"00000f00000058020000010000002200000049444c3a6f6d672e6f72672f"
"434f5242412f56616c75654d656d6265723a312e300000000c0000005661"
"6c75654d656d6265720007000000050000006e616d650000000015000000"
"44000000010000002100000049444c3a6f6d672e6f72672f434f5242412f"
"4964656e7469666965723a312e30000000000b0000004964656e74696669"
"657200001200000000000000030000006964000015000000480000000100"
"00002300000049444c3a6f6d672e6f72672f434f5242412f5265706f7369"
"746f727949643a312e3000000d0000005265706f7369746f727949640000"
"000012000000000000000b000000646566696e65645f696e000015000000"
"48000000010000002300000049444c3a6f6d672e6f72672f434f5242412f"
"5265706f7369746f727949643a312e3000000d0000005265706f7369746f"
"727949640000000012000000000000000800000076657273696f6e001500"
"000044000000010000002200000049444c3a6f6d672e6f72672f434f5242"
"412f56657273696f6e537065633a312e300000000c00000056657273696f"
"6e537065630012000000000000000500000074797065000000000c000000"
"09000000747970655f646566000000000e00000034000000010000001e00"
"000049444c3a6f6d672e6f72672f434f5242412f49444c547970653a312e"
"300000000800000049444c54797065000700000061636365737300001500"
"000040000000010000002100000049444c3a6f6d672e6f72672f434f5242"
"412f5669736962696c6974793a312e30000000000b000000566973696269"
"6c69747900000200000000000000");
}


namespace {

class _Marshaller__seq_CORBA_StructMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< ::CORBA::StructMember,ZORV_TID_DEF> _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller__seq_CORBA_StructMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller__seq_CORBA_StructMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller__seq_CORBA_StructMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

CORBA::Boolean _Marshaller__seq_CORBA_StructMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::DataDecoder::DepthGuard guard( dc );
  if( !guard )
    return FALSE;
  CORBA::ULong len;
  if( !dc.seq_begin( len ) )
    return FALSE;
  ((_ZORV_T *) v)->length( 0 );
  for( CORBA::ULong i = 0; i < len; i++ ) {
    ((_ZORV_T *) v)->length( i + 1 );
    if( !_marshaller_CORBA_StructMember->demarshal( dc, &(*(_ZORV_T*)v)[i] ) )
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_StructMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::DataEncoder::DepthGuard guard( ec );
  if( !guard )
    return;
  CORBA::ULong len = ((_ZORV_T *) v)->length();
  ec.seq_begin( len );
  if( len > 0 )
    _marshaller_CORBA_StructMember->marshal_each( ec, &(*(_ZORV_T*)v)[0], len, sizeof( (*(_ZORV_T*)v)[0] ) );
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_StructMember::typecode()
{
  static CORBA::TypeCode_ptr const _tc = (new CORBA::TypeCode (
    "010000001300000008010000010000000f000000f8000000010000002300"
"000049444c3a6f6d672e6f72672f434f5242412f5374727563744d656d62"
"65723a312e3000000d0000005374727563744d656d626572000000000300"
"0000050000006e616d650000000015000000440000000100000021000000"
"49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
"2e30000000000b0000004964656e74696669657200001200000000000000"
"0500000074797065000000000c00000009000000747970655f6465660000"
"00000e00000034000000010000001e00000049444c3a6f6d672e6f72672f"
"434f5242412f49444c547970653a312e300000000800000049444c547970"
"650000000000"))->mk_constant();
  return _tc;
}

}  // namespace

__attribute__((weak)) CORBA::StaticTypeInfo *_marshaller__seq_CORBA_StructMember;

__attribute__((weak)) void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::CORBA::StructMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_StructMember, &_s);
  _a.from_static_any (_sa);
}

__attribute__((weak)) void operator<<=( CORBA::Any &_a, SequenceTmpl< ::CORBA::StructMember,ZORV_TID_DEF> *_s )
{
  _a <<= *_s;
  delete _s;
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::CORBA::StructMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_StructMember, &_s);
  return _a.to_static_any (_sa);
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::CORBA::StructMember,ZORV_TID_DEF> *&_s )
{
  return _a.to_static_any (_marshaller__seq_CORBA_StructMember, (void *&)_s);
}


namespace {

class _Marshaller__seq_CORBA_UnionMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< ::CORBA::UnionMember,ZORV_TID_DEF> _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller__seq_CORBA_UnionMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller__seq_CORBA_UnionMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller__seq_CORBA_UnionMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

CORBA::Boolean _Marshaller__seq_CORBA_UnionMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::DataDecoder::DepthGuard guard( dc );
  if( !guard )
    return FALSE;
  CORBA::ULong len;
  if( !dc.seq_begin( len ) )
    return FALSE;
  ((_ZORV_T *) v)->length( 0 );
  for( CORBA::ULong i = 0; i < len; i++ ) {
    ((_ZORV_T *) v)->length( i + 1 );
    if( !_marshaller_CORBA_UnionMember->demarshal( dc, &(*(_ZORV_T*)v)[i] ) )
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_UnionMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::DataEncoder::DepthGuard guard( ec );
  if( !guard )
    return;
  CORBA::ULong len = ((_ZORV_T *) v)->length();
  ec.seq_begin( len );
  if( len > 0 )
    _marshaller_CORBA_UnionMember->marshal_each( ec, &(*(_ZORV_T*)v)[0], len, sizeof( (*(_ZORV_T*)v)[0] ) );
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_UnionMember::typecode()
{
  static CORBA::TypeCode_ptr const _tc = (new CORBA::TypeCode (
    "010000001300000014010000010000000f00000004010000010000002200"
"000049444c3a6f6d672e6f72672f434f5242412f556e696f6e4d656d6265"
"723a312e300000000c000000556e696f6e4d656d62657200040000000500"
"00006e616d65000000001500000044000000010000002100000049444c3a"
"6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
"00000b0000004964656e7469666965720000120000000000000006000000"
"6c6162656c0000000b0000000500000074797065000000000c0000000900"
"0000747970655f646566000000000e00000034000000010000001e000000"
"49444c3a6f6d672e6f72672f434f5242412f49444c547970653a312e3000"
"00000800000049444c547970650000000000"))->mk_constant();
  return _tc;
}

}  // namespace

__attribute__((weak)) CORBA::StaticTypeInfo *_marshaller__seq_CORBA_UnionMember;

__attribute__((weak)) void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::CORBA::UnionMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_UnionMember, &_s);
  _a.from_static_any (_sa);
}

__attribute__((weak)) void operator<<=( CORBA::Any &_a, SequenceTmpl< ::CORBA::UnionMember,ZORV_TID_DEF> *_s )
{
  _a <<= *_s;
  delete _s;
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::CORBA::UnionMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_UnionMember, &_s);
  return _a.to_static_any (_sa);
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::CORBA::UnionMember,ZORV_TID_DEF> *&_s )
{
  return _a.to_static_any (_marshaller__seq_CORBA_UnionMember, (void *&)_s);
}


namespace {

class _Marshaller__seq_CORBA_ValueMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< ::CORBA::ValueMember,ZORV_TID_DEF> _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::StaticValueType _Marshaller__seq_CORBA_ValueMember::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller__seq_CORBA_ValueMember::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller__seq_CORBA_ValueMember::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

CORBA::Boolean _Marshaller__seq_CORBA_ValueMember::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::DataDecoder::DepthGuard guard( dc );
  if( !guard )
    return FALSE;
  CORBA::ULong len;
  if( !dc.seq_begin( len ) )
    return FALSE;
  ((_ZORV_T *) v)->length( 0 );
  for( CORBA::ULong i = 0; i < len; i++ ) {
    ((_ZORV_T *) v)->length( i + 1 );
    if( !_marshaller_CORBA_ValueMember->demarshal( dc, &(*(_ZORV_T*)v)[i] ) )
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ValueMember::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::DataEncoder::DepthGuard guard( ec );
  if( !guard )
    return;
  CORBA::ULong len = ((_ZORV_T *) v)->length();
  ec.seq_begin( len );
  if( len > 0 )
    _marshaller_CORBA_ValueMember->marshal_each( ec, &(*(_ZORV_T*)v)[0], len, sizeof( (*(_ZORV_T*)v)[0] ) );
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ValueMember::typecode()
{
  static CORBA::TypeCode_ptr const _tc = (new CORBA::TypeCode (
    "010000001300000068020000010000000f00000058020000010000002200"
"000049444c3a6f6d672e6f72672f434f5242412f56616c75654d656d6265"
"723a312e300000000c00000056616c75654d656d62657200070000000500"
"00006e616d65000000001500000044000000010000002100000049444c3a"
"6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
"00000b0000004964656e7469666965720000120000000000000003000000"
"696400001500000048000000010000002300000049444c3a6f6d672e6f72"
"672f434f5242412f5265706f7369746f727949643a312e3000000d000000"
"5265706f7369746f727949640000000012000000000000000b0000006465"
"66696e65645f696e00001500000048000000010000002300000049444c3a"
"6f6d672e6f72672f434f5242412f5265706f7369746f727949643a312e30"
"00000d0000005265706f7369746f72794964000000001200000000000000"
"0800000076657273696f6e00150000004400000001000000220000004944"
"4c3a6f6d672e6f72672f434f5242412f56657273696f6e537065633a312e"
"300000000c00000056657273696f6e537065630012000000000000000500"
"000074797065000000000c00000009000000747970655f64656600000000"
"0e00000034000000010000001e00000049444c3a6f6d672e6f72672f434f"
"5242412f49444c547970653a312e300000000800000049444c5479706500"
"070000006163636573730000150000004000000001000000210000004944"
"4c3a6f6d672e6f72672f434f5242412f5669736962696c6974793a312e30"
"000000000b0000005669736962696c69747900000200000000000000"))->mk_constant();
  return _tc;
}

}  // namespace

__attribute__((weak)) CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ValueMember;

__attribute__((weak)) void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::CORBA::ValueMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_ValueMember, &_s);
  _a.from_static_any (_sa);
}

__attribute__((weak)) void operator<<=( CORBA::Any &_a, SequenceTmpl< ::CORBA::ValueMember,ZORV_TID_DEF> *_s )
{
  _a <<= *_s;
  delete _s;
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::CORBA::ValueMember,ZORV_TID_DEF> &_s )
{
  CORBA::StaticAny _sa (_marshaller__seq_CORBA_ValueMember, &_s);
  return _a.to_static_any (_sa);
}

__attribute__((weak)) CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::CORBA::ValueMember,ZORV_TID_DEF> *&_s )
{
  return _a.to_static_any (_marshaller__seq_CORBA_ValueMember, (void *&)_s);
}


namespace {

struct __tc_init_IR_BASE {
  __tc_init_IR_BASE()
  {
    _marshaller_CORBA_DefinitionKind = new _Marshaller_CORBA_DefinitionKind;
    _marshaller_CORBA_IRObject = new _Marshaller_CORBA_IRObject;
    _marshaller_CORBA_IDLType = new _Marshaller_CORBA_IDLType;
    _marshaller_CORBA_StructMember = new _Marshaller_CORBA_StructMember;
    _marshaller_CORBA_UnionMember = new _Marshaller_CORBA_UnionMember;
    _marshaller_CORBA_ValueMember = new _Marshaller_CORBA_ValueMember;
    if (!_marshaller__seq_CORBA_StructMember)
      _marshaller__seq_CORBA_StructMember = new _Marshaller__seq_CORBA_StructMember;
    if (!_marshaller__seq_CORBA_UnionMember)
      _marshaller__seq_CORBA_UnionMember = new _Marshaller__seq_CORBA_UnionMember;
    if (!_marshaller__seq_CORBA_ValueMember)
      _marshaller__seq_CORBA_ValueMember = new _Marshaller__seq_CORBA_ValueMember;
  }
};

__attribute__((init_priority(200))) __tc_init_IR_BASE __init_IR_BASE;

}  // namespace

//--------------------------------------------------------
//  Implementation of skeletons
//--------------------------------------------------------

// PortableServer Skeleton Class for interface CORBA::IRObject
POA_CORBA::IRObject::~IRObject()
{
}

::CORBA::IRObject_ptr
POA_CORBA::IRObject::_this ()
{
  CORBA::Object_var obj = PortableServer::ServantBase::_this();
  return ::CORBA::IRObject::_narrow (obj);
}

CORBA::Boolean
POA_CORBA::IRObject::_is_a (const char * repoid)
{
  if (strcmp (repoid, "IDL:omg.org/CORBA/IRObject:1.0") == 0) {
    return TRUE;
  }
  if (strcmp (repoid, "IDL:omg.org/CORBA/Object:1.0") == 0) {
    return TRUE;
  }
  return FALSE;
}

CORBA::InterfaceDef_ptr
POA_CORBA::IRObject::_get_interface ()
{
  // The interface repository's own types may be unknown here, so the test stays a pointer's.
  CORBA::InterfaceDef_ptr ifd = PortableServer::ServantBase::_get_interface ("IDL:omg.org/CORBA/IRObject:1.0");

  if (!ifd) {
    zorv_throw (CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO));
  }

  return ifd;
}

char *
POA_CORBA::IRObject::_primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr)
{
  return CORBA::string_dup ("IDL:omg.org/CORBA/IRObject:1.0");
}

CORBA::Object_ptr
POA_CORBA::IRObject::_make_stub (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
{
  return new ::CORBA::IRObject_stub_clp (poa, obj);
}

bool
POA_CORBA::IRObject::dispatch (CORBA::StaticServerRequest_ptr __req)
{
  const char *__op = __req->op_name();
  #ifdef HAVE_EXCEPTIONS
  try {
  #endif
    if( strcmp( __op, "_get_def_kind" ) == 0 ) {
      ::CORBA::DefinitionKind _res{};
      CORBA::StaticAny __res( _marshaller_CORBA_DefinitionKind, &_res );
      __req->set_result( &__res );

      if( !__req->read_args() )
        return true;

      _res = def_kind();
      __req->write_results();
      return true;
    }
    if( strcmp( __op, "destroy" ) == 0 ) {

      if( !__req->read_args() )
        return true;

      destroy();
      __req->write_results();
      return true;
    }
  #ifdef HAVE_EXCEPTIONS
  } catch( CORBA::SystemException_catch &_ex ) {
    __req->set_exception( _ex->_clone() );
    __req->write_results();
    return true;
  }
  ZORV_CATCH_FORCED_UNWIND
  catch( ... ) {
    CORBA::UNKNOWN _ex (CORBA::OMGVMCID | 1, CORBA::COMPLETED_MAYBE);
    __req->set_exception (_ex->_clone());
    __req->write_results ();
    return true;
  }
  #endif

  return false;
}

void
POA_CORBA::IRObject::invoke (CORBA::StaticServerRequest_ptr __req)
{
  if (dispatch (__req)) {
    return;
  }

  CORBA::Exception * ex =
    new CORBA::BAD_OPERATION (0, CORBA::COMPLETED_NO);
  __req->set_exception (ex);
  __req->write_results();
}


// PortableServer Skeleton Class for interface CORBA::IDLType
POA_CORBA::IDLType::~IDLType()
{
}

::CORBA::IDLType_ptr
POA_CORBA::IDLType::_this ()
{
  CORBA::Object_var obj = PortableServer::ServantBase::_this();
  return ::CORBA::IDLType::_narrow (obj);
}

CORBA::Boolean
POA_CORBA::IDLType::_is_a (const char * repoid)
{
  if (strcmp (repoid, "IDL:omg.org/CORBA/IDLType:1.0") == 0) {
    return TRUE;
  }
  if (strcmp (repoid, "IDL:omg.org/CORBA/Object:1.0") == 0) {
    return TRUE;
  }
  if (POA_CORBA::IRObject::_is_a (repoid)) {
    return TRUE;
  }
  return FALSE;
}

CORBA::InterfaceDef_ptr
POA_CORBA::IDLType::_get_interface ()
{
  // The interface repository's own types may be unknown here, so the test stays a pointer's.
  CORBA::InterfaceDef_ptr ifd = PortableServer::ServantBase::_get_interface ("IDL:omg.org/CORBA/IDLType:1.0");

  if (!ifd) {
    zorv_throw (CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO));
  }

  return ifd;
}

char *
POA_CORBA::IDLType::_primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr)
{
  return CORBA::string_dup ("IDL:omg.org/CORBA/IDLType:1.0");
}

CORBA::Object_ptr
POA_CORBA::IDLType::_make_stub (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
{
  return new ::CORBA::IDLType_stub_clp (poa, obj);
}

bool
POA_CORBA::IDLType::dispatch (CORBA::StaticServerRequest_ptr __req)
{
  const char *__op = __req->op_name();
  #ifdef HAVE_EXCEPTIONS
  try {
  #endif
    if( strcmp( __op, "_get_type" ) == 0 ) {
      CORBA::TypeCode_ptr _res{};
      CORBA::StaticAny __res( CORBA::_stc_TypeCode, &_res );
      ZORV::ScopeExit _release( [&] {
        CORBA::release( _res );
      } );
      __req->set_result( &__res );

      if( !__req->read_args() )
        return true;

      _res = type();
      __req->write_results();
      return true;
    }
  #ifdef HAVE_EXCEPTIONS
  } catch( CORBA::SystemException_catch &_ex ) {
    __req->set_exception( _ex->_clone() );
    __req->write_results();
    return true;
  }
  ZORV_CATCH_FORCED_UNWIND
  catch( ... ) {
    CORBA::UNKNOWN _ex (CORBA::OMGVMCID | 1, CORBA::COMPLETED_MAYBE);
    __req->set_exception (_ex->_clone());
    __req->write_results ();
    return true;
  }
  #endif

  if (POA_CORBA::IRObject::dispatch (__req)) {
    return true;
  }

  return false;
}

void
POA_CORBA::IDLType::invoke (CORBA::StaticServerRequest_ptr __req)
{
  if (dispatch (__req)) {
    return;
  }

  CORBA::Exception * ex =
    new CORBA::BAD_OPERATION (0, CORBA::COMPLETED_NO);
  __req->set_exception (ex);
  __req->write_results();
}

