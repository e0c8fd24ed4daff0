// Writing and reading GIOP messages. Offsets and alignment count from the first octet of the message, which stands
// at position 0 of the context's buffer.
#include <zorv/base/assert.h>
#include <zorv/base/scope_exit.h>
#include <zorv/codeset/coder.h>
#include <zorv/core/orb.h>
#include <zorv/giop/codec.h>
#include <zorv/giop/request.h>
#include <zorv/reference/object.h>
#include <zorv/types/dii.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/request_support.h"
#include "giop/codeset_negotiation.h"
#include "giop/message_heads.h"
#include "reference/reference_from_ior.h"
#include "types/exception_wire.h"

namespace ZORV {

using CORBA::Boolean;
using CORBA::Octet;
using CORBA::ULong;
using CORBA::UShort;

namespace {

constexpr ULong header_size = 12;
// Where the size field of a message's header lies.
constexpr ULong size_position = 8;
// The smallest service context: an id and an empty octet sequence.
constexpr ULong min_context_size = 8;
constexpr ULong multiple_components_tag = 1;

void log_giop(const std::string& text) { log_line(Logger::GIOP, text.c_str()); }

bool logging() { return Logger::IsLogged(Logger::GIOP); }

std::string version_text(UShort v) { return std::to_string(v >> 8) + "." + std::to_string(v & 0xFF); }

// Whether numbers in order must be swapped to be read or written on this host.
bool swaps(CORBA::ByteOrder order) {
  return (order == CORBA::LittleEndian) != (std::endian::native == std::endian::little);
}

// A header's first eight octets: the magic, the version, the byte order (1.0's boolean, later versions' flags) and
// the type.
std::array<Octet, 8> header_start(UShort version, CORBA::ByteOrder order, GIOP::MsgType_1_1 type) {
  return {'G',
          'I',
          'O',
          'P',
          1,
          static_cast<Octet>(version & 0xFF),
          Octet{order == CORBA::LittleEndian},
          static_cast<Octet>(type)};
}

// The header with a zero size; answers the position of the size field.
ULong put_header(CORBA::DataEncoder& ec, UShort version, GIOP::MsgType_1_1 type) {
  const std::array<Octet, 8> start = header_start(version, ec.byteorder(), type);
  ec.put_octets(start.data(), static_cast<ULong>(start.size()));
  const ULong size_pos = ec.buffer()->wpos();
  ec.put_ulong(0);
  return size_pos;
}

// Fills in the size of the message whose header put_header wrote, now that the message is whole.
void put_size(CORBA::DataEncoder& ec, ULong size_pos) {
  CORBA::Buffer& buf = *ec.buffer();
  ULong size = buf.wpos() + buf.referenced() - buf.rpos() - header_size;
  if (swaps(ec.byteorder())) size = __builtin_bswap32(size);
  // Where put_header's put_ulong wrote the zero: aligned as the encoder aligns.
  const ULong base = buf.walign_base();
  std::memcpy(buf.buffer() + base + ((size_pos - base + 3) & ~ULong{3}), &size, sizeof size);
}

// Switches an encoder to another byte order for one message and back; it touches the encoder only when set switches
// it.
class ByteOrderSwitch {
 public:
  explicit ByteOrderSwitch(CORBA::DataEncoder& ec) : ec_(ec) {}
  ~ByteOrderSwitch() {
    if (switched_) ec_.byteorder(saved_);
  }
  ByteOrderSwitch(const ByteOrderSwitch&) = delete;
  ByteOrderSwitch& operator=(const ByteOrderSwitch&) = delete;

  void set(CORBA::ByteOrder order) {
    if (!switched_) saved_ = ec_.byteorder();
    switched_ = true;
    ec_.byteorder(order);
  }

 private:
  CORBA::DataEncoder& ec_;
  bool switched_ = false;
  CORBA::ByteOrder saved_ = CORBA::BigEndian;
};

// What a reply without service contexts holds before its body, in every version: the header with a zero size, then
// the empty context list, the request id and the status before 1.2, or the id, the status and the empty list in 1.2,
// whose body starts at this multiple of 8.
constexpr ULong plain_reply_head_size = header_size + 12;

std::array<Octet, plain_reply_head_size> plain_reply_head(UShort version, CORBA::ByteOrder order, ULong req_id,
                                                          GIOP::ReplyStatusType_1_2 status) {
  std::array<Octet, plain_reply_head_size> head{};
  const std::array<Octet, 8> start = header_start(version, order, GIOP::Reply);
  std::copy(start.begin(), start.end(), head.begin());
  const bool swap = swaps(order);
  const auto store = [&](ULong at, ULong value) {
    if (swap) value = __builtin_bswap32(value);
    std::memcpy(head.data() + at, &value, sizeof value);
  };
  const ULong id_at = version < giop_1_2 ? header_size + 4 : header_size;
  store(id_at, req_id);
  store(id_at + 4, static_cast<ULong>(status));
  return head;
}

// The reply to a plain request (one without service contexts) whose outcome it holds, written through the CDR
// encoder's inline calls into message, which ec writes and which holds nothing yet; a 1.0 or 1.1 outcome must lie
// where a reply without contexts puts it. FALSE, having written nothing, for any other reply, which the general
// writing takes. On TRUE ok tells whether the message is whole, or the outcome could not be written.
bool put_plain_reply(CDREncoder& ec, std::unique_ptr<CORBA::Buffer>& message, ULong req_id,
                     GIOP::ReplyStatusType_1_2 status, GIOPRequest& req, bool& ok) {
  const UShort v = req.giop_version();
  // 1.0 and 1.1 put the body right after the head.
  constexpr ULong body_1_0 = plain_reply_head_size;
  if (message == nullptr || ec.buffer() != message.get() || message->rpos() != 0 || message->wpos() != 0 ||
      req.context()->length() != 0 || ec.failed() ||
      (v < giop_1_2 && req.out_length() != 0 && req.out_offset() % 8 != body_1_0 % 8))
    return false;
  // A request's outcome is encoded for its own message's version and byte order.
  ByteOrderSwitch order(ec);
  if (ec.byteorder() != req.output_byteorder()) order.set(req.output_byteorder());
  const std::array<Octet, plain_reply_head_size> head = plain_reply_head(v, ec.byteorder(), req_id, status);
  message->put(head.data(), static_cast<ULong>(head.size()));
  // The outcome lies where the body begins: the header goes in front of it, and its buffer is the message.
  if (std::unique_ptr<CORBA::Buffer> whole =
          ec.failed() ? nullptr : req.outcome_as_message(message->data(), message->length())) {
    ec.buffer(whole.get(), FALSE);
    message = std::move(whole);
  } else {
    Boolean is_exception = FALSE;
    ok = req.get_out_args(&ec, is_exception) != 0;
    if (!ok) return true;
  }
  ok = !ec.failed();
  if (ok) put_size(ec, size_position);
  return true;
}

void put_octet_seq(CORBA::DataEncoder& ec, const Octet* octets, ULong n) {
  ec.seq_begin(n);
  if (n != 0) ec.put_octets(octets, n);
  ec.seq_end();
}

void put_contexts(CORBA::DataEncoder& ec, const IOP::ServiceContextList& list, ULong extra) {
  ec.seq_begin(list.length() + extra);
  for (ULong i = 0; i < list.length(); ++i) {
    ec.put_ulong(list[i].context_id);
    put_octet_seq(ec, list[i].context_data.get_buffer(), list[i].context_data.length());
  }
}

void put_codesets_context(CORBA::DataEncoder& ec, CORBA::CodesetId tcs_c, CORBA::CodesetId tcs_w) {
  const IOP::ServiceContext context = make_codesets_context(tcs_c, tcs_w, ec.byteorder());
  ec.put_ulong(context.context_id);
  put_octet_seq(ec, context.context_data.get_buffer(), context.context_data.length());
}

void put_filler_context(CORBA::DataEncoder& ec) {
  static constexpr Octet zeros[4] = {0, 0, 0, 0};
  ec.put_ulong(filler_context_id);
  put_octet_seq(ec, zeros, 4);
}

// The target of a request or locate request in the form its version and the reference's disposition ask for, through
// chosen, the profile the connection was made for, or else the reference's active profile. held, when given, is the
// IOR that chosen lives in.
Boolean put_target(CORBA::DataEncoder& ec, UShort version, CORBA::Object_ptr target, const CORBA::IORProfile* chosen,
                   const CORBA::IOR* held) {
  std::shared_ptr<CORBA::IOR> taken;
  if (held == nullptr || chosen == nullptr) {
    taken = target->_ior_fwd();
    held = taken.get();
  }
  const CORBA::IOR* const ior = held;
  ULong index = 0;
  const CORBA::IORProfile* prof = chosen;
  if (prof != nullptr && ior) {
    while (index < ior->profile_count() && ior->get_profile(index) != prof) ++index;
    if (index == ior->profile_count()) index = 0;
  } else if (ior) {
    prof = ior->active_profile(&index);
  }
  if (prof == nullptr) return FALSE;
  const CORBA::Short ad = version < giop_1_2 ? CORBA::Short{CORBA::IOR::KEY_ADDR} : ior->addressing_disposition();
  if (!usable_disposition(ad)) return FALSE;
  if (version >= giop_1_2) ec.put_short(ad);
  switch (ad) {
    case CORBA::IOR::KEY_ADDR: {
      ULong len = 0;
      const Octet* key = prof->objectkey(len);
      put_octet_seq(ec, key, key != nullptr ? len : 0);
      break;
    }
    case CORBA::IOR::PROFILE_ADDR: {
      ec.put_ulong(prof->encode_id());
      CORBA::DataEncoder::EncapsState state;
      ec.encaps_begin(state);
      prof->encode(ec);
      ec.encaps_end(state);
      break;
    }
    default:
      ec.put_ulong(index);
      ec.put_ior(*ior);
      break;
  }
  return TRUE;
}

// Reads an octet sequence no longer than the octets left.
Boolean get_octet_seq(CORBA::DataDecoder& dc, std::vector<Octet>& out) {
  ULong n = 0;
  if (!dc.seq_begin(n) || n > dc.buffer()->length()) return FALSE;
  out.resize(n);
  if (n != 0 && !dc.get_octets(out.data(), n)) return FALSE;
  return dc.seq_end();
}

// Skips the padding to 8 after a 1.2 request or reply header. A message that ends before the boundary has an empty
// body: standard peers leave the padding out then.
Boolean align_body(CORBA::DataDecoder& dc) {
  CORBA::Buffer& buf = *dc.buffer();
  if (buf.ralign(8)) return TRUE;
  return buf.rseek_beg(buf.wpos());
}

// The operation of a request: a string of octets that no code set converts, read into op without a copy between.
Boolean get_operation(CORBA::DataDecoder& dc, std::string& op) {
  ULong n = 0;
  if (!dc.get_ulong(n) || n == 0 || n > dc.buffer()->length()) return FALSE;
  op.resize(n - 1);
  Octet end = 1;
  if ((n > 1 && !dc.get_octets(op.data(), n - 1)) || !dc.get_octet(end) || end != 0) return FALSE;
  return TRUE;
}

}  // namespace

// The key that a request names its target by: where it lies in the message, or copied out of the profile it came in.
struct GIOPTargetKey {
  std::span<const Octet> key;
  CORBA::Short ad = CORBA::IOR::KEY_ADDR;
  std::vector<Octet> copied;
};

namespace {

// The key of the profile that a 1.2 target names.
Boolean read_target(CORBA::DataDecoder& dc, UShort version, GIOPTargetKey& target) {
  if (version >= giop_1_2 && !dc.get_short(target.ad)) return FALSE;
  switch (target.ad) {
    case CORBA::IOR::KEY_ADDR: {
      ULong n = 0;
      if (!dc.seq_begin(n) || n > dc.buffer()->length()) return FALSE;
      target.key = {dc.buffer()->data(), n};
      return dc.buffer()->rseek_rel(static_cast<CORBA::Long>(n)) && dc.seq_end();
    }
    case CORBA::IOR::PROFILE_ADDR:
    case CORBA::IOR::REFERENCE_ADDR: {
      // The key is copied out before the profile goes.
      std::unique_ptr<CORBA::IORProfile> one;
      CORBA::IOR whole;
      const CORBA::IORProfile* prof = nullptr;
      if (target.ad == CORBA::IOR::PROFILE_ADDR) {
        if (!without_raising([&] {
              one.reset(CORBA::IORProfile::decode(dc));
              return one != nullptr ? TRUE : FALSE;
            }))
          return FALSE;
        prof = one.get();
      } else {
        ULong index = 0;
        if (!dc.get_ulong(index) || !without_raising([&] { return whole.decode(dc); })) return FALSE;
        prof = whole.get_profile(index);
        if (prof == nullptr) return FALSE;
      }
      ULong len = 0;
      const Octet* k = prof->objectkey(len);
      // A multiple-components profile holds no key of its own.
      if (k == nullptr || prof->id() == multiple_components_tag) return FALSE;
      target.copied.assign(k, k + len);
      target.key = target.copied;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The response flags of a request that expects a reply: those of 1.2, and what a 1.0 or 1.1 request's boolean
// stands for.
constexpr Octet response_flags = 3;

// Reads the numbers of a message header straight from its buffer, aligned and in the message's byte order, as a
// CDR decoder outside any value reads them.
class HeaderReader {
 public:
  HeaderReader(CORBA::Buffer& buf, bool swap) : buf_(buf), swap_(swap) {}

  template <class T>
  bool number(T& value) {
    static_assert(sizeof(T) == 2 || sizeof(T) == 4);
    T raw;
    if (!buf_.ralign(sizeof(T)) || !(sizeof(T) == 2 ? buf_.get2(&raw) : buf_.get4(&raw))) return false;
    value = swap_ ? byte_swapped(raw) : raw;
    return true;
  }
  bool octet(Octet& value) { return buf_.get1(&value) != 0; }
  bool skip(ULong n) { return buf_.rseek_rel(static_cast<CORBA::Long>(n)) != 0; }
  // A sequence of octets, seen where it lies.
  bool octets(std::span<const Octet>& seq) {
    ULong n = 0;
    if (!number(n) || n > buf_.length()) return false;
    seq = {buf_.data(), n};
    return skip(n);
  }

 private:
  CORBA::Buffer& buf_;
  bool swap_;
};

}  // namespace

// What a request's header says, but for its target.
struct GIOPRequestHeader {
  ULong req_id = 0;
  // The response flags: 1.2's, or response_flags for a 1.0 or 1.1 request that expects a reply.
  Octet flags = 0;
  // The operation's name: in place in the message for a plain request, else in the text the general reading made.
  std::string_view op;
  std::string op_text;
  IOP::ServiceContextList contexts;
  Boolean has_codesets = FALSE;
  CORBA::CodesetId cs = 0;
  CORBA::CodesetId wcs = 0;
};

namespace {

// The header of a plain request: no service context, its object key as the target and, before 1.2, a principal of
// no octets. Every other request is left to the general reading, which starts again where this started. pr, when
// given, must hold no octets, as a principal read from an empty sequence would.
bool read_plain_request(CDRDecoder& dc, UShort version, GIOPRequestHeader& header, GIOPTargetKey& target,
                        const CORBA::Principal* pr) {
  CORBA::Buffer& buf = *dc.buffer();
  const ULong start = buf.rpos();
  HeaderReader read(buf, swaps(dc.byteorder()));
  // The key, in place in the message, and the operation, its octets up to a final NUL.
  const auto key_and_operation = [&] {
    std::span<const Octet> op;
    if (!read.octets(target.key) || !read.octets(op) || op.empty() || op.back() != 0) return false;
    target.ad = CORBA::IOR::KEY_ADDR;
    header.op = std::string_view(reinterpret_cast<const char*>(op.data()), op.size() - 1);
    return true;
  };
  ULong none = 1;
  bool plain = false;
  if (version < giop_1_2) {
    Octet response = 0;
    std::span<const Octet> principal;
    plain = read.number(none) && none == 0 && read.number(header.req_id) && read.octet(response) &&
            (version == giop_1_0 || read.skip(3)) && key_and_operation() && read.octets(principal) &&
            principal.empty() && (pr == nullptr || pr->octets().empty());
    header.flags = response != 0 ? response_flags : 0;
  } else {
    CORBA::Short ad = 0;
    plain = read.number(header.req_id) && read.octet(header.flags) && read.skip(3) && read.number(ad) &&
            ad == CORBA::IOR::KEY_ADDR && key_and_operation() && read.number(none) && none == 0;
  }
  if (!plain) buf.rseek_beg(start);
  return plain;
}

// Puts the key into a simple profile of target's IOR.
Boolean fill_target(const GIOPTargetKey& key, CORBA::Object_ptr target) {
  CORBA::IOR* ior = target->_ior();
  if (ior == nullptr) return FALSE;
  auto* simple = new GIOPSimpleProf;
  simple->objectkey(key.key.data(), static_cast<ULong>(key.key.size()));
  ior->add_profile(simple);
  ior->addressing_disposition(key.ad);
  return TRUE;
}

Boolean get_target(CORBA::DataDecoder& dc, UShort version, CORBA::Object_ptr target) {
  GIOPTargetKey key;
  return read_target(dc, version, key) && fill_target(key, target) ? TRUE : FALSE;
}

// Whether the server's reference of an earlier request can stand for a request of key: nobody holds it but the
// codec, and nothing has changed it since it was made. A servant that kept it, forwarded it or learned its type has
// a reference of its own, and the next request gets a fresh one.
bool serves_again(CORBA::Object_ptr spare, const GIOPTargetKey& key) {
  // The count is read with acquire order: what the last holder did with it happened before its release.
  if (spare->_refcnt() != 1) return false;
  const CORBA::IOR* ior = spare->_ior();
  if (spare->_is_forwarded() || ior == nullptr || ior->profile_count() != 1 || *ior->objid() != '\0' ||
      ior->addressing_disposition() != key.ad)
    return false;
  const CORBA::IORProfile* prof = ior->get_profile(0);
  ULong len = 0;
  const Octet* k = prof->id() == GIOPSimpleProf::tag ? prof->objectkey(len) : nullptr;
  return k != nullptr && len == key.key.size() && std::equal(key.key.begin(), key.key.end(), k);
}

// A new reference on ior, which it takes over, as the process ORB makes it; nil when no profile is reachable.
CORBA::Object_ptr reference_on(CORBA::IOR* ior) {
  CORBA::Object_ptr obj = nullptr;
  without_raising([&] {
    obj = ZORV::reference_from_ior(ior);
    return TRUE;
  });
  return obj;
}

// An object for a forward IOR: FALSE for one that names no reachable object.
Boolean get_forward(CORBA::DataDecoder& dc, CORBA::Object_ptr& forward) {
  auto ior = std::make_unique<CORBA::IOR>();
  if (!without_raising([&] { return ior->decode(dc); }) || ior->profile_count() == 0) return FALSE;
  forward = reference_on(ior.release());
  return forward != nullptr ? TRUE : FALSE;
}

}  // namespace

// -- contexts

// Inline in both constructors: a client's call makes one context of each kind.
[[gnu::always_inline]] inline void GIOPOutContext::start(GIOPCodec* codec, CORBA::CodeSetCoder* coder) {
  if (buf_) {
    buf_->reset(0);
  } else {
    buf_ = std::make_unique<CORBA::Buffer>();
  }
  CORBA::DataEncoder* const proto = codec->ec_proto();
  if (const CDREncoder* const cdr = proto->cdr()) [[likely]] {
    ec_ = &cdr_ec_.emplace(buf_.get(), FALSE, cdr->byteorder(), coder, FALSE, nullptr, TRUE);
  } else {
    own_ec_.reset(proto->clone(buf_.get(), FALSE, coder, FALSE, nullptr, TRUE));
    ec_ = own_ec_.get();
  }
}

// Inline in both constructors, like the out-context's.
[[gnu::always_inline]] inline void GIOPInContext::start(GIOPCodec* codec, CORBA::CodeSetCoder* coder) {
  CORBA::DataDecoder* const proto = codec->dc_proto();
  const CDRDecoder* const cdr = proto->cdr();
  if (!owns_buf_ && cdr != nullptr) [[likely]] {
    dc_ = &cdr_dc_.emplace(buf_, FALSE, cdr->byteorder(), coder, FALSE, nullptr, TRUE);
  } else {
    own_dc_.reset(proto->clone(buf_, FALSE, coder, FALSE, nullptr, TRUE));
    dc_ = own_dc_.get();
  }
}

GIOPOutContext::GIOPOutContext(GIOPCodec* codec, UShort version) : GIOPOutContext(codec, codec->converter(), version) {}

GIOPOutContext::GIOPOutContext(GIOPCodec* codec, GIOPCoderRef coder, UShort version)
    : GIOPOutContext(codec, std::move(coder), std::unique_ptr<CORBA::Buffer>(), version) {}

GIOPOutContext::GIOPOutContext(GIOPCodec* codec, GIOPCoderRef coder, std::unique_ptr<CORBA::Buffer> buf, UShort version)
    : buf_(std::move(buf)), coder_(std::move(coder)), version_(version != 0 ? version : codec->version()) {
  start(codec, coder_.get());
}

GIOPOutContext::GIOPOutContext(GIOPCodec* codec, LentCoder coder, std::unique_ptr<CORBA::Buffer> buf)
    : buf_(std::move(buf)), version_(codec->version()) {
  start(codec, coder.coder);
}

GIOPOutContext::GIOPOutContext(CORBA::DataEncoder* ec, UShort version) : ec_(ec), version_(version) {}

GIOPOutContext::~GIOPOutContext() {
  if (codesets_taken_from_ != nullptr) [[unlikely]]
    drop_codesets();
  // The encoder refers to the buffer: it goes first.
  own_ec_.reset();
}

void GIOPOutContext::reset() {
  ec_->buffer()->reset(0);
  ec_->restart();
  drop_codesets();
}

void GIOPOutContext::drop_codesets() {
  carries_codesets_ = FALSE;
  if (GIOPCodec* const codec = std::exchange(codesets_taken_from_, nullptr)) codec->give_back_codesets(*this);
}

CORBA::Buffer* GIOPOutContext::_retn() {
  ZORV_ASSERT(buf_ != nullptr);
  return buf_.release();
}

GIOPInContext::GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, CORBA::Boolean owns_buf)
    : GIOPInContext(codec, buf, codec->converter(), owns_buf) {}

GIOPInContext::GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, GIOPCoderRef coder, CORBA::Boolean owns_buf)
    : buf_(buf), owns_buf_(owns_buf), coder_(std::move(coder)) {
  start(codec, coder_.get());
}

GIOPInContext::GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, LentCoder coder) : buf_(buf), owns_buf_(FALSE) {
  start(codec, coder.coder);
}

GIOPInContext::~GIOPInContext() {
  own_dc_.reset();
  cdr_dc_.reset();
  if (owns_buf_) delete buf_;
}

void GIOPInContext::buffer(CORBA::Buffer* buf) {
  dc_->buffer(buf, FALSE);
  if (owns_buf_) delete buf_;
  buf_ = buf;
  owns_buf_ = FALSE;
}

CORBA::DataDecoder* GIOPInContext::_retn() {
  ZORV_ASSERT(owns_buf_);
  owns_buf_ = FALSE;
  return dc_->clone(buf_, TRUE, coder_ ? coder_->clone() : nullptr, TRUE, nullptr, TRUE);
}

// -- codec

GIOPCodec::GIOPCodec(CORBA::DataDecoder* dc, CORBA::DataEncoder* ec, UShort version)
    : dc_proto_(dc), ec_proto_(ec), max_version_(version > giop_1_2 ? giop_1_2 : version), version_(max_version_) {
  if (logging()) {
    std::ostringstream s;
    s << "GIOPCodec::GIOPCodec(): " << static_cast<const void*>(this);
    log_giop(s.str());
  }
}

GIOPCodec::~GIOPCodec() {
  CORBA::release(spare_target_.exchange(nullptr, std::memory_order_acquire));
  delete given_back_.exchange(nullptr, std::memory_order_acquire);
  if (logging()) {
    std::ostringstream s;
    s << "GIOPCodec::~GIOPCodec: " << static_cast<const void*>(this);
    log_giop(s.str());
  }
}

void GIOPCodec::give_back(std::unique_ptr<CORBA::Buffer> message) {
  // As much as the framer keeps for a message of its read-ahead: a larger block has a keeper of its own.
  constexpr ULong most = 16 * 1024;
  if (message == nullptr || message->capacity() > most) return;
  delete given_back_.exchange(message.release(), std::memory_order_acq_rel);
}

GIOPCoderRef GIOPCodec::converter() const {
  // Neither coder is replaced once published: each is read without the lock from then on.
  if (coder_settled_.load(std::memory_order_acquire)) return coder_;
  if (provisional_published_.load(std::memory_order_acquire)) return provisional_coder_;
  std::lock_guard lock(cs_mutex_);
  return coder_ != nullptr ? coder_ : provisional_coder_;
}

CORBA::CodesetId GIOPCodec::tcs_c() const {
  std::lock_guard lock(cs_mutex_);
  return tcs_c_;
}

CORBA::CodesetId GIOPCodec::tcs_w() const {
  std::lock_guard lock(cs_mutex_);
  return tcs_w_;
}

Boolean GIOPCodec::setup_codeset_ids(CORBA::Object_ptr target) {
  const std::shared_ptr<CORBA::IOR> ior = target != nullptr ? target->_ior_fwd() : nullptr;
  CodesetChoice choice = choose_client_codesets(ior ? *ior : CORBA::IOR(), version());
  // Without negotiation chars travel as raw octets and no coder is installed.
  if (!choice.coder) return TRUE;
  std::lock_guard lock(cs_mutex_);
  ZORV_ASSERT(coder_ == nullptr);
  coder_ = GIOPCoderRef(std::move(choice.coder));
  tcs_c_ = choice.tcs_c;
  tcs_w_ = choice.tcs_w;
  coder_settled_.store(true, std::memory_order_release);
  return coder_->isok();
}

void GIOPCodec::note_handed_over(GIOPOutContext& out) {
  if (!out.carries_codesets()) return;
  out.codesets_taken_from_ = nullptr;
  std::lock_guard lock(cs_mutex_);
  codesets_sent_.store(true, std::memory_order_release);
  codesets_holder_ = nullptr;
  codesets_settled_.notify_all();
}

bool GIOPCodec::take_codesets(GIOPOutContext& out, CORBA::CodesetId& cs, CORBA::CodesetId& wcs) {
  std::unique_lock lock(cs_mutex_);
  for (;;) {
    if (codesets_sent_.load(std::memory_order_relaxed) || (coder_ == nullptr && provisional_coder_ == nullptr)) {
      return false;
    }
    const std::thread::id self = std::this_thread::get_id();
    if (codesets_holder_ == nullptr || codesets_holder_thread_ == self) {
      // A request that the holder's own thread makes meanwhile may go out first: it carries the context as well.
      if (codesets_holder_ == nullptr) {
        codesets_holder_ = &out;
        codesets_holder_thread_ = self;
        out.codesets_taken_from_ = this;
      }
      out.carries_codesets_ = TRUE;
      cs = tcs_c_;
      wcs = tcs_w_;
      return true;
    }
    codesets_settled_.wait(lock);
  }
}

void GIOPCodec::give_back_codesets(const GIOPOutContext& out) {
  std::lock_guard lock(cs_mutex_);
  if (codesets_holder_ != &out) return;
  codesets_holder_ = nullptr;
  codesets_settled_.notify_all();
}

// -- the head of a request

namespace {

// The octets of a message head in the making, in one byte order, from an offset of the message that is a multiple
// of 8. The storage starts as zeros, which stand for the padding.
class HeadOctets {
 public:
  static constexpr ULong room = 256;

  explicit HeadOctets(CORBA::ByteOrder order) : swap_(swaps(order)) {}

  void octets(const void* src, ULong n) {
    if (n != 0) std::memcpy(octets_.data() + size_, src, n);
    size_ += n;
  }
  void align(ULong n) { size_ = (size_ + n - 1) & ~(n - 1); }
  void ulong(ULong value) {
    align(4);
    value = swap_ ? __builtin_bswap32(value) : value;
    octets(&value, 4);
  }
  // A length and as many octets.
  void sequence(const void* src, ULong n) {
    ulong(n);
    octets(src, n);
  }

  const Octet* data() const { return octets_.data(); }
  ULong size() const { return size_; }

 private:
  std::array<Octet, room> octets_{};
  const bool swap_;
  ULong size_ = 0;
};

}  // namespace

Boolean put_request_head(CORBA::DataEncoder& ec, UShort v, const RequestHead& head) {
  static const IOP::ServiceContextList no_contexts;
  put_header(ec, v, GIOP::Request);
  auto contexts = [&] {
    put_contexts(ec, head.contexts != nullptr ? *head.contexts : no_contexts, head.codesets ? 1 : 0);
    if (head.codesets) put_codesets_context(ec, head.tcs_c, head.tcs_w);
  };
  if (v < giop_1_2) {
    contexts();
    ec.put_ulong(head.id);
    ec.put_boolean(head.response_expected);
    if (v == giop_1_1) ec.put_octets("\0\0\0", 3);
    if (!put_target(ec, v, head.target, head.profile, head.ior)) return FALSE;
    ec.put_string_raw(head.operation);
    if (head.principal != nullptr) {
      ec.put_principal(*head.principal);
    } else {
      CORBA::Principal empty;
      ec.put_principal(empty);
    }
  } else {
    ec.put_ulong(head.id);
    ec.put_octet(head.response_expected ? 3 : 0);
    ec.put_octets("\0\0\0", 3);
    if (!put_target(ec, v, head.target, head.profile, head.ior)) return FALSE;
    ec.put_string_raw(head.operation);
    contexts();
    ec.buffer()->walign(8);
  }
  return TRUE;
}

Boolean put_plain_request_head(CORBA::DataEncoder& ec, UShort v, const RequestHead& head) {
  CORBA::Buffer& buf = *ec.buffer();
  if (v > giop_1_2 || head.codesets || head.profile == nullptr || head.ior == nullptr ||
      (head.contexts != nullptr && head.contexts->length() != 0) || (buf.wpos() - buf.walign_base()) % 8 != 0 ||
      (v >= giop_1_2 && head.ior->addressing_disposition() != CORBA::IOR::KEY_ADDR))
    return FALSE;
  ULong key_length = 0;
  const Octet* key = head.profile->objectkey(key_length);
  if (key == nullptr) key_length = 0;
  const auto op_length = static_cast<ULong>(std::strlen(head.operation) + 1);
  // Before 1.2 a principal ends the head: the caller's, or the process's own identity.
  std::optional<CORBA::Principal> own;
  const std::vector<Octet>* principal = nullptr;
  if (v < giop_1_2) principal = head.principal != nullptr ? &head.principal->octets() : &own.emplace().octets();
  const std::size_t principal_length = principal != nullptr ? principal->size() : 0;
  // What the head holds beside the key, the operation and the principal: headers, lengths and padding.
  constexpr std::size_t fixed = 56;
  if (fixed + key_length + op_length + principal_length > HeadOctets::room) return FALSE;

  HeadOctets out(ec.byteorder());
  const std::array<Octet, 8> start = header_start(v, ec.byteorder(), GIOP::Request);
  out.octets(start.data(), static_cast<ULong>(start.size()));
  out.ulong(0);  // the size, once the arguments are in
  if (v < giop_1_2) {
    out.ulong(0);  // no service context
    out.ulong(head.id);
    const Octet expected = head.response_expected ? 1 : 0;
    out.octets(&expected, 1);
    // 1.1 has three reserved octets here, which the alignment of the key's length covers.
    out.sequence(key, key_length);
    out.sequence(head.operation, op_length);
    out.sequence(principal->data(), static_cast<ULong>(principal_length));
  } else {
    out.ulong(head.id);
    const Octet flags = head.response_expected ? 3 : 0;
    out.octets(&flags, 1);
    // Three reserved octets, the key's disposition and padding.
    out.align(8);
    out.sequence(key, key_length);
    out.sequence(head.operation, op_length);
    out.ulong(0);  // no service context
    out.align(8);
  }
  ec.put_octets(out.data(), out.size());
  return TRUE;
}

Boolean GIOPCodec::put_invoke_request(GIOPOutContext& out, ULong req_id, Boolean response_expected,
                                      CORBA::Object_ptr target, CORBA::ORBRequest* req, CORBA::Principal_ptr pr,
                                      const CORBA::IORProfile* profile, const CORBA::IOR* ior) {
  CORBA::DataEncoder& ec = *out.ec();
  ByteOrderSwitch order(ec);
  // A request relayed from a peer keeps the byte order it came in.
  if (const char* type = req->type(); type[0] == 'g' && std::strcmp(type, "giop") == 0) {
    order.set(static_cast<GIOPRequest*>(req)->input_byteorder());
  }
  const UShort v = out.version();
  RequestHead head;
  head.id = req_id;
  head.response_expected = response_expected;
  head.target = target;
  head.profile = profile;
  head.ior = ior;
  head.operation = req->op_name();
  head.contexts = req->context();
  head.principal = pr;
  out.drop_codesets();
  if (v >= giop_1_1 && !codesets_sent_.load(std::memory_order_acquire) && !CORBA::Codeset::disabled()) [[unlikely]] {
    head.codesets = take_codesets(out, head.tcs_c, head.tcs_w);
  }
  const ULong size_pos = ec.buffer()->wpos() + 8;
  if (!put_plain_request_head(ec, v, head) && !put_request_head(ec, v, head)) return FALSE;
  // The arguments live until the connection has written the message or settled it, so a long sequence of octets
  // among them goes out from where it lies.
  CORBA::Buffer& buf = *ec.buffer();
  buf.allow_reference(CORBA::Buffer::Reference::lent);
  const ScopeExit deny([&] { buf.allow_reference(CORBA::Buffer::Reference::none); });
  if (!req->get_in_args(&ec) || ec.failed()) return FALSE;
  put_size(ec, size_pos);
  return TRUE;
}

void GIOPCodec::put_invoke_reply_offset(GIOPOutContext& out, CORBA::ORBRequest* req) {
  CORBA::DataEncoder& ec = *out.ec();
  static constexpr Octet header_room[header_size] = {};
  ec.put_octets(header_room, header_size);
  if (out.version() < giop_1_2) {
    put_contexts(ec, *req->context(), 0);
    ec.put_ulong(0);
    ec.put_ulong(0);
  } else {
    ec.put_ulong(0);
    ec.put_ulong(0);
    put_contexts(ec, *req->context(), 0);
    ec.buffer()->walign(8);
  }
}

Boolean GIOPCodec::put_invoke_reply(GIOPOutContext& out, ULong req_id, GIOP::ReplyStatusType_1_2 status,
                                    CORBA::Object_ptr forward, CORBA::ORBRequest* req, GIOP::AddressingDisposition ad) {
  ZORV_ASSERT(status <= GIOP::NEEDS_ADDRESSING_MODE);
  CORBA::DataEncoder& ec = *out.ec();
  GIOPRequest* greq =
      req != nullptr && std::strcmp(req->type(), "giop") == 0 ? static_cast<GIOPRequest*>(req) : nullptr;
  if (greq != nullptr && status <= GIOP::SYSTEM_EXCEPTION && ec.cdr() != nullptr) {
    bool ok = false;
    if (put_plain_reply(*ec.cdr(), out.buf_, req_id, status, *greq, ok)) return ok ? TRUE : FALSE;
  }
  ByteOrderSwitch order(ec);
  // A request's outcome is encoded for its own message's version and byte order.
  if (greq != nullptr) order.set(greq->output_byteorder());
  const UShort v = greq != nullptr ? greq->giop_version() : out.version();
  const ULong size_pos = put_header(ec, v, GIOP::Reply);
  static const IOP::ServiceContextList no_contexts;
  const IOP::ServiceContextList& ctx = req != nullptr ? *req->context() : no_contexts;
  if (v < giop_1_2) {
    const ULong ctx_pos = ec.buffer()->wpos();
    put_contexts(ec, ctx, 0);
    ec.put_ulong(req_id);
    ec.put_ulong(status);
    // The results were encoded for the contexts the request had then; a context added since may have moved the
    // body by 4.
    if (greq != nullptr && status <= GIOP::SYSTEM_EXCEPTION && greq->out_length() != 0 &&
        (ec.buffer()->wpos() - ec.buffer()->rpos()) % 8 != greq->out_offset() % 8) {
      ec.buffer()->wseek_beg(ctx_pos);
      put_contexts(ec, ctx, 1);
      put_filler_context(ec);
      ec.put_ulong(req_id);
      ec.put_ulong(status);
    }
  } else {
    ec.put_ulong(req_id);
    ec.put_ulong(status);
    put_contexts(ec, ctx, 0);
    ec.buffer()->walign(8);
  }
  switch (status) {
    case GIOP::NO_EXCEPTION:
    case GIOP::USER_EXCEPTION:
    case GIOP::SYSTEM_EXCEPTION: {
      if (req == nullptr) {
        if (status != GIOP::NO_EXCEPTION) return FALSE;
        break;
      }
      if (greq != nullptr && out.buf_ != nullptr && ec.buffer() == out.buf_.get() && out.buf_->rpos() == 0 &&
          !ec.failed()) {
        // The outcome lies where the body begins: the header goes in front of it, and its buffer is the message.
        if (std::unique_ptr<CORBA::Buffer> whole = greq->outcome_as_message(out.buf_->data(), out.buf_->length())) {
          ec.buffer(whole.get(), FALSE);
          out.buf_ = std::move(whole);
          break;
        }
      }
      Boolean is_exception = FALSE;
      if (!req->get_out_args(&ec, is_exception)) return FALSE;
      break;
    }
    case GIOP::LOCATION_FORWARD:
    case GIOP::LOCATION_FORWARD_PERM:
      if (forward == nullptr || forward->_ior() == nullptr) return FALSE;
      ec.put_ior(*forward->_ior());
      break;
    default:
      ec.put_short(ad);
      break;
  }
  if (ec.failed()) return FALSE;
  put_size(ec, size_pos);
  return TRUE;
}

void GIOPCodec::put_cancel_request(GIOPOutContext& out, ULong req_id) {
  CORBA::DataEncoder& ec = *out.ec();
  const ULong size_pos = put_header(ec, out.version(), GIOP::CancelRequest);
  ec.put_ulong(req_id);
  put_size(ec, size_pos);
}

Boolean GIOPCodec::put_locate_request(GIOPOutContext& out, ULong req_id, CORBA::Object_ptr target,
                                      const CORBA::IORProfile* profile, const CORBA::IOR* ior) {
  CORBA::DataEncoder& ec = *out.ec();
  const ULong size_pos = put_header(ec, out.version(), GIOP::LocateRequest);
  ec.put_ulong(req_id);
  if (!put_target(ec, out.version(), target, profile, ior) || ec.failed()) return FALSE;
  put_size(ec, size_pos);
  return TRUE;
}

void GIOPCodec::put_locate_reply(GIOPOutContext& out, ULong req_id, GIOP::LocateStatusType_1_2 status,
                                 CORBA::Object_ptr forward, GIOP::AddressingDisposition ad) {
  CORBA::DataEncoder& ec = *out.ec();
  const ULong size_pos = put_header(ec, out.version(), GIOP::LocateReply);
  ec.put_ulong(req_id);
  ec.put_ulong(status);
  if (status == GIOP::OBJECT_FORWARD || status == GIOP::OBJECT_FORWARD_PERM) {
    if (forward != nullptr && forward->_ior() != nullptr)
      ec.put_ior(*forward->_ior());
    else
      ec.put_ior(CORBA::IOR());
  } else if (status == GIOP::LOC_NEEDS_ADDRESSING_MODE) {
    ec.put_short(ad);
  }
  put_size(ec, size_pos);
}

Boolean GIOPCodec::put_bind_request(GIOPOutContext& out, ULong req_id, const char* repoid, const CORBA::OctetSeq& oid) {
  CORBA::DataEncoder& ec = *out.ec();
  const UShort v = out.version();
  const ULong size_pos = put_header(ec, v, GIOP::Request);
  if (v < giop_1_2) {
    ec.put_ulong(0);
    ec.put_ulong(req_id);
    ec.put_boolean(TRUE);
    if (v == giop_1_1) ec.put_octets("\0\0\0", 3);
    ec.put_ulong(0);
    ec.put_string("_bind");
    CORBA::Principal empty;
    ec.put_principal(empty);
  } else {
    ec.put_ulong(req_id);
    ec.put_octet(3);
    ec.put_octets("\0\0\0", 3);
    ec.put_short(CORBA::IOR::KEY_ADDR);
    ec.put_ulong(0);
    ec.put_string("_bind");
    ec.put_ulong(0);
    ec.buffer()->walign(8);
  }
  ec.put_string(repoid);
  put_octet_seq(ec, oid.get_buffer(), oid.length());
  if (ec.failed()) return FALSE;
  put_size(ec, size_pos);
  return TRUE;
}

Boolean GIOPCodec::put_bind_reply(GIOPOutContext& out, ULong req_id, GIOP::LocateStatusType_1_2 status,
                                  CORBA::Object_ptr obj) {
  CORBA::DataEncoder& ec = *out.ec();
  const UShort v = out.version();
  const ULong size_pos = put_header(ec, v, GIOP::Reply);
  if (v < giop_1_2) {
    ec.put_ulong(0);
    ec.put_ulong(req_id);
    ec.put_ulong(GIOP::NO_EXCEPTION);
  } else {
    ec.put_ulong(req_id);
    ec.put_ulong(GIOP::NO_EXCEPTION);
    ec.put_ulong(0);
    ec.buffer()->walign(8);
  }
  ec.put_ulong(status);
  if (status == GIOP::OBJECT_HERE && obj != nullptr && obj->_ior() != nullptr)
    ec.put_ior(*obj->_ior());
  else
    ec.put_ior(CORBA::IOR());
  if (ec.failed()) return FALSE;
  put_size(ec, size_pos);
  return TRUE;
}

void GIOPCodec::put_close_msg(GIOPOutContext& out) {
  put_size(*out.ec(), put_header(*out.ec(), out.version(), GIOP::CloseConnection));
}

void GIOPCodec::put_error_msg(GIOPOutContext& out) {
  put_size(*out.ec(), put_header(*out.ec(), out.version(), GIOP::MessageError));
}

// -- reading

Boolean GIOPCodec::get_header(GIOPInContext& in, GIOP::MsgType_1_1& type, ULong& size, Octet& flags) {
  return read_header(in, type, size, flags, TRUE);
}

Boolean GIOPCodec::read_header(GIOPInContext& in, GIOP::MsgType_1_1& type, ULong& size, Octet& flags, Boolean lower) {
  CORBA::DataDecoder& dc = *in.dc();
  // The magic, the version, the byte order and the type, in one step.
  std::array<Octet, 8> start{};
  if (!dc.get_octets(start.data(), static_cast<ULong>(start.size())) || std::memcmp(start.data(), "GIOP", 4) != 0)
    return FALSE;
  const Octet major = start[4];
  const Octet minor = start[5];
  const UShort peer = static_cast<UShort>(major << 8 | minor);
  UShort v = max_version_;
  if (peer > max_version_) {
    if (logging()) log_giop("GIOP: peer sends message using unsupported GIOP version " + version_text(peer));
    return FALSE;
  }
  if (major == 1) v = peer;
  if (major == 1 && lower) {
    // Our later requests speak the peer's version.
    UShort cur = version_.load(std::memory_order_relaxed);
    while (peer < cur && !version_.compare_exchange_weak(cur, peer, std::memory_order_relaxed)) {
    }
    if (peer < cur && logging())
      log_giop("GIOP: peer requests GIOP version " + version_text(peer) + " instead of " + version_text(cur) +
               ", downgrading.");
  }
  const Octet f = start[6];
  if (v == giop_1_0) {
    dc.byteorder(f != 0 ? CORBA::LittleEndian : CORBA::BigEndian);
  } else {
    dc.byteorder((f & 1) != 0 ? CORBA::LittleEndian : CORBA::BigEndian);
  }
  if (!dc.get_ulong(size)) return FALSE;
  type = static_cast<GIOP::MsgType_1_1>(start[7]);
  flags = f;
  in.version_ = v;
  return TRUE;
}

Boolean GIOPCodec::check_header(GIOPInContext& in, GIOP::MsgType_1_1& type, ULong& size, Octet& flags) {
  CORBA::Buffer& buf = *in.dc()->buffer();
  const ULong pos = buf.rpos();
  const CORBA::ByteOrder order = in.dc()->byteorder();
  const UShort v = in.version_;
  // Framing does not lower the request version: get_header does, on the whole message.
  const Boolean ok = read_header(in, type, size, flags, FALSE);
  buf.rseek_beg(pos);
  if (!ok) {
    in.dc()->byteorder(order);
    in.version_ = v;
  }
  return ok;
}

Boolean GIOPCodec::get_contexts(CORBA::DataDecoder& dc, IOP::ServiceContextList& list, Boolean& has_codesets,
                                CORBA::CodesetId& cs, CORBA::CodesetId& wcs) {
  has_codesets = FALSE;
  ULong n = 0;
  if (!dc.get_ulong(n) || n > dc.buffer()->length() / min_context_size) return FALSE;
  list.length(0);
  const Boolean codesets_on = !CORBA::Codeset::disabled();
  for (ULong i = 0; i < n; ++i) {
    ULong id = 0;
    std::vector<Octet> data;
    if (!dc.get_ulong(id) || !get_octet_seq(dc, data)) return FALSE;
    if (id == codesets_context_id && codesets_on) {
      const std::optional<CodesetContext> ids = read_codesets_context(data);
      if (!ids) return FALSE;
      has_codesets = TRUE;
      cs = ids->tcs_c;
      wcs = ids->tcs_w;
      continue;
    }
    const ULong k = list.length();
    list.length(k + 1);
    list[k].context_id = id;
    list[k].context_data.length(static_cast<ULong>(data.size()));
    if (!data.empty()) std::memcpy(list[k].context_data.get_buffer(), data.data(), data.size());
  }
  return TRUE;
}

GIOPCoderRef GIOPCodec::server_coder(UShort v, Boolean has_codesets, CORBA::CodesetId cs, CORBA::CodesetId wcs) {
  static const GIOPCoderRef none;
  auto settled = [&]() -> const GIOPCoderRef& {
    if (!coder_->isok()) return none;
    if (has_codesets) log_giop("GIOP: codesets already set up, ignoring codeset context");
    return coder_;
  };
  // A 1.0 request's context names nothing: later requests may still do so.
  const bool names_nothing = !has_codesets || v == giop_1_0;
  if (coder_settled_.load(std::memory_order_acquire)) return settled();
  // A provisional coder serves requests without a context until one names the peer's code sets. An unusable one is
  // kept too, so that later requests fail as the first did.
  if (names_nothing && provisional_published_.load(std::memory_order_acquire)) return provisional_coder_;
  std::lock_guard lock(cs_mutex_);
  if (coder_settled_.load(std::memory_order_relaxed)) return settled();
  if (names_nothing && provisional_coder_ != nullptr) return provisional_coder_;
  const CodesetContext requested{cs, wcs};
  CodesetChoice choice = choose_server_codesets(has_codesets ? &requested : nullptr, v);
  if (!choice.coder) return none;
  if (names_nothing) {
    provisional_coder_ = GIOPCoderRef(std::move(choice.coder));
    provisional_published_.store(true, std::memory_order_release);
    return provisional_coder_;
  }
  coder_ = GIOPCoderRef(std::move(choice.coder));
  tcs_c_ = choice.tcs_c;
  tcs_w_ = choice.tcs_w;
  coder_settled_.store(true, std::memory_order_release);
  return coder_->isok() ? coder_ : none;
}

Boolean GIOPCodec::get_invoke_request(GIOPInContext& in, ULong& req_id, Boolean& response_expected,
                                      CORBA::Object_ptr target, CORBA::ORBRequest*& req, CORBA::Principal_ptr pr) {
  GIOPTargetKey key;
  CORBA::Principal_var into = CORBA::Principal::_duplicate(pr);
  if (!read_request(in, req_id, response_expected, key, req, into, false)) return FALSE;
  if (fill_target(key, target)) return TRUE;
  CORBA::release(std::exchange(req, nullptr));
  return FALSE;
}

Boolean GIOPCodec::get_invoke_request(GIOPInContext& in, ULong& req_id, Boolean& response_expected,
                                      CORBA::Object_var& target, CORBA::ORBRequest*& req, CORBA::Principal_var& pr) {
  GIOPTargetKey key;
  if (!read_request(in, req_id, response_expected, key, req, pr, true)) return FALSE;
  CORBA::Object_var spare = spare_target_.exchange(nullptr, std::memory_order_acq_rel);
  if (spare && serves_again(spare.in(), key)) {
    target = spare._retn();
  } else {
    target = new CORBA::Object(std::make_shared<CORBA::IOR>());
    fill_target(key, target.in());
  }
  CORBA::release(spare_target_.exchange(CORBA::Object::_duplicate(target.in()), std::memory_order_acq_rel));
  return TRUE;
}

Boolean GIOPCodec::read_request_header(CORBA::DataDecoder& dc, UShort v, GIOPRequestHeader& header,
                                       GIOPTargetKey& target, CORBA::Principal_var& pr, bool shared) {
  Octet reserved[3];
  if (v < giop_1_2) {
    Boolean resp = FALSE;
    if (!get_contexts(dc, header.contexts, header.has_codesets, header.cs, header.wcs) ||
        !dc.get_ulong(header.req_id) || !dc.get_boolean(resp))
      return FALSE;
    header.flags = resp != 0 ? response_flags : 0;
    if (v == giop_1_1 && !dc.get_octets(reserved, 3)) return FALSE;
    if (!read_target(dc, v, target) || !get_operation(dc, header.op_text)) return FALSE;
    header.op = header.op_text;
    if (CORBA::is_nil(pr.in())) {
      CORBA::Principal skipped;
      return without_raising([&] { return dc.get_principal(skipped); });
    }
    if (shared) pr = pr->_clone();
    return without_raising([&] { return dc.get_principal(*pr); });
  }
  if (!dc.get_ulong(header.req_id) || !dc.get_octet(header.flags) || !dc.get_octets(reserved, 3) ||
      !read_target(dc, v, target) || !get_operation(dc, header.op_text))
    return FALSE;
  header.op = header.op_text;
  return get_contexts(dc, header.contexts, header.has_codesets, header.cs, header.wcs);
}

Boolean GIOPCodec::read_request(GIOPInContext& in, ULong& req_id, Boolean& response_expected, GIOPTargetKey& target,
                                CORBA::ORBRequest*& req, CORBA::Principal_var& pr, bool shared) {
  req = nullptr;
  in.sync_with_server_ = FALSE;
  CORBA::DataDecoder& dc = *in.dc();
  const UShort v = in.version();
  GIOPRequestHeader header;
  CDRDecoder* const cdr = dc.cdr();
  if ((cdr == nullptr || !read_plain_request(*cdr, v, header, target, pr.in())) &&
      !read_request_header(dc, v, header, target, pr, shared))
    return FALSE;
  req_id = header.req_id;
  response_expected = (header.flags & 2) != 0 ? TRUE : FALSE;
  in.sync_with_server_ = v >= giop_1_2 && header.flags == 1 ? TRUE : FALSE;
  const Boolean codesets_off = CORBA::Codeset::disabled();
  GIOPCoderRef coder = server_coder(v, header.has_codesets, header.cs, header.wcs);
  if (coder == nullptr && !codesets_off) return FALSE;
  if (v >= giop_1_2 && !align_body(dc)) return FALSE;
  dc.converter(coder.get(), FALSE);
  in.coder_ = coder;
  // The request owns the message from here on, through the decoder that has read its header, which now starts
  // with no value state, as a fresh one would.
  in.owns_buf_ = FALSE;
  dc.buffer(in.buf_, TRUE);
  dc.valuestate(nullptr, TRUE);
  auto* greq = new GIOPRequest(header.op, in.own_dc_.release(), this, std::move(coder), v);
  if (header.contexts.length() != 0) *greq->context() = std::move(header.contexts);
  req = greq;
  return TRUE;
}

Boolean GIOPCodec::get_invoke_reply1(GIOPInContext& in, ULong& req_id, GIOP::ReplyStatusType_1_2& status,
                                     IOP::ServiceContextList& ctx) {
  CORBA::DataDecoder& dc = *in.dc();
  const UShort v = in.version();
  Boolean has_codesets = FALSE;
  CORBA::CodesetId cs = 0, wcs = 0;
  ULong st = 0;
  if (v < giop_1_2) {
    if (!get_contexts(dc, ctx, has_codesets, cs, wcs) || !dc.get_ulong(req_id) || !dc.get_ulong(st)) return FALSE;
  } else {
    if (!dc.get_ulong(req_id) || !dc.get_ulong(st) || !get_contexts(dc, ctx, has_codesets, cs, wcs)) return FALSE;
  }
  if (st > GIOP::NEEDS_ADDRESSING_MODE) {
    log_giop("GIOP: got illegal reply status");
    return FALSE;
  }
  if (st == GIOP::LOCATION_FORWARD_PERM && v < giop_1_2) {
    if (logging()) log_giop("GIOP: got LOCATION_FORWARD_PERM on GIOP " + version_text(v) + " connection");
    return FALSE;
  }
  if (st == GIOP::NEEDS_ADDRESSING_MODE && v < giop_1_2) return FALSE;
  if (v >= giop_1_2 && !align_body(dc)) return FALSE;
  status = static_cast<GIOP::ReplyStatusType_1_2>(st);
  return TRUE;
}

bool asks_no_reply(CORBA::Buffer& message) {
  if (message.length() < header_size || message.data()[7] != GIOP::Request) return false;
  const Octet minor = message.data()[5];
  // 1.0's byte order boolean and the flags of later versions both say little-endian in their lowest bit.
  const auto order = (message.data()[6] & 1) != 0 ? CORBA::LittleEndian : CORBA::BigEndian;
  const ULong start = message.rpos();
  HeaderReader read(message, swaps(order));
  // Before 1.2 the service contexts come first, then the id and the response_expected boolean; from 1.2 on the id
  // and the response flags.
  const auto contexts_read = [&] {
    ULong count = 0;
    if (!read.number(count)) return false;
    for (; count != 0; --count) {
      ULong id = 0;
      std::span<const Octet> data;
      if (!read.number(id) || !read.octets(data)) return false;
    }
    return true;
  };
  ULong request_id = 0;
  Octet response = 1;
  const bool read_all =
      read.skip(header_size) && (minor >= 2 || contexts_read()) && read.number(request_id) && read.octet(response);
  message.rseek_beg(start);
  if (!read_all) return false;
  return minor >= 2 ? (response & 2) == 0 : response == 0;
}

Boolean get_plain_reply_head(GIOPInContext& in, ULong& id, GIOP::ReplyStatusType_1_2& status) {
  CORBA::DataDecoder& dc = *in.dc();
  CORBA::Buffer& buf = *dc.buffer();
  const ULong start = buf.rpos();
  // Three numbers: before 1.2 the contexts come first, then the id and the status; from 1.2 on last.
  HeaderReader read(buf, swaps(dc.byteorder()));
  std::array<ULong, 3> words{};
  const bool contexts_first = in.version() < giop_1_2;
  const ULong& contexts = contexts_first ? words[0] : words[2];
  const ULong& st = contexts_first ? words[2] : words[1];
  if (!read.number(words[0]) || !read.number(words[1]) || !read.number(words[2]) || contexts != 0 ||
      st > GIOP::SYSTEM_EXCEPTION) {
    buf.rseek_beg(start);
    return FALSE;
  }
  if (!contexts_first) align_body(dc);
  id = contexts_first ? words[1] : words[0];
  status = static_cast<GIOP::ReplyStatusType_1_2>(st);
  return TRUE;
}

Boolean GIOPCodec::get_invoke_reply2(GIOPInContext& in, ULong, GIOP::ReplyStatusType_1_2 status,
                                     CORBA::Object_ptr& forward, CORBA::ORBRequest* req,
                                     GIOP::AddressingDisposition& ad, IOP::ServiceContextList& ctx) {
  forward = nullptr;
  CORBA::DataDecoder& dc = *in.dc();
  // The request's contexts become the reply's, whatever its status. A reply without contexts, to a request that has
  // none left, has nothing to copy.
  if (req != nullptr && (ctx.length() != 0 || req->context()->length() != 0)) *req->context() = ctx;
  switch (status) {
    case GIOP::NO_EXCEPTION:
    case GIOP::USER_EXCEPTION:
    case GIOP::SYSTEM_EXCEPTION:
      if (req == nullptr) return TRUE;
      return without_raising([&] { return req->set_out_args(&dc, status != GIOP::NO_EXCEPTION); });
    case GIOP::LOCATION_FORWARD:
    case GIOP::LOCATION_FORWARD_PERM:
      return get_forward(dc, forward);
    case GIOP::NEEDS_ADDRESSING_MODE:
      return dc.get_short(ad) && usable_disposition(ad) ? TRUE : FALSE;
    default:
      return FALSE;
  }
}

Boolean GIOPCodec::get_cancel_request(GIOPInContext& in, ULong& req_id) { return in.dc()->get_ulong(req_id); }

Boolean GIOPCodec::get_locate_request(GIOPInContext& in, ULong& req_id, CORBA::Object_ptr target) {
  return in.dc()->get_ulong(req_id) && get_target(*in.dc(), in.version(), target) ? TRUE : FALSE;
}

Boolean GIOPCodec::get_locate_reply(GIOPInContext& in, ULong& req_id, GIOP::LocateStatusType_1_2& status,
                                    CORBA::Object_ptr& forward, GIOP::AddressingDisposition& ad) {
  forward = nullptr;
  CORBA::DataDecoder& dc = *in.dc();
  ULong st = 0;
  if (!dc.get_ulong(req_id) || !dc.get_ulong(st)) return FALSE;
  status = static_cast<GIOP::LocateStatusType_1_2>(st);
  switch (st) {
    case GIOP::UNKNOWN_OBJECT:
    case GIOP::OBJECT_HERE:
      return TRUE;
    case GIOP::OBJECT_FORWARD:
    case GIOP::OBJECT_FORWARD_PERM:
      return get_forward(dc, forward);
    case GIOP::LOC_NEEDS_ADDRESSING_MODE:
      return dc.get_short(ad) && usable_disposition(ad) ? TRUE : FALSE;
    case GIOP::LOC_SYSTEM_EXCEPTION: {
      // A status of 1.2 only; the caller learns no more from the exception than that the object is not found.
      if (in.version() < giop_1_2) return FALSE;
      std::string repoid;
      CORBA::SystemException ex;
      return decode_system_exception(dc, repoid, ex);
    }
    default:
      return FALSE;
  }
}

Boolean GIOPCodec::get_bind_request(GIOPInContext& in, CORBA::String_out repoid, CORBA::OctetSeq& oid) {
  CORBA::DataDecoder& dc = *in.dc();
  std::vector<Octet> octets;
  CORBA::String_var id;
  if (!dc.get_string(id.out()) || !get_octet_seq(dc, octets)) return FALSE;
  oid.length(static_cast<ULong>(octets.size()));
  if (!octets.empty()) std::memcpy(oid.get_buffer(), octets.data(), octets.size());
  repoid = id._retn();
  return TRUE;
}

Boolean GIOPCodec::get_bind_reply(GIOPInContext& in, GIOP::LocateStatusType_1_2& status, CORBA::Object_ptr& obj) {
  obj = nullptr;
  CORBA::DataDecoder& dc = *in.dc();
  ULong st = 0;
  if (!dc.get_ulong(st) || st == GIOP::LOC_SYSTEM_EXCEPTION || st > GIOP::LOC_NEEDS_ADDRESSING_MODE) return FALSE;
  auto ior = std::make_unique<CORBA::IOR>();
  if (!without_raising([&] { return ior->decode(dc); })) return FALSE;
  status = static_cast<GIOP::LocateStatusType_1_2>(st);
  if (ior->profile_count() == 0) return TRUE;
  obj = reference_on(ior.release());
  return TRUE;
}

Boolean GIOPCodec::get_fragment_header(GIOPInContext& in, ULong& req_id, Boolean& has_id) {
  has_id = FALSE;
  if (in.version() < giop_1_2) return TRUE;
  if (!in.dc()->get_ulong(req_id)) return FALSE;
  has_id = TRUE;
  return TRUE;
}

}  // namespace ZORV
