# Run by CTest as it reads the tests (a test-include file): lists the
# suites of one test program and adds one test per suite, named
# <program>.<suite>, that runs the suite's cases in one process.
# Set by the caller: ERP_SUITE_PROGRAM, ERP_SUITE_PREFIX, ERP_SUITE_LIST,
# ERP_SUITE_ENVIRONMENT.
#
# The suites below take a minute or more; CTest starts the costliest first,
# and on a first run, with no timings of its own yet, it knows them only
# from here (otherwise they would start last and run alone at the end).
set(erp_long_suites PrimeiraVendaTela PrimeiroDiaTela Telas CatalogoDireitosTela
    Aceleradores Menu ImpressaoBoletoTela ManifestoTela)
if(NOT EXISTS "${ERP_SUITE_PROGRAM}")
  add_test("${ERP_SUITE_PREFIX}_NOT_BUILT" "${ERP_SUITE_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${ERP_SUITE_LIST}" OR "${ERP_SUITE_PROGRAM}" IS_NEWER_THAN "${ERP_SUITE_LIST}")
  set(ENV{QT_QPA_PLATFORM} offscreen)
  execute_process(COMMAND "${ERP_SUITE_PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
  if(NOT result EQUAL 0)
    message(WARNING "${ERP_SUITE_PROGRAM} could not list its tests (${result})")
    add_test("${ERP_SUITE_PREFIX}_NOT_LISTED" "${ERP_SUITE_PROGRAM}" --gtest_list_tests)
    return()
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(content "")
  foreach(line IN LISTS lines)
    # Suite lines start at the first column: "Suite." or "Prefix/Suite.  # ..."
    if(line MATCHES "^([^ #][^ #]*)\\.")
      set(suite "${CMAKE_MATCH_1}")
      # list(FIND): CTest reads this file with the oldest policies, without IN_LIST.
      set(cost "")
      list(FIND erp_long_suites "${suite}" long)
      if(long GREATER -1)
        set(cost " COST 100")
      endif()
      string(APPEND content
        "add_test(\"${ERP_SUITE_PREFIX}.${suite}\" \"${ERP_SUITE_PROGRAM}\" \"--gtest_filter=${suite}.*\")\n"
        "set_tests_properties(\"${ERP_SUITE_PREFIX}.${suite}\" PROPERTIES FIXTURES_REQUIRED template_db"
        " SKIP_REGULAR_EXPRESSION \"ERP-TEST-SKIPPED-CLEANLY\" TIMEOUT 900${cost}"
        " ENVIRONMENT \"${ERP_SUITE_ENVIRONMENT}\")\n")
    endif()
  endforeach()
  file(WRITE "${ERP_SUITE_LIST}" "${content}")
endif()
include("${ERP_SUITE_LIST}")
