#pragma once

#include "util/modaldialog.h"

// The base of the dialogs that confirm spending diamonds. Confirming spends the subclass's cost,
// here and nowhere else, and posts "kQueryPayResultName" with the object 1; too few diamonds
// spend and post nothing. Cancelling posts "kQueryPayResultName" with no object.
class QueryLayer : public ModalDialog {
 public:
  bool init(const engine::Color4B& colour) override;
  // The diamonds a confirmation spends.
  virtual int GetDiamondCost() const = 0;
  virtual void SureConsume(engine::Ref* sender);
  virtual void CancelConsume(engine::Ref* sender);
  // Hides the dialog.
  virtual void HideAllLayers();

 protected:
  QueryLayer() = default;
  using ModalDialog::init;
};
