/*
 * Frames CDR data on top of the basic reads and writes: encapsulations, sequences, and the
 * headers, chunks and indirections of valuetypes. Where a length is not known yet the encoder
 * leaves a placeholder and fills it in when the part ends. The decoder keeps the end of the open
 * chunk in its value state; data reads pass from chunk to chunk by it, while headers, end tags and
 * chunk sizes are read with that watch suspended. value_begin and value_end must be paired, as the
 * nesting level decides which end tag is written or expected. A value's position is the offset of
 * its tag plus one, which leaves 0 for null.
 */
#include <zorv/base/debug_lock.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/base/logger.h>
#include <zorv/cdr/codec.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <ostream>

namespace CORBA {

namespace {

// Positions are 32-bit in the buffer, but every sum with an offset from a peer is taken in 64 bits.
using Wide = std::int64_t;

template <class T>
void replace_owned(T*& member, Boolean& owns, T* next, Boolean owns_next) {
  // Installing the object already held keeps it alive and changes just the ownership flag.
  if (owns && member && member != next) delete member;
  member = next;
  owns = owns_next;
}

// Kept in coded_strings_ as a ready answer, so it has to be worked out again wherever conv_ is
// replaced.
Boolean codes_strings(const CodeSetCoder* coder) { return coder != nullptr && !coder->plain_strings(); }

void log_bad_tag(ULong tag) {
  // The level is tested first, so a bad tag costs no lock when this logging is off.
  if (!ZORV::Logger::IsLogged(ZORV::Logger::Info)) return;
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::Info)
      << "Info: DataDecoder::value_begin(): bad tag: 0x" << std::hex << tag << std::dec << std::endl;
}

// Writes value into four octets of the buffer that were written before, in the stream's byte order.
void patch_long(Buffer& buffer, ULong pos, ULong value, ByteOrder order) {
  // Goes straight to the buffer's memory, so the write position stays where it is.
  Octet* at = buffer.buffer() + pos;
  for (int i = 0; i < 4; ++i) {
    // The value 16 becomes 10 00 00 00 in little-endian order and 00 00 00 10 in big-endian order,
    // written in hex.
    const int shift = order == BigEndian ? 8 * (3 - i) : 8 * i;
    at[i] = static_cast<Octet>(value >> shift);
  }
}

// The tag's own octets stand between the indirection's tag and its offset, so an offset must lead at least past
// them, and no further back than the start of the buffer.
Boolean backward_target(ULong offset_pos, Long offset, ULong& target) {
  // The offset counts from its own field. With that field at 44 and the tag before it at 40, an
  // offset of -8 reaches 36 and is the nearest one accepted; -4 would reach the indirection's own
  // tag.
  const Wide to = static_cast<Wide>(offset_pos) + offset;
  if (to < 0 || to + 8 > static_cast<Wide>(offset_pos)) return FALSE;
  target = static_cast<ULong>(to);
  return TRUE;
}

// Suspends the chunk watch of a decoder while a value header, an end tag or a chunk size is read.
class RawReads {
 public:
  // Restores what it found instead of setting TRUE, so these objects can nest. The state may
  // change in the meantime, which is why value_begin and value_end call sync_chunking after the
  // object is gone.
  RawReads(Boolean& chunking) : chunking_(chunking), saved_(chunking) { chunking_ = FALSE; }
  ~RawReads() { chunking_ = saved_; }
  RawReads(const RawReads&) = delete;
  RawReads& operator=(const RawReads&) = delete;

 private:
  Boolean& chunking_;
  Boolean saved_;
};

}  // namespace

// --- Encoder ---------------------------------------------------------------------------------------------------------

DataEncoder::DataEncoder()
    : buf_(new Buffer), owns_buf_(TRUE), conv_(nullptr), owns_conv_(FALSE), vstate_(nullptr), owns_vstate_(FALSE) {}

// The three ownership flags decide what the destructor deletes. A null state is fine:
// own_valuestate makes one at first need.
DataEncoder::DataEncoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                         ValueState* state, Boolean owns_state)
    : buf_(buffer),
      owns_buf_(owns_buffer),
      conv_(coder),
      owns_conv_(owns_coder),
      vstate_(state),
      owns_vstate_(owns_state),
      coded_strings_(codes_strings(coder)) {}

DataEncoder::~DataEncoder() {
  if (owns_buf_) delete buf_;
  if (owns_conv_) delete conv_;
  if (owns_vstate_) delete vstate_;
}

void DataEncoder::buffer(Buffer* buffer, Boolean owns) {
  // Another buffer begins another stream, so earlier failures are forgotten; passing the same
  // buffer again keeps them.
  if (buffer != buf_) restart();
  replace_owned(buf_, owns_buf_, buffer, owns);
}

void DataEncoder::restart() {
  failed_ = FALSE;
  // Lets go of the shared flag without clearing it, so clones that hold it keep their view of the
  // old stream.
  shared_failed_.reset();
}

void DataEncoder::converter(CodeSetCoder* coder, Boolean owns) {
  replace_owned(conv_, owns_conv_, coder, owns);
  coded_strings_ = codes_strings(coder);
}

void DataEncoder::valuestate(ValueState* state, Boolean owns) { replace_owned(vstate_, owns_vstate_, state, owns); }

DataEncoder::ValueState* DataEncoder::own_valuestate() {
  // Created at first need and owned, so encoders that meet no valuetypes do without one.
  if (!vstate_) valuestate(new ValueState, TRUE);
  return vstate_;
}

void DataEncoder::share_failed_flag(DataEncoder& clone) {
  // The shared flag starts with the failure known so far and is made once, so that later clones
  // join the same one.
  if (!shared_failed_) shared_failed_ = std::make_shared<Boolean>(failed_);
  clone.shared_failed_ = shared_failed_;
}

// Tells whether n octets may be referred to in place of being copied. Short blocks are copied, and
// so is everything inside a valuetype or once the value state has visited entries.
Buffer::Reference DataEncoder::reference_for(ULong n) {
  const Buffer::Reference allowed = buf_->reference_allowed();
  if (allowed == Buffer::Reference::none || n < min_referred_octets || cdr() == nullptr) return Buffer::Reference::none;
  if (vstate_ != nullptr && (vstate_->nesting_level != 0 || !vstate_->visited.empty())) return Buffer::Reference::none;
  return allowed;
}

void DataEncoder::put_buffer(const Buffer& other) { buf_->put(other.data(), other.length()); }

void DataEncoder::put_octets(const void* octets, ULong n) { buf_->put(octets, n); }

void DataEncoder::enumeration(ULong value) { put_ulong(value); }

void DataEncoder::except_begin(const std::string& repoid) { put_string(repoid); }
// CDR has no octets for the end of an exception or sequence, nor around unions and arrays, so
// these hooks write nothing.
void DataEncoder::except_end() {}
void DataEncoder::seq_begin(ULong n) { put_ulong(n); }
void DataEncoder::seq_end() {}
void DataEncoder::union_begin() {}
void DataEncoder::union_end() {}
void DataEncoder::arr_begin() {}
void DataEncoder::arr_end() {}

void DataEncoder::encaps_begin(EncapsState& state) {
  state.reference = buf_->reference_allowed();
  // References stay off until encaps_end puts the old setting back.
  buf_->allow_reference(Buffer::Reference::none);
  state.align_base = buf_->walign_base();
  state.byteorder = byteorder();
  // Taken before put_ulong aligns, so it may lie ahead of the length field's padding.
  state.length_pos = buf_->wpos();
  put_ulong(0);
  // Alignment inside an encapsulation counts from its first octet, the byte order flag written
  // next, which is also part of the length.
  buf_->walign_base(buf_->wpos());
  put_octet(byteorder() == LittleEndian ? 1 : 0);
}

void DataEncoder::encaps_end(EncapsState& state) {
  // The length field belongs to the surrounding stream, so that stream's byte order and alignment
  // base must be back before it is written again.
  byteorder(state.byteorder);
  buf_->walign_base(state.align_base);
  const ULong end = buf_->wpos();
  // Writing the placeholder again reproduces its padding, which tells where the length field ends.
  buf_->wseek_beg(state.length_pos);
  put_ulong(0);
  // With length_pos 6 and base 0 the field lies at 8 to 11 and body is 12; an end of 20 then gives
  // a length of 8.
  const ULong body = buf_->wpos();
  buf_->wseek_beg(state.length_pos);
  put_ulong(end - body);
  buf_->wseek_beg(end);
  buf_->allow_reference(state.reference);
}

void DataEncoder::delayed_seq_begin(DelayedSeqState& state) {
  // May lie before padding. delayed_seq_end repeats put_ulong from here, which lands on the same
  // octets as long as the alignment base is the same.
  state.count_pos = buf_->wpos();
  put_ulong(0);
}

void DataEncoder::delayed_seq_end(DelayedSeqState& state, ULong n) {
  const ULong end = buf_->wpos();
  buf_->wseek_beg(state.count_pos);
  put_ulong(n);
  buf_->wseek_beg(end);
}

void DataEncoder::close_chunk(ValueState& state) {
  // The callers have checked that a chunk is open, that is, that chunk_size_pos is not negative.
  const ULong size_pos = static_cast<ULong>(state.chunk_size_pos);
  const ULong wpos = buf_->wpos();
  state.chunk_size_pos = -1;
  if (size_pos + 4 == wpos) {
    // Nothing was written into the chunk: no chunk at all.
    buf_->wseek_beg(size_pos);
    return;
  }
  // The size leaves out its own field: a field at 40 and a write position of 60 give 16.
  patch_long(*buf_, size_pos, wpos - size_pos - 4, byteorder());
}

void DataEncoder::value_begin(const std::string& url, const std::vector<std::string>& repoids, Boolean chunked,
                              Long& position, ValueState* state) {
  ValueState& vs = state ? *state : *own_valuestate();
  // A header stands between chunks, so the enclosing value's open chunk ends here.
  if (vs.nesting_level >= vs.chunk_level && vs.chunk_size_pos >= 0) close_chunk(vs);
  ++vs.nesting_level;
  // chunk_level is the outermost chunked level. Values nested in a chunked one are chunked too,
  // even if chunked is FALSE for them.
  if (chunked && vs.chunk_level > vs.nesting_level) vs.chunk_level = vs.nesting_level;
  const bool in_chunks = vs.nesting_level >= vs.chunk_level;

  ULong tag = ValueTag::min_tag;
  if (!url.empty()) tag |= ValueTag::has_url;
  if (repoids.size() == 1) tag |= ValueTag::one_repoid;
  if (repoids.size() > 1) tag |= ValueTag::repoid_list;
  // The tag announces in its bits which parts follow, so the writes below must keep to the same
  // conditions and to this order.
  if (in_chunks) tag |= ValueTag::chunked;
  put_ulong(tag);
  // Measured after the write, so padding does not matter: a tag at 40 leaves wpos at 44 and gives
  // position 41.
  position = static_cast<Long>(buf_->wpos() - 3);

  if (!url.empty()) put_string(url);
  if (repoids.size() == 1) put_string(repoids[0]);
  if (repoids.size() > 1) {
    seq_begin(static_cast<ULong>(repoids.size()));
    for (const std::string& id : repoids) put_string(id);
    seq_end();
  }
  if (in_chunks) {
    // A placeholder that close_chunk fills in or takes back. Its position is worked out after the
    // write for the same reason as the tag's.
    put_long(0);
    vs.chunk_size_pos = static_cast<Long>(buf_->wpos() - 4);
  }
}

void DataEncoder::value_end(Long, ValueState* state) {
  ValueState& vs = state ? *state : *own_valuestate();
  if (vs.nesting_level < 1) {
    // More values ended than begun: the stream cannot be what its writer meant.
    fail();
    return;
  }
  // Outside chunks a value has no end tag, so just the level drops.
  if (vs.nesting_level < vs.chunk_level) {
    --vs.nesting_level;
    return;
  }
  if (vs.chunk_size_pos >= 0) close_chunk(vs);
  // The end tag is the negated level: -2 ends a value at level 2.
  put_long(-vs.nesting_level);
  --vs.nesting_level;
  // The outermost chunked value has ended. Resetting chunk_level lets the next value be written
  // without chunks.
  if (vs.nesting_level == 0 || vs.nesting_level < vs.chunk_level) {
    vs.chunk_level = ValueState::no_chunking;
    vs.chunk_size_pos = -1;
    return;
  }
  // The enclosing value's data goes on in a chunk of its own.
  put_long(0);
  vs.chunk_size_pos = static_cast<Long>(buf_->wpos() - 4);
}

void DataEncoder::value_ref(Long position) {
  if (position == 0) {
    put_long(0);
    return;
  }
  put_ulong(ValueTag::indirection);
  // wpos is now the place of the offset field, and the -1 undoes the one added to positions:
  // position 41 with wpos 100 gives -60, and 100 - 60 = 40 is the tag.
  const Wide offset = static_cast<Wide>(position) - static_cast<Wide>(buf_->wpos()) - 1;
  // The same limit that backward_target sets when reading.
  if (position < 0 || offset > -8) {
    // Not a value written earlier in this stream.
    fail();
    put_long(0);
    return;
  }
  put_long(static_cast<Long>(offset));
}

// The base class knows little-endian data alone; a codec with a choice of order overrides this
// pair.
void DataEncoder::byteorder(ByteOrder order) { ZORV_ASSERT(order == LittleEndian); }

ByteOrder DataEncoder::byteorder() const { return LittleEndian; }

// --- Decoder ---------------------------------------------------------------------------------------------------------

DataDecoder::DataDecoder()
    : buf_(new Buffer), owns_buf_(TRUE), conv_(nullptr), owns_conv_(TRUE), vstate_(nullptr), owns_vstate_(TRUE) {}

DataDecoder::DataDecoder(Buffer* buffer, Boolean owns_buffer, CodeSetCoder* coder, Boolean owns_coder,
                         ValueState* state, Boolean owns_state)
    : buf_(buffer),
      owns_buf_(owns_buffer),
      conv_(coder),
      owns_conv_(owns_coder),
      vstate_(state),
      owns_vstate_(owns_state),
      coded_strings_(codes_strings(coder)) {
  // The state handed in may already stand inside a chunked value, and chunking_ has to agree with
  // it from the first read.
  sync_chunking();
}

DataDecoder::~DataDecoder() {
  if (owns_buf_) delete buf_;
  if (owns_conv_) delete conv_;
  if (owns_vstate_) delete vstate_;
}

void DataDecoder::buffer(Buffer* buffer, Boolean owns) { replace_owned(buf_, owns_buf_, buffer, owns); }

void DataDecoder::converter(CodeSetCoder* coder, Boolean owns) {
  replace_owned(conv_, owns_conv_, coder, owns);
  coded_strings_ = codes_strings(coder);
}

void DataDecoder::valuestate(ValueState* state, Boolean owns) {
  replace_owned(vstate_, owns_vstate_, state, owns);
  sync_chunking();
}

DataDecoder::ValueState* DataDecoder::own_valuestate() {
  if (!vstate_) valuestate(new ValueState, TRUE);
  return vstate_;
}

Boolean DataDecoder::get_bounded_string(String_out s, ULong bound) {
  String_var value;
  // A bound of 0 means no bound. The length is compared without the terminator, and s is set on
  // success alone.
  if (!get_string(value.out()) || (bound != 0 && std::strlen(value.in()) > bound)) return FALSE;
  s = value._retn();
  return TRUE;
}

Boolean DataDecoder::get_bounded_wstring(WString_out s, ULong bound) {
  WString_var value;
  if (!get_wstring(value.out()) || (bound != 0 && std::wcslen(value.in()) > bound)) return FALSE;
  s = value._retn();
  return TRUE;
}

Boolean DataDecoder::get_string_stl(std::string& s) {
  String_var value;
  if (!get_string(value.out())) return FALSE;
  s = value.in();
  return TRUE;
}

Boolean DataDecoder::get_string_raw_stl(std::string& s) {
  String_var value;
  if (!get_string_raw(value.out())) return FALSE;
  s = value.in();
  return TRUE;
}

Boolean DataDecoder::get_octets(void* octets, ULong n) { return get_block(octets, n); }

// Gives away the buffer's whole block with the offset of the octets in it, in place of a copy. An
// empty result means that nothing was consumed and the caller has to read the octets the usual
// way.
DataDecoder::HandedOver DataDecoder::take_octets_block(ULong n) {
  Buffer& buf = *buf_;
  // Shorter octets are copied for less than holding a whole block costs; a message's block is at most about twice
  // the message.
  constexpr std::size_t shortest = ZORV::kept_block_min / 2;
  // In chunks the octets may not lie together. The quarter rule keeps a small piece from holding a
  // large block: 200 KiB out of a 1 MiB block is refused, 256 KiB is not.
  if (chunking_ || !buf.hand_over_allowed() || n > buf.length() || n < shortest ||
      buf.capacity() < ZORV::kept_block_min || n < buf.capacity() / 4)
    return {};
  // Position and size are noted before the block is given away.
  const ULong offset = buf.rpos();
  const std::size_t size = buf.capacity();
  Octet* block = buf.hand_over();
  // Reading goes on behind the octets, as it would after a copy.
  buf.rseek_beg(offset + n);
  return {block, size, offset};
}

Boolean DataDecoder::enumeration(ULong& value) { return get_ulong(value); }

Boolean DataDecoder::except_begin(std::string& repoid) { return get_string_stl(repoid); }
Boolean DataDecoder::except_end() { return TRUE; }
// An element takes at least one octet, so a count above the octets left is refused before a caller
// reserves memory for it.
Boolean DataDecoder::seq_begin(ULong& n) { return get_ulong(n) && n <= buf_->length(); }
Boolean DataDecoder::seq_end() { return TRUE; }
Boolean DataDecoder::union_begin() { return TRUE; }
Boolean DataDecoder::union_end() { return TRUE; }
Boolean DataDecoder::arr_begin() { return TRUE; }
Boolean DataDecoder::arr_end() { return TRUE; }

Boolean DataDecoder::encaps_begin(EncapsState& state, ULong& len) {
  // Saved before the first read for encaps_end to restore.
  state.align_base = buf_->ralign_base();
  state.byteorder = byteorder();
  if (!get_ulong(len) || len > buf_->length()) return FALSE;
  // Alignment counts from just after the length, as in the encoder's encaps_begin.
  buf_->ralign_base(buf_->rpos());
  // An empty encapsulation has no byte order octet, so the current order stays.
  if (len == 0) return TRUE;
  // len is returned without the byte order octet.
  --len;
  Octet order;
  if (!get_octet(order)) return FALSE;
  byteorder(order ? LittleEndian : BigEndian);
  return TRUE;
}

// The read position is not moved: passing over an unread rest of the body is up to the caller.
Boolean DataDecoder::encaps_end(EncapsState& state) {
  byteorder(state.byteorder);
  buf_->ralign_base(state.align_base);
  return TRUE;
}

void DataDecoder::byteorder(ByteOrder order) { ZORV_ASSERT(order == LittleEndian); }

ByteOrder DataDecoder::byteorder() const { return LittleEndian; }

// --- Chunks ----------------------------------------------------------------------------------------------------------

Boolean DataDecoder::begin_chunk() {
  if (!vstate_ || !vstate_->s.chunking) return FALSE;
  // A chunk size lies outside the chunks, so it must be read without asking for room in one.
  RawReads raw(chunking_);
  Long size;
  if (!get_long(size)) return FALSE;
  // The size has to fit into what is left, which keeps chunk_end within the buffer's data.
  if (size <= 0 || size > ValueTag::max_chunk_size || static_cast<ULong>(size) > buf_->length()) return FALSE;
  // Counted from behind the size field: a field at 40 with the value 16 makes the chunk end at 60.
  vstate_->s.chunk_end = static_cast<Long>(buf_->rpos() + static_cast<ULong>(size));
  return TRUE;
}

Boolean DataDecoder::end_chunk() {
  if (!vstate_ || !vstate_->s.chunking) return FALSE;
  ValueState1& s = vstate_->s;
  // No chunk is open, so there is nothing to leave.
  if (s.chunk_end < 0) return TRUE;
  // Jumps over what was not read of the chunk; having read past its end is an error.
  if (static_cast<ULong>(s.chunk_end) < buf_->rpos() || !buf_->rseek_beg(static_cast<ULong>(s.chunk_end))) {
    return FALSE;
  }
  s.chunk_end = -1;
  return TRUE;
}

Boolean DataDecoder::check_chunk() {
  if (!vstate_ || !vstate_->s.chunking) return TRUE;
  ValueState1& s = vstate_->s;
  if (s.chunk_end >= 0) {
    if (buf_->rpos() < static_cast<ULong>(s.chunk_end)) return TRUE;
    if (!end_chunk()) return FALSE;
  }
  // A chunk size follows, or a tag that value_begin or value_end will read.
  const ULong rpos = buf_->rpos();
  Long next;
  {
    RawReads raw(chunking_);
    if (!get_long(next)) {
      // The end of the data is no error here. No chunk gets opened, so a data read that follows
      // fails in chunk_room.
      buf_->rseek_beg(rpos);
      return TRUE;
    }
  }
  // The number was just a look ahead; begin_chunk or a header read takes it again from the same
  // place.
  buf_->rseek_beg(rpos);
  if (next <= 0 || next > ValueTag::max_chunk_size) return TRUE;
  return begin_chunk();
}

// Tells whether n octets, aligned, fit into the current chunk, after moving on to the next chunk
// if this one is used up.
Boolean DataDecoder::chunk_room(ULong align, ULong n) {
  if (!check_chunk()) return FALSE;
  const ValueState1& s = vstate_->s;
  if (s.chunk_end < 0) return FALSE;
  const ULong rpos = buf_->rpos();
  const ULong base = buf_->ralign_base();
  // Keeps the unsigned difference below from wrapping.
  if (rpos < base) return FALSE;
  // With align 8, base 0 and rpos 20 the padding is 4. The outer remainder turns 8 into 0 when the
  // position is aligned already.
  const ULong pad = (align - (rpos - base) % align) % align;
  return static_cast<Wide>(rpos) + pad + n <= s.chunk_end;
}

Boolean DataDecoder::get_block(void* dst, ULong n) {
  if (!chunking_) return buf_->get(dst, n);
  // Refuses a block that cannot be complete before storing a part of it.
  if (n > buf_->length()) return FALSE;
  auto* at = static_cast<Octet*>(dst);
  while (n != 0) {
    // Opens the next chunk when needed and assures at least one octet, so the loop makes progress.
    // Ten octets with six left in the chunk are taken as 6 and then 4 from the next.
    if (!chunk_room(1, 1)) return FALSE;
    const ULong room = static_cast<ULong>(vstate_->s.chunk_end) - buf_->rpos();
    const ULong take = n < room ? n : room;
    if (!buf_->get(at, take)) return FALSE;
    at += take;
    n -= take;
  }
  return TRUE;
}

// --- Value headers ---------------------------------------------------------------------------------------------------

Boolean DataDecoder::get_indirect_string(std::string& s) {
  const ULong start = buf_->rpos();
  ULong len;
  if (!get_ulong(len)) return FALSE;
  if (len != ValueTag::indirection) {
    // A plain string: its length is read again together with the text.
    return buf_->rseek_beg(start) && get_string_stl(s);
  }
  Long offset;
  if (!get_long(offset)) return FALSE;
  const ULong after = buf_->rpos();
  ULong target;
  // after - 4 is where the offset field stands, the point the offset counts from.
  if (!backward_target(after - 4, offset, target) || !buf_->rseek_beg(target)) return FALSE;
  std::string found;
  // The target is read as a plain string, so one indirection cannot lead to another and round in a
  // circle.
  if (!get_string_stl(found) || !buf_->rseek_beg(after)) return FALSE;
  s = std::move(found);
  return TRUE;
}

Boolean DataDecoder::get_indirect_string_seq(std::vector<std::string>& seq) {
  ULong n;
  if (!get_ulong(n)) return FALSE;
  // 0 stands for no indirection; a real return position lies behind at least eight octets.
  ULong after = 0;
  if (n == ValueTag::indirection) {
    Long offset;
    if (!get_long(offset)) return FALSE;
    after = buf_->rpos();
    ULong target;
    if (!backward_target(after - 4, offset, target) || !buf_->rseek_beg(target) || !get_ulong(n)) return FALSE;
  }
  // Every string takes at least its four-octet length.
  if (n > buf_->length() / 4) return FALSE;
  std::vector<std::string> ids;
  for (ULong i = 0; i < n; ++i) {
    std::string id;
    // Each id may be an indirection of its own, also within a list that was itself reached by one.
    if (!get_indirect_string(id)) return FALSE;
    ids.push_back(std::move(id));
  }
  if (after != 0 && !buf_->rseek_beg(after)) return FALSE;
  // Appended after the whole list has been read, so a failure leaves seq as it was.
  seq.insert(seq.end(), std::make_move_iterator(ids.begin()), std::make_move_iterator(ids.end()));
  return TRUE;
}

Boolean DataDecoder::value_begin(std::string& url, std::vector<std::string>& repoids, Long& position,
                                 Boolean& is_reference, ValueState* state) {
  // The chunks the reads watch are those of the installed state; a state handed in alone is installed, lent.
  if (state && !vstate_) valuestate(state, FALSE);
  ValueState& vs = state ? *state : *own_valuestate();
  // A header stands between chunks; only a null value or an indirection may stand inside one. After a nested value
  // the enclosing value's data continues in a new chunk, which a null value or an indirection may open.
  if (vs.s.chunking && &vs == vstate_ && !check_chunk()) return FALSE;
  Long inside_chunk_end = -1;
  if (vs.s.chunking && vs.s.chunk_end >= 0) {
    if (buf_->rpos() > static_cast<ULong>(vs.s.chunk_end)) return FALSE;
    // A chunk read to its exact end counts as closed, which puts the header between chunks.
    if (buf_->rpos() == static_cast<ULong>(vs.s.chunk_end)) {
      vs.s.chunk_end = -1;
    } else {
      // Inside an open chunk the end is passed on, and read_value_header then accepts just a null
      // or an indirection that ends within it.
      inside_chunk_end = vs.s.chunk_end;
    }
  }
  Boolean ok;
  {
    RawReads raw(chunking_);
    ok = read_value_header(url, repoids, position, is_reference, vs, TRUE, inside_chunk_end);
  }
  // Has to follow the block above, whose RawReads puts back the old setting even though the header
  // may have started chunking.
  sync_chunking();
  return ok;
}

Boolean DataDecoder::read_value_header(std::string& url, std::vector<std::string>& repoids, Long& position,
                                       Boolean& is_reference, ValueState& state, Boolean follow_skipped,
                                       Long inside_chunk_end) {
  ULong tag;
  if (!get_ulong(tag)) return FALSE;

  if (tag == ValueTag::indirection) {
    Long offset;
    if (!get_long(offset)) return FALSE;
    ULong target;
    if (!backward_target(buf_->rpos() - 4, offset, target)) return FALSE;
    // The same form as a position from a header, so it can be looked up in skipped and by the
    // caller.
    position = static_cast<Long>(target + 1);
    auto skipped = state.skipped.find(position);
    // A resume that is not negative marks a value being read at this moment; an indirection to it
    // is an ordinary reference.
    if (follow_skipped && skipped != state.skipped.end() && skipped->second.resume < 0) {
      // A value skipped unread: read it now, then come back here when it ends.
      ValueState1 at_value = skipped->second;
      // The entry changes its role: it held the state at the skipped value and now holds the
      // interrupted state with the place to return to, which value_end finds by the same position.
      skipped->second = state.s;
      skipped->second.resume = static_cast<Long>(buf_->rpos());
      state.s = at_value;
      if (!buf_->rseek_beg(target)) return FALSE;
      return read_value_header(url, repoids, position, is_reference, state, FALSE, -1);
    }
    is_reference = TRUE;
    return inside_chunk_end < 0 || buf_->rpos() <= static_cast<ULong>(inside_chunk_end);
  }
  if (tag == ValueTag::null_value) {
    position = 0;
    is_reference = TRUE;
    return inside_chunk_end < 0 || buf_->rpos() <= static_cast<ULong>(inside_chunk_end);
  }
  // A full value header may not stand inside a chunk, so that case is refused along with tags out
  // of range.
  if (tag < ValueTag::min_tag || tag > ValueTag::max_tag || inside_chunk_end >= 0) {
    log_bad_tag(tag);
    return FALSE;
  }

  position = static_cast<Long>(buf_->rpos() - 3);
  is_reference = FALSE;
  if ((tag & ValueTag::has_url) && !get_indirect_string(url)) return FALSE;
  repoids.clear();
  // The mask covers both type bits, so it tells apart no id, one id and a list. Without an id
  // repoids stays empty.
  switch (tag & ValueTag::repoid_list) {
    case ValueTag::one_repoid: {
      std::string id;
      if (!get_indirect_string(id)) return FALSE;
      repoids.push_back(std::move(id));
      break;
    }
    case ValueTag::repoid_list:
      if (!get_indirect_string_seq(repoids)) return FALSE;
      break;
    default:
      break;
  }
  // Raised after the header has been read, so a failed header does not count as a level.
  ++state.s.nesting_level;
  // Just the outermost chunked value sets chunk_level; nested ones find chunking on.
  if ((tag & ValueTag::chunked) && !state.s.chunking) {
    state.s.chunking = TRUE;
    state.s.chunk_level = state.s.nesting_level;
  }
  // The first chunk is opened by the first read of the value's data; a nested value may come first.
  state.s.chunk_end = -1;
  return TRUE;
}

Boolean DataDecoder::value_end(Long position, ValueState* state) {
  if (state && !vstate_) valuestate(state, FALSE);
  ValueState& vs = state ? *state : *own_valuestate();
  auto skipped = vs.skipped.find(position);
  if (skipped != vs.skipped.end() && skipped->second.resume >= 0) {
    // The value was read out of order: reading goes on after the indirection that led to it.
    ValueState1 back = skipped->second;
    // The state was copied first, as erasing makes the iterator invalid.
    vs.skipped.erase(skipped);
    if (!buf_->rseek_beg(static_cast<ULong>(back.resume))) return FALSE;
    // Cleared so that the state in use does not pass for an interrupted one.
    back.resume = -1;
    vs.s = back;
    sync_chunking();
    return TRUE;
  }
  // More values ended than begun.
  if (vs.s.nesting_level < 1) return FALSE;
  Boolean ok = TRUE;
  if (vs.s.chunking) {
    RawReads raw(chunking_);
    ok = skip_to_end_tag(vs);
  }
  if (ok) {
    // One level per call, even if the end tag closes several: the tag is left in place for the
    // enclosing value's value_end.
    --vs.s.nesting_level;
    vs.s.chunk_end = -1;
    // With chunk_level 1, ending level 2 keeps chunking on for the value around it, and ending
    // level 1 turns it off.
    if (vs.s.nesting_level < vs.s.chunk_level) {
      vs.s.chunking = FALSE;
      vs.s.chunk_level = ValueState1::no_chunking;
    }
  }
  sync_chunking();
  return ok;
}

Boolean DataDecoder::skip_to_end_tag(ValueState& vs) {
  // Whatever the reader left of the open chunk is skipped first.
  if (vs.s.chunk_end >= 0) {
    if (buf_->rpos() > static_cast<ULong>(vs.s.chunk_end) || !buf_->rseek_beg(static_cast<ULong>(vs.s.chunk_end))) {
      return FALSE;
    }
    vs.s.chunk_end = -1;
  }
  const Wide level = vs.s.nesting_level;
  for (;;) {
    // The number ahead may be an end tag, a chunk size or a value tag, so its place is kept for
    // reading it again.
    const ULong noted = buf_->rpos();
    Long t;
    if (!get_long(t)) return FALSE;
    if (t < 0) {
      // An end tag: -n closes level n and every deeper level.
      const Wide closes = -static_cast<Wide>(t);
      // At level 3 a tag of -2 closes 3 and 2: it is put back here, and value_end for level 2
      // reads it again and takes it. A tag of -4 would close a level that is not open.
      if (closes > level || t == INT32_MIN) return FALSE;
      // An end tag that closes an enclosing value too is read again by that value's value_end.
      if (closes < level && !buf_->rseek_beg(noted)) return FALSE;
      return TRUE;
    }
    if (!buf_->rseek_beg(noted)) return FALSE;
    if (t > 0 && t <= ValueTag::max_chunk_size) {
      // A chunk of data the reader did not take.
      if (!begin_chunk()) return FALSE;
      if (!buf_->rseek_beg(static_cast<ULong>(vs.s.chunk_end))) return FALSE;
      vs.s.chunk_end = -1;
      continue;
    }
    // A nested value the reader did not take: skip it, and keep where it stands for a later indirection.
    DepthGuard guard(*this);
    // Nested values are skipped by recursion through value_end, and the guard limits its depth by
    // the data.
    if (!guard) return FALSE;
    // Copied before the header raises the level, so reading the value later starts from the state
    // that held in front of it.
    const ValueState1 at_value = vs.s;
    std::string url;
    std::vector<std::string> ids;
    Long nested;
    Boolean is_reference;
    if (!read_value_header(url, ids, nested, is_reference, vs, FALSE, -1)) return FALSE;
    // A null or an indirection has no body to skip.
    if (is_reference) continue;
    if (!value_end(nested, &vs)) return FALSE;
    // Noted after the value was passed over completely; the negative resume marks it as still
    // unread.
    vs.skipped[nested] = at_value;
    vs.skipped[nested].resume = -1;
    // value_end may have read past the nested value: chunking goes on at this level.
    chunking_ = FALSE;
  }
}

}  // namespace CORBA
