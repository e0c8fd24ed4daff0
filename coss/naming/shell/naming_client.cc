/*
 * Turns path texts into absolute names and carries out the shell's operations on the naming graph.
 * Operations that take a path go through parse_path, directly or by way of resolve_path, and it
 * uses path_ as the base of relative paths. path_ and current_ describe the same context, so cd
 * changes them together. With a non-nil ext_ the service converts between text and names;
 * otherwise the conversion is done here. CORBA exceptions pass to the caller, except those from
 * destroying a list iterator.
 */
#include "naming/shell/naming_client.h"

#include <zorv/core/orb.h>
#include <zorv/reference/inet_address.h>
#include <zorv/reference/ior.h>

#include <string_view>

namespace nmadmin {

namespace {

void append(CosNaming::Name& name, const CosNaming::Name& tail) {
  // The old length is taken before the sequence grows, as it is the index of the first new
  // component.
  const CORBA::ULong start = name.length();
  name.length(start + tail.length());
  for (CORBA::ULong i = 0; i < tail.length(); ++i) name[start + i] = tail[i];
}

// Without the extended interface a path has no escapes and no kinds: each piece between slashes is an id.
void append_pieces(CosNaming::Name& name, std::string_view text) {
  // "a/b" gives "a" in the first round and "b" in the second, which finds no slash and returns.
  // Empty pieces are kept: "a//b" gives three components, and an empty text gives one with an
  // empty id.
  for (;;) {
    const std::size_t slash = text.find('/');
    const CORBA::ULong last = name.length();
    name.length(last + 1);
    // The piece is a view with no terminating null, so it goes through a std::string before
    // string_dup; the component then owns the duplicate.
    name[last].id = CORBA::string_dup(std::string(text.substr(0, slash)).c_str());
    name[last].kind = CORBA::string_dup("");
    if (slash == std::string_view::npos) return;
    text.remove_prefix(slash + 1);
  }
}

}  // namespace

NamingClient::NamingClient(CosNaming::NamingContext_ptr root)
    : root_(CosNaming::NamingContext::_duplicate(root)),
      current_(CosNaming::NamingContext::_duplicate(root)),
      ext_(CosNaming::NamingContextExt::_narrow(root)) {}

// The special forms count only when they are the whole text. With path_ at a/b, ".." gives a; with
// one component or none it gives the empty name, which stands for the root.
CosNaming::Name NamingClient::parse_path(const std::string& text) const {
  if (text == ".") return path_;
  CosNaming::Name name;
  if (text == "..") {
    if (path_.length() >= 2) {
      name = path_;
      name.length(path_.length() - 1);
    }
    return name;
  }
  if (text == "/") return name;
  const bool absolute = text.starts_with('/');
  if (!absolute) name = path_;
  const std::string_view rest = std::string_view(text).substr(absolute ? 1 : 0);
  if (!extended()) {
    append_pieces(name, rest);
    return name;
  }
  // to_name is a call to the service, so escapes and kinds are read by its rules, and a text it
  // rejects arrives here as an InvalidName exception.
  CosNaming::Name_var parsed = ext_->to_name(std::string(rest).c_str());
  append(name, parsed.in());
  return name;
}

CORBA::Object_ptr NamingClient::resolve_path(const std::string& text) const {
  const CosNaming::Name name = parse_path(text);
  // An empty name cannot be resolved, so the root is answered without a call. It is duplicated
  // because the caller releases what it gets.
  if (name.length() == 0) return CosNaming::NamingContext::_duplicate(root_.in());
  return root_->resolve(name);
}

void NamingClient::cd(const std::string& text) {
  CORBA::Object_var object = resolve_path(text);
  CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(object.in());
  if (CORBA::is_nil(context.in())) return;
  // parse_path still reads the old path_ here, which a relative text needs. If it throws, neither
  // path_ nor current_ has changed; the assignment to current_ follows only once the new name is
  // there.
  path_ = parse_path(text);
  current_ = context._retn();
}

void NamingClient::ls(CORBA::ORB_ptr orb, const std::string* text, std::ostream& out) const {
  // Without a path the reference kept by cd is listed, and its name is not resolved again.
  if (!text) return list_context(current_.in(), out);
  CORBA::Object_var object = resolve_path(*text);
  CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(object.in());
  if (!CORBA::is_nil(context.in())) return list_context(context.in(), out);
  CORBA::String_var reference = orb->object_to_string(object.in());
  out << reference.in() << std::endl;
}

void NamingClient::list_context(CosNaming::NamingContext_ptr context, std::ostream& out) const {
  CosNaming::BindingList_var none;
  CosNaming::BindingIterator_var iterator;
  // Asking for 0 bindings leaves the list empty and has the service hand them all out through the
  // iterator. A nil iterator means there is nothing to list.
  context->list(0, none.out(), iterator.out());
  if (CORBA::is_nil(iterator.in())) return;
  CosNaming::Binding_var binding;
  while (iterator->next_one(binding.out())) {
    out << "\t";
    if (extended()) {
      CORBA::String_var text = ext_->to_string(binding->binding_name);
      out << text.in();
    } else {
      for (CORBA::ULong i = 0; i < binding->binding_name.length(); ++i) {
        out << binding->binding_name[i].id.in() << " ";
      }
    }
    out << "\n";
  }
  out.flush();
  // The iterator holds a copy of the whole context in the service until it is destroyed.
  try {
    iterator->destroy();
  } catch (const CORBA::Exception&) {
  }
}

void NamingClient::mkdir(const std::string& text) const {
  // The service answers with a reference to the new context; the variable is there to release it.
  CosNaming::NamingContext_var created = root_->bind_new_context(parse_path(text));
}

// Only the binding goes; the object or context it named is not destroyed.
void NamingClient::rm(const std::string& text) const { root_->unbind(parse_path(text)); }

void NamingClient::bind(const std::string& text, CORBA::Object_ptr object) const {
  root_->bind(parse_path(text), object);
}

void NamingClient::bind_context(const std::string& text, CosNaming::NamingContext_ptr context) const {
  root_->bind_context(parse_path(text), context);
}

std::string NamingClient::cat(CORBA::ORB_ptr orb, const std::string* text) const {
  CORBA::Object_var object =
      text ? resolve_path(*text) : CORBA::Object::_duplicate(static_cast<CORBA::Object_ptr>(current_.in()));
  CORBA::String_var reference = orb->object_to_string(object.in());
  return reference.in();
}

bool NamingClient::url(const std::string& text, std::ostream& out, std::ostream& err) const {
  if (!extended()) {
    err << "we aren't talking to an Interoperable Naming Service" << std::endl;
    return false;
  }
  const CORBA::IOR* ior = root_->_ior();
  // A missing IOR and an address of another kind both end as null here, and so share one message.
  const auto* address =
      dynamic_cast<const ZORV::InetAddress*>(ior ? ior->addr(CORBA::IORProfile::TAG_INTERNET_IOP) : nullptr);
  if (!address) {
    err << "we aren't talking to the INS using IIOP" << std::endl;
    return false;
  }
  // The empty protocol before the first colon stands for IIOP: host h and port 2809 give
  // ":h:2809".
  const std::string at = ":" + address->host() + ":" + std::to_string(address->port());
  CORBA::String_var name = ext_->to_string(parse_path(text));
  CORBA::String_var url = ext_->to_url(at.c_str(), name.in());
  out << url.in() << std::endl;
  return true;
}

std::string NamingClient::pwd() const {
  std::string text = "/";
  if (extended()) {
    CORBA::String_var name = ext_->to_string(path_);
    return text + name.in();
  }
  // Components a and b give "/a/b"; kinds are not written in this form.
  for (CORBA::ULong i = 0; i < path_.length(); ++i) {
    if (i > 0) text += "/";
    text += path_[i].id.in();
  }
  return text;
}

// A component a of kind x followed by b without a kind is written "a.xb".
void print_name(std::ostream& out, const CosNaming::Name& name) {
  for (CORBA::ULong i = 0; i < name.length(); ++i) {
    out << name[i].id.in();
    if (*name[i].kind.in()) out << "." << name[i].kind.in();
  }
}

}  // namespace nmadmin
