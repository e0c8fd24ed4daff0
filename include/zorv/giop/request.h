// A request that arrived over GIOP, as the ORB and its object adapters see it, and the profile of a target that
// such a request names.
//
// GIOPRequest keeps the received message and reads the in arguments out of it only when an adapter asks for them, in
// the form the adapter wants; a long in sequence of octets takes the message's memory over instead of a copy, and
// the arguments are then read no more. It collects the outcome in a buffer of its own, encoded after room for the
// reply's header, so that the reply writer either writes the header into that room and sends the buffer as it is, or,
// when the header has grown since, copies the outcome as one block; a request passed on over GIOP is copied raw too.
// Raw copies need the same byte order and the same offset modulo 8 on both sides and answer FALSE otherwise.
//
// Counted (CORBA::ORBRequest); used by one thread at a time. It holds a reference to its codec and the code set
// coder it was decoded with.
#pragma once

#include <zorv/core/orb_request.h>
#include <zorv/giop/codec.h>
#include <zorv/reference/ior.h>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZORV {

class GIOPRequest : public CORBA::ORBRequest {
 public:
  // Takes dc, which owns the message buffer and stands at the first in argument, and a copy of op. version is the
  // message's.
  GIOPRequest(std::string_view op, CORBA::DataDecoder* dc, GIOPCodec* codec, GIOPCoderRef coder, CORBA::UShort version);
  ~GIOPRequest() override;
  GIOPRequest(const GIOPRequest&) = delete;
  GIOPRequest& operator=(const GIOPRequest&) = delete;

  // A server makes one for each request it reads: a thread keeps the memory of the last it freed for its next.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

  const char* op_name() override;
  const char* type() override;

  CORBA::Boolean get_in_args(CORBA::DataEncoder* ec) override;
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) override;
  CORBA::Boolean get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) override;

  CORBA::Boolean get_out_args(CORBA::DataEncoder* ec, CORBA::Boolean& is_exception) override;
  // A GIOP request's outcome is only read raw: these answer FALSE.
  CORBA::Boolean get_out_args(CORBA::StaticAny* res, std::vector<CORBA::StaticAny*>* args,
                              CORBA::Exception*& ex) override;
  CORBA::Boolean get_out_args(CORBA::Any* res, CORBA::NVList_ptr args, CORBA::Exception*& ex) override;

  CORBA::Boolean set_out_args(CORBA::DataDecoder* dc, CORBA::Boolean is_exception) override;
  void set_out_args(CORBA::Exception* ex) override;
  CORBA::Boolean set_out_args(CORBA::StaticAny* res, std::vector<CORBA::StaticAny*>* args) override;
  CORBA::Boolean set_out_args(CORBA::Any* res, CORBA::NVList_ptr args) override;

  CORBA::Boolean copy_out_args(CORBA::ORBRequest* other) override;
  // Not offered: answers FALSE.
  CORBA::Boolean copy_in_args(CORBA::ORBRequest* other) override;

  CORBA::ByteOrder input_byteorder() const;
  CORBA::ByteOrder output_byteorder() const;
  CORBA::CodeSetCoder* converter() const { return coder_.get(); }
  // The GIOP version of the message the request came in, which its reply uses.
  CORBA::UShort giop_version() const { return version_; }
  // The offset from the start of the reply at which the outcome was encoded: what the reply body must match.
  CORBA::ULong out_offset() const { return out_start_; }
  // Octets of the outcome.
  CORBA::ULong out_length() const { return out_buf_ ? out_buf_->wpos() - out_start_ : 0; }
  // Hands over the buffer of an outcome that begins right after the length octets of header: the header is copied
  // in front of the outcome, and the buffer, read from its start, is then the whole message. The request keeps no
  // outcome. Null, with nothing changed, when there is no outcome to give or it lies elsewhere.
  std::unique_ptr<CORBA::Buffer> outcome_as_message(const CORBA::Octet* header, CORBA::ULong length);

 private:
  // Empties the outcome: an outcome without octets needs no more.
  void clear_out();
  // The outcome's encoder, made with its buffer at the first use, standing where the body's octets go.
  CORBA::DataEncoder& begin_out();

  // The operation's name: in short_op_ when it fits, which most do, else in long_op_.
  std::array<char, 32> short_op_;
  std::string long_op_;
  const char* op_ = nullptr;
  std::unique_ptr<CORBA::DataDecoder> in_;
  CORBA::ULong in_start_;
  // Made when an outcome is first written: a reply without a body needs neither.
  std::unique_ptr<CORBA::Buffer> out_buf_;
  std::unique_ptr<CORBA::DataEncoder> out_;
  CORBA::ByteOrder out_order_;  // the outcome's, which is the request's own
  CORBA::ULong out_start_ = 0;
  GIOPCodec* codec_;
  GIOPCoderRef coder_;
  CORBA::UShort version_;
  CORBA::Boolean is_exception_ = FALSE;
  // An exception that could not encode itself: the outcome cannot be sent.
  CORBA::Boolean out_failed_ = FALSE;
  // An in value took the message's memory over: the request reads its arguments no more.
  CORBA::Boolean in_taken_ = FALSE;
};

// The profile of a target named by its object key alone, in the IOR that the server builds for one incoming
// request. It is never sent and has no address.
class GIOPSimpleProf : public CORBA::IORProfile {
 public:
  static constexpr CORBA::ULong tag = 10000;

  GIOPSimpleProf() = default;
  GIOPSimpleProf(const GIOPSimpleProf& other) = default;
  GIOPSimpleProf& operator=(const GIOPSimpleProf& other) = default;
  ~GIOPSimpleProf() override;

  // Never sent: writes nothing.
  void encode(CORBA::DataEncoder& ec) const override;
  const CORBA::Address* addr() const override { return nullptr; }
  CORBA::ULong id() const override { return tag; }
  CORBA::ULong encode_id() const override { return tag; }
  const CORBA::Octet* objectkey(CORBA::ULong& length) const override;
  void objectkey(const CORBA::Octet* key, CORBA::ULong length) override;
  CORBA::Boolean reachable() const override { return TRUE; }
  void print(std::ostream& out) const override;
  CORBA::IORProfile* clone() const override;
  CORBA::Long compare(const CORBA::IORProfile& other) const override;

 private:
  // The keys of this ORB's own adapters are short: one up to this length lives in the profile, which the server
  // makes for every request, and takes no allocation of its own.
  static constexpr std::size_t short_key = 48;

  std::span<const CORBA::Octet> key() const { return {length_ <= short_key ? short_.data() : long_.data(), length_}; }

  std::array<CORBA::Octet, short_key> short_{};
  std::vector<CORBA::Octet> long_;  // a longer key
  CORBA::ULong length_ = 0;
};

}  // namespace ZORV
