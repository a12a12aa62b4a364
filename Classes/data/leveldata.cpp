/*
 * Defines the shared values of a run and registers their reset with the engine's services.
 */
#include "data/leveldata.h"

#include "engine/core/services.h"

namespace datamanager {

namespace {

const engine::Services::ResetRegistration kReset(&CLevelData::Reset);

}  // namespace

int CLevelData::m_snCurSelectLevel = -1;
int CLevelData::m_nRemainingTime = 600;
engine::Point CLevelData::m_sMaxLevelPos;
bool CLevelData::m_bIsGoNextLevel = false;

// Must repeat the initial values above, or a reset would differ from a fresh start.
void CLevelData::Reset() {
  m_snCurSelectLevel = -1;
  m_nRemainingTime = 600;
  m_sMaxLevelPos = engine::Point();
  m_bIsGoNextLevel = false;
}

}  // namespace datamanager
