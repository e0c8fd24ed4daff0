/*
 *  ZORV --- an Open Source CORBA implementation
 *  The C++ mapping of an IDL file.
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

#include <CORBA.h>
#include <zorv/throw.h>

#ifndef __REFLECTION_H__
#define __REFLECTION_H__






namespace Reflection
{

class IFRProvider;
typedef IFRProvider *IFRProvider_ptr;
typedef IFRProvider_ptr IFRProviderRef;
typedef ObjVar< IFRProvider > IFRProvider_var;
typedef ObjOut< IFRProvider > IFRProvider_out;

}






namespace Reflection
{

struct FormatNotSupported : public CORBA::UserException {
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  FormatNotSupported();
  ~FormatNotSupported();
  FormatNotSupported( const FormatNotSupported& s );
  FormatNotSupported& operator=( const FormatNotSupported& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS


  #ifdef HAVE_STD_EH
  FormatNotSupported *operator->() { return this; }
  FormatNotSupported& operator*() { return *this; }
  operator FormatNotSupported*() { return this; }
  typedef FormatNotSupported _catch;
  #else
  typedef ExceptVar< FormatNotSupported > _catch;
  #endif // HAVE_STD_EH

  void _throwit() const override;
  const char *_repoid() const override;
  void _encode( CORBA::DataEncoder &en ) const override;
  void _encode_any( CORBA::Any &a ) const override;
  CORBA::Exception *_clone() const override;
  static FormatNotSupported *_downcast( CORBA::Exception *ex );
  static const FormatNotSupported *_downcast( const CORBA::Exception *ex );
};

#ifdef HAVE_STD_EH
typedef FormatNotSupported FormatNotSupported_catch;
#else
typedef ExceptVar< FormatNotSupported > FormatNotSupported_var;
typedef TVarOut< FormatNotSupported > FormatNotSupported_out;
typedef FormatNotSupported_var FormatNotSupported_catch;
#endif // HAVE_STD_EH


/*
 * Base class and common definitions for interface IFRProvider
 */

class IFRProvider : 
  virtual public CORBA::Object
{
  public:
    virtual ~IFRProvider();

    #ifdef HAVE_TYPEDEF_OVERLOAD
    typedef IFRProvider_ptr _ptr_type;
    typedef IFRProvider_var _var_type;
    #endif

    static IFRProvider_ptr _narrow( CORBA::Object_ptr obj );
    static IFRProvider_ptr _narrow( CORBA::AbstractBase_ptr obj );
    static IFRProvider_ptr _duplicate( IFRProvider_ptr _obj )
    {
      CORBA::Object::_duplicate (_obj);
      return _obj;
    }

    static IFRProvider_ptr _nil()
    {
      return 0;
    }

    virtual void *_narrow_helper( const char *repoid );

    virtual CORBA::Any* omg_get_ifr_metadata() = 0;
    virtual char* omg_get_xml_metadata() = 0;

  protected:
    IFRProvider() {};
  private:
    IFRProvider( const IFRProvider& );
    void operator=( const IFRProvider& );
};

// Stub for interface IFRProvider
class IFRProvider_stub:
  virtual public IFRProvider
{
  public:
    virtual ~IFRProvider_stub();
    CORBA::Any* omg_get_ifr_metadata();
    char* omg_get_xml_metadata();

  private:
    void operator=( const IFRProvider_stub& );
};

#ifndef ZORV_CONF_NO_POA

class IFRProvider_stub_clp :
  virtual public IFRProvider_stub,
  virtual public PortableServer::StubBase
{
  public:
    IFRProvider_stub_clp (PortableServer::POA_ptr, CORBA::Object_ptr);
    virtual ~IFRProvider_stub_clp ();
    CORBA::Any* omg_get_ifr_metadata();
    char* omg_get_xml_metadata();

  protected:
    IFRProvider_stub_clp ();
  private:
    void operator=( const IFRProvider_stub_clp & );
};

#endif // ZORV_CONF_NO_POA

}


#ifndef ZORV_CONF_NO_POA



namespace POA_Reflection
{

class IFRProvider : virtual public PortableServer::StaticImplementation
{
  public:
    virtual ~IFRProvider ();
    ::Reflection::IFRProvider_ptr _this ();
    bool dispatch (CORBA::StaticServerRequest_ptr);
    virtual void invoke (CORBA::StaticServerRequest_ptr);
    virtual CORBA::Boolean _is_a (const char *);
    virtual CORBA::InterfaceDef_ptr _get_interface ();
    virtual char * _primary_interface (const PortableServer::ObjectId &, PortableServer::POA_ptr);

    virtual void * _narrow_helper (const char *);
    static IFRProvider * _narrow (PortableServer::Servant);
    virtual CORBA::Object_ptr _make_stub (PortableServer::POA_ptr, CORBA::Object_ptr);

    virtual CORBA::Any* omg_get_ifr_metadata() = 0;
    virtual char* omg_get_xml_metadata() = 0;

  protected:
    IFRProvider () {};

  private:
    IFRProvider (const IFRProvider &);
    void operator= (const IFRProvider &);
};

}


#endif // ZORV_CONF_NO_POA

extern CORBA::StaticTypeInfo *_marshaller_Reflection_FormatNotSupported;

extern CORBA::StaticTypeInfo *_marshaller_Reflection_IFRProvider;

#endif
