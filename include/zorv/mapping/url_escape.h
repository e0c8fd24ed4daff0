// The escaping of octets in the URL forms of object references. Both functions answer a string of the mapping,
// which the caller frees with CORBA::string_free.
#pragma once

#include <zorv/base/types.h>

// The octets with every one but letters, digits and !$&'()*+,-./:;=?@~ written as "%" and two lower-case hex digits.
char* zorv_url_encode(const CORBA::Octet* data, CORBA::ULong len);

// The octets that s stands for, each "%" and two hex digits (of either case) replaced by its octet; len receives
// their number. A zero follows them but is not counted, and there may be zeros among them. Null when a "%" is not
// followed by two hex digits.
char* zorv_url_decode(const char* s, CORBA::ULong& len);
