// The strings of the C++ mapping: NUL-terminated arrays whose memory belongs to the mapping. Everything that hands a
// string across an interface allocates and frees it through these functions. A null pointer means no string.
//
// String_var and WString_var own the string they hold; String_out and WString_out bind an out argument to the
// caller's slot. None of them locks anything; a holder belongs to one thread at a time.
#pragma once

#include <zorv/base/types.h>

#include <utility>

namespace CORBA {

// Room for a string of len characters, the first of them NUL.
char* string_alloc(ULong len);
char* string_dup(const char* s);
// The first len characters of s, or fewer where s ends earlier; always terminated at position len.
char* string_ndup(const char* s, ULong len);
// Frees s; null and the shared empty string are ignored.
void string_free(char* s);

WChar* wstring_alloc(ULong len);
WChar* wstring_dup(const WChar* s);
WChar* wstring_ndup(const WChar* s, ULong len);
void wstring_free(WChar* s);

}  // namespace CORBA

namespace ZORV {

// The empty string that every default String_var holds, so that making or copying one allocates nothing. Nobody
// owns it and string_free leaves it alone; it is never written.
extern char shared_empty_string[1];

// A new string of the len characters at s, which need not be terminated, and a terminator: string_dup for a caller
// that knows the length already, as a decoder does.
char* string_copy(const char* s, CORBA::ULong len);

}  // namespace ZORV

namespace CORBA {

class String_var {
 public:
  String_var() : s_(ZORV::shared_empty_string) {}
  String_var(char* s) : s_(s) {}
  String_var(const char* s) : s_(string_dup(s)) {}
  String_var(const String_var& other) : s_(copy(other.s_)) {}
  // Moving hands the string over without copying it, so that a growing sequence of structs moves their strings;
  // the source is left holding the shared empty string.
  String_var(String_var&& other) noexcept : s_(std::exchange(other.s_, ZORV::shared_empty_string)) {}
  ~String_var() { string_free(s_); }

  // The new string is stored before the old one is freed, as every holder of the mapping does.
  String_var& operator=(char* s) {
    string_free(std::exchange(s_, s));
    return *this;
  }
  String_var& operator=(const char* s) { return *this = string_dup(s); }
  String_var& operator=(const String_var& other) {
    if (this != &other) *this = copy(other.s_);
    return *this;
  }
  String_var& operator=(String_var&& other) noexcept {
    if (this != &other) *this = std::exchange(other.s_, ZORV::shared_empty_string);
    return *this;
  }

  // Null equals null; otherwise the contents decide.
  Boolean operator==(const String_var& other) const;

  operator char*() { return s_; }
  operator const char*() const { return s_; }
  char& operator[](ULong index) { return s_[index]; }
  char operator[](ULong index) const { return s_[index]; }

  const char* in() const { return s_; }
  // The callee may free or replace what it finds, so the shared empty string is first replaced by one of its own.
  char*& inout() {
    if (s_ == ZORV::shared_empty_string) s_ = string_dup("");
    return s_;
  }
  char*& out() {
    *this = static_cast<char*>(nullptr);
    return s_;
  }
  // Always a string the caller may free; the holder is left null.
  char* _retn() {
    char* s = s_ == ZORV::shared_empty_string ? string_dup("") : s_;
    s_ = nullptr;
    return s;
  }
  // As out(), for a decoder; the shared empty string of a fresh holder is dropped without a call.
  char*& _for_demarshal() {
    if (char* held = std::exchange(s_, nullptr); held != ZORV::shared_empty_string) string_free(held);
    return s_;
  }

 private:
  static char* copy(char* s) { return s == ZORV::shared_empty_string ? s : string_dup(s); }

  char* s_;
};

class WString_var {
 public:
  WString_var() : s_(wstring_dup(L"")) {}
  WString_var(WChar* s) : s_(s) {}
  WString_var(const WChar* s) : s_(wstring_dup(s)) {}
  WString_var(const WString_var& other) : s_(wstring_dup(other.s_)) {}
  ~WString_var() { wstring_free(s_); }

  WString_var& operator=(WChar* s) {
    wstring_free(std::exchange(s_, s));
    return *this;
  }
  WString_var& operator=(const WChar* s) { return *this = wstring_dup(s); }
  WString_var& operator=(const WString_var& other) {
    if (this != &other) *this = wstring_dup(other.s_);
    return *this;
  }

  Boolean operator==(const WString_var& other) const;

  operator WChar*() { return s_; }
  operator const WChar*() const { return s_; }
  WChar& operator[](ULong index) { return s_[index]; }
  WChar operator[](ULong index) const { return s_[index]; }

  const WChar* in() const { return s_; }
  WChar*& inout() { return s_; }
  WChar*& out() {
    *this = static_cast<WChar*>(nullptr);
    return s_;
  }
  WChar* _retn() {
    WChar* s = s_;
    s_ = nullptr;
    return s;
  }
  WChar*& _for_demarshal() { return out(); }

 private:
  WChar* s_;
};

// Binds an out argument to the caller's slot. Binding empties the slot: a plain pointer is only set to null, a
// holder frees its string first.
class String_out {
 public:
  String_out(char*& slot) : slot_(slot) { slot_ = nullptr; }
  String_out(String_var& var) : slot_(var.out()) {}
  String_out(const String_out& other) = default;

  // Moves the pointer in other's slot into this one; the string is not copied.
  String_out& operator=(const String_out& other) {
    slot_ = other.slot_;
    return *this;
  }
  String_out& operator=(char* s) {
    slot_ = s;
    return *this;
  }
  String_out& operator=(const char* s) { return *this = string_dup(s); }

  operator char*&() { return slot_; }
  char*& ptr() { return slot_; }

 private:
  char*& slot_;
};

class WString_out {
 public:
  WString_out(WChar*& slot) : slot_(slot) { slot_ = nullptr; }
  WString_out(WString_var& var) : slot_(var.out()) {}
  WString_out(const WString_out& other) = default;

  WString_out& operator=(const WString_out& other) {
    slot_ = other.slot_;
    return *this;
  }
  WString_out& operator=(WChar* s) {
    slot_ = s;
    return *this;
  }
  WString_out& operator=(const WChar* s) { return *this = wstring_dup(s); }

  operator WChar*&() { return slot_; }
  WChar*& ptr() { return slot_; }

 private:
  WChar*& slot_;
};

}  // namespace CORBA
