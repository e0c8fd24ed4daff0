// With --reflection a skeleton hands out its interface's description without an interface repository: the
// generator encodes the extended full description now, through the ORB's codec, and the skeleton decodes those octets
// again when a caller asks. When the description cannot be encoded here, the skeleton says it has no such format.
#include <zorv/core/orb.h>
#include <zorv/intercept/portable_interceptor.h>

#include <optional>

#include "backend/cpp/code_gen_cpp_skel.h"

namespace {

constexpr CORBA::ULong chunk = 16384;

// The description as a CDR encapsulation of GIOP 1.2, or nothing when this process cannot make one.
std::optional<CORBA::OctetSeq> encoded_description(CORBA::InterfaceDef_ptr interface) {
  try {
    ObjVar<CORBA::ExtInterfaceDef> ext = CORBA::ExtInterfaceDef::_narrow(interface);
    if (CORBA::is_nil(ext.in())) return std::nullopt;
    CORBA::InterfaceAttrExtension::ExtFullInterfaceDescription_var description = ext->describe_ext_interface();
    // A parameter's type definition is an object of this compiler's own repository, which ends with it: in the
    // running program the reference would name a process long gone, and it would differ on every run. Its TypeCode
    // says all there is.
    for (CORBA::ULong i = 0; i < description->operations.length(); ++i) {
      CORBA::ParDescriptionSeq& parameters = description->operations[i].parameters;
      for (CORBA::ULong j = 0; j < parameters.length(); ++j) parameters[j].type_def = CORBA::IDLType::_nil();
    }
    CORBA::Any any;
    any <<= description.in();
    CORBA::ORB_var orb = CORBA::ORB_instance("zorv-local-orb", TRUE);
    if (CORBA::is_nil(orb.in())) return std::nullopt;
    CORBA::Object_var object = orb->resolve_initial_references("CodecFactory");
    IOP::CodecFactory_var factory = IOP::CodecFactory::_narrow(object.in());
    if (CORBA::is_nil(factory.in())) return std::nullopt;
    IOP::Encoding encoding;
    encoding.format = IOP::ENCODING_CDR_ENCAPS;
    encoding.major_version = 1;
    encoding.minor_version = 2;
    IOP::Codec_var codec = factory->create_codec(encoding);
    CORBA::OctetSeq_var octets = codec->encode_value(any);
    return CORBA::OctetSeq(octets.in());
  } catch (const CORBA::Exception&) {
    return std::nullopt;
  }
}

}  // namespace

void CodeGenCPPSkel::emit_ifr_metadata(CORBA::InterfaceDef_ptr served, const std::string& q) {
  const std::optional<CORBA::OctetSeq> octets = encoded_description(served);
  o << "CORBA::Any *" << std::endl << "POA_" << q << "::omg_get_ifr_metadata ()" << std::endl;
  if (!octets || octets->length() == 0) {
    print({}, R"(
      {
        throw Reflection::FormatNotSupported ();
      }

    )");
    return;
  }
  o << "{" << indent << std::endl;
  emit_octet_arrays(*octets);
  emit_octet_sequence(octets->length());
  print({}, R"(

    try {
      CORBA::ORB_var orb = CORBA::ORB_instance ("zorv-local-orb");
      if (CORBA::is_nil (orb)) {
        throw Reflection::FormatNotSupported ();
      }
      CORBA::Object_var oc = orb->resolve_initial_references ("CodecFactory");
      IOP::CodecFactory_var cf = IOP::CodecFactory::_narrow (oc);
      if (CORBA::is_nil (cf)) {
        throw Reflection::FormatNotSupported ();
      }
      IOP::Encoding enc;
      enc.format = IOP::ENCODING_CDR_ENCAPS;
      enc.major_version = 1;
      enc.minor_version = 2;
      IOP::Codec_var codec = cf->create_codec (enc);
      return codec->decode_value (data, CORBA::InterfaceAttrExtension::_tc_ExtFullInterfaceDescription);
    }
    catch (const Reflection::FormatNotSupported &) {
      throw;
    }
    ZORV_CATCH_FORCED_UNWIND
    catch (...) {
      throw Reflection::FormatNotSupported ();
    }
  )");
  o << exdent << "}" << std::endl << std::endl;
}

void CodeGenCPPSkel::emit_octet_arrays(const CORBA::OctetSeq& octets) {
  const CORBA::ULong length = octets.length();
  const CORBA::ULong chunks = (length + chunk - 1) / chunk;
  for (CORBA::ULong c = 0; c < chunks; ++c) {
    const CORBA::ULong size = c + 1 < chunks ? chunk : length - chunk * c;
    o << "static const CORBA::Octet rawdata_" << c << "[" << size << "] = {" << indent << std::endl;
    for (CORBA::ULong i = 0; i < size; ++i) {
      o << static_cast<unsigned>(octets[c * chunk + i]);
      if (i + 1 == size) {
        o << std::endl;
      } else {
        o << ",";
        if ((i + 1) % 16 == 0) {
          o << std::endl;
        } else {
          o << " ";
        }
      }
    }
    o << exdent << "};" << std::endl;
  }
}

void CodeGenCPPSkel::emit_octet_sequence(CORBA::ULong length) {
  const CORBA::ULong chunks = (length + chunk - 1) / chunk;
  // Filled once, in the static's initialiser, so that a second thread never sees it half made.
  o << std::endl << "static const CORBA::OctetSeq data = [] {" << indent << std::endl;
  o << "CORBA::OctetSeq seq;" << std::endl << "seq.length (" << length << ");" << std::endl;
  o << "CORBA::Octet * dptr = seq.get_buffer ();" << std::endl;
  for (CORBA::ULong c = 0; c < chunks; ++c) {
    const CORBA::ULong size = c + 1 < chunks ? chunk : length - chunk * c;
    o << "memcpy (dptr" << (c ? "+" + std::to_string(c * chunk) : std::string()) << ", rawdata_" << c << ", " << size
      << ");" << std::endl;
  }
  o << "return seq;" << exdent << std::endl << "}();" << std::endl;
}
