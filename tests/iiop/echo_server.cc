// The server the cross-process tests start: it takes the ORB's options from its arguments, serves one object whose
// operations answer what they are given, writes the object's reference on a line of its standard output, and ends
// once its standard input closes.
//
// The object serves through an adapter of its own: a request that arrives through the IIOP server names its target
// by key only, and this adapter claims the key "echo".
#include <CORBA.h>
#include <unistd.h>
#include <zorv/core/invoke_record.h>
#include <zorv/core/object_adapter.h>
#include <zorv/core/orb.h>
#include <zorv/reference/ior.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "support/serve_until_input_closes.h"

namespace {

using CORBA::StaticAny;
using OctetSeq = SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>;

// The key is compared and published as its 4 characters without the terminating zero, hence
// "sizeof echo_key - 1" in both has_object and main; the two must agree, or the published
// reference names a target this adapter does not claim.
constexpr char echo_key[] = "echo";

// Answers each request inside invoke itself: the operation's name picks a type, the argument is
// decoded into a local of that type, and the same local is encoded as the result. The adapter
// registers with the ORB on construction and unregisters on destruction, so the ORB, held here as
// a plain pointer, has to outlive it.
class EchoAdapter : public CORBA::ObjectAdapter {
 public:
  explicit EchoAdapter(CORBA::ORB_ptr orb) : orb_(orb) { orb_->register_oa(this); }
  ~EchoAdapter() override { orb_->unregister_oa(this); }
  EchoAdapter(const EchoAdapter&) = delete;
  EchoAdapter& operator=(const EchoAdapter&) = delete;

  const char* get_oaid() const override { return "echo"; }
  // Looks at the first profile alone. The length test comes before memcmp, so a key such as
  // "echo1" (5 octets) is refused without comparing, and a null reference or missing profile
  // yields FALSE.
  CORBA::Boolean has_object(CORBA::Object_ptr obj) override {
    const CORBA::IOR* ior = obj->_ior();
    const CORBA::IORProfile* profile = ior != nullptr ? ior->get_profile(0) : nullptr;
    if (profile == nullptr) return FALSE;
    CORBA::ULong length = 0;
    const CORBA::Octet* key = profile->objectkey(length);
    return key != nullptr && length == sizeof echo_key - 1 && std::memcmp(key, echo_key, length) == 0;
  }
  CORBA::Boolean is_local() const override { return TRUE; }

  CORBA::Boolean invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req, CORBA::Principal_ptr,
                        CORBA::Boolean) override {
    const std::string op = req->op_name();
    bool done = false;
    if (op == "echo_long") {
      CORBA::Long value = 0;
      done = echo(req, CORBA::_stc_long, &value);
    } else if (op == "echo_double") {
      CORBA::Double value = 0;
      done = echo(req, CORBA::_stc_double, &value);
    } else if (op == "echo_string") {
      // Decoding stores an allocated string in this pointer, and this branch owns it. It is freed
      // once echo has encoded the result; the null start value keeps the free harmless if nothing
      // was stored.
      char* value = nullptr;
      done = echo(req, CORBA::_stc_string, &value);
      CORBA::string_free(value);
    } else if (op == "echo_wstring") {
      CORBA::WChar* value = nullptr;
      done = echo(req, CORBA::_stc_wstring, &value);
      CORBA::wstring_free(value);
    } else if (op == "echo_any") {
      CORBA::Any value;
      done = echo(req, CORBA::_stc_any, &value);
    } else if (op == "echo_octets") {
      OctetSeq value;
      done = echo(req, CORBA::_stcseq_octet, &value);
    } else if (op == "string_octets") {
      done = string_octets(req);
    } else {
      CORBA::BAD_OPERATION unknown(0, CORBA::COMPLETED_NO);
      // The exception goes into the request before answer_invoke, whose status tells only that a
      // system exception is raised, not which one.
      req->set_out_args(&unknown);
      orb_->answer_invoke(rec, CORBA::InvokeSystemException, CORBA::Object::_nil(), req, 0);
      return TRUE;
    }
    // By now the branch's local value is gone, so the reply rests on what set_out_args has put
    // into req.
    if (!done) {
      CORBA::MARSHAL failure(0, CORBA::COMPLETED_NO);
      req->set_out_args(&failure);
    }
    orb_->answer_invoke(rec, done ? CORBA::InvokeSucceeded : CORBA::InvokeSystemException, CORBA::Object::_nil(), req,
                        0);
    // TRUE even after a failure, because the request has been answered, with an exception in that
    // case.
    return TRUE;
  }
  CORBA::Boolean bind(CORBA::ORBInvokeRec*, const char*, const SequenceTmpl<CORBA::Octet, ZORV_TID_OCTET>&,
                      CORBA::Address*) override {
    return FALSE;
  }
  CORBA::Boolean locate(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr) override {
    orb_->answer_locate(rec, CORBA::LocateObjectHere, CORBA::Object::_nil(), 0);
    return TRUE;
  }
  CORBA::Object_ptr skeleton(CORBA::Object_ptr) override { return CORBA::Object::_nil(); }
  void cancel(CORBA::ORBInvokeRec*) override {}
  // Nothing has to be waited for, since invoke answers every request before it returns.
  void shutdown(CORBA::Boolean) override { orb_->answer_shutdown(this); }
  void answer_invoke(CORBA::ORBInvokeRec* rec, CORBA::Object_ptr, CORBA::ORBRequest* req,
                     CORBA::InvokeStatus status) override {
    orb_->answer_invoke(rec, status, CORBA::Object::_nil(), req, 0);
  }

 private:
  // Reads the one argument into value and answers it as the result.
  static bool read_arg(CORBA::ORBRequest* req, CORBA::StaticTypeInfo* type, void* value) {
    // The StaticAny refers to the caller's storage, so value must point to an object of exactly
    // the type that type describes.
    StaticAny arg(type, value);
    arg.flags(CORBA::ARG_IN);
    std::vector<StaticAny*> args{&arg};
    CORBA::Context_ptr ctx = nullptr;
    return req->get_in_args(&args, ctx) != FALSE;
  }
  static bool echo(CORBA::ORBRequest* req, CORBA::StaticTypeInfo* type, void* value) {
    if (!read_arg(req, type, value)) return false;
    StaticAny result(type, value);
    std::vector<StaticAny*> none;
    return req->set_out_args(&result, &none) != FALSE;
  }
  // The octets of a string as this process's native code set holds them.
  static bool string_octets(CORBA::ORBRequest* req) {
    char* text = nullptr;
    if (!read_arg(req, CORBA::_stc_string, &text)) return false;
    OctetSeq octets;
    // The length leaves out the terminating zero: an e-acute and a newline held as UTF-8 give the
    // 3 octets C3 A9 0A.
    octets.length(static_cast<CORBA::ULong>(std::strlen(text)));
    std::memcpy(octets.get_buffer(), text, octets.length());
    CORBA::string_free(text);
    StaticAny result(CORBA::_stcseq_octet, &octets);
    std::vector<StaticAny*> none;
    return req->set_out_args(&result, &none) != FALSE;
  }

  CORBA::ORB_ptr orb_;
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  {
    // The inner block destroys the adapter before orb->destroy(), as its destructor still calls
    // the ORB.
    EchoAdapter adapter(orb.in());
    // A copy, so that setting the id and key leaves the ORB's own template unchanged.
    CORBA::IOR ior(*orb->ior_template());
    ior.objid("IDL:Echo:1.0");
    ior.objectkey(reinterpret_cast<const CORBA::Octet*>(echo_key), sizeof echo_key - 1);
    // Printed only after the adapter is registered, so a client that has the reference finds its
    // target. The flush by endl matters: the parent waits for this line while the process goes on
    // to serve.
    std::cout << ior.stringify() << std::endl;
    serve_until_input_closes(orb.in());
  }
  orb->destroy();
  return 0;
}
