#include "intercept/codec.h"

#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>
#include <zorv/codeset/coder.h>
#include <zorv/throw.h>

#include <memory>
#include <set>
#include <string>

#include "giop/codeset_component.h"

namespace ZORV {

CORBA::CodeSetCoder* default_coder(CORBA::Octet minor) {
  if (minor == 0) return new GIOP_1_0_CodeSetCoder;
  const CORBA::CodesetId cs = special_codeset_id(CORBA::Codeset::DefaultCS);
  if (minor == 1) return new GIOP_1_1_CodeSetCoder(cs);
  return new GIOP_1_2_CodeSetCoder(cs, special_codeset_id(CORBA::Codeset::DefaultWCS));
}

namespace {

// What a TypeCode names twice in a recursive type is searched once: the second meeting finds nothing new.
class WideSearch {
 public:
  bool found_in(CORBA::TypeCode_ptr tc) {
    CORBA::TypeCode_ptr plain = tc->unalias();
    switch (plain->kind()) {
      case CORBA::tk_wchar:
      case CORBA::tk_wstring:
        return true;
      case CORBA::tk_struct:
      case CORBA::tk_union:
      case CORBA::tk_except: {
        if (!seen_.insert(plain->id()).second) return false;
        for (CORBA::ULong i = 0; i < plain->member_count(); ++i) {
          CORBA::TypeCode_var member = plain->member_type(i);
          if (found_in(member.in())) return true;
        }
        return false;
      }
      case CORBA::tk_sequence:
      case CORBA::tk_array: {
        if (!seen_nested_.insert(plain).second) return false;
        CORBA::TypeCode_var content = plain->content_type();
        return found_in(content.in());
      }
      default:
        return false;
    }
  }

 private:
  std::set<std::string> seen_;
  std::set<const CORBA::TypeCode*> seen_nested_;
};

CORBA::OctetSeq* octets_of(const CORBA::Buffer& buffer) {
  auto* result = new CORBA::OctetSeq;
  result->length(buffer.length());
  for (CORBA::ULong i = 0; i < buffer.length(); ++i) (*result)[i] = buffer.data()[i];
  return result;
}

}  // namespace

IOP::Codec_ptr CodecFactory_impl::create_codec(const IOP::Encoding& enc) {
  if (enc.format != IOP::ENCODING_CDR_ENCAPS || enc.major_version != 1 || enc.minor_version > 2)
    zorv_throw(IOP::CodecFactory::UnknownEncoding());
  return new Codec_impl(enc);
}

CORBA::OctetSeq* Codec_impl::encode(const CORBA::Any& data) { return encode(data, true); }

CORBA::OctetSeq* Codec_impl::encode_value(const CORBA::Any& data) { return encode(data, false); }

CORBA::OctetSeq* Codec_impl::encode(const CORBA::Any& data, bool with_typecode) {
  CORBA::TypeCode_var tc = data.type();
  if (enc_.minor_version < 2 && WideSearch().found_in(tc.in())) zorv_throw(IOP::Codec::InvalidTypeForEncoding());
  CORBA::Buffer buffer;
  CDREncoder encoder(&buffer, FALSE, CORBA::DefaultEndian, default_coder(enc_.minor_version), TRUE);
  encoder.put_octet(encoder.byteorder() == CORBA::LittleEndian ? 1 : 0);
  if (with_typecode)
    encoder.put_any(data);
  else
    data.marshal(encoder);
  // A wide character inside an any or a value reaches the coder, which refuses it below 1.2.
  if (encoder.failed()) zorv_throw(IOP::Codec::InvalidTypeForEncoding());
  return octets_of(buffer);
}

CORBA::Any* Codec_impl::decode(const CORBA::OctetSeq& data) { return decode(data, nullptr); }

CORBA::Any* Codec_impl::decode_value(const CORBA::OctetSeq& data, CORBA::TypeCode_ptr tc) {
  if (tc == nullptr) zorv_throw(IOP::Codec::FormatMismatch());
  return decode(data, tc);
}

CORBA::Any* Codec_impl::decode(const CORBA::OctetSeq& data, CORBA::TypeCode_ptr tc) {
  if (data.length() == 0) zorv_throw(IOP::Codec::FormatMismatch());
  CORBA::Buffer buffer(data.get_buffer(), data.length());
  CDRDecoder decoder(&buffer, FALSE, CORBA::DefaultEndian, default_coder(enc_.minor_version), TRUE);
  CORBA::Octet order = 0;
  decoder.get_octet(order);
  decoder.byteorder(order != 0 ? CORBA::LittleEndian : CORBA::BigEndian);
  auto result = std::make_unique<CORBA::Any>();
  const bool read = tc == nullptr ? decoder.get_any(*result) : result->demarshal(tc, decoder);
  if (!read) zorv_throw(IOP::Codec::FormatMismatch());
  return result.release();
}

}  // namespace ZORV
