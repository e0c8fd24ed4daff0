#include <zorv/base/hex.h>
#include <zorv/base/huge_pages.h>
#include <zorv/base/kept_blocks.h>
#include <zorv/cdr/buffer.h>
#include <zorv/mapping/exception.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace CORBA {

// The runs of an outgoing message, in stream order, and how far sending has gone through them.
struct Buffer::Runs {
  struct Run {
    ULong at;  // the own octet the run goes before: the write position when it was added
    const Octet* data;
    ULong length;
  };
  struct Owned {
    Octet* block;
    std::size_t size;
  };

  Runs() = default;
  Runs(const Runs&) = delete;
  Runs& operator=(const Runs&) = delete;
  ~Runs() {
    for (const Owned& owned : blocks) ZORV::free_block(owned.block, owned.size);
  }

  std::vector<Run> runs;
  std::vector<Owned> blocks;  // freed with the runs
  ULong total = 0;            // octets of every run
  ULong sent = 0;             // octets of runs sent
  std::size_t next = 0;       // the first run not sent whole; the read position lies at or before it
  ULong done = 0;             // octets of runs[next] sent, when the read position has reached it
  bool lends = false;         // a run lies in lent memory
};

void Buffer::RunsDelete::operator()(Runs* runs) const { delete runs; }

namespace {

[[noreturn]] void out_of_memory() { zorv_throw(NO_MEMORY(0, COMPLETED_NO)); }

// Memory of n octets; a large block may be one kept from an earlier message, with its pages in place.
Octet* allocate(ULong n) {
  if (n > Buffer::max_capacity) out_of_memory();
  void* memory = n >= ZORV::kept_block_min ? ZORV::allocate_block(n).memory : std::malloc(n);
  if (!memory) out_of_memory();
  return static_cast<Octet*>(memory);
}

Octet* wrapped(const void* data) { return const_cast<Octet*>(static_cast<const Octet*>(data)); }

// What the dump shows as itself; everything else is a full stop.
bool shown(Octet c) { return (c >= 32 && c <= 126) || (c >= 144 && c != 153 && c != 156); }

}  // namespace

Buffer::Buffer(ULong capacity)
    : mem_(allocate(std::max(capacity, min_capacity))),
      capacity_(std::max(capacity, min_capacity)),
      kind_(Kind::owning) {}

Buffer::Buffer(PreferKept kept, ULong capacity) : mem_(nullptr), capacity_(0), kind_(Kind::owning) {
  if (kept.wanted > capacity && kept.wanted <= max_capacity && adopt_kept(ZORV::take_kept_block(kept.wanted))) return;
  capacity_ = std::max(capacity, min_capacity);
  mem_ = allocate(capacity_);
}

Buffer::Buffer(const void* data, ULong length)
    : mem_(wrapped(data)), capacity_(length), wpos_(length), kind_(Kind::wrapping) {
  if (length > max_capacity) out_of_memory();
}

Buffer::Buffer(const void* data, UnknownLength)
    : mem_(wrapped(data)), capacity_(max_capacity), wpos_(max_capacity), kind_(Kind::unknown_length) {}

Buffer::Buffer(const Buffer& other)
    : mem_(nullptr),
      capacity_(std::max(other.wpos_, min_capacity)),
      rpos_(other.rpos_),
      wpos_(other.wpos_),
      rbase_(other.rbase_),
      wbase_(other.wbase_),
      kind_(Kind::owning) {
  // Wrapped memory stays with its owner; whoever needs a copy of it copies the octets into a fresh buffer.
  ZORV_ASSERT(other.kind_ == Kind::owning);
  if (other.runs_) {
    wpos_ = rpos_ + other.pending();
    capacity_ = std::max(wpos_, min_capacity);
    mem_ = allocate(capacity_);
    if (rpos_ != 0) std::memcpy(mem_, other.mem_, rpos_);
    other.copy_pending(mem_ + rpos_);
    return;
  }
  mem_ = allocate(capacity_);
  std::memcpy(mem_, other.mem_, wpos_);
}

Buffer& Buffer::operator=(const Buffer& other) {
  if (this == &other) return *this;
  ZORV_ASSERT(kind_ == Kind::owning);
  Buffer copy(other);
  runs_.reset();
  std::swap(mem_, copy.mem_);
  std::swap(capacity_, copy.capacity_);
  rpos_ = copy.rpos_;
  wpos_ = copy.wpos_;
  rbase_ = copy.rbase_;
  wbase_ = copy.wbase_;
  return *this;
}

Buffer::~Buffer() {
  if (kind_ == Kind::owning) ZORV::free_block(mem_, capacity_);
}

bool Buffer::operator==(const Buffer& other) const {
  ZORV_ASSERT(kind_ != Kind::unknown_length && other.kind_ != Kind::unknown_length);
  const ULong n = length();
  return n == other.length() && (n == 0 || std::memcmp(data(), other.data(), n) == 0);
}

void Buffer::doresize(ULong n) {
  ZORV_ASSERT(kind_ == Kind::owning);
  if (n <= capacity_ - wpos_) return;
  const std::uint64_t needed = std::uint64_t{wpos_} + n;
  if (needed > max_capacity) out_of_memory();
  // Doubling keeps the copying of a large message linear in its size.
  const std::uint64_t doubled = std::min<std::uint64_t>(std::uint64_t{capacity_} * 2, max_capacity);
  const auto capacity = static_cast<ULong>(std::max(doubled, needed));
  // A kept block saves the fresh pages that growing in place would fault in; what is outgrown is not kept, so that
  // the steps of one message's growth do not crowd out the blocks of whole messages.
  if (Octet* const outgrown = mem_; adopt_kept(ZORV::take_kept_block(capacity))) {
    std::memcpy(mem_, outgrown, wpos_);
    std::free(outgrown);
    return;
  }
  if (capacity >= ZORV::kept_block_min) ZORV::take_from_heap(capacity);
  void* memory = std::realloc(mem_, capacity);
  if (!memory) out_of_memory();
  ZORV::prefer_huge_pages(memory, capacity);
  mem_ = static_cast<Octet*>(memory);
  capacity_ = capacity;
}

bool Buffer::adopt_kept(const ZORV::Block& block) {
  if (block.memory == nullptr) return false;
  mem_ = static_cast<Octet*>(block.memory);
  capacity_ = static_cast<ULong>(std::min<std::size_t>(block.size, max_capacity));
  return true;
}

void Buffer::reset(ULong n) {
  if (kind_ == Kind::owning) {
    const ULong wanted = std::max(n, min_capacity);
    if (capacity_ < wanted) {
      // The old contents are dropped, so fresh memory saves the copy that growing would make.
      Octet* memory = allocate(wanted);
      ZORV::free_block(mem_, capacity_);
      mem_ = memory;
      capacity_ = wanted;
    }
    wpos_ = 0;
  }
  rpos_ = 0;
  rbase_ = 0;
  wbase_ = 0;
  hand_over_ = false;
  reference_ = Reference::none;
  runs_.reset();
}

void Buffer::replace(const void* src, ULong n) {
  ZORV_ASSERT(kind_ == Kind::owning);
  reset(n);
  // The source may lie in this buffer's own memory, which reset keeps when it is large enough.
  if (n != 0) std::memmove(mem_, src, n);
  wpos_ = n;
}

ULong Buffer::referenced_total() const { return runs_->total; }

bool Buffer::lends_memory() const { return runs_->lends; }

ULong Buffer::pending_with_runs() const { return length() + (runs_->total - runs_->sent); }

void Buffer::add_run(const Octet* data, ULong n) {
  if (std::uint64_t{wpos_} + runs_->total + n > max_capacity) out_of_memory();
  // A run of whole groups of 8 leaves every alignment and every distance modulo 8 as it was; the last few octets
  // are copied in.
  const ULong whole = n & ~ULong{7};
  if (whole != 0) {
    runs_->runs.push_back(Runs::Run{wpos_, data, whole});
    runs_->total += whole;
  }
  put(data + whole, n - whole);
}

void Buffer::refer(const Octet* data, ULong n) {
  ZORV_ASSERT(reference_ == Reference::lent);
  if (!runs_) runs_.reset(new Runs);
  runs_->lends = true;
  add_run(data, n);
}

void Buffer::refer_block(Octet* block, std::size_t size, std::size_t offset, ULong n) {
  ZORV_ASSERT(reference_ != Reference::none && offset <= size && n <= size - offset);
  if (!runs_) runs_.reset(new Runs);
  // The buffer owns the block from here on, whatever follows.
  runs_->blocks.push_back(Runs::Owned{block, size});
  add_run(block + offset, n);
}

template <class Part>
void Buffer::for_each_pending(Part part) const {
  if (!runs_) {
    if (length() != 0) part(data(), length());
    return;
  }
  const std::vector<Runs::Run>& runs = runs_->runs;
  ULong own = rpos_;
  for (std::size_t i = runs_->next; i <= runs.size(); ++i) {
    const ULong until = i < runs.size() ? runs[i].at : wpos_;
    if (until != own && !part(mem_ + own, until - own)) return;
    own = until;
    if (i == runs.size()) return;
    const ULong skip = i == runs_->next ? runs_->done : 0;
    if (!part(runs[i].data + skip, runs[i].length - skip)) return;
  }
}

int Buffer::gather(iovec* parts, int count) const {
  int filled = 0;
  for_each_pending([&](const Octet* octets, ULong n) {
    if (filled == count) return false;
    parts[filled++] = iovec{const_cast<Octet*>(octets), n};
    return true;
  });
  return filled;
}

void Buffer::copy_pending(Octet* out) const {
  for_each_pending([&](const Octet* octets, ULong n) {
    out = static_cast<Octet*>(std::memcpy(out, octets, n)) + n;
    return true;
  });
}

void Buffer::consume(ULong n) {
  ZORV_ASSERT(n <= pending());
  if (!runs_) {
    rpos_ += n;
    return;
  }
  Runs& r = *runs_;
  while (n != 0) {
    const ULong until = r.next < r.runs.size() ? r.runs[r.next].at : wpos_;
    if (rpos_ < until) {
      const ULong own = std::min(n, until - rpos_);
      rpos_ += own;
      n -= own;
      continue;
    }
    const Runs::Run& run = r.runs[r.next];
    const ULong taken = std::min(n, run.length - r.done);
    r.done += taken;
    r.sent += taken;
    n -= taken;
    if (r.done == run.length) {
      ++r.next;
      r.done = 0;
    }
  }
}

void Buffer::settle() {
  if (!runs_) return;
  const ULong size = rpos_ + pending();
  // Room for the whole message, as if it had been written in: consecutive messages of one size then take the same
  // kept block whatever part of each was sent before it settled.
  const ULong capacity = std::max(wpos_ + runs_->total, min_capacity);
  Octet* memory = allocate(capacity);
  if (rpos_ != 0) std::memcpy(memory, mem_, rpos_);
  copy_pending(memory + rpos_);
  ZORV::free_block(mem_, capacity_);
  mem_ = memory;
  capacity_ = capacity;
  wpos_ = size;
  runs_.reset();
}

void Buffer::dump(const char* label, std::ostream& out) const {
  ZORV_ASSERT(kind_ != Kind::unknown_length);
  constexpr ULong per_line = 16;
  constexpr ULong lines_per_block = 16;
  constexpr std::size_t label_width = 10;
  const Octet* octets = data();
  const ULong total = length();
  for (ULong start = 0; start < total; start += per_line) {
    if (start != 0 && start % (per_line * lines_per_block) == 0) out << '\n';
    const std::string_view head = start == 0 && label ? label : "";
    if (head.size() < label_width) out << std::string(label_width - head.size(), ' ');
    out << head << "  ";

    // Three columns for each octet in hex, a blank, then one column for each octet as text.
    const ULong count = std::min(per_line, total - start);
    char line[4 * per_line + 2];
    char* p = line;
    for (ULong i = 0; i < per_line; ++i) {
      const bool here = i < count;
      *p++ = here ? ZORV::hexdigit_char(octets[start + i] >> 4) : ' ';
      *p++ = here ? ZORV::hexdigit_char(octets[start + i] & 0xf) : ' ';
      *p++ = ' ';
    }
    *p++ = ' ';
    for (ULong i = 0; i < count; ++i) *p++ = shown(octets[start + i]) ? static_cast<char>(octets[start + i]) : '.';
    *p++ = '\n';
    out.write(line, p - line);
  }
}

}  // namespace CORBA
