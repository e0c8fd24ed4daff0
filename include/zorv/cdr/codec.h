// The abstract writer and reader of encoded IDL data. Everything that puts values on the wire or into an any goes
// through them: the static marshallers and generated code, anys and TypeCodes, object references, exceptions, GIOP
// messages. An encoding (CDR, in cdr.h) supplies the primitives: one operation per basic type, arrays of basic types,
// strings, fixed-point numbers and the byte order. The bases build the rest on them: the bracketing of structs,
// exceptions, sequences, unions and arrays; encapsulations; sequences whose count is written last; and valuetype
// headers with chunking, end tags and indirections, including the bookkeeping that lets a reader skip values it does
// not understand and still follow later indirections into them.
//
// Ownership: an encoder or decoder owns its buffer, code set coder and value state only when it was given them with
// the ownership flag TRUE, and deletes what it owns when it is given another or dies. A value state is made by whoever
// starts one marshalling job (a request's arguments or reply, an any, a value copy) and lent for the job's duration;
// a coder that meets a value without a state makes and owns one.
//
// The encoder never throws for what it is given. What cannot be written (a character the coder refuses, a reference
// without an IOR, an any without a value) sets a sticky failed flag, and whoever sends the result must test failed()
// and raise CORBA::MARSHAL instead of sending. The decoder trusts nothing it reads: every operation answers FALSE for
// short or malformed data, allocates only for octets that have arrived, and counts its nesting with one depth guard.
//
// An encoder or decoder, its buffer and its value state are used by one thread at a time.
#pragma once

#include <zorv/base/types.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codeset_coder.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ZORV {
class CDREncoder;
class CDRDecoder;
}  // namespace ZORV

namespace CORBA {

class ContextList;
using ContextList_ptr = ContextList*;

// The order of the octets of multi-octet values. DefaultEndian, the machine's order, is taken only by constructors,
// which turn it into one of the other two.
enum ByteOrder : ULong { BigEndian = 0, LittleEndian = 1, DefaultEndian = 2 };

// The digits of a fixed-point value: one octet per decimal digit, most significant first, then the sign octet.
using FixedDigits = SequenceTmpl<Octet, ZORV_TID_OCTET>;

// Value tags and their flags.
namespace ValueTag {
constexpr ULong null_value = 0;
constexpr ULong indirection = 0xFFFFFFFF;
constexpr ULong min_tag = 0x7FFFFF00;
constexpr ULong max_tag = 0x7FFFFFFF;
constexpr ULong has_url = 0x01;
constexpr ULong one_repoid = 0x02;
constexpr ULong repoid_list = 0x06;
constexpr ULong chunked = 0x08;
// The largest size of a chunk: anything above it is a tag.
constexpr Long max_chunk_size = 0x7FFFFEFF;
}  // namespace ValueTag

// The values of one marshalling job, each held by one reference until the state that holds them is reset or
// destroyed, so that none is freed while the job can still meet it: a later indirection must never find a freed
// value, nor a new value at a freed one's address be written as a reference to it. The references are given back
// last held first, looking for cycles that only the job kept alive within a bounded number of steps. Defined with
// the value runtime.
class HeldValues {
 public:
  HeldValues() = default;
  // Adds a reference to each value.
  HeldValues(const HeldValues& other);
  HeldValues(HeldValues&& other) noexcept : values_(std::move(other.values_)) { other.values_.clear(); }
  HeldValues& operator=(HeldValues other) noexcept {
    values_.swap(other.values_);
    return *this;
  }
  ~HeldValues();

  // Adds a reference to value, which must not be null.
  void hold(ValueBase* value);

 private:
  std::vector<ValueBase*> values_;
};

class DataEncoder {
 public:
  // Caller storage for one encapsulation between encaps_begin and encaps_end.
  struct EncapsState {
    ULong length_pos = 0;
    ByteOrder byteorder = LittleEndian;
    ULong align_base = 0;
    // What the buffer let values refer to outside the encapsulation, whose length must count every octet.
    Buffer::Reference reference = Buffer::Reference::none;
  };
  // Caller storage for a sequence whose count is written after its elements.
  struct DelayedSeqState {
    ULong count_pos = 0;
  };
  // The valuetype bookkeeping of one marshalling job.
  struct ValueState {
    static constexpr Long no_chunking = 0x7FFFFFFF;

    // Nesting level of the outermost value being chunked; no_chunking when none is open.
    Long chunk_level = no_chunking;
    // Values begun and not yet ended.
    Long nesting_level = 0;
    // Buffer position of the size field of the open chunk; -1 when none.
    Long chunk_size_pos = -1;
    // Where each value already written in this job stands (its position value), so that a second write becomes an
    // indirection. Kept by the value runtime, which holds a reference to each value in held: a value released while
    // the job runs must not be freed.
    std::unordered_map<ValueBase*, Long> visited;
    HeldValues held;

    void reset() { *this = ValueState(); }
  };

  // A fresh buffer of its own, no coder, no value state.
  DataEncoder();
  DataEncoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder = nullptr, Boolean owns_coder = TRUE,
              ValueState* state = nullptr, Boolean owns_state = TRUE);
  virtual ~DataEncoder();
  DataEncoder(const DataEncoder&) = delete;
  DataEncoder& operator=(const DataEncoder&) = delete;

  // New encoders of the same encoding and byte order, owned by the caller. An encoder over this encoder's own buffer
  // shares its failed flag.
  virtual DataEncoder* clone(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                             ValueState* state, Boolean owns_state) = 0;
  // Over a copy of the buffer, with a clone of the coder and a copy of the value state.
  virtual DataEncoder* clone() = 0;
  // A decoder of the same encoding and byte order, without value state, owned by the caller.
  virtual DataDecoder* decoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder) = 0;
  // Over a copy of the buffer, with a clone of the coder.
  virtual DataDecoder* decoder() = 0;
  // The name of the encoding.
  virtual const char* type() const = 0;
  // This encoder as the CDR encoder it is, null for another encoding. Generated marshallers write through it, so
  // that its operations on the basic types compile inline.
  virtual ZORV::CDREncoder* cdr() { return nullptr; }

  virtual void put_short(Short value) = 0;
  virtual void put_ushort(UShort value) = 0;
  virtual void put_long(Long value) = 0;
  virtual void put_longlong(LongLong value) = 0;
  virtual void put_ulong(ULong value) = 0;
  virtual void put_ulonglong(ULongLong value) = 0;
  virtual void put_float(Float value) = 0;
  virtual void put_double(Double value) = 0;
  virtual void put_longdouble(LongDouble value) = 0;
  // Through the coder when one is installed.
  virtual void put_char(Char value) = 0;
  // Never through the coder.
  virtual void put_char_raw(Char value) = 0;
  virtual void put_wchar(WChar value) = 0;
  virtual void put_octet(Octet value) = 0;
  // The octet as it is: CORBA::Boolean carries any octet.
  virtual void put_boolean(Boolean value) = 0;
  virtual void put_string(const char* s) = 0;
  virtual void put_string_raw(const char* s) = 0;
  virtual void put_wstring(const WChar* s) = 0;
  // digits holds digit_count digits and the sign (see FixedDigits); the scale takes no part in the encoding.
  virtual void put_fixed(const FixedDigits& digits, UShort digit_count, Short scale) = 0;

  // Blocks of n values of a basic type. CDR aligns each value, not a block, so an empty block writes nothing.
  virtual void put_shorts(const Short* values, ULong n) = 0;
  virtual void put_ushorts(const UShort* values, ULong n) = 0;
  virtual void put_longs(const Long* values, ULong n) = 0;
  virtual void put_longlongs(const LongLong* values, ULong n) = 0;
  virtual void put_ulongs(const ULong* values, ULong n) = 0;
  virtual void put_ulonglongs(const ULongLong* values, ULong n) = 0;
  virtual void put_floats(const Float* values, ULong n) = 0;
  virtual void put_doubles(const Double* values, ULong n) = 0;
  virtual void put_longdoubles(const LongDouble* values, ULong n) = 0;
  virtual void put_chars(const Char* values, ULong n) = 0;
  virtual void put_chars_raw(const Char* values, ULong n) = 0;
  virtual void put_wchars(const WChar* values, ULong n) = 0;
  virtual void put_booleans(const Boolean* values, ULong n) = 0;

  void put_string(const std::string& s) { put_string(s.c_str()); }
  void put_string_raw(const std::string& s) { put_string_raw(s.c_str()); }

  // The types that encode themselves; each is defined with its type. A value that cannot be written sets the failed
  // flag.
  void put_context(const Context& context, ContextList_ptr patterns = nullptr);
  void put_principal(const Principal& principal);
  void put_any(const Any& any);
  void put_typecode(const TypeCode& tc);
  void put_ior(const IOR& ior);

  // The sequences of octets from this many on may go out from where they lie instead of being copied in.
  static constexpr ULong min_referred_octets = 64 * 1024;
  // What a sequence of n octets may refer to instead of being copied (see Buffer::allow_reference): what the
  // buffer allows, when the encoding is CDR, n is at least min_referred_octets, and nothing around the octets
  // counts positions across them: no encapsulation or value is open and no value has been written before them in
  // this job, whose indirections would reach across. The caller writes the count and then the run.
  Buffer::Reference reference_for(ULong n);

  // The unread octets of another buffer, as they are.
  virtual void put_buffer(const Buffer& other);
  // n octets as they are, without alignment.
  virtual void put_octets(const void* octets, ULong n);

  virtual void enumeration(ULong value);
  // Structs have no octets of their own in the bases: inline, so that a marshaller that knows the encoding pays
  // nothing for them.
  virtual void struct_begin() {}
  virtual void struct_end() {}
  virtual void except_begin(const std::string& repoid);
  virtual void except_end();
  virtual void seq_begin(ULong n);
  virtual void seq_end();
  virtual void encaps_begin(EncapsState& state);
  virtual void encaps_end(EncapsState& state);
  virtual void delayed_seq_begin(DelayedSeqState& state);
  virtual void delayed_seq_end(DelayedSeqState& state, ULong n);
  virtual void union_begin();
  virtual void union_end();
  virtual void arr_begin();
  virtual void arr_end();

  // Begins a value: its tag, codebase URL (when not empty) and repository ids, and its first chunk when it is
  // chunked or lies inside a chunked value. position becomes the value's position value (its tag's offset + 1), by
  // which a later value_ref points back to it.
  virtual void value_begin(const std::string& url, const std::vector<std::string>& repoids, Boolean chunked,
                           Long& position, ValueState* state);
  // Ends the innermost open value: closes its chunk and writes its end tag when it is chunked.
  virtual void value_end(Long position, ValueState* state);
  // A null value (position 0), or an indirection to the value written at position.
  virtual void value_ref(Long position);
  // The same with this encoder's own value state, made on first need.
  void value_begin(const std::string& url, const std::vector<std::string>& repoids, Boolean chunked, Long& position) {
    value_begin(url, repoids, chunked, position, own_valuestate());
  }
  void value_end(Long position) { value_end(position, own_valuestate()); }

  virtual ULong max_alignment() const = 0;
  // The bases know only little endian; an encoding overrides both.
  virtual void byteorder(ByteOrder order);
  virtual ByteOrder byteorder() const;

  Buffer* buffer() { return buf_; }
  // A buffer other than the present one starts a new stream with a clear failed flag.
  void buffer(Buffer* buffer, Boolean owns);
  CodeSetCoder* converter() { return conv_; }
  void converter(CodeSetCoder* coder, Boolean owns);
  // Whether strings go through the coder: there is one, and it does not pass them as they are. A coder never changes,
  // so this is settled when it is installed instead of asked of it for every string.
  Boolean coded_strings() const { return coded_strings_; }
  ValueState* valuestate() { return vstate_; }
  // A null state with ownership TRUE detaches a lent one.
  void valuestate(ValueState* state, Boolean owns);

  // TRUE once anything could not be written into this stream: the stream must not be sent.
  Boolean failed() const { return shared_failed_ ? *shared_failed_ : failed_; }
  // Marks the stream as failed; it stays so.
  void fail() {
    if (shared_failed_)
      *shared_failed_ = TRUE;
    else
      failed_ = TRUE;
  }
  // Starts a new stream on the present buffer, which the caller has emptied: what failed before is forgotten.
  void restart();

  // Counts one level of nesting for as long as it lives, where the decoder's guard counts one in reading it back,
  // and with the same bound (DataDecoder::max_depth): what a receiver would refuse for its depth fails the stream
  // here, before the writer's own stack runs out. FALSE (as a boolean) beyond the bound, with the stream failed:
  //   CORBA::DataEncoder::DepthGuard guard(ec);
  //   if (!guard) return;
  class DepthGuard {
   public:
    explicit DepthGuard(DataEncoder& ec);
    ~DepthGuard() { --ec_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    explicit operator bool() const;

   private:
    DataEncoder& ec_;
  };

 protected:
  // Lets an encoder made by clone on this encoder's buffer share its failed flag.
  void share_failed_flag(DataEncoder& clone);
  ValueState* own_valuestate();
  // Closes the open chunk of state, dropping it when nothing was written into it.
  void close_chunk(ValueState& state);

  Buffer* buf_;
  Boolean owns_buf_;
  CodeSetCoder* conv_;
  Boolean owns_conv_;
  ValueState* vstate_;
  Boolean owns_vstate_;

 private:
  Boolean failed_ = FALSE;
  Boolean coded_strings_ = FALSE;
  std::shared_ptr<Boolean> shared_failed_;
  // Levels of nesting now counted by DepthGuard.
  ULong depth_ = 0;
};

class DataDecoder {
 public:
  using EncapsState = DataEncoder::EncapsState;

  // The reading state of one position in a stream of values.
  struct ValueState1 {
    static constexpr Long no_chunking = 0x7FFFFFFF;

    // TRUE while inside a chunked value.
    Boolean chunking = FALSE;
    // Values begun and not yet ended, which is what an end tag counts.
    Long nesting_level = 0;
    // Nesting level of the outermost chunked value; no_chunking when none is open.
    Long chunk_level = no_chunking;
    // Where reading continues after a value read out of order through an indirection; -1 when none.
    Long resume = -1;
    // Buffer position where the open chunk ends; -1 when no chunk is open.
    Long chunk_end = -1;

    void reset() { *this = ValueState1(); }
  };
  struct ValueState {
    ValueState1 s;
    // Values skipped unread while looking for an end tag, by position value, with the state where each one's tag
    // stands, so that a later indirection can go back and read it.
    std::unordered_map<Long, ValueState1> skipped;
    // The values already read in this job, by position value. Kept by the value runtime, which holds a reference
    // to each value in held.
    std::unordered_map<Long, ValueBase*> visited;
    HeldValues held;

    void reset() { *this = ValueState(); }
  };

  // How deep anything read may nest: TypeCodes, anys, values, recursive structs and unions. The encoder's guard
  // holds its writers to the same bound. A level of a value costs about 350 octets of stack in writing or reading
  // it, so the bound takes some 700 KiB: inside the 2 MiB that a thread gets by default without a stack limit.
  static constexpr ULong max_depth = 2000;

  // Counts one level of nesting for as long as it lives; FALSE (as a boolean) beyond max_depth levels. Every reader
  // that recurses on what it reads, generated marshallers included, holds one per level:
  //   CORBA::DataDecoder::DepthGuard guard(dc);
  //   if (!guard) return FALSE;
  class DepthGuard {
   public:
    explicit DepthGuard(DataDecoder& dc) : dc_(dc) { ++dc_.depth_; }
    ~DepthGuard() { --dc_.depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    explicit operator bool() const { return dc_.depth_ <= max_depth; }

   private:
    DataDecoder& dc_;
  };

  // A fresh buffer of its own, no coder, no value state.
  DataDecoder();
  DataDecoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder = nullptr, Boolean owns_coder = TRUE,
              ValueState* state = nullptr, Boolean owns_state = TRUE);
  virtual ~DataDecoder();
  DataDecoder(const DataDecoder&) = delete;
  DataDecoder& operator=(const DataDecoder&) = delete;

  // New decoders of the same encoding and byte order, owned by the caller; they continue at this decoder's depth.
  virtual DataDecoder* clone(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                             ValueState* state, Boolean owns_state) = 0;
  // Over a copy of the buffer, with a clone of the coder and a copy of the value state.
  virtual DataDecoder* clone() = 0;
  // An encoder of the same encoding and byte order, without value state, owned by the caller.
  virtual DataEncoder* encoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder) = 0;
  virtual DataEncoder* encoder() = 0;
  virtual const char* type() const = 0;
  // This decoder as the CDR decoder it is, null for another encoding; see DataEncoder::cdr.
  virtual ZORV::CDRDecoder* cdr() { return nullptr; }

  virtual Boolean get_short(Short& value) = 0;
  virtual Boolean get_ushort(UShort& value) = 0;
  virtual Boolean get_long(Long& value) = 0;
  virtual Boolean get_longlong(LongLong& value) = 0;
  virtual Boolean get_ulong(ULong& value) = 0;
  virtual Boolean get_ulonglong(ULongLong& value) = 0;
  virtual Boolean get_float(Float& value) = 0;
  virtual Boolean get_double(Double& value) = 0;
  virtual Boolean get_longdouble(LongDouble& value) = 0;
  virtual Boolean get_char(Char& value) = 0;
  virtual Boolean get_char_raw(Char& value) = 0;
  virtual Boolean get_wchar(WChar& value) = 0;
  virtual Boolean get_octet(Octet& value) = 0;
  virtual Boolean get_boolean(Boolean& value) = 0;
  // On failure the output holds no string.
  virtual Boolean get_string(String_out s) = 0;
  virtual Boolean get_string_raw(String_out s) = 0;
  virtual Boolean get_wstring(WString_out s) = 0;
  // A string<bound> or wstring<bound>: one of more characters than bound is refused as malformed data, before its
  // characters are copied where the encoding shows their number first. A bound of 0 is none. The unbounded readers
  // cost nothing for it.
  virtual Boolean get_bounded_string(String_out s, ULong bound);
  virtual Boolean get_bounded_wstring(WString_out s, ULong bound);
  // Sets digits to digit_count digits and the sign; a digit above 9 answers FALSE.
  virtual Boolean get_fixed(FixedDigits& digits, UShort digit_count, Short scale) = 0;

  // Blocks of n values; an empty block reads nothing and cannot fail.
  virtual Boolean get_shorts(Short* values, ULong n) = 0;
  virtual Boolean get_ushorts(UShort* values, ULong n) = 0;
  virtual Boolean get_longs(Long* values, ULong n) = 0;
  virtual Boolean get_longlongs(LongLong* values, ULong n) = 0;
  virtual Boolean get_ulongs(ULong* values, ULong n) = 0;
  virtual Boolean get_ulonglongs(ULongLong* values, ULong n) = 0;
  virtual Boolean get_floats(Float* values, ULong n) = 0;
  virtual Boolean get_doubles(Double* values, ULong n) = 0;
  virtual Boolean get_longdoubles(LongDouble* values, ULong n) = 0;
  virtual Boolean get_chars(Char* values, ULong n) = 0;
  virtual Boolean get_chars_raw(Char* values, ULong n) = 0;
  virtual Boolean get_wchars(WChar* values, ULong n) = 0;
  virtual Boolean get_booleans(Boolean* values, ULong n) = 0;

  // The target is unchanged when the read fails.
  Boolean get_string_stl(std::string& s);
  Boolean get_string_raw_stl(std::string& s);

  // The types that decode themselves; each is defined with its type.
  Boolean get_context(Context& context);
  Boolean get_principal(Principal& principal);
  Boolean get_any(Any& any);
  Boolean get_typecode(TypeCode& tc);
  Boolean get_ior(IOR& ior);

  // n octets as they are, without alignment.
  virtual Boolean get_octets(void* octets, ULong n);
  // The memory that holds the n octets at the read position, for a long sequence of octets to take over in place of
  // a copy: when the buffer allows it (Buffer::allow_hand_over), no chunked value is being read and the octets fill
  // a large part of a kept block, the buffer hands its memory over and the read position moves past the octets.
  // Otherwise an empty block, and nothing moved.
  struct HandedOver {
    Octet* block = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
  };
  HandedOver take_octets_block(ULong n);

  virtual Boolean enumeration(ULong& value);
  virtual Boolean struct_begin() { return TRUE; }
  virtual Boolean struct_end() { return TRUE; }
  virtual Boolean except_begin(std::string& repoid);
  virtual Boolean except_end();
  // FALSE for a count above the unread octets, whatever the size of an element.
  virtual Boolean seq_begin(ULong& n);
  virtual Boolean seq_end();
  // len becomes the number of octets after the byte-order octet. An encapsulation of length 0 has no byte-order
  // octet and keeps the byte order.
  virtual Boolean encaps_begin(EncapsState& state, ULong& len);
  // Restores the byte order and alignment; the caller has read the body or seeks past it.
  virtual Boolean encaps_end(EncapsState& state);
  virtual Boolean union_begin();
  virtual Boolean union_end();
  virtual Boolean arr_begin();
  virtual Boolean arr_end();

  // Reads a value header. is_reference TRUE means that no value data follows: position 0 is the null value, any
  // other position a value read earlier in this job. An indirection to a value that an earlier value_end skipped
  // goes back and reads that value now; its value_end then returns here. url is left alone when none is sent.
  // state is the decoder's own value state, or null for it: the reads between watch the installed state's chunks,
  // and a state given to a decoder that has none is installed, lent.
  virtual Boolean value_begin(std::string& url, std::vector<std::string>& repoids, Long& position,
                              Boolean& is_reference, ValueState* state);
  // Ends the innermost open value, skipping whatever of it was not read.
  virtual Boolean value_end(Long position, ValueState* state);
  // The same with this decoder's own value state, made on first need.
  Boolean value_begin(std::string& url, std::vector<std::string>& repoids, Long& position, Boolean& is_reference) {
    return value_begin(url, repoids, position, is_reference, own_valuestate());
  }
  Boolean value_end(Long position) { return value_end(position, own_valuestate()); }

  virtual ULong max_alignment() const = 0;
  virtual void byteorder(ByteOrder order);
  virtual ByteOrder byteorder() const;

  Buffer* buffer() { return buf_; }
  void buffer(Buffer* buffer, Boolean owns);
  CodeSetCoder* converter() { return conv_; }
  void converter(CodeSetCoder* coder, Boolean owns);
  // As the encoder's.
  Boolean coded_strings() const { return coded_strings_; }
  ValueState* valuestate() { return vstate_; }
  void valuestate(ValueState* state, Boolean owns);

  // Levels of nesting now counted by DepthGuard.
  ULong depth() const { return depth_; }

  // Chunks of the value being read. begin_chunk reads a chunk size; end_chunk moves to the end of the open chunk.
  // check_chunk moves on to the value's next chunk when the read position has reached the end of the open one, or
  // when none is open and a chunk size follows; a tag that follows is left for value_begin or value_end.
  Boolean begin_chunk();
  Boolean end_chunk();
  Boolean check_chunk();

  // A string, or an indirection (0xFFFFFFFF and an offset from its own position) to one written earlier.
  Boolean get_indirect_string(std::string& s);
  // A sequence of such strings, or an indirection to one written earlier.
  Boolean get_indirect_string_seq(std::vector<std::string>& seq);

 protected:
  ValueState* own_valuestate();
  // Whether reads must watch the chunks of a value: the one test that unchunked reads pay.
  Boolean chunking() const { return chunking_; }
  void sync_chunking() { chunking_ = vstate_ && vstate_->s.chunking; }
  // Within a chunked value, readies the next read of n octets after padding to align: moves into the next chunk
  // where one begins, and answers FALSE when the read would cross the end of the open chunk.
  Boolean chunk_room(ULong align, ULong n);
  // n octets, chunk by chunk when inside a chunked value.
  Boolean get_block(void* dst, ULong n);
  // A read through the code set coder, which takes its octets from the buffer itself: inside a chunked value it
  // starts in the chunk that the read position has reached, and whatever it takes must lie within that chunk.
  template <class Read>
  Boolean through_coder(Read read) {
    if (!chunking_) return read();
    if (!check_chunk()) return FALSE;
    const ULong start = buf_->rpos();
    if (!read()) return FALSE;
    const Long end = vstate_->s.chunk_end;
    return buf_->rpos() == start || (end >= 0 && buf_->rpos() <= static_cast<ULong>(end));
  }
  // A text read through the coder: the coder delivers it into a Holder (String_var or WString_var), and text
  // receives it only once the read is accepted. One that the coder delivered and that is then found beyond its
  // chunk goes with the holder, so that a refused read keeps nothing.
  template <class Holder, class Text, class Read>
  Boolean text_through_coder(Text text, Read read) {
    Holder held;
    if (!through_coder([&] { return read(held.out()); })) return FALSE;
    text = held._retn();
    return TRUE;
  }
  // The depth of the decoder that made this one.
  void inherit_depth(const DataDecoder& parent) { depth_ = parent.depth_; }

  Buffer* buf_;
  Boolean owns_buf_;
  CodeSetCoder* conv_;
  Boolean owns_conv_;
  ValueState* vstate_;
  Boolean owns_vstate_;

 private:
  Boolean read_value_header(std::string& url, std::vector<std::string>& repoids, Long& position, Boolean& is_reference,
                            ValueState& state, Boolean follow_skipped, Long inside_chunk_end);
  Boolean skip_to_end_tag(ValueState& state);

  Boolean chunking_ = FALSE;
  Boolean coded_strings_ = FALSE;
  ULong depth_ = 0;
};

inline DataEncoder::DepthGuard::DepthGuard(DataEncoder& ec) : ec_(ec) {
  if (++ec_.depth_ > DataDecoder::max_depth) ec_.fail();
}

inline DataEncoder::DepthGuard::operator bool() const { return ec_.depth_ <= DataDecoder::max_depth; }

}  // namespace CORBA
