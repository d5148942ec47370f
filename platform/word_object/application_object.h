// The word processor's application object as its add-ins receive it at connection: a COM
// object around the in-memory object model. The word processor makes it; an add-in asks the
// connection's application for the object model behind it.
#ifndef ZZ_PLATFORM_WORD_OBJECT_APPLICATION_OBJECT_H_
#define ZZ_PLATFORM_WORD_OBJECT_APPLICATION_OBJECT_H_

#include <memory>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/ptr.h"
#include "platform/com/unknown.h"
#include "platform/word/application.h"

namespace platform::word {

class ApplicationObject : public platform::com::Dispatch {
 public:
  static constexpr platform::com::Guid kIid =
      platform::com::make_guid("{6A1E3C52-7B0D-4F1E-9C2A-5D8B0E4F7A61}");
  using Base = platform::com::Dispatch;

  // Returns the object model behind this object.
  virtual std::shared_ptr<Application> application() = 0;

 protected:
  ~ApplicationObject() = default;
};

// Returns a new application object for `application`; late-bound callers reach its Version.
platform::com::Ptr<platform::com::Unknown> make_application_object(
    std::shared_ptr<Application> application);

// Returns the object model behind `application`; raises 91 (no object) when it is empty or
// not a word-processor application object.
std::shared_ptr<Application> application_of(
    const platform::com::Ptr<platform::com::Unknown>& application);

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_OBJECT_APPLICATION_OBJECT_H_
