// A program in the standard C++ mapping that includes, for each module it uses, the header the documents name: a
// struct's TypeCode from the ORB's factory, a value of it built through a DynAny, carried through a CDR
// encapsulation of the codec factory's codec and taken apart again, and a nil reference to an interface repository.
#include <CORBA.h>
#include <DynamicAny.h>
#include <InterfaceRepository.h>
#include <PortableInterceptor.h>

#include <iostream>

int main(int argc, char* argv[]) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::StructMemberSeq members;
  members.length(2);
  members[0].name = CORBA::string_dup("fruit");
  members[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_string);
  members[1].name = CORBA::string_dup("count");
  members[1].type = CORBA::TypeCode::_duplicate(CORBA::_tc_long);
  CORBA::TypeCode_var type = orb->create_struct_tc("IDL:Basket:1.0", "Basket", members);

  CORBA::Object_var object = orb->resolve_initial_references("DynAnyFactory");
  DynamicAny::DynAnyFactory_var factory = DynamicAny::DynAnyFactory::_narrow(object.in());
  DynamicAny::DynAny_var basket = factory->create_dyn_any_from_type_code(type.in());
  basket->insert_string("pears");
  basket->next();
  basket->insert_long(42);
  CORBA::Any_var value = basket->to_any();
  basket->destroy();

  object = orb->resolve_initial_references("CodecFactory");
  IOP::CodecFactory_var codecs = IOP::CodecFactory::_narrow(object.in());
  const IOP::Encoding cdr = {IOP::ENCODING_CDR_ENCAPS, 1, 2};
  IOP::Codec_var codec = codecs->create_codec(cdr);
  CORBA::OctetSeq_var octets = codec->encode(value.in());
  CORBA::Any_var decoded = codec->decode(octets.in());

  DynamicAny::DynAny_var back = factory->create_dyn_any(decoded.in());
  CORBA::String_var fruit = back->get_string();
  back->next();
  const CORBA::Long count = back->get_long();
  back->destroy();

  CORBA::Repository_var repository = CORBA::Repository::_narrow(CORBA::Object::_nil());
  std::cout << type->name() << " " << fruit.in() << " " << count << (CORBA::is_nil(repository.in()) ? " nil" : "")
            << std::endl;
  orb->destroy();
  return 0;
}
