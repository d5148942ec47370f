// The word processor's application object as the add-in receives it at connection: a COM
// object through which the add-in reaches the in-memory object model. The host hands out an
// object with this interface; the add-in asks the connection's application for it.
#ifndef ZZ_ADDIN_CONNECTION_WORD_APPLICATION_OBJECT_H_
#define ZZ_ADDIN_CONNECTION_WORD_APPLICATION_OBJECT_H_

#include <memory>

#include "application.h"
#include "dispatch.h"
#include "guid.h"
#include "ptr.h"

namespace addin {

class WordApplicationObject : public com::Dispatch {
 public:
  static constexpr com::Guid kIid = com::make_guid("{6A1E3C52-7B0D-4F1E-9C2A-5D8B0E4F7A61}");
  using Base = com::Dispatch;

  // Returns the object model behind this object.
  virtual std::shared_ptr<platform::word::Application> application() = 0;

 protected:
  ~WordApplicationObject() = default;
};

// Returns the object model behind `application`; raises 91 (no object) when it is empty or
// not a word-processor application.
std::shared_ptr<platform::word::Application> word_application_of(const com::Ptr<com::Unknown>& application);

}  // namespace addin

#endif  // ZZ_ADDIN_CONNECTION_WORD_APPLICATION_OBJECT_H_
