// The code sets component (tag 1) of the OMG standard: the char and wide char code sets a server uses natively and
// those it can convert to and from. A server advertises one in its references; a client picks its transmission code
// sets from it on the first use of a connection.
//
// A component is a value owned by the component list that holds it. Its choice of transmission code sets is made on
// the first call of selected_cs or selected_wcs and kept for the component's life; the cache is atomic, so threads
// that choose at once through one reference compute and keep the same answer.
//
// The decoder of the component registers itself when the library is loaded and stays for the life of the process.
#pragma once

#include <zorv/codeset/codeset.h>
#include <zorv/reference/component.h>

#include <atomic>
#include <vector>

namespace ZORV {

class CodesetComponent : public CORBA::Component {
 public:
  CodesetComponent();
  CodesetComponent(CORBA::CodesetId native_cs, CORBA::CodesetId native_wcs,
                   const std::vector<CORBA::CodesetId>& conv_cs, const std::vector<CORBA::CodesetId>& conv_wcs);
  // Copies the cached choice too.
  CodesetComponent(const CodesetComponent& other);
  CodesetComponent& operator=(const CodesetComponent&) = delete;

  // Native char code set and its conversion list, then native wide code set and its list.
  void encode(CORBA::DataEncoder& encoder) const override;
  CORBA::ULong id() const override { return TAG_CODE_SETS; }
  void print(std::ostream& out) const override;
  CORBA::Component* clone() const override { return new CodesetComponent(*this); }
  // Tag, native char, native wide, then the conversion lists, each in lexicographic order.
  CORBA::Long compare(const CORBA::Component& other) const override;

  // The transmission code sets for a client whose native code sets are those of CORBA::Codeset; never 0 once the
  // special code sets are set.
  CORBA::CodesetId selected_cs() const;
  CORBA::CodesetId selected_wcs() const;

  CORBA::CodesetId native_cs() const { return native_cs_; }
  CORBA::CodesetId native_wcs() const { return native_wcs_; }
  const std::vector<CORBA::CodesetId>& conv_cs() const { return conv_cs_; }
  const std::vector<CORBA::CodesetId>& conv_wcs() const { return conv_wcs_; }

 private:
  CORBA::CodesetId native_cs_ = 0;
  CORBA::CodesetId native_wcs_ = 0;
  std::vector<CORBA::CodesetId> conv_cs_;
  std::vector<CORBA::CodesetId> conv_wcs_;
  // 0 until chosen.
  mutable std::atomic<CORBA::CodesetId> selected_cs_{0};
  mutable std::atomic<CORBA::CodesetId> selected_wcs_{0};
};

// The id of a special code set of CORBA::Codeset; before the code set options are read, the one they set by default.
CORBA::CodesetId special_codeset_id(CORBA::Codeset::SpecialCS slot);

class CodesetComponentDecoder : public CORBA::ComponentDecoder {
 public:
  // Nil when a field cannot be read.
  CORBA::Component* decode(CORBA::DataDecoder& decoder, CORBA::ULong tag, CORBA::ULong length) const override;
  CORBA::Boolean has_id(CORBA::ULong tag) const override { return tag == CORBA::Component::TAG_CODE_SETS; }
};

}  // namespace ZORV
