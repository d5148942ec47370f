// Templates and add-ins of the word processor. A template is read from a template file
// (platform/template); installing it as an add-in puts its command bars into the application's
// bars (its controls go to the end of a bar of the same name that is already there) and makes
// its macros runnable; removing it takes them out again.
#ifndef ZZ_PLATFORM_WORD_ADDINS_H_
#define ZZ_PLATFORM_WORD_ADDINS_H_

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/commandbars/command_bars.h"
#include "platform/template/template_format.h"

namespace platform::word {

class Template {
 public:
  Template(std::u16string full_name, templates::TemplateContent content,
           std::shared_ptr<commandbars::CommandBars> command_bars);

  // The file name without its folder ("\" and "/" both separate folders).
  std::u16string Name() const;
  // The path the template was loaded from.
  std::u16string FullName() const;
  // Whether the template needs no saving; set False by nothing but SetSaved.
  bool Saved() const;
  void SetSaved(bool saved);
  // Writes to FullName the template's bars and controls as they now stand in the application,
  // in the application's order of bars, leaving out every temporary control, and its macros;
  // Saved becomes True. Raises host::kPathFileAccess when the file cannot be written.
  void Save();

  const templates::TemplateContent& Content() const { return content_; }

 private:
  std::u16string full_name_;
  templates::TemplateContent content_;
  std::shared_ptr<commandbars::CommandBars> command_bars_;
  bool saved_ = true;
};

class Templates {
 public:
  int32_t Count() const;
  // Raises host::kNoSuchMember when `index` is not from 1 to Count().
  std::shared_ptr<Template> Item(int32_t index) const;
  // The template whose full name is `full_name` ("\" and "/" compare equal); raises
  // host::kNoSuchMember when there is none.
  std::shared_ptr<Template> Item(const std::u16string& full_name) const;

  void Add(std::shared_ptr<Template> added) { templates_.push_back(std::move(added)); }
  void Remove(const std::shared_ptr<Template>& removed) { std::erase(templates_, removed); }

 private:
  std::vector<std::shared_ptr<Template>> templates_;
};

class AddIns;

class AddIn {
 public:
  AddIn(std::shared_ptr<word::Template> loaded, std::weak_ptr<AddIns> owner);

  std::u16string Name() const;
  std::u16string FullName() const;
  bool Installed() const;
  // Installing puts the template's bars into the application's; uninstalling removes them.
  void SetInstalled(bool installed);
  // Uninstalls the add-in and removes it from the add-ins and the templates; every member
  // raises host::kObjectGone afterwards.
  void Delete();

  const std::shared_ptr<word::Template>& Template() const { return template_; }

 private:
  friend class AddIns;
  void CheckAlive() const;

  std::shared_ptr<word::Template> template_;
  std::weak_ptr<AddIns> owner_;
  bool installed_ = false;
  bool deleted_ = false;
};

class AddIns : public std::enable_shared_from_this<AddIns> {
 public:
  AddIns(std::shared_ptr<commandbars::CommandBars> command_bars,
         std::shared_ptr<word::Templates> templates);

  // Loads the template file `file_name` as an add-in, installed when `install` is True, and
  // returns it; a file already loaded is not read again. Raises host::kFileNotFound or
  // host::kBadTemplate as the template reader does.
  std::shared_ptr<AddIn> Add(const std::u16string& file_name, bool install);
  // Makes `listener` hear, before Add raises, why a template could not be added ("the
  // template FILE cannot be loaded: REASON"); a null listener hears nothing.
  void SetFailureListener(std::function<void(const std::u16string&)> listener) {
    failure_listener_ = std::move(listener);
  }
  int32_t Count() const;
  // Raises host::kNoSuchMember when `index` is not from 1 to Count().
  std::shared_ptr<AddIn> Item(int32_t index) const;
  // The add-in whose file name, or full name, is `name`; raises host::kNoSuchMember when none.
  std::shared_ptr<AddIn> Item(const std::u16string& name) const;
  // The installed add-ins' macro named `name`, or nullptr.
  const templates::Macro* FindMacro(const std::u16string& name) const;

 private:
  friend class AddIn;
  void Install(const word::Template& loaded);

  std::shared_ptr<commandbars::CommandBars> command_bars_;
  std::shared_ptr<word::Templates> templates_;
  std::vector<std::shared_ptr<AddIn>> add_ins_;
  std::function<void(const std::u16string&)> failure_listener_;
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_ADDINS_H_
