// The tab control's widget: a row of tab headers over a panel. The controls standing on its
// tabs are children of this widget, placed relative to its top left as the model places them;
// the form window shows only those of the selected tab.
#ifndef ZZ_PLATFORM_FORMS_QT_TAB_STRIP_WIDGET_H_
#define ZZ_PLATFORM_FORMS_QT_TAB_STRIP_WIDGET_H_

#include <QFrame>
#include <QTabBar>
#include <QWidget>

namespace platform::forms_qt {

class TabStripWidget : public QWidget {
 public:
  explicit TabStripWidget(QWidget* parent);
  QTabBar* tab_bar() const { return bar_; }
  // Lays the headers and the panel out again, as the tabs' captions or fonts changed.
  void relayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QTabBar* bar_;
  QFrame* panel_;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_TAB_STRIP_WIDGET_H_
