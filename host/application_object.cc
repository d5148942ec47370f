// The application object: the object model, and its version by name for late-bound callers.
#include "application_object.h"

#include "object.h"
#include "word_application_object.h"

namespace host {
namespace {

class ApplicationObject final : public com::Object<addin::WordApplicationObject> {
 public:
  explicit ApplicationObject(std::shared_ptr<platform::word::Application> application)
      : application_(std::move(application)) {}

  std::shared_ptr<platform::word::Application> application() override { return application_; }

  com::Variant Invoke(std::u16string_view name, std::span<const com::Variant> args) override;

 private:
  std::shared_ptr<platform::word::Application> application_;
};

// The members late-bound callers reach by name; defined once the class is complete.
constexpr com::DispatchMember<ApplicationObject> kApplicationMembers[] = {
    {u"Version", 0,
     [](ApplicationObject& self, std::span<const com::Variant>) -> com::Variant {
       return self.application()->Version();
     }},
};

com::Variant ApplicationObject::Invoke(std::u16string_view name,
                                       std::span<const com::Variant> args) {
  return com::dispatch_by_name(*this, kApplicationMembers, name, args);
}

}  // namespace

com::Ptr<com::Unknown> make_application_object(
    std::shared_ptr<platform::word::Application> application) {
  return com::query<com::Unknown>(com::make_object<ApplicationObject>(std::move(application)));
}

}  // namespace host
