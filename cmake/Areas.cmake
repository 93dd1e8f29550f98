# One static library per source folder: erp_<area> from src/<area>/**.
# Files are globbed, so adding a unit to an area needs no edit here.
set(ERP_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash> <memory> <vector> <string>)

function(erp_add_area area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/src/${area}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${area}/*.h")
  add_library(erp_${area} STATIC ${sources})
  target_include_directories(erp_${area} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(erp_${area} PUBLIC ${ARG_DEPS})
  target_precompile_headers(erp_${area} PRIVATE ${ERP_PCH_HEADERS})
endfunction()

# One test executable per area: test_<area> from tests/<area>/*.cpp.
function(erp_add_area_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${area} ${sources})
  target_link_libraries(test_${area} PRIVATE erp_test_support ${ARG_DEPS})
  target_precompile_headers(test_${area} REUSE_FROM erp_test_support)
  add_test(NAME ${area} COMMAND test_${area})
  set_tests_properties(${area} PROPERTIES
    FIXTURES_REQUIRED template_db
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ERP_TEST_TEMPLATE=${CMAKE_BINARY_DIR}/template.fdb;ERP_TEST_WORK=${CMAKE_BINARY_DIR}/testwork"
    TIMEOUT 1200)
endfunction()
