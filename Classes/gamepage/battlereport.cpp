#include "gamepage/battlereport.h"

#include "engine/core/services.h"

namespace {

BattleReport last_report;

void ForgetLastReport() {
  last_report = BattleReport();
}

}  // namespace

BattleReport& BattleReport::Last() {
  // Registered once: the engine keeps its reset handlers for the life of the process.
  static const bool registered = (engine::Services::AddResetHandler(&ForgetLastReport), true);
  (void)registered;
  return last_report;
}
