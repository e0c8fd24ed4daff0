#include "giop/conn_mgr.h"

namespace ZORV {

GIOPConnMgr::~GIOPConnMgr() = default;

}  // namespace ZORV
