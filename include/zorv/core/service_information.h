// What CORBA::ORB::get_service_information tells of a service of the ORB, in the types of the OMG CORBA module:
// the options the service supports and the details of each.
#pragma once

#include <zorv/base/types.h>
#include <zorv/mapping/sequence.h>
#include <zorv/mapping/var.h>

namespace CORBA {

using ServiceType = UShort;
using ServiceOption = ULong;
using ServiceDetailType = ULong;

constexpr ServiceType Security = 1;

struct ServiceDetail {
  using _var_type = TVarVar<ServiceDetail>;

  ServiceDetailType service_detail_type = 0;
  SequenceTmpl<Octet, ZORV_TID_OCTET> service_detail;
};
using ServiceDetail_var = TVarVar<ServiceDetail>;
using ServiceDetail_out = TVarOut<ServiceDetail>;

using ServiceOptionSeq = SequenceTmpl<ServiceOption, ZORV_TID_DEF>;
using ServiceOptionSeq_var = TSeqVar<ServiceOptionSeq>;
using ServiceOptionSeq_out = TSeqOut<ServiceOptionSeq>;
using ServiceDetailSeq = SequenceTmpl<ServiceDetail, ZORV_TID_DEF>;
using ServiceDetailSeq_var = TSeqVar<ServiceDetailSeq>;
using ServiceDetailSeq_out = TSeqOut<ServiceDetailSeq>;

struct ServiceInformation {
  using _var_type = TVarVar<ServiceInformation>;

  ServiceOptionSeq service_options;
  ServiceDetailSeq service_details;
};
using ServiceInformation_var = TVarVar<ServiceInformation>;
using ServiceInformation_out = TVarOut<ServiceInformation>;

}  // namespace CORBA
