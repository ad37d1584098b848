/*
 * Lists, for two views made of text fields, which members the binding takes by name; each table is
 * a function-local static, built on the first call and shared by later ones.
 */
#include "kx/view/ui/city/CityLayerViews.h"

const BindTable& CityIntroductionView::bindTable() const {
  static const BindTable table = Binds<CityIntroductionView>()
                                     .KX_BIND(txtName)
                                     .KX_BIND(txtContent1)
                                     .KX_BIND(txtContent2)
                                     .KX_BIND(txtPopulation)
                                     .KX_BIND(txtConsumption);
  return table;
}

const BindTable& CityEventView::bindTable() const {
  static const BindTable table = Binds<CityEventView>().KX_BIND(txtContent);
  return table;
}
