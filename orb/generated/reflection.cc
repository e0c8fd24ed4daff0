/*
 *  ZORV --- an Open Source CORBA implementation
 *  The C++ mapping of an IDL file.
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

#include <zorv/generated/reflection.h>
#include <zorv/template_impl.h>


//--------------------------------------------------------
//  Implementation of stubs
//--------------------------------------------------------

#ifdef HAVE_EXPLICIT_STRUCT_OPS
Reflection::FormatNotSupported::FormatNotSupported()
{
}

Reflection::FormatNotSupported::FormatNotSupported( const FormatNotSupported& _s ) : CORBA::UserException( _s )
{
}

Reflection::FormatNotSupported::~FormatNotSupported()
{
}

Reflection::FormatNotSupported&
Reflection::FormatNotSupported::operator=( const FormatNotSupported& _s )
{
  CORBA::UserException::operator=( _s );
  return *this;
}
#endif

namespace {

class _Marshaller_Reflection_FormatNotSupported : public CORBA::StaticTypeInfo {
  typedef ::Reflection::FormatNotSupported _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
};

CORBA::StaticValueType _Marshaller_Reflection_FormatNotSupported::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T();
}

void _Marshaller_Reflection_FormatNotSupported::assign( CORBA::StaticValueType d, const void* s ) const
{
  *(_ZORV_T*) d = *(const _ZORV_T*) s;
}

void _Marshaller_Reflection_FormatNotSupported::free( CORBA::StaticValueType v ) const
{
  delete (_ZORV_T*) v;
}

CORBA::Boolean _Marshaller_Reflection_FormatNotSupported::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  (void) v;
  std::string repoid;
  return
    dc.except_begin( repoid ) &&
    dc.except_end();
}

void _Marshaller_Reflection_FormatNotSupported::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  (void) v;
  ec.except_begin( "IDL:omg.org/Reflection/FormatNotSupported:1.0" );
  ec.except_end();
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_Reflection_FormatNotSupported;

void Reflection::FormatNotSupported::_throwit() const
{
  #ifdef HAVE_EXCEPTIONS
  #ifdef HAVE_STD_EH
  throw *this;
  #else
  throw FormatNotSupported_var( (Reflection::FormatNotSupported*)_clone() );
  #endif
  #else
  CORBA::Exception::_throw_failed( _clone() );
  #endif
}

const char *Reflection::FormatNotSupported::_repoid() const
{
  return "IDL:omg.org/Reflection/FormatNotSupported:1.0";
}

void Reflection::FormatNotSupported::_encode( CORBA::DataEncoder &_en ) const
{
  _marshaller_Reflection_FormatNotSupported->marshal( _en, (void*) this );
}

void Reflection::FormatNotSupported::_encode_any( CORBA::Any & ) const
{
  // use --any to make this work!
  zorv_throw( CORBA::NO_IMPLEMENT( 0, CORBA::COMPLETED_NO ) );
}

CORBA::Exception *Reflection::FormatNotSupported::_clone() const
{
  return new FormatNotSupported( *this );
}

Reflection::FormatNotSupported *Reflection::FormatNotSupported::_downcast( CORBA::Exception *_ex )
{
  if( _ex && !strcmp( _ex->_repoid(), "IDL:omg.org/Reflection/FormatNotSupported:1.0" ) )
    return (FormatNotSupported *) _ex;
  return nullptr;
}

const Reflection::FormatNotSupported *Reflection::FormatNotSupported::_downcast( const CORBA::Exception *_ex )
{
  if( _ex && !strcmp( _ex->_repoid(), "IDL:omg.org/Reflection/FormatNotSupported:1.0" ) )
    return (const FormatNotSupported *) _ex;
  return nullptr;
}


/*
 * Base interface for class IFRProvider
 */

Reflection::IFRProvider::~IFRProvider()
{
}

void *
Reflection::IFRProvider::_narrow_helper( const char *_repoid )
{
  if( strcmp( _repoid, "IDL:omg.org/Reflection/IFRProvider:1.0" ) == 0 )
    return (void *)this;
  return NULL;
}

Reflection::IFRProvider_ptr
Reflection::IFRProvider::_narrow( CORBA::Object_ptr _obj )
{
  Reflection::IFRProvider_ptr _o;
  if( !CORBA::is_nil( _obj ) ) {
    void *_p;
    if( (_p = _obj->_narrow_helper( "IDL:omg.org/Reflection/IFRProvider:1.0" )))
      return _duplicate( (Reflection::IFRProvider_ptr) _p );
    if (!strcmp (_obj->_repoid(), "IDL:omg.org/Reflection/IFRProvider:1.0") || _obj->_is_a_remote ("IDL:omg.org/Reflection/IFRProvider:1.0")) {
      _o = new Reflection::IFRProvider_stub;
      _o->CORBA::Object::operator=( *_obj );
      return _o;
    }
  }
  return _nil();
}

Reflection::IFRProvider_ptr
Reflection::IFRProvider::_narrow( CORBA::AbstractBase_ptr _obj )
{
  if( !_obj )
    return _nil();
  return _narrow (_obj->_to_object());
}

namespace {

class _Marshaller_Reflection_IFRProvider : public CORBA::StaticTypeInfo {
  typedef ::Reflection::IFRProvider_ptr _ZORV_T;
public:
  CORBA::StaticValueType create() const override;
  void assign( CORBA::StaticValueType dst, const void* src ) const override;
  void free( CORBA::StaticValueType v ) const override;
  void release( CORBA::StaticValueType v ) const override;
  CORBA::Boolean demarshal( CORBA::DataDecoder&, CORBA::StaticValueType v ) const override;
  void marshal( CORBA::DataEncoder &, CORBA::StaticValueType v ) const override;
};

CORBA::StaticValueType _Marshaller_Reflection_IFRProvider::create() const
{
  return (CORBA::StaticValueType) new _ZORV_T( 0 );
}

void _Marshaller_Reflection_IFRProvider::assign( CORBA::StaticValueType d, const void* s ) const
{
  _ZORV_T old = *(_ZORV_T*) d;
  *(_ZORV_T*) d = ::Reflection::IFRProvider::_duplicate( *(_ZORV_T const*) s );
  CORBA::release( old );
}

void _Marshaller_Reflection_IFRProvider::free( CORBA::StaticValueType v ) const
{
  if (!v)
    return;
  CORBA::release( *(_ZORV_T *) v );
  delete (_ZORV_T*) v;
}

void _Marshaller_Reflection_IFRProvider::release( CORBA::StaticValueType v ) const
{
  CORBA::release( *(_ZORV_T *) v );
  *(_ZORV_T *) v = 0;
}

CORBA::Boolean _Marshaller_Reflection_IFRProvider::demarshal( CORBA::DataDecoder &dc, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = 0;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  if (CORBA::is_nil (obj)) {
    *(_ZORV_T *) v = ::Reflection::IFRProvider::_nil();
    return TRUE;
  }
  if (void *p = obj->_narrow_helper( "IDL:omg.org/Reflection/IFRProvider:1.0" )) {
    *(_ZORV_T *) v = ::Reflection::IFRProvider::_duplicate( (::Reflection::IFRProvider_ptr) p );
  } else {
    ::Reflection::IFRProvider_stub *stub = new ::Reflection::IFRProvider_stub;
    stub->CORBA::Object::operator=( *obj );
    *(_ZORV_T *) v = stub;
  }
  CORBA::release (obj);
  return TRUE;
}

void _Marshaller_Reflection_IFRProvider::marshal( CORBA::DataEncoder &ec, CORBA::StaticValueType v ) const
{
  CORBA::Object_ptr obj = *(_ZORV_T *) v;
  CORBA::_stc_Object->marshal( ec, &obj );
}

}  // namespace

CORBA::StaticTypeInfo *_marshaller_Reflection_IFRProvider;


/*
 * Stub interface for class IFRProvider
 */

Reflection::IFRProvider_stub::~IFRProvider_stub()
{
}

#ifndef ZORV_CONF_NO_POA

void *
POA_Reflection::IFRProvider::_narrow_helper (const char * repoid)
{
  if (strcmp (repoid, "IDL:omg.org/Reflection/IFRProvider:1.0") == 0) {
    return (void *) this;
  }
  return NULL;
}

POA_Reflection::IFRProvider *
POA_Reflection::IFRProvider::_narrow (PortableServer::Servant serv) 
{
  void * p;
  if ((p = serv->_narrow_helper ("IDL:omg.org/Reflection/IFRProvider:1.0")) != NULL) {
    serv->_add_ref ();
    return (POA_Reflection::IFRProvider *) p;
  }
  return NULL;
}

Reflection::IFRProvider_stub_clp::IFRProvider_stub_clp ()
{
}

Reflection::IFRProvider_stub_clp::IFRProvider_stub_clp (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
  : CORBA::Object(*obj), PortableServer::StubBase(poa)
{
}

Reflection::IFRProvider_stub_clp::~IFRProvider_stub_clp ()
{
}

#endif // ZORV_CONF_NO_POA

CORBA::Any* Reflection::IFRProvider_stub::omg_get_ifr_metadata()
{
  CORBA::StaticAny __res( CORBA::_stc_any );

  CORBA::StaticRequest __req( this, "omg_get_ifr_metadata" );
  __req.set_result( &__res );

  __req.invoke();

  zorv_sii_throw( &__req, 
    _marshaller_Reflection_FormatNotSupported, "IDL:omg.org/Reflection/FormatNotSupported:1.0",
    0);
  return (CORBA::Any*) __res._retn();
}


#ifndef ZORV_CONF_NO_POA

CORBA::Any*
Reflection::IFRProvider_stub_clp::omg_get_ifr_metadata()
{
  PortableServer::Servant _serv = _preinvoke ();
  if (_serv) {
    POA_Reflection::IFRProvider * _myserv = POA_Reflection::IFRProvider::_narrow (_serv);
    if (_myserv) {
      CORBA::Any* __res;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        __res = _myserv->omg_get_ifr_metadata();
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

  return Reflection::IFRProvider_stub::omg_get_ifr_metadata();
}

#endif // ZORV_CONF_NO_POA

char* Reflection::IFRProvider_stub::omg_get_xml_metadata()
{
  char* _res = nullptr;
  CORBA::StaticAny __res( CORBA::_stc_string, &_res );

  CORBA::StaticRequest __req( this, "omg_get_xml_metadata" );
  __req.set_result( &__res );

  __req.invoke();

  zorv_sii_throw( &__req, 
    _marshaller_Reflection_FormatNotSupported, "IDL:omg.org/Reflection/FormatNotSupported:1.0",
    0);
  return _res;
}


#ifndef ZORV_CONF_NO_POA

char*
Reflection::IFRProvider_stub_clp::omg_get_xml_metadata()
{
  PortableServer::Servant _serv = _preinvoke ();
  if (_serv) {
    POA_Reflection::IFRProvider * _myserv = POA_Reflection::IFRProvider::_narrow (_serv);
    if (_myserv) {
      char* __res;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        __res = _myserv->omg_get_xml_metadata();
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

  return Reflection::IFRProvider_stub::omg_get_xml_metadata();
}

#endif // ZORV_CONF_NO_POA

namespace {

struct __tc_init_REFLECTION {
  __tc_init_REFLECTION()
  {
    _marshaller_Reflection_FormatNotSupported = new _Marshaller_Reflection_FormatNotSupported;
    _marshaller_Reflection_IFRProvider = new _Marshaller_Reflection_IFRProvider;
  }
};

__attribute__((init_priority(200))) __tc_init_REFLECTION __init_REFLECTION;

}  // namespace

//--------------------------------------------------------
//  Implementation of skeletons
//--------------------------------------------------------

// PortableServer Skeleton Class for interface Reflection::IFRProvider
POA_Reflection::IFRProvider::~IFRProvider()
{
}

::Reflection::IFRProvider_ptr
POA_Reflection::IFRProvider::_this ()
{
  CORBA::Object_var obj = PortableServer::ServantBase::_this();
  return ::Reflection::IFRProvider::_narrow (obj);
}

CORBA::Boolean
POA_Reflection::IFRProvider::_is_a (const char * repoid)
{
  if (strcmp (repoid, "IDL:omg.org/Reflection/IFRProvider:1.0") == 0) {
    return TRUE;
  }
  if (strcmp (repoid, "IDL:omg.org/CORBA/Object:1.0") == 0) {
    return TRUE;
  }
  return FALSE;
}

CORBA::InterfaceDef_ptr
POA_Reflection::IFRProvider::_get_interface ()
{
  // The interface repository's own types may be unknown here, so the test stays a pointer's.
  CORBA::InterfaceDef_ptr ifd = PortableServer::ServantBase::_get_interface ("IDL:omg.org/Reflection/IFRProvider:1.0");

  if (!ifd) {
    zorv_throw (CORBA::OBJ_ADAPTER (0, CORBA::COMPLETED_NO));
  }

  return ifd;
}

char *
POA_Reflection::IFRProvider::_primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr)
{
  return CORBA::string_dup ("IDL:omg.org/Reflection/IFRProvider:1.0");
}

CORBA::Object_ptr
POA_Reflection::IFRProvider::_make_stub (PortableServer::POA_ptr poa, CORBA::Object_ptr obj)
{
  return new ::Reflection::IFRProvider_stub_clp (poa, obj);
}

bool
POA_Reflection::IFRProvider::dispatch (CORBA::StaticServerRequest_ptr __req)
{
  const char *__op = __req->op_name();
  #ifdef HAVE_EXCEPTIONS
  try {
  #endif
    if( strcmp( __op, "omg_get_ifr_metadata" ) == 0 ) {
      CORBA::Any* _res{};
      CORBA::StaticAny __res( CORBA::_stc_any );
      ZORV::ScopeExit _release( [&] {
        delete _res;
      } );
      __req->set_result( &__res );

      if( !__req->read_args() )
        return true;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        _res = omg_get_ifr_metadata();
        __res.value( CORBA::_stc_any, _res );
      #ifdef HAVE_EXCEPTIONS
      } catch( ::Reflection::FormatNotSupported_catch &_ex ) {
        __req->set_exception( _ex->_clone() );
        __req->write_results();
        return true;
      }
      #endif
      __req->write_results();
      return true;
    }
    if( strcmp( __op, "omg_get_xml_metadata" ) == 0 ) {
      char* _res{};
      CORBA::StaticAny __res( CORBA::_stc_string, &_res );
      ZORV::ScopeExit _release( [&] {
        CORBA::string_free( _res );
      } );
      __req->set_result( &__res );

      if( !__req->read_args() )
        return true;

      #ifdef HAVE_EXCEPTIONS
      try {
      #endif
        _res = omg_get_xml_metadata();
      #ifdef HAVE_EXCEPTIONS
      } catch( ::Reflection::FormatNotSupported_catch &_ex ) {
        __req->set_exception( _ex->_clone() );
        __req->write_results();
        return true;
      }
      #endif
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
POA_Reflection::IFRProvider::invoke (CORBA::StaticServerRequest_ptr __req)
{
  if (dispatch (__req)) {
    return;
  }

  CORBA::Exception * ex =
    new CORBA::BAD_OPERATION (0, CORBA::COMPLETED_NO);
  __req->set_exception (ex);
  __req->write_results();
}

