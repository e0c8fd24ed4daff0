// Small valuetypes written as generated code writes them, counted so that a test can see every value freed.
#pragma once

#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/static.h>
#include <zorv/types/value.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace value_test {

using CORBA::Boolean;
using CORBA::Long;
using CORBA::Octet;
using CORBA::ULong;
using Octets = std::vector<Octet>;

// Values alive now.
inline int live_values = 0;

// The parts every test value shares: the count of live values, narrowing by Self::id and marshal info.
template <class Self>
class Counted : public virtual CORBA::DefaultValueRefCountBase {
 public:
  Counted() { ++live_values; }
  Counted(const Counted& other)
      : CORBA::ServerlessObject(other), CORBA::ValueBase(other), DefaultValueRefCountBase(other) {
    ++live_values;
  }
  ~Counted() override { --live_values; }

  CORBA::ValueDef_ptr get_value_def() override { return nullptr; }
  void* _narrow_helper(const char* repoid) override {
    return std::strcmp(repoid, Self::id) == 0 ? static_cast<Self*>(this) : nullptr;
  }
  static Self* _downcast(CORBA::ValueBase* vb) {
    return vb ? static_cast<Self*>(vb->_narrow_helper(Self::id)) : nullptr;
  }
  void _get_marshal_info(std::vector<std::string>& repoids, Boolean& chunked) override {
    repoids.emplace_back(Self::id);
    chunked = Self::chunked;
  }
};

// A value with a long and one value member: enough for chains, sharing and cycles.
class Node : public Counted<Node> {
 public:
  static constexpr const char* id = "IDL:Node:1.0";
  static constexpr bool chunked = false;

  Long n = 0;
  CORBA::ValueBase_var next;

  void _marshal_members(CORBA::DataEncoder& ec) override {
    ec.put_long(n);
    CORBA::_stc_ValueBase->marshal(ec, &next.inout());
  }
  Boolean _demarshal_members(CORBA::DataDecoder& dc) override {
    return dc.get_long(n) && CORBA::_stc_ValueBase->demarshal(dc, &next.inout());
  }
  Long _count_refs(visited* seen) override {
    std::unique_ptr<visited> own;
    if (!seen) seen = (own = std::make_unique<visited>()).get();
    if (!seen->insert(this).second) return -1;
    Long refs = static_cast<Long>(_refcount_value()) - 1;
    if (next) refs += next->_count_refs(seen);
    return refs;
  }
  void _release_members() override {
    if (_destructing) return;
    _destructing = TRUE;
    if (next) next->_release_members();
    next = nullptr;
  }
};

// A truncatable value derived from Node, with members of its own that a reader knowing only Node skips.
class Derived : public Node {
 public:
  static constexpr const char* id = "IDL:Derived:1.0";

  CORBA::String_var text;
  CORBA::ValueBase_var extra;

  void* _narrow_helper(const char* repoid) override {
    return std::strcmp(repoid, id) == 0 ? static_cast<Derived*>(this) : Node::_narrow_helper(repoid);
  }
  static Derived* _downcast(CORBA::ValueBase* vb) {
    return vb ? static_cast<Derived*>(vb->_narrow_helper(id)) : nullptr;
  }
  void _get_marshal_info(std::vector<std::string>& repoids, Boolean& chunked) override {
    repoids = {id, Node::id};
    chunked = TRUE;
  }
  void _marshal_members(CORBA::DataEncoder& ec) override {
    Node::_marshal_members(ec);
    ec.put_string(text.in());
    CORBA::_stc_ValueBase->marshal(ec, &extra.inout());
  }
  Boolean _demarshal_members(CORBA::DataDecoder& dc) override {
    return Node::_demarshal_members(dc) && dc.get_string(text.out()) &&
           CORBA::_stc_ValueBase->demarshal(dc, &extra.inout());
  }
};

template <class T>
class Factory : public CORBA::ValueFactoryBase {
 public:
  CORBA::ValueBase* create_for_unmarshal() override { return new T; }
};

// Registers a factory of T under its id for as long as it lives.
template <class T>
class Registered {
 public:
  explicit Registered(const char* repoid = T::id) : id_(repoid) {
    CORBA::ValueFactoryBase_var made(new Factory<T>);
    CORBA::ValueFactoryBase_var previous(ZORV::register_value_factory(id_, made));
  }
  ~Registered() { ZORV::unregister_value_factory(id_); }

 private:
  const char* id_;
};

inline Octets written(CORBA::DataEncoder& ec) {
  const CORBA::Buffer& b = *ec.buffer();
  return Octets(b.data(), b.data() + b.length());
}

inline Octets be_long(ULong v) {
  return {static_cast<Octet>(v >> 24), static_cast<Octet>(v >> 16), static_cast<Octet>(v >> 8), static_cast<Octet>(v)};
}

inline void append(Octets& to, const Octets& more) { to.insert(to.end(), more.begin(), more.end()); }

// A big-endian stream with value states of its own: write, then read what was written or given.
struct Stream {
  CORBA::DataEncoder::ValueState written_values;
  CORBA::DataDecoder::ValueState read_values;
  ZORV::CDREncoder ec{new CORBA::Buffer, TRUE, CORBA::BigEndian, nullptr, TRUE, &written_values, FALSE};
  std::unique_ptr<ZORV::CDRDecoder> dc;

  ZORV::CDRDecoder& reader() {
    if (!dc)
      dc = std::make_unique<ZORV::CDRDecoder>(ec.buffer(), FALSE, CORBA::BigEndian, nullptr, TRUE, &read_values, FALSE);
    return *dc;
  }
  ZORV::CDRDecoder& reader(const Octets& octets) {
    ec.buffer()->replace(octets.data(), static_cast<ULong>(octets.size()));
    return reader();
  }
  // Reads one value expected as id; FALSE for malformed data.
  Boolean read(CORBA::ValueBase*& vb, const char* id = Node::id) {
    vb = nullptr;
    return CORBA::ValueBase::_demarshal(reader(), vb, id);
  }
};

}  // namespace value_test
