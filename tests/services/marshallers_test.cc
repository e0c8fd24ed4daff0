// Every unit of the services library has its marshallers from the moment the library is loaded until the process
// has ended: the ORB library's, which the units use, before them, and none is deleted at exit, however many threads
// still marshal. Only the property service's answer TypeCodes.
#include <coss/CosEventChannelAdmin.h>
#include <coss/CosEventComm.h>
#include <coss/CosNaming.h>
#include <coss/CosTime.h>
#include <coss/PropertyService.h>
#include <gtest/gtest.h>
#include <zorv/cdr/cdr.h>
#include <zorv/types/typecode_seq.h>

#include <atomic>
#include <cstdlib>
#include <latch>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

// One row of the table that the tests walk through. It holds the address of the marshaller's
// global variable, not its value, so the table is a compile-time constant and the variable is read
// when a test or initialiser dereferences it.
struct Marshaller {
  const char* name;
  CORBA::StaticTypeInfo* const* pointer;
  const char* id;  // of the TypeCode it answers (for a sequence, of its elements); null: none
  bool sequence;
};

// NO_TC(CosTime_UTO) gives the name "CosTime_UTO" and the address of _marshaller_CosTime_UTO; the
// null id says that typecode() must answer null.
#define NO_TC(name) \
  { #name, &_marshaller_##name, nullptr, false }
// The adjacent literals join up: PS(Property) expects the id
// "IDL:omg.org/PropertyService/Property:1.0" from _marshaller_PropertyService_Property.
#define PS(name) \
  { #name, &_marshaller_PropertyService_##name, "IDL:omg.org/PropertyService/" #name ":1.0", false }
// The id is that of the element, because the test looks it up through the sequence's
// content_type().
#define PS_SEQ(name) \
  { #name "[]", &_marshaller__seq_PropertyService_##name, "IDL:omg.org/PropertyService/" #name ":1.0", true }

// Being constexpr, the table is filled before any initialiser runs, as AtStart needs. The number
// of rows per unit is checked in the first test, so a new row changes the sum there too.
constexpr Marshaller kUnits[] = {
    NO_TC(CosNaming_NameComponent),
    NO_TC(CosNaming_BindingType),
    NO_TC(CosNaming_Binding),
    NO_TC(CosNaming_BindingIterator),
    NO_TC(CosNaming_NamingContext_NotFoundReason),
    NO_TC(CosNaming_NamingContext_NotFound),
    NO_TC(CosNaming_NamingContext_CannotProceed),
    NO_TC(CosNaming_NamingContext_InvalidName),
    NO_TC(CosNaming_NamingContext_AlreadyBound),
    NO_TC(CosNaming_NamingContext_NotEmpty),
    NO_TC(CosNaming_NamingContext),
    NO_TC(CosNaming_NamingContextExt_InvalidAddress),
    NO_TC(CosNaming_NamingContextExt),
    NO_TC(_seq_CosNaming_NameComponent),
    NO_TC(_seq_CosNaming_Binding),

    NO_TC(CosEventComm_Disconnected),
    NO_TC(CosEventComm_PushConsumer),
    NO_TC(CosEventComm_PushSupplier),
    NO_TC(CosEventComm_PullSupplier),
    NO_TC(CosEventComm_PullConsumer),

    NO_TC(CosEventChannelAdmin_AlreadyConnected),
    NO_TC(CosEventChannelAdmin_TypeError),
    NO_TC(CosEventChannelAdmin_ProxyPushConsumer),
    NO_TC(CosEventChannelAdmin_ProxyPullSupplier),
    NO_TC(CosEventChannelAdmin_ProxyPullConsumer),
    NO_TC(CosEventChannelAdmin_ProxyPushSupplier),
    NO_TC(CosEventChannelAdmin_ConsumerAdmin),
    NO_TC(CosEventChannelAdmin_SupplierAdmin),
    NO_TC(CosEventChannelAdmin_EventChannel),
    NO_TC(SimpleEventChannelAdmin_EventChannelFactory),

    PS(Property),
    PS(PropertyModeType),
    PS(PropertyDef),
    PS(PropertyMode),
    PS(PropertyNamesIterator),
    PS(PropertiesIterator),
    PS(InvalidPropertyName),
    PS(ConflictingProperty),
    PS(UnsupportedTypeCode),
    PS(UnsupportedProperty),
    PS(ReadOnlyProperty),
    PS(MultipleExceptions),
    PS(PropertyNotFound),
    PS(FixedProperty),
    PS(PropertySet),
    PS(UnsupportedMode),
    PS(PropertySetDef),
    PS(ConstraintNotSupported),
    PS(ExceptionReason),
    PS(PropertyException),
    PS(PropertySetFactory),
    PS(PropertySetDefFactory),
    PS_SEQ(Property),
    PS_SEQ(PropertyDef),
    PS_SEQ(PropertyMode),
    PS_SEQ(PropertyException),

    NO_TC(CosTime_TimeComparison),
    NO_TC(CosTime_ComparisonType),
    NO_TC(CosTime_OverlapType),
    NO_TC(CosTime_TimeUnavailable),
    NO_TC(CosTime_UTO),
    NO_TC(CosTime_TIO),
    NO_TC(CosTime_TimeService),
};

// What the units take from the ORB library.
CORBA::StaticTypeInfo* const* const kOrbLibrary[] = {
    &CORBA::_stc_Object,
    &CORBA::_stc_any,
    &CORBA::_stc_boolean,
    &CORBA::_stc_short,
    &CORBA::_stc_string,
    &CORBA::_stc_ulong,
    &CORBA::_stc_ulonglong,
    &CORBA::_stcseq_string,
    &_marshaller__seq_TypeCode,
    &_marshaller_TimeBase_UtcT,
    &_marshaller_TimeBase_IntervalT,
};

// What the program's own first initialiser finds.
struct AtStart {
  // Counts the null marshallers instead of asserting, since this runs before main has set up the
  // test framework; the first test looks at the result.
  AtStart() {
    for (const Marshaller& m : kUnits) missing += *m.pointer == nullptr;
    for (CORBA::StaticTypeInfo* const* p : kOrbLibrary) missing += *p == nullptr;
  }
  int missing = 0;
};
// Lower priorities run earlier and those up to 100 are reserved for the implementation, so this
// comes ahead of the program's initialisers of default priority.
__attribute__((init_priority(101))) const AtStart at_start;

TEST(ServiceMarshallers, AreInPlaceBeforeTheProgramStartsAndOnlyThePropertyServicesAnswerTypeCodes) {
  EXPECT_EQ(at_start.missing, 0);
  // The rows by unit: CosNaming 15, the event units 5 and 10, PropertyService 26 (22 types and 4
  // sequences), CosTime 7; 63 together.
  EXPECT_EQ(std::size(kUnits), 15u + 5u + 10u + 26u + 7u);
  for (const Marshaller& m : kUnits) {
    SCOPED_TRACE(m.name);
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(*m.pointer, nullptr);
    CORBA::TypeCode_ptr tc = (*m.pointer)->typecode();
    if (!m.id) {
      EXPECT_EQ(tc, nullptr);
      continue;
    }
    ASSERT_NE(tc, nullptr);
    if (m.sequence) {
      // The kind has to be settled first: content_type() raises BadKind for a TypeCode that has no
      // content. Its result is a reference of our own, hence the holder, unlike the plain pointer
      // from typecode().
      ASSERT_EQ(tc->kind(), CORBA::tk_sequence);
      CORBA::TypeCode_var element = tc->content_type();
      EXPECT_STREQ(element->id(), m.id);
    } else {
      EXPECT_STREQ(tc->id(), m.id);
    }
  }
}

// Decodes the unsigned long value with the enum's marshaller and answers what the enum then holds, encoded again.
template <class Enum>
CORBA::ULong through(CORBA::StaticTypeInfo* marshaller, CORBA::ULong value) {
  // The marshaller gets the enum's address without its type, so the size must match. A fixed
  // 32-bit underlying type also makes values beyond the named enumerators valid to hold.
  static_assert(std::is_same_v<std::underlying_type_t<Enum>, CORBA::ULong>);
  ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  enc.put_ulong(value);
  // Reads the encoder's own buffer, so the encoder must outlive it.
  ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::BigEndian);
  Enum got{};
  // A failure answers 0, which is why 0 is not among the values that the test tries.
  if (!marshaller->demarshal(dec, &got)) return 0;
  ZORV::CDREncoder again(new CORBA::Buffer, TRUE, CORBA::BigEndian);
  marshaller->marshal(again, &got);
  ZORV::CDRDecoder back(again.buffer(), FALSE, CORBA::BigEndian);
  CORBA::ULong sent = 0;
  back.get_ulong(sent);
  // Compares what the enum holds in memory with what was sent again; the caller compares the
  // latter with the value it put in.
  EXPECT_EQ(static_cast<CORBA::ULong>(got), sent);
  return sent;
}

TEST(ServiceMarshallers, EnumsKeepEveryValueTheWireCarries) {
  using Through = CORBA::ULong (*)(CORBA::StaticTypeInfo*, CORBA::ULong);
  const std::pair<Through, CORBA::StaticTypeInfo*> enums[] = {
      {through<CosNaming::BindingType>, _marshaller_CosNaming_BindingType},
      {through<CosNaming::NamingContext::NotFoundReason>, _marshaller_CosNaming_NamingContext_NotFoundReason},
      {through<PropertyService::PropertyModeType>, _marshaller_PropertyService_PropertyModeType},
      {through<PropertyService::ExceptionReason>, _marshaller_PropertyService_ExceptionReason},
      {through<CosTime::TimeComparison>, _marshaller_CosTime_TimeComparison},
      {through<CosTime::ComparisonType>, _marshaller_CosTime_ComparisonType},
      {through<CosTime::OverlapType>, _marshaller_CosTime_OverlapType},
  };
  for (const auto& [through_enum, marshaller] : enums) {
    // 7 lies beyond the two enumerators of BindingType, and the last two values set the top bit,
    // which a signed or range-checked path would upset.
    for (CORBA::ULong value : {1u, 7u, 0x80000000u, 0xFFFFFFFFu}) EXPECT_EQ(through_enum(marshaller, value), value);
  }
}

TEST(ServiceMarshallers, ASequencesTypeCodeIsMadeOnceWhicheverThreadsAskFirst) {
  constexpr int kThreads = 8;
  CORBA::StaticTypeInfo* const sequences[] = {
      _marshaller__seq_PropertyService_Property, _marshaller__seq_PropertyService_PropertyDef,
      _marshaller__seq_PropertyService_PropertyMode, _marshaller__seq_PropertyService_PropertyException};
  // Sized before the threads start and never resized, so each thread can append to its own element
  // without a lock.
  std::vector<std::vector<CORBA::TypeCode_ptr>> seen(kThreads);
  std::latch go(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Holds the threads back until all eight have come, so that their first requests fall as
      // close together as possible.
      go.arrive_and_wait();
      for (CORBA::StaticTypeInfo* m : sequences) seen[t].push_back(m->typecode());
      seen[t].push_back(PropertyService::_tc_Properties);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    for (CORBA::TypeCode_ptr tc : seen[t]) EXPECT_NE(tc, nullptr);
    // Compares pointers, so the threads must have got the very same TypeCode objects and not just
    // equal ones.
    EXPECT_EQ(seen[t], seen[0]);
  }
}

// Marshals and demarshals a value of every unit's types, over and over.
void marshal_every_unit(std::atomic<bool>& one_round) {
  // Never returns: the thread is still in this loop when the process ends.
  for (;;) {
    for (const Marshaller& m : kUnits) {
      CORBA::StaticTypeInfo* marshaller = *m.pointer;
      CORBA::StaticValueType value = marshaller->create();
      ZORV::CDREncoder enc(new CORBA::Buffer, TRUE, CORBA::BigEndian);
      marshaller->marshal(enc, value);
      ZORV::CDRDecoder dec(enc.buffer(), FALSE, CORBA::BigEndian);
      marshaller->demarshal(dec, value);
      // The value came from this marshaller's create() and is untyped here, so the same marshaller
      // has to free it.
      marshaller->free(value);
    }
    // Stored before the notify, since a waiter that still finds false goes back to sleep.
    one_round.store(true);
    one_round.notify_all();
  }
}

TEST(ServiceMarshallersDeathTest, OutliveExitWhileAThreadStillMarshals) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child waits for one full round, so the thread is surely at work when exit runs the static
  // destructors. A marshaller deleted there could crash the thread, and the exit code would not be
  // 0. std::exit does not unwind the stack, so one_round outlives the detached thread's use of it.
  EXPECT_EXIT(
      {
        std::atomic<bool> one_round{false};
        std::thread(marshal_every_unit, std::ref(one_round)).detach();
        one_round.wait(false);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
