# The key of the configuration file: a build setting shared by the game and tools/configtool.
# It reaches the code as the macro COVEN_CONFIG_KEY of a generated header (a key may hold
# characters, such as "#", that a compiler command line cannot carry).
set(COVEN_CONFIG_KEY "CovenClash#2026kEy!q" CACHE STRING
  "Key of the encoded configuration file (20 printable ASCII characters)")
string(LENGTH "${COVEN_CONFIG_KEY}" coven_key_length)
if(NOT coven_key_length EQUAL 20 OR NOT COVEN_CONFIG_KEY MATCHES "^[ -~]+$")
  message(FATAL_ERROR "COVEN_CONFIG_KEY must be 20 printable ASCII characters")
endif()
string(REPLACE "\\" "\\\\" coven_key_literal "${COVEN_CONFIG_KEY}")
string(REPLACE "\"" "\\\"" coven_key_literal "${coven_key_literal}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/data/configkey.h
  CONTENT "#pragma once\n#define COVEN_CONFIG_KEY \"@coven_key_literal@\"\n" @ONLY)
target_include_directories(covengame PRIVATE ${CMAKE_BINARY_DIR}/generated)
