// The initialisation hooks of the library's own areas (the code sets', the POA's), made in the order of their slots
// before the first initialisation hook of the older interceptor interface is made or run: each is listed ahead of
// those made before it, so the POA's runs before the code sets', and the program's before both. An area registers the
// function that makes its hook from its static initialiser; the slots are constant-initialised, so the order in which
// areas are loaded plays no part. Any thread may register; the makers run once, in the thread that starts the ORB.
#pragma once

namespace ZORV {

enum class BuiltinInitHook { Codesets, POA, Count };

void register_builtin_init_hook(BuiltinInitHook slot, void (*make)());
// Runs the registered makers, once per process, in slot order.
void make_builtin_init_hooks();

}  // namespace ZORV
