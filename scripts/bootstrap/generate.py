#!/usr/bin/env python3
"""Turns the ORB's own IDL into the C++ of the mapping until the IDL compiler can generate it itself.

The interface repository holds the compiler's symbols, and its own stubs are compiler output: this script writes the
first version of that output and is deleted once the compiler reproduces it. It reads a small subset of IDL: modules;
`#pragma prefix`; `#include` of another file of the ORB's IDL, whose definitions it uses but does not write; forward
declarations of interfaces; interfaces with attributes, operations whose parameters are all `in`, and the structs, enums and
typedefs they hold; structs; enums; typedefs of basic types, named types and unbounded sequences; integer constants.
Anything else is an error with its line. Each interface gets its abstract class, remote and collocated stubs,
marshaller and Any operators, and its skeleton.

Usage: generate.py --output DIR FILE.idl...   writes DIR/FILE.h and DIR/FILE.cc for each file.
"""

import argparse
import os
import re
import struct
import sys

# ---------------------------------------------------------------------------------------------------------------
# The model


class IdlError(Exception):
    pass


class Basic:
    """A type the mapping provides: its TypeCode kind, C++ type, marshaller and how values pass."""

    def __init__(self, idl, kind, cpp, stc, holder=None, param=None, result=None, fixed=True):
        self.idl, self.kind, self.cpp, self.stc = idl, kind, cpp, stc
        self.holder = holder or cpp  # as a member of a struct or an element of a sequence
        self.param = param or cpp
        self.result = result or cpp
        self.fixed = fixed


BASICS = {
    b.idl: b
    for b in [
        Basic("short", 2, "CORBA::Short", "short"),
        Basic("long", 3, "CORBA::Long", "long"),
        Basic("unsigned short", 4, "CORBA::UShort", "ushort"),
        Basic("unsigned long", 5, "CORBA::ULong", "ulong"),
        Basic("long long", 23, "CORBA::LongLong", "longlong"),
        Basic("unsigned long long", 24, "CORBA::ULongLong", "ulonglong"),
        Basic("float", 6, "CORBA::Float", "float"),
        Basic("double", 7, "CORBA::Double", "double"),
        Basic("boolean", 8, "CORBA::Boolean", "boolean"),
        Basic("char", 9, "CORBA::Char", "char"),
        Basic("octet", 10, "CORBA::Octet", "octet"),
        Basic("any", 11, "CORBA::Any", "any", param="const CORBA::Any&", result="CORBA::Any*", fixed=False),
        Basic("TypeCode", 12, "CORBA::TypeCode_ptr", "TypeCode", holder="CORBA::TypeCode_var", fixed=False),
        Basic("string", 18, "char*", "string", holder="CORBA::String_var", param="const char*", fixed=False),
    ]
}

# What generated code includes: every header, the headers of units with interfaces, and every source.
HEADER_INCLUDES = ["<CORBA.h>", "<zorv/types/any.h>", "<zorv/types/static.h>", "<zorv/types/typecode.h>"]
INTERFACE_INCLUDES = ["<zorv/reference/object.h>"]
SOURCE_INCLUDES = ["<zorv/cdr/codec.h>", "<cstring>", "<string>"]
INTERFACE_SOURCE_INCLUDES = ["<zorv/base/string_hash.h>", "<zorv/core/static_request.h>", "<cxxabi.h>"]

# IDL names that are C++ keywords get the prefix "_cxx_" in C++; their wire names stay.
CXX_KEYWORDS = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch", "char",
    "class", "compl", "const", "constexpr", "const_cast", "continue", "decltype", "default", "delete", "do", "double",
    "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "return", "short", "signed", "sizeof",
    "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t",
    "while", "xor", "xor_eq"}


def cxx_name(name):
    return "_cxx_" + name if name in CXX_KEYWORDS else name

# Element tags of the sequence template for element types that share a C++ type with another IDL type.
SEQUENCE_TAGS = {"boolean": "ZORV_TID_BOOL", "char": "ZORV_TID_CHAR", "octet": "ZORV_TID_OCTET"}


class Sequence:
    def __init__(self, element):
        self.element = element


class Definition:
    container = None  # the interface that holds the definition, if one does

    def __init__(self, name, scope, repoid, line):
        self.name, self.scope, self.repoid, self.line = name, scope, repoid, line

    @property
    def cpp(self):
        return "::".join(self.scope + [self.name])

    @property
    def mangled(self):
        return "_".join(self.scope + [self.name])


class Struct(Definition):
    members = ()


class Enum(Definition):
    enumerators = ()


class Alias(Definition):
    type = None


class Interface(Definition):
    defined = False  # False while only declared forward
    forwarded = False  # its names come from a forward declaration
    bases = ()
    attributes = ()
    operations = ()
    nested = ()  # the structs, enums and typedefs it holds, in order
    table = None  # their names


class Const(Definition):
    type = None
    value = 0


class Forward(Definition):
    """The declaration of an interface defined further on."""
    interface = None


def unalias(t):
    while isinstance(t, Alias):
        t = t.type
    return t


def is_variable(t):
    t = unalias(t)
    if isinstance(t, Basic):
        return not t.fixed
    if isinstance(t, Struct):
        return any(is_variable(m) for m, _ in t.members)
    return not isinstance(t, Enum)


# ---------------------------------------------------------------------------------------------------------------
# The parser

TOKEN = re.compile(r"\s+|//[^\n]*|/\*.*?\*/|(?P<pragma>#[^\n]*)|(?P<word>[A-Za-z_]\w*)|(?P<number>0[xX][0-9a-fA-F]+|\d+)"
                   r"|(?P<string>\"[^\"\n]*\")|(?P<punct>::|[{}()<>;:,=])", re.S)


class Parser:
    def __init__(self, text, filename, path=None):
        self.filename = filename
        self.path = path or filename
        self.tokens = []  # (kind, text, line)
        pos, line = 0, 1
        while pos < len(text):
            m = TOKEN.match(text, pos)
            if not m:
                raise IdlError(f"{filename}:{line}: unexpected character {text[pos]!r}")
            if m.lastgroup:
                self.tokens.append((m.lastgroup, m.group(m.lastgroup), line))
            line += m.group(0).count("\n")
            pos = m.end()
        self.tokens.append(("end", "", line))
        self.pos = 0
        self.prefix = ""
        self.definitions = []  # in declaration order
        self.scopes = [{}]  # name tables, innermost last
        self.includes = []  # the IDL files included, by base name

    # Tokens

    def peek(self):
        return self.tokens[self.pos]

    def error(self, message):
        raise IdlError(f"{self.filename}:{self.peek()[2]}: {message}")

    def take(self, text=None, kind=None):
        tok = self.peek()
        if (text is not None and tok[1] != text) or (kind is not None and tok[0] != kind):
            self.error(f"expected {text or kind}, found {tok[1] or 'end of file'!r}")
        self.pos += 1
        return tok[1]

    def accept(self, text):
        if self.peek()[1] == text and self.peek()[0] != "string":
            self.pos += 1
            return True
        return False

    # Names

    def declare(self, definition, path):
        table = self.scopes[-1]
        if definition.name in table:
            self.error(f"'{definition.name}' is already declared in this scope")
        table[definition.name] = definition
        self.definitions.append(definition)
        definition.repoid = "IDL:" + (self.prefix + "/" if self.prefix else "") + "/".join(path) + ":1.0"

    def lookup(self, name):
        parts = name.split("::")
        for table in reversed(self.scopes):
            if parts[0] in table:
                found = table[parts[0]]
                for part in parts[1:]:
                    scope = found.table if isinstance(found, Interface) else found
                    if not isinstance(scope, dict) or part not in scope:
                        self.error(f"'{name}' is not declared")
                    found = scope[part]
                if isinstance(found, dict):
                    self.error(f"'{name}' is a module, not a type")
                return found
        self.error(f"'{name}' is not declared")

    # Grammar

    def parse(self):
        self.definitions_in([])
        self.take(kind="end")
        return self.definitions

    def definitions_in(self, path):
        while self.peek()[0] not in ("end",) and self.peek()[1] != "}":
            self.definition(path)

    def definition(self, path):
        kind, word, _ = self.peek()
        if kind == "pragma":
            self.pos += 1
            included = re.fullmatch(r'#\s*include\s+"([^"]+)"\s*', word)
            if included:
                self.include(included.group(1), self.tokens[self.pos - 1][2])
                return
            m = re.fullmatch(r'#\s*pragma\s+prefix\s+"([^"]*)"\s*', word)
            if not m:
                self.error(f"only '#pragma prefix' is understood here, not {word!r}")
            self.prefix = m.group(1)
            return
        handlers = {"module": self.module, "interface": self.interface, "struct": self.struct, "enum": self.enum,
                    "typedef": self.typedef, "const": self.const}
        if word not in handlers:
            self.error(f"expected a definition, found {word or 'end of file'!r}")
        handlers[word](path)
        self.take(";")

    def include(self, name, line):
        """Makes the definitions of another IDL file known; that file's own unit writes them."""
        if len(self.scopes) != 1:
            raise IdlError(f"{self.filename}:{line}: '#include' is understood only outside every module")
        path = os.path.join(os.path.dirname(self.path), name)
        with open(path, encoding="utf-8") as f:
            inner = Parser(f.read(), name, path)
        inner.scopes = self.scopes
        inner.parse()
        self.includes.append(os.path.splitext(os.path.basename(name))[0])

    def module(self, path):
        self.take("module")
        name = self.take(kind="word")
        table = self.scopes[-1].setdefault(name, {})
        if not isinstance(table, dict):
            self.error(f"'{name}' is already declared in this scope")
        self.take("{")
        self.scopes.append(table)
        self.definitions_in(path + [name])
        self.scopes.pop()
        self.take("}")

    def new(self, cls, path):
        name = self.take(kind="word")
        d = cls(name, list(path), "", self.peek()[2])
        self.declare(d, path + [name])
        return d

    def interface(self, path):
        self.take("interface")
        name = self.peek()[1]
        d = self.scopes[-1].get(name)
        if isinstance(d, Interface) and not d.defined:
            self.take(kind="word")
        else:
            d = self.new(Interface, path)
        if self.peek()[1] == ";":
            if d.defined or d.bases:
                self.error(f"'{name}' is already declared in this scope")
            if d in self.definitions:
                self.definitions.remove(d)
            forward = Forward(d.name, d.scope, d.repoid, d.line)
            forward.interface = d
            d.forwarded = True
            self.definitions.append(forward)
            return
        if d.defined:
            self.error(f"'{name}' is already declared in this scope")
        d.defined = True
        if d in self.definitions:
            self.definitions.remove(d)
        self.definitions.append(d)
        bases = []
        if self.accept(":"):
            bases.append(self.interface_name())
            while self.accept(","):
                bases.append(self.interface_name())
        d.bases, d.attributes, d.operations, d.nested, d.table = bases, [], [], [], {}
        self.take("{")
        self.scopes.append(d.table)
        while not self.accept("}"):
            if self.peek()[1] in ("struct", "enum", "typedef"):
                count = len(self.definitions)
                {"struct": self.struct, "enum": self.enum, "typedef": self.typedef}[self.peek()[1]](path + [d.name])
                for inner in self.definitions[count:]:
                    inner.container = d
                    d.nested.append(inner)
                self.take(";")
                continue
            if self.peek()[1] in ("readonly", "attribute"):
                readonly = self.accept("readonly")
                self.take("attribute")
                t = self.type_spec()
                d.attributes.append((t, self.take(kind="word"), readonly))
            else:
                result = None if self.accept("void") else self.type_spec()
                name = self.take(kind="word")
                self.take("(")
                params = []
                while not self.accept(")"):
                    if params:
                        self.take(",")
                    if not self.accept("in"):
                        self.error("only 'in' parameters are understood here")
                    t = self.type_spec()
                    params.append((t, self.take(kind="word")))
                d.operations.append((result, name, params))
            self.take(";")
        self.scopes.pop()

    def interface_name(self):
        d = self.lookup(self.scoped_name())
        if not isinstance(d, Interface):
            self.error(f"'{d.name}' is not an interface")
        if not d.defined:
            self.error(f"'{d.name}' is declared but not yet defined")
        return d

    def struct(self, path):
        self.take("struct")
        d = self.new(Struct, path)
        members = []
        self.take("{")
        while not self.accept("}"):
            t = self.type_spec(enclosing=d)
            members.append((t, self.take(kind="word")))
            self.take(";")
        if not members:
            self.error(f"struct '{d.name}' has no members")
        d.members = members

    def enum(self, path):
        self.take("enum")
        d = self.new(Enum, path)
        self.take("{")
        d.enumerators = [self.take(kind="word")]
        while self.accept(","):
            d.enumerators.append(self.take(kind="word"))
        self.take("}")

    def typedef(self, path):
        self.take("typedef")
        t = self.type_spec()
        d = self.new(Alias, path)
        d.type = t

    def const(self, path):
        self.take("const")
        t = self.type_spec()
        if not isinstance(unalias(t), Basic) or unalias(t).kind not in (2, 3, 4, 5, 23, 24):
            self.error("only integer constants are understood here")
        d = self.new(Const, path)
        self.take("=")
        negative = self.accept("-")
        d.type, d.value = t, int(self.take(kind="number"), 0) * (-1 if negative else 1)

    def scoped_name(self):
        name = "::" if self.accept("::") else ""
        name += self.take(kind="word")
        while self.accept("::"):
            name += "::" + self.take(kind="word")
        return name.lstrip(":")

    def type_spec(self, enclosing=None):
        if self.accept("sequence"):
            self.take("<")
            element = self.type_spec()
            if self.accept(","):
                self.error("bounded sequences are not understood here")
            self.take(">")
            return Sequence(element)
        words = []
        while self.peek()[1] in ("unsigned", "long", "short") and self.peek()[0] == "word":
            words.append(self.take())
        if words:
            name = " ".join(words)
            if name not in BASICS:
                self.error(f"'{name}' is not a type")
            return BASICS[name]
        word = self.peek()[1]
        if word in BASICS and word not in self.scopes[-1]:
            self.pos += 1
            if self.accept("<"):
                self.error("bounded strings are not understood here")
            return BASICS[word]
        d = self.lookup(self.scoped_name())
        if isinstance(d, Const):
            self.error(f"'{d.name}' is a constant, not a type")
        if d is enclosing:
            self.error(f"struct '{d.name}' may contain itself only through a sequence")
        return d


# ---------------------------------------------------------------------------------------------------------------
# TypeCodes in CDR, little endian, as their text form


class Cdr:
    """A CDR stream; alignment counts from the start of the innermost encapsulation."""

    def __init__(self):
        self.out = bytearray([1])  # byte-order octet: little endian
        self.bases = [0]

    def align(self, n):
        self.out += bytes(-(len(self.out) - self.bases[-1]) % n)

    def ulong(self, v):
        self.align(4)
        self.out += struct.pack("<I", v & 0xFFFFFFFF)

    def string(self, s):
        data = s.encode("ascii") + b"\0"
        self.ulong(len(data))
        self.out += data

    def encapsulation(self, write):
        self.ulong(0)
        at = len(self.out)
        self.bases.append(at)
        self.out.append(1)
        write()
        self.bases.pop()
        self.out[at - 4:at] = struct.pack("<I", len(self.out) - at)


def write_typecode(cdr, t, enclosing):
    """Writes t in full; a struct met again inside itself becomes an indirection to the enclosing one."""
    cdr.align(4)
    if isinstance(t, Basic):
        cdr.ulong(t.kind)
        if t.kind == 18:
            cdr.ulong(0)
        return
    if isinstance(t, Sequence):
        cdr.ulong(19)

        def body():
            write_typecode(cdr, t.element, enclosing)
            cdr.ulong(0)

        cdr.encapsulation(body)
        return
    if t in enclosing:
        cdr.ulong(0xFFFFFFFF)
        cdr.ulong(enclosing[t] - len(cdr.out))
        return

    def header():
        cdr.string(t.repoid)
        cdr.string(t.name)

    def struct_body():
        header()
        cdr.ulong(len(t.members))
        for member_type, name in t.members:
            cdr.string(name)
            write_typecode(cdr, member_type, enclosing)

    def enum_body():
        header()
        cdr.ulong(len(t.enumerators))
        for name in t.enumerators:
            cdr.string(name)

    def alias_body():
        header()
        write_typecode(cdr, t.type, enclosing)

    kind, body = {Struct: (15, struct_body), Enum: (17, enum_body), Alias: (21, alias_body),
                  Interface: (14, header)}[type(t)]
    enclosing[t] = len(cdr.out)
    cdr.ulong(kind)
    cdr.encapsulation(body)
    del enclosing[t]


def typecode_text(t):
    cdr = Cdr()
    write_typecode(cdr, t, {})
    return cdr.out.hex()


def quoted_chunks(text, indent):
    """The text as adjacent string literals of 60 characters, one a line."""
    chunks = [text[i:i + 60] for i in range(0, len(text), 60)]
    return ("\n" + indent).join(f'"{c}"' for c in chunks)


# ---------------------------------------------------------------------------------------------------------------
# C++ names


def marshaller(t):
    """The marshaller instance of a type, as generated code names it."""
    t = unalias(t)
    if isinstance(t, Basic):
        return f"CORBA::_stc_{t.stc}"
    if isinstance(t, Sequence):
        e = unalias(t.element)
        if isinstance(e, Basic) and e.stc not in ("TypeCode",):
            return f"CORBA::_stcseq_{e.stc}"
        return f"_marshaller__seq_{mangled_element(e)}"
    return f"_marshaller_{t.mangled}"


def mangled_element(t):
    t = unalias(t)
    if isinstance(t, Basic):
        return t.stc
    if isinstance(t, Sequence):
        return "_seq_" + mangled_element(t.element)
    return t.mangled


def generated_sequence(t):
    """A sequence type whose marshaller this unit writes (the mapping has those of basic elements)."""
    return isinstance(t, Sequence) and not marshaller(t).startswith("CORBA::")


def holder(t):
    """The C++ type of a struct member or sequence element of type t."""
    if isinstance(t, Alias):
        u = unalias(t)
        return holder(u) if isinstance(u, Interface) or (isinstance(u, Basic) and not u.fixed) else t.cpp
    if isinstance(t, Basic):
        return t.holder
    if isinstance(t, Sequence):
        return sequence_type(t)
    if isinstance(t, Interface):
        return t.cpp + "_var"
    return t.cpp


def sequence_type(t):
    e = t.element
    u = unalias(e)
    if isinstance(u, Basic) and u.idl == "string":
        return "StringSequenceTmpl< CORBA::String_var >"
    if isinstance(u, Interface):
        return f"IfaceSequenceTmpl< {u.cpp}_var, {u.cpp}_ptr >"
    tag = SEQUENCE_TAGS.get(u.idl, "ZORV_TID_DEF") if isinstance(u, Basic) else "ZORV_TID_DEF"
    return f"SequenceTmpl< {holder(e)}, {tag} >"


def is_holder(t):
    """Members held in a _var: their marshallers are given the holder's pointer."""
    u = unalias(t)
    return isinstance(u, Interface) or (isinstance(u, Basic) and u.idl in ("string", "TypeCode"))


def suffix(t, demarshal):
    return ("._for_demarshal()" if demarshal else ".inout()") if is_holder(t) else ""


def type_name(t):
    """The plain C++ type of t: an alias keeps its name."""
    if isinstance(t, Basic):
        return t.cpp
    if isinstance(t, Sequence):
        return sequence_type(t)
    if isinstance(t, Interface):
        return t.cpp + "_ptr"
    return t.cpp


def param_type(t):
    u = unalias(t)
    if isinstance(u, Basic):
        return u.param if not isinstance(t, Alias) or u.idl in ("string", "any", "TypeCode") else t.cpp
    if isinstance(u, (Struct, Sequence)):
        return f"const {type_name(t)}&"
    return type_name(t)


def returns_pointer(t):
    """Results of these types are made by the decoder and handed out by pointer."""
    u = unalias(t)
    return isinstance(u, (Struct, Sequence)) or (isinstance(u, Basic) and u.idl == "any")


def result_type(t):
    if t is None:
        return "void"
    u = unalias(t)
    if isinstance(u, Basic):
        return u.result if not isinstance(t, Alias) or u.idl in ("string", "any", "TypeCode") else t.cpp
    return type_name(t) + ("*" if returns_pointer(t) else "")


# ---------------------------------------------------------------------------------------------------------------
# Text with named holes


def fill(template, **holes):
    """The template with every $name$ replaced; the template's first line end is dropped."""
    text = template[1:] if template.startswith("\n") else template

    def hole(m):
        if m.group(1) not in holes:
            raise KeyError(f"no value for ${m.group(1)}$")
        return str(holes[m.group(1)])

    return re.sub(r"\$(\w+)\$", hole, text)


def includes(names):
    return "".join(f"#include {n}\n" for n in names)


class Unit:
    """The header and the source of one IDL file."""

    def __init__(self, base):
        self.base = base
        self.unit = re.sub(r"[^A-Za-z0-9]", "_", base).upper()
        self.header = []  # declarations in their namespaces
        self.file_scope = []  # declarations after every namespace is closed
        self.source = []
        self.init = []  # statements of the unit initialiser
        self.sequences = []  # anonymous sequences whose marshallers this unit writes, in order of first use
        self.namespace = None
        self.has_interfaces = False
        self.skeletons = []  # the skeleton classes, after everything else
        self.included = []  # the headers of the included IDL files

    def enter(self, scope):
        if self.namespace == scope:
            return
        if self.namespace:
            self.header.append("".join(f"}}  // namespace {n}\n" for n in reversed(self.namespace)) + "\n")
        if scope:
            self.header.append("".join(f"namespace {n} {{\n" for n in scope) + "\n")
        self.namespace = scope

    def note_sequences(self, t):
        if isinstance(t, Sequence):
            self.note_sequences(t.element)
            if generated_sequence(t) and all(marshaller(s) != marshaller(t) for s in self.sequences):
                self.sequences.append(t)

    def typecode_constant(self, d):
        """The constant holds its text from the start (constant initialisation): no initialiser order matters. A type
        that an interface holds has its constant as a static member of the interface's class."""
        namespaces = d.scope[:-1] if d.container else d.scope
        member = f"{d.container.name}::" if d.container else ""
        self.header.append(f"{'static' if d.container else 'extern'} CORBA::TypeCodeConst _tc_{d.name};\n\n")
        opening = "".join(f"namespace {n} {{\n" for n in namespaces)
        closing = "}\n" * len(namespaces)
        text = quoted_chunks(typecode_text(d), "    ")
        self.source.append(f"{opening}CORBA::TypeCodeConst {member}_tc_{d.name}(\n    {text});\n{closing}\n")

    def marshaller_instance(self, cls, pointer):
        self.file_scope.append(f"extern CORBA::StaticTypeInfo *{pointer};\n")
        self.source.append(f"CORBA::StaticTypeInfo *{pointer};\n\n")
        self.init.append(f"{pointer} = new {cls};\n")

    def text(self):
        self.enter(None)
        guard = f"__{self.unit}_H__"
        header = fill("""
// Generated from $base$.idl by the bootstrap generator. Do not edit.

#ifndef $guard$
#define $guard$

$includes$
""", base=self.base, guard=guard, includes=includes(HEADER_INCLUDES + (INTERFACE_INCLUDES if self.has_interfaces else []) + self.included)) + "".join(self.header) + "".join(self.file_scope) + "".join(self.skeletons) + f"\n#endif  // {guard}\n"
        source = fill("""
// Generated from $base$.idl by the bootstrap generator. Do not edit.

#include <zorv/generated/$base$.h>

$includes$
""", base=self.base, includes=includes(SOURCE_INCLUDES + (INTERFACE_SOURCE_INCLUDES if self.has_interfaces else []))) + "".join(self.source) + fill("""
namespace {

struct __tc_init_$unit$ {
  __tc_init_$unit$() {
$init$  }
};

__tc_init_$unit$ __init_$unit$;

}  // namespace
""", unit=self.unit, init="".join("    " + line for line in "".join(self.init).splitlines(True)))
        return header, source


# ---------------------------------------------------------------------------------------------------------------
# What each kind of definition writes

MARSHALLER_CLASS = """
class $cls$ : public CORBA::StaticTypeInfo {
  typedef $type$ _ZORV_T;

 public:
  void* create() const override { return new _ZORV_T$init$; }
  void assign(void* d, const void* s) const override {
    *static_cast<_ZORV_T*>(d) = $assigned$;
  }
  void free(void* v) const override {
$free$    delete static_cast<_ZORV_T*>(v);
  }
$release$  CORBA::Boolean demarshal(CORBA::DataDecoder& dc, void* v) const override;
  void marshal(CORBA::DataEncoder& ec, void* v) const override;
  CORBA::TypeCode_ptr typecode() override;
};

CORBA::Boolean $cls$::demarshal(CORBA::DataDecoder& dc, void* v) const {
$demarshal$}

void $cls$::marshal(CORBA::DataEncoder& ec, void* v) const {
$marshal$}

CORBA::TypeCode_ptr $cls$::typecode() {
$typecode$}

"""

COPY = "*static_cast<const _ZORV_T*>(s)"


def write_marshaller(unit, cls, pointer, cpp_type, demarshal, marshal, typecode, interface=None):
    release = ""
    free = ""
    assigned = COPY
    init = ""
    if interface:
        init = "(nullptr)"
        assigned = f"{interface}::_duplicate({COPY})"
        free = "    CORBA::release(*static_cast<_ZORV_T*>(v));\n"
        release = ("  void release(void* v) const override {\n"
                   "    CORBA::release(*static_cast<_ZORV_T*>(v));\n"
                   "    *static_cast<_ZORV_T*>(v) = nullptr;\n"
                   "  }\n")
    unit.source.append(fill(MARSHALLER_CLASS, cls=cls, type=cpp_type, init=init, assigned=assigned, free=free,
                            release=release, demarshal=demarshal, marshal=marshal, typecode=typecode))
    unit.marshaller_instance(cls, pointer)


def any_operators(unit, cpp_type, pointer, kind):
    """Insertion and extraction of a struct, sequence, enum or interface value, through its marshaller."""
    forms = {
        "value": [
            ("void operator<<=(CORBA::Any& _a, const $t$& _s)", """
  CORBA::StaticAny _sa($m$, &_s, FALSE);
  _a.from_static_any(_sa);
"""),
            ("void operator<<=(CORBA::Any& _a, $t$* _s)", """
  _a <<= *_s;
  delete _s;
"""),
            ("CORBA::Boolean operator>>=(const CORBA::Any& _a, $t$& _s)", """
  CORBA::StaticAny _sa($m$, &_s, FALSE);
  return _a.to_static_any(_sa);
"""),
            ("CORBA::Boolean operator>>=(const CORBA::Any& _a, const $t$*& _s)", """
  void* _p = nullptr;
  if (!_a.to_static_any($m$, _p))
    return FALSE;
  _s = static_cast<const $t$*>(_p);
  return TRUE;
"""),
        ],
        "enum": [
            ("void operator<<=(CORBA::Any& _a, const $t$& _e)", """
  CORBA::StaticAny _sa($m$, &_e, FALSE);
  _a.from_static_any(_sa);
"""),
            ("CORBA::Boolean operator>>=(const CORBA::Any& _a, $t$& _e)", """
  CORBA::StaticAny _sa($m$, &_e, FALSE);
  return _a.to_static_any(_sa);
"""),
        ],
        "interface": [
            ("void operator<<=(CORBA::Any& _a, $t$_ptr _obj)", """
  CORBA::StaticAny _sa($m$, &_obj, FALSE);
  _a.from_static_any(_sa);
"""),
            ("void operator<<=(CORBA::Any& _a, $t$_ptr* _obj_ptr)", """
  CORBA::StaticAny _sa($m$, _obj_ptr, FALSE);
  _a.from_static_any(_sa);
  CORBA::release(*_obj_ptr);
"""),
            ("CORBA::Boolean operator>>=(const CORBA::Any& _a, $t$_ptr& _obj)", """
  void* _p = nullptr;
  if (!_a.to_static_any($m$, _p))
    return FALSE;
  _obj = *static_cast<$t$_ptr*>(_p);
  return TRUE;
"""),
        ],
    }
    for head, body in forms[kind]:
        head = fill(head, t=cpp_type)
        unit.file_scope.append(head + ";\n")
        unit.source.append(head + " {\n" + fill(body, t=cpp_type, m=pointer) + "}\n\n")
    unit.file_scope.append("\n")


def emit_struct(unit, d):
    var = "TVarVar" if is_variable(d) else "TFixVar"
    out = f"typedef TVarOut< {d.name} > {d.name}_out;" if is_variable(d) else f"typedef {d.name}& {d.name}_out;"
    members = "".join(f"  {holder(t)} {name};\n" for t, name in d.members)
    unit.header.append(fill("""
struct $name$;
typedef $var$< $name$ > $name$_var;
$out$

struct $name$ {
  typedef $name$_var _var_type;

$members$};

""", name=d.name, var=var, out=out, members=members))
    unit.typecode_constant(d)
    for t, _ in d.members:
        unit.note_sequences(t)
    demarshal = "".join(f"         {marshaller(t)}->demarshal(dc, &s.{name}{suffix(t, True)}) &&\n"
                        for t, name in d.members)
    marshal = "".join(f"  {marshaller(t)}->marshal(ec, &s.{name}{suffix(t, False)});\n" for t, name in d.members)
    write_marshaller(
        unit, f"_Marshaller_{d.mangled}", f"_marshaller_{d.mangled}", d.cpp,
        f"  _ZORV_T& s = *static_cast<_ZORV_T*>(v);\n  return dc.struct_begin() &&\n{demarshal}"
        "         dc.struct_end();\n",
        f"  _ZORV_T& s = *static_cast<_ZORV_T*>(v);\n  ec.struct_begin();\n{marshal}  ec.struct_end();\n",
        f"  return {'::'.join(d.scope + ['_tc_' + d.name])};\n")
    any_operators(unit, d.cpp, f"_marshaller_{d.mangled}", "value")


def emit_enum(unit, d):
    enumerators = "".join(f"  {e} = {i},\n" for i, e in enumerate(d.enumerators))
    unit.header.append(fill("""
enum $name$ : CORBA::ULong {
$enumerators$};
typedef $name$& $name$_out;

""", name=d.name, enumerators=enumerators))
    unit.typecode_constant(d)
    write_marshaller(
        unit, f"_Marshaller_{d.mangled}", f"_marshaller_{d.mangled}", d.cpp,
        "  CORBA::ULong ul;\n  if (!dc.enumeration(ul))\n    return FALSE;\n"
        "  *static_cast<_ZORV_T*>(v) = static_cast<_ZORV_T>(ul);\n  return TRUE;\n",
        "  ec.enumeration(static_cast<CORBA::ULong>(*static_cast<_ZORV_T*>(v)));\n",
        f"  return {'::'.join(d.scope + ['_tc_' + d.name])};\n")
    any_operators(unit, d.cpp, f"_marshaller_{d.mangled}", "enum")


def emit_alias(unit, d):
    u = unalias(d.type)
    lines = [f"typedef {type_name(d.type)} {d.name};"]
    if isinstance(u, Sequence):
        lines += [f"typedef TSeqVar< {d.name} > {d.name}_var;", f"typedef TSeqOut< {d.name} > {d.name}_out;"]
    elif isinstance(u, Basic) and u.idl == "string":
        lines += [f"typedef CORBA::String_var {d.name}_var;", f"typedef CORBA::String_out {d.name}_out;"]
    unit.header.append("\n".join(lines) + "\n\n")
    unit.typecode_constant(d)
    unit.note_sequences(d.type)


def emit_const(unit, d):
    unit.header.append(f"const {type_name(d.type)} {d.name} = {d.value};\n\n")


def write_sequence(unit, t):
    cls = "_Marshaller_" + marshaller(t)[len("_marshaller_"):]
    element = marshaller(t.element)
    write_marshaller(
        unit, cls, marshaller(t), sequence_type(t),
        fill("""
  CORBA::ULong len;
  if (!dc.seq_begin(len))
    return FALSE;
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  s.length(len);
  for (CORBA::ULong i = 0; i < len; i++) {
    if (!$m$->demarshal(dc, &s[i]$s$))
      return FALSE;
  }
  return dc.seq_end();
""", m=element, s=suffix(t.element, True)),
        fill("""
  _ZORV_T& s = *static_cast<_ZORV_T*>(v);
  CORBA::ULong len = s.length();
  ec.seq_begin(len);
  for (CORBA::ULong i = 0; i < len; i++)
    $m$->marshal(ec, &s[i]$s$);
  ec.seq_end();
""", m=element, s=suffix(t.element, False)),
        fill("""
  // Made once, even when several threads ask first, and never freed.
  static CORBA::TypeCode_ptr const tc = (new CORBA::TypeCode(std::string(
      $text$)))->mk_constant();
  return tc;
""", text=quoted_chunks(typecode_text(t), "      ")))
    any_operators(unit, sequence_type(t), marshaller(t), "value")


# Interfaces: the abstract class, the remote stub, the marshaller and the Any operators. The collocated stub and the
# skeleton belong with the object adapter.

INTERFACE_NAMES = """
class $name$;
typedef $name$* $name$_ptr;
typedef $name$_ptr $name$Ref;
typedef ObjVar< $name$ > $name$_var;
typedef ObjOut< $name$ > $name$_out;

"""

INTERFACE_HEADER = """
class $name$ : $bases$ {
 public:
  virtual ~$name$();

  typedef $name$_ptr _ptr_type;
  typedef $name$_var _var_type;

$nested$
  static $name$_ptr _narrow(CORBA::Object_ptr obj);
  static $name$_ptr _narrow(CORBA::AbstractBase_ptr obj);
  static $name$_ptr _duplicate($name$_ptr obj) {
    if (obj)
      CORBA::Object::_duplicate(obj);
    return obj;
  }
  static $name$_ptr _nil() { return nullptr; }

  void* _narrow_helper(const char* repoid) override;

$pure$
 protected:
  $name$() = default;

 private:
  $name$(const $name$&) = delete;
  void operator=(const $name$&) = delete;
};

class $name$_stub : $stub_bases$ {
 public:
  ~$name$_stub() override;

$stub$
 private:
  void operator=(const $name$_stub&) = delete;
};

class $name$_stub_clp : $clp_bases$ {
 public:
  $name$_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj);
  ~$name$_stub_clp() override;

$stub$
 protected:
  // For the collocated stubs of derived interfaces, which build the virtual bases themselves.
  $name$_stub_clp() {}

 private:
  void operator=(const $name$_stub_clp&) = delete;
};

"""

INTERFACE_SOURCE = """
$cpp$::~$name$() = default;

void* $cpp$::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "$repoid$") == 0)
    return static_cast<void*>(this);
$bases$  return nullptr;
}

$cpp$_ptr $cpp$::_narrow(CORBA::Object_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  if (void* _p = _obj->_narrow_helper("$repoid$"))
    return _duplicate(static_cast<$cpp$_ptr>(_p));
  if (strcmp(_obj->_repoid(), "$repoid$") == 0 || _obj->_is_a_remote("$repoid$")) {
    $cpp$_stub* _o = new $cpp$_stub;
    _o->CORBA::Object::operator=(*_obj);
    return _o;
  }
  return _nil();
}

$cpp$_ptr $cpp$::_narrow(CORBA::AbstractBase_ptr _obj) {
  if (CORBA::is_nil(_obj))
    return _nil();
  return _narrow(_obj->_to_object());
}

$cpp$_stub::~$name$_stub() = default;

$cpp$_stub_clp::$name$_stub_clp(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj)
    : CORBA::Object(*_obj), PortableServer::StubBase(_poa) {}

$cpp$_stub_clp::~$name$_stub_clp() = default;

"""

STUB_OPERATION = """
$result$ $cpp$_stub::$op$($params$) {
$holders$  CORBA::StaticRequest __req(this, "$wire$");
$args$  __req.invoke();

  zorv_sii_throw(&__req);
$return$}

"""

COLLOCATED_OPERATION = """
$result$ $cpp$_stub_clp::$op$($params$) {
  if (PortableServer::Servant _serv = _preinvoke()) {
    ZORV::CollocatedCall< POA_$cpp$ > _call(this, _serv);
    if (_call.servant())
      return _call.servant()->$op$($args$);
  }
  return $cpp$_stub::$op$($args$);
}

"""

SKELETON_HEADER = """
namespace POA_$scope$ {

class $name$ : $bases$ {
 public:
  virtual ~$name$();
  $cpp$_ptr _this();
  bool dispatch(CORBA::StaticServerRequest_ptr _req);
  void invoke(CORBA::StaticServerRequest_ptr _req) override;
  CORBA::Boolean _is_a(const char* _repoid) override;
  CORBA::InterfaceDef_ptr _get_interface() override;
  char* _primary_interface(const PortableServer::ObjectId& _oid, PortableServer::POA_ptr _poa) override;

  void* _narrow_helper(const char* _repoid) override;
  static $name$* _narrow(PortableServer::Servant _serv);
  CORBA::Object_ptr _make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) override;

$pure$
 protected:
  $name$() {}

 private:
  $name$(const $name$&) = delete;
  void operator=(const $name$&) = delete;
};

}  // namespace POA_$scope$

"""

SKELETON_SOURCE = """
POA_$cpp$::~$name$() = default;

$cpp$_ptr POA_$cpp$::_this() {
  CORBA::Object_var _obj = PortableServer::ServantBase::_this();
  return $cpp$::_narrow(_obj);
}

POA_$cpp$* POA_$cpp$::_narrow(PortableServer::Servant _serv) {
  void* _p = _serv ? _serv->_narrow_helper("$repoid$") : nullptr;
  if (!_p)
    return nullptr;
  _serv->_add_ref();
  return static_cast<POA_$cpp$*>(_p);
}

void* POA_$cpp$::_narrow_helper(const char* _repoid) {
  if (strcmp(_repoid, "$repoid$") == 0)
    return static_cast<void*>(this);
$narrow_bases$  return nullptr;
}

CORBA::Boolean POA_$cpp$::_is_a(const char* _repoid) {
  if (strcmp(_repoid, "$repoid$") == 0)
    return TRUE;
$is_a_bases$  return FALSE;
}

CORBA::InterfaceDef_ptr POA_$cpp$::_get_interface() {
  CORBA::InterfaceDef_ptr _ifc = PortableServer::ServantBase::_get_interface("$repoid$");
  if (!_ifc)
    zorv_throw(CORBA::OBJ_ADAPTER(0, CORBA::COMPLETED_NO));
  return _ifc;
}

char* POA_$cpp$::_primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) {
  return CORBA::string_dup("$repoid$");
}

CORBA::Object_ptr POA_$cpp$::_make_stub(PortableServer::POA_ptr _poa, CORBA::Object_ptr _obj) {
  return new $cpp$_stub_clp(_poa, _obj);
}

void POA_$cpp$::invoke(CORBA::StaticServerRequest_ptr _req) {
  if (dispatch(_req))
    return;
  _req->set_exception(new CORBA::BAD_OPERATION(0, CORBA::COMPLETED_NO));
  _req->write_results();
}

bool POA_$cpp$::dispatch(CORBA::StaticServerRequest_ptr _req) {
  try {
$lookup$  } catch (abi::__forced_unwind&) {
    // A cancelled thread unwinds through here and must go on unwinding.
    throw;
  } catch (CORBA::SystemException& _ex) {
    _req->set_exception(_ex._clone());
    _req->write_results();
    return true;
  } catch (...) {
    _req->set_exception(new CORBA::UNKNOWN(0x4f4d0001, CORBA::COMPLETED_MAYBE));
    _req->write_results();
    return true;
  }
$dispatch_bases$  return false;
}

"""


def string_hash(name, n):
    """zorv_string_hash of the ORB, bit for bit: an ELF hash over signed octets in 32-bit arithmetic."""
    h = 0
    for b in name.encode("ascii"):
        c = (b - 256 if b > 127 else b) & 0xFFFFFFFF
        h = ((h << 4) + c) & 0xFFFFFFFF
        g = h & 0xF0000000
        if g:
            h ^= g >> 24
            h ^= g
    return h % n


def bucket_count(n):
    """The smallest odd prime not below n + n/2."""
    m = max(3, n + n // 2)
    while m % 2 == 0 or any(m % k == 0 for k in range(3, int(m ** 0.5) + 1, 2)):
        m += 1
    return m


def dispatch_entry(result, name, params, indent):
    """Decodes the arguments of one entry, calls the servant and writes its results."""
    lines = []
    for t, p in params:
        lines.append(f"{holder(t)} {p}{{}};")
        lines.append(f"CORBA::StaticAny _sa_{p}({marshaller(t)}, &{p}{suffix(t, True)}, FALSE);")
        lines.append(f"_req->add_in_arg(&_sa_{p});")
    call = f"{cxx_name(name)}({', '.join(p + ('.in()' if is_holder(t) else '') for t, p in params)})"
    if result is None:
        after = [f"{call};"]
    elif returns_pointer(result):
        lines.append(f"CORBA::StaticAny __res({marshaller(result)});")
        lines.append("_req->set_result(&__res);")
        after = [f"__res.value({marshaller(result)}, {call}, TRUE);"]
    else:
        lines.append(f"{holder(result)} _res{{}};")
        lines.append(f"CORBA::StaticAny __res({marshaller(result)}, &_res{suffix(result, False)}, FALSE);")
        lines.append("_req->set_result(&__res);")
        after = [f"_res = {call};"]
    lines += ["if (!_req->read_args())", "  return true;"] + after + ["_req->write_results();", "return true;"]
    return "".join(f"{indent}{line}\n" for line in lines)


def skeleton_lookup(d):
    """The search for the entry of a request: hashed over buckets above three entries, else in turn."""
    ops = [(r, n, w, ps) for r, n, w, ps in operations_of(d)]
    attrs = [op for op in ops if op[2].startswith(("_get_", "_set_")) and op[1] != op[2]]
    own = [op for op in ops if op not in attrs]
    if not ops:
        return ""
    if len(ops) <= 3:
        text = "    const char* _op = _req->op_name();\n"
        for result, name, wire, params in attrs + own:
            text += f'    if (strcmp(_op, "{wire}") == 0) {{\n' + dispatch_entry(result, name, params, "      ") + "    }\n"
        return text
    n = bucket_count(len(ops))
    readers = [op for op in attrs if op[2].startswith("_get_")]
    writers = [op for op in attrs if op[2].startswith("_set_")]
    buckets = {}
    for op in own + readers + writers:
        buckets.setdefault(string_hash(op[2], n), []).append(op)
    text = f"    const char* _op = _req->op_name();\n    switch (zorv_string_hash(_op, {n})) {{\n"
    for bucket in sorted(buckets):
        text += f"    case {bucket}:\n"
        for result, name, wire, params in buckets[bucket]:
            text += f'      if (strcmp(_op, "{wire}") == 0) {{\n' + dispatch_entry(result, name, params, "        ")
            text += "      }\n"
        text += "      break;\n"
    return text + "    }\n"


def emit_skeleton(unit, d):
    ops = list(operations_of(d))
    pure = "".join(f"  virtual {result_type(r)} {cxx_name(n)}({', '.join(f'{param_type(t)} {p}' for t, p in ps)}) = 0;\n"
                   for r, n, _, ps in ops)
    bases = ", ".join(f"virtual public POA_{b.cpp}" for b in d.bases) or \
        "virtual public PortableServer::StaticImplementation"
    unit.skeletons.append(fill(SKELETON_HEADER, scope="::".join(d.scope), name=d.name, cpp=d.cpp, bases=bases,
                               pure=pure))
    unit.source.append(fill(
        SKELETON_SOURCE, cpp=d.cpp, name=d.name, repoid=d.repoid, lookup=skeleton_lookup(d),
        narrow_bases="".join(f"  if (void* _p = POA_{b.cpp}::_narrow_helper(_repoid))\n    return _p;\n"
                             for b in d.bases),
        is_a_bases="".join(f"  if (POA_{b.cpp}::_is_a(_repoid))\n    return TRUE;\n" for b in d.bases),
        dispatch_bases="".join(f"  if (POA_{b.cpp}::dispatch(_req))\n    return true;\n" for b in d.bases)))


def operations_of(d):
    """(result type, C++ name, wire name, [(type, name)]) for every attribute accessor and operation, in order."""
    for t, name, readonly in d.attributes:
        yield t, name, "_get_" + name, []
        if not readonly:
            yield None, name, "_set_" + name, [(t, "_value" if name == "value" else "value")]
    for result, name, params in d.operations:
        yield result, name, name, params


def stub_operation(d, result, name, wire, params):
    holders = "".join(f"  CORBA::StaticAny _sa_{p}({marshaller(t)}, &{p}, FALSE);\n" for t, p in params)
    args = "".join(f"  __req.add_in_arg(&_sa_{p});\n" for _, p in params)
    ret = ""
    if result is not None:
        if returns_pointer(result):
            holders += f"  CORBA::StaticAny __res({marshaller(result)}, nullptr, TRUE);\n"
            ret = f"  return static_cast<{result_type(result)}>(__res._retn());\n"
        else:
            holders += (f"  {result_type(result)} _res{{}};\n"
                        f"  CORBA::StaticAny __res({marshaller(result)}, &_res, FALSE);\n")
            ret = "  return _res;\n"
        args += "  __req.set_result(&__res);\n"
    holders += "\n" if holders else ""
    args += "\n" if args else ""
    return fill(STUB_OPERATION, result=result_type(result), cpp=d.cpp, op=cxx_name(name), wire=wire, holders=holders,
                args=args, **{"return": ret},
                params=", ".join(f"{param_type(t)} {p}" for t, p in params))


def emit_interface(unit, d):
    ops = list(operations_of(d))
    decls = [(result_type(r), cxx_name(n), ", ".join(f"{param_type(t)} {p}" for t, p in ps)) for r, n, _, ps in ops]
    pure = "".join(f"  virtual {r} {n}({p}) = 0;\n" for r, n, p in decls)
    stub = "".join(f"  {r} {n}({p}) override;\n" for r, n, p in decls)
    bases = ", ".join(f"virtual public {b.cpp}" for b in d.bases) or "virtual public CORBA::Object"
    stub_bases = ", ".join([f"virtual public {d.name}"] + [f"virtual public {b.cpp}_stub" for b in d.bases])
    clp_bases = ", ".join([f"virtual public {d.name}_stub"] + [f"virtual public {b.cpp}_stub_clp" for b in d.bases]
                          + ["virtual public PortableServer::StubBase"])
    outer = unit.header
    unit.header = []
    for inner in d.nested:
        EMITTERS[type(inner)](unit, inner)
    nested = "".join("  " + line if line.strip() else line for line in "".join(unit.header).splitlines(True))
    unit.header = outer
    if not d.forwarded:
        unit.header.append(fill(INTERFACE_NAMES, name=d.name))
    unit.header.append(fill(INTERFACE_HEADER, name=d.name, bases=bases, stub_bases=stub_bases, clp_bases=clp_bases,
                            pure=pure, stub=stub, nested=nested))
    unit.typecode_constant(d)
    unit.has_interfaces = True
    helpers = "".join(f"  if (void* _p = {b.cpp}::_narrow_helper(_repoid))\n    return _p;\n" for b in d.bases)
    unit.source.append(fill(INTERFACE_SOURCE, cpp=d.cpp, name=d.name, repoid=d.repoid, bases=helpers))
    for op in ops:
        unit.source.append(stub_operation(d, *op))
    for result, name, _, params in ops:
        unit.source.append(fill(COLLOCATED_OPERATION, result=result_type(result), cpp=d.cpp, op=cxx_name(name),
                                params=", ".join(f"{param_type(t)} {p}" for t, p in params),
                                args=", ".join(p for _, p in params)))
    write_marshaller(
        unit, f"_Marshaller_{d.mangled}", f"_marshaller_{d.mangled}", d.cpp + "_ptr",
        fill("""
  CORBA::Object_ptr obj = nullptr;
  if (!CORBA::_stc_Object->demarshal(dc, &obj))
    return FALSE;
  // Decoding asks the object nothing: replies are decoded on a connection's reader thread, which would wait on
  // itself for the answer. A reference the sender calls this interface is taken at its word.
  _ZORV_T& ref = *static_cast<_ZORV_T*>(v);
  CORBA::Boolean ret = TRUE;
  if (CORBA::is_nil(obj)) {
    ref = $cpp$::_nil();
  } else if (void* p = obj->_narrow_helper("$repoid$")) {
    ref = $cpp$::_duplicate(static_cast<$cpp$_ptr>(p));
  } else if (dynamic_cast<PortableServer::StubBase*>(obj)) {
    ref = $cpp$::_nil();  // a collocated stub of another interface
    ret = FALSE;
  } else {
    $cpp$_stub* stub = new $cpp$_stub;
    stub->CORBA::Object::operator=(*obj);
    ref = stub;
  }
  CORBA::release(obj);
  return ret;
""", cpp=d.cpp, repoid=d.repoid),
        "  CORBA::Object_ptr obj = *static_cast<_ZORV_T*>(v);\n  CORBA::_stc_Object->marshal(ec, &obj);\n",
        f"  return {'::'.join(d.scope + ['_tc_' + d.name])};\n", interface=d.cpp)
    any_operators(unit, d.cpp, f"_marshaller_{d.mangled}", "interface")
    emit_skeleton(unit, d)


def emit_forward(unit, d):
    unit.header.append(fill(INTERFACE_NAMES, name=d.name))


EMITTERS = {Struct: emit_struct, Enum: emit_enum, Alias: emit_alias, Const: emit_const, Interface: emit_interface,
            Forward: emit_forward}


def generate(idl_path):
    """The header and source text for one IDL file."""
    with open(idl_path, encoding="utf-8") as f:
        parser = Parser(f.read(), os.path.basename(idl_path), idl_path)
    definitions = parser.parse()
    unit = Unit(os.path.splitext(os.path.basename(idl_path))[0])
    unit.included = [f"<zorv/generated/{name}.h>" for name in parser.includes]
    for d in definitions:
        if d.container:
            continue  # written inside its interface
        unit.enter(d.scope)
        EMITTERS[type(d)](unit, d)
    for t in unit.sequences:
        write_sequence(unit, t)
    return unit.text()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, help="directory of the generated sources")
    parser.add_argument("--header-output", help="directory of the generated headers (default: that of the sources)")
    parser.add_argument("idl", nargs="+", help="IDL files")
    args = parser.parse_args(argv)
    try:
        results = [(path, generate(path)) for path in args.idl]
    except (IdlError, OSError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 1
    for path, texts in results:
        base = os.path.splitext(os.path.basename(path))[0]
        for suffix_, text in zip((".h", ".cc"), texts):
            directory = args.header_output if suffix_ == ".h" and args.header_output else args.output
            with open(os.path.join(directory, base + suffix_), "w", encoding="utf-8") as f:
                f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
