// What the GIOP tests share: codecs of each version and byte order, messages written as hexadecimal octets, and the
// octets a codec wrote.
#pragma once

#include <gtest/gtest.h>
#include <zorv/base/hex.h>
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb_request.h>
#include <zorv/giop/codec.h>
#include <zorv/mapping/exception.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace giop_test {

// A new codec of that version whose messages go out in that byte order.
inline ZORV::GIOPCodec* make_codec(CORBA::UShort version, CORBA::ByteOrder order = CORBA::BigEndian) {
  return new ZORV::GIOPCodec(new ZORV::CDRDecoder(new CORBA::Buffer, TRUE, order),
                             new ZORV::CDREncoder(new CORBA::Buffer, TRUE, order), version);
}

// Octets from hexadecimal digits; blanks are ignored.
inline std::vector<unsigned char> octets(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) digits += c;
  std::vector<unsigned char> out;
  EXPECT_TRUE(ZORV::parse_hex(digits.data(), digits.size(), out)) << text;
  return out;
}

// A received message, in a buffer of its own.
inline CORBA::Buffer* message(const std::string& text) {
  const std::vector<unsigned char> o = octets(text);
  auto* buf = new CORBA::Buffer;
  buf->put(o.data(), static_cast<CORBA::ULong>(o.size()));
  return buf;
}

inline CORBA::Buffer* message(const std::vector<unsigned char>& o) {
  auto* buf = new CORBA::Buffer;
  buf->put(o.data(), static_cast<CORBA::ULong>(o.size()));
  return buf;
}

// The unread octets of a buffer in upper-case hexadecimal, a blank after every four.
inline std::string hex(const CORBA::Buffer& buf) {
  std::string text;
  ZORV::append_hex(text, buf.data(), buf.length());
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i != 0 && i % 8 == 0) out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  }
  return out;
}

}  // namespace giop_test

namespace giop_test {

// A client request with no arguments, or with the octets given as its encoded in arguments.
class PlainRequest : public CORBA::ORBRequest {
 public:
  explicit PlainRequest(const char* op = "op") : op_(op) {}

  const char* op_name() override { return op_.c_str(); }
  CORBA::Boolean get_in_args(CORBA::DataEncoder*) override { return TRUE; }
  CORBA::Boolean get_in_args(std::vector<CORBA::StaticAny*>*, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_in_args(CORBA::NVList_ptr, CORBA::Context_ptr&) override { return TRUE; }
  CORBA::Boolean get_out_args(CORBA::DataEncoder*, CORBA::Boolean& is_exception) override {
    is_exception = FALSE;
    return TRUE;
  }
  CORBA::Boolean get_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    return TRUE;
  }
  CORBA::Boolean get_out_args(CORBA::Any*, CORBA::NVList_ptr, CORBA::Exception*& ex) override {
    ex = exception_ ? exception_->_clone() : nullptr;
    return TRUE;
  }
  CORBA::Boolean set_out_args(CORBA::DataDecoder*, CORBA::Boolean) override { return TRUE; }
  void set_out_args(CORBA::Exception* ex) override { exception_.reset(ex->_clone()); }
  CORBA::Boolean set_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*) override { return TRUE; }
  CORBA::Boolean set_out_args(CORBA::Any*, CORBA::NVList_ptr) override { return TRUE; }
  CORBA::Boolean copy_out_args(CORBA::ORBRequest*) override { return TRUE; }
  CORBA::Boolean copy_in_args(CORBA::ORBRequest*) override { return TRUE; }
  const char* type() override { return "test"; }

  const CORBA::Exception* exception() const { return exception_.get(); }

 private:
  std::string op_;
  std::unique_ptr<CORBA::Exception> exception_;
};

}  // namespace giop_test
