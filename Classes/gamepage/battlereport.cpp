#include "gamepage/battlereport.h"

#include "engine/core/services.h"

namespace {

BattleReport last_report;

void ForgetLastReport() {
  last_report = BattleReport();
}

}  // namespace

BattleReport& BattleReport::Last() {
  engine::Services::AddResetHandler(&ForgetLastReport);
  return last_report;
}
