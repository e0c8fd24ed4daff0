/*
 * Checks the object through which a servant learns on whose behalf it is being called: its
 * narrowing and reference counts, its behaviour as a local object, and the principal it reports.
 * The answer follows the invocation that the current thread is serving in the process ORB, so the
 * tests put that ORB aside or install one of their own, then open and close invocations in nested
 * scopes.
 */
#include <gtest/gtest.h>
#include <zorv/core/current.h>
#include <zorv/core/orb.h>
#include <zorv/mapping/exception.h>
#include <zorv/types/dii.h>

#include "core/orb_impl.h"
#include "support/process_orb_aside.h"

namespace {

TEST(Current, ThePrincipalCurrentNarrowsToItselfAndItsCurrentPart) {
  CORBA::PrincipalCurrent_var current = new CORBA::PrincipalCurrent_impl;
  CORBA::Object_ptr as_object = current.in();

  // A successful narrow returns a new reference, which the _var releases, so the count goes from 1
  // to 2 here and to 3 with the next one.
  CORBA::PrincipalCurrent_var principal = CORBA::PrincipalCurrent::_narrow(as_object);
  EXPECT_EQ(principal.in(), current.in());
  EXPECT_EQ(current->_refcnt(), 2);
  CORBA::Current_var base = CORBA::Current::_narrow(as_object);
  // The cast turns the pointer into one to the base part, so that both sides have the same type.
  EXPECT_EQ(base.in(), static_cast<CORBA::Current_ptr>(current.in()));
  EXPECT_EQ(current->_refcnt(), 3);

  CORBA::Object_var plain = new CORBA::Object;
  CORBA::Object_ptr nil = nullptr;
  for (CORBA::Object_ptr other : {plain.in(), nil}) {
    // The temporary _var takes over whatever _narrow returns; another kind of object and nil both
    // give nil.
    EXPECT_EQ(CORBA::PrincipalCurrent_var(CORBA::PrincipalCurrent::_narrow(other)).in(), nullptr);
    EXPECT_EQ(CORBA::Current_var(CORBA::Current::_narrow(other)).in(), nullptr);
  }
}

TEST(Current, ItIsALocalObject) {
  CORBA::PrincipalCurrent_var current = new CORBA::PrincipalCurrent_impl;
  EXPECT_EQ(current->_ior(), nullptr);
  EXPECT_THROW(current->_get_policy(1000), CORBA::NO_IMPLEMENT);
  EXPECT_TRUE(current->_is_equivalent(current.in()));
}

TEST(Current, NoPrincipalWithoutAnORB) {
  const support::ProcessOrbAside aside;
  CORBA::PrincipalCurrent_var current = new CORBA::PrincipalCurrent_impl;
  CORBA::Principal_var principal = current->get_principal();
  EXPECT_EQ(principal.in(), nullptr);
}

// The process ORB, made directly, without ORB_init, in place of the program's shared one.
class WithOrb : public ::testing::Test {
 protected:
  // The fixture keeps the first reference for itself and hands ProcessOrb a duplicate.
  void SetUp() override {
    int argc = 0;
    orb_ = new CORBA::ORB(argc, nullptr, "");
    ZORV::ProcessOrb::set(CORBA::ORB::_duplicate(orb_));
  }
  void TearDown() override {
    orb_->destroy();
    CORBA::release(orb_);
  }

  // A record served on behalf of principal.
  CORBA::ORBInvokeRec* record(CORBA::Principal_ptr principal) {
    CORBA::ORBInvokeRec* rec = orb_->new_orbid();
    rec->init_invoke(orb_, nullptr, nullptr, principal, TRUE, nullptr, nullptr);
    return rec;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so it spans the whole life
  // of the test's ORB.
  support::ProcessOrbAside aside_;
  CORBA::ORB_ptr orb_ = nullptr;
};

TEST_F(WithOrb, ThePrincipalIsThatOfTheRequestTheThreadServes) {
  CORBA::PrincipalCurrent_var current = new CORBA::PrincipalCurrent_impl;
  EXPECT_EQ(CORBA::Principal_var(current->get_principal()).in(), nullptr);

  CORBA::Principal_var sender = new CORBA::Principal;
  CORBA::ORBInvokeRec* outer = record(sender);
  CORBA::ORBInvokeRec* anonymous = record(nullptr);
  {
    // The invocation lasts as long as this object; when it goes, the one around it counts again.
    CORBA::ORB::CurrentInvocation serving(orb_, outer);
    CORBA::Principal_var got = current->get_principal();
    EXPECT_EQ(got.in(), sender.in());
    EXPECT_EQ(sender->_refcnt(), 3);  // ours, the record's and the answer's
    {
      // A request served within another, such as a collocated call: the inner one counts, even without a principal.
      CORBA::ORB::CurrentInvocation nested(orb_, anonymous);
      EXPECT_EQ(CORBA::Principal_var(current->get_principal()).in(), nullptr);
    }
    EXPECT_EQ(CORBA::Principal_var(current->get_principal()).in(), sender.in());
  }
  EXPECT_EQ(CORBA::Principal_var(current->get_principal()).in(), nullptr);
  // Released only after both scopes have closed, when no invocation uses the records any more.
  CORBA::ORBInvokeRec::_release(outer);
  CORBA::ORBInvokeRec::_release(anonymous);
}

}  // namespace
