/*
 * Looks names up among the IDL keywords, ignoring case. The constructor registers the words once;
 * a lookup lower-cases its argument the same way, finds the index stored under that key and
 * returns the spelling as registered.
 */
#include "syntax/keyword_map.h"

#include <zorv/base/immortal.h>
#include <zorv/mapping/string.h>

#include <cctype>

namespace {

std::string lower(const char* text) {
  std::string s(text);
  // Passing a negative char to tolower would be undefined, hence the cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const KeywordMap& KeywordMap::instance() {
  static ZORV::Immortal<KeywordMap> map;
  return *map;
}

KeywordMap::KeywordMap() {
  // The words of OMG IDL and its component model; an identifier may equal none of them in any case.
  for (const char* keyword :
       {"abstract",  "any",        "attribute", "boolean",   "case",      "char",      "const",      "context",
        "custom",    "default",    "double",    "exception", "enum",      "factory",   "FALSE",      "fixed",
        "float",     "in",         "inout",     "interface", "local",     "long",      "module",     "native",
        "Object",    "octet",      "oneway",    "out",       "private",   "public",    "raises",     "readonly",
        "sequence",  "short",      "string",    "struct",    "supports",  "switch",    "TRUE",       "truncatable",
        "typedef",   "unsigned",   "union",     "ValueBase", "valuetype", "void",      "wchar",      "wstring",
        "component", "consumes",   "emits",     "eventtype", "finder",    "getraises", "home",       "import",
        "multiple",  "primaryKey", "provides",  "publishes", "setraises", "typeid",    "typeprefix", "uses"}) {
    add_keyword(keyword);
  }
}

void KeywordMap::add_keyword(const char* keyword) {
  // The size before the push is the slot the keyword is about to take, so these two lines must
  // keep their order. "FALSE" is keyed as "false" but found as "FALSE".
  index_.emplace(lower(keyword), keywords_.size());
  keywords_.emplace_back(keyword);
}

// The pointer leads into keywords_, which stays put once the constructor is done. name must not be
// null.
const char* KeywordMap::find(const char* name) const {
  auto it = index_.find(lower(name));
  return it == index_.end() ? nullptr : keywords_[it->second].c_str();
}

char* KeywordMap::keyword(const char* name) const {
  const char* found = find(name);
  return CORBA::string_dup(found ? found : "");
}
