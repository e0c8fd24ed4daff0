// The IDL keywords, compared without regard to case, which an identifier may not equal: IDL writes such a name with
// a leading "_". Made on first use and never destroyed; read by the compiler's one thread.
#pragma once

#include <zorv/base/immortal.h>

#include <map>
#include <string>
#include <vector>

class KeywordMap {
 public:
  static const KeywordMap& instance();

  // The keyword as registered when name equals one in any case, else the empty string; a new CORBA string, freed by
  // the caller.
  char* keyword(const char* name) const;
  // The registered spelling, or null.
  const char* find(const char* name) const;

 private:
  template <class T>
  friend class ZORV::Immortal;
  KeywordMap();
  void add_keyword(const char* keyword);

  std::map<std::string, size_t> index_;  // by the lower-cased keyword
  std::vector<std::string> keywords_;    // as registered
};
