// Generated from imr.idl by the bootstrap generator. Do not edit.

#include <zorv/generated/imr.h>

#include <zorv/cdr/codec.h>
#include <cstring>
#include <string>
#include <zorv/base/string_hash.h>
#include <zorv/core/static_request.h>
#include <cxxabi.h>

namespace CORBA {
CORBA::TypeCodeConst ImplementationDef::_tc_ActivationMode(
    "010000001100000068000000010000003700000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c656d656e746174696f6e4465662f41637469"
    "766174696f6e4d6f64653a312e3000000f00000041637469766174696f6e"
    "4d6f64650000010000000c0000004163746976617465504f4100");
}

class _Marshaller_CORBA_ImplementationDef_ActivationMode : public CORBA::StaticTypeInfo {
  typedef CORBA::ImplementationDef::ActivationMode _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ImplementationDef_ActivationMode::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_ImplementationDef_ActivationMode::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ImplementationDef_ActivationMode::typecode() {
  return CORBA::ImplementationDef::_tc_ActivationMode;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef_ActivationMode;

void operator<<=(CORBA::Any& _a, const CORBA::ImplementationDef::ActivationMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef_ActivationMode, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef::ActivationMode& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef_ActivationMode, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst ImplementationDef::_tc_ObjectTag(
    "010000001500000060000000010000003200000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c656d656e746174696f6e4465662f4f626a65"
    "63745461673a312e300000000a0000004f626a6563745461670000001300"
    "00000c000000010000000a00000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst ImplementationDef::_tc_ObjectInfo(
    "010000000f000000d4000000010000003300000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c656d656e746174696f6e4465662f4f626a65"
    "6374496e666f3a312e3000000b0000004f626a656374496e666f00000200"
    "0000070000007265706f6964000012000000000000000400000074616700"
    "1500000060000000010000003200000049444c3a6f6d672e6f72672f434f"
    "5242412f496d706c656d656e746174696f6e4465662f4f626a6563745461"
    "673a312e300000000a0000004f626a656374546167000000130000000c00"
    "0000010000000a00000000000000");
}

class _Marshaller_CORBA_ImplementationDef_ObjectInfo : public CORBA::StaticTypeInfo {
  typedef CORBA::ImplementationDef::ObjectInfo _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ImplementationDef_ObjectInfo::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.repoid._for_demarshal()) &&
         CORBA::_stcseq_octet->demarshal(dc, &s.tag) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ImplementationDef_ObjectInfo::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.repoid.inout());
  CORBA::_stcseq_octet->marshal(ec, &s.tag);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ImplementationDef_ObjectInfo::typecode() {
  return CORBA::ImplementationDef::_tc_ObjectInfo;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef_ObjectInfo;

void operator<<=(CORBA::Any& _a, const CORBA::ImplementationDef::ObjectInfo& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef_ObjectInfo, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef::ObjectInfo* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef::ObjectInfo& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef_ObjectInfo, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ImplementationDef::ObjectInfo*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ImplementationDef_ObjectInfo, _p))
    return FALSE;
  _s = static_cast<const CORBA::ImplementationDef::ObjectInfo*>(_p);
  return TRUE;
}

namespace CORBA {
CORBA::TypeCodeConst ImplementationDef::_tc_ObjectInfoList(
    "010000001500000040010000010000003700000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c656d656e746174696f6e4465662f4f626a65"
    "6374496e666f4c6973743a312e3000000f0000004f626a656374496e666f"
    "4c697374000013000000e4000000010000000f000000d400000001000000"
    "3300000049444c3a6f6d672e6f72672f434f5242412f496d706c656d656e"
    "746174696f6e4465662f4f626a656374496e666f3a312e3000000b000000"
    "4f626a656374496e666f000002000000070000007265706f696400001200"
    "000000000000040000007461670015000000600000000100000032000000"
    "49444c3a6f6d672e6f72672f434f5242412f496d706c656d656e74617469"
    "6f6e4465662f4f626a6563745461673a312e300000000a0000004f626a65"
    "6374546167000000130000000c000000010000000a000000000000000000"
    "0000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ImplementationDef(
    "010000000e00000046000000010000002800000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c656d656e746174696f6e4465663a312e3000"
    "12000000496d706c656d656e746174696f6e44656600");
}

CORBA::ImplementationDef::~ImplementationDef() = default;

void* CORBA::ImplementationDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplementationDef:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::ImplementationDef_ptr CORBA::ImplementationDef::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ImplementationDef:1.0"))
    return _duplicate(static_cast<CORBA::ImplementationDef_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ImplementationDef:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ImplementationDef:1.0")) {
    CORBA::ImplementationDef_stub* _o = new CORBA::ImplementationDef_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ImplementationDef_ptr CORBA::ImplementationDef::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ImplementationDef_stub::~ImplementationDef_stub() = default;

CORBA::ImplementationDef_stub_clp::ImplementationDef_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ImplementationDef_stub_clp::~ImplementationDef_stub_clp() = default;

CORBA::ImplementationDef::ActivationMode CORBA::ImplementationDef_stub::mode() {
  CORBA::ImplementationDef::ActivationMode _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef_ActivationMode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_mode");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ImplementationDef_stub::mode(CORBA::ImplementationDef::ActivationMode value) {
  CORBA::StaticAny _sa_value(_marshaller_CORBA_ImplementationDef_ActivationMode, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_mode");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ImplementationDef::ObjectInfoList* CORBA::ImplementationDef_stub::objs() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "_get_objs");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ImplementationDef::ObjectInfoList*>(__res._retn());
}

void CORBA::ImplementationDef_stub::objs(const CORBA::ImplementationDef::ObjectInfoList& value) {
  CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_objs");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::ImplementationDef_stub::name() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_name");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

char* CORBA::ImplementationDef_stub::command() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_command");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ImplementationDef_stub::command(const char* value) {
  CORBA::StaticAny _sa_value(CORBA::_stc_string, &value, FALSE);

  CORBA::StaticRequest __req(this, "_set_command");
  __req.add_in_arg(&_sa_value);

  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::ImplementationDef_stub::tostring() {
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_tostring");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ImplementationDef::ActivationMode CORBA::ImplementationDef_stub_clp::mode() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode();
  }
  return CORBA::ImplementationDef_stub::mode();
}

void CORBA::ImplementationDef_stub_clp::mode(CORBA::ImplementationDef::ActivationMode value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->mode(value);
  }
  return CORBA::ImplementationDef_stub::mode(value);
}

CORBA::ImplementationDef::ObjectInfoList* CORBA::ImplementationDef_stub_clp::objs() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->objs();
  }
  return CORBA::ImplementationDef_stub::objs();
}

void CORBA::ImplementationDef_stub_clp::objs(const CORBA::ImplementationDef::ObjectInfoList& value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->objs(value);
  }
  return CORBA::ImplementationDef_stub::objs(value);
}

char* CORBA::ImplementationDef_stub_clp::name() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->name();
  }
  return CORBA::ImplementationDef_stub::name();
}

char* CORBA::ImplementationDef_stub_clp::command() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->command();
  }
  return CORBA::ImplementationDef_stub::command();
}

void CORBA::ImplementationDef_stub_clp::command(const char* value) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->command(value);
  }
  return CORBA::ImplementationDef_stub::command(value);
}

char* CORBA::ImplementationDef_stub_clp::tostring() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplementationDef > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->tostring();
  }
  return CORBA::ImplementationDef_stub::tostring();
}

class _Marshaller_CORBA_ImplementationDef : public CORBA::StaticTypeInfo {
  typedef CORBA::ImplementationDef_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ImplementationDef::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ImplementationDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ImplementationDef::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ImplementationDef:1.0")) {
    ref = CORBA::ImplementationDef::_duplicate(static_cast<CORBA::ImplementationDef_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ImplementationDef::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ImplementationDef_stub* stub = new CORBA::ImplementationDef_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ImplementationDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ImplementationDef::typecode() {
  return CORBA::_tc_ImplementationDef;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ImplementationDef;

void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ImplementationDef_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplementationDef, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplementationDef_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ImplementationDef, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ImplementationDef_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ImplementationDef::~ImplementationDef() = default;

CORBA::ImplementationDef_ptr POA_CORBA::ImplementationDef::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ImplementationDef::_narrow(_obj);
}

POA_CORBA::ImplementationDef* POA_CORBA::ImplementationDef::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ImplementationDef:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ImplementationDef*>(_p);
}

void* POA_CORBA::ImplementationDef::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplementationDef:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::Boolean POA_CORBA::ImplementationDef::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplementationDef:1.0") == 0)
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ImplementationDef::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ImplementationDef:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ImplementationDef::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ImplementationDef:1.0");
}

CORBA::Object_ptr POA_CORBA::ImplementationDef::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ImplementationDef_stub_clp(_poa, _obj);
}

void POA_CORBA::ImplementationDef::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ImplementationDef::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 13)) {
    case 1:
      if (strcmp(_op, "_get_name") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = name();
        _req->write_results();
        return true;
      }
      break;
    case 2:
      if (strcmp(_op, "_get_objs") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, objs(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "_get_tostring") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = tostring();
        _req->write_results();
        return true;
      }
      break;
    case 9:
      if (strcmp(_op, "_get_mode") == 0) {
        CORBA::ImplementationDef::ActivationMode _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef_ActivationMode, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = mode();
        _req->write_results();
        return true;
      }
      break;
    case 10:
      if (strcmp(_op, "_get_command") == 0) {
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = command();
        _req->write_results();
        return true;
      }
      break;
    case 11:
      if (strcmp(_op, "_set_mode") == 0) {
        CORBA::ImplementationDef::ActivationMode value{};
        CORBA::StaticAny _sa_value(_marshaller_CORBA_ImplementationDef_ActivationMode, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        mode(value);
        _req->write_results();
        return true;
      }
      break;
    case 12:
      if (strcmp(_op, "_set_objs") == 0) {
        CORBA::ImplementationDef::ObjectInfoList value{};
        CORBA::StaticAny _sa_value(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &value, FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        objs(value);
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "_set_command") == 0) {
        CORBA::String_var value{};
        CORBA::StaticAny _sa_value(CORBA::_stc_string, &value._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_value);
        if (!_req->read_args())
          return true;
        command(value.in());
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst ImplRepository::_tc_ImplDefSeq(
    "0100000015000000a8000000010000003000000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c5265706f7369746f72792f496d706c446566"
    "5365713a312e30000b000000496d706c4465665365710000130000005800"
    "0000010000000e00000046000000010000002800000049444c3a6f6d672e"
    "6f72672f434f5242412f496d706c656d656e746174696f6e4465663a312e"
    "300012000000496d706c656d656e746174696f6e44656600000000000000");
}

namespace CORBA {
CORBA::TypeCodeConst _tc_ImplRepository(
    "010000000e00000043000000010000002500000049444c3a6f6d672e6f72"
    "672f434f5242412f496d706c5265706f7369746f72793a312e3000000000"
    "0f000000496d706c5265706f7369746f727900");
}

CORBA::ImplRepository::~ImplRepository() = default;

void* CORBA::ImplRepository::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplRepository:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::ImplRepository_ptr CORBA::ImplRepository::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/ImplRepository:1.0"))
    return _duplicate(static_cast<CORBA::ImplRepository_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/ImplRepository:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/ImplRepository:1.0")) {
    CORBA::ImplRepository_stub* _o = new CORBA::ImplRepository_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::ImplRepository_ptr CORBA::ImplRepository::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::ImplRepository_stub::~ImplRepository_stub() = default;

CORBA::ImplRepository_stub_clp::ImplRepository_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::ImplRepository_stub_clp::~ImplRepository_stub_clp() = default;

CORBA::ImplementationDef_ptr CORBA::ImplRepository_stub::restore(const char* asstring) {
  CORBA::StaticAny _sa_asstring(CORBA::_stc_string, &asstring, FALSE);
  CORBA::ImplementationDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "restore");
  __req.add_in_arg(&_sa_asstring);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::ImplementationDef_ptr CORBA::ImplRepository_stub::create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) {
  CORBA::StaticAny _sa_mode(_marshaller_CORBA_ImplementationDef_ActivationMode, &mode, FALSE);
  CORBA::StaticAny _sa_objs(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &objs, FALSE);
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny _sa_command(CORBA::_stc_string, &command, FALSE);
  CORBA::ImplementationDef_ptr _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create");
  __req.add_in_arg(&_sa_mode);
  __req.add_in_arg(&_sa_objs);
  __req.add_in_arg(&_sa_name);
  __req.add_in_arg(&_sa_command);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::ImplRepository_stub::destroy(CORBA::ImplementationDef_ptr impl_def) {
  CORBA::StaticAny _sa_impl_def(_marshaller_CORBA_ImplementationDef, &impl_def, FALSE);

  CORBA::StaticRequest __req(this, "destroy");
  __req.add_in_arg(&_sa_impl_def);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub::find_by_name(const char* name) {
  CORBA::StaticAny _sa_name(CORBA::_stc_string, &name, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "find_by_name");
  __req.add_in_arg(&_sa_name);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ImplRepository::ImplDefSeq*>(__res._retn());
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub::find_by_repoid(const char* repoid) {
  CORBA::StaticAny _sa_repoid(CORBA::_stc_string, &repoid, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "find_by_repoid");
  __req.add_in_arg(&_sa_repoid);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ImplRepository::ImplDefSeq*>(__res._retn());
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub::find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) {
  CORBA::StaticAny _sa_repoid(CORBA::_stc_string, &repoid, FALSE);
  CORBA::StaticAny _sa_tag(CORBA::_stcseq_octet, &tag, FALSE);
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "find_by_repoid_tag");
  __req.add_in_arg(&_sa_repoid);
  __req.add_in_arg(&_sa_tag);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ImplRepository::ImplDefSeq*>(__res._retn());
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub::find_all() {
  CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef, nullptr, TRUE);

  CORBA::StaticRequest __req(this, "find_all");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return static_cast<CORBA::ImplRepository::ImplDefSeq*>(__res._retn());
}

CORBA::ImplementationDef_ptr CORBA::ImplRepository_stub_clp::restore(const char* asstring) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->restore(asstring);
  }
  return CORBA::ImplRepository_stub::restore(asstring);
}

CORBA::ImplementationDef_ptr CORBA::ImplRepository_stub_clp::create(CORBA::ImplementationDef::ActivationMode mode, const CORBA::ImplementationDef::ObjectInfoList& objs, const char* name, const char* command) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create(mode, objs, name, command);
  }
  return CORBA::ImplRepository_stub::create(mode, objs, name, command);
}

void CORBA::ImplRepository_stub_clp::destroy(CORBA::ImplementationDef_ptr impl_def) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->destroy(impl_def);
  }
  return CORBA::ImplRepository_stub::destroy(impl_def);
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub_clp::find_by_name(const char* name) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->find_by_name(name);
  }
  return CORBA::ImplRepository_stub::find_by_name(name);
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub_clp::find_by_repoid(const char* repoid) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->find_by_repoid(repoid);
  }
  return CORBA::ImplRepository_stub::find_by_repoid(repoid);
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub_clp::find_by_repoid_tag(const char* repoid, const CORBA::ImplementationDef::ObjectTag& tag) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->find_by_repoid_tag(repoid, tag);
  }
  return CORBA::ImplRepository_stub::find_by_repoid_tag(repoid, tag);
}

CORBA::ImplRepository::ImplDefSeq* CORBA::ImplRepository_stub_clp::find_all() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::ImplRepository > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->find_all();
  }
  return CORBA::ImplRepository_stub::find_all();
}

class _Marshaller_CORBA_ImplRepository : public CORBA::StaticTypeInfo {
  typedef CORBA::ImplRepository_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::ImplRepository::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_ImplRepository::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::ImplRepository::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/ImplRepository:1.0")) {
    ref = CORBA::ImplRepository::_duplicate(static_cast<CORBA::ImplRepository_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::ImplRepository::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::ImplRepository_stub* stub = new CORBA::ImplRepository_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_ImplRepository::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ImplRepository::typecode() {
  return CORBA::_tc_ImplRepository;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ImplRepository;

void operator<<=(CORBA::Any& _a, CORBA::ImplRepository_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplRepository, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ImplRepository_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ImplRepository, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ImplRepository_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ImplRepository, _p))
    return FALSE;
  _obj = *static_cast<CORBA::ImplRepository_ptr*>(_p);
  return TRUE;
}

POA_CORBA::ImplRepository::~ImplRepository() = default;

CORBA::ImplRepository_ptr POA_CORBA::ImplRepository::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::ImplRepository::_narrow(_obj);
}

POA_CORBA::ImplRepository* POA_CORBA::ImplRepository::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/ImplRepository:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::ImplRepository*>(_p);
}

void* POA_CORBA::ImplRepository::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplRepository:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::Boolean POA_CORBA::ImplRepository::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/ImplRepository:1.0") == 0)
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::ImplRepository::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/ImplRepository:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::ImplRepository::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/ImplRepository:1.0");
}

CORBA::Object_ptr POA_CORBA::ImplRepository::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::ImplRepository_stub_clp(_poa, _obj);
}

void POA_CORBA::ImplRepository::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::ImplRepository::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 11)) {
    case 1:
      if (strcmp(_op, "destroy") == 0) {
        CORBA::ImplementationDef_var impl_def{};
        CORBA::StaticAny _sa_impl_def(_marshaller_CORBA_ImplementationDef, &impl_def._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_impl_def);
        if (!_req->read_args())
          return true;
        destroy(impl_def.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "find_by_name") == 0) {
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ImplementationDef, find_by_name(name.in()), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 3:
      if (strcmp(_op, "find_by_repoid") == 0) {
        CORBA::String_var repoid{};
        CORBA::StaticAny _sa_repoid(CORBA::_stc_string, &repoid._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_repoid);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ImplementationDef, find_by_repoid(repoid.in()), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 4:
      if (strcmp(_op, "create") == 0) {
        CORBA::ImplementationDef::ActivationMode mode{};
        CORBA::StaticAny _sa_mode(_marshaller_CORBA_ImplementationDef_ActivationMode, &mode, FALSE);
        _req->add_in_arg(&_sa_mode);
        CORBA::ImplementationDef::ObjectInfoList objs{};
        CORBA::StaticAny _sa_objs(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &objs, FALSE);
        _req->add_in_arg(&_sa_objs);
        CORBA::String_var name{};
        CORBA::StaticAny _sa_name(CORBA::_stc_string, &name._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_name);
        CORBA::String_var command{};
        CORBA::StaticAny _sa_command(CORBA::_stc_string, &command._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_command);
        CORBA::ImplementationDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create(mode, objs, name.in(), command.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "find_by_repoid_tag") == 0) {
        CORBA::String_var repoid{};
        CORBA::StaticAny _sa_repoid(CORBA::_stc_string, &repoid._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_repoid);
        CORBA::ImplementationDef::ObjectTag tag{};
        CORBA::StaticAny _sa_tag(CORBA::_stcseq_octet, &tag, FALSE);
        _req->add_in_arg(&_sa_tag);
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ImplementationDef, find_by_repoid_tag(repoid.in(), tag), TRUE);
        _req->write_results();
        return true;
      }
      break;
    case 9:
      if (strcmp(_op, "restore") == 0) {
        CORBA::String_var asstring{};
        CORBA::StaticAny _sa_asstring(CORBA::_stc_string, &asstring._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_asstring);
        CORBA::ImplementationDef_var _res{};
        CORBA::StaticAny __res(_marshaller_CORBA_ImplementationDef, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = restore(asstring.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "find_all") == 0) {
        CORBA::StaticAny __res(_marshaller__seq_CORBA_ImplementationDef);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        __res.value(_marshaller__seq_CORBA_ImplementationDef, find_all(), TRUE);
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  return false;
}

namespace CORBA {
CORBA::TypeCodeConst _tc_POAMediator(
    "010000000e0000003c000000010000002200000049444c3a6f6d672e6f72"
    "672f434f5242412f504f414d65646961746f723a312e300000000c000000"
    "504f414d65646961746f7200");
}

CORBA::POAMediator::~POAMediator() = default;

void* CORBA::POAMediator::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/POAMediator:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::POAMediator_ptr CORBA::POAMediator::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/POAMediator:1.0"))
    return _duplicate(static_cast<CORBA::POAMediator_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/POAMediator:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/POAMediator:1.0")) {
    CORBA::POAMediator_stub* _o = new CORBA::POAMediator_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::POAMediator_ptr CORBA::POAMediator::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::POAMediator_stub::~POAMediator_stub() = default;

CORBA::POAMediator_stub_clp::POAMediator_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::POAMediator_stub_clp::~POAMediator_stub_clp() = default;

char* CORBA::POAMediator_stub::create_impl(const char* svid, const char* ior) {
  CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid, FALSE);
  CORBA::StaticAny _sa_ior(CORBA::_stc_string, &ior, FALSE);
  char* _res{};
  CORBA::StaticAny __res(CORBA::_stc_string, &_res, FALSE);

  CORBA::StaticRequest __req(this, "create_impl");
  __req.add_in_arg(&_sa_svid);
  __req.add_in_arg(&_sa_ior);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::POAMediator_stub::activate_impl(const char* svid) {
  CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid, FALSE);

  CORBA::StaticRequest __req(this, "activate_impl");
  __req.add_in_arg(&_sa_svid);

  __req.invoke();

  zorv_sii_throw(&__req);
}

void CORBA::POAMediator_stub::deactivate_impl(const char* svid) {
  CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid, FALSE);

  CORBA::StaticRequest __req(this, "deactivate_impl");
  __req.add_in_arg(&_sa_svid);

  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::Boolean CORBA::POAMediator_stub::force_activation(CORBA::ImplementationDef_ptr impl) {
  CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "force_activation");
  __req.add_in_arg(&_sa_impl);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Boolean CORBA::POAMediator_stub::hold(CORBA::ImplementationDef_ptr impl) {
  CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "hold");
  __req.add_in_arg(&_sa_impl);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Boolean CORBA::POAMediator_stub::stop(CORBA::ImplementationDef_ptr impl) {
  CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "stop");
  __req.add_in_arg(&_sa_impl);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::Boolean CORBA::POAMediator_stub::_cxx_continue(CORBA::ImplementationDef_ptr impl) {
  CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl, FALSE);
  CORBA::Boolean _res{};
  CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);

  CORBA::StaticRequest __req(this, "continue");
  __req.add_in_arg(&_sa_impl);
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::POAMediator_stub::shutdown_server() {
  CORBA::StaticRequest __req(this, "shutdown_server");
  __req.invoke();

  zorv_sii_throw(&__req);
}

char* CORBA::POAMediator_stub_clp::create_impl(const char* svid, const char* ior) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->create_impl(svid, ior);
  }
  return CORBA::POAMediator_stub::create_impl(svid, ior);
}

void CORBA::POAMediator_stub_clp::activate_impl(const char* svid) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->activate_impl(svid);
  }
  return CORBA::POAMediator_stub::activate_impl(svid);
}

void CORBA::POAMediator_stub_clp::deactivate_impl(const char* svid) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->deactivate_impl(svid);
  }
  return CORBA::POAMediator_stub::deactivate_impl(svid);
}

CORBA::Boolean CORBA::POAMediator_stub_clp::force_activation(CORBA::ImplementationDef_ptr impl) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->force_activation(impl);
  }
  return CORBA::POAMediator_stub::force_activation(impl);
}

CORBA::Boolean CORBA::POAMediator_stub_clp::hold(CORBA::ImplementationDef_ptr impl) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->hold(impl);
  }
  return CORBA::POAMediator_stub::hold(impl);
}

CORBA::Boolean CORBA::POAMediator_stub_clp::stop(CORBA::ImplementationDef_ptr impl) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->stop(impl);
  }
  return CORBA::POAMediator_stub::stop(impl);
}

CORBA::Boolean CORBA::POAMediator_stub_clp::_cxx_continue(CORBA::ImplementationDef_ptr impl) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->_cxx_continue(impl);
  }
  return CORBA::POAMediator_stub::_cxx_continue(impl);
}

void CORBA::POAMediator_stub_clp::shutdown_server() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::POAMediator > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->shutdown_server();
  }
  return CORBA::POAMediator_stub::shutdown_server();
}

class _Marshaller_CORBA_POAMediator : public CORBA::StaticTypeInfo {
  typedef CORBA::POAMediator_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::POAMediator::_duplicate(*static_cast<const _ZORV_T*>(s));
  }
  void free(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    delete static_cast<_ZORV_T*>(v);
  }
  void release(void* v) const override {
    CORBA::release(*static_cast<_ZORV_T*>(v));
    *static_cast<_ZORV_T*>(v) = nullptr;
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller_CORBA_POAMediator::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::POAMediator::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/POAMediator:1.0")) {
    ref = CORBA::POAMediator::_duplicate(static_cast<CORBA::POAMediator_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::POAMediator::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::POAMediator_stub* stub = new CORBA::POAMediator_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_POAMediator::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_POAMediator::typecode() {
  return CORBA::_tc_POAMediator;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_POAMediator;

void operator<<=(CORBA::Any& _a, CORBA::POAMediator_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_POAMediator, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::POAMediator_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_POAMediator, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::POAMediator_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_POAMediator, _p))
    return FALSE;
  _obj = *static_cast<CORBA::POAMediator_ptr*>(_p);
  return TRUE;
}

POA_CORBA::POAMediator::~POAMediator() = default;

CORBA::POAMediator_ptr POA_CORBA::POAMediator::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::POAMediator::_narrow(_obj);
}

POA_CORBA::POAMediator* POA_CORBA::POAMediator::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/POAMediator:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::POAMediator*>(_p);
}

void* POA_CORBA::POAMediator::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/POAMediator:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::Boolean POA_CORBA::POAMediator::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/POAMediator:1.0") == 0)
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::POAMediator::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/POAMediator:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::POAMediator::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/POAMediator:1.0");
}

CORBA::Object_ptr POA_CORBA::POAMediator::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::POAMediator_stub_clp(_poa, _obj);
}

void POA_CORBA::POAMediator::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::POAMediator::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    switch (zorv_string_hash(_op, 13)) {
    case 2:
      if (strcmp(_op, "deactivate_impl") == 0) {
        CORBA::String_var svid{};
        CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_svid);
        if (!_req->read_args())
          return true;
        deactivate_impl(svid.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "continue") == 0) {
        CORBA::ImplementationDef_var impl{};
        CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_impl);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = _cxx_continue(impl.in());
        _req->write_results();
        return true;
      }
      break;
    case 4:
      if (strcmp(_op, "force_activation") == 0) {
        CORBA::ImplementationDef_var impl{};
        CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_impl);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = force_activation(impl.in());
        _req->write_results();
        return true;
      }
      break;
    case 5:
      if (strcmp(_op, "create_impl") == 0) {
        CORBA::String_var svid{};
        CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_svid);
        CORBA::String_var ior{};
        CORBA::StaticAny _sa_ior(CORBA::_stc_string, &ior._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_ior);
        CORBA::String_var _res{};
        CORBA::StaticAny __res(CORBA::_stc_string, &_res.inout(), FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = create_impl(svid.in(), ior.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "stop") == 0) {
        CORBA::ImplementationDef_var impl{};
        CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_impl);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = stop(impl.in());
        _req->write_results();
        return true;
      }
      break;
    case 6:
      if (strcmp(_op, "activate_impl") == 0) {
        CORBA::String_var svid{};
        CORBA::StaticAny _sa_svid(CORBA::_stc_string, &svid._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_svid);
        if (!_req->read_args())
          return true;
        activate_impl(svid.in());
        _req->write_results();
        return true;
      }
      if (strcmp(_op, "hold") == 0) {
        CORBA::ImplementationDef_var impl{};
        CORBA::StaticAny _sa_impl(_marshaller_CORBA_ImplementationDef, &impl._for_demarshal(), FALSE);
        _req->add_in_arg(&_sa_impl);
        CORBA::Boolean _res{};
        CORBA::StaticAny __res(CORBA::_stc_boolean, &_res, FALSE);
        _req->set_result(&__res);
        if (!_req->read_args())
          return true;
        _res = hold(impl.in());
        _req->write_results();
        return true;
      }
      break;
    case 9:
      if (strcmp(_op, "shutdown_server") == 0) {
        if (!_req->read_args())
          return true;
        shutdown_server();
        _req->write_results();
        return true;
      }
      break;
    }
  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
  return false;
}

class _Marshaller__seq_CORBA_ImplementationDef_ObjectInfo : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ImplementationDef_ObjectInfo::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ImplementationDef_ObjectInfo->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ImplementationDef_ObjectInfo::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ImplementationDef_ObjectInfo->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ImplementationDef_ObjectInfo::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "0100000013000000e4000000010000000f000000d4000000010000003300"
      "000049444c3a6f6d672e6f72672f434f5242412f496d706c656d656e7461"
      "74696f6e4465662f4f626a656374496e666f3a312e3000000b0000004f62"
      "6a656374496e666f000002000000070000007265706f6964000012000000"
      "000000000400000074616700150000006000000001000000320000004944"
      "4c3a6f6d672e6f72672f434f5242412f496d706c656d656e746174696f6e"
      "4465662f4f626a6563745461673a312e300000000a0000004f626a656374"
      "546167000000130000000c000000010000000a0000000000000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ImplementationDef_ObjectInfo;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ImplementationDef_ObjectInfo, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ImplementationDef::ObjectInfo, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ImplementationDef : public CORBA::StaticTypeInfo {
  typedef IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr > _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = *static_cast<const _ZORV_T*>(s);
  }
  void free(void* v) const override {
    delete static_cast<_ZORV_T*>(v);
  }
  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean _Marshaller__seq_CORBA_ImplementationDef::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ImplementationDef->demarshal(dc, &s[i]._for_demarshal()))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ImplementationDef::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ImplementationDef->marshal(ec, &s[i].inout());
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ImplementationDef::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000058000000010000000e00000046000000010000002800"
      "000049444c3a6f6d672e6f72672f434f5242412f496d706c656d656e7461"
      "74696f6e4465663a312e300012000000496d706c656d656e746174696f6e"
      "44656600000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ImplementationDef;

void operator<<=(CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ImplementationDef, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ImplementationDef, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ImplementationDef, _p))
    return FALSE;
  _s = static_cast<const IfaceSequenceTmpl< CORBA::ImplementationDef_var, CORBA::ImplementationDef_ptr >*>(_p);
  return TRUE;
}

namespace {

struct __tc_init_IMR {
  __tc_init_IMR() {
    _marshaller_CORBA_ImplementationDef_ActivationMode = new _Marshaller_CORBA_ImplementationDef_ActivationMode;
    _marshaller_CORBA_ImplementationDef_ObjectInfo = new _Marshaller_CORBA_ImplementationDef_ObjectInfo;
    _marshaller_CORBA_ImplementationDef = new _Marshaller_CORBA_ImplementationDef;
    _marshaller_CORBA_ImplRepository = new _Marshaller_CORBA_ImplRepository;
    _marshaller_CORBA_POAMediator = new _Marshaller_CORBA_POAMediator;
    _marshaller__seq_CORBA_ImplementationDef_ObjectInfo = new _Marshaller__seq_CORBA_ImplementationDef_ObjectInfo;
    _marshaller__seq_CORBA_ImplementationDef = new _Marshaller__seq_CORBA_ImplementationDef;
  }
};

__tc_init_IMR __init_IMR;

}  // namespace
