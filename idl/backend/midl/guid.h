// Fresh GUIDs for the COM identifiers of MIDL files: random (version 4) UUIDs from the kernel's generator. Any
// thread may call it.
#pragma once

#include <string>

// A new GUID in its registry form: 8, 4, 4, 4 and 12 upper-case hex digits separated by hyphens, between braces.
std::string new_guid();
