// CORBA::Context, the context object of the dynamic invocation interface: named string properties in a tree of
// contexts, in which a child sees its ancestors' properties unless it sets its own of the same name. An operation
// declared with a context clause sends the properties its patterns select with each request.
//
// A context is counted (CORBA::release frees it). A parent holds a reference to each child it created; a child does
// not hold its parent, and when the parent goes first the child becomes a root. A context is not synchronised: one
// thread at a time, and a tree belongs to one thread.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/fwd.h>
#include <zorv/mapping/object_var.h>
#include <zorv/mapping/serverless.h>
#include <zorv/types/any.h>
#include <zorv/types/dii.h>

#include <string>
#include <string_view>
#include <vector>

namespace CORBA {

using Context_var = ObjVar<Context>;
using Context_out = ObjOut<Context>;

class Context : public ServerlessObject {
 public:
  // A root when parent is nil. The parent is not counted.
  explicit Context(const char* name, Context_ptr parent = nullptr);
  // A root without a name, filled from the decoder; CORBA::MARSHAL (0, COMPLETED_NO) for malformed data.
  explicit Context(DataDecoder& decoder);
  ~Context() override;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static Context_ptr _duplicate(Context_ptr context);
  static Context_ptr _nil() { return nullptr; }

  const char* context_name() const;
  // The parent without a new reference; nil for a root.
  Context_ptr parent() const;
  // A new context with this one as its parent; this context keeps a reference of its own to it.
  void create_child(const char* name, Context_out child);

  // Sets the property name to a copy of value, which must hold a string (an alias of one will do); CORBA::BAD_PARAM
  // otherwise, and for a null name.
  void set_one_value(const char* name, const Any& value);
  // Removes this context's own properties whose names match pattern (see below); CORBA::BAD_PARAM for a null or
  // empty pattern, CORBA::BAD_CONTEXT when none matched.
  void delete_values(const char* pattern);
  // set_one_value for each item of values, in order.
  void set_values(NVList_ptr values);

  // Restricts get_values to this context's own properties.
  static constexpr Flags CTX_RESTRICT_SCOPE = 2;

  // A new list of the properties that match pattern (or one of patterns), taken from this context and, unless flags
  // restrict the scope, its ancestors, a closer context's value overriding an ancestor's. A start scope that is
  // neither null nor empty starts the search at the nearest context of that name, this one or an ancestor;
  // CORBA::BAD_CONTEXT when there is none. CORBA::BAD_PARAM for a null or empty single pattern.
  void get_values(const char* start_scope, Flags flags, const char* pattern, NVList_out values);
  void get_values(const char* start_scope, Flags flags, ContextList_ptr patterns, NVList_out values);

  // Writes the properties that the patterns select, as the sequence of name and value strings that requests carry:
  // the ancestors' first, each overridden by a closer context's property of the same name. No patterns select all.
  // A pattern that ends in '*' matches every name that starts with the rest of it; any other matches one name.
  Boolean encode(DataEncoder& encoder, const std::vector<std::string>& patterns = {}) const;
  // The same with the patterns of an operation's context clause; a nil list selects all.
  Boolean encode(DataEncoder& encoder, ContextList_ptr patterns) const;
  // Replaces this context's own properties by those read, in their order, a later pair replacing an earlier one of
  // the same name. FALSE for malformed data; what was read before stays.
  Boolean decode(DataDecoder& decoder);

 private:
  struct Property {
    std::string name;
    Any value;
    ULong flags = 0;
  };
  using Properties = std::vector<Property>;

  // This context's and its ancestors' properties that match one of the patterns, the ancestors' first; a closer
  // context's property takes the place of an ancestor's of the same name.
  std::vector<const Property*> select(const std::vector<std::string>& patterns) const;
  // The same among this context's own properties only.
  std::vector<const Property*> select_own(const std::vector<std::string>& patterns) const;
  void add_own(const std::vector<std::string>& patterns, std::vector<const Property*>& selected) const;
  void set(std::string_view name, const Any& value);

  static bool match(std::string_view name, std::string_view pattern);

  Context* parent_;
  std::vector<Context_var> children_;
  Properties properties_;
  std::string name_;
};

inline void release(Context_ptr context) { ::ZORV::release_counted(context); }
inline Boolean is_nil(Context_ptr context) { return context == nullptr; }

}  // namespace CORBA
