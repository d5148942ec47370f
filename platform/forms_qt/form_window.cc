// The form window: building the widgets and mirroring the model into them. The input side is
// in form_input.cc.
#include "platform/forms_qt/form_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <cmath>

#include "platform/forms/buttons.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/tab_strip.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/user_actions.h"
#include "platform/forms/web_browser.h"
#include "platform/forms_qt/engine_view.h"
#include "platform/forms_qt/font_table.h"
#include "platform/forms_qt/list_box_widget.h"
#include "platform/forms_qt/pictures.h"
#include "platform/forms_qt/qt_text.h"
#include "platform/forms_qt/tab_strip_widget.h"

namespace platform::forms_qt {
namespace {

using forms::Change;
using forms::Control;
using forms::ControlKind;

// The form font without underline: free_font's underline flag keeps its default.
QFont qt_font(const forms::Font& font) {
  return free_font(font.name, font.size, font.bold, font.italic);
}

// A label's caption as rich text, its access key underlined as the platform draws it ("&&"
// is a plain "&").
QString label_html(const Text& caption) {
  // "&Open" gives "<u>O</u>pen", "A&&B" gives "A&amp;B", and a lone "&" at the end stays as an
  // escaped "&amp;". Each line break becomes <br>.
  QString html;
  for (size_t i = 0; i < caption.size(); ++i) {
    QString c = to_qstring(std::u16string_view(&caption[i], 1)).toHtmlEscaped();
    if (caption[i] == u'&' && i + 1 < caption.size()) {
      ++i;
      QString next = to_qstring(std::u16string_view(&caption[i], 1)).toHtmlEscaped();
      html += caption[i] == u'&' ? next : QStringLiteral("<u>") + next + QStringLiteral("</u>");
      continue;
    }
    html += caption[i] == u'\n' ? QStringLiteral("<br>") : c;
  }
  return html;
}

// The rich text box's text as the document holds it: a line break is one position of the
// document as it is one character of the model, so positions stay the same in both.
QString document_text(const Text& text) {
  // CR and LF each become their own separator, so "a\r\nb" keeps four positions, and a run's start
  // and length point at the same characters here as in the model.
  QString shown = to_qstring(text);
  for (QChar& c : shown) {
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QChar::LineSeparator;
  }
  return shown;
}

// An unchecked downcast: the caller must already know the control's kind.
template <class T>
T& as(Control& control) {
  return static_cast<T&>(control);
}

}  // namespace

// Order matters here. client_ must exist before build puts widgets in it, and the observer is
// added only once every widget exists. The filter on the window itself lets eventFilter see keys
// that arrive with no control focused. mirror_form then sizes, places and shows the window as the
// model says.
FormWindow::FormWindow(forms::Form& form) : QWidget(nullptr), form_(form) {
  setObjectName(to_qstring(form.Name()));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  build();
  form_.add_observer(this);
  installEventFilter(this);
  mirror_form();
}

// The observer is removed here unless detach already removed it. The borrowed pages are handed
// back so they are not deleted as this window's children.
FormWindow::~FormWindow() {
  if (!detached_) form_.remove_observer(this);
  give_back_pages();
}

// Cuts the window off from the form while it stays alive: no more observer calls, its input
// swallowed by eventFilter, and the pages handed back. Calling it again does nothing.
void FormWindow::detach() {
  if (detached_) return;
  detached_ = true;
  form_.remove_observer(this);
  // Hiding inside mirroring_ keeps the focus and state events it raises from being reported to the
  // form.
  ++mirroring_;
  hide();
  give_back_pages();
  --mirroring_;
}

// The engine's page widget in the browser control's place, or a blank page for an engine that
// has none.
QWidget* FormWindow::browser_widget(Control& control, QWidget* parent) {
  // Only an engine that also implements EngineView has a widget of its own.
  auto* engine = dynamic_cast<EngineView*>(&as<forms::WebBrowser>(control).engine());
  if (engine == nullptr) {
    // The blank page is the window's own child and is deleted with it.
    auto* page = new QFrame(parent);
    page->setFrameShape(QFrame::StyledPanel);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    return page;
  }
  QWidget& page = engine->page_widget();
  // Reparenting borrows the page; borrowed_ records it so that give_back_pages can return it.
  page.setParent(parent);
  borrowed_.emplace_back(&page);
  // The engine may drop its page first (its control discarded before this window goes).
  QObject::connect(&page, &QObject::destroyed, this, [this, &control](QObject* gone) {
    if (widget_of(control) == gone) widgets_.erase(&control);
    std::erase_if(owners_, [&](const auto& owner) { return owner.second == &control; });
  });
  return &page;
}

// Returns each borrowed page that still exists to the engine. The destroyed handler is dropped
// first, then the filter is removed from the page and all its children and their lookups are
// erased, and the page is hidden and left without a parent. Pages already deleted are skipped.
void FormWindow::give_back_pages() {
  for (const QPointer<QWidget>& page : borrowed_) {
    if (page.isNull()) continue;
    QObject::disconnect(page, &QObject::destroyed, this, nullptr);
    QList<QWidget*> parts = page->findChildren<QWidget*>();
    parts << page.data();
    for (QWidget* part : parts) {
      part->removeEventFilter(this);
      owners_.erase(part);
    }
    std::erase_if(widgets_, [&](const auto& entry) { return entry.second == page.data(); });
    page->hide();
    page->setParent(nullptr);
  }
  borrowed_.clear();
}

// Null for a control that has no widget (menus, timers, image lists, common dialogs) and for a
// page the engine has deleted.
QWidget* FormWindow::widget_of(const Control& control) const {
  auto found = widgets_.find(&control);
  return found == widgets_.end() ? nullptr : found->second;
}

// A control's parent widget is its container's widget, or the client area for a control placed
// directly on the form. build goes through form_.controls() in order, so a container listed after
// its child has no widget yet, and the child lands on client_.
QWidget* FormWindow::container_widget(const Control& control) const {
  const forms::Container& container = control.container();
  if (container.control == nullptr) return client_;
  QWidget* widget = widget_of(*container.control);
  return widget != nullptr ? widget : client_;
}

// Makes and mirrors a widget for each control other than menus, then builds the menu bar if any
// menu exists, then mirrors the visibility. All of it runs inside mirroring_, so setting the
// values raises no user action.
void FormWindow::build() {
  ++mirroring_;
  bool has_menus = false;
  for (Control* control : form_.controls()) {
    if (control->kind() == ControlKind::kMenu) {
      has_menus = true;
      continue;
    }
    QWidget* widget = make_widget(*control, container_widget(*control));
    // Controls without a widget (timers, image lists, common dialogs) get no entry.
    if (widget == nullptr) continue;
    widgets_[control] = widget;
    watch(widget, *control);
    mirror(*control, Change::kText);
  }
  if (has_menus) {
    menu_bar_ = new QMenuBar(this);
    // The menu bar is drawn inside the window, not handed to a platform menu bar, so its height
    // counts in place_window and resizeEvent.
    menu_bar_->setNativeMenuBar(false);
    build_menus();
  }
  mirror_visibility();
  --mirroring_;
}

// Creates one control's empty widget under parent; its values come later from mirror. Widgets take
// no keyboard focus, or focus only by click, so the focus follows the model through mirror_focus.
QWidget* FormWindow::make_widget(Control& control, QWidget* parent) {
  switch (control.kind()) {
    case ControlKind::kLabel: {
      auto* label = new QLabel(parent);
      // Rich text lets label_html underline the access key.
      label->setTextFormat(Qt::RichText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return label;
    }
    case ControlKind::kTextBox: {
      auto* edit = new QLineEdit(parent);
      edit->setFocusPolicy(Qt::ClickFocus);
      // Selection and caret moves made by the person report back through text_selected; those made
      // while mirroring do not.
      QObject::connect(edit, &QLineEdit::selectionChanged, this, [this, &control, edit] {
        if (mirroring_ == 0) text_selected(control, edit);
      });
      QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, [this, &control, edit] {
        if (mirroring_ == 0) text_selected(control, edit);
      });
      return edit;
    }
    case ControlKind::kCommandButton: {
      auto* button = new QPushButton(parent);
      button->setFocusPolicy(Qt::NoFocus);
      // Without auto-default Qt does not make a focused button the default; only the model sets
      // Default, in mirror.
      button->setAutoDefault(false);
      QObject::connect(button, &QPushButton::clicked, this,
                       [this, &control] { act(&control, [&] { forms::User::click(control); }); });
      return button;
    }
    case ControlKind::kOptionButton: {
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);  // the model keeps the group
      option->setFocusPolicy(Qt::NoFocus);
      QObject::connect(option, &QRadioButton::clicked, this,
                       [this, &control] { act(&control, [&] { forms::User::click(control); }); });
      return option;
    }
    case ControlKind::kFrame:
      return new QGroupBox(parent);
    case ControlKind::kImage: {
      auto* image = new QLabel(parent);
      image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return image;
    }
    case ControlKind::kTabStrip: {
      auto* strip = new TabStripWidget(parent);
      strip->tab_bar()->setFocusPolicy(Qt::NoFocus);
      return strip;
    }
    case ControlKind::kComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setFocusPolicy(Qt::ClickFocus);
      combo->setInsertPolicy(QComboBox::NoInsert);
      // activated fires only for a choice the person makes, not for setCurrentIndex in mirror, so
      // it needs no mirroring guard.
      QObject::connect(combo, &QComboBox::activated, this, [this, &control](int index) {
        act(&control, [&] { forms::User::choose(control, index); });
      });
      return combo;
    }
    case ControlKind::kListBox: {
      auto* list = new ListBoxWidget(parent);
      list->setFocusPolicy(Qt::NoFocus);
      return list;
    }
    case ControlKind::kRichTextBox: {
      auto* edit = new QTextEdit(parent);
      // The widget is read-only and its key and mouse input is filtered, so its text and selection
      // come only from the model.
      edit->setReadOnly(true);
      edit->setFocusPolicy(Qt::NoFocus);
      edit->setLineWrapMode(QTextEdit::WidgetWidth);
      return edit;
    }
    case ControlKind::kToolbar: {
      auto* bar = new QToolBar(parent);
      bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
      bar->setMovable(false);
      bar->setFocusPolicy(Qt::NoFocus);
      return bar;
    }
    case ControlKind::kStatusBar: {
      auto* bar = new QFrame(parent);
      // The panels are QLabels that mirror puts in this row.
      auto* row = new QHBoxLayout(bar);
      row->setContentsMargins(1, 1, 1, 1);
      row->setSpacing(2);
      return bar;
    }
    case ControlKind::kProgressBar: {
      auto* bar = new QProgressBar(parent);
      // A fixed scale of 0 to 1000, onto which mirror maps the model's Min to Max.
      bar->setRange(0, 1000);
      bar->setTextVisible(false);
      return bar;
    }
    case ControlKind::kWebBrowser:
      return browser_widget(control, parent);
    // These controls have nothing to show; menus are built by build_menus.
    case ControlKind::kImageList:
    case ControlKind::kTimer:
    case ControlKind::kCommonDialog:
    case ControlKind::kMenu:
      return nullptr;
  }
  return nullptr;
}

// Maps the widget and all its present children to the control and filters their events. A child
// that is already mapped keeps its owner, so watching an editable combo again adds only its new
// line edit. Children made later are not covered until the widget is watched again.
void FormWindow::watch(QWidget* widget, Control& control) {
  owners_[widget] = &control;
  widget->installEventFilter(this);
  for (QWidget* part : widget->findChildren<QWidget*>()) {
    if (owners_.count(part) != 0) continue;
    owners_[part] = &control;
    part->installEventFilter(this);
  }
}

void FormWindow::build_menus() {
  // Walks a menu's items depth first. Separators become separator actions, items with children
  // become submenus that are filled in turn, and the other items become actions that click the
  // model's menu item.
  std::function<void(QMenu*, forms::Menu&)> fill = [&](QMenu* menu, forms::Menu& item) {
    for (forms::Menu* child : item.items()) {
      if (child->is_separator()) {
        menu_actions_[child] = menu->addSeparator();
        continue;
      }
      if (!child->items().empty()) {
        QMenu* sub = menu->addMenu(QString());
        menu_actions_[child] = sub->menuAction();
        fill(sub, *child);
        continue;
      }
      QAction* action = menu->addAction(QString());
      menu_actions_[child] = action;
      QObject::connect(action, &QAction::triggered, this, [this, child] {
        act(nullptr, [child] { forms::User::click_menu(*child); });
      });
    }
  };
  for (Control* control : form_.controls()) {
    if (control->kind() != ControlKind::kMenu) continue;
    auto& top = as<forms::Menu>(*control);
    // Only top-level menus go on the bar; fill reaches their items.
    if (top.parent_menu() != nullptr) continue;
    QMenu* menu = menu_bar_->addMenu(QString());
    menu_actions_[&top] = menu->menuAction();
    fill(menu, top);
  }
  // Captions, visibility and states are set only once every action exists.
  for (auto [item, action] : menu_actions_) mirror_menu(*item);
}

// Menu items are made once, at the form's load, so a change only updates its action: an
// action may be the one being triggered.
void FormWindow::mirror_menu(const forms::Menu& item) {
  auto found = menu_actions_.find(&item);
  if (found == menu_actions_.end()) return;
  QAction* action = found->second;
  QString caption = to_qstring(item.Caption());
  // Qt shows the text after a tab at the right of the item, so "Save" with the shortcut "Ctrl+S"
  // becomes "Save\tCtrl+S". The shortcut is only displayed; the key itself goes through key_press.
  if (!item.Shortcut().empty()) caption += QLatin1Char('\t') + to_qstring(item.Shortcut());
  // A separator takes no text but still follows Visible and Enabled.
  if (!item.is_separator()) action->setText(caption);
  action->setVisible(item.Visible());
  action->setEnabled(item.Enabled());
  // An item is checkable only while it is checked, so an unchecked one shows no check mark.
  action->setCheckable(item.Checked());
  action->setChecked(item.Checked());
}

// The buttons are updated in place while the toolbar keeps its shape, since the action of the
// button being clicked may be the one updated; a new shape makes the actions anew.
void FormWindow::mirror_toolbar(forms::Toolbar& model, QToolBar* bar) {
  // The shape is the same when there are as many actions as buttons, with separators in the same
  // places. The model numbers its buttons from 1, the actions from 0.
  QList<QAction*> actions = bar->actions();
  bool same_shape = actions.size() == model.ButtonCount();
  for (int32_t index = 1; same_shape && index <= model.ButtonCount(); ++index) {
    same_shape = actions[index - 1]->isSeparator() == model.Button(index).is_separator();
  }
  if (!same_shape) {
    for (QAction* action : actions) {
      bar->removeAction(action);
      // deleteLater, not delete, because the triggered action may still be running.
      action->deleteLater();
    }
    actions.clear();
    for (int32_t index = 1; index <= model.ButtonCount(); ++index) {
      if (model.Button(index).is_separator()) {
        actions << bar->addSeparator();
        continue;
      }
      QAction* action = bar->addAction(QString());
      forms::Control& control = model;
      // Each action captures its button's 1-based index for the model's choose.
      QObject::connect(action, &QAction::triggered, this, [this, &control, index] {
        act(&control, [&control, index] { forms::User::choose(control, index); });
      });
      actions << action;
    }
  }
  for (int32_t index = 1; index <= model.ButtonCount(); ++index) {
    forms::ToolbarButton& button = model.Button(index);
    if (button.is_separator()) continue;
    QAction* action = actions[index - 1];
    QIcon icon;
    QPixmap picture = to_pixmap(button.picture());
    if (!picture.isNull()) {
      icon.addPixmap(picture, QIcon::Normal);
      icon.addPixmap(picture, QIcon::Disabled);  // the model chose the disabled picture
    }
    // An empty icon clears a picture the button had before.
    action->setIcon(icon);
    action->setText(to_qstring(button.Caption()));
    action->setToolTip(to_qstring(button.ToolTipText()));
    action->setEnabled(button.Enabled());
  }
}

// --- Mirroring ---

void FormWindow::form_changed(forms::Form&, Change change) {
  // Mirrors a change of the form's focus or visibility, then its window-level state after every
  // change.
  if (detached_) return;
  ++mirroring_;
  switch (change) {
    case Change::kFocus:
      mirror_focus();
      break;
    case Change::kVisible:
      mirror_visibility();
      break;
    default:
      break;
  }
  // mirroring_ is lowered before mirror_form, which raises it itself.
  --mirroring_;
  mirror_form();
}

void FormWindow::control_changed(Control& control, Change change) {
  if (detached_) return;
  ++mirroring_;
  // Menu items have no widget; their actions are updated instead.
  if (control.kind() == ControlKind::kMenu) {
    mirror_menu(as<forms::Menu>(control));
  } else if (change == Change::kVisible ||
             (change == Change::kSelection && control.kind() == ControlKind::kTabStrip)) {
    // A change of visibility, or of a tab strip's current tab, can show or hide other controls
    // (those on a tab page), so every visibility is mirrored again.
    mirror(control, change);
    mirror_visibility();
  } else if (change == Change::kFocus) {
    mirror_focus();
  } else {
    mirror(control, change);
  }
  --mirroring_;
}

// Mirrors the window-level properties: title, font, icon, cursor, size and place. It shows or
// hides the window, and calls mirror_focus, only when the visibility or the minimized state
// differs from the model's.
void FormWindow::mirror_form() {
  ++mirroring_;
  setWindowTitle(to_qstring(form_.Caption()));
  setFont(qt_font(form_.Font()));
  QPixmap icon = to_pixmap(form_.Icon());
  setWindowIcon(icon.isNull() ? QIcon() : QIcon(icon));
  // Only the hourglass pointer is shown; any other pointer leaves the default cursor.
  if (form_.MousePointer() == forms::kPointerHourglass) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
  place_window();
  if (form_.Visible() != isVisible() ||
      (form_.Visible() &&
       isMinimized() != (form_.window_state() == forms::WindowState::kMinimized))) {
    if (form_.Visible()) {
      mirror_window_state();
      mirror_focus();
    } else {
      hide();
    }
  }
  --mirroring_;
}

void FormWindow::place_window() {
  // The menu bar's size hint is used because the bar may not have been laid out yet.
  int menu_height = menu_bar_ != nullptr ? menu_bar_->sizeHint().height() : 0;
  QSize client_size(to_pixels(form_.ScaleWidth()), to_pixels(form_.ScaleHeight()));
  if (menu_bar_ != nullptr) menu_bar_->setGeometry(0, 0, client_size.width(), menu_height);
  client_->setGeometry(0, menu_height, client_size.width(), client_size.height());
  QSize outer(client_size.width(), client_size.height() + menu_height);
  if (size() != outer) resize(outer);
  // A centred form is centred once, the first time it is visible, and then stays where it is
  // moved; other forms follow Left and Top on every mirror. On a 1024x768 area, whose centre Qt
  // gives as (511, 383), a 400x300 window goes to (311, 233).
  if (form_.start_centred()) {
    if (!centred_ && form_.Visible()) {
      QScreen* screen = QGuiApplication::primaryScreen();
      // With no screen, a 1024x768 area is assumed.
      QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
      move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
      centred_ = true;
    }
  } else {
    move(to_pixels(form_.Left()), to_pixels(form_.Top()));
  }
}

void FormWindow::mirror_window_state() {
  switch (form_.window_state()) {
    case forms::WindowState::kMinimized:
      showMinimized();
      break;
    case forms::WindowState::kMaximized:
      showMaximized();
      break;
    case forms::WindowState::kNormal:
      showNormal();
      break;
  }
}

// A control on a tab strip's page (container.tab >= 0) is shown only when its own Visible holds
// and that page is the strip's current tab: with tab 1 current, the controls of tab 0 are hidden.
void FormWindow::mirror_visibility() {
  ++mirroring_;
  for (auto [control, widget] : widgets_) {
    bool shown = control->Visible();
    const forms::Container& container = control->container();
    if (shown && container.control != nullptr && container.tab >= 0 &&
        container.control->kind() == ControlKind::kTabStrip) {
      shown = static_cast<const forms::TabStrip*>(container.control)->Tab() == container.tab;
    }
    widget->setVisible(shown);
  }
  --mirroring_;
}

// Gives the model's active control the keyboard focus while the form is shown. The focus is set
// with OtherFocusReason inside mirroring_, so eventFilter does not report it back.
void FormWindow::mirror_focus() {
  Control* focused = form_.ActiveControl();
  if (focused == nullptr || !form_.Visible()) return;
  QWidget* widget = widget_of(*focused);
  if (widget == nullptr || widget->hasFocus()) return;
  ++mirroring_;
  widget->setFocus(Qt::OtherFocusReason);
  --mirroring_;
}

// Copies one control's model state into its widget: for every kind the geometry (from twips),
// font, enabled state and tooltip, then the kind's own values. change matters only to the rich
// text box, to decide whether its document is rebuilt.
void FormWindow::mirror(Control& control, Change change) {
  QWidget* widget = widget_of(control);
  if (widget == nullptr) return;
  ++mirroring_;
  const forms::Place& place = control.place();
  widget->setGeometry(to_pixels(place.left), to_pixels(place.top), to_pixels(place.width),
                      to_pixels(place.height));
  widget->setFont(qt_font(control.Font()));
  widget->setEnabled(control.Enabled());
  widget->setToolTip(to_qstring(control.ToolTipText()));
  switch (control.kind()) {
    case ControlKind::kLabel:
      static_cast<QLabel*>(widget)->setText(label_html(as<forms::Label>(control).Caption()));
      break;
    case ControlKind::kTextBox: {
      auto& box = as<forms::TextBox>(control);
      auto* edit = static_cast<QLineEdit*>(widget);
      QString text = to_qstring(box.Text());
      // setText runs only when the text differs; the caret or selection is then set from the model
      // either way.
      if (edit->text() != text) edit->setText(text);
      if (box.SelLength() > 0) {
        edit->setSelection(box.SelStart(), box.SelLength());
      } else {
        edit->setCursorPosition(box.SelStart());
      }
      break;
    }
    case ControlKind::kCommandButton: {
      auto& model = as<forms::CommandButton>(control);
      auto* button = static_cast<QPushButton*>(widget);
      button->setText(to_qstring(model.Caption()));
      button->setShortcut(QKeySequence());  // access keys go to the model (form_input.cc)
      QPixmap picture = to_pixmap(model.Picture());
      if (model.Style() == forms::ButtonStyle::kGraphical && !picture.isNull()) {
        button->setIcon(QIcon(picture));
        button->setIconSize(picture.size());
      } else {
        button->setIcon(QIcon());
      }
      button->setDefault(model.Default());
      break;
    }
    case ControlKind::kOptionButton: {
      auto& model = as<forms::OptionButton>(control);
      auto* option = static_cast<QRadioButton*>(widget);
      option->setText(to_qstring(model.Caption()));
      option->setShortcut(QKeySequence());
      option->setChecked(model.Value());
      break;
    }
    case ControlKind::kFrame:
      static_cast<QGroupBox*>(widget)->setTitle(to_qstring(as<forms::Frame>(control).Caption()));
      break;
    case ControlKind::kImage: {
      auto& model = as<forms::Image>(control);
      auto* image = static_cast<QLabel*>(widget);
      QPixmap picture = to_pixmap(model.Picture());
      if (picture.isNull()) {
        image->clear();
      } else {
        image->setPixmap(picture);
      }
      image->setScaledContents(model.Stretch());
      break;
    }
    case ControlKind::kTabStrip: {
      auto& model = as<forms::TabStrip>(control);
      auto* strip = static_cast<TabStripWidget*>(widget);
      QTabBar* bar = strip->tab_bar();
      bar->setFont(qt_font(control.Font()));
      while (bar->count() > model.Tabs()) bar->removeTab(bar->count() - 1);
      // Tabs beyond the model's count are removed from the end, then each tab is added, or renamed
      // only when its caption differs.
      for (int32_t tab = 0; tab < model.Tabs(); ++tab) {
        QString caption = to_qstring(model.TabCaption(tab));
        if (tab >= bar->count()) {
          bar->addTab(caption);
        } else if (bar->tabText(tab) != caption) {
          bar->setTabText(tab, caption);
        }
      }
      bar->setCurrentIndex(model.Tab());
      strip->relayout();
      break;
    }
    case ControlKind::kComboBox: {
      auto& model = as<forms::ComboBox>(control);
      auto* combo = static_cast<QComboBox*>(widget);
      bool editable = model.Style() == forms::ComboStyle::kDropDownCombo;
      if (combo->isEditable() != editable) {
        // Becoming editable creates the line edit, which must be watched for text_key to receive
        // its keys.
        combo->setEditable(editable);
        if (editable) watch(combo, control);  // its line edit takes the keys
      }
      QStringList items;
      for (const Text& item : model.items()) items << to_qstring(item);
      QStringList shown;
      for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
      // The items are rebuilt only when they differ from the model's; the current index is set
      // from the model either way.
      if (shown != items) {
        combo->clear();
        combo->addItems(items);
      }
      combo->setCurrentIndex(model.ListIndex());
      if (editable && combo->lineEdit()->text() != to_qstring(model.Text())) {
        combo->lineEdit()->setText(to_qstring(model.Text()));
      }
      break;
    }
    case ControlKind::kListBox: {
      auto& model = as<forms::ListBox>(control);
      auto* list = static_cast<ListBoxWidget*>(widget);
      QStringList items;
      for (const Text& item : model.items()) items << to_qstring(item);
      bool same = list->count() == items.size();
      for (int i = 0; same && i < list->count(); ++i) same = list->item(i)->text() == items[i];
      if (!same) {
        list->clear();
        list->addItems(items);
      }
      list->setCurrentRow(model.ListIndex());
      // With no item chosen (index -1), the selection is cleared as well.
      if (model.ListIndex() < 0) list->clearSelection();
      list->set_horizontal_extent(model.horizontal_extent());
      break;
    }
    case ControlKind::kRichTextBox: {
      auto& model = as<forms::RichTextBox>(control);
      auto* edit = static_cast<QTextEdit*>(widget);
      // A selection change keeps the document and only moves the selection. Any other change
      // rebuilds the document run by run, each run a slice of the text with its colour and weight
      // in the control's font.
      if (change != Change::kSelection) {
        edit->clear();
        QTextCursor cursor(edit->document());
        QString text = document_text(model.Text());
        QFont font = qt_font(control.Font());
        for (const forms::FormatRun& run : model.runs()) {
          QTextCharFormat format;
          format.setFont(font);
          format.setForeground(to_qcolor(run.format.color));
          format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
          cursor.insertText(text.mid(run.start, run.length), format);
        }
      }
      QTextCursor selection(edit->document());
      selection.setPosition(model.SelStart());
      // KeepAnchor extends from SelStart, so SelStart 5 with SelLength 3 selects positions 5 to 8.
      selection.setPosition(model.SelStart() + model.SelLength(), QTextCursor::KeepAnchor);
      edit->setTextCursor(selection);
      break;
    }
    case ControlKind::kToolbar:
      mirror_toolbar(as<forms::Toolbar>(control), static_cast<QToolBar*>(widget));
      break;
    case ControlKind::kStatusBar: {
      auto& model = as<forms::StatusBar>(control);
      QLayout* row = widget->layout();
      // The panels are rebuilt on each mirror: the old labels are deleted along with their layout
      // items, then one label is made per panel, at least one pixel wide.
      while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
      }
      for (int32_t index = 1; index <= model.PanelCount(); ++index) {
        forms::StatusPanel& panel = model.Panel(index);
        auto* label = new QLabel(to_qstring(panel.Text()), widget);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setFixedWidth(std::max(1, to_pixels(panel.Width())));
        label->setFont(qt_font(control.Font()));
        row->addWidget(label);
      }
      // The stretch at the end keeps the panels at the left.
      static_cast<QHBoxLayout*>(row)->addStretch();
      break;
    }
    case ControlKind::kProgressBar: {
      auto& model = as<forms::ProgressBar>(control);
      // Min 0, Max 50 and Value 20 give (20 - 0) / 50 * 1000 = 400. A range of zero or less shows
      // 0.
      double span = model.Max() - model.Min();
      int value =
          span > 0 ? static_cast<int>(std::lround((model.Value() - model.Min()) / span * 1000)) : 0;
      static_cast<QProgressBar*>(widget)->setValue(value);
      break;
    }
    default:
      break;
  }
  --mirroring_;
}

}  // namespace platform::forms_qt
