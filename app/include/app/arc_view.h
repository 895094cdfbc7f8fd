#pragma once

// The Layout window's drawing of the arc: the core's picture laid out anew at
// the widget's size whenever it paints, so it fits after every resize, in the
// colours of the palette.

#include "calc/chain_solve.h"
#include "calc/layout_report.h"
#include "solver/quantity_store.h"

#include <QWidget>

#include <optional>

namespace tolvane {

class ArcView : public QWidget {
  Q_OBJECT

 public:
  explicit ArcView(QWidget* parent);

  void showArc(const std::optional<QuantityStore>& arc, TextStyle style);
  // A chain in place of the arc (chainLayoutPicture); none draws the arc again.
  void showChain(const std::optional<ChainSolve>& chain, TextStyle style);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QuantityStore> arc_;
  std::optional<ChainSolve> chain_;
  TextStyle style_;
};

}  // namespace tolvane
