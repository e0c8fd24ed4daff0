// What code written for the C++ mapping may ask about the compiler. Every supported compiler has all of it.
#pragma once

#define HAVE_EXCEPTIONS 1
#define HAVE_STD_EH 1
#define HAVE_TYPEDEF_OVERLOAD 1
