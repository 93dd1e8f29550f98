# Libraries of the program, files globbed, so adding a unit needs no edit here.
#
# Each area of src/ is two libraries: erp_<area>, its logic (every unit of
# src/<area> outside src/<area>/forms: Qt Core and the data layer, never Qt
# Widgets), and erp_<area>_forms, its screens (src/<area>/forms). The
# platform's folders are one library each, named erp_platform_<folder>.
set(ERP_PCH_HEADERS <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QList> <QHash> <memory> <vector> <string>)
# The screens spend most of their compile time reading the widget headers:
# the ones most of them include are read once, into the precompiled header.
set(ERP_PCH_FORMS_HEADERS ${ERP_PCH_HEADERS} <functional> <QApplication> <QWidget> <QDialog> <QLabel>
    <QLineEdit> <QPushButton> <QToolButton> <QComboBox> <QCheckBox> <QGroupBox> <QTabWidget>
    <QTableView> <QTableWidget> <QHeaderView> <QBoxLayout> <QFormLayout> <QGridLayout> <QKeyEvent>
    <QPointer> <QPlainTextEdit> <QMdiArea> <QMdiSubWindow>)

# erp_add_library(<target> DIR <folder under src> [EXCLUDE <subfolder>...] DEPS <libraries>...
#                 [PCH <headers>...])
function(erp_add_library target)
  cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;DEPS;PCH" ${ARGN})
  if(NOT ARG_PCH)
    set(ARG_PCH ${ERP_PCH_HEADERS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.cpp" "${CMAKE_SOURCE_DIR}/src/${ARG_DIR}/*.h")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${ARG_DIR}/${excluded}/")
  endforeach()
  set(units ${sources})
  list(FILTER units INCLUDE REGEX "\\.cpp$")
  if(NOT units)
    return()  # an area not started yet
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_precompile_headers(${target} PRIVATE ${ARG_PCH})
  if(ERP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# In a sanitizer build that also builds the screens, the screens, the
# program, the screen tests and the benches are compiled without the
# sanitizers and without line tables, and linked to the sanitized logic: the
# logic is compiled once for both kinds of test, and the code the sanitizers
# are for still runs under them in every suite.
function(erp_unsanitized target)
  if(NOT ERP_SANITIZE)
    return()
  endif()
  get_target_property(options ${target} COMPILE_OPTIONS)
  list(FILTER options EXCLUDE REGEX "^-f(no-)?sanitize")
  list(APPEND options -g0)
  set_target_properties(${target} PROPERTIES COMPILE_OPTIONS "${options}")
endfunction()

# erp_add_area(<area> DEPS <logic deps>... FORMS_DEPS <forms deps>... [ALWAYS_FORMS])
# The screens are left out when ERP_BUILD_SCREENS is off, but for an area
# marked ALWAYS_FORMS (windows that rules and the screen tests of the
# platform need).
function(erp_add_area area)
  cmake_parse_arguments(ARG "ALWAYS_FORMS" "" "DEPS;FORMS_DEPS" ${ARGN})
  # The areas below, as far as they exist: logic links logic, forms link forms.
  set(logic_deps ${ARG_DEPS})
  set(forms_deps ${ARG_FORMS_DEPS})
  foreach(lower IN LISTS ERP_AREAS)
    if(TARGET erp_${lower})
      list(APPEND logic_deps erp_${lower})
    endif()
    if(TARGET erp_${lower}_forms)
      list(APPEND forms_deps erp_${lower}_forms)
    endif()
  endforeach()
  erp_add_library(erp_${area} DIR ${area} EXCLUDE forms DEPS ${logic_deps})
  if(NOT TARGET erp_${area})
    # Screens without rules of their own still get their logic library's place.
    file(GLOB_RECURSE forms_units CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${area}/forms/*.cpp")
    if(forms_units)
      add_library(erp_${area} INTERFACE)
      target_link_libraries(erp_${area} INTERFACE ${logic_deps})
    endif()
  endif()
  if(TARGET erp_${area} AND (ERP_BUILD_SCREENS OR ARG_ALWAYS_FORMS))
    erp_add_library(erp_${area}_forms DIR ${area}/forms DEPS erp_${area} ${forms_deps}
                    PCH ${ERP_PCH_FORMS_HEADERS})
    if(NOT ARG_ALWAYS_FORMS)
      erp_unsanitized(erp_${area}_forms)
    endif()
  endif()
  set(ERP_AREAS ${ERP_AREAS} ${area} PARENT_SCOPE)
endfunction()

# What every test process finds in its environment; a sanitizer build adds
# its options. Leak checking stays off: its thread-stopping tracer crashes on
# the embedded Firebird engine's own threads as the process ends.
# The tests' work folders lie under the system's temporary folder, not the
# build's (support/TestDatabase.h): the folders they type into the screens
# and store in columns stay short wherever the checkout lies.
set(ERP_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ERP_TEST_TEMPLATE=${CMAKE_BINARY_DIR}/template.fdb")
if(ERP_SANITIZE)
  list(APPEND ERP_TEST_ENVIRONMENT
       "ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0"
       "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# Test programs of a folder of tests/: every *.cpp directly in it, linked
# with the support library given. Each test case is its own CTest entry.
function(erp_add_test_program name folder)
  cmake_parse_arguments(ARG "" "SUPPORT" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_SUPPORT} ${ARG_DEPS})
  target_precompile_headers(${name} REUSE_FROM ${ARG_SUPPORT})
  # One CTest entry per test suite (fixture), run as one process: the
  # engine's start and the suite's database copy are paid once per suite,
  # not once per case. The suites are listed when CTest starts, from the
  # program as built (its list is kept until the program changes).
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(ERP_SUITE_PROGRAM \"$<TARGET_FILE:${name}>\")
set(ERP_SUITE_PREFIX \"${name}\")
set(ERP_SUITE_LIST \"${list_file}\")
set(ERP_SUITE_ENVIRONMENT \"${ERP_TEST_ENVIRONMENT}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()

# The logic and the forms tests of an area: test_<area> from tests/<area>,
# without a QApplication, and test_<area>_forms from tests/<area>/forms on the
# offscreen platform.
function(erp_add_area_tests area)
  cmake_parse_arguments(ARG "" "" "DEPS;FORMS_DEPS" ${ARGN})
  if(TARGET erp_${area})
    list(APPEND ARG_DEPS erp_${area})
  endif()
  if(TARGET erp_${area}_forms)
    list(APPEND ARG_FORMS_DEPS erp_${area}_forms)
  endif()
  if(ERP_BUILD_LOGIC_TESTS)
    erp_add_test_program(test_${area} ${area} SUPPORT erp_test_support DEPS ${ARG_DEPS})
  endif()
  # The platform's screen tests need no area screens: they run wherever the
  # platform's screens layer is built, with the logic tests.
  if(area STREQUAL "platform")
    if(ERP_BUILD_LOGIC_TESTS)
      erp_add_test_program(test_${area}_forms ${area}/forms SUPPORT erp_test_support_widgets DEPS ${ARG_FORMS_DEPS})
    endif()
  elseif(ERP_BUILD_SCREENS)
    erp_add_test_program(test_${area}_forms ${area}/forms SUPPORT erp_test_support_forms DEPS ${ARG_FORMS_DEPS})
    if(TARGET test_${area}_forms)
      erp_unsanitized(test_${area}_forms)
    endif()
  endif()
  if(TARGET test_${area})
    add_test(NAME test_${area}.links_no_widgets
             COMMAND sh -c "! ldd \"$1\" | grep -E 'libQt6(Widgets|Gui)'" sh $<TARGET_FILE:test_${area}>)
  endif()
endfunction()
