/*
 * Checks that system exceptions keep their exact class and data while handled through base types.
 * Each test starts from an exception or a repository id, passes it through printing, rebuilding,
 * throwing, downcasting or cloning, and compares the id, minor code and completion status that
 * come out. The repository id ties these together: it is what gets printed, what selects the class
 * to rebuild and what a downcast goes by.
 */
#include <gtest/gtest.h>
#include <zorv/mapping/exception.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

std::string printed(const CORBA::Exception& exception) {
  std::ostringstream out;
  exception._print(out);
  return out.str();
}

TEST(SystemException, PrintsItsIdMinorCodeAndCompletion) {
  EXPECT_EQ(printed(CORBA::SystemException()), "IDL:omg.org/CORBA/SystemException:1.0 (0, not-completed)");
  EXPECT_EQ(printed(CORBA::UNKNOWN()), "IDL:omg.org/CORBA/UNKNOWN:1.0 (0, not-completed)");
  EXPECT_EQ(printed(CORBA::TRANSIENT(2, CORBA::COMPLETED_NO)), "IDL:omg.org/CORBA/TRANSIENT:1.0 (2, not-completed)");
  // The minor code prints in decimal with the vendor part included: OMGVMCID is 1330446336, and
  // setting its lowest bit gives 1330446337.
  EXPECT_EQ(printed(CORBA::OBJ_ADAPTER(CORBA::OMGVMCID | 1, CORBA::COMPLETED_MAYBE)),
            "IDL:omg.org/CORBA/OBJ_ADAPTER:1.0 (1330446337, maybe-completed)");
  EXPECT_EQ(printed(CORBA::BAD_INV_ORDER(4, CORBA::COMPLETED_YES)),
            "IDL:omg.org/CORBA/BAD_INV_ORDER:1.0 (4, completed)");
  // 7 is no completion status; such a value prints as maybe-completed, which claims neither
  // outcome.
  EXPECT_EQ(printed(CORBA::MARSHAL(1, static_cast<CORBA::completion_status>(7))),
            "IDL:omg.org/CORBA/MARSHAL:1.0 (1, maybe-completed)");
}

TEST(SystemException, IsRebuiltFromEveryStandardIdAndNoOther) {
  struct Case {
    const char* repoid;
    bool known;
  };
  // The refused ids are near misses: another version, another letter case, a class that is not a
  // system exception, and an empty text.
  const Case cases[] = {
      {"IDL:omg.org/CORBA/SystemException:1.0", true},   {"IDL:omg.org/CORBA/UNKNOWN:1.0", true},
      {"IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0", true},  {"IDL:omg.org/CORBA/CODESET_INCOMPATIBLE:1.0", true},
      {"IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.1", false}, {"IDL:omg.org/CORBA/object_not_exist:1.0", false},
      {"IDL:omg.org/CORBA/UserException:1.0", false},    {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.repoid);
    EXPECT_EQ(CORBA::SystemException::_is_sysex(c.repoid), c.known);
    // The caller owns what _create_sysex returns. An unknown id gives null, so the checks of its
    // contents are skipped for those rows.
    std::unique_ptr<CORBA::SystemException> made(
        CORBA::SystemException::_create_sysex(c.repoid, 3, CORBA::COMPLETED_YES));
    ASSERT_EQ(made != nullptr, c.known);
    if (!made) continue;
    EXPECT_STREQ(made->_repoid(), c.repoid);
    EXPECT_EQ(made->minor(), 3u);
    EXPECT_EQ(made->completed(), CORBA::COMPLETED_YES);
  }
  EXPECT_FALSE(CORBA::SystemException::_is_sysex(nullptr));
}

TEST(SystemException, IsThrownAsItsOwnClassThroughABaseReference) {
  const CORBA::MARSHAL marshal(9, CORBA::COMPLETED_MAYBE);
  // The static type is now the base. A throw that went by it would slice the object, and the
  // MARSHAL handler below would not match.
  const CORBA::Exception& held = marshal;
  try {
    zorv_throw(held);
  } catch (const CORBA::MARSHAL& caught) {
    EXPECT_EQ(caught.minor(), 9u);
    EXPECT_EQ(caught.completed(), CORBA::COMPLETED_MAYBE);
  }

  // A plain SystemException belongs to no standard class.
  const CORBA::SystemException plain(1, CORBA::COMPLETED_NO);
  // Without the flag a _raise that returned normally would pass unnoticed.
  bool caught_as_base = false;
  try {
    plain._raise();
  } catch (const CORBA::UNKNOWN&) {
    // This handler has to precede the one for the base class, which would otherwise take an
    // UNKNOWN as well.
    ADD_FAILURE() << "a plain system exception was caught as UNKNOWN";
  } catch (const CORBA::SystemException&) {
    caught_as_base = true;
  }
  EXPECT_TRUE(caught_as_base);
}

TEST(SystemException, DowncastsByRepositoryId) {
  CORBA::TRANSIENT transient(2, CORBA::COMPLETED_MAYBE);
  CORBA::COMM_FAILURE comm_failure;
  CORBA::UserException user;

  EXPECT_EQ(CORBA::TRANSIENT::_downcast(&transient), &transient);
  EXPECT_EQ(CORBA::TRANSIENT::_downcast(&comm_failure), nullptr);
  EXPECT_EQ(CORBA::TRANSIENT::_downcast(static_cast<CORBA::Exception*>(nullptr)), nullptr);
  EXPECT_EQ(CORBA::SystemException::_downcast(&comm_failure), &comm_failure);
  EXPECT_EQ(CORBA::SystemException::_downcast(&user), nullptr);
  // The two branches are kept apart both ways: a system exception is no UserException, and a user
  // exception is no SystemException.
  EXPECT_EQ(CORBA::UserException::_downcast(&comm_failure), nullptr);
  EXPECT_EQ(CORBA::UserException::_downcast(&user), &user);
}

TEST(SystemException, ClonesAreIndependentCopies) {
  CORBA::NO_MEMORY original(5, CORBA::COMPLETED_YES);
  // The name is used as a caught exception would be, and the arrow works on the exception itself
  // as it would on a pointer.
  CORBA::SystemException_catch& caught = original;
  // _clone returns an object the caller must delete. It has to be a NO_MEMORY and not just its
  // base, or the downcast below gives null.
  std::unique_ptr<CORBA::Exception> clone(caught->_clone());
  auto* as_no_memory = CORBA::NO_MEMORY::_downcast(clone.get());
  ASSERT_NE(as_no_memory, nullptr);
  EXPECT_NE(clone.get(), &original);
  EXPECT_EQ(as_no_memory->minor(), 5u);
  EXPECT_EQ(as_no_memory->completed(), CORBA::COMPLETED_YES);
}

}  // namespace
