#include "app/named_combo_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace tolvane {

namespace {

// Qt's own combo box, but for its name: the list of choices as its one
// child, and the actions that open it.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->currentText();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return box()->view() ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || !box()->view()) return nullptr;
    return QAccessible::queryAccessibleInterface(box()->view());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && box()->view() && child->object() == box()->view() ? 0 : -1;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = box()->view() && box()->view()->isVisible();
    return state;
  }
  QStringList actionNames() const override {
    return QStringList({showMenuAction(), pressAction()}) + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      box()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// Asked with each class of the object from its own up; Qt's own answers the
// rest.
QAccessibleInterface* namedComboBoxes(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType()) {
    return nullptr;
  }
  auto* box = static_cast<QComboBox*>(object);
  if (box->isEditable() || box->accessibleName().isEmpty()) return nullptr;
  return new NamedComboBox(box);
}

}  // namespace

void announceComboBoxesByName() {
  static const bool installed = [] {
    QAccessible::installFactory(namedComboBoxes);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace tolvane
