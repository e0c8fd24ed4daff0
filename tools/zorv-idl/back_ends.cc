#include "back_ends.h"

#include <zorv/base/immortal.h>

#include "backend/cpp/code_gen_cpp.h"
#include "backend/idl/code_gen_idl.h"
#include "backend/midl/code_gen_midl.h"
#include "backend/wsdl/code_gen_wsdl.h"

namespace {

// A back end of the compiler library, which is one function.
class FunctionBackEnd : public BackEnd {
 public:
  using Generate = bool (*)(CORBA::Container_ptr, DB&, IDLParam&);
  explicit FunctionBackEnd(Generate generate) : generate_(generate) {}
  bool generate(CORBA::Container_ptr container, DB& db, IDLParam& param) override {
    return generate_(container, db, param);
  }

 private:
  Generate generate_;
};

}  // namespace

BackEnds& BackEnds::built_in() {
  // Each back end of the library is added here, under the name of its option, when the list is first asked for.
  static ZORV::Immortal<BackEnds> back_ends;
  [[maybe_unused]] static const bool added = [] {
    back_ends->add("c++", std::make_unique<FunctionBackEnd>(generate_cpp));
    back_ends->add("idl", std::make_unique<FunctionBackEnd>(generate_idl));
    back_ends->add("midl", std::make_unique<FunctionBackEnd>(generate_midl));
    back_ends->add("wsdl", std::make_unique<FunctionBackEnd>(generate_wsdl));
    return true;
  }();
  return *back_ends;
}

void BackEnds::add(const std::string& name, std::unique_ptr<BackEnd> back_end) {
  back_ends_[name] = std::move(back_end);
}

BackEnd* BackEnds::find(const std::string& name) const {
  const auto found = back_ends_.find(name);
  return found == back_ends_.end() ? nullptr : found->second.get();
}
