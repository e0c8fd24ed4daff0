// Generated from ir_base.idl by the bootstrap generator. Do not edit.

#include <zorv/generated/ir_base.h>

#include <zorv/cdr/codec.h>
#include <cstring>
#include <string>
#include <zorv/base/string_hash.h>
#include <zorv/core/static_request.h>
#include <cxxabi.h>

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

class _Marshaller_CORBA_DefinitionKind : public CORBA::StaticTypeInfo {
  typedef CORBA::DefinitionKind _ZORV_T;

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

CORBA::Boolean _Marshaller_CORBA_DefinitionKind::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong ul;
  if (!dc.enumeration(ul))
    return FALSE;
  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);
  return TRUE;
}

void _Marshaller_CORBA_DefinitionKind::marshal(CORBA::DataEncoder& ec, void* v) const {
  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));
}

CORBA::TypeCode_ptr _Marshaller_CORBA_DefinitionKind::typecode() {
  return CORBA::_tc_DefinitionKind;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_DefinitionKind;

void operator<<=(CORBA::Any& _a, const CORBA::DefinitionKind& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_DefinitionKind, &_e, FALSE);
  _a.from_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::DefinitionKind& _e) {
  CORBA::StaticAny _sa(_marshaller_CORBA_DefinitionKind, &_e, FALSE);
  return _a.to_static_any(_sa);
}

namespace CORBA {
CORBA::TypeCodeConst _tc_IRObject(
    "010000000e00000035000000010000001f00000049444c3a6f6d672e6f72"
    "672f434f5242412f49524f626a6563743a312e3000000900000049524f62"
    "6a65637400");
}

CORBA::IRObject::~IRObject() = default;

void* CORBA::IRObject::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IRObject:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::IRObject_ptr CORBA::IRObject::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/IRObject:1.0"))
    return _duplicate(static_cast<CORBA::IRObject_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/IRObject:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/IRObject:1.0")) {
    CORBA::IRObject_stub* _o = new CORBA::IRObject_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::IRObject_ptr CORBA::IRObject::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::IRObject_stub::~IRObject_stub() = default;

CORBA::IRObject_stub_clp::IRObject_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::IRObject_stub_clp::~IRObject_stub_clp() = default;

CORBA::DefinitionKind CORBA::IRObject_stub::def_kind() {
  CORBA::DefinitionKind _res{};
  CORBA::StaticAny __res(_marshaller_CORBA_DefinitionKind, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_def_kind");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

void CORBA::IRObject_stub::destroy() {
  CORBA::StaticRequest __req(this, "destroy");
  __req.invoke();

  zorv_sii_throw(&__req);
}

CORBA::DefinitionKind CORBA::IRObject_stub_clp::def_kind() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::IRObject > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->def_kind();
  }
  return CORBA::IRObject_stub::def_kind();
}

void CORBA::IRObject_stub_clp::destroy() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::IRObject > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->destroy();
  }
  return CORBA::IRObject_stub::destroy();
}

class _Marshaller_CORBA_IRObject : public CORBA::StaticTypeInfo {
  typedef CORBA::IRObject_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::IRObject::_duplicate(*static_cast<const _ZORV_T*>(s));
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

CORBA::Boolean _Marshaller_CORBA_IRObject::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::IRObject::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/IRObject:1.0")) {
    ref = CORBA::IRObject::_duplicate(static_cast<CORBA::IRObject_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::IRObject::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::IRObject_stub* stub = new CORBA::IRObject_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_IRObject::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_IRObject::typecode() {
  return CORBA::_tc_IRObject;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_IRObject;

void operator<<=(CORBA::Any& _a, CORBA::IRObject_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_IRObject, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::IRObject_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_IRObject, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::IRObject_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_IRObject, _p))
    return FALSE;
  _obj = *static_cast<CORBA::IRObject_ptr*>(_p);
  return TRUE;
}

POA_CORBA::IRObject::~IRObject() = default;

CORBA::IRObject_ptr POA_CORBA::IRObject::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::IRObject::_narrow(_obj);
}

POA_CORBA::IRObject* POA_CORBA::IRObject::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/IRObject:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::IRObject*>(_p);
}

void* POA_CORBA::IRObject::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IRObject:1.0") == 0)
    return static_cast<void*>(this);
  return nullptr;
}

CORBA::Boolean POA_CORBA::IRObject::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IRObject:1.0") == 0)
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::IRObject::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/IRObject:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::IRObject::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/IRObject:1.0");
}

CORBA::Object_ptr POA_CORBA::IRObject::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::IRObject_stub_clp(_poa, _obj);
}

void POA_CORBA::IRObject::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::IRObject::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_def_kind") == 0) {
      CORBA::DefinitionKind _res{};
      CORBA::StaticAny __res(_marshaller_CORBA_DefinitionKind, &_res, FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = def_kind();
      _req->write_results();
      return true;
    }
    if (strcmp(_op, "destroy") == 0) {
      if (!_req->read_args())
        return true;
      destroy();
      _req->write_results();
      return true;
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
CORBA::TypeCodeConst _tc_IDLType(
    "010000000e00000034000000010000001e00000049444c3a6f6d672e6f72"
    "672f434f5242412f49444c547970653a312e300000000800000049444c54"
    "79706500");
}

CORBA::IDLType::~IDLType() = default;

void* CORBA::IDLType::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IDLType:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::IDLType_ptr CORBA::IDLType::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("IDL:omg.org/CORBA/IDLType:1.0"))
    return _duplicate(static_cast<CORBA::IDLType_ptr>(_p));
  if (strcmp(_obj->_repoid(), "IDL:omg.org/CORBA/IDLType:1.0") == 0 || _obj->_is_a_remote("IDL:omg.org/CORBA/IDLType:1.0")) {
    CORBA::IDLType_stub* _o = new CORBA::IDLType_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

CORBA::IDLType_ptr CORBA::IDLType::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

CORBA::IDLType_stub::~IDLType_stub() = default;

CORBA::IDLType_stub_clp::IDLType_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

CORBA::IDLType_stub_clp::~IDLType_stub_clp() = default;

CORBA::TypeCode_ptr CORBA::IDLType_stub::type() {
  CORBA::TypeCode_ptr _res{};
  CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res, FALSE);

  CORBA::StaticRequest __req(this, "_get_type");
  __req.set_result(&__res);

  __req.invoke();

  zorv_sii_throw(&__req);
  return _res;
}

CORBA::TypeCode_ptr CORBA::IDLType_stub_clp::type() {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_CORBA::IDLType > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->type();
  }
  return CORBA::IDLType_stub::type();
}

class _Marshaller_CORBA_IDLType : public CORBA::StaticTypeInfo {
  typedef CORBA::IDLType_ptr _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T(nullptr); }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = CORBA::IDLType::_duplicate(*static_cast<const _ZORV_T*>(s));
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

CORBA::Boolean _Marshaller_CORBA_IDLType::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = CORBA::IDLType::_nil();
  } else if (void* p = obj->_narrow_helper("IDL:omg.org/CORBA/IDLType:1.0")) {
    ref = CORBA::IDLType::_duplicate(static_cast<CORBA::IDLType_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = CORBA::IDLType::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    CORBA::IDLType_stub* stub = new CORBA::IDLType_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
}

void _Marshaller_CORBA_IDLType::marshal(CORBA::DataEncoder& ec, void* v) const {
  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);
  CORBA::_stc_Object->marshal(ec, &obj);
}

CORBA::TypeCode_ptr _Marshaller_CORBA_IDLType::typecode() {
  return CORBA::_tc_IDLType;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_IDLType;

void operator<<=(CORBA::Any& _a, CORBA::IDLType_ptr _obj) {
  CORBA::StaticAny _sa(_marshaller_CORBA_IDLType, &_obj, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::IDLType_ptr* _obj_ptr) {
  CORBA::StaticAny _sa(_marshaller_CORBA_IDLType, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::IDLType_ptr& _obj) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_IDLType, _p))
    return FALSE;
  _obj = *static_cast<CORBA::IDLType_ptr*>(_p);
  return TRUE;
}

POA_CORBA::IDLType::~IDLType() = default;

CORBA::IDLType_ptr POA_CORBA::IDLType::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return CORBA::IDLType::_narrow(_obj);
}

POA_CORBA::IDLType* POA_CORBA::IDLType::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("IDL:omg.org/CORBA/IDLType:1.0") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_CORBA::IDLType*>(_p);
}

void* POA_CORBA::IDLType::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IDLType:1.0") == 0)
    return static_cast<void*>(this);
  if (void* _p = POA_CORBA::IRObject::_narrow_helper(_repoid))
    return _p;
  return nullptr;
}

CORBA::Boolean POA_CORBA::IDLType::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "IDL:omg.org/CORBA/IDLType:1.0") == 0)
    return TRUE;
  if (POA_CORBA::IRObject::_is_a(_repoid))
    return TRUE;
  return FALSE;
}

CORBA::InterfaceDef_ptr POA_CORBA::IDLType::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("IDL:omg.org/CORBA/IDLType:1.0");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_CORBA::IDLType::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("IDL:omg.org/CORBA/IDLType:1.0");
}

CORBA::Object_ptr POA_CORBA::IDLType::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new CORBA::IDLType_stub_clp(_poa, _obj);
}

void POA_CORBA::IDLType::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_CORBA::IDLType::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
    const char* _op = _req->op_name();
    if (strcmp(_op, "_get_type") == 0) {
      CORBA::TypeCode_var _res{};
      CORBA::StaticAny __res(CORBA::_stc_TypeCode, &_res.inout(), FALSE);
      _req->set_result(&__res);
      if (!_req->read_args())
        return true;
      _res = type();
      _req->write_results();
      return true;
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
  if (POA_CORBA::IRObject::dispatch(_req))
    return true;
  return false;
}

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

class _Marshaller_CORBA_StructMember : public CORBA::StaticTypeInfo {
  typedef CORBA::StructMember _ZORV_T;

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

CORBA::Boolean _Marshaller_CORBA_StructMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_IDLType->demarshal(dc, &s.type_def._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_StructMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_IDLType->marshal(ec, &s.type_def.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_StructMember::typecode() {
  return CORBA::_tc_StructMember;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_StructMember;

void operator<<=(CORBA::Any& _a, const CORBA::StructMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StructMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::StructMember* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::StructMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_StructMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::StructMember*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_StructMember, _p))
    return FALSE;
  _s = static_cast<const CORBA::StructMember*>(_p);
  return TRUE;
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

class _Marshaller_CORBA_UnionMember : public CORBA::StaticTypeInfo {
  typedef CORBA::UnionMember _ZORV_T;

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

CORBA::Boolean _Marshaller_CORBA_UnionMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_any->demarshal(dc, &s.label) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_IDLType->demarshal(dc, &s.type_def._for_demarshal()) &&
         dc.struct_end();
}

void _Marshaller_CORBA_UnionMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_any->marshal(ec, &s.label);
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_IDLType->marshal(ec, &s.type_def.inout());
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_UnionMember::typecode() {
  return CORBA::_tc_UnionMember;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_UnionMember;

void operator<<=(CORBA::Any& _a, const CORBA::UnionMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_UnionMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::UnionMember* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::UnionMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_UnionMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::UnionMember*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_UnionMember, _p))
    return FALSE;
  _s = static_cast<const CORBA::UnionMember*>(_p);
  return TRUE;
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

class _Marshaller_CORBA_ValueMember : public CORBA::StaticTypeInfo {
  typedef CORBA::ValueMember _ZORV_T;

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

CORBA::Boolean _Marshaller_CORBA_ValueMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  return dc.struct_begin() &&
         CORBA::_stc_string->demarshal(dc, &s.name._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.id._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.defined_in._for_demarshal()) &&
         CORBA::_stc_string->demarshal(dc, &s.version._for_demarshal()) &&
         CORBA::_stc_TypeCode->demarshal(dc, &s.type._for_demarshal()) &&
         _marshaller_CORBA_IDLType->demarshal(dc, &s.type_def._for_demarshal()) &&
         CORBA::_stc_short->demarshal(dc, &s.access) &&
         dc.struct_end();
}

void _Marshaller_CORBA_ValueMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  ec.struct_begin();
  CORBA::_stc_string->marshal(ec, &s.name.inout());
  CORBA::_stc_string->marshal(ec, &s.id.inout());
  CORBA::_stc_string->marshal(ec, &s.defined_in.inout());
  CORBA::_stc_string->marshal(ec, &s.version.inout());
  CORBA::_stc_TypeCode->marshal(ec, &s.type.inout());
  _marshaller_CORBA_IDLType->marshal(ec, &s.type_def.inout());
  CORBA::_stc_short->marshal(ec, &s.access);
  ec.struct_end();
}

CORBA::TypeCode_ptr _Marshaller_CORBA_ValueMember::typecode() {
  return CORBA::_tc_ValueMember;
}

CORBA::StaticTypeInfo *_marshaller_CORBA_ValueMember;

void operator<<=(CORBA::Any& _a, const CORBA::ValueMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, CORBA::ValueMember* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, CORBA::ValueMember& _s) {
  CORBA::StaticAny _sa(_marshaller_CORBA_ValueMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const CORBA::ValueMember*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller_CORBA_ValueMember, _p))
    return FALSE;
  _s = static_cast<const CORBA::ValueMember*>(_p);
  return TRUE;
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

class _Marshaller__seq_CORBA_StructMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF > _ZORV_T;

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

CORBA::Boolean _Marshaller__seq_CORBA_StructMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_StructMember->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_StructMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_StructMember->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_StructMember::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000008010000010000000f000000f8000000010000002300"
      "000049444c3a6f6d672e6f72672f434f5242412f5374727563744d656d62"
      "65723a312e3000000d0000005374727563744d656d626572000000000300"
      "0000050000006e616d650000000015000000440000000100000021000000"
      "49444c3a6f6d672e6f72672f434f5242412f4964656e7469666965723a31"
      "2e30000000000b0000004964656e74696669657200001200000000000000"
      "0500000074797065000000000c00000009000000747970655f6465660000"
      "00000e00000034000000010000001e00000049444c3a6f6d672e6f72672f"
      "434f5242412f49444c547970653a312e300000000800000049444c547970"
      "650000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_StructMember;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_StructMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_StructMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_StructMember, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::StructMember, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_UnionMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF > _ZORV_T;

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

CORBA::Boolean _Marshaller__seq_CORBA_UnionMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_UnionMember->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_UnionMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_UnionMember->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_UnionMember::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      "010000001300000014010000010000000f00000004010000010000002200"
      "000049444c3a6f6d672e6f72672f434f5242412f556e696f6e4d656d6265"
      "723a312e300000000c000000556e696f6e4d656d62657200040000000500"
      "00006e616d65000000001500000044000000010000002100000049444c3a"
      "6f6d672e6f72672f434f5242412f4964656e7469666965723a312e300000"
      "00000b0000004964656e7469666965720000120000000000000006000000"
      "6c6162656c0000000b0000000500000074797065000000000c0000000900"
      "0000747970655f646566000000000e00000034000000010000001e000000"
      "49444c3a6f6d672e6f72672f434f5242412f49444c547970653a312e3000"
      "00000800000049444c547970650000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_UnionMember;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_UnionMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_UnionMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_UnionMember, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::UnionMember, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

class _Marshaller__seq_CORBA_ValueMember : public CORBA::StaticTypeInfo {
  typedef SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF > _ZORV_T;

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

CORBA::Boolean _Marshaller__seq_CORBA_ValueMember::demarshal(CORBA::DataDecoder& dc, void* v) const {
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!_marshaller_CORBA_ValueMember->demarshal(dc, &s[i]))
      return FALSE;
  }
  return dc.seq_end();
}

void _Marshaller__seq_CORBA_ValueMember::marshal(CORBA::DataEncoder& ec, void* v) const {
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    _marshaller_CORBA_ValueMember->marshal(ec, &s[i]);
  ec.seq_end();
}

CORBA::TypeCode_ptr _Marshaller__seq_CORBA_ValueMember::typecode() {
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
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
      "000000000b0000005669736962696c69747900000200000000000000")))->mk_constant();
  return tc;
}

CORBA::StaticTypeInfo *_marshaller__seq_CORBA_ValueMember;

void operator<<=(CORBA::Any& _a, const SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ValueMember, &_s, FALSE);
  _a.from_static_any(_sa);
}

void operator<<=(CORBA::Any& _a, SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >* _s) {
  _a <<= *_s;
  delete _s;
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >& _s) {
  CORBA::StaticAny _sa(_marshaller__seq_CORBA_ValueMember, &_s, FALSE);
  return _a.to_static_any(_sa);
}

CORBA::Boolean operator>>=(const CORBA::Any& _a, const SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >*& _s) {
  void* _p = nullptr;
  if (!_a.to_static_any(_marshaller__seq_CORBA_ValueMember, _p))
    return FALSE;
  _s = static_cast<const SequenceTmpl< CORBA::ValueMember, ZORV_TID_DEF >*>(_p);
  return TRUE;
}

namespace {

struct __tc_init_IR_BASE {
  __tc_init_IR_BASE() {
    _marshaller_CORBA_DefinitionKind = new _Marshaller_CORBA_DefinitionKind;
    _marshaller_CORBA_IRObject = new _Marshaller_CORBA_IRObject;
    _marshaller_CORBA_IDLType = new _Marshaller_CORBA_IDLType;
    _marshaller_CORBA_StructMember = new _Marshaller_CORBA_StructMember;
    _marshaller_CORBA_UnionMember = new _Marshaller_CORBA_UnionMember;
    _marshaller_CORBA_ValueMember = new _Marshaller_CORBA_ValueMember;
    _marshaller__seq_CORBA_StructMember = new _Marshaller__seq_CORBA_StructMember;
    _marshaller__seq_CORBA_UnionMember = new _Marshaller__seq_CORBA_UnionMember;
    _marshaller__seq_CORBA_ValueMember = new _Marshaller__seq_CORBA_ValueMember;
  }
};

__tc_init_IR_BASE __init_IR_BASE;

}  // namespace
