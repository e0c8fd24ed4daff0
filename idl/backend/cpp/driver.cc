// The driver of the C++ back end: the files it writes, their names and frames, and the order of the parts.
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <iostream>

#include "backend/cpp/code_gen_cpp.h"
#include "backend/cpp/type_folder.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

constexpr const char* banner = R"(/*
 *  ZORV --- an Open Source CORBA implementation
 *  The C++ mapping of an IDL file.
 *
 *  This file was automatically generated. DO NOT EDIT!
 */
)";

constexpr const char* rule = "//--------------------------------------------------------";

// The unit's name in generated identifiers: letters upper-cased, anything but letters and digits as "_".
std::string unit_name(const std::string& name) {
  std::string unit;
  for (const unsigned char c : name) unit += std::isalnum(c) && c < 128 ? static_cast<char>(std::toupper(c)) : '_';
  return unit;
}

}  // namespace

CodeGenCPP::CodeGenCPP(DB& db, IDLParam& params, CORBA::Container_ptr container)
    : CodeGen(container),
      CodeGenCPPUtil(db, params, container),
      CodeGenCPPCommon(db, params, container),
      CodeGenCPPStub(db, params, container),
      CodeGenCPPSkel(db, params, container),
      CodeGenCPPImpl(db, params, container) {}

// One output file: opened for writing, and checked once written so that a full disc is an error too.
class CodeGenCPP::File {
 public:
  File(CodeGenCPP& gen, std::string name) : gen_(gen), name_(std::move(name)) {
    out.open(gen.params.output_dir + name_, std::ios::out | std::ios::trunc);
    if (!out) gen.error("cannot open file " + name_ + " for writing");
  }
  explicit operator bool() const { return out.is_open(); }
  // False, after an error line, when the file could not be written whole.
  bool close() {
    out.close();
    if (out.fail()) {
      gen_.error("cannot write file " + name_);
      return false;
    }
    return true;
  }

  std::ofstream out;

 private:
  CodeGenCPP& gen_;
  const std::string name_;
};

// The names of a unit's files, and of the unit in generated identifiers and include guards.
struct CodeGenCPP::Unit {
  Unit(const std::string& name, const IDLParam& params)
      : header(name + "." + params.hh_suffix),
        source(name + "." + params.cpp_suffix),
        skeleton(name + params.skel_suffix + "." + params.cpp_suffix),
        impl_header(name + "_impl." + params.hh_suffix),
        impl_source(name + "_impl." + params.cpp_suffix),
        name(unit_name(name)),
        guard(params.ifdef_prefix.empty() ? this->name : params.ifdef_prefix + "_" + this->name),
        include_open(std::string("#include ") + (params.use_quotes ? "\"" : "<") + params.hh_prefix),
        include_close(std::string(params.use_quotes ? "\"" : ">") + "\n") {}

  // The line that includes one of the unit's headers.
  std::string include(const std::string& file) const { return include_open + file + include_close; }

  const std::string header, source, skeleton, impl_header, impl_source;
  const std::string name, guard;

 private:
  const std::string include_open, include_close;
};

void CodeGenCPP::emit(std::string& name) {
  // Before anything is written, so that every walk sees each anonymous type once.
  CPPTypeFolder{idl_objs, *this};
  if (!types_spelled(container.in())) return;
  if (!params.pseudo && !remote_types_travel(container.in())) return;
  // Without marshallers (pseudo, no any operators) nothing can clash.
  if (std::map<std::string, std::string> named;
      (!params.pseudo || params.any) && !marshaller_names_distinct(container.in(), named))
    return;
  const Unit unit(name, params);
  if (!emit_header_file(unit) || !emit_source_file(unit) || params.pseudo) return;
  if (params.cpp_skel && !emit_skeleton_file(unit)) return;
  if (params.cpp_impl) emit_impl_files(unit);
}

bool CodeGenCPP::emit_header_file(const Unit& unit) {
  File file(*this, unit.header);
  if (!file) return false;
  std::ostream& out = file.out;
  out << banner << "\n#include <CORBA.h>\n";
  if (params.no_exceptions) out << "#define ZORV_CONF_NO_EXCEPTIONS\n";
  if (!params.zorv_core) out << "#include <zorv/throw.h>\n";
  out << "\n#ifndef __" << unit.guard << "_H__\n#define __" << unit.guard << "_H__\n\n\n";
  if (params.windows_dll || params.windows_dll_with_export) emit_dll_block(out);
  out << "\n\n";
  if (params.reflection) out << "#include <zorv/reflection.h>\n\n";
  o.start_output(out, 2);
  emit_common();
  o.stop_output();
  out << "#endif\n";
  return file.close();
}

bool CodeGenCPP::emit_source_file(const Unit& unit) {
  File file(*this, unit.source);
  if (!file) return false;
  std::ostream& out = file.out;
  out << banner << "\n";
  if (params.zorv_core) {
    out << "#include <CORBA.h>\n";
    if (params.no_exceptions) out << "#define ZORV_CONF_NO_EXCEPTIONS\n";
    out << "#include <zorv/throw.h>\n";
  } else {
    out << unit.include(unit.header);
  }
  // What the marshallers' and stubs' bodies call.
  out << "#include <zorv/template_impl.h>\n\n";
  if (params.reflection) out << "#include <zorv/reflection.h>\n\n";
  out << "\n" << rule << "\n//  Implementation of stubs\n" << rule << "\n";
  o.start_output(out, 2);
  emit_stubs_and_initializer(unit);
  o.stop_output();

  if (!params.pseudo && !params.cpp_skel) {
    out << rule << "\n//  Implementation of skeletons\n" << rule << "\n";
    o.start_output(out, 2);
    emit_skel();
    o.stop_output();
  }
  return file.close();
}

void CodeGenCPP::emit_stubs_and_initializer(const Unit& unit) {
  // The initialiser runs early, so that other units' static objects may use this unit's marshallers; it lies in
  // an unnamed namespace, since two units of one base name would otherwise share one constructor.
  o.switchStream(1);
  print({{"U", unit.name}}, R"(
    namespace {

    struct __tc_init_$U$ {
      __tc_init_$U$()
      {
  )");
  o << indent << indent;
  o.switchStream(0);
  emit_stub();
  o.switchStream(2);
  print({{"U", unit.name}}, R"(
      }
    };

    __attribute__((init_priority(200))) __tc_init_$U$ __init_$U$;

    }  // namespace

  )");
  o.switchStream(0);
}

bool CodeGenCPP::emit_skeleton_file(const Unit& unit) {
  File file(*this, unit.skeleton);
  if (!file) return false;
  std::ostream& out = file.out;
  out << banner << "\n";
  if (params.zorv_core) {
    out << "#include <CORBA.h>\n";
    if (params.no_exceptions) {
      out << "#ifdef HAVE_EXCEPTIONS\n#undef HAVE_EXCEPTIONS\n#include <zorv/throw.h>\n#define HAVE_EXCEPTIONS 1\n"
             "#else\n#include <zorv/throw.h>\n#endif\n";
    } else {
      out << "#include <zorv/throw.h>\n";
    }
  } else {
    out << unit.include(unit.header);
  }
  out << "#include <zorv/template_impl.h>\n\n";
  if (params.reflection) out << "#include <zorv/reflection.h>\n\n";
  out << rule << "\n//  Implementation of skeletons\n" << rule << "\n";
  o.start_output(out, 2);
  emit_skel();
  o.stop_output();
  return file.close();
}

void CodeGenCPP::emit_impl_files(const Unit& unit) {
  for (const std::string* existing : {&unit.impl_header, &unit.impl_source}) {
    if (::access((params.output_dir + *existing).c_str(), F_OK) == 0) {
      // The user has filled in the templates of an earlier run: they stay as they are, and that is no failure.
      std::cerr << "warning: C++ implementation generation: file " << *existing << " already exists!\n"
                << "warning: C++ implementation generation cancelled!" << std::endl;
      return;
    }
  }
  File h(*this, unit.impl_header);
  if (!h) return;
  File cc(*this, unit.impl_source);
  if (!cc) return;
  h.out << "\n#ifndef __" << unit.guard << "_IMPL_H__\n#define __" << unit.guard << "_IMPL_H__\n\n"
        << unit.include(unit.header) << "\n";
  o.start_output(h.out, 2);
  emit_impl_h();
  o.stop_output();
  h.out << "\n#endif\n";
  cc.out << "\n" << unit.include(unit.impl_header) << "\n";
  o.start_output(cc.out, 2);
  emit_impl_cpp();
  o.stop_output();
  if (h.close()) cc.close();
}

void CodeGenCPP::emit_dll_block(std::ostream& out) {
  const std::string& p = params.dll_prefix;
  const std::string build = "BUILD_" + p + "_DLL";
  const std::string x = p + "_EXPORT";
  const bool comments = !params.zorv_core;
  const bool plain_dll = params.windows_dll && !params.windows_dll_with_export;
  out << "#ifdef _WIN32\n";
  if (comments) {
    out << "// If you compile this file and would like to link\n"
        << "// it into the DLL, then please define ``" << build << "'' symbol\n"
        << "// on your C++ compiler command-line.\n"
        << "// Depending on your compiler, you can use either\n"
        << "// ``-D" << build << "'' or ``/D" << build << "'' parameter\n";
  }
  out << "#ifdef " << build << "\n";
  if (params.windows_dll_with_export) out << "#define " << x << " __declspec(dllexport)\n";
  if (plain_dll) {
    if (comments) {
      out << "// Please use a tool that writes the DLL's export definitions from the object files, to\n"
          << "// export all symbols from the resulting object file.\n"
          << "// If you would like to use more common __declspec(dllexport) way,\n"
          << "// then please use --windows-dll-with-export <name>\n"
          << "// IDL compiler parameter\n";
    }
    out << "#define " << x << " /**/\n";
  }
  out << "#else // " << build << "\n#define " << x << " __declspec(dllimport)\n#endif // " << build << "\n"
      << "#else // _WIN32\n";
  if (comments) out << "// all other platforms\n";
  out << "#define " << x << " /**/\n#endif // _WIN32\n";
  params.extern_keyword = "extern " + x;
  if (params.windows_dll_with_export) params.export_prefix = params.operator_export_prefix = x + " ";
  if (params.windows_dll) params.static_keyword = "static " + x;
}

bool generate_cpp(CORBA::Container_ptr container, DB& db, IDLParam& params) {
  CodeGenCPP gen(db, params, container);
  std::string name = params.name_prefix;
  gen.emit(name);
  return !gen.failed();
}
