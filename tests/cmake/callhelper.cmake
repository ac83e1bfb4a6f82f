# cmake -DORV_HELPER_CALL="<helper>;<argument>..." -P callhelper.cmake
# Calls one helper of cmake/OrvHelpers.cmake with the arguments given.
cmake_minimum_required(VERSION 3.25)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/../../cmake)
include(OrvHelpers)
list(POP_FRONT ORV_HELPER_CALL helper)
cmake_language(CALL ${helper} ${ORV_HELPER_CALL})
message(FATAL_ERROR "${helper} accepted the call")
