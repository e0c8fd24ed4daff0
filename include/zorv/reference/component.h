// Tagged components: the extension records that IIOP profiles of version 1.1 and later and the multiple-components
// profile carry. A component of a tag that some decoder claims becomes that decoder's kind (the code set component,
// for one); any other is kept as raw octets and written back exactly as it came.
//
// A MultiComponent owns its components and keeps them sorted by tag, components that compare equal in the order they
// were added; so a decoded list is written back sorted whatever order it arrived in. Lists are values, changed by one
// thread at a time. The decoder registry is process-wide; any thread may decode while decoders come and go.
#pragma once

#include <zorv/base/types.h>

#include <iosfwd>
#include <vector>

namespace CORBA {

class DataDecoder;
class DataEncoder;

class Component {
 public:
  // Tags of the OMG standard that this system knows.
  static constexpr ULong TAG_CODE_SETS = 1;

  virtual ~Component() = default;

  // Writes the body: what follows the byte-order octet of the component's encapsulation.
  virtual void encode(DataEncoder& encoder) const = 0;
  virtual ULong id() const = 0;
  // The printed form, ending with a line end.
  virtual void print(std::ostream& out) const = 0;
  virtual Component* clone() const = 0;
  // A three-way comparison that orders by tag first.
  virtual Long compare(const Component& other) const = 0;

  bool operator==(const Component& other) const { return compare(other) == 0; }
  bool operator<(const Component& other) const { return compare(other) < 0; }

  // One tagged component: the tag, then its encapsulation. Nil, with the read position anywhere, when the data is
  // short or malformed or the body runs past its encapsulation. A shorter body is skipped to the encapsulation's end.
  static Component* decode(DataDecoder& decoder);
  // A body of length octets, the decoder standing after the encapsulation's byte-order octet: decoded by the first
  // registered decoder that claims the tag, else kept raw.
  static Component* decode_body(DataDecoder& decoder, ULong tag, ULong length);

  static void register_decoder(class ComponentDecoder* decoder);
  static void unregister_decoder(class ComponentDecoder* decoder);
};

// Makes components of some tags from their bodies. A decoder enlists itself while it lives.
class ComponentDecoder {
 public:
  ComponentDecoder(const ComponentDecoder&) = delete;
  ComponentDecoder& operator=(const ComponentDecoder&) = delete;
  virtual ~ComponentDecoder();

  // A new component from a body of length octets; nil when it is malformed.
  virtual Component* decode(DataDecoder& decoder, ULong tag, ULong length) const = 0;
  virtual Boolean has_id(ULong tag) const = 0;

 protected:
  ComponentDecoder();
};

class MultiComponent {
 public:
  MultiComponent() = default;
  MultiComponent(const MultiComponent& other);
  MultiComponent& operator=(const MultiComponent& other);
  MultiComponent(MultiComponent&& other) noexcept : components_(std::move(other.components_)) {}
  MultiComponent& operator=(MultiComponent&& other) noexcept {
    components_.swap(other.components_);
    return *this;
  }
  ~MultiComponent();

  // Inserts c after every component it does not sort before; the list owns it from then on.
  void add_component(Component* c);
  // Takes the entry c out of the list without deleting it; the caller owns it again.
  void del_component(Component* c);
  // The first component of this tag, or nil.
  Component* component(ULong tag) const;
  ULong size() const { return static_cast<ULong>(components_.size()); }
  // The component at index, in tag order; index below size().
  Component* component_at(ULong index) const { return components_[index]; }

  Long compare(const MultiComponent& other) const;
  bool operator==(const MultiComponent& other) const { return compare(other) == 0; }
  bool operator<(const MultiComponent& other) const { return compare(other) < 0; }

  // The sequence of tagged components of the OMG standard.
  void encode(DataEncoder& encoder) const;
  // Replaces the list by a sequence of tagged components; on failure the list is empty and the answer FALSE. The
  // cost is proportional to the input, whatever count it claims.
  Boolean decode(DataDecoder& decoder);
  // " Components:  " and each component's printed form, the later ones indented to line up; nothing when empty.
  void print(std::ostream& out) const;

 private:
  void clear();

  std::vector<Component*> components_;
};

}  // namespace CORBA

namespace ZORV {

// A component of a tag that no decoder claims. Its raw octets are the whole encapsulation from the byte-order octet
// on, so it is written back in its own byte order, octet for octet.
class UnknownComponent : public CORBA::Component {
 public:
  // The largest body kept; a longer one fails its profile and so the whole reference.
  static constexpr CORBA::ULong max_body = 10000;

  // Raw holds length octets of data, or the single octet 0 when data is nil.
  explicit UnknownComponent(CORBA::ULong tag, const CORBA::Octet* data = nullptr, CORBA::ULong length = 0);

  void encode(CORBA::DataEncoder& encoder) const override;
  CORBA::ULong id() const override { return tag_; }
  void print(std::ostream& out) const override;
  CORBA::Component* clone() const override { return new UnknownComponent(*this); }
  CORBA::Long compare(const CORBA::Component& other) const override;

  const std::vector<CORBA::Octet>& raw() const { return raw_; }

  // Keeps a body of length octets as it stands; nil when it is longer than max_body or than the unread data.
  static UnknownComponent* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length);

 private:
  CORBA::ULong tag_;
  std::vector<CORBA::Octet> raw_;
};

}  // namespace ZORV
