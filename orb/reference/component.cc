/*
 * Decodes, keeps and writes tagged components. Component::decode opens the encapsulation of one
 * component, and decode_body gives it to the first registered decoder that claims the tag, or else
 * to UnknownComponent, which keeps the octets as they are so that they can be written out again.
 * MultiComponent owns a list sorted by the components' own order; add_component and decode both
 * keep that order, and compare relies on it. The decoder list is shared between threads behind a
 * read-write lock.
 */
#include <zorv/base/immortal.h>
#include <zorv/cdr/buffer.h>
#include <zorv/cdr/codec.h>
#include <zorv/reference/address.h>
#include <zorv/reference/component.h>
#include <zorv/reference/ior.h>
#include <zorv/thread/lock.h>

#include <algorithm>
#include <ostream>

#include "reference/encapsulation.h"
#include "reference/print_octets.h"

namespace {

// Decoding holds the lock for reading, so a decoder that unregisters waits until nobody is inside it.
struct ComponentRegistry {
  ZORVMT::RWLock lock;
  std::vector<CORBA::ComponentDecoder*> decoders;
};

ComponentRegistry& registry() {
  static ZORV::Immortal<ComponentRegistry> instance;
  return *instance;
}

}  // namespace

namespace CORBA {

Component* Component::decode(DataDecoder& decoder) {
  ULong tag;
  if (!decoder.get_ulong(tag)) return nullptr;
  ZORV::Encapsulation encapsulation;
  if (!encapsulation.open(decoder)) return nullptr;
  // The length leaves out the byte-order octet, which open has already consumed. The outer decoder
  // stands after the whole component by now, so octets left unread in the body do not shift the
  // next component.
  return decode_body(*encapsulation.decoder, tag, encapsulation.length);
}

Component* Component::decode_body(DataDecoder& decoder, ULong tag, ULong length) {
  {
    ComponentRegistry& r = registry();
    ZORVMT::AutoRDLock lock(r.lock);
    for (const ComponentDecoder* d : r.decoders) {
      // A null from the claiming decoder is final; only a tag that nobody claims reaches
      // UnknownComponent.
      if (d->has_id(tag)) return d->decode(decoder, tag, length);
    }
  }
  return ZORV::UnknownComponent::decode(decoder, tag, length);
}

void Component::register_decoder(ComponentDecoder* decoder) {
  ComponentRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  r.decoders.push_back(decoder);
}

void Component::unregister_decoder(ComponentDecoder* decoder) {
  ComponentRegistry& r = registry();
  ZORVMT::AutoWRLock lock(r.lock);
  std::erase(r.decoders, decoder);
}

ComponentDecoder::ComponentDecoder() { Component::register_decoder(this); }

ComponentDecoder::~ComponentDecoder() { Component::unregister_decoder(this); }

MultiComponent::MultiComponent(const MultiComponent& other) {
  components_.reserve(other.components_.size());
  for (const Component* c : other.components_) components_.push_back(c->clone());
}

MultiComponent& MultiComponent::operator=(const MultiComponent& other) {
  if (this != &other) {
    // The clones are made before anything here changes; after the swap the old components are
    // deleted along with copy.
    MultiComponent copy(other);
    std::swap(components_, copy.components_);
  }
  return *this;
}

MultiComponent::~MultiComponent() { clear(); }

void MultiComponent::clear() {
  for (Component* c : components_) delete c;
  components_.clear();
}

// Takes ownership. Among equal components the new one goes last, so they keep the order in which
// they were added.
void MultiComponent::add_component(Component* c) {
  const auto place = std::upper_bound(components_.begin(), components_.end(), c,
                                      [](const Component* a, const Component* b) { return *a < *b; });
  components_.insert(place, c);
}

// Hands the component back to the caller without deleting it; a pointer that is not in the list
// changes nothing.
void MultiComponent::del_component(Component* c) {
  const auto found = std::find(components_.begin(), components_.end(), c);
  if (found != components_.end()) components_.erase(found);
}

Component* MultiComponent::component(ULong tag) const {
  const auto found =
      std::find_if(components_.begin(), components_.end(), [tag](const Component* c) { return c->id() == tag; });
  return found == components_.end() ? nullptr : *found;
}

Long MultiComponent::compare(const MultiComponent& other) const {
  const std::size_t common = std::min(components_.size(), other.components_.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (const Long order = components_[i]->compare(*other.components_[i])) return order;
  }
  // The shorter list comes first when it agrees to its end: two components against three give -1.
  return static_cast<Long>(components_.size()) - static_cast<Long>(other.components_.size());
}

void MultiComponent::encode(DataEncoder& encoder) const {
  encoder.put_ulong(size());
  for (const Component* c : components_) {
    encoder.put_ulong(c->id());
    DataEncoder::EncapsState state;
    encoder.encaps_begin(state);
    c->encode(encoder);
    encoder.encaps_end(state);
  }
}

// A failure leaves the list empty: the old components are deleted at once, and the new ones
// collect in read until the last has been decoded. With 20 unread octets a count above 2 is
// refused before the loop starts.
Boolean MultiComponent::decode(DataDecoder& decoder) {
  clear();
  ULong count;
  // Each component takes at least its tag and its length.
  if (!decoder.get_ulong(count) || count > decoder.buffer()->length() / 8) return FALSE;
  std::vector<Component*> read;
  for (ULong i = 0; i < count; ++i) {
    Component* c = Component::decode(decoder);
    if (!c) {
      for (Component* done : read) delete done;
      return FALSE;
    }
    read.push_back(c);
  }
  // One sort of the whole list, in the order add_component keeps.
  std::stable_sort(read.begin(), read.end(), [](const Component* a, const Component* b) { return *a < *b; });
  components_ = std::move(read);
  return TRUE;
}

void MultiComponent::print(std::ostream& out) const {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    out << (i == 0 ? " Components:  " : "              ");
    components_[i]->print(out);
  }
}

}  // namespace CORBA

namespace ZORV {

UnknownComponent::UnknownComponent(CORBA::ULong tag, const CORBA::Octet* data, CORBA::ULong length) : tag_(tag) {
  if (data) {
    raw_.assign(data, data + length);
  } else {
    // raw_ starts with the byte-order octet, which encode relies on; without data a lone 0 stands
    // for an empty body.
    raw_.push_back(0);
  }
}

void UnknownComponent::encode(CORBA::DataEncoder& encoder) const {
  // encaps_begin has already written a byte-order octet for the encoder's order. The kept body is
  // still in the order it arrived in, so its own first octet must replace that one; otherwise a
  // little-endian body could be labelled big-endian.
  encoder.buffer()->wseek_rel(-1);
  encoder.buffer()->put(raw_.data(), static_cast<CORBA::ULong>(raw_.size()));
}

CORBA::Long UnknownComponent::compare(const CORBA::Component& other) const {
  if (tag_ != other.id()) return CORBA::IORProfile::tag_order(tag_, other.id());
  const auto* unknown = dynamic_cast<const UnknownComponent*>(&other);
  if (!unknown) return -1;
  // The byte-order octet takes part, so the same values in different byte orders compare unequal.
  return zorv_vec_compare(raw_, unknown->raw_);
}

void UnknownComponent::print(std::ostream& out) const {
  out << "Unknown Component\n";
  out << "              Tag Id:  " << tag_ << "\n";
  out << "                 Tag:  ";
  print_octet_rows(out, raw_.data(), raw_.size(), 8, 23);
}

UnknownComponent* UnknownComponent::decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) {
  std::vector<CORBA::Octet> raw;
  if (!take_raw_encapsulation(decoder, length, max_body, raw)) return nullptr;
  auto* component = new UnknownComponent(tag);
  component->raw_ = std::move(raw);
  return component;
}

}  // namespace ZORV
