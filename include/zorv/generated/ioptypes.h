/*
 *  ZORV --- an Open Source CORBA implementation
 *  The C++ mapping of an IDL file.
 *
 *  This file was automatically generated. DO NOT EDIT!
 */

#include <CORBA.h>
#include <zorv/throw.h>

#ifndef __IOPTYPES_H__
#define __IOPTYPES_H__








namespace IOP
{

typedef CORBA::ULong ServiceID;
typedef ServiceID& ServiceID_out;
extern CORBA::TypeCodeConst _tc_ServiceID;

struct ServiceContext;
typedef TVarVar< ServiceContext > ServiceContext_var;
typedef TVarOut< ServiceContext > ServiceContext_out;


struct ServiceContext {
  #ifdef HAVE_TYPEDEF_OVERLOAD
  typedef ServiceContext_var _var_type;
  #endif
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  ServiceContext();
  ~ServiceContext();
  ServiceContext( const ServiceContext& s );
  ServiceContext& operator=( const ServiceContext& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS

  ServiceID context_id;
  typedef SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> _context_data_seq;
  _context_data_seq context_data;
};

extern CORBA::TypeCodeConst _tc_ServiceContext;

typedef SequenceTmpl< ServiceContext,ZORV_TID_DEF> ServiceContextList;
typedef TSeqVar< SequenceTmpl< ServiceContext,ZORV_TID_DEF> > ServiceContextList_var;
typedef TSeqOut< SequenceTmpl< ServiceContext,ZORV_TID_DEF> > ServiceContextList_out;

extern CORBA::TypeCodeConst _tc_ServiceContextList;

typedef CORBA::ULong ProfileId;
typedef ProfileId& ProfileId_out;
extern CORBA::TypeCodeConst _tc_ProfileId;

struct TaggedProfile;
typedef TVarVar< TaggedProfile > TaggedProfile_var;
typedef TVarOut< TaggedProfile > TaggedProfile_out;


struct TaggedProfile {
  #ifdef HAVE_TYPEDEF_OVERLOAD
  typedef TaggedProfile_var _var_type;
  #endif
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  TaggedProfile();
  ~TaggedProfile();
  TaggedProfile( const TaggedProfile& s );
  TaggedProfile& operator=( const TaggedProfile& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS

  ProfileId tag;
  typedef SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> _profile_data_seq;
  _profile_data_seq profile_data;
};

extern CORBA::TypeCodeConst _tc_TaggedProfile;

struct IOR;
typedef TVarVar< IOR > IOR_var;
typedef TVarOut< IOR > IOR_out;


struct IOR {
  #ifdef HAVE_TYPEDEF_OVERLOAD
  typedef IOR_var _var_type;
  #endif
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  IOR();
  ~IOR();
  IOR( const IOR& s );
  IOR& operator=( const IOR& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS

  CORBA::String_var type_id;
  typedef SequenceTmpl< TaggedProfile,ZORV_TID_DEF> _profiles_seq;
  _profiles_seq profiles;
};

extern CORBA::TypeCodeConst _tc_IOR;

typedef CORBA::ULong ComponentId;
typedef ComponentId& ComponentId_out;
extern CORBA::TypeCodeConst _tc_ComponentId;

struct TaggedComponent;
typedef TVarVar< TaggedComponent > TaggedComponent_var;
typedef TVarOut< TaggedComponent > TaggedComponent_out;


struct TaggedComponent {
  #ifdef HAVE_TYPEDEF_OVERLOAD
  typedef TaggedComponent_var _var_type;
  #endif
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  TaggedComponent();
  ~TaggedComponent();
  TaggedComponent( const TaggedComponent& s );
  TaggedComponent& operator=( const TaggedComponent& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS

  ComponentId tag;
  typedef SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> _component_data_seq;
  _component_data_seq component_data;
};

extern CORBA::TypeCodeConst _tc_TaggedComponent;

typedef SequenceTmpl< TaggedComponent,ZORV_TID_DEF> MultipleComponentProfile;
typedef TSeqVar< SequenceTmpl< TaggedComponent,ZORV_TID_DEF> > MultipleComponentProfile_var;
typedef TSeqOut< SequenceTmpl< TaggedComponent,ZORV_TID_DEF> > MultipleComponentProfile_out;

extern CORBA::TypeCodeConst _tc_MultipleComponentProfile;

typedef SequenceTmpl< TaggedComponent,ZORV_TID_DEF> TaggedComponentSeq;
typedef TSeqVar< SequenceTmpl< TaggedComponent,ZORV_TID_DEF> > TaggedComponentSeq_var;
typedef TSeqOut< SequenceTmpl< TaggedComponent,ZORV_TID_DEF> > TaggedComponentSeq_out;

extern CORBA::TypeCodeConst _tc_TaggedComponentSeq;

}


namespace GIOP
{

enum MsgType_1_1 : CORBA::ULong {
  Request = 0,
  Reply,
  CancelRequest,
  LocateRequest,
  LocateReply,
  CloseConnection,
  MessageError,
  Fragment
};

typedef MsgType_1_1& MsgType_1_1_out;

extern CORBA::TypeCodeConst _tc_MsgType_1_1;

typedef MsgType_1_1 MsgType;
typedef MsgType& MsgType_out;
extern CORBA::TypeCodeConst _tc_MsgType;

enum ReplyStatusType_1_2 : CORBA::ULong {
  NO_EXCEPTION = 0,
  USER_EXCEPTION,
  SYSTEM_EXCEPTION,
  LOCATION_FORWARD,
  LOCATION_FORWARD_PERM,
  NEEDS_ADDRESSING_MODE
};

typedef ReplyStatusType_1_2& ReplyStatusType_1_2_out;

extern CORBA::TypeCodeConst _tc_ReplyStatusType_1_2;

typedef ReplyStatusType_1_2 ReplyStatusType;
typedef ReplyStatusType& ReplyStatusType_out;
extern CORBA::TypeCodeConst _tc_ReplyStatusType;

enum LocateStatusType_1_2 : CORBA::ULong {
  UNKNOWN_OBJECT = 0,
  OBJECT_HERE,
  OBJECT_FORWARD,
  OBJECT_FORWARD_PERM,
  LOC_SYSTEM_EXCEPTION,
  LOC_NEEDS_ADDRESSING_MODE
};

typedef LocateStatusType_1_2& LocateStatusType_1_2_out;

extern CORBA::TypeCodeConst _tc_LocateStatusType_1_2;

typedef LocateStatusType_1_2 LocateStatusType;
typedef LocateStatusType& LocateStatusType_out;
extern CORBA::TypeCodeConst _tc_LocateStatusType;

typedef CORBA::Short AddressingDisposition;
typedef AddressingDisposition& AddressingDisposition_out;
extern CORBA::TypeCodeConst _tc_AddressingDisposition;

}


namespace IIOP
{

struct Version;
typedef TFixVar< Version > Version_var;
typedef Version& Version_out;


struct Version {
  #ifdef HAVE_TYPEDEF_OVERLOAD
  typedef Version_var _var_type;
  #endif
  #ifdef HAVE_EXPLICIT_STRUCT_OPS
  Version();
  ~Version();
  Version( const Version& s );
  Version& operator=( const Version& s );
  #endif //HAVE_EXPLICIT_STRUCT_OPS

  CORBA::Char major;
  CORBA::Char minor;
};

extern CORBA::TypeCodeConst _tc_Version;

}


#ifndef ZORV_CONF_NO_POA

#endif // ZORV_CONF_NO_POA

void operator<<=( CORBA::Any &_a, const ::IOP::ServiceContext &_s );
void operator<<=( CORBA::Any &_a, ::IOP::ServiceContext *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, ::IOP::ServiceContext &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const ::IOP::ServiceContext *&_s );

extern CORBA::StaticTypeInfo *_marshaller_IOP_ServiceContext;

void operator<<=( CORBA::Any &_a, const ::IOP::TaggedProfile &_s );
void operator<<=( CORBA::Any &_a, ::IOP::TaggedProfile *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, ::IOP::TaggedProfile &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const ::IOP::TaggedProfile *&_s );

extern CORBA::StaticTypeInfo *_marshaller_IOP_TaggedProfile;

void operator<<=( CORBA::Any &_a, const ::IOP::IOR &_s );
void operator<<=( CORBA::Any &_a, ::IOP::IOR *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, ::IOP::IOR &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const ::IOP::IOR *&_s );

extern CORBA::StaticTypeInfo *_marshaller_IOP_IOR;

void operator<<=( CORBA::Any &_a, const ::IOP::TaggedComponent &_s );
void operator<<=( CORBA::Any &_a, ::IOP::TaggedComponent *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, ::IOP::TaggedComponent &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const ::IOP::TaggedComponent *&_s );

extern CORBA::StaticTypeInfo *_marshaller_IOP_TaggedComponent;

void operator<<=( CORBA::Any &a, const ::GIOP::MsgType_1_1 &e );

CORBA::Boolean operator>>=( const CORBA::Any &a, ::GIOP::MsgType_1_1 &e );

extern CORBA::StaticTypeInfo *_marshaller_GIOP_MsgType_1_1;

void operator<<=( CORBA::Any &a, const ::GIOP::ReplyStatusType_1_2 &e );

CORBA::Boolean operator>>=( const CORBA::Any &a, ::GIOP::ReplyStatusType_1_2 &e );

extern CORBA::StaticTypeInfo *_marshaller_GIOP_ReplyStatusType_1_2;

void operator<<=( CORBA::Any &a, const ::GIOP::LocateStatusType_1_2 &e );

CORBA::Boolean operator>>=( const CORBA::Any &a, ::GIOP::LocateStatusType_1_2 &e );

extern CORBA::StaticTypeInfo *_marshaller_GIOP_LocateStatusType_1_2;

void operator<<=( CORBA::Any &_a, const ::IIOP::Version &_s );
void operator<<=( CORBA::Any &_a, ::IIOP::Version *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, ::IIOP::Version &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const ::IIOP::Version *&_s );

extern CORBA::StaticTypeInfo *_marshaller_IIOP_Version;

void operator<<=( CORBA::Any &_a, const SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> &_s );
void operator<<=( CORBA::Any &_a, SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< CORBA::Octet,ZORV_TID_OCTET> *&_s );

void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::IOP::ServiceContext,ZORV_TID_DEF> &_s );
void operator<<=( CORBA::Any &_a, SequenceTmpl< ::IOP::ServiceContext,ZORV_TID_DEF> *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::IOP::ServiceContext,ZORV_TID_DEF> &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::IOP::ServiceContext,ZORV_TID_DEF> *&_s );

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_ServiceContext;

void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::IOP::TaggedProfile,ZORV_TID_DEF> &_s );
void operator<<=( CORBA::Any &_a, SequenceTmpl< ::IOP::TaggedProfile,ZORV_TID_DEF> *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::IOP::TaggedProfile,ZORV_TID_DEF> &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::IOP::TaggedProfile,ZORV_TID_DEF> *&_s );

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_TaggedProfile;

void operator<<=( CORBA::Any &_a, const SequenceTmpl< ::IOP::TaggedComponent,ZORV_TID_DEF> &_s );
void operator<<=( CORBA::Any &_a, SequenceTmpl< ::IOP::TaggedComponent,ZORV_TID_DEF> *_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, SequenceTmpl< ::IOP::TaggedComponent,ZORV_TID_DEF> &_s );
CORBA::Boolean operator>>=( const CORBA::Any &_a, const SequenceTmpl< ::IOP::TaggedComponent,ZORV_TID_DEF> *&_s );

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_TaggedComponent;

#endif
