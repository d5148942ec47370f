// The list box's widget with the platform's sideways scroll range.
#include "platform/forms_qt/list_box_widget.h"

#include <QScrollBar>
#include <algorithm>

namespace platform::forms_qt {

ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setTextElideMode(Qt::ElideNone);
  setWordWrap(false);
  setUniformItemSizes(true);
}

void ListBoxWidget::set_horizontal_extent(int pixels) {
  extent_ = std::max(0, pixels);
  updateGeometries();
}

void ListBoxWidget::updateGeometries() {
  QListWidget::updateGeometries();
  // The list's own range follows its widest line; the platform's follows the extent alone.
  QScrollBar* bar = horizontalScrollBar();
  bar->setRange(0, std::max(0, extent_ - viewport()->width()));
  bar->setPageStep(viewport()->width());
  bar->setSingleStep(8);
}

}  // namespace platform::forms_qt
