// The options of the IDL compiler, read once from its command line. Every step of the front end and every back end
// reads the fields directly; nothing changes them after construction but the four export words at the end, which the
// C++ back end fills in. Used by the compiler's one thread.
#pragma once

#include <map>
#include <string>
#include <vector>

class IDLParam {
 public:
  // The defaults only, for a front end run without a command line.
  IDLParam();
  // Reads a command line: options first, then at most one file. argv is compacted in place to what remains. Option
  // errors, "--help", "--version" and "--config" end the process from inside the constructor.
  IDLParam(int argc, char* argv[]);

  // Only the preprocessor is to run ("-E", "-M" and their kin).
  bool cpp_only() const { return cpp_only_flag; }
  // The path under which an included IDL file is named in generated include lines.
  std::string rewrite_include_path(std::string path) const;

  // Command text that runs the C preprocessor: a program and its first arguments, separated by blanks.
  std::string cpp;
  std::string base_dir;
  // What the command line passes on to the preprocessor, as text for messages...
  std::string cpp_args;
  // ...and as the arguments themselves, one word per value, whatever characters it holds.
  std::vector<std::string> cpp_arg_list;
  std::string name_prefix;
  std::string ifdef_prefix;
  std::string input_file;
  std::string cpp_suffix;
  std::string hh_prefix;
  std::string hh_suffix;
  std::string wsdl_map;
  std::string repo_id;
  std::vector<std::string> include_paths;
  bool use_quotes;
  bool feed_ir;
  bool feed_included_defs;
  bool codegen_cpp;
  bool cpp_impl;
  bool cpp_skel;
  bool codegen_idl;
  bool codegen_midl;
  bool codegen_wsdl;
  bool emit_repoids;
  bool query_server_for_narrow;
  bool no_exceptions;
  bool missing_nscorba;
  bool support_id;
  bool wsi_wsdl;
  bool pseudo;
  bool boa;
  bool poa;
  bool any;
  bool typecode;
  bool poa_ties;
  bool poa_stubs;
  bool windows_dll;
  bool windows_dll_with_export;
  bool zorv_core;
  bool gen_included_defs;
  bool gen_full_dispatcher;
  bool throw_decl;
  bool idl3toidl2;
  bool no_paths;
  bool reflection;
  bool vc_sequence_workaround;
  std::map<std::string, std::string> include_prefix_map;
  std::map<std::string, std::string> include_postfix_map;
  std::string output_dir;
  std::string skel_suffix;
  std::string dll_prefix;
  std::string extern_keyword;
  std::string static_keyword;
  std::string export_prefix;
  std::string operator_export_prefix;
  int argc;
  char** argv;
  bool cpp_only_flag;

  // The preprocessor that runs unless "--cpp" names another: the system's, without predefined macros (so that
  // identifiers such as unix stay identifiers) and without the C headers.
  static constexpr const char* default_cpp = "cpp -x c -undef -nostdinc";

 private:
  void set_defaults();
  void parse_params();
  // The steps of parse_params for one option: a flag or text of the tables (false for any other name), an option
  // with its own rule, and one that only prints or ends the program.
  bool set_tabled_option(const std::string& name, const std::string& value);
  void apply_option(const std::string& name, const std::string& value);
  void apply_program_option(const std::string& name);
  void check_params();
  [[noreturn]] void usage() const;
  [[noreturn]] void config() const;
};
