# cmake -DVERSION=<project version> -DCHANGELOG=debian/changelog
#       -DMETAINFO=<...metainfo.xml> -P check_version.cmake
# Fails unless the newest entry of the Debian changelog and the newest release
# of the AppStream description carry the project's version.
file(STRINGS "${CHANGELOG}" first LIMIT_COUNT 1)
if(NOT first MATCHES "^orvalis \\(([^)]+)\\) ")
  message(FATAL_ERROR "${CHANGELOG}: first line not understood: ${first}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at ${CMAKE_MATCH_1}, the project (CMakeLists.txt) at ${VERSION}: "
                      "add a changelog entry (dch -v ${VERSION})")
endif()
file(READ "${METAINFO}" xml)
if(NOT xml MATCHES "<release version=\"([^\"]+)\"")
  message(FATAL_ERROR "${METAINFO}: no <release>")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "the AppStream description's newest release is ${CMAKE_MATCH_1}, the project's version ${VERSION}")
endif()
message(STATUS "version ${VERSION} everywhere")
