// The application object: the object model, and its version by name for late-bound callers.
#include "platform/word_object/application_object.h"

#include "platform/com/object.h"
#include "platform/commandbars/host_errors.h"

namespace platform::word {
namespace {

// Holds the object model through shared ownership, so the model lives at least as long as this
// object.
class ApplicationObjectImpl final : public platform::com::Object<ApplicationObject> {
 public:
  explicit ApplicationObjectImpl(std::shared_ptr<Application> application)
      : application_(std::move(application)) {}

  std::shared_ptr<Application> application() override { return application_; }

  platform::com::Variant Invoke(std::u16string_view name,
                                std::span<const platform::com::Variant> args) override;

 private:
  std::shared_ptr<Application> application_;
};

// The members late-bound callers reach by name; defined once the class is complete.
constexpr platform::com::DispatchMember<ApplicationObjectImpl> kApplicationMembers[] = {
    {u"Version", 0,
     [](ApplicationObjectImpl& self, std::span<const platform::com::Variant>)
         -> platform::com::Variant { return self.application()->Version(); }},
};

// Looks `name` up in kApplicationMembers. Its only entry, Version, answers the model's Version().
platform::com::Variant ApplicationObjectImpl::Invoke(std::u16string_view name,
                                                     std::span<const platform::com::Variant> args) {
  return platform::com::dispatch_by_name(*this, kApplicationMembers, name, args);
}

}  // namespace

// Hands out the new object through its Unknown interface; callers query that interface for
// ApplicationObject.
platform::com::Ptr<platform::com::Unknown> make_application_object(
    std::shared_ptr<Application> application) {
  return platform::com::query<platform::com::Unknown>(
      platform::com::make_object<ApplicationObjectImpl>(std::move(application)));
}

std::shared_ptr<Application> application_of(
    const platform::com::Ptr<platform::com::Unknown>& application) {
  // The query yields null when `application` is empty or holds another kind of object. A
  // word-processor object whose model is null is refused the same way, with host::kObjectMissing.
  platform::com::Ptr<ApplicationObject> word = platform::com::query<ApplicationObject>(application);
  std::shared_ptr<Application> model = word ? word->application() : nullptr;
  if (!model) host::raise(host::kObjectMissing, u"Object variable not set");
  return model;
}

}  // namespace platform::word
