// Lists of values as deep as every reader of this system takes them, and one entry beyond: the bound list travels,
// is copied and goes into an any and through the codec; a deeper one fails where it is written with MARSHAL, in the
// caller's thread and in the threads of a server's pool, before the writer's stack runs out and before anything
// reaches the receiver. A program holds lists of any length: it builds, shares and lets them go in constant stack.
#include <gtest/gtest.h>
#include <zorv/cdr/codec.h>
#include <zorv/intercept/portable_interceptor.h>

#include <cstddef>
#include <functional>
#include <string>

#include "chain_entries.h"
#include "support/child_server.h"
#include "support/client_orb.h"
#include "support/sanitizers.h"
#include "support/small_stack.h"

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

// 256 KiB, where a release or a walk that took a frame for each entry of a long list would overflow at once. A
// sanitizer's frames are larger, and so is its stack: the walk for a cycle still nests up to the bound.
void on_small_stack(const std::function<void()>& f) {
  support::on_small_stack((support::sanitized ? 4 : 1) * (std::size_t{256} << 10), f);
}

// The entry at index i of a list.
Entry* entry_at(Entry* head, CORBA::Long i) {
  while (i-- > 0) head = head->next();
  return head;
}

// A list of 100,000 entries with either standard count: sharing it, dropping the other holder's reference (which
// makes the default count look for a cycle) and letting go of the list keeps every entry until the last reference
// goes, and then frees them all. A ring within the bound is collected when its last outside reference goes; a
// longer one is left alone, and freed once the program breaks it.
TEST(ValueChainRelease, AListOfAnyLengthIsSharedAndFreedInConstantStack) {
  const CORBA::Long long_list = 100000;
  const struct {
    const char* name;
    std::function<Entry*(CORBA::Long)> make;
  } counts[] = {{"default count", chain::make<chain::DefaultEntryImpl>},
                {"simple count", chain::make<chain::EntryImpl>}};
  auto lists = [&] {
    for (const auto& count : counts) {
      SCOPED_TRACE(count.name);
      Entry_var head = count.make(long_list);
      CORBA::add_ref(head.in());
      Entry_var other = head.in();
      other = nullptr;
      EXPECT_EQ(chain::Alive::entries, long_list);
      EXPECT_EQ(chain::length(head.in()), long_list);
      // An entry held from outside stays, with the rest of the list behind it.
      Entry_var middle = entry_at(head.in(), long_list / 2);
      CORBA::add_ref(middle.in());
      head = nullptr;
      EXPECT_EQ(chain::Alive::entries, long_list - long_list / 2);
      middle = nullptr;
      EXPECT_EQ(chain::Alive::entries, 0);
    }
  };
  auto rings = [&] {
    for (const CORBA::Long n : {bound, bound + 1}) {
      SCOPED_TRACE(std::to_string(n) + " entries in a ring");
      Entry_var head = chain::make<chain::DefaultEntryImpl>(n);
      Entry* const last = entry_at(head.in(), n - 1);
      last->next(head.in());
      head = nullptr;
      EXPECT_EQ(chain::Alive::entries, n > bound ? n : 0);
      if (n > bound) {
        CORBA::add_ref(last);
        Entry_var held = last;
        last->next(nullptr);
        EXPECT_EQ(chain::Alive::entries, 1);
      }
    }
    EXPECT_EQ(chain::Alive::entries, 0);
  };
  for (const bool small_stack : {false, true}) {
    SCOPED_TRACE(small_stack ? "in a thread with a small stack" : "in the main thread");
    for (const auto& step : {std::function<void()>(lists), std::function<void()>(rings)}) {
      if (small_stack)
        on_small_stack(step);
      else
        step();
    }
  }
}

}  // namespace
