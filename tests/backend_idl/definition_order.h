// Whether IDL that the back end wrote uses each struct and union only where IDL allows: after its definition, or
// before it only as the element of a sequence (or through a typedef of such a sequence) inside a struct or union that
// the incomplete type itself holds, directly or through other types. The back end writes every type by its absolute
// name, so a name in the text is the name of a definition without a scope to resolve it in.
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace idltest {

class DefinitionOrder {
 public:
  // The faults of text, one line each: the type used, where, and what is missing.
  static std::vector<std::string> faults(const std::string& text) {
    DefinitionOrder order(text);
    order.walk(true);
    order.walk(false);
    return order.faults_;
  }

 private:
  explicit DefinitionOrder(const std::string& text) : tokens_(tokenize(text)) {}

  // Names joined by "::" as one token without a leading "::", single characters of punctuation; comments,
  // literals and preprocessor lines left out.
  static std::vector<std::string> tokenize(const std::string& text) {
    std::vector<std::string> tokens;
    for (size_t i = 0; i < text.size();) {
      const char c = text[i];
      if (c == '#' || text.compare(i, 2, "//") == 0) {
        i = text.find('\n', i);
      } else if (text.compare(i, 2, "/*") == 0) {
        i = text.find("*/", i);
        if (i != std::string::npos) i += 2;
      } else if (c == '"' || c == '\'') {
        size_t end = i + 1;
        while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
        i = end + 1;
      } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || text.compare(i, 2, "::") == 0) {
        size_t end = i;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' ||
                                     text.compare(end, 2, "::") == 0))
          end += text.compare(end, 2, "::") == 0 ? 2 : 1;
        std::string name = text.substr(i, end - i);
        tokens.push_back(name.starts_with("::") ? name.substr(2) : name);
        i = end;
      } else {
        if (!std::isspace(static_cast<unsigned char>(c))) tokens.emplace_back(1, c);
        ++i;
      }
      if (i == std::string::npos) break;
    }
    return tokens;
  }

  struct Scope {
    std::string kind, name;  // the keyword and the absolute name; both empty for a brace of no definition
  };

  std::string scoped(const std::string& name) const {
    std::string result;
    for (const Scope& s : scopes_)
      if (!s.name.empty()) result = s.name;
    return result.empty() ? name : result + "::" + name;
  }

  bool is_struct_like(const std::string& kind) const { return kind == "struct" || kind == "union"; }

  // The definitions that name, a struct, union or typedef, holds: those named in its body, then theirs.
  std::set<std::string> held_by(const std::string& name) const {
    std::set<std::string> held;
    std::vector<std::string> pending{name};
    while (!pending.empty()) {
      const std::string next = pending.back();
      pending.pop_back();
      const auto found = uses_.find(next);
      if (found == uses_.end()) continue;
      for (const std::string& used : found->second)
        if (held.insert(used).second) pending.push_back(used);
    }
    return held;
  }

  // The incomplete struct or union that a use of name needs, if any.
  std::string incomplete(const std::string& name) const {
    if (struct_like_.count(name) && !defined_.count(name)) return name;
    const auto alias = incomplete_aliases_.find(name);
    return alias != incomplete_aliases_.end() && !defined_.count(alias->second) ? alias->second : std::string();
  }

  // The first pass only learns what each struct, union and typedef names; the second judges each use.
  void walk(bool learning) {
    static const std::set<std::string> definers{"module", "interface", "valuetype", "struct",
                                                "union",  "exception", "enum"};
    scopes_.clear();
    std::string pending_kind, pending_name, typedef_name;
    bool in_typedef = false;
    std::vector<std::string> typedef_uses;
    for (size_t i = 0; i < tokens_.size(); ++i) {
      const std::string& t = tokens_[i];
      if (definers.count(t) && i + 1 < tokens_.size()) {
        pending_kind = t;
        pending_name = scoped(tokens_[++i]);
        if (is_struct_like(t)) struct_like_.insert(pending_name);
        continue;
      }
      if (t == "typedef") {
        in_typedef = true;
        typedef_uses.clear();
        continue;
      }
      if (t == "{") {
        scopes_.push_back({pending_kind, pending_name});
        pending_kind.clear();
        pending_name.clear();
        continue;
      }
      if (t == "}") {
        if (!scopes_.empty()) {
          if (is_struct_like(scopes_.back().kind) && !learning) defined_.insert(scopes_.back().name);
          scopes_.pop_back();
        }
        continue;
      }
      if (t == ";") {
        if (in_typedef && !typedef_name.empty()) {
          const std::string alias = scoped(typedef_name);
          for (const std::string& used : typedef_uses) {
            if (learning) uses_[alias].insert(used);
            if (!learning && !incomplete(used).empty()) incomplete_aliases_[alias] = incomplete(used);
          }
        }
        in_typedef = false;
        typedef_name.clear();
        pending_kind.clear();
        pending_name.clear();
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(t[0])) && t[0] != '_') continue;
      if (in_typedef) typedef_name = t;
      use(t, i, learning, in_typedef, typedef_uses);
    }
  }

  void use(const std::string& name, size_t at, bool learning, bool in_typedef, std::vector<std::string>& typedef_uses) {
    if (in_typedef) typedef_uses.push_back(name);
    std::string owner;
    for (const Scope& s : scopes_)
      if (is_struct_like(s.kind) || s.kind == "exception") owner = s.name;
    if (learning) {
      if (!owner.empty()) uses_[owner].insert(name);
      return;
    }
    const std::string needed = incomplete(name);
    if (needed.empty()) return;
    const bool as_element = at >= 2 && tokens_[at - 1] == "<" && tokens_[at - 2] == "sequence";
    if (needed == name && !as_element) return fault(name, "not as a sequence element", needed);
    if (in_typedef) return;  // a typedef of the sequence, judged where it is used
    std::string innermost;
    for (const Scope& s : scopes_)
      if (is_struct_like(s.kind)) innermost = s.name;
    const bool in_recursion = !innermost.empty() && (innermost == needed || held_by(needed).count(innermost));
    if (!in_recursion) fault(name, "outside its recursion", needed);
  }

  void fault(const std::string& name, const char* how, const std::string& needed) {
    std::string where = "file scope";
    for (const Scope& s : scopes_)
      if (!s.name.empty()) where = s.name;
    faults_.push_back(name + " used in " + where + " " + how + " before " + needed + " is defined");
  }

  std::vector<std::string> tokens_;
  std::vector<Scope> scopes_;
  std::set<std::string> struct_like_, defined_;
  std::map<std::string, std::set<std::string>> uses_;
  std::map<std::string, std::string> incomplete_aliases_;
  std::vector<std::string> faults_;
};

}  // namespace idltest
