/*
 * Narrows local objects to interfaces declared by macro and checks that the result is the right
 * part of the same object. Pipe implements both sides of the diamond under Channel and Lone only
 * one, so one shows the casts that succeed and the other those that must give nil. The second test
 * narrows through an abstract base, which may or may not hold an object.
 */
#include <gtest/gtest.h>
#include <zorv/reference/local_interface.h>
#include <zorv/reference/object.h>
#include <zorv/types/value.h>

namespace {

// Two interfaces and one that derives from both, as the interceptors' and dynamic anys' interfaces do.
ZORV_DECLARE_INTERFACE(Reader)
class Reader : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(Reader, "IDL:test/Reader:1.0", CORBA::Object)
  virtual int read() = 0;
};

ZORV_DECLARE_INTERFACE(Writer)
class Writer : public virtual CORBA::Object {
  ZORV_LOCAL_INTERFACE(Writer, "IDL:test/Writer:1.0", CORBA::Object)
  virtual void write(int) = 0;
};

ZORV_DECLARE_INTERFACE(Channel)
class Channel : public virtual Reader, public virtual Writer {
  ZORV_LOCAL_INTERFACE(Channel, "IDL:test/Channel:1.0", Reader, Writer)
};

// Inheritance is virtual throughout, so Reader and Writer share one CORBA::Object and with it one
// reference count.
class Pipe : public virtual Channel, public virtual CORBA::LocalObject {
 public:
  int read() override { return held_; }
  void write(int v) override { held_ = v; }

 private:
  int held_ = 0;
};

class Lone : public virtual Writer, public virtual CORBA::LocalObject {
 public:
  void write(int) override {}
};

TEST(LocalInterface, NarrowsThroughEveryBaseToThePartThatImplementsIt) {
  Channel_var pipe = new Pipe;
  CORBA::Object_ptr object = pipe.in();
  Writer_var writer = Writer::_narrow(object);
  ASSERT_TRUE(writer);
  // What is written through one interface and read through the other shows that both lead to the
  // same Pipe.
  writer->write(5);
  Reader_var reader = Reader::_narrow(object);
  ASSERT_TRUE(reader);
  EXPECT_EQ(reader->read(), 5);
  Channel_var channel = Channel::_narrow(static_cast<CORBA::Object_ptr>(writer.in()));
  EXPECT_EQ(channel.in(), pipe.in());
  // Each successful narrowing adds a reference: pipe, writer, reader and channel make four.
  EXPECT_EQ(pipe->_refcnt(), 4);

  // An object that implements one base only is not the derived interface.
  Writer_var lone = new Lone;
  EXPECT_EQ(Channel_var(Channel::_narrow(static_cast<CORBA::Object_ptr>(lone.in()))).in(), nullptr);
  EXPECT_EQ(Reader_var(Reader::_narrow(static_cast<CORBA::Object_ptr>(lone.in()))).in(), nullptr);
  EXPECT_EQ(pipe->_narrow_helper(nullptr), nullptr);
}

TEST(LocalInterface, NarrowsWhatAnAbstractInterfaceStandsFor) {
  Channel_var pipe = new Pipe;
  // The duplicate gives the abstract base a reference of its own, since pipe keeps and later
  // releases the first.
  CORBA::AbstractBase_var abstract = new CORBA::UnknownAbstract(Channel::_duplicate(pipe), nullptr);
  Reader_var reader = Reader::_narrow(abstract.in());
  // The Reader part may have another address than the Channel, so the pointer is converted before
  // the comparison.
  EXPECT_EQ(reader.in(), static_cast<Reader_ptr>(pipe.in()));
  EXPECT_EQ(Reader::_narrow(static_cast<CORBA::AbstractBase_ptr>(nullptr)), nullptr);
  CORBA::AbstractBase_var empty = new CORBA::UnknownAbstract(nullptr, nullptr);
  EXPECT_EQ(Reader::_narrow(empty.in()), nullptr);
}

}  // namespace
