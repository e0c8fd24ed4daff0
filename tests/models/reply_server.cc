// The server that the tests of replies that cannot be written start: it takes the ORB's options from its arguments,
// serves Replies::Wide twice in the root POA, through its skeleton and through the dynamic skeleton (which answers
// all but refuse), prints the two references on a line each, and ends once its standard input closes.
#include <CORBA.h>
#include <replies.h>

#include <iostream>
#include <string>

#include "support/serve_until_input_closes.h"

namespace {

// A wide string of the one character code_point.
CORBA::WChar* text_of(CORBA::ULong code_point) {
  CORBA::WChar* text = CORBA::wstring_alloc(1);
  text[0] = static_cast<CORBA::WChar>(code_point);
  text[1] = 0;
  return text;
}

class Static_impl : public virtual POA_Replies::Wide {
 public:
  CORBA::WChar* text(CORBA::ULong code_point) override { return text_of(code_point); }
  void text_out(CORBA::ULong code_point, CORBA::WString_out text) override { text = text_of(code_point); }
  void refuse(CORBA::ULong code_point) override {
    CORBA::WString_var why = text_of(code_point);
    throw Replies::Refused(why.in());
  }
  CORBA::ULong echo(CORBA::ULong value) override { return value; }
};

class Dynamic_impl : public virtual PortableServer::DynamicImplementation {
 public:
  void invoke(CORBA::ServerRequest_ptr req) override {
    const std::string op = req->operation();
    CORBA::NVList_ptr args = new CORBA::NVList(2);
    args->add(CORBA::ARG_IN)->value()->set_type(CORBA::_tc_ulong);
    if (op == "text_out") args->add(CORBA::ARG_OUT)->value()->set_type(CORBA::_tc_wstring);
    if (!req->params(args)) return;
    CORBA::ULong value = 0;
    *args->item(0)->value() >>= value;
    CORBA::Any any;
    if (op == "echo") {
      any <<= value;
      req->set_result(any);
    } else if (op == "text") {
      any <<= text_of(value);
      req->set_result(any);
    } else if (op == "text_out") {
      *args->item(1)->value() <<= text_of(value);
    } else {
      throw CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO);
    }
  }

  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    return CORBA::string_dup("IDL:Replies/Wide:1.0");
  }
};

}  // namespace

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var root = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(root.in());
  Static_impl skeleton;
  Dynamic_impl dynamic;
  for (PortableServer::Servant servant :
       {static_cast<PortableServer::Servant>(&skeleton), static_cast<PortableServer::Servant>(&dynamic)}) {
    PortableServer::ObjectId_var id = poa->activate_object(servant);
    CORBA::Object_var obj = poa->id_to_reference(id.in());
    CORBA::String_var ior = orb->object_to_string(obj.in());
    std::cout << ior.in() << std::endl;
  }
  PortableServer::POAManager_var(poa->the_POAManager())->activate();
  serve_until_input_closes(orb.in());
  poa->destroy(TRUE, TRUE);
  orb->destroy();
  return 0;
}
