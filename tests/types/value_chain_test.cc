// Lists of values as deep as every reader of this system takes them, and one entry beyond: the bound list travels,
// is copied and goes into an any and through the codec; a deeper one fails where it is written with MARSHAL, in the
// caller's thread and in the threads of a server's pool, before the writer's stack runs out and before anything
// reaches the receiver.
#include <gtest/gtest.h>
#include <zorv/cdr/codec.h>
#include <zorv/intercept/portable_interceptor.h>

#include <functional>
#include <string>

#include "chain_entries.h"
#include "support/child_server.h"
#include "support/client_orb.h"

namespace {

const CORBA::Long bound = static_cast<CORBA::Long>(CORBA::DataDecoder::max_depth);

// The lists of each test: the bound, one beyond it, and a length whose writing once ran out of stack.
struct Row {
  CORBA::Long n;
  bool travels;
};
const Row rows[] = {{bound, true}, {bound + 1, false}, {100000, false}};

// What one step answered: a length, or the exception's id and, for a system exception, its completion status.
struct Outcome {
  CORBA::Long length = -1;
  std::string exception;
  CORBA::completion_status completed = CORBA::COMPLETED_MAYBE;
};

Outcome outcome_of(const std::function<CORBA::Long()>& step) {
  Outcome o;
  try {
    o.length = step();
  } catch (const CORBA::SystemException& ex) {
    o.exception = ex._repoid();
    o.completed = ex.completed();
  } catch (const CORBA::Exception& ex) {
    o.exception = ex._repoid();
  }
  return o;
}

class ValueChain : public testing::Test {
 protected:
  void SetUp() override {
    orb_ = client_orb();
    chain::register_factories(orb_.in());
    std::string line;
    ASSERT_TRUE(server_.read_line(ior_));
    ASSERT_TRUE(server_.read_line(line) && line == "end");
    CORBA::Object_var obj = orb_->string_to_object(ior_.c_str());
    chain_ = Chain::_narrow(obj.in());
    ASSERT_FALSE(CORBA::is_nil(chain_.in()));
  }
  void TearDown() override {
    chain_ = Chain::_nil();
    EXPECT_EQ(server_.stop(), 0);
    orb_->destroy();
  }

  IOP::Codec_ptr codec() {
    CORBA::Object_var obj = orb_->resolve_initial_references("CodecFactory");
    IOP::CodecFactory_var factory = IOP::CodecFactory::_narrow(obj.in());
    return factory->create_codec(IOP::Encoding{IOP::ENCODING_CDR_ENCAPS, 1, 2});
  }

  // A row's step answers the list's length when the list travels, and otherwise MARSHAL, not completed.
  static void expect_row(const Row& row, const char* step, const Outcome& o) {
    SCOPED_TRACE(std::to_string(row.n) + " entries, " + step);
    if (row.travels) {
      EXPECT_EQ(o.exception, "") << o.exception;
      EXPECT_EQ(o.length, row.n);
    } else {
      EXPECT_EQ(o.exception, "IDL:omg.org/CORBA/MARSHAL:1.0");
      EXPECT_EQ(o.completed, CORBA::COMPLETED_NO);
    }
  }

  CORBA::ORB_var orb_;
  ChildServer server_{VALUE_CHAIN_SERVER, {"-ORBIIOPAddr", "inet:127.0.0.1:0"}};
  std::string ior_;
  Chain_var chain_;
};

TEST_F(ValueChain, AListWithinTheBoundTravelsAndADeeperOneFailsInTheCallersThread) {
  IOP::Codec_var cdr = codec();
  CORBA::Long reached = 0;
  for (const Row& row : rows) {
    Entry_var head = chain::make(row.n);
    expect_row(row, "sent", outcome_of([&] { return chain_->length(head.in()); }));
    expect_row(row, "copied", outcome_of([&] {
                 Entry_var copy = Entry::_downcast(head->_copy_value());
                 return chain::length(copy.in());
               }));
    expect_row(row, "put in an any", outcome_of([&] {
                 CORBA::Any held;
                 held <<= head.in();
                 Entry* back = nullptr;
                 return (held >>= back) ? chain::length(back) : -1;
               }));
    expect_row(row, "sent in an any", outcome_of([&] {
                 CORBA::Any held;
                 held <<= head.in();
                 return chain_->length_in_any(held);
               }));
    expect_row(row, "through the codec", outcome_of([&] {
                 CORBA::Any held;
                 held <<= head.in();
                 CORBA::OctetSeq_var octets = cdr->encode_value(held);
                 CORBA::Any_var back = cdr->decode_value(octets.in(), _tc_Entry);
                 Entry* read = nullptr;
                 return (back.in() >>= read) ? chain::length(read) : -1;
               }));
    if (row.travels) reached += 2;
  }
  // What the sender refused never reached the server.
  EXPECT_EQ(chain_->calls(), reached);
}

TEST_F(ValueChain, AListWithinTheBoundTravelsAndADeeperOneFailsInAThreadOfTheServersPool) {
  for (const Row& row : rows) {
    const Outcome made = outcome_of([&] {
      Entry_var head = chain_->make(row.n);
      return chain::length(head.in());
    });
    // The server had run the call when its reply could not be written.
    if (row.travels) {
      expect_row(row, "sent back", made);
    } else {
      EXPECT_EQ(made.exception, "IDL:omg.org/CORBA/MARSHAL:1.0") << row.n;
      EXPECT_EQ(made.completed, CORBA::COMPLETED_YES) << row.n;
    }
    expect_row(row, "copied", outcome_of([&] { return chain_->copy(row.n); }));
    expect_row(row, "put in an any", outcome_of([&] { return chain_->in_any(row.n); }));
  }
  EXPECT_EQ(chain_->calls(), 3 * static_cast<CORBA::Long>(std::size(rows)));
}

TEST_F(ValueChain, ASequenceOfValuesTravelsWhateverItsLength) {
  // Five times as many values as a chain may hold.
  const CORBA::ULong n = 5 * CORBA::DataDecoder::max_depth;
  Items items;
  items.length(n);
  for (CORBA::ULong i = 0; i < n; ++i) {
    items[i] = new chain::ItemImpl;
    items[i]->id(static_cast<CORBA::Long>(i));
  }
  EXPECT_EQ(chain_->count(items), static_cast<CORBA::Long>(n));
}

}  // namespace
