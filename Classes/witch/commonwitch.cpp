/*
 * Gives the plain opponent its id, the one thing set here.
 */
#include "witch/commonwitch.h"

CommonWitch::CommonWitch() {
  id_ = kCommonWitchId;
}
