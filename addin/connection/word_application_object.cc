// Reaching the object model behind the connection's application object.
#include "word_application_object.h"

#include "host_errors.h"

namespace addin {

std::shared_ptr<platform::word::Application> word_application_of(
    const com::Ptr<com::Unknown>& application) {
  com::Ptr<WordApplicationObject> word = com::query<WordApplicationObject>(application);
  std::shared_ptr<platform::word::Application> model = word ? word->application() : nullptr;
  if (!model) platform::host::raise(platform::host::kObjectMissing, u"Object variable not set");
  return model;
}

}  // namespace addin
