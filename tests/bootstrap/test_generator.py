"""The bootstrap generator: it reproduces the committed generated code, and it writes TypeCode texts whose octets
are worked out here by hand from the CDR rules."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "bootstrap", "generate.py")
sys.path.insert(0, os.path.dirname(SCRIPT))

import generate  # noqa: E402


def run(*args):
    return subprocess.run([sys.executable, "-B", SCRIPT, *args], capture_output=True, text=True)


def typecode_of(idl, name):
    """The text of the definition called name in the IDL."""
    for d in generate.Parser(idl, "test.idl").parse():
        if d.name == name:
            return generate.typecode_text(d)
    raise KeyError(name)


class ReproducesCommittedOutput(unittest.TestCase):
    def test_generating_again_gives_the_committed_files_byte_for_byte(self):
        idl_dir = os.path.join(ROOT, "include", "zorv", "idl")
        # The compiler itself writes the Reflection module, which the script's subset of IDL cannot express.
        compiled = {"reflection"}
        sources = sorted(os.path.join(idl_dir, f) for f in os.listdir(idl_dir)
                         if f.endswith(".idl") and f[:-4] not in compiled)
        committed = {".cc": os.path.join(ROOT, "orb", "generated"), ".h": os.path.join(ROOT, "include", "zorv", "generated")}
        with tempfile.TemporaryDirectory() as out_cc, tempfile.TemporaryDirectory() as out_h:
            result = run("--output", out_cc, "--header-output", out_h, *sources)
            self.assertEqual(result.returncode, 0, result.stderr)
            for suffix, out in ((".cc", out_cc), (".h", out_h)):
                generated = [f for f in os.listdir(committed[suffix])
                             if f.endswith(suffix) and f[:-len(suffix)] not in compiled]  # not the build's own list
                self.assertEqual(sorted(os.listdir(out)), sorted(generated))
                for name in os.listdir(out):
                    with open(os.path.join(out, name), "rb") as fresh:
                        with open(os.path.join(committed[suffix], name), "rb") as old:
                            self.assertEqual(fresh.read(), old.read(), name)


# Each text: byte order 01 and padding, then the kind; composite kinds carry a length and an encapsulation that starts
# with its own byte order 01 and padding, strings are a length counting the closing zero, the octets and the zero.
ID_E = "0a000000" "49444c3a453a312e3000" "0000"  # "IDL:E:1.0", padding to 4 inside the encapsulation

CASES = [
    ("long", "", None, "01000000" "03000000"),
    ("enum of two enumerators", "enum E { a, b };", "E",
     "01000000" "11000000" "2e000000" "01000000" + ID_E + "02000000" "4500" "0000"
     "02000000" "02000000" "6100" "0000" "02000000" "6200"),
    ("alias of long", "typedef long L;", "L",
     "01000000" "15000000" "20000000" "01000000" "0a000000" "49444c3a4c3a312e3000" "0000"
     "02000000" "4c00" "0000" "03000000"),
    ("struct whose member keeps its alias inline, then an unbounded string",
     "typedef short H; struct P { H x; string s; };", "P",
     "01000000" "0f000000" "60000000" "01000000" "0a000000" "49444c3a503a312e3000" "0000"
     "02000000" "5000" "0000" "02000000"
     "02000000" "7800" "0000" "15000000" "20000000" "01000000" "0a000000" "49444c3a483a312e3000" "0000"
     "02000000" "4800" "0000" "02000000"
     "02000000" "7300" "0000" "12000000" "00000000"),
    ("struct that holds a sequence of itself: the element is an indirection 64 octets back to the struct's kind",
     "struct S { sequence<S> m; };", "S",
     "01000000" "0f000000" "40000000" "01000000" "0a000000" "49444c3a533a312e3000" "0000"
     "02000000" "5300" "0000" "01000000" "02000000" "6d00" "0000"
     "13000000" "10000000" "01000000" "ffffffff" "c0ffffff" "00000000"),
    ("interface in a module under a prefix: the id joins prefix and path, one octet aligns the name",
     '#pragma prefix "omg.org"\nmodule CORBA { interface IRObject {}; };', "IRObject",
     "01000000" "0e000000" "35000000" "01000000" "1f000000"
     "49444c3a6f6d672e6f72672f434f5242412f49524f626a6563743a312e3000" "00" "09000000" "49524f626a65637400"),
]


class TypeCodeText(unittest.TestCase):
    def test_texts_equal_the_octets_worked_out_by_hand(self):
        for what, idl, name, expected in CASES:
            with self.subTest(what):
                text = generate.typecode_text(generate.BASICS[what]) if not idl else typecode_of(idl, name)
                self.assertEqual(text, expected)

    def test_anonymous_sequence_marshaller_builds_its_typecode_from_the_sequence_text(self):
        with tempfile.TemporaryDirectory() as out:
            path = os.path.join(out, "u.idl")
            with open(path, "w") as f:
                f.write("module M { struct T { long v; }; typedef sequence<T> TSeq; };")
            self.assertEqual(run("--output", out, path).returncode, 0)
            with open(os.path.join(out, "u.cc")) as f:
                source = f.read()
        # The sequence's own TypeCode, not the alias TSeq: kind 19 around T, bound 0.
        element = typecode_of("module M { struct T { long v; }; };", "T")[8:]
        sequence = "01000000" "13000000" + f"{len(element) // 2 + 8:02x}000000" + "01000000" + element + "00000000"
        self.assertIn("class _Marshaller__seq_M_T", source)
        self.assertIn(generate.quoted_chunks(sequence, "      "), source)


class RejectsIdlOutsideTheSubset(unittest.TestCase):
    def test_bad_idl_is_an_error_with_its_line_and_writes_nothing(self):
        cases = [
            ("struct S {\n  S s;\n};", "test.idl:2:", "may contain itself only through a sequence"),
            ("interface I {\n  void f(out long x);\n};", "test.idl:2:", "only 'in' parameters"),
            ("struct S { Unknown u; };", "test.idl:1:", "'Unknown' is not declared"),
            ("enum E { a };\nstruct E { long x; };", "test.idl:2:", "'E' is already declared"),
            ("typedef sequence<long, 4> B;", "test.idl:1:", "bounded sequences"),
            ("interface A;\ninterface B : A {};", "test.idl:2:", "'A' is declared but not yet defined"),
            ("interface A {};\ninterface A {};", "test.idl:2:", "'A' is already declared"),
            ("module M {\n#include \"x.idl\"\n};", "test.idl:2:", "'#include' is understood only outside"),
        ]
        for idl, where, message in cases:
            with self.subTest(message), tempfile.TemporaryDirectory() as out:
                path = os.path.join(out, "test.idl")
                with open(path, "w") as f:
                    f.write(idl)
                result = run("--output", out, path)
                self.assertEqual(result.returncode, 1)
                self.assertIn(where, result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(os.listdir(out), ["test.idl"])


if __name__ == "__main__":
    unittest.main()
