// The WSDL back end as a user meets it: IDL compiled with --codegen-wsdl gives a well-formed WSDL document with a
// schema type for every IDL type, messages, port types and SOAP bindings for every interface, and services where a
// map file places objects.
#include <gtest/gtest.h>
#include <zorv/ifr/interface_repository.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/wsdl/code_gen_wsdl.h"
#include "idl/program_support.h"
#include "syntax/idl_param.h"
#include "translate/db.h"

namespace {

using idltest::ProgramTest;

// A ground station's IDL as users write it: comments, a reopened module, a forward declaration, typedefs of
// typedefs, an unknown pragma, names like set and other, and a type of every shape the mapping knows.
constexpr const char* kTelemetry = R"(// A telemetry service: what the ground station asks of a probe.
#pragma prefix "space.example"
#pragma tracing on

module Probe {
  typedef sequence<long> Samples;
  typedef string<10> Tag;
  typedef Tag Label;          // a typedef of a typedef
  enum State { idle, busy };
  struct B { long v; };
  struct A {
    B inner;
    sequence<long> raw;       // the same anonymous sequence as Samples
    wstring<10> wide;         // shares its schema type with string<10>
    string<10> narrow;
    fixed<5,2> price;
    fixed<12,0> big;
    fixed<4,0> small;
  };
  union Choice switch (State) { case idle: long n; case busy: string why; };
  exception Failed { string reason; };
  valuetype Note { public string text; private long secret; public Note next; };
  valuetype Box long;
  typedef long Grid[3][4];

  interface Sensor;
  interface Resettable { void reset(); };
  interface Base1 : Resettable { long read(); };
  interface Base2 : Resettable {};
  interface Sensor : Base1, Base2 {
    readonly attribute State status;
    attribute Tag name getRaises (Failed) setRaises (Failed);
    Samples sample(in long count, out sequence<long> extra, inout Label label) raises (Failed);
    oneway void ping(in Grid g);
    Sensor self(in Choice ch, in A sa, in Note n, in Box x, in any what, in TypeCode t, in Object o, in char c,
                in wchar w, in octet b8, in boolean f, in unsigned long long u);
  };
};
module Probe {
  interface set : Sensor { void other(); };
};
)";

// Paths given to write() start with work/, while compile() and read() take theirs from inside that
// folder: write("work/x.idl") makes the file that a run names as x.idl, and the document it leaves
// is read back as out.wsdl.
class WsdlBackEnd : public ProgramTest {
 protected:
  // A file that cannot be opened gives an empty string and no failure of its own, so callers also
  // check the run's status or look for text that must be present.
  std::string read(const std::string& file) const {
    std::ifstream in(work() + "/" + file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The document's check by an XML parser of its own: its complaints, empty when it is well-formed.
  std::string not_well_formed(const std::string& file) const {
    // Where no xmllint was configured, the answer is a message and not an empty string, so tests
    // that expect "" fail instead of passing without the check.
    if (std::string(XMLLINT).empty()) return "xmllint is not installed";
    // --noout stops xmllint from printing the parsed document. The two lint files lie one level
    // above the work folder, so they stay out of the folder whose contents the tests compare.
    const Outcome run =
        run_program({XMLLINT, "--noout", file}, work(), work() + "/../lint.out", work() + "/../lint.err");
    // Adding the status keeps the result from being empty when xmllint fails without a word on its
    // error stream, because an empty result means well-formed.
    return run.status == 0 ? std::string() : run.err + "status " + std::to_string(run.status);
  }

  // Compiles x.idl to out.wsdl with the arguments; the document must be written and well-formed.
  std::string document(const std::vector<std::string>& arguments, const std::string& err) {
    // The value of --name decides the file: out gives out.wsdl. The caller's options go before
    // x.idl, which each caller must have written already.
    std::vector<std::string> words{"--codegen-wsdl", "--name", "out"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.push_back("x.idl");
    const Outcome run = compile(words);
    // These are EXPECT checks because the ASSERT macros return without a value and so cannot stand
    // in a function that returns a string. After a failure the text, perhaps an empty or older
    // one, is still returned and the caller's own checks run on it.
    EXPECT_EQ(run.status, 0) << run;
    // The error stream is compared whole, so a warning that the caller did not announce fails the
    // test as surely as a missing one.
    EXPECT_EQ(run.err, err) << run;
    EXPECT_EQ(not_well_formed("out.wsdl"), "");
    return read("out.wsdl");
  }
};

// Counts how often what stands in text. The search goes on one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Expected from runs of the compiler without --wsdl-map. It ends with a newline so that the
// message of a failing run can be appended to it and the sum compared with the whole error stream.
const char* const kNoMap = "warning: --codegen-wsdl without --wsdl-map: wsdl services not emitted\n";

// The fragments are matched to the letter, with indentation and line breaks, so a change of layout
// fails here just as a change of meaning does. Each is searched from the start of the document, so
// the order of the rows proves nothing; where order matters, the comparisons after the loop check
// it.
TEST_F(WsdlBackEnd, EveryTypeOperationAndInterfaceHasItsPlaceInTheDocument) {
  write("work/x.idl", kTelemetry);
  const std::string text = document({}, kNoMap);
  const char* const expected[] = {
      // Named types in dependency order, then the anonymous ones as they are first met, inner ones first.
      "   <simpleType name=\"Probe.Label\">\n    <restriction base=\"tns:Probe.Tag\"/>\n   </simpleType>\n",
      R"(   <complexType name="CORBA.sequence_0_int">
    <complexContent>
     <sequence>
      <element name="item" minOccurs="0" maxOccurs="unbounded"
          type="xsd:int"/>
     </sequence>
    </complexContent>
   </complexType>
   <simpleType name="CORBA.string_10">
    <restriction base="xsd:string">
     <maxLength value="10" fixed="true"/>
    </restriction>
   </simpleType>
   <simpleType name="CORBA.fixed_5_2">
    <restriction base="xsd:decimal">
)",
      // xsd:int holds neither ten digits nor a fraction.
      "<simpleType name=\"CORBA.fixed_12_0\">\n    <restriction base=\"xsd:decimal\">\n",
      "<simpleType name=\"CORBA.fixed_4_0\">\n    <restriction base=\"xsd:int\">\n",
      R"(   <complexType name="CORBA.array_3_CORBA.array_4_int">
    <complexContent>
     <restriction base="soapenc:Array">
      <sequence>
       <element name="item" minOccurs="3" maxOccurs="3"
           type="tns:CORBA.array_4_int"/>
      </sequence>
      <attribute ref="soapenc:arrayType"
          wsdl:arrayType="tns:CORBA.array_4_int[]"/>
     </restriction>
)",
      // A value type's public state, with a reference in place of a value of value type.
      R"(   <complexType name="Probe.Note">
    <sequence>
      <element name="text" type="xsd:string"
          maxOccurs="1" minOccurs="1"/>
      <choice>
       <element name="next" type="tns:Probe.Note"/>
       <element name="_REF_next" type="corba:_VALREF"/>
      </choice>
    </sequence>
   </complexType>
)",
      R"(     <element name="discriminator" type="tns:Probe.State"/>
     <choice>
      <element name="n" type="xsd:int"
          nillable="true" maxOccurs="1" minOccurs="0"/>
      <element name="why" type="xsd:string"
          nillable="true" maxOccurs="1" minOccurs="0"/>
     </choice>
    </sequence>
)",
      // Messages: in and inout parts ask, the result, out and inout parts answer.
      R"( <message name="Probe.Sensor.sample">
  <part name="count" type="xsd:int"/>
  <part name="label" type="tns:Probe.Label"/>
 </message>
 <message name="Probe.Sensor.sampleResponse">
  <part name="_return" type="tns:Probe.Samples"/>
  <part name="extra" type="tns:CORBA.sequence_0_int"/>
  <part name="label" type="tns:Probe.Label"/>
 </message>
 <message name="Probe.Sensor.ping">
  <part name="g" type="tns:Probe.Grid"/>
 </message>
)",
      "  <part name=\"c\" type=\"tns:CORBA.char\"/>\n  <part name=\"w\" type=\"tns:CORBA.wchar\"/>\n"
      "  <part name=\"b8\" type=\"xsd:unsignedByte\"/>\n  <part name=\"f\" type=\"xsd:boolean\"/>\n"
      "  <part name=\"u\" type=\"xsd:unsignedLong\"/>\n",
      // A port type has its own and its bases' operations, sorted; reset, which both bases inherit, once.
      R"( <!-- Interface ::Probe::Sensor -->
 <portType name="Probe.Sensor">
  <operation name="_get_name">
   <input message="tns:CORBA.NoOp"/>
   <output message="tns:Probe.Sensor._get_nameResponse"/>
   <fault message="tns:_exception.Probe.Failed"/>
   <fault message="tns:_exception.CORBA.SystemException"/>
  </operation>
  <operation name="_get_status">
   <input message="tns:CORBA.NoOp"/>
   <output message="tns:Probe.Sensor._get_statusResponse"/>
   <fault message="tns:_exception.CORBA.SystemException"/>
  </operation>
  <operation name="_set_name">
   <input message="tns:Probe.Sensor._set_name"/>
   <output message="tns:CORBA.NoOp"/>
   <fault message="tns:_exception.Probe.Failed"/>
   <fault message="tns:_exception.CORBA.SystemException"/>
  </operation>
  <operation name="ping">
   <input message="tns:Probe.Sensor.ping"/>
   <fault message="tns:_exception.CORBA.SystemException"/>
  </operation>
  <operation name="read">
   <input message="tns:Probe.Base1.read"/>
   <output message="tns:Probe.Base1.readResponse"/>
   <fault message="tns:_exception.CORBA.SystemException"/>
  </operation>
  <operation name="reset">
   <input message="tns:Probe.Resettable.reset"/>
)",
      // A oneway operation's binding answers all the same.
      R"(  <operation name="ping">
   <soap:operation soapAction="Probe.Sensor#ping"/>
   <input><soap:body encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="Probe.Sensor" use="encoded"/></input>
   <output><soap:body encodingStyle="http://schemas.xmlsoap.org/soap/encoding/" namespace="Probe.Sensor" use="encoded"/></output>
   <fault><soap:fault namespace="Probe.Sensor" use="literal" name="tns:_exception.CORBA.SystemException"/></fault>
  </operation>
)",
      " <binding name=\"Probe.setBinding\" type=\"tns:Probe.set\">\n",
  };
  for (const char* fragment : expected) EXPECT_NE(text.find(fragment), std::string::npos) << fragment << "\n" << text;
  // Each anonymous type once; the structured types last, in descending order of their names.
  EXPECT_EQ(count(text, "<complexType name=\"CORBA.sequence_0_int\">"), 1u);
  // The members wide and narrow of A both need this type. A schema may not define one name twice,
  // so the second use must refer to the first definition.
  EXPECT_EQ(count(text, "<simpleType name=\"CORBA.string_10\">"), 1u);
  // The closing quote is part of the pattern: without it, Probe.B would also match Probe.Base1 and
  // Probe.Box, and the positions compared could belong to other elements.
  EXPECT_LT(text.find("name=\"Probe.Note\""), text.find("name=\"Probe.B\""));
  EXPECT_LT(text.find("name=\"Probe.B\""), text.find("name=\"Probe.A\""));
  // The name belongs to the private member of Note, which must not show up anywhere, not even in a
  // comment of the document.
  EXPECT_EQ(text.find("secret"), std::string::npos);
  // A oneway call has no reply, so there must be no message for one, although its SOAP binding
  // does carry an output element.
  EXPECT_EQ(text.find("Probe.Sensor.pingResponse"), std::string::npos);
  // status is readonly and therefore has a getter only, whereas name has both _get_name and
  // _set_name.
  EXPECT_EQ(text.find("_set_status"), std::string::npos);
  EXPECT_EQ(text.find("<service"), std::string::npos);
}

// The system's own IDL: the interface repository, the implementation repository and the IOP types.
TEST_F(WsdlBackEnd, TheProjectsOwnIdlGivesWellFormedDocuments) {
  // Only files directly in this folder are taken, since directory_iterator does not descend into
  // subfolders. Each run writes the same out.wsdl, so a document has to be checked before the next
  // file is compiled.
  for (const auto& entry : std::filesystem::directory_iterator(PROJECT_IDL_DIR)) {
    if (entry.path().extension() != ".idl") continue;
    SCOPED_TRACE(entry.path().string());
    const Outcome run = compile({"--codegen-wsdl", "--name", "out", entry.path().string()});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.err, kNoMap);
    EXPECT_EQ(not_well_formed("out.wsdl"), "");
    // The pattern runs on past the heading to the next line's indentation and opening bracket, so
    // a heading with no element right after it does not pass.
    EXPECT_NE(read("out.wsdl").find("<!-- Types from the source IDL -->\n   <"), std::string::npos);
  }
}

// Each row: a map file's text and the services section it gives, with what the error stream says.
TEST_F(WsdlBackEnd, AMapPlacesObjectsAtServiceAddresses) {
  // services is the exact text between the last binding and the end of the document, so an empty
  // string means that no service element is written. err is the whole error stream.
  struct Row {
    const char* map;
    const char* services;
    const char* err;
  };
  const Row rows[] = {
      {"service S at http://h/ name obj implements M::I",
       " <service name=\"S\">\n  <port name=\"obj\" binding=\"tns:M.IBinding\">\n"
       "   <soap:address location=\"http://h/obj\"/>\n  </port>\n </service>\n",
       ""},
      {"service S at http://h/\n  name obj implements M::I, M::J\n  name two implements M::J\n"
       "service T at http://t/ name x implements M::I",
       " <service name=\"S\">\n"
       "  <port name=\"obj\" binding=\"tns:M.IBinding\">\n   <soap:address location=\"http://h/obj\"/>\n  </port>\n"
       "  <port name=\"obj\" binding=\"tns:M.JBinding\">\n   <soap:address location=\"http://h/obj\"/>\n  </port>\n"
       "  <port name=\"two\" binding=\"tns:M.JBinding\">\n   <soap:address location=\"http://h/two\"/>\n  </port>\n"
       " </service>\n"
       " <service name=\"T\">\n"
       "  <port name=\"x\" binding=\"tns:M.IBinding\">\n   <soap:address location=\"http://t/x\"/>\n  </port>\n"
       " </service>\n",
       ""},
      // What XML reserves in the map's words is escaped.
      {"service S&T at http://h/?a=1&b=\"2\"/ name <o> implements M::I",
       " <service name=\"S&amp;T\">\n  <port name=\"&lt;o>\" binding=\"tns:M.IBinding\">\n"
       "   <soap:address location=\"http://h/?a=1&amp;b=&quot;2&quot;/&lt;o>\"/>\n  </port>\n </service>\n",
       ""},
      {"", "", ""},
      {"services S at http://h/", "", "WSDL Map should start with keyword 'service'\n"},
      {"service S at", "", "Premature end of WSDL Map\n"},
      {"service S on http://h/ name obj implements M::I", "", "keyword 'at' should follow service name\n"},
      {"service S at http://h/ port obj implements M::I", " <service name=\"S\">\n </service>\n",
       "keyword 'name' should follow service definition\n"},
      {"service S at http://h/ name obj", " <service name=\"S\">\n </service>\n",
       "Premature end to object description\n"},
      // After an error inside a service, the next service is still read.
      {"service S at http://h/ name obj service T at http://t/ name x implements M::J",
       " <service name=\"S\">\n </service>\n <service name=\"T\">\n  <port name=\"x\" binding=\"tns:M.JBinding\">\n"
       "   <soap:address location=\"http://t/x\"/>\n  </port>\n </service>\n",
       "keyword 'implements' missing after object name\n"},
  };
  // One IDL serves all the rows, so what differs between their documents comes from the map alone.
  write("work/x.idl", "module M { interface I { void op(); }; interface J {}; };\n");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.map);
    // The map's text is written as it stands, without a newline at its end, so the last word of a
    // map is ended by the end of the file.
    write("work/map", row.map);
    // document() expects status 0 for every row: a mistake in a map is reported on the error
    // stream but does not fail the run.
    const std::string text = document({"--wsdl-map", "map"}, row.err);
    // The 12 is the length of the searched line, a space, ten characters of closing tag and a
    // newline, so start is the first character after the last binding.
    const size_t start = text.rfind(" </binding>\n") + 12, end = text.rfind("</definitions>\n");
    // The difference end - start is unsigned and would wrap round to a huge length if start lay
    // behind end, so the row stops here in that case.
    ASSERT_LE(start, end) << text;
    EXPECT_EQ(text.substr(start, end - start), row.services);
  }
  // A map that cannot be opened does not fail the run either: the document is written without
  // services and two lines say so. The warning about a run without a map stays away, because the
  // option was given.
  const std::string text =
      document({"--wsdl-map", "missing"}, "Failed to open missing\nSkipping WSDL service output\n");
  EXPECT_EQ(text.find("<service"), std::string::npos);
}

// Each row compiles the same IDL with the same map and changes only the options, then looks for
// text that must be there and text that must not.
TEST_F(WsdlBackEnd, OptionsShapeTheDocument) {
  struct Row {
    std::vector<std::string> options;
    std::vector<const char*> present, absent;
  };
  // The patterns are cut to tell near neighbours apart. A literal body is searched together with
  // the closing input tag, because faults are literal in the default document too. The quote after
  // xsd:ID keeps it from matching xsd:IDREF, and _VALREF"> matches the definition of that type but
  // not a reference, which ends in "/>. The 2 in the second row is the length of Pair.
  const Row rows[] = {
      {{},
       {"  <!-- Provide the missing corba namespace -->\n  <schema\n"
        "      targetNamespace=\"http://www.omg.org/IDL-WSDL/1.0/\"\n"
        "      xmlns=\"http://www.w3.org/2001/XMLSchema\">\n   <complexType name=\"_VALREF\">\n   </complexType>\n"
        "  </schema>\n",
        "<restriction base=\"soapenc:Array\">", "use=\"encoded\""},
       {"xsd:IDREF", "xsd:ID\"", "use=\"literal\"/></input>"}},
      {{"--wsi-wsdl"},
       {"    <complexContent>\n      <sequence>\n       <element name=\"item\" minOccurs=\"2\" maxOccurs=\"2\"\n"
        "           type=\"xsd:int\"/>\n      </sequence>\n    </complexContent>\n",
        "<input><soap:body namespace=\"M.I\" use=\"literal\"/></input>"},
       {"soapenc:Array", "arrayType", "use=\"encoded\""}},
      {{"--not-missing-nscorba"}, {"type=\"corba:_VALREF\""}, {"_VALREF\">", "missing corba namespace"}},
      {{"--support-id"},
       {"   <complexType name=\"_VALREF\">\n    <attribute name=\"ref\" type=\"xsd:IDREF\" use=\"optional\"/>\n",
        "    </sequence>\n    <attribute name=\"id\" type=\"xsd:ID\" use=\"optional\"/>\n   </complexType>\n"},
       {}},
  };
  // Each definition gives an option something to act on: Pair is an array, V holds itself and so
  // needs a reference to _VALREF, and swap brings SOAP bodies into the binding.
  write("work/x.idl", R"(module M {
  typedef long Pair[2];
  valuetype V { public V next; };
  interface I { Pair swap(in Pair p); };
};
)");
  write("work/map", "service S at http://h/ name obj implements M::I");
  for (const Row& row : rows) {
    std::vector<std::string> options = row.options;
    // With a map on every run there is no warning about a missing one, so the error stream can be
    // expected to be empty.
    options.insert(options.end(), {"--wsdl-map", "map"});
    const std::string text = document(options, "");
    for (const char* fragment : row.present) EXPECT_NE(text.find(fragment), std::string::npos) << fragment << text;
    for (const char* fragment : row.absent) EXPECT_EQ(text.find(fragment), std::string::npos) << fragment << text;
  }
}

// Each row uses a type that the mapping refuses. The run must then end with status 1, say why, and
// leave the output file as it was.
TEST_F(WsdlBackEnd, ATypeWithoutMappingFailsTheRunAndLeavesNoPartialDocument) {
  struct Row {
    const char* idl;
    const char* err;
  };
  const Row rows[] = {
      {"native Handle; interface I { void f(in Handle h); };", "null, native, Principal unimplemented; sorry!\n"},
      {"struct S { long double x; };", "long double unimplemented; sorry!\n"},
      {"interface I { ValueBase v(); };", "caller of this method has not met preconditions\n"},
  };
  // Opening the output before the text is complete would cut this older document short, and the
  // comparison in the loop would show it. It is written only once, so every row also depends on
  // the rows before it having left it alone.
  write("work/out.wsdl", "an older document\n");
  for (const Row& row : rows) {
    write("work/x.idl", row.idl);
    // compile() is called directly because document() expects a run that succeeds.
    const Outcome run = compile({"--codegen-wsdl", "--name", "out", "x.idl"});
    EXPECT_EQ(run.status, 1) << run;
    // The warning about the missing map comes first, so it is already printed when the type is
    // refused.
    EXPECT_EQ(run.err, std::string(kNoMap) + row.err);
    EXPECT_EQ(read("out.wsdl"), "an older document\n");
    // The complete listing also catches a temporary or partial file left beside the old document.
    EXPECT_EQ(files(), (std::vector<std::string>{"out.wsdl", "x.idl"}));
  }

  write("work/x.idl", "interface I {};");
  // Putting a file inside dir.wsdl makes that name a folder, which cannot be opened for writing
  // whatever the user's permissions. The IDL itself has nothing the mapping refuses, so the output
  // is the only cause of failure.
  write("work/dir.wsdl/keep", "kept");
  const Outcome run = compile({"--codegen-wsdl", "--name", "dir", "x.idl"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.err, std::string(kNoMap) + "error: cannot open file dir.wsdl for writing\n");
  EXPECT_EQ(read("dir.wsdl/keep"), "kept");
}

// A caller of the library may ask one back end for its document more than once: each time it is whole, with its
// anonymous types and without operations left from the time before.
TEST_F(WsdlBackEnd, EveryDocumentOfOneBackEndIsTheSame) {
  CORBA::Repository_var repository = ZORV::create_interface_repository(orb(), false);
  CORBA::IDLType_var long_type = repository->get_primitive(CORBA::pk_long);
  // A bound of 0 means unbounded, and it is the 0 in the schema name CORBA.sequence_0_int. The
  // sequence has no typedef, so the generator must treat it as an anonymous type.
  CORBA::SequenceDef_var longs = repository->create_sequence(0, long_type);
  CORBA::InterfaceDef_var i = repository->create_interface("IDL:I:1.0", "I", "1.0", CORBA::InterfaceDefSeq());
  CORBA::ParDescriptionSeq params(1);
  // The constructor's argument sets only the maximum; the sequence is still empty and may not be
  // indexed until its length is set.
  params.length(1);
  // The member takes over the string it is given and frees it later, so it needs a copy of its
  // own.
  params[0].name = CORBA::string_dup("values");
  params[0].type = longs->type();
  // Both the member and longs release their reference at the end. Without the duplicate, the one
  // reference would be released twice.
  params[0].type_def = CORBA::IDLType::_duplicate(longs.in());
  params[0].mode = CORBA::PARAM_IN;
  CORBA::OperationDef_var op = i->create_operation("IDL:I/put:1.0", "put", "1.0", long_type, CORBA::OP_NORMAL, params,
                                                   CORBA::ExceptionDefSeq(), CORBA::ContextIdSeq());
  DB db;
  IDLParam param;
  CodeGenWSDL gen(db, param, repository.in());
  // The generator runs inside the test's own process here, so the error stream has to be captured;
  // the other tests get it from the compiler's run.
  testing::internal::CaptureStderr();
  const std::string first = gen.emit(CORBA::IRObject::_nil());
  const std::string second = gen.emit(CORBA::IRObject::_nil());
  // The stream must be empty for both calls: not even the warning about a missing map appears when
  // the generator is called directly.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(first.find("<complexType name=\"CORBA.sequence_0_int\">"), std::string::npos) << first;
  // One put stands in the port type and one in the binding. Operations kept from the first call
  // would add to this number in the second document, and the comparison below would fail.
  EXPECT_EQ(count(first, "<operation name=\"put\">"), 2u) << first;
  // This comes after the checks on first, because two documents that lack the same parts would be
  // equal as well.
  EXPECT_EQ(second, first);
}

}  // namespace
