// Valuetypes, compiled and run: copies keep the state of every level of a hierarchy, values cross a stream as their
// graph (shared values and cycles included) and are freed afterwards, a receiver that knows only a truncatable
// value's base reads it as that base, and values narrow, marshal custom state and travel in anys.
#include "backend/cpp_support.h"
#include "support/child_server.h"

namespace cpptest {
namespace {

// Checks the C++ generated for valuetypes by building programs around it and running them, all
// from the one IDL text below. The first test joins program_head, which opens main and installs
// the factories, with the fragments that follow it, each a block of checks in that same main. Two
// further tests use complete programs of their own: one calls a servant in its own process, the
// other runs as a server and as its clients. The last test only compiles and links. The programs
// that run count the implementation objects in live, and a count of zero after a block shows that
// references and cycles were released.
constexpr const char* values_idl = R"(
// The document model of a small drawing program, as its users write it.
#pragma drawing_tool_revision 12

module Shapes {
  valuetype Node;                 // declared ahead of its users
  typedef Node Link;
  typedef Link Pointer;           /* a typedef of a typedef */

  struct Point { long x; long y; };
  typedef sequence<Point> Path;
  typedef Path Outline;

  // The root of three levels of state. Members may be named like C++ keywords or like the generated code's own
  // parameters and locals.
  valuetype Shape {
    enum Kind { round, sharp };
    public Kind style;
    factory of_kind (in Kind k);
    public string name;
    public Point origin;
    public long class;
    public long other;
  };
};

module Shapes {
  valuetype Polygon : Shape {
    public Outline corners;
    public double sides[2][3];
  };

  valuetype Square : Polygon {
    public sequence<string> labels;
    public float set;
    factory from_side (in float side);
    factory new (in string name);
  };

  // Nodes of a graph, which may refer to each other in cycles.
  valuetype Node {
    public Pointer next;
    public long res;
    public long own;
  };

  // A node whose cycles run through the member it inherits.
  valuetype Leaf : Node { public long depth; };

  // Cycles through a struct member and a sequence member; a box member is a value of its own.
  valuetype Web;
  struct Strand { Web to; long weight; };
  valuetype Label string;
  valuetype Web {
    public Strand strand;
    public sequence<Web> more;
    public Label label;
  };

  // The links of a doubly linked list, which may also hold each other through a box of a sequence and through a
  // box of a struct.
  valuetype Chain;
  valuetype Chains sequence<Chain>;
  struct Knot { Chain to; long strength; };
  valuetype Tie Knot;
  valuetype Chain {
    public Chain next;
    public Chain prev;
    public Chains others;
    public Tie tie;
    public long id;
  };

  // Value members, which may be null.
  valuetype Holder {
    public Shape one;
    public Node two;
    public string ec;
    public string dc;
  };

  // A newer version of a message: an older peer reads it as its truncatable base.
  valuetype Version1 { public long a; };
  valuetype Version2 : truncatable Version1 { public string b; };

  abstract valuetype Named { string describe (); };
  valuetype Labelled : Named { private string requires; };

  // Writes its state itself.
  custom valuetype Packed { public long bits; };
};

#pragma another_unknown_pragma
valuetype Loose { public short s; };

// Every kind of state member, each written and read through its own marshaller.
module Kinds {
  union Choice switch (long) { case 1: long number; case 2: string text; };
  typedef long Row[4];
  typedef Row Grid;
  typedef string<8> Tag;
  typedef fixed<5,2> Money;
  typedef sequence<string, 3> Names;
  enum Mood { calm, busy };
  valuetype Count long;
  valuetype Every {
    public TypeCode kind;
    public any extra;
    public Object ref;
    public wstring wide;
    public wchar letter;
    public Money price;
    public long double precise;
    public boolean flag;
    public octet raw;
    public Choice choice;
    public Grid grid;
    public Tag tag;
    public Names names;
    public Mood mood;
    public ValueBase anything;
    public Count count;
    public string pair[2];
    public unsigned long long big;
  };
};

// Values that travel through operations, and values that support interfaces.
module Shapes {
  interface Canvas {
    // Each value may be null: a gets back as the result and as c, the old c comes back as b.
    Node pass (in Node a, out Node b, inout Node c);
  };

  abstract interface Drawable { string draw (); };
  valuetype Sprite supports Drawable { public string look; };
  valuetype Frame { public Drawable content; };

  interface Painter { long paint (); };
  valuetype Brush supports Painter { public long strokes; };

  interface Relay { Chain echo (in Chain ring); };
};
)";

// The application's side: implementation classes, counted, and their factories.
constexpr const char* program_head = R"(
#include "values.h"
#include <zorv/cdr/cdr.h>
#include <zorv/core/orb.h>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <memory>
#include <utility>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("%d: not so: %s\n", __LINE__, #condition); ++failures; }

static int live = 0;
template <class OBV>
struct Impl : OBV, CORBA::DefaultValueRefCountBase {
  template <class... Members>
  explicit Impl(Members&&... members) : OBV(std::forward<Members>(members)...) { ++live; }
  ~Impl() override { --live; }
};

// Its state is private: only the application's class reads it.
struct Labelled : Impl<OBV_Shapes::Labelled> {
  explicit Labelled(const char* text = "") : Impl(text) {}
  char* describe() override { return CORBA::string_dup(_cxx_requires()); }
};

struct Packed : Impl<OBV_Shapes::Packed> {
  void marshal(CORBA::DataOutputStream* out) override { out->write_long(bits() * 2); }
  void unmarshal(CORBA::DataInputStream* in) override { bits(in->read_long() / 2); }
};

template <class T>
struct Factory : CORBA::ValueFactoryBase {
  CORBA::ValueBase* create_for_unmarshal() override { return new T; }
};

struct SquareFactory : Shapes::Square_init {
  Shapes::Square* from_side(CORBA::Float side) override {
    auto* square = new Impl<OBV_Shapes::Square>;
    square->set(side);
    return square;
  }
  Shapes::Square* _cxx_new(const char* name) override {
    auto* square = new Impl<OBV_Shapes::Square>;
    square->name(name);
    return square;
  }
  CORBA::ValueBase* create_for_unmarshal() override { return new Impl<OBV_Shapes::Square>; }
};

static void install(CORBA::ORB_ptr orb, const char* id, CORBA::ValueFactoryBase* factory) {
  CORBA::ValueFactoryBase_var before = orb->register_value_factory(id, factory);
  factory->_remove_ref();
}

// Writes the value through its marshaller and reads it back, as a peer would.
template <class T>
static T* round_trip(CORBA::StaticTypeInfo* marshaller, T* value) {
  ZORV::CDREncoder ec;
  marshaller->marshal(ec, &value);
  std::unique_ptr<CORBA::DataDecoder> dc(ec.decoder(ec.buffer(), FALSE, ec.converter(), FALSE));
  T* read = nullptr;
  if (!marshaller->demarshal(*dc, &read)) return nullptr;
  return read;
}

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  install(orb, "IDL:Shapes/Square:1.0", new SquareFactory);
  install(orb, "IDL:Shapes/Node:1.0", new Factory<Impl<OBV_Shapes::Node>>);
  install(orb, "IDL:Shapes/Shape:1.0", new Factory<Impl<OBV_Shapes::Shape>>);
  install(orb, "IDL:Shapes/Holder:1.0", new Factory<Impl<OBV_Shapes::Holder>>);
  install(orb, "IDL:Shapes/Web:1.0", new Factory<Impl<OBV_Shapes::Web>>);
  install(orb, "IDL:Shapes/Chain:1.0", new Factory<Impl<OBV_Shapes::Chain>>);
  install(orb, "IDL:Shapes/Version1:1.0", new Factory<Impl<OBV_Shapes::Version1>>);
  install(orb, "IDL:Shapes/Labelled:1.0", new Factory<Labelled>);
  install(orb, "IDL:Shapes/Packed:1.0", new Factory<Packed>);
  install(orb, "IDL:Loose:1.0", new Factory<Impl<OBV_Loose>>);
  install(orb, "IDL:Kinds/Every:1.0", new Factory<Impl<OBV_Kinds::Every>>);
)";

// The check of live stands after each closing brace, because the _var locals give up their
// references only when the block ends. The member-wise constructor takes its arguments from the
// root down: style, name, origin, 1 for class and 2 for other belong to Shape, corners and sides
// to Polygon, labels and 0.5f to Square. In the second block the outer value has big at ~0ULL and
// the inner one at 1, so a copy that mixed the two up would be noticed. The member ref is left
// unset and must arrive as nil.
constexpr const char* copy_checks = R"(
  {
    // Every level of the hierarchy keeps its state in a copy.
    CORBA::ValueFactoryBase_var f = orb->lookup_value_factory("IDL:Shapes/Square:1.0");
    Shapes::Square_init* factory = Shapes::Square_init::_downcast(f.in());
    CHECK(factory != nullptr)
    Shapes::Square_var square = factory->_cxx_new("box");
    Shapes::Point origin = {3, 4};
    square->origin(origin);
    square->_cxx_class(5);
    square->other(6);
    Shapes::Outline corners;
    corners.length(2);
    corners[1].y = 9;
    square->corners(corners);
    square->sides()[1][2] = 2.5;
    square->labels().length(1);
    square->labels()[0] = CORBA::string_dup("north");
    square->set(1.5f);
    square->style(Shapes::Shape::sharp);
    CORBA::ValueBase_var copied = square->_copy_value();
    Shapes::Square* copy = Shapes::Square::_downcast(copied.in());
    CHECK(copy != nullptr && copy != square.in())
    CHECK(std::strcmp(copy->name(), "box") == 0)
    CHECK(copy->origin().x == 3 && copy->origin().y == 4)
    CHECK(copy->_cxx_class() == 5 && copy->other() == 6)
    CHECK(copy->corners().length() == 2 && copy->corners()[1].y == 9)
    CHECK(copy->sides()[1][2] == 2.5)
    CHECK(copy->labels().length() == 1 && std::strcmp(copy->labels()[0], "north") == 0)
    CHECK(copy->set() == 1.5f && copy->style() == Shapes::Shape::sharp)
    // The copy is deep: changing it leaves the original alone.
    copy->corners()[1].y = 10;
    CHECK(square->corners()[1].y == 9)

    // Value members are copied as values, and a null one stays null.
    Shapes::Holder_var holder = new Impl<OBV_Shapes::Holder>;
    holder->one(square.in());
    holder->ec("e");
    holder->dc("d");
    CORBA::ValueBase_var held_copy = holder->_copy_value();
    Shapes::Holder* h = Shapes::Holder::_downcast(held_copy.in());
    CHECK(h != nullptr && h->two() == nullptr)
    CHECK(h->one() != nullptr && h->one() != square.in())
    Shapes::Square* inner = Shapes::Square::_downcast(h->one());
    CHECK(inner != nullptr && inner->other() == 6 && inner->sides()[1][2] == 2.5)
    CHECK(std::strcmp(h->ec(), "e") == 0 && std::strcmp(h->dc(), "d") == 0)

    // The member-wise constructor stores the members of every level, the farthest base first.
    double sides[2][3] = {{0, 0, 0}, {0, 0, 7}};
    Shapes::Square::_labels_seq labels;
    labels.length(2);
    Shapes::Square_var built = new Impl<OBV_Shapes::Square>(Shapes::Shape::round, "made", origin, 1, 2, corners, sides, labels, 0.5f);
    CHECK(std::strcmp(built->name(), "made") == 0 && built->origin().y == 4 && built->other() == 2)
    CHECK(built->corners().length() == 2 && built->sides()[1][2] == 7 && built->labels().length() == 2)
    CHECK(built->set() == 0.5f)
  }
  CHECK(live == 0)
  {
    // A copy by writing and reading keeps every kind of member.
    Kinds::Every_var every = new Impl<OBV_Kinds::Every>;
    every->kind(CORBA::_tc_long);
    CORBA::Any extra;
    extra <<= CORBA::Long(5);
    every->extra(extra);
    every->wide(L"w\u00e9");
    every->letter(L'z');
    every->price(Kinds::Money("123.45"));
    every->precise(0.125L);
    every->flag(TRUE);
    every->raw(255);
    Kinds::Choice choice;
    choice.text("t");
    every->choice(choice);
    Kinds::Grid grid = {1, 2, 3, 4};
    every->grid(grid);
    every->tag("eight");
    every->names().length(2);
    every->names()[1] = CORBA::string_dup("second");
    every->mood(Kinds::busy);
    // A value made by its default constructor holds zeros, not unset octets that it would send.
    Kinds::Every_var inner = new Impl<OBV_Kinds::Every>;
    CHECK(inner->letter() == 0 && inner->big() == 0 && inner->flag() == FALSE && inner->grid()[3] == 0)
    inner->big(1);
    every->anything(inner.in());
    Kinds::Count_var count = new Kinds::Count(9);
    every->count(count.in());
    every->pair()[0] = CORBA::string_dup("left");
    every->pair()[1] = CORBA::string_dup("right");
    every->big(~0ULL);
    CORBA::ValueBase_var copied = every->_copy_value();
    Kinds::Every* copy = Kinds::Every::_downcast(copied.in());
    CHECK(copy != nullptr && copy != every.in())
    CHECK(copy->kind()->equal(CORBA::_tc_long))
    CORBA::Long number = 0;
    CHECK((copy->extra() >>= number) && number == 5)
    CHECK(CORBA::is_nil(copy->ref()))
    CHECK(std::wcscmp(copy->wide(), L"w\u00e9") == 0 && copy->letter() == L'z')
    CHECK(copy->price() == Kinds::Money("123.45") && copy->precise() == 0.125L)
    CHECK(copy->flag() == TRUE && copy->raw() == 255)
    CHECK(copy->choice()._d() == 2 && std::strcmp(copy->choice().text(), "t") == 0)
    CHECK(copy->grid()[3] == 4 && std::strcmp(copy->tag(), "eight") == 0)
    CHECK(copy->names().length() == 2 && std::strcmp(copy->names()[1], "second") == 0)
    CHECK(copy->mood() == Kinds::busy)
    Kinds::Every* copied_inner = Kinds::Every::_downcast(copy->anything());
    CHECK(copied_inner != nullptr && copied_inner != inner.in() && copied_inner->big() == 1)
    CHECK(copy->count() != nullptr && copy->count()->_value() == 9)
    CHECK(std::strcmp(copy->pair()[0], "left") == 0 && std::strcmp(copy->pair()[1], "right") == 0)
    CHECK(copy->big() == ~0ULL)
  }
  CHECK(live == 0)
)";

// Modifiers such as next() take a reference of their own, so the caller's _var can still release
// its one. Assigning a raw pointer to strand().to or to a sequence element takes over a reference
// instead, hence the add_ref beside each of them; without it the value would be released once too
// often. In the first block live is 4 for two nodes sent and two read, so more would mean that a
// node was read twice. Leaf gets no round trip and has no factory here: that block only shows that
// a cycle through an inherited member is freed.
constexpr const char* graph_checks = R"(
  {
    // A two-node cycle goes out as its graph and comes back as a cycle of new nodes.
    Shapes::Node_var first = new Impl<OBV_Shapes::Node>;
    Shapes::Node_var second = new Impl<OBV_Shapes::Node>;
    first->next(second.in());
    second->next(first.in());
    first->res(1);
    second->own(2);
    Shapes::Node_var back = round_trip(_marshaller_Shapes_Node, first.in());
    CHECK(back.in() != nullptr && back.in() != first.in())
    CHECK(back->res() == 1 && back->next()->own() == 2)
    CHECK(back->next() != back.in() && back->next()->next() == back.in())
    CHECK(live == 4)
  }
  // Both cycles are freed once nothing outside them holds a node.
  CHECK(live == 0)
  {
    // The cycle runs through a struct member one way and a sequence member the other.
    Shapes::Web_var first = new Impl<OBV_Shapes::Web>;
    Shapes::Web_var second = new Impl<OBV_Shapes::Web>;
    first->strand().to = second.in();
    CORBA::add_ref(second.in());
    second->more().length(1);
    second->more()[0] = first.in();
    CORBA::add_ref(first.in());
    Shapes::Label_var label = new Shapes::Label("web");
    first->label(label.in());
    Shapes::Web_var back = round_trip(_marshaller_Shapes_Web, first.in());
    CHECK(back.in() != nullptr && back->label() != nullptr && std::strcmp(back->label()->_value(), "web") == 0)
    CHECK(back->strand().to->more().length() == 1 && back->strand().to->more()[0].in() == back.in())
  }
  CHECK(live == 0)
  {
    Shapes::Leaf_var first = new Impl<OBV_Shapes::Leaf>;
    Shapes::Leaf_var second = new Impl<OBV_Shapes::Leaf>;
    first->next(second.in());
    second->next(first.in());
  }
  CHECK(live == 0)
  {
    // A value met twice in one graph stays one value.
    Shapes::Holder_var holder = new Impl<OBV_Shapes::Holder>;
    Shapes::Node_var node = new Impl<OBV_Shapes::Node>;
    node->next(node.in());
    holder->two(node.in());
    Shapes::Holder_var back = round_trip(_marshaller_Shapes_Holder, holder.in());
    CHECK(back.in() != nullptr && back->one() == nullptr)
    CHECK(back->two() != nullptr && back->two()->next() == back->two())
  }
  CHECK(live == 0)
)";

// In the first block a->next(b) and the _remove_ref leave b with one reference, held by a, and
// b->next(a) brings a to two. a->next(nullptr) then frees b, whose end gives a back to one, so
// live is 1. In the list, copying the middle link copies all three, hence 6, and dropping that
// copy returns to 3. The later counts are the _var, head's next and tail's prev for middle, 3 in
// all, and the _var and middle's next for tail, 2 in all; storing a neighbour again must not
// change them.
constexpr const char* chain_checks = R"(
  {
    // A link taken out of a cycle goes while the link that held it still holds the other: it finds that link whole.
    Shapes::Chain* a = new Impl<OBV_Shapes::Chain>;
    Shapes::Chain* b = new Impl<OBV_Shapes::Chain>;
    a->next(b);
    b->_remove_ref();
    b->next(a);
    a->next(nullptr);
    CHECK(live == 1)
    a->_remove_ref();
  }
  CHECK(live == 0)
  {
    // A doubly linked list of three, its middle link unlinked, relinked, given its own neighbours again, and
    // unlinked for good.
    Shapes::Chain_var head = new Impl<OBV_Shapes::Chain>;
    Shapes::Chain_var tail = new Impl<OBV_Shapes::Chain>;
    auto link = [](Shapes::Chain* before, Shapes::Chain* after) {
      before->next(after);
      after->prev(before);
    };
    {
      Shapes::Chain_var middle = new Impl<OBV_Shapes::Chain>;
      link(head, middle);
      link(middle, tail);
    }
    CHECK(live == 3)
    Shapes::Chain_var middle = Shapes::Chain::_downcast(head->next()->_copy_value());
    CHECK(middle.in() != nullptr && live == 6)
    middle = nullptr;
    CHECK(live == 3)
    link(head, tail);
    CHECK(live == 2 && tail->prev() == head.in())
    middle = new Impl<OBV_Shapes::Chain>;
    link(head, middle);
    link(middle, tail);
    CHECK(live == 3 && head->next() == middle.in() && tail->prev() == middle.in())
    middle->next(middle->next());
    middle->prev(head->next()->prev());
    CHECK(middle->_refcount_value() == 3 && tail->_refcount_value() == 2)
    middle = nullptr;
    link(head, tail);
    CHECK(live == 2)
  }
  CHECK(live == 0)
  {
    // Cycles that run through boxes: a box of a sequence one way, a box of a struct the other.
    Shapes::Chain_var a = new Impl<OBV_Shapes::Chain>;
    Shapes::Chain_var b = new Impl<OBV_Shapes::Chain>;
    Shapes::Chains_var others = new Shapes::Chains;
    others->length(2);
    CORBA::add_ref(b.in());
    (*others)[1] = b.in();
    a->others(others.in());
    Shapes::Tie_var tie = new Shapes::Tie;
    tie->to(a.in());
    b->tie(tie.in());
    Shapes::Chain_var back = round_trip(_marshaller_Shapes_Chain, a.in());
    CHECK(back.in() != nullptr && back->others() != nullptr && back->others()->length() == 2)
    CHECK((*back->others())[0].in() == nullptr && (*back->others())[1]->tie()->to() == back.in())
    CHECK(live == 4)
  }
  CHECK(live == 0)
  {
    // A box met on the way is counted like a value: a cycle that something outside holds through a box stays.
    Shapes::Chains_var outside = new Shapes::Chains;
    {
      Shapes::Chain_var a = new Impl<OBV_Shapes::Chain>;
      outside->length(1);
      CORBA::add_ref(a.in());
      (*outside)[0] = a.in();
      a->others(outside.in());
    }
    CHECK(live == 1)
    Shapes::Chain_var a = Shapes::Chain::_downcast((*outside)[0]->_copy_value());
    CHECK(live == 2 && a->others() != nullptr && (*a->others())[0].in() == a.in())
  }
  CHECK(live == 0)
)";

// This fragment depends on program_head installing no factory for Version2, because the first read
// has to fall back to Version1. It installs that factory halfway and leaves it in place, so a
// further check of truncation must come before that point or use another type. The casts make
// round_trip deduce T as Version1, which matches the marshaller it is given, since the function
// passes the address of its pointer. The value sent stays a Version2 in both reads: the first
// keeps a == 7 and drops b, the second returns both.
constexpr const char* truncation_checks = R"(
  {
    // A receiver without a factory for Version2 reads it as the Version1 it derives from.
    Shapes::Version2_var newer = new Impl<OBV_Shapes::Version2>;
    newer->a(7);
    newer->b("only for new peers");
    Shapes::Version1_var older = round_trip(_marshaller_Shapes_Version1, (Shapes::Version1*) newer.in());
    CHECK(older.in() != nullptr && older->a() == 7)
    CHECK(Shapes::Version2::_downcast(older.in()) == nullptr)
    // Once it knows Version2, the same stream reads in full.
    install(orb, "IDL:Shapes/Version2:1.0", new Factory<Impl<OBV_Shapes::Version2>>);
    Shapes::Version1_var full = round_trip(_marshaller_Shapes_Version1, (Shapes::Version1*) newer.in());
    Shapes::Version2* again = Shapes::Version2::_downcast(full.in());
    CHECK(again != nullptr && again->a() == 7 && std::strcmp(again->b(), "only for new peers") == 0)
  }
  CHECK(live == 0)
)";

// The casts on the null arguments choose between the overloads for ValueBase and AbstractBase; a
// bare nullptr would be ambiguous. Packed writes twice its bits, 42 for 21, and halves what it
// reads, so 21 comes back only if its own marshal and unmarshal both ran. The encoder is set to
// big-endian so that the expected bytes are the same on every host. They add up to 24: four for
// the tag, four for the length 14, thirteen characters and their terminating zero, and two for the
// short, which needs no padding because it starts at offset 22.
constexpr const char* identity_checks = R"(
  {
    // Narrowing follows the base chain and abstract bases, and refuses unrelated and null values.
    Shapes::Square_var square = new Impl<OBV_Shapes::Square>;
    CHECK(Shapes::Shape::_downcast(square.in()) == static_cast<Shapes::Shape*>(square.in()))
    CHECK(Shapes::Polygon::_downcast(square.in()) == static_cast<Shapes::Polygon*>(square.in()))
    CHECK(Shapes::Node::_downcast(square.in()) == nullptr)
    CHECK(Shapes::Node::_downcast((CORBA::ValueBase*) nullptr) == nullptr)
    CHECK(Shapes::Node::_downcast((CORBA::AbstractBase*) nullptr) == nullptr)
    Shapes::Labelled_var labelled = new Labelled("me");
    Shapes::Named* named = Shapes::Named::_downcast(labelled.in());
    CHECK(named != nullptr)
    CORBA::String_var description = named->describe();
    CHECK(std::strcmp(description, "me") == 0)
    Shapes::Labelled_var back = round_trip(_marshaller_Shapes_Labelled, labelled.in());
    CHECK(back.in() != nullptr)
    description = back->describe();
    CHECK(std::strcmp(description, "me") == 0)
    CORBA::ValueFactoryBase_var plain = orb->lookup_value_factory("IDL:Shapes/Node:1.0");
    CHECK(Shapes::Square_init::_downcast(plain.in()) == nullptr)
    CHECK(Shapes::Square_init::_downcast(nullptr) == nullptr)

    // A custom value writes and reads its state itself.
    Shapes::Packed_var packed = new Packed;
    packed->bits(21);
    Shapes::Packed_var unpacked = round_trip(_marshaller_Shapes_Packed, packed.in());
    CHECK(unpacked.in() != nullptr && unpacked->bits() == 21)

    // The state goes on the wire as the standard encoding: tag, repository id, members.
    OBV_Loose* loose = new Impl<OBV_Loose>;
    loose->s(5);
    ZORV::CDREncoder ec(new CORBA::Buffer, TRUE, CORBA::BigEndian);
    CORBA::ValueBase* value = loose;
    CORBA::_stc_ValueBase->marshal(ec, &value);
    const unsigned char expected[] = {0x7f, 0xff, 0xff, 0x02, 0, 0, 0, 14, 'I', 'D', 'L', ':', 'L', 'o', 'o', 's',
                                      'e', ':', '1', '.', '0', 0, 0, 5};
    CHECK(ec.buffer()->length() == sizeof expected &&
          std::memcmp(ec.buffer()->data(), expected, sizeof expected) == 0)
    CORBA::remove_ref(loose);
  }
)";

// The two insertions treat ownership differently. Inserting node.in() copies, so out differs from
// node, while inserting &given hands over the caller's reference, which is why given is not
// released afterwards. Pointers extracted into out still belong to the any, so they are not
// released either and must not be used once the any has gone or taken another value. Extraction as
// Packed has to fail, because the any holds a Node. The check of live at the end also covers the
// block of identity_checks, which has none of its own.
constexpr const char* any_checks = R"(
  {
    // Anys take a copy or the caller's reference, and hand out their own value.
    Shapes::Node_var node = new Impl<OBV_Shapes::Node>;
    node->res(3);
    CORBA::Any any;
    any <<= node.in();
    Shapes::Node* out = nullptr;
    CHECK((any >>= out) && out != nullptr && out != node.in() && out->res() == 3)
    Shapes::Node* given = new Impl<OBV_Shapes::Node>;
    given->own(4);
    any <<= &given;
    CHECK((any >>= out) && out->own() == 4)
    Shapes::Packed* packed = nullptr;
    CHECK(!(any >>= packed))
  }
  CHECK(live == 0)
)";

// A servant in the caller's own process, reached through collocated stubs that copy every value passed.
constexpr const char* collocated_program = R"(
#include "values.h"
#include <zorv/core/orb.h>
#include <cstdio>
#include <cstring>
#include <utility>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("%d: not so: %s\n", __LINE__, #condition); ++failures; }

static int live = 0;
template <class OBV>
struct Impl : OBV, CORBA::DefaultValueRefCountBase {
  Impl() { ++live; }
  ~Impl() override { --live; }
};

struct NodeFactory : CORBA::ValueFactoryBase {
  CORBA::ValueBase* create_for_unmarshal() override { return new Impl<OBV_Shapes::Node>; }
};

struct Canvas_impl : virtual POA_Shapes::Canvas {
  Shapes::Node* pass(Shapes::Node* a, Shapes::Node_out b, Shapes::Node*& c) override {
    b = c;
    CORBA::add_ref(a);
    c = a;
    CORBA::add_ref(a);
    return a;
  }
};

struct Sprite : Impl<OBV_Shapes::Sprite> {
  char* draw() override { return CORBA::string_dup(look()); }
};

// A value that is also the servant of the interface it supports; one count serves both.
struct Brush : POA_Shapes::Brush, Impl<OBV_Shapes::Brush> {
  void _add_ref() override { Impl::_add_ref(); }
  void _remove_ref() override { Impl::_remove_ref(); }
  CORBA::Long paint() override { return strokes() * 10; }
};

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
  PortableServer::POAManager_var manager = root->the_POAManager();
  manager->activate();
  // A copy is made by the factory of the value's type, as a receiver's value is.
  CORBA::ValueFactoryBase_var factory = new NodeFactory;
  CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:Shapes/Node:1.0", factory);
  {
    Canvas_impl canvas_servant;
    PortableServer::ObjectId_var oid = root->activate_object(&canvas_servant);
    CORBA::Object_var obj = root->id_to_reference(oid);
    Shapes::Canvas_var canvas = Shapes::Canvas::_narrow(obj);

    // Null goes in and comes out as null in every direction.
    Shapes::Node_var b, c;
    Shapes::Node_var r = canvas->pass(nullptr, b.out(), c.inout());
    CHECK(r.in() == nullptr && b.in() == nullptr && c.in() == nullptr)

    // Values come back as copies, and the caller's old inout value is given back.
    Shapes::Node_var a = new Impl<OBV_Shapes::Node>;
    a->res(5);
    c = new Impl<OBV_Shapes::Node>;
    c->res(6);
    r = canvas->pass(a.in(), b.out(), c.inout());
    CHECK(r.in() != nullptr && r.in() != a.in() && r->res() == 5)
    CHECK(b.in() != nullptr && b->res() == 6)
    CHECK(c.in() != nullptr && c.in() != a.in() && c->res() == 5)
    r = canvas->pass(nullptr, b.out(), c.inout());
    CHECK(r.in() == nullptr && b->res() == 5 && c.in() == nullptr)
    root->deactivate_object(oid);
  }
  CHECK(live == 0)
  {
    // A value that supports an abstract interface is one, and is found behind it.
    Shapes::Sprite_var sprite = new Sprite;
    sprite->look("star");
    Shapes::Drawable_ptr drawable = sprite.in();
    CHECK(drawable->_to_value() == static_cast<CORBA::ValueBase*>(sprite.in()))
    CHECK(Shapes::Sprite::_downcast(drawable) == sprite.in())
    CORBA::String_var drawn = drawable->draw();
    CHECK(std::strcmp(drawn, "star") == 0)
    Shapes::Frame_var frame = new Impl<OBV_Shapes::Frame>;
    frame->content(drawable);
    CHECK(frame->content()->_to_value() == static_cast<CORBA::ValueBase*>(sprite.in()))

    // A value that supports a concrete interface serves its operations through its skeleton.
    Brush* brush = new Brush;
    brush->strokes(4);
    PortableServer::ObjectId_var oid = root->activate_object(brush);
    CORBA::Object_var obj = root->id_to_reference(oid);
    Shapes::Painter_var painter = Shapes::Painter::_narrow(obj);
    CHECK(painter->paint() == 40)
    root->deactivate_object(oid);
    brush->_remove_ref();
  }
  CHECK(live == 0)
  orb->destroy();
  return failures;
}
)";

// All the fragments run in one process with one ORB and one live counter. A value leaked in one
// block therefore makes the later checks of live fail as well, and the first line printed is the
// one to look at. The installed factories are shared in the same way: a fragment may use any that
// program_head or an earlier fragment registered.
TEST_F(CppBackEndTest, ValuesCopyCrossStreamsAsGraphsAndAreFreed) {
  // The name is fixed by the programs: they include values.h and are built with values.cc, both of
  // which the IDL compiler names after this file.
  write("values.idl", values_idl);
  // The option --any is needed for any_checks, which puts values into anys and takes them out
  // again. The other fragments use anys only for a basic type.
  const Outcome generated = idl({"--any", "values.idl"});
  // Without the generated files the build could only fail with errors that hide the real one, so
  // the test stops here and shows the outcome of the IDL compiler.
  ASSERT_EQ(generated.status, 0) << generated;
  // The order matters. program_head comes first because it holds the includes, the helpers and the
  // opening of main, and any_checks comes last because its check of live also settles the block
  // before it. The tail destroys the ORB only after the last check and closes main. Turning the
  // first piece into a std::string makes the rest a concatenation, since two C strings cannot be
  // added.
  write("main.cc", std::string(program_head) + copy_checks + graph_checks + chain_checks + truncation_checks +
                       identity_checks + any_checks + "  orb->destroy();\n  return failures;\n}\n");
  // The two sources are compiled separately and joined at the link, so the generated header has to
  // stand on its own in main.cc, and the marshallers that round_trip uses must be visible outside
  // values.cc.
  const Outcome ran = build_and_run({"values.cc", "main.cc"});
  // The status is the number of failed checks that main returns, or the status of the compiler or
  // linker if the build failed. Streaming the outcome adds its details to the failure message.
  EXPECT_EQ(ran.status, 0) << ran;
  // The output is compared as well because on POSIX systems an exit status keeps only the low
  // eight bits, so 256 failed checks would return as 0. The program prints nothing but failed
  // checks, so a print added for debugging fails the test too.
  EXPECT_EQ(ran.out, "");
}

// The servant's pass() hands the old c on as b without touching its count, then stores a in c and
// returns it, with one add_ref for each. With a at 5 and c at 6 the caller gets r and c at 5 and b
// at 6, and both r and c must be objects other than a. The next call passes null for a: r and c
// become null, and b is the 5 that c held before. The caller's _var objects release all of these,
// so live ends at zero.
TEST_F(CppBackEndTest, ValuesPassCollocatedCallsAsCopiesAndNullAsNull) {
  // GoogleTest makes a new fixture object for each test, and the workspace belongs to it, so files
  // written by another test are not there and the IDL text has to be written again.
  write("values.idl", values_idl);
  // No --any this time: collocated_program puts no value into an any, so the test also shows that
  // the calls work with the code generated by default.
  const Outcome generated = idl({"values.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // This program is complete in itself and is not joined to program_head, so its CHECK, Impl and
  // factory are separate copies. Canvas_impl lives on the stack and must be deactivated before its
  // block ends. Brush lives on the heap with two bases that count references; it sends both
  // through Impl, so that one _remove_ref after deactivation frees it. Its paint() returns ten
  // times the strokes, 40 for 4, which shows that the call reached this object's state through the
  // skeleton.
  write("main.cc", collocated_program);
  // The program ends by itself: the calls are made from main to a servant in the same process, and
  // it starts no event loop that would have to be stopped.
  const Outcome ran = build_and_run({"values.cc", "main.cc"});
  EXPECT_EQ(ran.status, 0) << ran;
  // Each failed check prints its line number within main.cc and its condition, so this comparison
  // also puts the failed conditions into the test's message.
  EXPECT_EQ(ran.out, "");
}

// A ring of links that hold each other also through boxes, sent to a server in another process and back.
constexpr const char* links_program = R"(
#include "values.h"
#include "support/serve_until_input_closes.h"
#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>

static int failures = 0;
#define CHECK(condition) \
  if (!(condition)) { std::printf("%d: not so: %s\n", __LINE__, #condition); ++failures; }

static std::atomic<int> live{0};
struct RingLink : OBV_Shapes::Chain, CORBA::DefaultValueRefCountBase {
  RingLink() { ++live; }
  ~RingLink() override { --live; }
};
struct ChainFactory : CORBA::ValueFactoryBase {
  CORBA::ValueBase* create_for_unmarshal() override { return new RingLink; }
};
struct Relay_impl : virtual POA_Shapes::Relay {
  Shapes::Chain* echo(Shapes::Chain* ring) override {
    CORBA::add_ref(ring);
    return ring;
  }
};

static void link(Shapes::Chain* before, Shapes::Chain* after) {
  before->next(after);
  after->prev(before);
}

// Three links in a ring both ways; each holds the next in a box of a sequence and the one before in a box of a
// struct.
static Shapes::Chain* ring() {
  Shapes::Chain_var links[3] = {new RingLink, new RingLink, new RingLink};
  for (int i = 0; i < 3; ++i) {
    Shapes::Chain* next = links[(i + 1) % 3];
    links[i]->id(i);
    link(links[i], next);
    Shapes::Chains_var others = new Shapes::Chains;
    others->length(1);
    CORBA::add_ref(next);
    (*others)[0] = next;
    links[i]->others(others);
    Shapes::Tie_var tie = new Shapes::Tie;
    tie->to(links[(i + 2) % 3]);
    links[i]->tie(tie);
  }
  return links[0]._retn();
}

int main(int argc, char** argv) {
  CORBA::ORB_var orb = CORBA::ORB_init(argc, argv);
  CORBA::ValueFactoryBase_var factory = new ChainFactory;
  CORBA::ValueFactoryBase_var before = orb->register_value_factory("IDL:Shapes/Chain:1.0", factory);
  if (argc > 2 && std::string(argv[1]) == "call") {
    CORBA::Object_var obj = orb->string_to_object(argv[2]);
    Shapes::Relay_var relay = Shapes::Relay::_narrow(obj);
    for (int round = 0; round < 10; ++round) {
      Shapes::Chain_var sent = ring();
      Shapes::Chain_var back = relay->echo(sent);
      CHECK(back.in() != nullptr && back.in() != sent.in() && live == 6)
      CHECK(back->id() == 0 && back->next()->next()->next() == back.in() && back->prev() == back->next()->next())
      CHECK((*back->others())[0].in() == back->next() && back->tie()->to() == back->prev())
      // The middle link leaves the list both ways and comes back; the boxes still hold it meanwhile.
      Shapes::Chain* middle = back->next();
      link(back, middle->next());
      CHECK(back->next()->id() == 2 && live == 6)
      link(back, middle);
      link(middle, middle->next());
      CHECK(back->next() == middle && middle->prev() == back.in() && back->prev()->prev() == middle)
    }
    CHECK(live == 0)
  } else {
    CORBA::Object_var root_obj = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var root = PortableServer::POA::_narrow(root_obj);
    PortableServer::POAManager_var(root->the_POAManager())->activate();
    Relay_impl servant;
    PortableServer::ObjectId_var oid = root->activate_object(&servant);
    CORBA::Object_var obj = root->id_to_reference(oid);
    CORBA::String_var ior = orb->object_to_string(obj);
    std::cout << ior.in() << std::endl;
    serve_until_input_closes(orb);
    // Each ring the server read went once its reply was written.
    CHECK(live == 0)
  }
  orb->destroy();
  return failures;
}
)";

// A ring of values crosses a call and comes back as a ring, in every client model, and neither side keeps a link of
// it afterwards: the cycles through the boxes are found and broken on both sides.
TEST_F(CppBackEndTest, CyclesOfValuesCrossCallsInEveryClientModelAndAreFreedOnBothSides) {
  // The program for this test takes three things from the IDL text: Chain with its next and prev,
  // the boxes Chains and Tie that make further cycles, and the interface Relay that carries a ring
  // across and back.
  write("values.idl", values_idl);
  const Outcome generated = idl({"values.idl"});
  ASSERT_EQ(generated.status, 0) << generated;
  // In ring() link i holds link i + 1 through next and the sequence box, and link i + 2, which is
  // the one before it, through prev and the struct box, both modulo 3; for link 0 these are 1 and
  // 2. The caller keeps one reference, to link 0. After an echo live is 6, three links sent and
  // three received, and each round drops both rings before the next begins. Relay_impl returns its
  // own argument, so it adds a reference for the result.
  write("main.cc", links_program);
  // The program is built once and not run here, because the same executable is started below first
  // as the server and then as each client. The build has already reported its errors, so the
  // assertion only keeps the test from starting a program that does not exist.
  ASSERT_EQ(build({"main.cc", "values.cc"}).status, 0);
  // A first argument other than "call" makes the program serve, and "serve" merely says so. Port 0
  // lets the system pick a free port, so tests that run at the same time do not collide; clients
  // learn the real one from the object reference. The address is the loopback one, which keeps the
  // traffic on this machine.
  ChildServer server(built_program().c_str(), {"serve", "-ORBIIOPAddr", "inet:127.0.0.1:0"});
  std::string ior;
  // The server prints its reference after it has activated the POA manager and the servant, and
  // std::endl flushes it through the pipe at once. Having this line therefore means that calls can
  // be served, and without it there would be nothing for the clients to call.
  ASSERT_TRUE(server.read_line(ior));
  // One server serves all three clients, at ten rings each. It thus reads thirty rings in its
  // lifetime, and a single link kept from any of them shows in its final count.
  for (const char* model : {"-ORBClientThreaded", "-ORBClientReactive", "-ORBClientThreadedBlocking"}) {
    // Names the client model in the message of a failure, since the expectations below read the
    // same in each pass.
    SCOPED_TRACE(model);
    // The program looks at its arguments by position: "call" must come first and the reference
    // second, so the ORB's options follow them.
    const Outcome called = run_built({"call", ior, model, "-ORBNoIIOPServer"});
    // An expectation rather than an assertion, so that a failure in one model still lets the
    // others run and the server be stopped below.
    EXPECT_EQ(called.status, 0) << called;
    // Only the serving branch writes its reference to the output, so a client that passes its
    // checks prints nothing.
    EXPECT_EQ(called.out, "");
  }
  // The server checks its own live count only after serve_until_input_closes returns, so its
  // verdict can be had no earlier than this, after the last client. Its failures come back as the
  // exit status, which is what shows that the rings were freed on the receiving side too.
  EXPECT_EQ(server.stop(), 0);
}

// The options that leave parts of a value out leave none of their uses behind: without POA classes, a value that
// supports an interface has no skeleton to narrow; under --pseudo no marshaller exists to write state with.
TEST_F(CppBackEndTest, ValuesCompileUnderTheOptionsThatLeaveTheirPartsOut) {
  // One pass of the test: how the IDL is translated, and the standard by which the result is
  // compiled.
  struct Case {
    // Goes in front of the file name on the IDL compiler's command line and may be empty, which
    // stands for the code generated by default.
    std::vector<std::string> options;
    // Named for each case because build would otherwise take c++20.
    const char* standard;
  };
  // The plain case is where this file builds values as C++17; the other tests leave the standard
  // at its default. The two options stand in cases of their own, so a failure points to one of
  // them and not to a combination.
  const Case cases[] = {
      {{}, "c++17"},
      {{"--no-poa"}, "c++20"},
      {{"--pseudo"}, "c++20"},
  };
  // Written once, ahead of the loop, because the options change only what is generated from it.
  // Each pass generates under the same names, values.h and values.cc, so the build has to follow
  // within the same pass.
  write("values.idl", values_idl);
  // The main program does no more than include the header, because it must compile in each case: a
  // check that used a marshaller or a skeleton would fail where the option leaves that out. It is
  // still needed, since linking an executable requires a main, and the link is what finds a
  // reference in values.cc to something no longer generated.
  write("main.cc", "#include \"values.h\"\nint main() { return 0; }\n");
  for (const Case& c : cases) {
    // A copy, since the cases are constant and the file name has to be added.
    std::vector<std::string> arguments = c.options;
    arguments.push_back("values.idl");
    // This must come after the push_back. With no options the vector would still be empty and
    // front() would be undefined; as it is, the plain case is traced as "values.idl" and the
    // others by their option.
    SCOPED_TRACE(arguments.front());
    const Outcome generated = idl(arguments);
    // A failure here ends the whole test, so the cases after it do not run.
    ASSERT_EQ(generated.status, 0) << generated;
    // The program is linked but not run, as its main has nothing to check. The build function
    // reports a failure with the compiler's output itself; the status compared here marks the case
    // as failed, and the loop goes on to the next one.
    EXPECT_EQ(build({"values.cc", "main.cc"}, c.standard).status, 0);
  }
}

}  // namespace
}  // namespace cpptest
