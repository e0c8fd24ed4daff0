// The octet store under every encoded stream: GIOP messages, encapsulations, the value of an any, stringified
// references, object keys. A buffer holds one block of memory with a read position and a write position; the unread
// data lies between them. Two alignment bases, one for each direction, are the offsets from which alignment is
// counted, so that an encapsulation aligns relative to its own start. The buffer never swaps bytes: byte order is the
// business of the encoder and decoder above it.
//
// A buffer either owns its memory (allocated, grown on demand, freed by the destructor) or wraps memory of the
// caller, which it only reads and never frees; the caller keeps that memory alive while the buffer is used. Which of
// the two is fixed at construction. Owned memory of kept_block_min octets or more comes from and goes back to the
// kept blocks, so that the buffers of consecutive large messages reuse their pages.
//
// Reads never trust the data: one that asks for more octets than are unread answers FALSE and changes nothing, so a
// decoder can pass counts from a peer straight through. Growth beyond 2 GiB, or memory the system refuses, raises
// CORBA::NO_MEMORY and leaves the buffer as it was. Misuse by the program itself (writing into wrapped memory, an
// alignment of 0, a write position moved outside the memory) is a broken invariant.
//
// The owner of a message that drops it once it is decoded may let a decoder hand the memory over to a value read
// from it (allow_hand_over): a long sequence of octets then takes the block as its own storage instead of copying
// its octets out, and the buffer reads the rest of the message from memory that is now the value's.
//
// An outgoing message may send a long stretch of octets from where it lies instead of copying it in (refer): the
// connection then writes the buffer's own octets and these runs between them with one gather write, in stream
// order. A run takes no room in the memory and holds a multiple of 8 octets (the last few of a stretch are copied
// in), so every alignment and every distance modulo 8 stays as it would be with the octets in the memory; a
// distance across a run is short by the run's octets, and only the message's length counts them (referenced).
// Whoever owns the message says which runs it may take (allow_reference).
//
// A buffer belongs to one encoder, decoder or message at a time and is used by one thread; it takes no lock.
#pragma once

#include <zorv/base/assert.h>
#include <zorv/base/types.h>

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>

struct iovec;

namespace ZORV {
struct Block;
}  // namespace ZORV

namespace CORBA {

class Buffer {
 public:
  // The smallest memory an owning buffer holds, so that small encodings never reallocate.
  static constexpr ULong min_capacity = 128;
  // The largest memory a buffer may hold, and the end of wrapped memory whose length is unknown.
  static constexpr ULong max_capacity = 0x7fffffff;

  // An empty owning buffer with room for at least capacity octets. The memory is not cleared.
  explicit Buffer(ULong capacity = min_capacity);
  // The same over a kept block of at least wanted octets when one is kept (see kept_blocks.h), for a reader that
  // may come to need wanted octets but must not allocate them before they arrive.
  struct PreferKept {
    ULong wanted;
  };
  Buffer(PreferKept kept, ULong capacity);
  // Wraps length octets of caller memory for reading; every octet of it is unread. Neither constructor takes more
  // than max_capacity octets: beyond that they raise CORBA::NO_MEMORY.
  Buffer(const void* data, ULong length);
  // Wraps caller memory whose end is unknown, for the one caller that is handed an encoding as a bare pointer
  // (Any::replace): the reader must learn from the data itself how much it may take. Every other reader of outside
  // data uses the constructor with a length.
  struct UnknownLength {};
  Buffer(const void* data, UnknownLength);

  // An owning copy of an owning buffer: the octets up to the write position, both positions and both bases; a buffer
  // with runs is copied as settle would leave it. Copying a wrapping buffer is a broken invariant: what outlives
  // wrapped memory is for its owner to copy.
  Buffer(const Buffer& other);
  Buffer& operator=(const Buffer& other);
  ~Buffer();

  // TRUE when the unread octets are equal; positions, bases and capacity take no part. Not for memory of unknown
  // length.
  bool operator==(const Buffer& other) const;
  bool operator!=(const Buffer& other) const { return !(*this == other); }

  // Positions count from the start of the memory. Memory of unknown length has no write position to ask for.
  ULong rpos() const { return rpos_; }
  ULong wpos() const {
    ZORV_ASSERT(kind_ != Kind::unknown_length);
    return wpos_;
  }
  // Whether the memory is the buffer's own, and whether the end of wrapped memory is known.
  bool owns_memory() const { return kind_ == Kind::owning; }
  bool length_known() const { return kind_ != Kind::unknown_length; }
  // The octets the memory holds, written or not.
  ULong capacity() const { return capacity_; }
  // How many octets are unread; in memory of unknown length, as many as max_capacity leaves.
  ULong length() const { return wpos_ - rpos_; }

  Octet* buffer() { return mem_; }
  const Octet* buffer() const { return mem_; }
  // The first unread octet.
  Octet* data() { return mem_ + rpos_; }
  const Octet* data() const { return mem_ + rpos_; }
  // Where the next octet will be written.
  Octet* wdata() { return mem_ + wpos_; }

  // Each answers FALSE, and moves nothing, when the new read position would lie beyond the write position.
  Boolean rseek_beg(ULong pos) {
    if (pos > wpos_) return FALSE;
    rpos_ = pos;
    return TRUE;
  }
  Boolean rseek_rel(Long delta) { return rseek_beg(rpos_ + static_cast<ULong>(delta)); }

  // The write position may move anywhere between the read position and the end of the memory; it never grows it.
  void wseek_beg(ULong pos) {
    ZORV_ASSERT(kind_ == Kind::owning && pos >= rpos_ && pos <= capacity_);
    wpos_ = pos;
  }
  void wseek_rel(Long delta) { wseek_beg(wpos_ + static_cast<ULong>(delta)); }

  ULong ralign_base() const { return rbase_; }
  void ralign_base(ULong base) { rbase_ = base; }
  ULong walign_base() const { return wbase_; }
  void walign_base(ULong base) { wbase_ = base; }

  // Skips the padding that brings the read position to a multiple of n from the read base. FALSE, nothing moved,
  // when the padding runs past the written data or the read position lies below the base (as a peer's indirection
  // out of an encapsulation can make it).
  Boolean ralign(ULong n) {
    ZORV_ASSERT(n != 0);
    if (rpos_ < rbase_) return FALSE;
    const ULong pad = padding(rpos_ - rbase_, n);
    if (pad > length()) return FALSE;
    rpos_ += pad;
    return TRUE;
  }

  // Writes zero octets until the write position is a multiple of n from the write base.
  void walign(ULong n) {
    ZORV_ASSERT(n != 0 && wpos_ >= wbase_);
    const ULong pad = padding(wpos_ - wbase_, n);
    if (pad == 0) return;
    resize(pad);
    if (pad < 8) {
      // The padding of CDR's alignments in at most three stores, not a loop of single octets.
      static constexpr Octet zeros[8] = {};
      Octet* at = mem_ + wpos_;
      if ((pad & 4) != 0) at = static_cast<Octet*>(std::memcpy(at, zeros, 4)) + 4;
      if ((pad & 2) != 0) at = static_cast<Octet*>(std::memcpy(at, zeros, 2)) + 2;
      if ((pad & 1) != 0) *at = 0;
    } else {
      std::memset(mem_ + wpos_, 0, pad);
    }
    wpos_ += pad;
  }

  // Skips the padding to a multiple of Align from the read base and takes the n octets after it: answers where they
  // begin, the read position past them. Null, nothing moved, when ralign and get would refuse them.
  template <ULong Align>
  const Octet* take(ULong n) {
    if (rpos_ < rbase_) return nullptr;
    const ULong pad = padding(rpos_ - rbase_, Align);
    if (pad > length() || n > length() - pad) return nullptr;
    const Octet* at = mem_ + rpos_ + pad;
    rpos_ += pad + n;
    return at;
  }

  // Reading. Each answers FALSE, leaving the read position and the destination alone, when fewer octets are unread
  // than it takes.
  Boolean peek(void* dst, ULong n) const {
    if (n > length()) return FALSE;
    if (n != 0) std::memcpy(dst, data(), n);
    return TRUE;
  }
  Boolean peek(Octet& octet) const { return peek(&octet, 1); }
  Boolean get(void* dst, ULong n) {
    if (!peek(dst, n)) return FALSE;
    rpos_ += n;
    return TRUE;
  }
  Boolean get(Octet& octet) { return get_fixed<1>(&octet); }
  // Exactly 1, 2, 4, 8 or 16 octets in memory order, at any alignment of either side.
  Boolean get1(void* dst) { return get_fixed<1>(dst); }
  Boolean get2(void* dst) { return get_fixed<2>(dst); }
  Boolean get4(void* dst) { return get_fixed<4>(dst); }
  Boolean get8(void* dst) { return get_fixed<8>(dst); }
  Boolean get16(void* dst) { return get_fixed<16>(dst); }

  // Pads to a multiple of Align from the write base, as walign does, and claims the n octets after the padding, which
  // the caller fills at once: answers where they begin. The room for both is made in one step. n stays below
  // 2^32 - 8, so that the padding and n never wrap; beyond max_capacity in all, the buffer raises CORBA::NO_MEMORY.
  template <ULong Align>
  Octet* claim(ULong n) {
    ZORV_ASSERT(wpos_ >= wbase_);
    const ULong pad = padding(wpos_ - wbase_, Align);
    if (pad + n > capacity_ - wpos_) doresize(pad + n);
    Octet* at = mem_ + wpos_;
    if constexpr (Align > 1) {
      // The padding in one store of Align zero octets when the claim covers them; the claimed octets overwrite the
      // rest.
      static constexpr Octet zeros[Align] = {};
      if (pad + n >= Align)
        std::memcpy(at, zeros, Align);
      else
        std::memset(at, 0, pad);
    }
    wpos_ += pad + n;
    return at + pad;
  }

  // Writing, into an owning buffer only; the memory grows as needed.
  void put(const void* src, ULong n) {
    if (n == 0) return;
    resize(n);
    std::memcpy(mem_ + wpos_, src, n);
    wpos_ += n;
  }
  void put(Octet octet) { put_fixed<1>(&octet); }
  void put1(const void* src) { put_fixed<1>(src); }
  void put2(const void* src) { put_fixed<2>(src); }
  void put4(const void* src) { put_fixed<4>(src); }
  void put8(const void* src) { put_fixed<8>(src); }
  void put16(const void* src) { put_fixed<16>(src); }

  // Makes room for n more octets after the write position; nothing else changes.
  void resize(ULong n) {
    if (n > capacity_ - wpos_) doresize(n);
  }
  // The growth itself: at least double the memory, and as much as n more octets need.
  void doresize(ULong n);

  // Rewinds both positions and both bases to 0 and makes sure of room for n octets; octets already written are
  // dropped. A wrapping buffer only rewinds its reading: its octets stay where they are.
  void reset(ULong n);
  // The buffer then holds exactly these octets, unread.
  void replace(const void* src, ULong n);
  void replace(Octet octet) { replace(&octet, 1); }

  // Whether hand_over may be called: set by the owner of the message, for as long as the values decoded from it
  // may outlive the buffer; an owning buffer only. Cleared by hand_over.
  void allow_hand_over(bool on) { hand_over_ = on && kind_ == Kind::owning; }
  bool hand_over_allowed() const { return hand_over_; }
  // Gives the memory, capacity() octets, to the caller, who frees it with ZORV::free_block. The buffer goes on as
  // wrapped memory over it, with its positions as they were, for the rest of the message to be read: the caller
  // keeps the memory alive as long as the buffer is read. Only when allowed.
  Octet* hand_over() {
    ZORV_ASSERT(hand_over_);
    hand_over_ = false;
    kind_ = Kind::wrapping;
    return mem_;
  }

  // Which runs an owning buffer may send from memory not its own:
  //   lent   runs in the caller's memory, which stays valid until the message has been written or settled: the
  //          owner writes it before the values it was encoded from go, or settles it first;
  //   given  only blocks handed over whole (refer_block), which the buffer frees: for a message that outlives the
  //          values it was encoded from.
  // Set by the owner of an outgoing message for as long as its values are being encoded; reset clears it.
  enum class Reference : Octet { none, lent, given };
  void allow_reference(Reference allowed) { reference_ = kind_ == Kind::owning ? allowed : Reference::none; }
  Reference reference_allowed() const { return reference_; }
  // Appends the n octets at data, all but the last n % 8 of them as a run; when lent runs are allowed.
  void refer(const Octet* data, ULong n);
  // The same for n octets from offset of block, which the buffer frees, size octets, with ZORV::free_block; when
  // any run is allowed.
  void refer_block(Octet* block, std::size_t size, std::size_t offset, ULong n);
  // Octets of the runs, sent or not; 0 without runs.
  ULong referenced() const { return runs_ ? referenced_total() : 0; }
  // Whether a run lies in memory that is not the buffer's own.
  bool lends() const { return runs_ && lends_memory(); }

  // Sending. The octets left to send: the unread own octets and what is left of every run.
  ULong pending() const { return runs_ ? pending_with_runs() : length(); }
  // Fills at most count parts with the octets left to send, in order; answers how many it filled.
  int gather(iovec* parts, int count) const;
  // Moves past n octets that were sent, across runs; n lies within pending().
  void consume(ULong n);
  // Makes every octet left to send the buffer's own: from the read position on, the memory then holds them in
  // order, runs copied in; the octets before the read position and the write base stay, and no run is left. For a
  // message that must outlive lent memory, or be read as plain octets.
  void settle();

  // A hex dump of the unread octets, 16 to a line, the first line headed by the label. Runs are not shown.
  void dump(const char* label, std::ostream& out) const;

 private:
  enum class Kind : Octet { owning, wrapping, unknown_length };
  struct Runs;
  struct RunsDelete {
    void operator()(Runs* runs) const;
  };

  ULong referenced_total() const;
  bool lends_memory() const;
  ULong pending_with_runs() const;
  void add_run(const Octet* data, ULong n);
  // Calls part(octets, n) for each stretch of the octets left to send, in order, while it answers true.
  template <class Part>
  void for_each_pending(Part part) const;
  // Copies the octets left to send to out, which has room for pending() of them.
  void copy_pending(Octet* out) const;

  // Makes a kept block the buffer's memory, of which it counts at most max_capacity octets; FALSE when the block is
  // empty, and the buffer is left as it was.
  bool adopt_kept(const ZORV::Block& block);

  static ULong padding(ULong offset, ULong n) {
    // Every alignment of CDR is a power of two, and the test folds away when n is a constant.
    if ((n & (n - 1)) == 0) return (0 - offset) & (n - 1);
    return (n - offset % n) % n;
  }

  template <ULong N>
  Boolean get_fixed(void* dst) {
    if (length() < N) return FALSE;
    std::memcpy(dst, mem_ + rpos_, N);
    rpos_ += N;
    return TRUE;
  }

  // Wrapped memory has its write position at its end, so a write into it always reaches doresize, which refuses it.
  template <ULong N>
  void put_fixed(const void* src) {
    if (capacity_ - wpos_ < N) doresize(N);
    std::memcpy(mem_ + wpos_, src, N);
    wpos_ += N;
  }

  Octet* mem_;
  ULong capacity_;
  ULong rpos_ = 0;
  ULong wpos_ = 0;
  ULong rbase_ = 0;
  ULong wbase_ = 0;
  Kind kind_;
  bool hand_over_ = false;
  Reference reference_ = Reference::none;
  std::unique_ptr<Runs, RunsDelete> runs_;
};

}  // namespace CORBA
