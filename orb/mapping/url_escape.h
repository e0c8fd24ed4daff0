// The escaping of the URL forms of object references is public: the tools and services use it too.
#pragma once

#include <zorv/mapping/url_escape.h>
