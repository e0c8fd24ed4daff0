/*
 * Turns the command line into the fields of IDLParam and later uses them to rewrite the paths of
 * include directives. The constructor with arguments sets the defaults, then parses, then checks,
 * and the order matters: parsing overwrites defaults, and the checks need the final combination of
 * options. Options that just store a value are rows in two tables, while those with side effects
 * go through apply_option and apply_program_option. Bad usage, failed checks and the informational
 * options end the process from inside the constructor. The directories given with -I are
 * normalised before they become map keys, and rewrite_include_path brings its argument into the
 * same form so that the two can be compared as plain text.
 */
#include "syntax/idl_param.h"

#include <zorv/base/option_parser.h>
#include <zorv/version.h>

#include <cctype>
#include <cstdlib>
#include <iostream>

namespace {

// The last release with BOA support; no release of this system ever had it.
constexpr const char* last_boa_release = "0.0";

// Flag options: the field each sets and the value it sets it to.
struct Flag {
  const char* name;
  // A pointer to member lets one loop set a different field for each row.
  bool IDLParam::*field;
  bool value;
};

// Each row is both registered with the parser and applied by set_tabled_option, so a new plain
// switch needs no further parsing code. An on/off pair is two rows with the same field and
// opposite values.
constexpr Flag flags[] = {
    {"--feed-ir", &IDLParam::feed_ir, true},
    {"--feed-included-defs", &IDLParam::feed_included_defs, true},
    {"--do-not-feed-included-defs", &IDLParam::feed_included_defs, false},
    {"--no-exceptions", &IDLParam::no_exceptions, true},
    {"--codegen-c++", &IDLParam::codegen_cpp, true},
    {"--no-codegen-c++", &IDLParam::codegen_cpp, false},
    {"--codegen-idl", &IDLParam::codegen_idl, true},
    {"--no-codegen-idl", &IDLParam::codegen_idl, false},
    {"--codegen-midl", &IDLParam::codegen_midl, true},
    {"--no-codegen-midl", &IDLParam::codegen_midl, false},
    {"--codegen-wsdl", &IDLParam::codegen_wsdl, true},
    {"--no-codegen-wsdl", &IDLParam::codegen_wsdl, false},
    {"--c++-impl", &IDLParam::cpp_impl, true},
    {"--c++-skel", &IDLParam::cpp_skel, true},
    {"--use-quotes", &IDLParam::use_quotes, true},
    {"--emit-repoids", &IDLParam::emit_repoids, true},
    {"--do-not-query-server-for-narrow", &IDLParam::query_server_for_narrow, false},
    {"--poa", &IDLParam::poa, true},
    {"--no-poa", &IDLParam::poa, false},
    {"--pseudo", &IDLParam::pseudo, true},
    {"--any", &IDLParam::any, true},
    {"--no-any", &IDLParam::any, false},
    {"--typecode", &IDLParam::typecode, true},
    {"--no-typecode", &IDLParam::typecode, false},
    {"--poa-ties", &IDLParam::poa_ties, true},
    {"--no-poa-ties", &IDLParam::poa_ties, false},
    {"--poa-stubs", &IDLParam::poa_stubs, true},
    {"--no-poa-stubs", &IDLParam::poa_stubs, false},
    {"--zorv-core", &IDLParam::zorv_core, true},
    {"--gen-included-defs", &IDLParam::gen_included_defs, true},
    {"--gen-full-dispatcher", &IDLParam::gen_full_dispatcher, true},
    {"--throw-decl", &IDLParam::throw_decl, true},
    {"--no-throw-decl", &IDLParam::throw_decl, false},
    {"--idl3toidl2", &IDLParam::idl3toidl2, true},
    {"--missing-nscorba", &IDLParam::missing_nscorba, true},
    {"--not-missing-nscorba", &IDLParam::missing_nscorba, false},
    {"--support-id", &IDLParam::support_id, true},
    {"--dont-support-id", &IDLParam::support_id, false},
    {"--wsi-wsdl", &IDLParam::wsi_wsdl, true},
    {"--no-wsi-wsdl", &IDLParam::wsi_wsdl, false},
    {"--no-paths", &IDLParam::no_paths, true},
    {"--reflection", &IDLParam::reflection, true},
    {"--no-reflection", &IDLParam::reflection, false},
    {"--vc-sequence-reference-bug-workaround", &IDLParam::vc_sequence_workaround, true},
    {"--no-vc-sequence-reference-bug-workaround", &IDLParam::vc_sequence_workaround, false},
};

// Options with a value stored as given.
struct Text {
  const char* name;
  std::string IDLParam::*field;
};

constexpr Text texts[] = {
    {"--c++-suffix", &IDLParam::cpp_suffix},     {"--skel-suffix", &IDLParam::skel_suffix},
    {"--hh-suffix", &IDLParam::hh_suffix},       {"--repo-id", &IDLParam::repo_id},
    {"--name", &IDLParam::name_prefix},          {"--wsdl-map", &IDLParam::wsdl_map},
    {"--ifdef-prefix", &IDLParam::ifdef_prefix}, {"--cpp", &IDLParam::cpp},
};

// The options handled one by one below.
constexpr const char* other_options[] = {"--relative-paths",
                                         "--version",
                                         "--config",
                                         "--help",
                                         "--boa",
                                         "--no-boa",
                                         "-E",
                                         "-M",
                                         "-MG",
                                         "-MM",
                                         "-MD",
                                         "-MMD"};
// Names listed here are merely made known to the parser, as taking a value; the effect of each is
// a branch in apply_option, so both places must change together.
constexpr const char* other_value_options[] = {"--hh-prefix",
                                               "--windows-dll",
                                               "--windows-dll-with-export",
                                               "--include-prefix",
                                               "--include-postfix",
                                               "--output-dir",
                                               "-B",
                                               "-I",
                                               "-D"};

// Kept by hand and not derived from the option tables: a new option appears in the help when a
// line is added here as well.
constexpr const char* usage_lines[] = {
    "--help",
    "--version",
    "--config",
    "--feed-ir",
    "--feed-included-defs",
    "--do-not-feed-included-defs",
    "--no-exceptions",
    "--codegen-c++",
    "--no-codegen-c++",
    "--codegen-idl",
    "--no-codegen-idl",
    "--codegen-midl",
    "--no-codegen-midl",
    "--cpp <cpp>",
    "--c++-suffix <filename-suffix>",
    "--c++-impl",
    "--c++-skel",
    "--codegen-wsdl",
    "--no-codegen-wsdl",
    "--hh-prefix <hh-prefix>",
    "--hh-suffix <filename-suffix>",
    "--use-quotes",
    "--no-paths",
    "--emit-repoids",
    "--do-not-query-server-for-narrow",
    "--repo-id <repository-id>",
    "--name <filename-prefix>",
    "--wsdl-map <filename>",
    "--ifdef-prefix <prefix>",
    "--poa",
    "--no-poa",
    "--no-poa-ties",
    "--no-poa-stubs",
    "--pseudo",
    "--any",
    "--typecode",
    "--windows-dll <dll-prefix>",
    "--windows-dll-with-export <dll-prefix>",
    "--zorv-core",
    "--gen-included-defs",
    "--gen-full-dispatcher",
    "--missing-nscorba",
    "--not-missing-nscorba",
    "--support-id",
    "--dont-support-id",
    "--wsi-wsdl",
    "--no-wsi-wsdl",
    "--include-prefix <include-prefix>",
    "--include-postfix <include-postfix>",
    "--reflection",
    "--no-reflection",
    "--vc-sequence-reference-bug-workaround",
    "--no-vc-sequence-reference-bug-workaround",
};

// Brings a directory into the form used for map keys: no "/./", no leading "./", and a slash at
// the end. "./a/././b" becomes "a/b/", while "." and "./" both become the empty string, which
// stands for the current directory. ".." is not resolved.
std::string normalized(std::string path) {
  // The search restarts from the beginning after each replacement, because "/././" shrinks to
  // "/./", which has to be replaced again. Each step shortens the path by two characters, so the
  // loop ends.
  for (size_t at = path.find("/./"); at != std::string::npos; at = path.find("/./")) path.replace(at, 3, "/");
  if (path.compare(0, 2, "./") == 0) path.erase(0, 2);
  if (path == ".") return {};
  // The closing slash makes later prefix comparisons stop at a directory boundary: "inc/" is no
  // prefix of "include/a.idl". An empty path must stay empty, or it would turn into the root
  // directory.
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

[[noreturn]] void fail(const char* message) {
  std::cerr << message << std::endl;
  std::exit(1);
}

// The entry whose key is the longest prefix of path, or null.
const std::pair<const std::string, std::string>* longest_prefix(const std::map<std::string, std::string>& map,
                                                                const std::string& path) {
  const std::pair<const std::string, std::string>* best = nullptr;
  for (const auto& entry : map) {
    // An empty key matches any path but loses to every longer match. For "a/b/c.idl" the keys "",
    // "a/" and "a/b/" all match and "a/b/" is chosen. A path shorter than the key compares
    // unequal.
    if (path.compare(0, entry.first.size(), entry.first) == 0 && (!best || entry.first.size() > best->first.size())) {
      best = &entry;
    }
  }
  // The result points into the caller's map and is valid as long as that entry exists.
  return best;
}

}  // namespace

// Gives the defaults without parsing or checking, so none of the exits of the other constructor
// can happen here.
IDLParam::IDLParam() : argc(0), argv(nullptr), cpp_only_flag(false) { set_defaults(); }

IDLParam::IDLParam(int count, char* vector[]) : argc(count), argv(vector), cpp_only_flag(false) {
  set_defaults();
  parse_params();
  check_params();
}

// Does not touch argc, argv or cpp_only_flag, which the constructors initialise themselves.
void IDLParam::set_defaults() {
  cpp = default_cpp;
  base_dir.clear();
  cpp_args.clear();
  cpp_arg_list.clear();
  name_prefix.clear();
  ifdef_prefix.clear();
  input_file.clear();
  cpp_suffix = "cc";
  hh_prefix.clear();
  hh_suffix = "h";
  wsdl_map.clear();
  repo_id.clear();
  include_paths.clear();
  use_quotes = false;
  feed_ir = false;
  feed_included_defs = true;
  codegen_cpp = false;
  cpp_impl = false;
  cpp_skel = false;
  codegen_idl = false;
  codegen_midl = false;
  codegen_wsdl = false;
  emit_repoids = false;
  query_server_for_narrow = true;
  no_exceptions = false;
  missing_nscorba = true;
  support_id = false;
  wsi_wsdl = false;
  pseudo = false;
  boa = false;
  poa = true;
  any = false;
  typecode = false;
  poa_ties = false;
  poa_stubs = true;
  windows_dll = false;
  windows_dll_with_export = false;
  zorv_core = false;
  gen_included_defs = false;
  gen_full_dispatcher = false;
  throw_decl = false;
  idl3toidl2 = false;
  no_paths = false;
  reflection = false;
  vc_sequence_workaround = false;
  include_prefix_map.clear();
  include_postfix_map.clear();
  output_dir.clear();
  skel_suffix = "_skel";
  dll_prefix.clear();
  extern_keyword = "extern";
  static_keyword = "static";
  export_prefix.clear();
  operator_export_prefix.clear();
}

void IDLParam::parse_params() {
  // The parser learns from this table which names exist and which of them take a value:
  // "arg-expected" marks the latter, an empty string a plain switch.
  ZORVGetOpt::OptionTable table;
  for (const Flag& flag : flags) table[flag.name] = "";
  for (const Text& text : texts) table[text.name] = "arg-expected";
  for (const char* name : other_options) table[name] = "";
  for (const char* name : other_value_options) table[name] = "arg-expected";

  if (argc < 2) usage();
  ZORVGetOpt parser(table);
  if (!parser.parse(argc, argv)) usage();

  // Options take effect one after another, so of two that set the same field the one applied last
  // wins, and --include-prefix refers to the -I applied before it.
  for (const auto& [name, value] : parser.opts()) {
    if (!set_tabled_option(name, value)) apply_option(name, value);
  }

  // What counts here is the argument vector after parse: the program name and at most one file are
  // accepted.
  if (argc > 2) usage();
  if (argc == 2) {
    input_file = argv[1];
    // Without --name the prefix is the input file's own name. check_params later compares the two
    // to notice that no separate prefix was given.
    if (name_prefix.empty()) name_prefix = input_file;
  }
}

// Answers whether the name was found in either table; false sends the option on to apply_option.
// For "--no-poa" the matching row sets poa to false.
bool IDLParam::set_tabled_option(const std::string& name, const std::string& value) {
  bool done = false;
  for (const Flag& flag : flags) {
    if (name == flag.name) {
      this->*flag.field = flag.value;
      done = true;
    }
  }
  for (const Text& text : texts) {
    if (name == text.name) {
      this->*text.field = value;
      done = true;
    }
  }
  return done;
}

void IDLParam::apply_option(const std::string& name, const std::string& value) {
  if (name == "--output-dir") {
    output_dir = value;
    // This directory just gets a closing slash and is not normalised, so "./out" becomes "./out/".
    // An empty value stays empty, since a lone "/" would mean the root directory.
    if (!output_dir.empty() && output_dir.back() != '/') output_dir += '/';
  } else if (name == "-B") {
    base_dir = normalized(value);
  } else if (name == "--hh-prefix") {
    hh_prefix = normalized(value);
  } else if (name == "-I") {
    const std::string dir = normalized(value);
    // The current directory is an empty string after normalising, and a bare "-I" would make a
    // preprocessor take the next argument as the directory, so "." is written out. "./inc" gives
    // "-Iinc/".
    const std::string argument = "-I" + (dir.empty() ? std::string(".") : dir);
    // The preprocessor arguments are kept in two forms, one joined string and one list, and each
    // branch that adds an argument must extend both.
    cpp_args += ' ' + argument;
    cpp_arg_list.push_back(argument);
    include_paths.push_back(dir);
    // The empty prefix makes rewrite_include_path strip this directory from paths: with "-I inc",
    // "inc/a.idl" becomes "a.idl". Giving the same directory again resets a prefix set for it
    // earlier.
    include_prefix_map[dir] = "";
  } else if (name == "--include-prefix" || name == "--include-postfix") {
    // Both options modify the latest -I. With none before them there is nothing to attach to, and
    // back() on an empty vector would be undefined; usage() does not return.
    if (include_paths.empty()) usage();
    auto& map = name == "--include-prefix" ? include_prefix_map : include_postfix_map;
    map[include_paths.back()] = normalized(value);
  } else if (name == "-D") {
    cpp_args += " -D" + value;
    cpp_arg_list.push_back("-D" + value);
  } else if (name == "-E" || name == "-M" || name == "-MG" || name == "-MM" || name == "-MD" || name == "-MMD") {
    cpp_args += ' ' + name;
    cpp_arg_list.push_back(name);
    // Set in addition to passing the option on to the preprocessor.
    cpp_only_flag = true;
  } else if (name == "--windows-dll" || name == "--windows-dll-with-export") {
    (name == "--windows-dll" ? windows_dll : windows_dll_with_export) = true;
    // Both DLL options share this one prefix, so the later value replaces the earlier, while each
    // keeps its own flag.
    dll_prefix = value;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold. "my_lib" becomes "MY_LIB".
    for (char& c : dll_prefix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  } else {
    apply_program_option(name);
  }
}

// Handles the options that print something. --relative-paths and --no-boa write a message and let
// parsing go on; the others end the process as soon as they are reached, with status 0 for
// --version and --config and 1 for --boa and --help. A name that matches no branch has no effect.
void IDLParam::apply_program_option(const std::string& name) {
  if (name == "--relative-paths") {
    std::cerr << "\n"
                 "WARNING: generation of include directives relative to default and\n"
                 "WARNING: user-defined include paths is now the standard mode. Please\n"
                 "WARNING: refer to the manual pages to learn about new options for\n"
                 "WARNING: modifying the generation of include directives.\n"
                 "WARNING: To avoid this warning please remove ``--relative-paths'' parameter\n"
                 "WARNING: from the IDL compiler command-line."
              << std::endl;
  } else if (name == "--boa") {
    std::cerr << "error: --boa option is no longer supported\n"
              << "       (if you need BOA support, please use ZORV release older than " << ZORV_VERSION << ")"
              << std::endl;
    std::exit(1);
  } else if (name == "--no-boa") {
    std::cerr << "warning: --no-boa option is ignored\n"
              << "         (ZORV release later than " << last_boa_release << " does not support BOA anymore)"
              << std::endl;
    boa = false;
  } else if (name == "--version") {
    std::cout << "ZORV Version " << ZORV_VERSION << std::endl;
    std::exit(0);
  } else if (name == "--config") {
    config();
  } else if (name == "--help") {
    usage();
  }
}

void IDLParam::check_params() {
  // With no output chosen, C++ is the default, provided there is a file to compile. This has to
  // come before the checks below, which test codegen_cpp: "--no-exceptions a.idl" passes because
  // C++ has just been switched on, whereas adding --codegen-idl makes it fail.
  if (!codegen_idl && !codegen_midl && !codegen_wsdl && !codegen_cpp && !feed_ir) {
    if (input_file.empty()) usage();
    codegen_cpp = true;
  }
  if (no_exceptions && !codegen_cpp) fail("error: --no-exceptions can only be used in conjunction with --codegen-c++");
  if (feed_ir && input_file.empty()) fail("error: need file name for --feed-ir");
  if (emit_repoids && !codegen_idl) fail("error: use --emit-repoids only in conjunction with --codegen-idl");
  // Equal names usually mean that parse_params copied the file name because --name was absent; a
  // --name that repeats the file name is refused too.
  if (!input_file.empty() && name_prefix == input_file && codegen_idl) {
    fail("error: use --name to specify a filename prefix");
  }
  // Overrides the default of true, so --pseudo implies --do-not-query-server-for-narrow.
  if (pseudo) query_server_for_narrow = false;
  if (pseudo && !codegen_cpp) fail("error: --pseudo only works with --codegen-c++");
  if (cpp_impl && !codegen_cpp) fail("error: --c++-impl can only be used in conjunction with --codegen-c++");
  if (cpp_skel && !codegen_cpp) fail("error: --c++-skel can only be used in conjunction with --codegen-c++");
  if (codegen_wsdl && wsdl_map.empty()) {
    // Just a warning; the run continues.
    std::cerr << "warning: --codegen-wsdl without --wsdl-map: wsdl services not emitted" << std::endl;
  }
  // Applied after all options are read, so --any switches type codes on even when --no-typecode is
  // given as well.
  if (any) typecode = true;
}

// Serves both --help and wrong command lines, hence the error stream and status 1 in either case.
// argv is null in a default-constructed object, and argv[0] may be null too.
void IDLParam::usage() const {
  std::cerr << "usage: " << (argv && argv[0] ? argv[0] : "") << " [<options>] [<file>]\n"
            << "possible <options> are:\n";
  for (const char* line : usage_lines) std::cerr << "    " << line << '\n';
  std::cerr.flush();
  std::exit(1);
}

void IDLParam::config() const {
  // The CORBA version printed below is this string up to its last dot: "1.2.3" would give "1.2".
  // Without a dot rfind returns npos and the whole string is printed.
  const std::string version = ZORV_VERSION;
  std::cout << "ZORV version...........: " << version << "(MT)\n"
            << "supported CORBA version: " << version.substr(0, version.rfind('.')) << '\n'
            << "CCM support............: no\n"
            << "exceptions.............: CORBA compliant\n"
            << "modules are mapped to..: namespaces\n"
            << "STL is.................: system supplied\n"
            << "Security support.......: no\n"
            << "loadable modules.......: no\n"
            << "multi-threading........: yes (Posix Draft 10 PThreads)" << std::endl;
  std::exit(0);
}

// Maps the path of an included file to the one for the generated directive. With "-I inc
// --include-prefix p --include-postfix q", "./inc/sub/a.idl" first becomes "inc/sub/a.idl", then
// "p/sub/a.idl", then "p/sub/q/a.idl".
std::string IDLParam::rewrite_include_path(std::string path) const {
  // --no-paths keeps the bare file name and returns before any prefix or postfix is considered.
  if (no_paths) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }
  // The same clean-up as in normalized but without the closing slash, since this is a file;
  // without it "./inc/a.idl" would not match the key "inc/".
  for (size_t at = path.find("/./"); at != std::string::npos; at = path.find("/./")) path.replace(at, 3, "/");
  if (path.compare(0, 2, "./") == 0) path.erase(0, 2);
  const bool relative = path.empty() || path[0] != '/';

  // Both entries are looked up before the path is edited, because the keys are the original
  // directories and would no longer match once the prefix has been replaced.
  const auto* prefix = longest_prefix(include_prefix_map, path);
  const auto* postfix = longest_prefix(include_postfix_map, path);
  // An empty key comes from the current directory and matches any path, so it is applied to
  // relative paths alone; an absolute path such as "/usr/a.idl" is left as it is.
  if (prefix && (!prefix->first.empty() || relative)) {
    path.erase(0, prefix->first.size());
    // Removes slashes left after the key, as in "inc//a.idl", so that the result does not become
    // absolute. If nothing but slashes remains, the path is emptied.
    path.erase(0, path.find_first_not_of('/') == std::string::npos ? path.size() : path.find_first_not_of('/'));
    path.insert(0, prefix->second);
  }
  if (postfix && (!postfix->first.empty() || relative)) {
    const size_t slash = path.rfind('/');
    // The postfix goes between the directory and the file name: "sub/a.idl" with "q/" becomes
    // "sub/q/a.idl", and a bare "a.idl" becomes "q/a.idl".
    path.insert(slash == std::string::npos ? 0 : slash + 1, postfix->second);
  }
  return path;
}
