// Whether two interface repositories hold the same definitions: ids, absolute names, versions, kinds, TypeCodes,
// constant values, and what operations, attributes, interfaces and values say beyond their types. The repositories
// may live in this process or in others.
#pragma once

#include <CORBA.h>
#include <gtest/gtest.h>
#include <zorv/generated/ir.h>

#include <set>
#include <string>

namespace repotest {

inline std::string id_of(CORBA::Contained_ptr c) {
  CORBA::String_var id = c->id();
  return id.in();
}

// A TypeCode as text, kind by kind down to its members, names and ids included.
inline std::string text(CORBA::TypeCode_ptr tc) {
  std::string t = std::to_string(tc->kind());
  switch (tc->kind()) {
    case CORBA::tk_objref:
    case CORBA::tk_struct:
    case CORBA::tk_union:
    case CORBA::tk_enum:
    case CORBA::tk_alias:
    case CORBA::tk_except:
    case CORBA::tk_value:
    case CORBA::tk_value_box:
    case CORBA::tk_native:
    case CORBA::tk_abstract_interface:
    case CORBA::tk_local_interface:
      t += std::string(" ") + tc->id() + " " + tc->name();
      break;
    default:
      break;
  }
  return t;
}

// What a definition says beyond its name and type: the parts a reader of the written IDL must get back.
inline std::string signature(CORBA::Contained_ptr c) {
  std::string s;
  auto type = [](CORBA::IDLType_ptr t) {
    CORBA::TypeCode_var tc = t->type();
    return text(tc);
  };
  auto exceptions = [](const CORBA::ExceptionDefSeq& seq) {
    std::string names;
    for (CORBA::ULong i = 0; i < seq.length(); ++i) names += " " + id_of(seq[i]);
    return names;
  };
  if (CORBA::OperationDef_var op = CORBA::OperationDef::_narrow(c); !CORBA::is_nil(op)) {
    CORBA::IDLType_var result = op->result_def();
    s += type(result) + " mode " + std::to_string(op->mode());
    CORBA::ParDescriptionSeq_var params = op->params();
    for (CORBA::ULong i = 0; i < params->length(); ++i)
      s += std::string(" (") + params[i].name.in() + " " + std::to_string(params[i].mode) + " " +
           text(params[i].type.in()) + ")";
    CORBA::ExceptionDefSeq_var raised = op->exceptions();
    s += " raises" + exceptions(raised.in());
    CORBA::ContextIdSeq_var contexts = op->contexts();
    for (CORBA::ULong i = 0; i < contexts->length(); ++i) s += std::string(" \"") + contexts[i].in() + "\"";
  }
  if (CORBA::ExtAttributeDef_var a = CORBA::ExtAttributeDef::_narrow(c); !CORBA::is_nil(a)) {
    CORBA::IDLType_var t = a->type_def();
    CORBA::ExceptionDefSeq_var get = a->get_exceptions(), set = a->set_exceptions();
    s += type(t) + " mode " + std::to_string(a->mode()) + " get" + exceptions(get.in()) + " set" + exceptions(set.in());
  }
  if (CORBA::ValueMemberDef_var m = CORBA::ValueMemberDef::_narrow(c); !CORBA::is_nil(m)) {
    CORBA::IDLType_var t = m->type_def();
    s += type(t) + " access " + std::to_string(m->access());
  }
  if (CORBA::InterfaceDef_var i = CORBA::InterfaceDef::_narrow(c); !CORBA::is_nil(i)) {
    CORBA::InterfaceDefSeq_var bases = i->base_interfaces();
    for (CORBA::ULong n = 0; n < bases->length(); ++n) s += " base " + id_of(bases[n]);
  }
  if (CORBA::ValueDef_var v = CORBA::ValueDef::_narrow(c); !CORBA::is_nil(v)) {
    s += " flags " + std::to_string(v->is_abstract()) + std::to_string(v->is_custom()) +
         std::to_string(v->is_truncatable());
    CORBA::ValueDef_var base = v->base_value();
    if (!CORBA::is_nil(base)) s += " base " + id_of(base);
    CORBA::ValueDefSeq_var abstract_bases = v->abstract_base_values();
    for (CORBA::ULong n = 0; n < abstract_bases->length(); ++n) s += " abstract " + id_of(abstract_bases[n]);
    CORBA::InterfaceDefSeq_var supported = v->supported_interfaces();
    for (CORBA::ULong n = 0; n < supported->length(); ++n) s += " supports " + id_of(supported[n]);
    CORBA::InitializerSeq_var initializers = v->initializers();
    for (CORBA::ULong n = 0; n < initializers->length(); ++n) {
      s += std::string(" factory ") + initializers[n].name.in();
      for (CORBA::ULong m = 0; m < initializers[n].members.length(); ++m)
        s += std::string(" ") + initializers[n].members[m].name.in() + " " + text(initializers[n].members[m].type.in());
    }
  }
  return s;
}

// The definitions of a repository by id; fails the test for each one that the other lacks or describes otherwise.
inline void expect_same(CORBA::Container_ptr from, CORBA::Repository_ptr other, std::set<std::string>& seen) {
  CORBA::ContainedSeq_var contents = from->contents(CORBA::dk_all, TRUE);
  for (CORBA::ULong i = 0; i < contents->length(); ++i) {
    CORBA::Contained_ptr mine = contents[i];
    CORBA::String_var id = mine->id(), name = mine->absolute_name();
    seen.insert(id.in());
    CORBA::Contained_var theirs = other->lookup_id(id);
    if (CORBA::is_nil(theirs)) {
      ADD_FAILURE() << "lost " << name.in() << " (" << id.in() << ")";
      continue;
    }
    CORBA::String_var their_name = theirs->absolute_name(), version = mine->version(),
                      their_version = theirs->version();
    EXPECT_STREQ(their_name.in(), name.in()) << id.in();
    EXPECT_STREQ(their_version.in(), version.in()) << id.in();
    EXPECT_EQ(theirs->def_kind(), mine->def_kind()) << name.in();
    EXPECT_EQ(signature(mine), signature(theirs)) << name.in();
    CORBA::ConstantDef_var constant = CORBA::ConstantDef::_narrow(mine);
    CORBA::ConstantDef_var their_constant = CORBA::ConstantDef::_narrow(theirs);
    if (!CORBA::is_nil(constant)) {
      CORBA::Any_var value = constant->value(), their_value = their_constant->value();
      EXPECT_TRUE(value.in() == their_value.in()) << name.in();
    }
    CORBA::IDLType_var type = CORBA::IDLType::_narrow(mine), their_type = CORBA::IDLType::_narrow(theirs);
    if (!CORBA::is_nil(type)) {
      CORBA::TypeCode_var tc = type->type(), their_tc = their_type->type();
      EXPECT_TRUE(tc->equal(their_tc)) << name.in();
    }
    CORBA::Container_var inner = CORBA::Container::_narrow(mine);
    if (!CORBA::is_nil(inner)) expect_same(inner, other, seen);
  }
}

}  // namespace repotest
