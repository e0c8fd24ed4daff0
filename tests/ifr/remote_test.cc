// A repository served by another process, filled and read over loopback in each client model: the same rules and
// errors as in process, no call that waits on itself, and narrowing that asks the server only when it must.
#include <zorv/intercept/portable_interceptor.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "ifr_fixture.h"
#include "support/child_server.h"

namespace {

// The temporary String_var takes ownership of the returned string and frees it at the end of the
// statement, after the characters have been copied into the std::string. Wrapping a call such as
// i->name() in it therefore leaks nothing.
std::string text(char* owned) { return CORBA::String_var(owned).in(); }

// Counts the requests this process sends, by operation.
class RequestCounter final : public PortableInterceptor::ClientRequestInterceptor, public CORBA::LocalObject {
 public:
  // The caller owns a returned CORBA string, so a fresh copy is handed out rather than the
  // literal.
  char* name() override { return CORBA::string_dup("counter"); }
  void destroy() override {}
  // Runs in whichever thread makes the call, so the count is updated under the lock. Requests sent
  // by any ORB that this interceptor was added to end up in the same map.
  void send_request(PortableInterceptor::ClientRequestInfo* info) override {
    CORBA::String_var operation = info->operation();
    std::lock_guard lock(mutex_);
    ++sent_[operation.in()];
  }
  void send_poll(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_reply(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_exception(PortableInterceptor::ClientRequestInfo*) override {}
  void receive_other(PortableInterceptor::ClientRequestInfo*) override {}

  // Indexing the map adds a zero entry for an operation not seen yet, so an unsent operation reads
  // as 0 and total() is unaffected by the extra entry.
  int sent(const std::string& operation) {
    std::lock_guard lock(mutex_);
    return sent_[operation];
  }
  int total() {
    std::lock_guard lock(mutex_);
    int sum = 0;
    for (const auto& [operation, count] : sent_) sum += count;
    return sum;
  }

 private:
  std::mutex mutex_;  // guards sent_
  std::map<std::string, int> sent_;
};

// Registered once, before the process makes its ORB: interceptors belong to the ORBs made after.
RequestCounter& counter() {
  // The static runs its initializer once however many tests call it. One counter thus serves the
  // ORB of each test and its counts carry over from test to test, which is why a test must compare
  // against values it read beforehand and not against zero.
  static RequestCounter* made = [] {
    auto* counting = new RequestCounter;
    class Initializer final : public PortableInterceptor::ORBInitializer, public CORBA::LocalObject {
     public:
      explicit Initializer(RequestCounter* c) : counter_(c) {}
      // Runs inside ORB_init, so each ORB made after registration gets the same counter.
      void pre_init(PortableInterceptor::ORBInitInfo* info) override { info->add_client_request_interceptor(counter_); }
      void post_init(PortableInterceptor::ORBInitInfo*) override {}

     private:
      RequestCounter* counter_;
    };
    PortableInterceptor::ORBInitializer_var init = new Initializer(counting);
    PortableInterceptor::register_orb_initializer(init.in());
    return counting;
  }();
  return *made;
}

class RemoteRepository : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // Called for its side effect: the initializer has to be registered before ORB_init below, or
    // the new ORB would send requests uncounted.
    RequestCounter& count = counter();
    (void)count;
    // The test parameter goes in as an ORB option and selects the client model. The array ends in
    // a null pointer as an argv does, so argc is one less than its size: 4 entries give 3.
    std::vector<char*> args{const_cast<char*>("ifr_remote"), const_cast<char*>(GetParam()),
                            const_cast<char*>("-ORBNoIIOPServer"), nullptr};
    int argc = static_cast<int>(args.size()) - 1;
    orb = CORBA::ORB_init(argc, args.data());
    std::string line;
    // Reads the server's output until "end" or until no more lines come. The prefix "repository "
    // is 11 characters long, so substr(11) leaves just the stringified reference. If no such line
    // arrived, the reference stays empty and the assertion below stops the test before it is used.
    while (server_.read_line(line) && line != "end")
      if (line.rfind("repository ", 0) == 0) reference_ = line.substr(11);
    ASSERT_FALSE(reference_.empty());
    plain = orb->string_to_object(reference_.c_str());
    repo = CORBA::Repository::_narrow(plain.in());
    ASSERT_FALSE(CORBA::is_nil(repo));
  }
  // Runs even when an assertion in SetUp failed, hence the nil check on the ORB. The references go
  // first, then the ORB that they belong to, and the server is stopped last, when this client no
  // longer needs it.
  void TearDown() override {
    repo = CORBA::Repository::_nil();
    plain = CORBA::Object::_nil();
    if (!CORBA::is_nil(orb.in())) orb->destroy();
    EXPECT_EQ(server_.stop(), 0);
  }

  // The result is owned by the caller: hold it in a _var, or assign it to a sequence member that
  // takes it over.
  CORBA::IDLType_ptr primitive(CORBA::PrimitiveKind kind) { return repo->get_primitive(kind); }

  CORBA::ORB_var orb;
  CORBA::Object_var plain;
  CORBA::Repository_var repo;

 private:
  // As a member, the server process is started before SetUp runs and belongs to one test, so
  // different tests can reuse ids such as IDL:M:1.0. Port 0 lets the system pick a free port, and
  // the reference read in SetUp carries the real one.
  ChildServer server_{IFR_SERVER, {"-ORBIIOPAddr", "inet:127.0.0.1:0"}};
  std::string reference_;
};

TEST_P(RemoteRepository, NarrowingAsksTheServerOnlyForABaseOfAPlainReference) {
  const int is_a_before = counter().sent("_is_a");
  const int before = counter().total();
  CORBA::Repository_var exact = CORBA::Repository::_narrow(plain.in());
  ASSERT_FALSE(CORBA::is_nil(exact));
  EXPECT_EQ(counter().total(), before);  // the reference's own id: nothing sent
  // Container is a base of Repository, so its id differs from the one in the reference and the
  // client has to ask the server.
  CORBA::Container_var base = CORBA::Container::_narrow(plain.in());
  ASSERT_FALSE(CORBA::is_nil(base));
  EXPECT_EQ(counter().sent("_is_a"), is_a_before + 1);
  // The total rising by one as well shows that _is_a was the only request sent.
  EXPECT_EQ(counter().total(), before + 1);

  // References decoded from replies are not narrowed on the wire either.
  CORBA::ModuleDef_var m = repo->create_module("IDL:M:1.0", "M", "1.0");
  CORBA::ContainedSeq_var all = repo->contents(CORBA::dk_all, TRUE);
  ASSERT_EQ(all->length(), 1u);
  // The calls above did send requests, so only the _is_a count is compared here, not the total.
  EXPECT_EQ(counter().sent("_is_a"), is_a_before + 1);
}

TEST_P(RemoteRepository, DefinitionsFollowTheSameRulesAsInProcess) {
  CORBA::ModuleDef_var m = repo->create_module("IDL:M:1.0", "M", "1.0");
  CORBA::InterfaceDef_var i = m->create_interface("IDL:M/I:1.0", "I", "1.0", {});
  CORBA::ParDescriptionSeq params(1);
  params.length(1);
  params[0].name = CORBA::string_dup("n");
  // The definition is given by type_def; type is merely filled with void. The check on the
  // description further down expects long, from type_def.
  params[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  params[0].type_def = primitive(CORBA::pk_long);
  params[0].mode = CORBA::PARAM_IN;
  CORBA::IDLType_var void_type = primitive(CORBA::pk_void);
  CORBA::OperationDef_var op =
      i->create_operation("IDL:M/I/op:1.0", "op", "1.0", void_type, CORBA::OP_NORMAL, params, {}, {});
  EXPECT_EQ(text(op->absolute_name()), "::M::I::op");
  // Names are matched without regard to case, so "m::i" finds M::I.
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup("m::i"))->_is_equivalent(i));
  // Each refusal isolates one rule. Here the id is new but "i" equals the existing "I", giving
  // minor 3; next the name is new but the id is taken, giving minor 2.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:M/x:1.0", "i", "1.0")); }, omg(3));
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(m->create_module("IDL:M/I:1.0", "J", "1.0")); }, omg(2));
  CORBA::ModuleDef_var j = m->create_module("IDL:M/J:1.0", "J", "1.0");  // the refused name stayed free
  // Name and id are both free here; the refusal is because an interface cannot contain a module.
  expect_raises<CORBA::BAD_PARAM>([&] { CORBA::ModuleDef_var(i->create_module("IDL:M/I/X:1.0", "X", "1.0")); }, omg(4));

  // The parameter's type definition arrives inside an any and answers at once.
  CORBA::Contained::Description_var description = op->describe();
  const CORBA::OperationDescription* od = nullptr;
  // The extracted pointer refers to storage owned by the any, so od is valid only as long as
  // description is.
  ASSERT_TRUE(description->value >>= od);
  ASSERT_EQ(od->parameters.length(), 1u);
  EXPECT_EQ(CORBA::TypeCode_var(od->parameters[0].type_def->type())->kind(), CORBA::tk_long);

  CORBA::StructMemberSeq members(1);
  members.length(1);
  members[0].name = CORBA::string_dup("m");
  members[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  members[0].type_def = primitive(CORBA::pk_long);
  // A recursive type has to be built in steps: the struct is created with a long member, a
  // sequence of it is made (bound 0 means unbounded), and only then is the member changed to that
  // sequence.
  CORBA::StructDef_var s = repo->create_struct("IDL:S:1.0", "S", "1.0", members);
  CORBA::SequenceDef_var of_s = repo->create_sequence(0, s);
  members[0].type_def = CORBA::IDLType::_duplicate(of_s.in());
  s->members(members);
  EXPECT_EQ(CORBA::TypeCode_var(s->type())->stringify(),
            "010000000f00000040000000010000000a00000049444c3a533a312e30000000020000005300000001000000020000006d00"
            "0000130000001000000001000000ffffffffc0ffffff00000000");
  // Recursion through a sequence was accepted above; a struct that directly contains itself would
  // have no finite size and is refused.
  members[0].type_def = CORBA::IDLType::_duplicate(s.in());
  expect_raises<CORBA::INTF_REPOS>([&] { s->members(members); }, 105);

  // A diamond lists the inherited attribute along both paths; two unrelated bases make it ambiguous.
  CORBA::InterfaceDef_var base = repo->create_interface("IDL:Base:1.0", "Base", "1.0", {});
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  CORBA::AttributeDef_var(base->create_attribute("IDL:Base/a:1.0", "a", "1.0", l, CORBA::ATTR_NORMAL));
  CORBA::InterfaceDefSeq one(1);
  one.length(1);
  one[0] = CORBA::InterfaceDef::_duplicate(base.in());
  CORBA::InterfaceDef_var left = repo->create_interface("IDL:L:1.0", "L", "1.0", one);
  CORBA::InterfaceDef_var right = repo->create_interface("IDL:R:1.0", "R", "1.0", one);
  CORBA::InterfaceDefSeq two(2);
  two.length(2);
  two[0] = CORBA::InterfaceDef::_duplicate(left.in());
  two[1] = CORBA::InterfaceDef::_duplicate(right.in());
  // D inherits from L and R, which both inherit Base. Looking up "a" succeeds because both paths
  // lead to the same attribute, while the full description counts it once through L and once
  // through R, hence 2.
  CORBA::InterfaceDef_var diamond = repo->create_interface("IDL:D:1.0", "D", "1.0", two);
  EXPECT_FALSE(CORBA::is_nil(CORBA::Contained_var(diamond->lookup("a"))));
  EXPECT_EQ(CORBA::InterfaceDef::FullInterfaceDescription_var(diamond->describe_interface())->attributes.length(), 2u);

  // A value whose state member is the value itself.
  CORBA::ValueDef_var v = repo->create_value("IDL:V:1.0", "V", "1.0", FALSE, FALSE, nullptr, FALSE, {}, {}, {});
  // The value must exist before it can be named as the type of its own member, so the member is
  // added afterwards.
  CORBA::ValueMemberDef_var(v->create_value_member("IDL:V/next:1.0", "next", "1.0", v, CORBA::PUBLIC_MEMBER));
  CORBA::TypeCode_var value_type = v->type();
  EXPECT_STREQ(CORBA::TypeCode_var(value_type->member_type(0))->id(), "IDL:V:1.0");

  // Destroyed with its module: ids free, old references dead; the repository itself stays.
  m->destroy();
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup_id("IDL:M/I:1.0"))));
  EXPECT_THROW(text(i->name()), CORBA::OBJECT_NOT_EXIST);
  expect_raises<CORBA::BAD_INV_ORDER>([&] { repo->destroy(); }, omg(2));
  // Creating M again with its old name and id succeeds only because the destroy released both.
  CORBA::ModuleDef_var again = repo->create_module("IDL:M:1.0", "M", "1.0");
  CORBA::ModuleDef_var moved = again->create_module("IDL:M/N:1.0", "N", "1.0");
  moved->move(repo, "N", "1.0");  // to the top level of a persistent repository
  EXPECT_EQ(text(moved->absolute_name()), "::N");
}

TEST_P(RemoteRepository, HostileRequestsEndAndTheServerKeepsAnswering) {
  CORBA::ModuleDef_var m = repo->create_module("IDL:M:1.0", "M", "1.0");
  // A nil target and the module itself are both refused as destinations, with the same minor code.
  expect_raises<CORBA::BAD_PARAM>([&] { m->move(CORBA::Container::_nil(), "M", "1.0"); }, omg(4));
  expect_raises<CORBA::BAD_PARAM>([&] { m->move(m, "M", "1.0"); }, omg(4));
  // A sequence may be created without an element type, but its TypeCode cannot be computed until
  // it has one, so the error comes from type() and not from the creation.
  CORBA::SequenceDef_var seq = repo->create_sequence(0, CORBA::IDLType::_nil());
  expect_raises<CORBA::BAD_INV_ORDER>([&] { CORBA::TypeCode_var(seq->type()); }, 0);
  // Making the sequence its own element type is direct recursion and gets the same code as the
  // struct that contains itself.
  expect_raises<CORBA::INTF_REPOS>([&] { seq->element_type_def(seq); }, 105);
  CORBA::InterfaceDef_var i = repo->create_interface("IDL:I:1.0", "I", "1.0", {});
  CORBA::InterfaceDefSeq self(1);
  self.length(1);
  self[0] = CORBA::InterfaceDef::_duplicate(i.in());
  // An interface that is its own base would make the inheritance graph cyclic.
  expect_raises<CORBA::BAD_PARAM>([&] { i->base_interfaces(self); }, 0);
  // A negative limit means no limit. The two entries are M and I; the anonymous sequence is not
  // part of the contents.
  EXPECT_EQ(CORBA::Container::DescriptionSeq_var(repo->describe_contents(CORBA::dk_all, TRUE, -5))->length(), 2u);
  // Builds a name of 200001 components. M holds no x, so the answer is nil, and the lookup after
  // it checks that the server still responds.
  std::string long_name = "M";
  for (int k = 0; k < 200000; k++) long_name += "::x";
  EXPECT_TRUE(CORBA::is_nil(CORBA::Contained_var(repo->lookup(long_name.c_str()))));
  EXPECT_TRUE(CORBA::Contained_var(repo->lookup("m"))->_is_equivalent(m));
}

// Builds union members from name, label and type. The type pointers in the list are borrowed, so
// each is duplicated for the sequence, and the caller keeps its own references.
CORBA::UnionMemberSeq arms(std::initializer_list<std::tuple<const char*, CORBA::Any, CORBA::IDLType_ptr>> list) {
  CORBA::UnionMemberSeq seq;
  for (const auto& [name, label, type] : list) {
    const CORBA::ULong n = seq.length();
    // Growing the length keeps the elements already filled in; n is the index of the new last one.
    seq.length(n + 1);
    seq[n].name = CORBA::string_dup(name);
    seq[n].label = label;
    seq[n].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
    seq[n].type_def = CORBA::IDLType::_duplicate(type);
  }
  return seq;
}

// Gives a struct a single member, duplicating the type so that the caller's reference stays its
// own.
CORBA::StructMemberSeq one_member(const char* name, CORBA::IDLType_ptr type) {
  CORBA::StructMemberSeq seq(1);
  seq.length(1);
  seq[0].name = CORBA::string_dup(name);
  seq[0].type = CORBA::TypeCode::_duplicate(CORBA::_tc_void);
  seq[0].type_def = CORBA::IDLType::_duplicate(type);
  return seq;
}

template <class T>
CORBA::Any any_of(T value) {
  CORBA::Any a;
  a <<= value;
  return a;
}

TEST_P(RemoteRepository, TypeCodesCrossTheWireWhole) {
  // Mutually recursive structs, asked again after a change: both TypeCodes are encoded by the server.
  CORBA::IDLType_var l = primitive(CORBA::pk_long);
  // Both structs start with a plain long because each sequence needs its struct to exist first.
  // The later calls close the loop: A holds a sequence of B, and B a sequence of A.
  CORBA::StructDef_var a = repo->create_struct("IDL:A:1.0", "A", "1.0", one_member("x", l));
  CORBA::StructDef_var b = repo->create_struct("IDL:B:1.0", "B", "1.0", one_member("x", l));
  CORBA::SequenceDef_var of_a = repo->create_sequence(0, a);
  CORBA::SequenceDef_var of_b = repo->create_sequence(0, b);
  a->members(one_member("bs", of_b));
  b->members(one_member("as", of_a));
  CORBA::TypeCode_var first = a->type();
  a->members(one_member("more_bs", of_b));
  CORBA::TypeCode_var ta = a->type();
  CORBA::TypeCode_var tb = b->type();
  EXPECT_STREQ(ta->member_name(0), "more_bs");
  // Follows B's member to its sequence and on to A. B itself was not touched after A's member was
  // renamed, so its TypeCode has to be derived from A's current state.
  EXPECT_STREQ(CORBA::TypeCode_var(CORBA::TypeCode_var(tb->member_type(0))->content_type())->member_name(0), "more_bs");
  EXPECT_STREQ(first->member_name(0), "bs");  // the earlier answer is the caller's own copy

  // The enum's later id reaches the union that it discriminates.
  CORBA::EnumMemberSeq enumerators(2);
  enumerators.length(2);
  enumerators[0] = CORBA::string_dup("ONE");
  enumerators[1] = CORBA::string_dup("TWO");
  CORBA::EnumDef_var e = repo->create_enum("IDL:E:1.0", "E", "1.0", enumerators);
  CORBA::TypeCode_var enum_type = e->type();
  // E exists only in the repository and has no C++ type to insert with <<=, so the label gets its
  // TypeCode through replace.
  CORBA::Any one;
  one.replace(enum_type);
  CORBA::UnionDef_var u = repo->create_union("IDL:U:1.0", "U", "1.0", e, arms({{"a", one, l}}));
  e->id("IDL:x/E:2.0");
  EXPECT_STREQ(CORBA::TypeCode_var(CORBA::TypeCode_var(u->type())->discriminator_type())->id(), "IDL:x/E:2.0");

  // The union and oneway rules, with their minor codes.
  CORBA::IDLType_var boolean = primitive(CORBA::pk_boolean);
  CORBA::IDLType_var s = primitive(CORBA::pk_string);
  // In the first row TRUE and FALSE use up both boolean values, so the default arm, marked by an
  // octet 0 label, could never be chosen. The second row repeats label 1, and the third repeats
  // the member name "a". The discriminators are borrowed from the _vars above, which outlive the
  // table.
  const struct {
    CORBA::IDLType_ptr discriminator;
    CORBA::UnionMemberSeq members;
    CORBA::ULong minor;
  } refused[] = {
      {boolean,
       arms({{"t", any_of(CORBA::Any::from_boolean(TRUE)), l},
             {"f", any_of(CORBA::Any::from_boolean(FALSE)), l},
             {"d", any_of(CORBA::Any::from_octet(0)), l}}),
       108},
      {l, arms({{"a", any_of(CORBA::Long(1)), l}, {"b", any_of(CORBA::Long(1)), l}}), 102},
      {l, arms({{"a", any_of(CORBA::Long(1)), l}, {"a", any_of(CORBA::Long(2)), s}}), 107},
  };
  for (const auto& r : refused) {
    expect_raises<CORBA::INTF_REPOS>(
        [&] { CORBA::UnionDef_var(repo->create_union("IDL:V:1.0", "V", "1.0", r.discriminator, r.members)); }, r.minor);
  }
  CORBA::InterfaceDef_var i = repo->create_interface("IDL:I:1.0", "I", "1.0", {});
  // A oneway operation sends no result back, so a long return type is refused.
  expect_raises<CORBA::INTF_REPOS>(
      [&] { CORBA::OperationDef_var(i->create_operation("IDL:I/w:1.0", "w", "1.0", l, CORBA::OP_ONEWAY, {}, {}, {})); },
      106);
}

TEST_P(RemoteRepository, ClientsOnSeveralThreadsCreateAtOnce) {
  CORBA::ModuleDef_var shared = repo->create_module("IDL:Shared:1.0", "Shared", "1.0");
  std::vector<std::thread> clients;
  for (int t = 0; t < 4; t++) {
    // The thread index is captured by value because the loop goes on changing it; everything else
    // is by reference, which holds because the threads are joined before the test returns.
    clients.emplace_back([&, t] {
      for (int k = 0; k < 10; k++) {
        // Names run from T0_0 to T3_9, so no two threads ask for the same one. The same name may
        // appear at the top level and in Shared, since names clash only within a scope, but the
        // ids must differ throughout the repository.
        const std::string name = "T" + std::to_string(t) + "_" + std::to_string(k);
        CORBA::ModuleDef_var(repo->create_module(("IDL:" + name + ":1.0").c_str(), name.c_str(), "1.0"));
        CORBA::ModuleDef_var(shared->create_module(("IDL:Shared/" + name + ":1.0").c_str(), name.c_str(), "1.0"));
      }
    });
  }
  for (std::thread& client : clients) client.join();
  // 4 threads times 10 rounds make 40 modules in Shared; the top level has another 40 plus Shared
  // itself.
  EXPECT_EQ(CORBA::ContainedSeq_var(shared->contents(CORBA::dk_all, TRUE))->length(), 40u);
  EXPECT_EQ(CORBA::ContainedSeq_var(repo->contents(CORBA::dk_Module, TRUE))->length(), 41u);
}

// Each test above runs once per option, with a new server and ORB each time.
INSTANTIATE_TEST_SUITE_P(ClientModels, RemoteRepository,
                         testing::Values("-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"));

}  // namespace
