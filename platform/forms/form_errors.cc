// The texts of the form layer's run-time errors, and the names of the kinds of control.
#include "platform/forms/form_errors.h"

#include "platform/forms/form_types.h"

namespace platform::forms {

namespace {

// Maps each error constant to the platform's text. Any other number gets the generic
// application-defined text, so an unlisted number still raises with a message.
const char16_t* error_text(int32_t number) {
  switch (number) {
    case kInvalidProcedureCall:
      return u"Invalid procedure call or argument";
    case kInvalidPropertyValue:
      return u"Invalid property value";
    case kInvalidPropertyArrayIndex:
      return u"Invalid property array index";
    case kTextReadOnly:
      return u"'Text' property is read-only";
    case kIndexOutOfBounds:
      return u"Index out of bounds";
    case kElementNotFound:
      return u"Element not found";
    case kKeyNotUnique:
      return u"Key is not unique in collection";
    case kCancelSelected:
      return u"Cancel was selected.";
  }
  return u"Application-defined or object-defined error";
}

}  // namespace

// Every form error is thrown with the source u"forms". The call never returns, so callers need no
// return statement after it.
void raise_form_error(int32_t number) { throw RuntimeError(number, u"forms", error_text(number)); }

// These are the kind words that form_dump prints before each control's name; a value outside the
// enumerators gets "control".
const char* kind_name(ControlKind kind) {
  switch (kind) {
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kTextBox:
      return "text";
    case ControlKind::kCommandButton:
      return "button";
    case ControlKind::kOptionButton:
      return "option";
    case ControlKind::kFrame:
      return "frame";
    case ControlKind::kImage:
      return "image";
    case ControlKind::kImageList:
      return "imagelist";
    case ControlKind::kTabStrip:
      return "tabs";
    case ControlKind::kComboBox:
      return "combo";
    case ControlKind::kListBox:
      return "list";
    case ControlKind::kRichTextBox:
      return "rich";
    case ControlKind::kTimer:
      return "timer";
    case ControlKind::kToolbar:
      return "toolbar";
    case ControlKind::kMenu:
      return "menu";
    case ControlKind::kStatusBar:
      return "statusbar";
    case ControlKind::kProgressBar:
      return "progress";
    case ControlKind::kCommonDialog:
      return "dialog";
    case ControlKind::kWebBrowser:
      return "browser";
  }
  return "control";
}

}  // namespace platform::forms
