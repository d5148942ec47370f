// The application's events, as a sink that the add-in's connection implements and registers
// with Application::Advise.
#ifndef ZZ_PLATFORM_WORD_APPLICATION_EVENTS_H_
#define ZZ_PLATFORM_WORD_APPLICATION_EVENTS_H_

#include <memory>

namespace platform::word {

class Document;
class Selection;

class ApplicationEvents {
 public:
  virtual ~ApplicationEvents() = default;
  // Raised by Document::Close before the document closes; setting `cancel` keeps it open.
  virtual void DocumentBeforeClose(const std::shared_ptr<Document>& /*doc*/, bool& /*cancel*/) {}
  // Raised after every change of a window's selection, with that selection.
  virtual void WindowSelectionChange(const std::shared_ptr<Selection>& /*sel*/) {}
};

}  // namespace platform::word

#endif  // ZZ_PLATFORM_WORD_APPLICATION_EVENTS_H_
