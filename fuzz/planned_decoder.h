// The start that the decoding fuzzers share: the first octet of an input is its plan, whose lowest bit picks the
// byte order and whose other bits are the fuzzer's own; the rest is read by a CDR decoder.
#pragma once

#include <zorv/cdr/buffer.h>
#include <zorv/cdr/cdr.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzz {

class PlannedDecoder {
 public:
  // size is at least 1.
  PlannedDecoder(const std::uint8_t* data, std::size_t size)
      : plan_(data[0]),
        input_(data + 1, data + size),
        decoder_(new CORBA::Buffer(input_.data(), static_cast<CORBA::ULong>(input_.size())), TRUE,
                 plan_ & 1 ? CORBA::LittleEndian : CORBA::BigEndian) {}

  // The plan's bits above the byte order.
  unsigned choices() const { return plan_ >> 1; }
  ZORV::CDRDecoder& decoder() { return decoder_; }

 private:
  unsigned plan_;
  // The input alone, in a block of its own, so that a read beyond it is caught.
  std::vector<std::uint8_t> input_;
  ZORV::CDRDecoder decoder_;
};

}  // namespace fuzz
