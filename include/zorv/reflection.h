// What code generated with --reflection needs: the Reflection module, whose IFRProvider skeleton the generated
// skeletons derive from, and what those skeletons decode their interface's description with (the process's ORB, its
// codec factory and the description's TypeCode).
#pragma once

#include <zorv/core/orb.h>
#include <zorv/generated/ir.h>
#include <zorv/generated/reflection.h>
#include <zorv/intercept/portable_interceptor.h>
