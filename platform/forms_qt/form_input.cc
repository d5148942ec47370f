// The form window's input: every real input event that the model has an action for is taken
// before its widget acts on it and goes to the model as that user action.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcutEvent>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <string>

#include "platform/errors/runtime_error.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/user_actions.h"
#include "platform/forms_qt/form_window.h"
#include "platform/forms_qt/pictures.h"
#include "platform/forms_qt/qt_text.h"
#include "platform/forms_qt/tab_strip_widget.h"
#include "platform/msgbox/message_box.h"

namespace platform::forms_qt {
namespace {

using forms::Control;
using forms::ControlKind;
using forms::User;

// Letters and digits are the only keys that can be access keys or Ctrl shortcuts here.
bool is_letter_or_digit(int key) {
  return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
}

// Turns the key code of a letter into the lower-case letter the model's access keys use; any other
// code is passed through as its own value, which for Key_0 to Key_9 is the digit character.
char16_t lower_letter(int key) {
  return key >= Qt::Key_A && key <= Qt::Key_Z ? static_cast<char16_t>(u'a' + (key - Qt::Key_A))
                                              : static_cast<char16_t>(key);
}

// The keypad flag is dropped so that Enter on the number pad and keypad digits pass the
// exact-modifier tests below like the main keyboard's keys.
Qt::KeyboardModifiers modifiers_of(const QKeyEvent* event) {
  return event->modifiers() & ~Qt::KeypadModifier;
}

// The keys that the form handles whatever control has the focus: Tab, Enter, Esc, access
// keys and menu shortcuts. Qt's own shortcuts (a button's mnemonic) must not see them first.
bool is_form_key(const QKeyEvent* event) {
  int key = event->key();
  Qt::KeyboardModifiers modifiers = modifiers_of(event);
  // Ctrl+Tab is left to the widgets; Tab and Shift+Tab move the form's focus.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return !(modifiers & Qt::ControlModifier);
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) return true;
  if (!is_letter_or_digit(key)) return false;
  // A letter or digit is a form key with Alt held, with or without other modifiers, or with Ctrl
  // alone: Ctrl+Shift+C is not one.
  return (modifiers & Qt::AltModifier) || modifiers == Qt::ControlModifier;
}

// These are the only controls whose keys go to text_key; a combo box in any other style has no
// line edit to type into.
bool is_editable(const Control& control) {
  return control.kind() == ControlKind::kTextBox ||
         (control.kind() == ControlKind::kComboBox &&
          static_cast<const forms::ComboBox&>(control).Style() ==
              forms::ComboStyle::kDropDownCombo);
}

}  // namespace

// Every control's widget and each of its child widgets is watched with this filter, and so is the
// window itself; events of other objects pass untouched. Returning true swallows the event, so the
// widget never acts on it itself, and what the model makes of the action comes back through the
// observer calls and is mirrored.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  auto found = owners_.find(watched);
  if (found == owners_.end() && watched != this) return false;
  // control is null for the window's own events, so keys that arrive there still reach the
  // form-wide actions in key_press.
  Control* control = found == owners_.end() ? nullptr : found->second;
  if (detached_) {
    // The form is going: no input reaches it any more.
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut:
        return true;
      default:
        return false;
    }
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Accepting the ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
      // firing a shortcut, so a button's mnemonic never sees Tab, Enter, Esc or an access key
      // first.
      if (!is_form_key(static_cast<QKeyEvent*>(event))) return false;
      event->accept();  // deliver it as a key press, handled below
      return true;
    case QEvent::Shortcut: {
      // A mnemonic that Qt registered for a widget: the model decides what the key does.
      const QKeySequence& key = static_cast<QShortcutEvent*>(event)->key();
      // An empty sequence carries no letter to report, but the shortcut is still swallowed.
      if (key.isEmpty()) return true;
      // Only the first key of the sequence counts: Alt+O reaches the model as the access key 'o'.
      char16_t letter = lower_letter(key[0].key());
      act(nullptr, [&] { User::press_access_key(form_, letter); });
      return true;
    }
    case QEvent::KeyPress:
      return key_press(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
      auto* focus = static_cast<QFocusEvent*>(event);
      // Only a focus change made by a click is a user action. Focus that mirror_focus sets comes
      // with OtherFocusReason inside mirroring_, and a click on the control the model already has
      // active reports nothing.
      if (mirroring_ == 0 && control != nullptr && focus->reason() == Qt::MouseFocusReason &&
          form_.ActiveControl() != control) {
        act(control, [&] { User::focus(*control); });
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      // Mouse events of the window itself go on unchanged.
      if (control == nullptr) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      switch (control->kind()) {
        case ControlKind::kListBox:
          return list_mouse(*control, widget, mouse);
        case ControlKind::kRichTextBox:
          return rich_text_mouse(*control, widget, mouse);
        case ControlKind::kTabStrip:
          return tab_mouse(*control, widget, mouse);
        case ControlKind::kLabel:
        case ControlKind::kImage:
          // A label or image counts as clicked on the left button's release; the event still goes
          // on to the widget.
          if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            act(control, [&] { User::click(*control); });
          }
          return false;
        default:
          return false;
      }
    }
    default:
      return false;
  }
}

// Tries the form-wide keys first, in this order: Tab, Enter, Esc, Alt access keys, then
// Ctrl+letter shortcuts. Only a key that none of them takes falls to the focused control's
// handler. A true return swallows the key.
bool FormWindow::key_press(Control* control, QKeyEvent* event) {
  int key = event->key();
  Qt::KeyboardModifiers modifiers = modifiers_of(event);
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & Qt::ControlModifier)) {
    // Shift+Tab usually arrives as Key_Backtab, but a Tab with Shift held is treated the same.
    bool backward = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier);
    act(nullptr, [&] { User::press_tab(form_, backward); });
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    act(nullptr, [&] { User::press_enter(form_); });
    return true;
  }
  if (key == Qt::Key_Escape) {
    act(nullptr, [&] { User::press_escape(form_); });
    return true;
  }
  // Alt with a letter or digit is always swallowed, whether or not anything answers it.
  if ((modifiers & Qt::AltModifier) && is_letter_or_digit(key)) {
    char16_t letter = lower_letter(key);
    bool reached = false;
    act(nullptr, [&] { reached = User::press_access_key(form_, letter); });
    // When no control answers the letter, the first menu whose character after its first '&'
    // matches opens: with 'f', a menu captioned "&File".
    if (!reached && menu_bar_ != nullptr) {
      // A menu of the menu bar opens by its access key; opening it raises nothing.
      for (QAction* menu : menu_bar_->actions()) {
        int amp = menu->text().indexOf(QLatin1Char('&'));
        if (amp >= 0 && amp + 1 < menu->text().size() &&
            menu->text()[amp + 1].toLower() == QChar(letter)) {
          menu_bar_->setActiveAction(menu);
          break;
        }
      }
    }
    return true;
  }
  // Ctrl+S becomes the shortcut text "Ctrl+S". A shortcut the model does not take falls through,
  // so the focused control can still use the key (Ctrl+C to copy).
  if (modifiers == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z) {
    Text shortcut = u"Ctrl+";
    shortcut += static_cast<char16_t>(u'A' + (key - Qt::Key_A));
    bool reached = false;
    act(nullptr, [&] { reached = User::press_shortcut(form_, shortcut); });
    if (reached) return true;
  }
  // With no focused control, the key is left to Qt.
  if (control == nullptr) return false;
  if (is_editable(*control)) return text_key(*control, event);
  switch (control->kind()) {
    case ControlKind::kListBox:
      return list_key(*control, event);
    case ControlKind::kRichTextBox:
      // The sentence box is read, not written: only copying is left to the widget.
      return !(modifiers == Qt::ControlModifier && key == Qt::Key_C);
    case ControlKind::kTabStrip: {
      auto& strip = static_cast<forms::TabStrip&>(*control);
      // Left and Right move one tab, within 0 to Tabs() - 1. At either end, and for any other key,
      // nothing is chosen, but the key is still swallowed so that QTabBar cannot switch tabs
      // itself.
      int step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
      int tab = strip.Tab() + step;
      if (step != 0 && tab >= 0 && tab < strip.Tabs()) {
        act(control, [&] { User::choose(*control, tab); });
      }
      return true;
    }
    default:
      return false;
  }
}

// Every key that would change the text goes to the model as typed characters, backspaces or a
// selection, and is swallowed; the widget's text changes only when the model is mirrored back.
// Keys that only move the caret or copy are left to the widget.
bool FormWindow::text_key(Control& control, QKeyEvent* event) {
  int key = event->key();
  Qt::KeyboardModifiers modifiers = modifiers_of(event);
  QWidget* widget = widget_of(control);
  // A combo box has a line edit only in the editable style, which is_editable checks before this
  // is reached.
  QLineEdit* edit = control.kind() == ControlKind::kTextBox
                        ? static_cast<QLineEdit*>(widget)
                        : static_cast<QComboBox*>(widget)->lineEdit();
  auto type = [&](const Text& keys) { act(&control, [&] { User::type(control, keys); }); };
  if (modifiers == Qt::ControlModifier && key == Qt::Key_V) {
    QString pasted = QApplication::clipboard()->text();
    // Pasted line breaks become spaces on one line: "a\r\nb" is typed as "a b". An empty clipboard
    // types nothing.
    pasted.remove(QLatin1Char('\r'));
    pasted.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!pasted.isEmpty()) type(from_qstring(pasted));
    return true;
  }
  if (modifiers == Qt::ControlModifier && key == Qt::Key_X) {
    // Cut copies the selection to the clipboard itself, then sends the model a backspace over the
    // selected text; without a selection it does nothing.
    if (edit != nullptr && edit->hasSelectedText()) {
      QApplication::clipboard()->setText(edit->selectedText());
      type(Text(1, char16_t{8}));
    }
    return true;
  }
  if (key == Qt::Key_Backspace) {
    // Backspace goes to the model as the character U+0008.
    type(Text(1, char16_t{8}));
    return true;
  }
  if (key == Qt::Key_Delete) {
    // Delete is a backspace over the selection, or over the character after the caret.
    if (edit != nullptr && control.kind() == ControlKind::kTextBox && !edit->hasSelectedText()) {
      // With the caret at 3 in "abcd", the model first selects 3 to 4, and the backspace then
      // takes "d". At the end of the text nothing happens.
      int caret = edit->cursorPosition();
      if (caret >= edit->text().size()) return true;
      act(&control, [&] { User::select_text(control, caret, 1); });
    }
    type(Text(1, char16_t{8}));
    return true;
  }
  QString text = event->text();
  // Text typed with Ctrl or Alt held, or text that holds a control character, is not typed.
  bool printable = !text.isEmpty() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)) &&
                   std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  if (printable) {
    type(from_qstring(text));
    return true;
  }
  // Ctrl+C, Ctrl+A and Ctrl+Left/Right reach the widget, which copies, selects all or moves by
  // words; any other Ctrl key is swallowed.
  if (modifiers & Qt::ControlModifier) {
    // Undo, redo and the like would change the text behind the model's back.
    return !(key == Qt::Key_C || key == Qt::Key_A || key == Qt::Key_Left || key == Qt::Key_Right);
  }
  return false;  // caret movement: the widget moves it and text_selected tells the model
}

// Reports the line edit's caret or selection to the model after the widget moved it; the selection
// and cursor signals call this only outside mirroring. Without a selection, the caret position is
// the start and the length is 0.
void FormWindow::text_selected(Control& control, QLineEdit* edit) {
  if (detached_ || control.kind() != ControlKind::kTextBox) return;
  auto& box = static_cast<forms::TextBox&>(control);
  int32_t start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  int32_t length = static_cast<int32_t>(edit->selectedText().size());
  // Nothing is sent when the model already holds this selection, so a second signal for the same
  // change adds no action.
  if (start == box.SelStart() && length == box.SelLength()) return;
  act(&control, [&] { User::select_text(control, start, length); });
}

// Moves the model's list index with the navigation keys and swallows them, so QListWidget never
// moves its own current row. A page is as many rows as fit in the viewport: a 200-pixel viewport
// with 16-pixel rows gives 12.
bool FormWindow::list_key(Control& control, QKeyEvent* event) {
  auto& list = static_cast<forms::ListBox&>(control);
  auto* widget = static_cast<QListWidget*>(widget_of(control));
  int rows_per_page =
      std::max(1, widget->viewport()->height() / std::max(1, widget->sizeHintForRow(0)));
  int index = list.ListIndex();
  switch (event->key()) {
    case Qt::Key_Up:
      index = std::max(0, index - 1);
      break;
    case Qt::Key_Down:
      index = index + 1;
      break;
    case Qt::Key_PageUp:
      index = std::max(0, index - rows_per_page);
      break;
    case Qt::Key_PageDown:
      index = index + rows_per_page;
      break;
    case Qt::Key_Home:
      index = 0;
      break;
    case Qt::Key_End:
      index = list.ListCount() - 1;
      break;
    default:
      // Other keys are swallowed too, except Ctrl+C, which the widget handles.
      return !(modifiers_of(event) == Qt::ControlModifier && event->key() == Qt::Key_C);
  }
  // Down and PageDown stop at the last row. With an empty list the index becomes -1 and nothing is
  // chosen.
  index = std::min(index, list.ListCount() - 1);
  if (index >= 0 && index != list.ListIndex()) {
    act(&control, [&] { User::choose(control, index); });
  }
  return true;
}

// Only clicks in the viewport choose rows. Presses, releases, double-clicks and moves there are
// all swallowed, so the widget cannot select by dragging; other buttons are swallowed too.
bool FormWindow::list_mouse(Control& control, QWidget* watched, QMouseEvent* event) {
  auto* list = static_cast<QListWidget*>(widget_of(control));
  if (watched != list->viewport()) return false;  // the scroll bars scroll on their own
  if (event->button() != Qt::LeftButton && event->type() != QEvent::MouseMove) return true;
  int row = list->indexAt(event->position().toPoint()).row();
  // A click below the last row chooses nothing.
  if (row < 0) return true;
  // The press chooses the row; the release is swallowed without an action.
  if (event->type() == QEvent::MouseButtonPress) {
    act(&control, [&] { User::choose(control, row); });
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    act(&control, [&] { User::double_click(control, row); });
  }
  return true;
}

// Builds a selection from a left press and its release and sends it to the model, since the
// read-only widget selects nothing itself. rich_anchor_ is -1 while no press is pending.
bool FormWindow::rich_text_mouse(Control& control, QWidget* watched, QMouseEvent* event) {
  auto* edit = static_cast<QTextEdit*>(widget_of(control));
  if (watched != edit->viewport()) return false;
  if (event->button() != Qt::LeftButton && event->type() != QEvent::MouseMove) return true;
  int position = edit->cursorForPosition(event->position().toPoint()).position();
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      rich_anchor_ = position;
      break;
    case QEvent::MouseButtonRelease:
      if (rich_anchor_ >= 0) {
        // A drag from position 10 back to 4 selects start 4, length 6.
        int start = std::min(rich_anchor_, position);
        int length = std::abs(position - rich_anchor_);
        rich_anchor_ = -1;
        act(&control, [&] { User::select_text(control, start, length); });
      }
      break;
    case QEvent::MouseButtonDblClick:
      rich_anchor_ = -1;  // the release that follows belongs to the double-click
      act(&control, [&] { User::double_click(control, position); });
      break;
    default:
      break;
  }
  return true;
}

// A left press on a tab chooses it in the model; a press elsewhere on the bar chooses nothing.
bool FormWindow::tab_mouse(Control& control, QWidget* watched, QMouseEvent* event) {
  QTabBar* bar = static_cast<TabStripWidget*>(widget_of(control))->tab_bar();
  if (watched != bar) return false;
  if (event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton) {
    int tab = bar->tabAt(event->position().toPoint());
    if (tab >= 0) act(&control, [&] { User::choose(control, tab); });
  }
  // Press, release and double-click are swallowed so that QTabBar cannot change the current tab on
  // its own; moves go on to the bar.
  return event->type() != QEvent::MouseMove;
}

// Runs one user action on the model and shows an error it throws in a message box, so the error
// does not escape Qt's event handling. Afterwards it mirrors the acted-on control and the focus
// once more.
void FormWindow::act(Control* control, const std::function<void()>& action) {
  // The action may unload the form and delete this window; the guard tells that apart once the
  // action returns.
  QPointer<FormWindow> self(this);
  // The caption is read before the action, which may change it or unload the form, so the message
  // box has the title shown when the action began.
  Text caption = form_.Caption();
  try {
    action();
  } catch (const RuntimeError& error) {
    // An error that no trap of the add-in took would end the program on the platform; here
    // the person is told and the window stays usable.
    show_message_box({u"Run-time error '" + from_qstring(QString::number(error.number())) +
                          u"':\n\n" + error.description(),
                      caption});
  } catch (const std::exception& error) {
    show_message_box({from_utf8(error.what()), caption});
  }
  // Nothing is mirrored into a window that is gone or detached.
  if (self.isNull() || detached_) return;
  if (control != nullptr) mirror(*control, forms::Change::kText);
  mirror_focus();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();  // the model unloads the form, and the display then drops this window
  if (!detached_) act(nullptr, [&] { User::close(form_); });
}

// Reports to the model a minimize or restore made by the window system. State changes made by
// mirror_window_state happen inside mirroring_ and are ignored; maximizing is never reported.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || mirroring_ != 0 || detached_) return;
  bool minimized_here = isMinimized();
  bool minimized_there = form_.window_state() == forms::WindowState::kMinimized;
  if (minimized_here && !minimized_there) {
    act(nullptr, [&] { User::minimize(form_); });
  } else if (!minimized_here && minimized_there) {
    act(nullptr, [&] { User::restore(form_); });
  }
}

// Lays out the menu bar and client area on every resize. Only resizes from the window system
// (spontaneous ones) go to the model, as the client area's size in twips.
void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  int menu_height = menu_bar_ != nullptr ? menu_bar_->height() : 0;
  if (menu_bar_ != nullptr) menu_bar_->setGeometry(0, 0, width(), menu_height);
  client_->setGeometry(0, menu_height, width(), height() - menu_height);
  if (mirroring_ != 0 || detached_ || !event->spontaneous()) return;
  forms::Twips width_twips = client_->width() * forms::kTwipsPerPixel;
  forms::Twips height_twips = client_->height() * forms::kTwipsPerPixel;
  // No action is sent when the model's scale size already converts to these pixels.
  if (to_pixels(form_.ScaleWidth()) != client_->width() ||
      to_pixels(form_.ScaleHeight()) != client_->height()) {
    act(nullptr, [&] { User::resize(form_, width_twips, height_twips); });
  }
}

}  // namespace platform::forms_qt
