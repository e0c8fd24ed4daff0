// Generated from ioptypes.idl by the bootstrap generator. Do not edit.

#ifndef __IOPTYPES_H__
#define __IOPTYPES_H__

#include <CORBA.h>
#include <zorv/types/any.h>
#include <zorv/types/static.h>
#include <zorv/types/typecode.h>

namespace IOP {

typedef CORBA::ULong ServiceID;

extern CORBA::TypeCodeConst _tc_ServiceID;

struct ServiceContext;
typedef TVarVar< ServiceContext > ServiceContext_var;
typedef TVarOut< ServiceContext > ServiceContext_out;

struct ServiceContext {
  typedef ServiceContext_var _var_type;

  IOP::ServiceID context_id;
  SequenceTmpl< CORBA::Octet, ZORV_TID_OCTET > context_data;
};

extern CORBA::TypeCodeConst _tc_ServiceContext;

typedef SequenceTmpl< IOP::ServiceContext, ZORV_TID_DEF > ServiceContextList;
typedef TSeqVar< ServiceContextList > ServiceContextList_var;
typedef TSeqOut< ServiceContextList > ServiceContextList_out;

extern CORBA::TypeCodeConst _tc_ServiceContextList;

typedef CORBA::ULong ProfileId;

extern CORBA::TypeCodeConst _tc_ProfileId;

struct TaggedProfile;
typedef TVarVar< TaggedProfile > TaggedProfile_var;
typedef TVarOut< TaggedProfile > TaggedProfile_out;

struct TaggedProfile {
  typedef TaggedProfile_var _var_type;

  IOP::ProfileId tag;
  SequenceTmpl< CORBA::Octet, ZORV_TID_OCTET > profile_data;
};

extern CORBA::TypeCodeConst _tc_TaggedProfile;

struct IOR;
typedef TVarVar< IOR > IOR_var;
typedef TVarOut< IOR > IOR_out;

struct IOR {
  typedef IOR_var _var_type;

  CORBA::String_var type_id;
  SequenceTmpl< IOP::TaggedProfile, ZORV_TID_DEF > profiles;
};

extern CORBA::TypeCodeConst _tc_IOR;

typedef CORBA::ULong ComponentId;

extern CORBA::TypeCodeConst _tc_ComponentId;

struct TaggedComponent;
typedef TVarVar< TaggedComponent > TaggedComponent_var;
typedef TVarOut< TaggedComponent > TaggedComponent_out;

struct TaggedComponent {
  typedef TaggedComponent_var _var_type;

  IOP::ComponentId tag;
  SequenceTmpl< CORBA::Octet, ZORV_TID_OCTET > component_data;
};

extern CORBA::TypeCodeConst _tc_TaggedComponent;

typedef SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF > MultipleComponentProfile;
typedef TSeqVar< MultipleComponentProfile > MultipleComponentProfile_var;
typedef TSeqOut< MultipleComponentProfile > MultipleComponentProfile_out;

extern CORBA::TypeCodeConst _tc_MultipleComponentProfile;

typedef SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF > TaggedComponentSeq;
typedef TSeqVar< TaggedComponentSeq > TaggedComponentSeq_var;
typedef TSeqOut< TaggedComponentSeq > TaggedComponentSeq_out;

extern CORBA::TypeCodeConst _tc_TaggedComponentSeq;

}  // namespace IOP

namespace GIOP {

enum MsgType_1_1 : CORBA::ULong {
  Request = 0,
  Reply = 1,
  CancelRequest = 2,
  LocateRequest = 3,
  LocateReply = 4,
  CloseConnection = 5,
  MessageError = 6,
  Fragment = 7,
};
typedef MsgType_1_1& MsgType_1_1_out;

extern CORBA::TypeCodeConst _tc_MsgType_1_1;

typedef GIOP::MsgType_1_1 MsgType;

extern CORBA::TypeCodeConst _tc_MsgType;

enum ReplyStatusType_1_2 : CORBA::ULong {
  NO_EXCEPTION = 0,
  USER_EXCEPTION = 1,
  SYSTEM_EXCEPTION = 2,
  LOCATION_FORWARD = 3,
  LOCATION_FORWARD_PERM = 4,
  NEEDS_ADDRESSING_MODE = 5,
};
typedef ReplyStatusType_1_2& ReplyStatusType_1_2_out;

extern CORBA::TypeCodeConst _tc_ReplyStatusType_1_2;

typedef GIOP::ReplyStatusType_1_2 ReplyStatusType;

extern CORBA::TypeCodeConst _tc_ReplyStatusType;

enum LocateStatusType_1_2 : CORBA::ULong {
  UNKNOWN_OBJECT = 0,
  OBJECT_HERE = 1,
  OBJECT_FORWARD = 2,
  OBJECT_FORWARD_PERM = 3,
  LOC_SYSTEM_EXCEPTION = 4,
  LOC_NEEDS_ADDRESSING_MODE = 5,
};
typedef LocateStatusType_1_2& LocateStatusType_1_2_out;

extern CORBA::TypeCodeConst _tc_LocateStatusType_1_2;

typedef GIOP::LocateStatusType_1_2 LocateStatusType;

extern CORBA::TypeCodeConst _tc_LocateStatusType;

typedef CORBA::Short AddressingDisposition;

extern CORBA::TypeCodeConst _tc_AddressingDisposition;

}  // namespace GIOP

namespace IIOP {

struct Version;
typedef TFixVar< Version > Version_var;
typedef Version& Version_out;

struct Version {
  typedef Version_var _var_type;

  CORBA::Char major;
  CORBA::Char minor;
};

extern CORBA::TypeCodeConst _tc_Version;

}  // namespace IIOP

extern CORBA::StaticTypeInfo *_marshaller_IOP_ServiceContext;
void operator<<=(CORBA::Any& _a, const IOP::ServiceContext& _s);
void operator<<=(CORBA::Any& _a, IOP::ServiceContext* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IOP::ServiceContext& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IOP::ServiceContext*& _s);

extern CORBA::StaticTypeInfo *_marshaller_IOP_TaggedProfile;
void operator<<=(CORBA::Any& _a, const IOP::TaggedProfile& _s);
void operator<<=(CORBA::Any& _a, IOP::TaggedProfile* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IOP::TaggedProfile& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IOP::TaggedProfile*& _s);

extern CORBA::StaticTypeInfo *_marshaller_IOP_IOR;
void operator<<=(CORBA::Any& _a, const IOP::IOR& _s);
void operator<<=(CORBA::Any& _a, IOP::IOR* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IOP::IOR& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IOP::IOR*& _s);

extern CORBA::StaticTypeInfo *_marshaller_IOP_TaggedComponent;
void operator<<=(CORBA::Any& _a, const IOP::TaggedComponent& _s);
void operator<<=(CORBA::Any& _a, IOP::TaggedComponent* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IOP::TaggedComponent& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IOP::TaggedComponent*& _s);

extern CORBA::StaticTypeInfo *_marshaller_GIOP_MsgType_1_1;
void operator<<=(CORBA::Any& _a, const GIOP::MsgType_1_1& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, GIOP::MsgType_1_1& _e);

extern CORBA::StaticTypeInfo *_marshaller_GIOP_ReplyStatusType_1_2;
void operator<<=(CORBA::Any& _a, const GIOP::ReplyStatusType_1_2& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, GIOP::ReplyStatusType_1_2& _e);

extern CORBA::StaticTypeInfo *_marshaller_GIOP_LocateStatusType_1_2;
void operator<<=(CORBA::Any& _a, const GIOP::LocateStatusType_1_2& _e);
CORBA::Boolean operator>>=(const CORBA::Any& _a, GIOP::LocateStatusType_1_2& _e);

extern CORBA::StaticTypeInfo *_marshaller_IIOP_Version;
void operator<<=(CORBA::Any& _a, const IIOP::Version& _s);
void operator<<=(CORBA::Any& _a, IIOP::Version* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, IIOP::Version& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const IIOP::Version*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_ServiceContext;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< IOP::ServiceContext, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< IOP::ServiceContext, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< IOP::ServiceContext, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< IOP::ServiceContext, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_TaggedProfile;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< IOP::TaggedProfile, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< IOP::TaggedProfile, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< IOP::TaggedProfile, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< IOP::TaggedProfile, ZORV_TID_DEF >*& _s);

extern CORBA::StaticTypeInfo *_marshaller__seq_IOP_TaggedComponent;
void operator<<=(CORBA::Any& _a, const SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF >& _s);
void operator<<=(CORBA::Any& _a, SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF >* _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF >& _s);
CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< IOP::TaggedComponent, ZORV_TID_DEF >*& _s);


#endif  // __IOPTYPES_H__
