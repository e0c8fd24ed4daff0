// A test process's ORB that listens on loopback at a port the system picks and serves from a thread of its own until
// the object goes, with the servants the test makes in it: for child processes of the test that call back.
#pragma once

#include <CORBA.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class ServingOrb {
 public:
  // options go to ORB_init after the address, such as a server's concurrency model.
  explicit ServingOrb(std::string name = "serving_orb", const std::vector<std::string>& options = {}) {
    std::vector<std::string> words{std::move(name), "-ORBIIOPAddr", "inet:127.0.0.1:0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    orb_ = CORBA::ORB_init(argc, argv.data());
    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    poa_ = PortableServer::POA::_narrow(object.in());
    PortableServer::POAManager_var manager = poa_->the_POAManager();
    manager->activate();
    loop_ = std::thread([orb = orb_.in()] { orb->run(); });
  }
  ~ServingOrb() {
    orb_->shutdown(TRUE);
    loop_.join();
    poa_ = PortableServer::POA::_nil();
    orb_->destroy();
  }
  ServingOrb(const ServingOrb&) = delete;
  ServingOrb& operator=(const ServingOrb&) = delete;

  CORBA::ORB_ptr orb() const { return orb_.in(); }

  // A new servant of the test, made from arguments and kept until the ORB is gone. Any thread.
  template <class Servant, class... Arguments>
  Servant* make(Arguments&&... arguments) {
    auto servant = std::make_unique<Servant>(std::forward<Arguments>(arguments)...);
    Servant* made = servant.get();
    std::lock_guard hold(servants_lock_);
    servants_.push_back(std::move(servant));
    return made;
  }

  // The stringified reference of servant, activated in the root POA.
  template <class Servant>
  std::string reference(Servant* servant) {
    CORBA::Object_var object = servant->_this();
    return CORBA::String_var(orb_->object_to_string(object.in())).in();
  }

 private:
  // Declared first, so that they go after the ORB.
  std::mutex servants_lock_;  // guards servants_
  std::vector<std::unique_ptr<PortableServer::ServantBase>> servants_;
  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::thread loop_;
};
