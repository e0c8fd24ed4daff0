// The WSDL back end's messages, port types, SOAP bindings and services.
#include <zorv/base/assert.h>

#include <deque>
#include <fstream>
#include <iostream>

#include "backend/wsdl/code_gen_wsdl.h"
#include "syntax/idl_param.h"

namespace {

// Abstract and local interfaces count as well, so they get port types and bindings like plain
// ones; value types do not.
bool is_interface_kind(CORBA::DefinitionKind kind) {
  return kind == CORBA::dk_Interface || kind == CORBA::dk_AbstractInterface || kind == CORBA::dk_LocalInterface;
}

// A word of the map file as the value of an attribute: the map is not ours, so it may hold what XML reserves.
std::string attribute_text(const std::string& word) {
  // Escapes the characters that would end or break a double-quoted attribute value. The text is
  // built in one pass over the input, so the ampersand of an entity that was just inserted is
  // never escaped again.
  std::string text;
  for (char c : word) {
    switch (c) {
      case '&':
        text += "&amp;";
        break;
      case '<':
        text += "&lt;";
        break;
      case '"':
        text += "&quot;";
        break;
      default:
        text += c;
    }
  }
  return text;
}

// The WSDL name of an interface as the map names it: M::I, perhaps with one ',' after it, gives M.I.
std::string map_interface_name(std::string word) {
  // The map is split at white space, so in a list written as A, B the comma stays on the first
  // word. The empty test comes first because back() needs a character.
  if (!word.empty() && word.back() == ',') word.pop_back();
  std::string name;
  for (size_t i = 0; i < word.size(); ++i) {
    // The first colon writes the dot and the extra step passes over the second: in M::I, i goes
    // from 1 to 3 and the name becomes M.I.
    if (word[i] == ':') {
      name += '.';
      ++i;
    } else {
      name += word[i];
    }
  }
  return name;
}

}  // namespace

// Besides writing the messages this fills `operations`, from which gather_operations takes its
// records, so it has to run before emitPortTypes.
void CodeGenWSDL::emitMessages() {
  // These two messages come from no definition but are named later: the SystemException one as a
  // fault of each port-type operation, the NoOp one as the input of getters and the output of
  // setters.
  put({}, R"( <!-- CORBA messages -->
 <message name="_exception.CORBA.SystemException">
  <part name="exception" type="tns:CORBA.SystemException"/>
 </message>
 <message name="CORBA.NoOp">
 </message>
 <!-- Messages from the IDL -->
)");
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    CORBA::IRObject_ptr object = idl_objs[n]->object.in();
    const CORBA::DefinitionKind kind = object->def_kind();
    // An interface has no message itself; its operations and attributes are entries of their own
    // in idl_objs. The line break only sets its group apart.
    if (is_interface_kind(kind)) {
      o << std::endl;
    } else if (kind == CORBA::dk_Operation) {
      emitOperation(CORBA::OperationDef_var(CORBA::OperationDef::_narrow(object)));
    } else if (kind == CORBA::dk_Attribute) {
      emitAttribute(CORBA::AttributeDef_var(CORBA::AttributeDef::_narrow(object)));
    } else if (kind == CORBA::dk_Exception) {
      emitException(CORBA::ExceptionDef_var(CORBA::ExceptionDef::_narrow(object)));
    }
  }
}

void CodeGenWSDL::emitPart(const char* name, CORBA::IDLType_ptr type) {
  put({{"name", name}, {"t", getTypename(type, true)}}, "  <part name=\"$name$\" type=\"$t$\"/>\n");
}

// ::M::E gives the message _exception.M.E, whose one part has the type tns:M.E. emitOperation and
// emitAttribute build the same message name for their faults, so the prefix must change in all
// three places or in none.
void CodeGenWSDL::emitException(CORBA::ExceptionDef_ptr e) {
  put({{"x", idlNameToWsdl(absolute_name(e))}}, R"(
 <message name="_exception.$x$">
  <part name="exception" type="tns:$x$"/>
 </message>
)");
}

void CodeGenWSDL::emitOperation(CORBA::OperationDef_ptr op) {
  const std::string w = idlNameToWsdl(absolute_name(op));
  // The last dot parts the operation from its interface: ::M::I::op becomes M.I.op, so the record
  // is named op and is stored under the key M.I.
  const size_t dot = w.rfind('.');
  Operation record;
  record.name = w.substr(dot + 1);
  CORBA::ExceptionDefSeq_var exceptions = op->exceptions();
  for (CORBA::ULong n = 0; n < exceptions->length(); ++n)
    record.faults.push_back("tns:_exception." + idlNameToWsdl(absolute_name(exceptions[n])));
  CORBA::ParDescriptionSeq_var params = op->params();
  put({{"w", w}}, " <message name=\"$w$\">\n");
  for (CORBA::ULong n = 0; n < params->length(); ++n) {
    // Leaving out just the out parameters here, and just the in parameters in the response below,
    // puts an inout parameter into both messages.
    if (params[n].mode != CORBA::PARAM_OUT) emitPart(params[n].name.in(), params[n].type_def.in());
  }
  put({}, " </message>\n");
  record.inputs.push_back("tns:" + w);
  // A oneway operation gets no response message, and its record keeps an empty outputs list, from
  // which emitPortType writes no output line.
  if (op->mode() != CORBA::OP_ONEWAY) {
    put({{"w", w}}, " <message name=\"$w$Response\">\n");
    CORBA::IDLType_var result = op->result_def();
    CORBA::TypeCode_var result_tc = result->type();
    // A void result has no part. A void operation without out parameters still gets its response
    // message, an empty one, since the record refers to it by name.
    if (result_tc->kind() != CORBA::tk_void) emitPart("_return", result);
    for (CORBA::ULong n = 0; n < params->length(); ++n) {
      if (params[n].mode != CORBA::PARAM_IN) emitPart(params[n].name.in(), params[n].type_def.in());
    }
    put({}, " </message>\n");
    record.outputs.push_back("tns:" + w + "Response");
  }
  // The records sit in a std::list, which does not move them as it grows; gather_operations relies
  // on that when it hands out pointers to them.
  operations[w.substr(0, dot)].push_back(std::move(record));
}

// An attribute becomes up to two operations. The getter takes the shared empty message and answers
// with _return; the setter takes value and answers with the shared empty message. Thus ::M::I::a
// yields the messages M.I._get_aResponse and M.I._set_a.
void CodeGenWSDL::emitAttribute(CORBA::AttributeDef_ptr a) {
  const std::string name = absolute_name(a);
  const std::string interface = idlNameToWsdl(name).substr(0, idlNameToWsdl(name).rfind('.'));
  CORBA::IDLType_var type = a->type_def();
  // Only an extended attribute definition carries exceptions. For any other the reference is nil
  // and the records keep no faults; emitPortType adds the system exception regardless.
  CORBA::ExtAttributeDef_var ext = CORBA::ExtAttributeDef::_narrow(a);
  auto add_faults = [&](Operation& record, const CORBA::ExceptionDefSeq& exceptions) {
    for (CORBA::ULong n = 0; n < exceptions.length(); ++n)
      record.faults.push_back("tns:_exception." + idlNameToWsdl(absolute_name(exceptions[n])));
  };

  const std::string getter = idlNameToPfxWsdl(name, "_get_");
  Operation get;
  // From M.I._get_a this keeps _get_a, the name by which port type and binding list the accessor.
  get.name = getter.substr(getter.rfind('.') + 1);
  if (!CORBA::is_nil(ext)) add_faults(get, CORBA::ExceptionDefSeq_var(ext->get_exceptions()).in());
  put({{"w", getter}}, " <message name=\"$w$Response\">\n");
  emitPart("_return", type);
  put({}, " </message>\n");
  get.inputs.push_back("tns:CORBA.NoOp");
  get.outputs.push_back("tns:" + getter + "Response");
  operations[interface].push_back(std::move(get));
  // A readonly attribute is finished here, with the getter already recorded.
  if (a->mode() == CORBA::ATTR_READONLY) return;

  const std::string setter = idlNameToPfxWsdl(name, "_set_");
  Operation set;
  set.name = setter.substr(setter.rfind('.') + 1);
  if (!CORBA::is_nil(ext)) add_faults(set, CORBA::ExceptionDefSeq_var(ext->set_exceptions()).in());
  put({{"w", setter}}, " <message name=\"$w$\">\n");
  emitPart("value", type);
  put({}, " </message>\n");
  set.inputs.push_back("tns:" + setter);
  set.outputs.push_back("tns:CORBA.NoOp");
  operations[interface].push_back(std::move(set));
}

void CodeGenWSDL::emitPortTypes() {
  // idl_objs may hold an interface twice, once declared forward and once in full. Keying by
  // absolute name drops the second entry and also makes the output order alphabetical rather than
  // that of the dependencies.
  std::map<std::string, ObjVar<CORBA::InterfaceDef>> interfaces;
  for (CORBA::ULong n = 0; n < idl_objs.length(); ++n) {
    CORBA::IRObject_ptr object = idl_objs[n]->object.in();
    if (!is_interface_kind(object->def_kind())) continue;
    CORBA::InterfaceDef_var i = CORBA::InterfaceDef::_narrow(object);
    interfaces.emplace(absolute_name(i), CORBA::InterfaceDef::_duplicate(i.in()));
  }
  for (const auto& [name, interface] : interfaces) {
    // Port type and binding are written from the same gathered map, so both list the same
    // operations in the same order.
    const Gathered gathered = gather_operations(interface.in());
    emitPortType(name, gathered);
    emitBinding(idlNameToWsdl(name), gathered);
  }
}

CodeGenWSDL::Gathered CodeGenWSDL::gather_operations(CORBA::InterfaceDef_ptr interface) {
  const std::string name = absolute_name(interface);
  // Own operations first, then the bases' breadth first; a name met again is the first one's.
  Gathered gathered;
  std::deque<ObjVar<CORBA::InterfaceDef>> to_visit{CORBA::InterfaceDef::_duplicate(interface)};
  std::set<std::string> visited;
  while (!to_visit.empty()) {
    ObjVar<CORBA::InterfaceDef> at = to_visit.front();
    to_visit.pop_front();
    const std::string at_name = absolute_name(at.in());
    // An interface reached by two paths is taken once. With D derived from B and C, and both of
    // those from A, A is queued twice; without this test its operations would be reported as
    // ambiguous with themselves.
    if (!visited.insert(at_name).second) continue;
    // The lookup adds an empty list for an interface without operations. Inserting into a std::map
    // leaves the other entries where they are, so pointers gathered earlier stay valid.
    for (const Operation& record : operations[idlNameToWsdl(at_name)]) {
      // A clash costs a warning, not the run: the record met first, that of the nearer interface,
      // stays in the port type.
      if (!gathered.emplace(record.name, &record).second)
        std::cerr << "warning: " << record.name << " ambiguous in " << name << std::endl;
    }
    CORBA::InterfaceDefSeq_var bases = at->base_interfaces();
    for (CORBA::ULong n = 0; n < bases->length(); ++n) to_visit.emplace_back(CORBA::InterfaceDef::_duplicate(bases[n]));
  }
  return gathered;
}

void CodeGenWSDL::emitPortType(const std::string& name, const Gathered& gathered) {
  put({{"name", name}, {"i", idlNameToWsdl(name)}}, "\n <!-- Interface $name$ -->\n <portType name=\"$i$\">\n");
  for (const auto& [operation, record] : gathered) {
    put({{"name", operation}}, "  <operation name=\"$name$\">\n");
    for (const std::string& entry : record->inputs) put({{"m", entry}}, "   <input message=\"$m$\"/>\n");
    for (const std::string& entry : record->outputs) put({{"m", entry}}, "   <output message=\"$m$\"/>\n");
    for (const std::string& entry : record->faults) put({{"m", entry}}, "   <fault message=\"$m$\"/>\n");
    // Each operation can fail with a system exception, whatever its IDL says, so this fault
    // follows the declared ones and is written for oneway operations too.
    put({}, "   <fault message=\"tns:_exception.CORBA.SystemException\"/>\n  </operation>\n");
  }
  put({}, " </portType>\n");
}

void CodeGenWSDL::emitBinding(const std::string& i, const Gathered& gathered) {
  // The interface name is joined in here rather than left as a hole, because put does not look for
  // holes inside the values it inserts. With wsi_wsdl the body is literal, otherwise it uses the
  // SOAP encoding.
  const std::string body = param.wsi_wsdl
                               ? "<soap:body namespace=\"" + i + "\" use=\"literal\"/>"
                               : "<soap:body encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" namespace=\"" +
                                     i + "\" use=\"encoded\"/>";
  put({{"i", i}}, R"( <binding name="$i$Binding" type="tns:$i$">
  <soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
)");
  // Every operation answers here, a oneway one too.
  for (const auto& [operation, record] : gathered) {
    put({{"i", i}, {"name", operation}, {"body", body}}, R"(  <operation name="$name$">
   <soap:operation soapAction="$i$#$name$"/>
   <input>$body$</input>
   <output>$body$</output>
)");
    for (const std::string& entry : record->faults)
      put({{"i", i}, {"m", entry}}, "   <fault><soap:fault namespace=\"$i$\" use=\"literal\" name=\"$m$\"/></fault>\n");
    put({{"i", i}},
        R"(   <fault><soap:fault namespace="$i$" use="literal" name="tns:_exception.CORBA.SystemException"/></fault>
  </operation>
)");
  }
  put({}, " </binding>\n");
}

// Reads the map word by word in the form: service S at URL name O implements I, J. One service may
// have several name groups, and the map several services. A mistake in the map is told on the
// error stream and ends the services section, but succeeded_ is left alone.
void CodeGenWSDL::emitServices() {
  if (param.wsdl_map.empty()) return;
  std::ifstream map(param.wsdl_map);
  if (!map) {
    std::cerr << "Failed to open " << param.wsdl_map << std::endl << "Skipping WSDL service output" << std::endl;
    return;
  }
  auto read = [&](std::string& word) { return static_cast<bool>(map >> word); };
  std::string word;
  // A map without words is no error and adds no services.
  if (!read(word)) return;
  while (true) {
    if (word != "service") {
      std::cerr << "WSDL Map should start with keyword 'service'" << std::endl;
      return;
    }
    std::string service, at, url;
    if (!read(service) || !read(at) || !read(url)) {
      std::cerr << "Premature end of WSDL Map" << std::endl;
      return;
    }
    if (at != "at") {
      std::cerr << "keyword 'at' should follow service name" << std::endl;
      return;
    }
    // The element opened here is closed at the end of the loop body. That is why the errors below
    // break out of the inner loop instead of returning: the document stays well formed.
    put({{"s", attribute_text(service)}}, " <service name=\"$s$\">\n");
    // From here on word holds one word read ahead: name starts another object, service starts the
    // next round of the outer loop, and more turns false at the end of the map.
    bool more = read(word);
    if (more && word != "name" && word != "service")
      std::cerr << "keyword 'name' should follow service definition" << std::endl;
    while (more && word == "name") {
      std::string object;
      if (!read(object) || !read(word)) {
        std::cerr << "Premature end to object description" << std::endl;
        more = false;
        break;
      }
      if (word != "implements") {
        std::cerr << "keyword 'implements' missing after object name" << std::endl;
        break;
      }
      // Each word up to the next name or service is an interface and gives one port, so these two
      // words cannot serve as interface names here. The location is URL and object name joined
      // with nothing between them: a URL ending in a slash and the object Echo end in /Echo.
      while ((more = read(word)) && word != "name" && word != "service") {
        put({{"o", attribute_text(object)},
             {"j", attribute_text(map_interface_name(word))},
             {"location", attribute_text(url + object)}},
            R"(  <port name="$o$" binding="tns:$j$Binding">
   <soap:address location="$location$"/>
  </port>
)");
      }
    }
    put({}, " </service>\n");
    if (!more || word != "service") return;
  }
}
