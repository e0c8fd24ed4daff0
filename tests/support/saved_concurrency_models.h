// The server's and the client's concurrency models are the process's: a test that sets them holds one of these, so
// that they are put back as they were when it goes and the tests after it start from the same models.
#pragma once

#include "thread/mt_manager.h"

namespace support {

class SavedConcurrencyModels {
 public:
  SavedConcurrencyModels()
      : server_(ZORV::MTManager::server_concurrency_model()), client_(ZORV::MTManager::client_concurrency_model()) {}
  ~SavedConcurrencyModels() {
    ZORV::MTManager::server_concurrency_model(static_cast<ZORV::MTManager::ConcurrencyModel>(server_));
    ZORV::MTManager::client_concurrency_model(static_cast<ZORV::MTManager::ConcurrencyModel>(client_));
  }
  SavedConcurrencyModels(const SavedConcurrencyModels&) = delete;
  SavedConcurrencyModels& operator=(const SavedConcurrencyModels&) = delete;

 private:
  long server_;
  long client_;
};

}  // namespace support
