// A daemon's published reference appears in its file whole: a plain file is replaced by a new one, so that a reader
// that waits for the file never reads a part of it, or the text of an earlier run cut by the new one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "daemon/options.h"
#include "support/client_orb.h"
#include "support/scratch_dir.h"

namespace {

std::string read(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PublishReference, APlainFileIsReplacedAndALinkedOneWrittenThroughItsLink) {
  ScratchDir scratch;
  CORBA::ORB_var orb = client_orb();
  CORBA::Object_var object = orb->string_to_object("corbaloc::127.0.0.1:1/published");
  const std::string line = CORBA::String_var(orb->object_to_string(object.in())).in() + std::string("\n");
  const std::string old = std::string(2000, 'o') + "\n";

  // A file of an earlier run, with a second name that a reader holds: the new file takes the name, the old stays.
  std::ofstream(scratch.path("ns.ior")) << old;
  ASSERT_EQ(::link(scratch.path("ns.ior").c_str(), scratch.path("held.ior").c_str()), 0);
  EXPECT_TRUE(ZORV::publish_reference(orb.in(), object.in(), scratch.path("ns.ior")));
  EXPECT_EQ(read(scratch.path("ns.ior")), line);
  EXPECT_EQ(read(scratch.path("held.ior")), old);
  EXPECT_FALSE(std::filesystem::exists(scratch.path("ns.ior.partial")));

  // A symbolic link stays one: its target is written.
  std::filesystem::create_symlink(scratch.path("held.ior"), scratch.path("link.ior"));
  EXPECT_TRUE(ZORV::publish_reference(orb.in(), object.in(), scratch.path("link.ior")));
  EXPECT_TRUE(std::filesystem::is_symlink(scratch.path("link.ior")));
  EXPECT_EQ(read(scratch.path("held.ior")), line);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(ZORV::publish_reference(orb.in(), object.in(), scratch.path("gone/ns.ior")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "error: cannot open output file " + scratch.path("gone/ns.ior") + "\n");
  orb->destroy();
}

}  // namespace
