// The codec factory and the codecs of CDR encapsulations, versions 1.0 to 1.2: an any, with or without its
// TypeCode, as an encapsulation whose first octet gives the byte order, and back. A codec keeps nothing between
// calls besides its encoding, so any thread may use it, several at once.
#pragma once

#include <zorv/cdr/codeset_coder.h>
#include <zorv/intercept/portable_interceptor.h>

namespace ZORV {

// A new coder, owned by the caller, for GIOP 1.minor with the default code sets.
CORBA::CodeSetCoder* default_coder(CORBA::Octet minor);

class CodecFactory_impl final : public IOP::CodecFactory, public CORBA::LocalObject {
 public:
  // IOP::CodecFactory::UnknownEncoding unless the encoding is a CDR encapsulation of version 1.0 to 1.2.
  IOP::Codec_ptr create_codec(const IOP::Encoding& enc) override;
};

class Codec_impl final : public IOP::Codec, public CORBA::LocalObject {
 public:
  explicit Codec_impl(const IOP::Encoding& enc) : enc_(enc) {}

  // InvalidTypeForEncoding for what the version's code sets cannot carry, wide characters below 1.2.
  CORBA::OctetSeq* encode(const CORBA::Any& data) override;
  CORBA::OctetSeq* encode_value(const CORBA::Any& data) override;
  // FormatMismatch for data that is empty or does not read as the TypeCode.
  CORBA::Any* decode(const CORBA::OctetSeq& data) override;
  CORBA::Any* decode_value(const CORBA::OctetSeq& data, CORBA::TypeCode_ptr tc) override;

 private:
  CORBA::OctetSeq* encode(const CORBA::Any& data, bool with_typecode);
  CORBA::Any* decode(const CORBA::OctetSeq& data, CORBA::TypeCode_ptr tc);

  const IOP::Encoding enc_;
};

}  // namespace ZORV
