// The code set options and what they set up while the ORB starts: the six special code sets of CORBA::Codeset, the
// two switches, and the multiple-components profile that carries the code sets component into every reference the
// ORB makes.
//
//   -ORBNativeCS pattern                native char code set, "*8859-1*" by default
//   -ORBNativeWCS pattern               native wide char code set, "*UTF-16*" by default
//   -ORBNoCodeSets                      no negotiation: no component, no context, no coder
//   -ORBCodeSetsInIIOPProfile           the component also goes into the IIOP profiles
//   -ORBNoCodeSetsInMultiCompProfile    no multiple-components profile in the reference template
//
// A pattern is matched against the registry's descriptions; the first row that matches is taken. An unknown pattern
// or a malformed option makes the ORB's start fail with CORBA::INITIALIZE, and the code sets of an earlier start stay
// as they were.
#include <zorv/base/debug_lock.h>
#include <zorv/base/immortal.h>
#include <zorv/base/logger.h>
#include <zorv/base/option_parser.h>
#include <zorv/codeset/codeset.h>
#include <zorv/core/interceptor.h>
#include <zorv/core/orb.h>
#include <zorv/reference/profiles.h>
#include <zorv/thread/lock.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/builtin_init_hooks.h"
#include "giop/codeset_component.h"

namespace {

using CORBA::Codeset;

constexpr const char* native_cs_option = "-ORBNativeCS";
constexpr const char* native_wcs_option = "-ORBNativeWCS";
constexpr const char* no_codesets_option = "-ORBNoCodeSets";
constexpr const char* in_iiop_option = "-ORBCodeSetsInIIOPProfile";
constexpr const char* no_multi_comp_option = "-ORBNoCodeSetsInMultiCompProfile";

struct CodesetOptions {
  std::string native_cs = "*8859-1*";
  std::string native_wcs = "*UTF-16*";
  bool disabled = false;
  bool in_iiop_profile = false;
  bool in_multi_comp_profile = true;
};

// The special code sets in the order they are made, with the line that an unknown pattern logs.
struct SpecialRule {
  Codeset::SpecialCS slot;
  const char* error;
};
constexpr SpecialRule special_rules[] = {
    {Codeset::NativeCS, "Error: unknown native char code set: "},
    {Codeset::NativeWCS, "Error: unknown native wide char code set: "},
    {Codeset::DefaultCS, "Error: unknown default char code set: "},
    {Codeset::DefaultWCS, "Error: unknown default wide char code set: "},
    {Codeset::FallbackCS, "Error: unknown fallback char code set: "},
    {Codeset::FallbackWCS, "Error: unknown fallback wide char code set: "},
};

std::string pattern_of(Codeset::SpecialCS slot, const CodesetOptions& options) {
  switch (slot) {
    case Codeset::NativeCS:
      return options.native_cs;
    case Codeset::NativeWCS:
      return options.native_wcs;
    case Codeset::DefaultCS:
      return "*8859-1*";
    case Codeset::FallbackCS:
      return "*UTF-8*";
    default:
      return "*UTF-16*";
  }
}

// The configuration file first, then the command line; a later value wins.
bool read_options(const char* rcfile, int& argc, char** argv, CodesetOptions& options) {
  ZORVGetOpt parser({{native_cs_option, "arg-expected"},
                     {native_wcs_option, "arg-expected"},
                     {no_codesets_option, ""},
                     {in_iiop_option, ""},
                     {no_multi_comp_option, ""}});
  if (rcfile != nullptr && *rcfile != '\0' && !parser.parse(std::string(rcfile), true)) return false;
  if (!parser.parse_options(argc, argv)) return false;
  for (const auto& [name, value] : parser.opts()) {
    if (name == native_cs_option) {
      options.native_cs = value;
    } else if (name == native_wcs_option) {
      options.native_wcs = value;
    } else if (name == no_codesets_option) {
      options.disabled = true;
    } else if (name == in_iiop_option) {
      options.in_iiop_profile = true;
    } else {
      options.in_multi_comp_profile = false;
    }
  }
  return true;
}

void log_error(const char* line, const std::string& pattern) {
  if (!ZORV::Logger::IsLogged(ZORV::Logger::Error)) return;
  ZORVMT::AutoDebugLock lock;
  ZORV::Logger::Stream(ZORV::Logger::Error) << line << pattern << std::endl;
}

// The special code sets that a later start replaced. A thread may still use one, so they are kept, each once: a
// start that sets the code set a slot already holds keeps the one there.
struct Retired {
  ZORVMT::Mutex lock;  // guards sets
  std::vector<Codeset*> sets;
};

Retired& retired() {
  static ZORV::Immortal<Retired> instance;
  return *instance;
}

void replace_special(Codeset::SpecialCS slot, std::unique_ptr<Codeset> made) {
  Codeset* old = Codeset::special_cs(slot);
  if (old != nullptr && old->id() == made->id()) return;
  Codeset::set_special_cs(slot, made.release());
  if (old == nullptr) return;
  Retired& r = retired();
  ZORVMT::AutoLock lock(r.lock);
  r.sets.push_back(old);
}

// Reads the code set options during CORBA::ORB_init and sets up what they say. Made before the ORB first runs its
// initialisation hooks and never destroyed; runs in the thread that starts the ORB.
class CodesetInit : public Interceptor::InitInterceptor {
 public:
  CodesetInit() : InitInterceptor(0) {}

  Interceptor::Status initialize(CORBA::ORB_ptr orb, const char*, int& argc, char** argv) override {
    CodesetOptions options;
    // The parser has reported what it found wrong.
    if (!read_options(orb ? orb->rcfile() : nullptr, argc, argv, options)) return Interceptor::STATUS_ABORT;

    // Every code set is found before any slot changes, so that a failed start leaves the earlier ones in use.
    std::array<std::unique_ptr<Codeset>, Codeset::_SpecialMax> made;
    for (const SpecialRule& rule : special_rules) {
      const std::string pattern = pattern_of(rule.slot, options);
      made[rule.slot].reset(Codeset::create(pattern.c_str()));
      if (!made[rule.slot]) {
        log_error(rule.error, pattern);
        return Interceptor::STATUS_ABORT;
      }
    }
    Codeset::disable(options.disabled);
    Codeset::enable_in_iiop_profile(options.in_iiop_profile);
    for (const SpecialRule& rule : special_rules) replace_special(rule.slot, std::move(made[rule.slot]));

    if (orb && !options.disabled && options.in_multi_comp_profile) {
      CORBA::MultiComponent components;
      components.add_component(new ZORV::CodesetComponent(ZORV::special_codeset_id(Codeset::NativeCS),
                                                          ZORV::special_codeset_id(Codeset::NativeWCS), {}, {}));
      orb->ior_template()->add_profile(new ZORV::MultiCompProfile(components));
    }
    return Interceptor::STATUS_CONTINUE;
  }
};

void make_codeset_init() { static ZORV::Immortal<CodesetInit> instance; }

[[maybe_unused]] const bool registered =
    (ZORV::register_builtin_init_hook(ZORV::BuiltinInitHook::Codesets, &make_codeset_init), true);

}  // namespace
