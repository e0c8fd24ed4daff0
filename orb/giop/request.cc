// A request decoded from GIOP: arguments read from the received message on demand, the outcome kept encoded for the
// reply.
#include <zorv/base/assert.h>
#include <zorv/base/scope_exit.h>
#include <zorv/giop/request.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/any.h>
#include <zorv/types/context.h>
#include <zorv/types/dii.h>
#include <zorv/types/static.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "base/spare_block.h"
#include "core/request_support.h"

namespace ZORV {

using CORBA::Boolean;
using CORBA::Octet;
using CORBA::ULong;

namespace {

constexpr ULong in_mask = CORBA::ARG_IN | CORBA::ARG_INOUT;
constexpr ULong out_mask = CORBA::ARG_OUT | CORBA::ARG_INOUT;

// The offset of a write or read position from the stream's alignment base, modulo 8.
ULong wphase(CORBA::DataEncoder& ec) { return (ec.buffer()->wpos() - ec.buffer()->walign_base()) % 8; }

// Whether octets encoded at phase from by one coder may be copied, as they are, to phase to of another.
bool raw_compatible(const char* from_type, CORBA::ByteOrder from_order, ULong from_phase, const char* to_type,
                    CORBA::ByteOrder to_order, ULong to_phase) {
  return std::strcmp(from_type, to_type) == 0 && from_order == to_order && from_phase % 8 == to_phase % 8;
}

// Writes one result or out value into the outcome, which outlives it: the skeleton drops its values once they are
// written, so a long sequence of octets that is a value of its own gives the outcome its block instead of a copy.
Boolean marshal_result(CORBA::StaticAny& value, CORBA::DataEncoder& ec) {
  CORBA::Buffer& buf = *ec.buffer();
  if (value.type() == CORBA::_stcseq_octet) buf.allow_reference(CORBA::Buffer::Reference::given);
  const ScopeExit deny([&] { buf.allow_reference(CORBA::Buffer::Reference::none); });
  return value.marshal(ec);
}

// Octets after the arguments: a context when they read as one, else padding.
void take_context(CORBA::DataDecoder& dc, CORBA::Context_ptr& ctx) {
  if (dc.buffer()->length() == 0) return;
  CORBA::Context_var c = new CORBA::Context("");
  const Boolean ok = without_raising([&] { return dc.get_context(*c); });
  ctx = ok ? c._retn() : CORBA::Context::_nil();
}

}  // namespace

GIOPRequest::GIOPRequest(std::string_view op, CORBA::DataDecoder* dc, GIOPCodec* codec, GIOPCoderRef coder,
                         CORBA::UShort version)
    : in_(dc),
      in_start_(dc->buffer()->rpos()),
      out_order_(dc->byteorder()),
      codec_(GIOPCodec::_duplicate(codec)),
      coder_(std::move(coder)),
      version_(version) {
  if (op.size() < short_op_.size()) [[likely]] {
    std::memcpy(short_op_.data(), op.data(), op.size());
    short_op_[op.size()] = '\0';
    op_ = short_op_.data();
  } else {
    long_op_.assign(op);
    op_ = long_op_.c_str();
  }
}

void* GIOPRequest::operator new(std::size_t size) { return SpareBlock<GIOPRequest>::take(size); }

void GIOPRequest::operator delete(void* block, std::size_t size) { SpareBlock<GIOPRequest>::give(block, size); }

GIOPRequest::~GIOPRequest() {
  out_.reset();
  // The decoder owns the message; its buffer goes back to the connection, to read the next message into.
  std::unique_ptr<CORBA::Buffer> message(in_->buffer());
  in_->buffer(message.get(), FALSE);
  in_.reset();
  codec_->give_back(std::move(message));
  release(codec_);
}

const char* GIOPRequest::op_name() { return op_; }

const char* GIOPRequest::type() { return "giop"; }

CORBA::ByteOrder GIOPRequest::input_byteorder() const { return in_->byteorder(); }

CORBA::ByteOrder GIOPRequest::output_byteorder() const { return out_ ? out_->byteorder() : out_order_; }

Boolean GIOPRequest::get_in_args(CORBA::DataEncoder* ec) {
  if (in_taken_) return FALSE;
  CORBA::Buffer& buf = *in_->buffer();
  if (!raw_compatible(in_->type(), in_->byteorder(), in_start_ - buf.ralign_base(), ec->type(), ec->byteorder(),
                      wphase(*ec)))
    return FALSE;
  ec->put_octets(buf.buffer() + in_start_, buf.wpos() - in_start_);
  return TRUE;
}

Boolean GIOPRequest::get_in_args(std::vector<CORBA::StaticAny*>* args, CORBA::Context_ptr& ctx) {
  if (in_taken_) return FALSE;
  CORBA::Buffer& buf = *in_->buffer();
  if (!buf.rseek_beg(in_start_)) return FALSE;
  if (args->empty() && buf.length() == 0) return TRUE;
  ValueStateLoan loan(*in_);
  // The servant only reads an in value, and its skeleton holds it while the rest of the request is read: a long
  // sequence of octets may take the message's block. The request reads the message no more after that.
  const bool may_take = buf.owns_memory();
  for (CORBA::StaticAny* arg : *args) {
    if ((arg->flags() & in_mask) == 0) continue;
    const bool in_only = (arg->flags() & CORBA::ARG_INOUT) == 0;
    const Boolean read = without_raising([&] { return demarshal_argument(*arg, *in_, may_take && in_only); });
    in_taken_ = may_take && !buf.owns_memory();
    if (!read) return FALSE;
  }
  take_context(*in_, ctx);
  return TRUE;
}

Boolean GIOPRequest::get_in_args(CORBA::NVList_ptr args, CORBA::Context_ptr& ctx) {
  if (in_taken_) return FALSE;
  CORBA::Buffer& buf = *in_->buffer();
  if (!buf.rseek_beg(in_start_)) return FALSE;
  if ((CORBA::is_nil(args) || args->count() == 0) && buf.length() == 0) return TRUE;
  if (CORBA::is_nil(args)) return FALSE;
  ValueStateLoan loan(*in_);
  for (ULong i = 0; i < args->count(); ++i) {
    CORBA::NamedValue_ptr item = args->item(i);
    if ((item->flags() & in_mask) == 0) continue;
    CORBA::Any* value = item->value();
    if (!without_raising([&] { return value->demarshal(value->type(), *in_); })) return FALSE;
  }
  take_context(*in_, ctx);
  return TRUE;
}

Boolean GIOPRequest::get_out_args(CORBA::DataEncoder* ec, Boolean& is_exception) {
  is_exception = is_exception_;
  if (out_failed_) return FALSE;
  if (out_length() == 0) return TRUE;
  if (!raw_compatible(out_->type(), out_->byteorder(), out_start_, ec->type(), ec->byteorder(), wphase(*ec)))
    return FALSE;
  // Read as plain octets: a block the outcome was given becomes part of its own memory.
  out_buf_->settle();
  ec->put_octets(out_buf_->buffer() + out_start_, out_buf_->wpos() - out_start_);
  return TRUE;
}

Boolean GIOPRequest::get_out_args(CORBA::StaticAny*, std::vector<CORBA::StaticAny*>*, CORBA::Exception*& ex) {
  ex = nullptr;
  return FALSE;
}

Boolean GIOPRequest::get_out_args(CORBA::Any*, CORBA::NVList_ptr, CORBA::Exception*& ex) {
  ex = nullptr;
  return FALSE;
}

void GIOPRequest::clear_out() {
  out_start_ = 0;
  out_failed_ = FALSE;
  if (out_buf_) out_buf_->reset(0);
}

CORBA::DataEncoder& GIOPRequest::begin_out() {
  if (!out_buf_) out_buf_ = std::make_unique<CORBA::Buffer>();
  if (!out_) {
    out_.reset(in_->encoder(out_buf_.get(), FALSE, coder_.get(), FALSE));
    out_->byteorder(out_order_);
  }
  out_buf_->reset(0);
  out_buf_->walign_base(0);
  out_->buffer(out_buf_.get(), FALSE);
  // An outcome that could not be written before leaves nothing behind: the exception that replaces it is written
  // into a new stream.
  out_->restart();
  GIOPOutContext prefix(out_.get(), version_);
  codec_->put_invoke_reply_offset(prefix, this);
  out_start_ = out_buf_->wpos();
  out_buf_->rseek_beg(out_start_);
  return *out_;
}

std::unique_ptr<CORBA::Buffer> GIOPRequest::outcome_as_message(const Octet* header, ULong length) {
  if (out_failed_ || out_length() == 0 || length != out_start_) return nullptr;
  std::memcpy(out_buf_->buffer(), header, length);
  out_buf_->rseek_beg(0);
  out_start_ = 0;
  return std::move(out_buf_);
}

Boolean GIOPRequest::set_out_args(CORBA::DataDecoder* dc, Boolean is_exception) {
  // The octets are copied as they are: nothing takes the message's memory.
  take_hand_over(*dc);
  clear_out();
  CORBA::Buffer& from = *dc->buffer();
  CORBA::DataEncoder& ec = begin_out();
  if (!raw_compatible(dc->type(), dc->byteorder(), from.rpos() - from.ralign_base(), ec.type(), ec.byteorder(),
                      out_start_))
    return FALSE;
  ec.put_octets(from.data(), from.length());
  from.rseek_beg(from.wpos());
  is_exception_ = is_exception;
  return TRUE;
}

void GIOPRequest::set_out_args(CORBA::Exception* ex) {
  clear_out();
  is_exception_ = TRUE;
  CORBA::DataEncoder& ec = begin_out();
  ValueStateLoan loan(ec);
  const Boolean ok = without_raising([&] {
    ex->_encode(ec);
    return TRUE;
  });
  if (!ok || ec.failed()) out_failed_ = TRUE;
}

Boolean GIOPRequest::set_out_args(CORBA::StaticAny* res, std::vector<CORBA::StaticAny*>* args) {
  is_exception_ = FALSE;
  clear_out();
  if (res == nullptr && (args == nullptr || args->empty())) return TRUE;
  CORBA::DataEncoder& ec = begin_out();
  ValueStateLoan loan(ec);
  return without_raising([&] {
    if (res != nullptr && !marshal_result(*res, ec)) return FALSE;
    if (args != nullptr) {
      for (CORBA::StaticAny* arg : *args) {
        if ((arg->flags() & out_mask) != 0 && !marshal_result(*arg, ec)) return FALSE;
      }
    }
    return ec.failed() ? FALSE : TRUE;
  });
}

Boolean GIOPRequest::set_out_args(CORBA::Any* res, CORBA::NVList_ptr args) {
  is_exception_ = FALSE;
  clear_out();
  if (res == nullptr && (CORBA::is_nil(args) || args->count() == 0)) return TRUE;
  CORBA::DataEncoder& ec = begin_out();
  ValueStateLoan loan(ec);
  return without_raising([&] {
    if (res != nullptr && !res->marshal(ec)) return FALSE;
    if (!CORBA::is_nil(args)) {
      for (ULong i = 0; i < args->count(); ++i) {
        CORBA::NamedValue_ptr item = args->item(i);
        if ((item->flags() & out_mask) != 0 && !item->value()->marshal(ec)) return FALSE;
      }
    }
    return ec.failed() ? FALSE : TRUE;
  });
}

Boolean GIOPRequest::copy_out_args(CORBA::ORBRequest* other) {
  if (other == this) return TRUE;
  copy_svc(other);
  clear_out();
  Boolean is_exception = FALSE;
  CORBA::DataEncoder& ec = begin_out();
  if (!other->get_out_args(&ec, is_exception)) return FALSE;
  is_exception_ = is_exception;
  return ec.failed() ? FALSE : TRUE;
}

Boolean GIOPRequest::copy_in_args(CORBA::ORBRequest*) { return FALSE; }

// -- simple profile

GIOPSimpleProf::~GIOPSimpleProf() = default;

void GIOPSimpleProf::encode(CORBA::DataEncoder&) const {}

const Octet* GIOPSimpleProf::objectkey(ULong& length) const {
  static constexpr Octet empty[1] = {0};
  length = length_;
  return length_ == 0 ? empty : key().data();
}

void GIOPSimpleProf::objectkey(const Octet* key, ULong length) {
  if (key == nullptr) length = 0;
  if (length <= short_key) {
    long_.clear();
    if (length != 0) std::memmove(short_.data(), key, length);
  } else {
    long_.assign(key, key + length);
  }
  length_ = length;
}

void GIOPSimpleProf::print(std::ostream& out) const { out << "GIOP Simple Profile" << std::endl; }

CORBA::IORProfile* GIOPSimpleProf::clone() const { return new GIOPSimpleProf(*this); }

CORBA::Long GIOPSimpleProf::compare(const CORBA::IORProfile& other) const {
  if (other.id() != id()) return static_cast<CORBA::Long>(id()) - static_cast<CORBA::Long>(other.id());
  const std::span<const Octet> mine = key();
  const std::span<const Octet> theirs = static_cast<const GIOPSimpleProf&>(other).key();
  if (mine.size() != theirs.size())
    return static_cast<CORBA::Long>(mine.size()) - static_cast<CORBA::Long>(theirs.size());
  const auto diff = std::mismatch(mine.begin(), mine.end(), theirs.begin());
  return diff.first == mine.end() ? 0 : static_cast<CORBA::Long>(*diff.first) - static_cast<CORBA::Long>(*diff.second);
}

}  // namespace ZORV
