// The list box's widget: its sideways scroll range is the extent that LB_SETHORIZONTALEXTENT
// set, in pixels, not the width of its widest line, as the platform's list box scrolls.
#ifndef ZZ_PLATFORM_FORMS_QT_LIST_BOX_WIDGET_H_
#define ZZ_PLATFORM_FORMS_QT_LIST_BOX_WIDGET_H_

#include <QListWidget>

namespace platform::forms_qt {

class ListBoxWidget : public QListWidget {
 public:
  explicit ListBoxWidget(QWidget* parent);

  // Sets the extent in pixels: the list scrolls sideways by what the extent exceeds the
  // visible width; 0 or a width within the list scrolls not at all.
  void set_horizontal_extent(int pixels);
  int horizontal_extent() const { return extent_; }

 protected:
  void updateGeometries() override;

 private:
  int extent_ = 0;
};

}  // namespace platform::forms_qt

#endif  // ZZ_PLATFORM_FORMS_QT_LIST_BOX_WIDGET_H_
