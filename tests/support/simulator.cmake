# The pdv-ws-sim process of the tests, a library of its own on Qt Core only, so the benchmarks
# (built with or without the tests) start the simulator the same way.
if(NOT TARGET formaspdv_test_simulator)
  add_library(formaspdv_test_simulator STATIC ${CMAKE_CURRENT_LIST_DIR}/simulator_process.cpp)
  get_filename_component(tests_dir ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)
  target_include_directories(formaspdv_test_simulator PUBLIC ${tests_dir})
  target_link_libraries(formaspdv_test_simulator PUBLIC Qt6::Core)
  target_compile_definitions(formaspdv_test_simulator
    PRIVATE PDV_WS_SIM_PATH="$<TARGET_FILE:pdv-ws-sim>")
  add_dependencies(formaspdv_test_simulator pdv-ws-sim)
endif()
