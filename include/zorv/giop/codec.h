// The GIOP message codec of one connection: it turns the messages of GIOP 1.0, 1.1 and 1.2 into octets and back.
//
// Every outgoing message is built whole into the one buffer of a GIOPOutContext (put_*), which the connection then
// takes over and writes; every received message is one buffer that a GIOPInContext reads (check_header frames the
// stream, get_header then the get_* of the message type). Fragments are never sent.
//
// Versions. The codec is made with the highest version it speaks. Each received message is decoded by the version
// in its own header (up to that highest one; a higher one is refused). A reply, locate reply or bind reply goes out in
// the version and byte order of the message it answers: the caller names the version in the out-context and sets the
// byte order on its encoder (a reply to a GIOPRequest takes both from the request itself). Requests go out in the
// codec's request version, which a lower-version message from the peer lowers for good.
//
// Code sets. The codec holds the connection's code set coder. A coder is immutable once made; it is replaced, never
// changed, and every context, and every GIOPRequest, keeps the coder it began with for as long as it lives. The
// server side installs a provisional coder for requests that come before any CodeSets context; the first context
// replaces it for later requests. On the client side the first request encoded takes the CodeSets context; other
// threads' requests wait until that one has been handed to the connection's output (note_handed_over), and carry
// none. A request that takes it and is never handed over (its context goes, or is reset) lets the next take it. So
// exactly one request carries it, and nothing goes out before that one.
//
// Threads: any thread may use the codec at once; its code set state is guarded by a mutex. Server-side code set
// set-up depends on message order, so the connection decodes requests (get_invoke_request) in arrival order. A
// context is used by one thread at a time.
#pragma once

#include <zorv/cdr/cdr.h>
#include <zorv/cdr/codec.h>
#include <zorv/codeset/codeset.h>
#include <zorv/generated/ioptypes.h>
#include <zorv/mapping/basic_sequences.h>
#include <zorv/mapping/serverless.h>
#include <zorv/reference/ior.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace CORBA {
class ORBRequest;
}  // namespace CORBA

namespace ZORV {

class GIOPCodec;
struct GIOPTargetKey;
struct GIOPRequestHeader;

using GIOPCoderRef = std::shared_ptr<CORBA::CodeSetCoder>;

// GIOP versions, major times 256 plus minor.
constexpr CORBA::UShort giop_1_0 = 0x0100;
constexpr CORBA::UShort giop_1_1 = 0x0101;
constexpr CORBA::UShort giop_1_2 = 0x0102;

// The service context id of the CodeSets context, and the private id of the filler context that keeps a 1.0/1.1
// reply body at the alignment its results were encoded for.
constexpr CORBA::ULong codesets_context_id = 1;
constexpr CORBA::ULong filler_context_id = 0x5A525600;

// A coder that a context borrows for its whole life without a reference: the codec's settled one, which lives as long
// as the codec and is never replaced (GIOPCodec::settled_coder). Null codes nothing.
struct LentCoder {
  CORBA::CodeSetCoder* coder;
};

// One outgoing message: an owned buffer and an encoder over it, or a lent encoder. The version is the one the
// message is written in; 0 takes the codec's request version.
class GIOPOutContext {
 public:
  GIOPOutContext(GIOPCodec* codec, CORBA::UShort version = 0);
  // The same with the codec's coder, which the caller has taken from it already.
  GIOPOutContext(GIOPCodec* codec, GIOPCoderRef coder, CORBA::UShort version = 0);
  // The same, writing into buf (emptied first) when it is not null: a buffer kept from an earlier message.
  GIOPOutContext(GIOPCodec* codec, GIOPCoderRef coder, std::unique_ptr<CORBA::Buffer> buf, CORBA::UShort version = 0);
  // The same with a lent coder, in the codec's request version: a request of the client side.
  GIOPOutContext(GIOPCodec* codec, LentCoder coder, std::unique_ptr<CORBA::Buffer> buf);
  // Wraps ec and its buffer, owning neither.
  explicit GIOPOutContext(CORBA::DataEncoder* ec, CORBA::UShort version = giop_1_2);
  ~GIOPOutContext();
  GIOPOutContext(const GIOPOutContext&) = delete;
  GIOPOutContext& operator=(const GIOPOutContext&) = delete;

  CORBA::DataEncoder* ec() { return ec_; }
  CORBA::Buffer* buffer() { return ec_->buffer(); }
  CORBA::UShort version() const { return version_; }
  // Empties the buffer for another message.
  void reset();
  // Hands the buffer to the caller; the context must own it.
  CORBA::Buffer* _retn();
  // TRUE when the message written carries a CodeSets context.
  CORBA::Boolean carries_codesets() const { return carries_codesets_; }

 private:
  friend class GIOPCodec;
  // Makes the encoder over buf_, with coder.
  void start(GIOPCodec* codec, CORBA::CodeSetCoder* coder);
  // The message no longer carries the CodeSets context; one that took it lets the next request take it.
  void drop_codesets();

  std::unique_ptr<CORBA::Buffer> buf_;
  // The encoder, here when the codec's is CDR, so that a message costs no allocation for it; otherwise on the heap.
  std::optional<CDREncoder> cdr_ec_;
  std::unique_ptr<CORBA::DataEncoder> own_ec_;
  CORBA::DataEncoder* ec_;
  GIOPCoderRef coder_;
  CORBA::UShort version_;
  CORBA::Boolean carries_codesets_ = FALSE;
  GIOPCodec* codesets_taken_from_ = nullptr;  // set while this message holds the codec's CodeSets context
};

// One received message: the context owns a decoder over the buffer, and the buffer unless told otherwise.
// get_header sets the message's version, byte order and flags.
class GIOPInContext {
 public:
  // Decodes with the codec's coder in force; the context owns buf unless told otherwise.
  GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, CORBA::Boolean owns_buf = TRUE);
  // Decodes with coder, which may be null: a server's message, whose request finds its own coder.
  GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, GIOPCoderRef coder, CORBA::Boolean owns_buf = TRUE);
  // Decodes buf, which stays the caller's, with a lent coder: a reply on the client side. coder() is then null.
  GIOPInContext(GIOPCodec* codec, CORBA::Buffer* buf, LentCoder coder);
  ~GIOPInContext();
  GIOPInContext(const GIOPInContext&) = delete;
  GIOPInContext& operator=(const GIOPInContext&) = delete;

  CORBA::DataDecoder* dc() { return dc_; }
  CORBA::Buffer* buffer() { return buf_; }
  // The version of the message, once get_header has read it.
  CORBA::UShort version() const { return version_; }
  // After get_invoke_request of a 1.2 request with response flags 1 (sync with server): the peer waits for an
  // empty NO_EXCEPTION reply at once, and the request then runs as a oneway.
  CORBA::Boolean sync_with_server() const { return sync_with_server_; }
  const GIOPCoderRef& coder() const { return coder_; }
  // Reads buf from now on, which stays the caller's; the buffer owned so far is deleted.
  void buffer(CORBA::Buffer* buf);
  // Hands the buffer over inside a new decoder that owns it, with a copy of the coder, reading on from the current
  // position. The context must own the buffer.
  CORBA::DataDecoder* _retn();

 private:
  friend class GIOPCodec;
  // Makes the decoder over buf_, with coder.
  void start(GIOPCodec* codec, CORBA::CodeSetCoder* coder);

  CORBA::Buffer* buf_;
  CORBA::Boolean owns_buf_ = TRUE;
  GIOPCoderRef coder_;
  // The decoder read through; after get_invoke_request it is the request's, lent while the request lives. A context
  // that does not own its buffer hands nothing on, and keeps a CDR decoder here instead.
  std::unique_ptr<CORBA::DataDecoder> own_dc_;
  std::optional<CDRDecoder> cdr_dc_;
  CORBA::DataDecoder* dc_;
  CORBA::UShort version_ = 0;
  CORBA::Boolean sync_with_server_ = FALSE;
};

// Counted; see the top of this file for threads and versions.
class GIOPCodec : public CORBA::ServerlessObject {
 public:
  // Takes both prototypes; a version above 1.2 becomes 1.2.
  GIOPCodec(CORBA::DataDecoder* dc, CORBA::DataEncoder* ec, CORBA::UShort version = giop_1_0);
  ~GIOPCodec() override;
  GIOPCodec(const GIOPCodec&) = delete;
  GIOPCodec& operator=(const GIOPCodec&) = delete;

  static GIOPCodec* _duplicate(GIOPCodec* c) { return duplicate_counted(c); }

  // The version of outgoing requests; the highest version accepted.
  CORBA::UShort version() const { return version_.load(std::memory_order_relaxed); }
  CORBA::UShort max_version() const { return max_version_; }
  CORBA::ULong header_length() const { return 12; }
  // The coder in force, or null before set-up.
  GIOPCoderRef converter() const;
  // The coder for good, once negotiated or installed, else null; it lives as long as the codec (see LentCoder).
  CORBA::CodeSetCoder* settled_coder() const {
    return coder_settled_.load(std::memory_order_acquire) ? coder_.get() : nullptr;
  }
  CORBA::CodesetId tcs_c() const;
  CORBA::CodesetId tcs_w() const;
  CORBA::DataDecoder* dc_proto() { return dc_proto_.get(); }
  CORBA::DataEncoder* ec_proto() { return ec_proto_.get(); }

  // Client side: chooses the transmission code sets from target's IOR and installs the coder. FALSE when they cannot
  // be converted.
  CORBA::Boolean setup_codeset_ids(CORBA::Object_ptr target);
  // The connection tells the codec about each message it has handed to its output.
  void note_handed_over(GIOPOutContext& out);

  // profile, one of the target's, names the target; without it the reference's active profile does. FALSE when
  // neither is there or the request cannot be encoded. ior, when the caller holds it, is the target's IOR that profile
  // lives in, which the codec then does not take from the target again.
  CORBA::Boolean put_invoke_request(GIOPOutContext& out, CORBA::ULong req_id, CORBA::Boolean response_expected,
                                    CORBA::Object_ptr target, CORBA::ORBRequest* req, CORBA::Principal_ptr pr,
                                    const CORBA::IORProfile* profile = nullptr, const CORBA::IOR* ior = nullptr);
  // req may be null for status NO_EXCEPTION: an empty body.
  CORBA::Boolean put_invoke_reply(GIOPOutContext& out, CORBA::ULong req_id, GIOP::ReplyStatusType_1_2 status,
                                  CORBA::Object_ptr forward, CORBA::ORBRequest* req, GIOP::AddressingDisposition ad);
  // Room for what precedes a reply body, so that results written after it lie where the body will.
  void put_invoke_reply_offset(GIOPOutContext& out, CORBA::ORBRequest* req);
  void put_cancel_request(GIOPOutContext& out, CORBA::ULong req_id);
  CORBA::Boolean put_locate_request(GIOPOutContext& out, CORBA::ULong req_id, CORBA::Object_ptr target,
                                    const CORBA::IORProfile* profile = nullptr, const CORBA::IOR* ior = nullptr);
  void put_locate_reply(GIOPOutContext& out, CORBA::ULong req_id, GIOP::LocateStatusType_1_2 status,
                        CORBA::Object_ptr forward, GIOP::AddressingDisposition ad);
  CORBA::Boolean put_bind_request(GIOPOutContext& out, CORBA::ULong req_id, const char* repoid,
                                  const CORBA::OctetSeq& oid);
  CORBA::Boolean put_bind_reply(GIOPOutContext& out, CORBA::ULong req_id, GIOP::LocateStatusType_1_2 status,
                                CORBA::Object_ptr obj);
  void put_close_msg(GIOPOutContext& out);
  void put_error_msg(GIOPOutContext& out);

  // The buffer of a received message that its request is done with, kept for the connection to read its next
  // message into. Any thread may give one back, when it is small; the connection's reading thread takes it.
  void give_back(std::unique_ptr<CORBA::Buffer> message);
  std::unique_ptr<CORBA::Buffer> take_given_back() {
    if (given_back_.load(std::memory_order_relaxed) == nullptr) return nullptr;
    return std::unique_ptr<CORBA::Buffer>(given_back_.exchange(nullptr, std::memory_order_acquire));
  }

  // Reads and checks the header and sets the message's version and byte order; may lower the request version.
  CORBA::Boolean get_header(GIOPInContext& in, GIOP::MsgType_1_1& type, CORBA::ULong& size, CORBA::Octet& flags);
  // The same, leaving the read position where it was.
  CORBA::Boolean check_header(GIOPInContext& in, GIOP::MsgType_1_1& type, CORBA::ULong& size, CORBA::Octet& flags);

  // target is an object with an empty IOR that receives the target's key; req becomes a new GIOPRequest that owns
  // the message buffer and takes over the context's decoder, which in.dc() still names while the request lives.
  // pr is filled from 1.0/1.1 messages.
  CORBA::Boolean get_invoke_request(GIOPInContext& in, CORBA::ULong& req_id, CORBA::Boolean& response_expected,
                                    CORBA::Object_ptr target, CORBA::ORBRequest*& req, CORBA::Principal_ptr pr);
  // The same for a server, whose target becomes a reference on the key. Most clients call one object over and
  // over: the reference that the last request got serves again for the same key once nobody else holds it and
  // nothing has changed it (forwarded it, learned its type, given it more profiles). pr, when not nil, may be
  // shared by requests and is never written: a request whose principal is not that of pr gets a clone of pr's of
  // its own in pr, with the octets it names.
  CORBA::Boolean get_invoke_request(GIOPInContext& in, CORBA::ULong& req_id, CORBA::Boolean& response_expected,
                                    CORBA::Object_var& target, CORBA::ORBRequest*& req, CORBA::Principal_var& pr);
  CORBA::Boolean get_invoke_reply1(GIOPInContext& in, CORBA::ULong& req_id, GIOP::ReplyStatusType_1_2& status,
                                   IOP::ServiceContextList& ctx);
  // forward becomes a new reference for the forward statuses; req may be null when nobody waits any more.
  CORBA::Boolean get_invoke_reply2(GIOPInContext& in, CORBA::ULong req_id, GIOP::ReplyStatusType_1_2 status,
                                   CORBA::Object_ptr& forward, CORBA::ORBRequest* req, GIOP::AddressingDisposition& ad,
                                   IOP::ServiceContextList& ctx);
  CORBA::Boolean get_cancel_request(GIOPInContext& in, CORBA::ULong& req_id);
  CORBA::Boolean get_locate_request(GIOPInContext& in, CORBA::ULong& req_id, CORBA::Object_ptr target);
  CORBA::Boolean get_locate_reply(GIOPInContext& in, CORBA::ULong& req_id, GIOP::LocateStatusType_1_2& status,
                                  CORBA::Object_ptr& forward, GIOP::AddressingDisposition& ad);
  CORBA::Boolean get_bind_request(GIOPInContext& in, CORBA::String_out repoid, CORBA::OctetSeq& oid);
  CORBA::Boolean get_bind_reply(GIOPInContext& in, GIOP::LocateStatusType_1_2& status, CORBA::Object_ptr& obj);
  CORBA::Boolean get_close_msg(GIOPInContext&) { return TRUE; }
  CORBA::Boolean get_error_msg(GIOPInContext&) { return TRUE; }
  // In 1.2 reads the request id of the message continued; has_id tells whether there was one.
  CORBA::Boolean get_fragment_header(GIOPInContext& in, CORBA::ULong& req_id, CORBA::Boolean& has_id);

 private:
  friend class GIOPOutContext;

  CORBA::Boolean read_header(GIOPInContext& in, GIOP::MsgType_1_1& type, CORBA::ULong& size, CORBA::Octet& flags,
                             CORBA::Boolean lower);
  // What both forms of get_invoke_request read, the target's key into target, the principal as each says: into pr
  // itself, or, when shared, into a clone that replaces pr.
  CORBA::Boolean read_request(GIOPInContext& in, CORBA::ULong& req_id, CORBA::Boolean& response_expected,
                              GIOPTargetKey& target, CORBA::ORBRequest*& req, CORBA::Principal_var& pr, bool shared);
  // The header of a request in any of its forms, up to its body.
  CORBA::Boolean read_request_header(CORBA::DataDecoder& dc, CORBA::UShort version, GIOPRequestHeader& header,
                                     GIOPTargetKey& target, CORBA::Principal_var& pr, bool shared);
  // Reads a service context list; a CodeSets context is taken out and reported through the last three.
  CORBA::Boolean get_contexts(CORBA::DataDecoder& dc, IOP::ServiceContextList& list, CORBA::Boolean& has_codesets,
                              CORBA::CodesetId& cs, CORBA::CodesetId& wcs);
  // Client side: whether out, a request of a version that sends code sets, carries the CodeSets context, with the
  // ids it names. Waits while another thread's request holds the context and has not been handed over.
  [[gnu::cold]] bool take_codesets(GIOPOutContext& out, CORBA::CodesetId& cs, CORBA::CodesetId& wcs);
  void give_back_codesets(const GIOPOutContext& out);
  // Server side: the coder for a request of version v, installing or replacing the codec's as the request's
  // CodeSets context (or its absence) asks. Null when the request must fail.
  GIOPCoderRef server_coder(CORBA::UShort v, CORBA::Boolean has_codesets, CORBA::CodesetId cs, CORBA::CodesetId wcs);

  std::unique_ptr<CORBA::DataDecoder> dc_proto_;
  std::unique_ptr<CORBA::DataEncoder> ec_proto_;
  const CORBA::UShort max_version_;
  std::atomic<CORBA::UShort> version_;

  // Guards the code set state below. Each coder is written once, before its flag is set, and read without the lock
  // once the flag is.
  mutable std::mutex cs_mutex_;
  GIOPCoderRef coder_;              // the one for good: negotiated, or installed by the client side
  GIOPCoderRef provisional_coder_;  // the server's for requests that name no code sets, until coder_ is settled
  CORBA::CodesetId tcs_c_ = 0;
  CORBA::CodesetId tcs_w_ = 0;
  // Set once a request that carries the CodeSets context has been handed over; read without the lock, as it is
  // never cleared.
  std::atomic<bool> codesets_sent_{false};
  // The request that holds the CodeSets context until it is handed over, and its thread, which is not made to wait
  // for it; the other threads wait for codesets_settled_.
  const GIOPOutContext* codesets_holder_ = nullptr;
  std::thread::id codesets_holder_thread_;
  std::condition_variable codesets_settled_;
  std::atomic<bool> coder_settled_{false};
  std::atomic<bool> provisional_published_{false};
  // The server's reference for the last request's target, which the next one may take; a reference of its own.
  std::atomic<CORBA::Object*> spare_target_{nullptr};
  std::atomic<CORBA::Buffer*> given_back_{nullptr};  // owned
};

inline void release(GIOPCodec* p) { release_counted(p); }

}  // namespace ZORV
