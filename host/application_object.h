// The application object that the word processor hands to its add-ins at connection: a COM
// object around the in-memory object model.
#ifndef ZZ_HOST_APPLICATION_OBJECT_H_
#define ZZ_HOST_APPLICATION_OBJECT_H_

#include <memory>

#include "application.h"
#include "ptr.h"
#include "unknown.h"

namespace host {

// Returns a new application object for `application`.
com::Ptr<com::Unknown> make_application_object(std::shared_ptr<platform::word::Application> application);

}  // namespace host

#endif  // ZZ_HOST_APPLICATION_OBJECT_H_
