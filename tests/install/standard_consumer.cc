// A program in the standard C++ mapping that includes, for each module it uses, the header the documents name: a
// struct's TypeCode from the ORB's factory (and a union's and a value's on it), a value of the struct built through
// a DynAny, carried through a CDR encapsulation of the codec factory's codec and taken apart again, and a nil
// reference to an interface repository.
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

  // The other factories' member records, complete from <CORBA.h> as well.
  CORBA::UnionMemberSeq cases;
  cases.length(1);
  cases[0].name = CORBA::string_dup("basket");
  cases[0].label <<= CORBA::Long(1);
  cases[0].type = CORBA::TypeCode::_duplicate(type.in());
  CORBA::TypeCode_var choice = orb->create_union_tc("IDL:Choice:1.0", "Choice", CORBA::_tc_long, cases);
  CORBA::ValueMemberSeq fields;
  fields.length(1);
  fields[0].name = CORBA::string_dup("basket");
  fields[0].type = CORBA::TypeCode::_duplicate(type.in());
  fields[0].access = CORBA::PUBLIC_MEMBER;
  CORBA::TypeCode_var crate =
      orb->create_value_tc("IDL:Crate:1.0", "Crate", CORBA::VM_NONE, CORBA::TypeCode::_nil(), fields);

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
  std::cout << type->name() << " " << fruit.in() << " " << count << ", " << choice->name() << " and " << crate->name()
            << (CORBA::is_nil(repository.in()) ? ", nil" : "") << std::endl;
  orb->destroy();
  return 0;
}
